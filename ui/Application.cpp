#include "Application.h"

#include "MessageBox.h"

#include <QDir>
#include <QIcon>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Parvenix"));
    setApplicationVersion(QStringLiteral(PARVENIX_VERSION));
    // The desktop entry of the same name gives the windows their launcher and icon in the desktop's
    // task list; the window icon comes in the sizes a title bar and task list use.
    setDesktopFileName(QStringLiteral(PARVENIX_APP_ID));
    QIcon icon;
    for (const QFileInfo& size : QDir(QStringLiteral(":/icon")).entryInfoList(QDir::Files))
        icon.addFile(size.filePath());
    setWindowIcon(icon);
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowException(std::current_exception());
    }
    return false;
}

void TApplication::ShowException(const std::exception_ptr& exception)
{
    QString message;
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        message = QString::fromUtf8(error.what());
    } catch (...) {
    }
    TMessageBox::Error(activeWindow(), message);
}
