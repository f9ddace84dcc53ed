#pragma once

#include "RemovableVolumes.h"

#include <QString>
#include <optional>

class QWidget;

// The platform's folder dialog. Tests give the next answer in advance, and the dialog is then answered
// at once instead of shown; it still notes where it would have opened, and with which prompt.
class TFolderDialog
{
public:
    // Lets the user pick an existing folder, starting at `start`; an empty text when cancelled. Where the
    // dialog is Qt's own, its side bar also lists the memory cards and USB sticks mounted now.
    [[nodiscard]] static QString GetExistingDirectory(QWidget* parent, const QString& prompt,
                                                      const QString& start);

    // The answer to the next dialog: a folder, or an empty text for Cancel; nothing to show it again.
    static void SetNextAnswer(std::optional<QString> folder) { nextAnswer_ = std::move(folder); }
    [[nodiscard]] static bool AnswerPending() { return nextAnswer_.has_value(); }
    [[nodiscard]] static QString LastStart() { return lastStart_; }
    [[nodiscard]] static QString LastPrompt() { return lastPrompt_; }
    // The removable volumes the side bar lists instead of those of the system; nothing for the system's.
    static void SetVolumes(std::optional<QList<TRemovableVolume>> volumes) { volumes_ = std::move(volumes); }

private:
    static inline std::optional<QString> nextAnswer_;
    static inline QString lastStart_;
    static inline QString lastPrompt_;
    static inline std::optional<QList<TRemovableVolume>> volumes_;
};
