#include "Application.h"

#include "MessageBox.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Parvenix"));
    setApplicationVersion(QStringLiteral("1.07"));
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
