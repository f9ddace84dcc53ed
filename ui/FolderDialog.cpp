#include "FolderDialog.h"

#include <QFileDialog>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
// Keeps the system's critical-error boxes (a drive without a disk) away while the dialog is up.
class TCriticalErrorsSuppressed
{
public:
    TCriticalErrorsSuppressed() : previous_(SetErrorMode(SEM_FAILCRITICALERRORS)) {}
    ~TCriticalErrorsSuppressed() { SetErrorMode(previous_); }
    TCriticalErrorsSuppressed(const TCriticalErrorsSuppressed&) = delete;
    TCriticalErrorsSuppressed& operator=(const TCriticalErrorsSuppressed&) = delete;

private:
    UINT previous_;
};
#endif

} // namespace

QString TFolderDialog::GetExistingDirectory(QWidget* parent, const QString& prompt, const QString& start)
{
    lastStart_ = start;
    lastPrompt_ = prompt;
    if (nextAnswer_)
        return *std::exchange(nextAnswer_, std::nullopt);
#ifdef Q_OS_WIN
    const TCriticalErrorsSuppressed suppressed;
#endif
    return QFileDialog::getExistingDirectory(parent, prompt, start, QFileDialog::ShowDirsOnly);
}
