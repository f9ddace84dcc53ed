#pragma once

#include "DeviceSettings.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

class QWidget;

// What an editor does with a card: asks for its folder, saves the settings there and opens the
// configuration it holds. The program keeps one for the whole run, shared by both editors, so that each
// opens the folder dialog where the last save or opening was.
class TCard
{
    Q_DECLARE_TR_FUNCTIONS(TCard)

public:
    // The folder the user last chose for SAVE or opened; empty until then, and again once it is found
    // gone when a folder is asked for.
    [[nodiscard]] const QString& RememberedFolder() const { return rememberedFolder_; }

    // Asks the user for a folder, opening at the remembered one, and remembers the folder chosen; an empty
    // text when cancelled, which leaves the remembered folder as it was.
    [[nodiscard]] QString SelectFolder();

    // SAVE: asks for a folder, writes both configuration files there and confirms, or shows why it could not.
    void Save(QWidget* editor, const TDeviceSettings& settings);

    // Asks for the folder of a card and opens it as below; nothing when cancelled. The folder is
    // remembered only once its card is opened.
    [[nodiscard]] std::optional<TDeviceSettings> Open(QWidget* editor, const TDeviceSettings& current);
    // Opens the pair in `folder` for an editor that holds `current`: the settings it states, and
    // `current`'s where it states none. A refusal is shown in the error box, naming the file, the line and
    // what is wrong, and gives nothing. The card is only read; a card opened is remembered, so that SAVE
    // opens where it was.
    [[nodiscard]] std::optional<TDeviceSettings> Open(QWidget* editor, const QString& folder,
                                                      const TDeviceSettings& current);

private:
    // The folder dialog with this prompt, opening at the remembered folder, which is forgotten first where
    // it is no longer a folder; an empty text when cancelled.
    [[nodiscard]] QString AskForFolder(const QString& prompt);

    QString rememberedFolder_;
};
