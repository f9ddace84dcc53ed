#include "Application.h"

#include "MessageBox.h"
#include "Platform.h"
#include "TickMarkStyle.h"

#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QResource>
#include <QTimer>
#include <cstdlib>

namespace {

// The program's icon in the sizes a title bar and task list use, from raw RGBA pixels read in place: no
// image decoder runs before the first frame.
QIcon WindowIcon()
{
    QIcon icon;
    for (const int size : {32, 64}) {
        const QResource pixels(QStringLiteral(":/icon/%1.rgba").arg(size));
        if (pixels.size() != qint64(size) * size * 4)
            continue;
        icon.addPixmap(QPixmap::fromImage(QImage(pixels.data(), size, size, QImage::Format_RGBA8888)));
    }
    return icon;
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Parvenix"));
    setApplicationVersion(QStringLiteral(PARVENIX_VERSION));
    // The desktop entry of the same name gives the windows their launcher and icon in the desktop's
    // task list; the window icon comes in the sizes a title bar and task list use.
    setDesktopFileName(QStringLiteral(PARVENIX_APP_ID));
    setWindowIcon(WindowIcon());
    setStyle(new TTickMarkStyle(style()));
    KeepSystemErrorBoxesAway();
}

namespace {

// Return or Enter on a push button, which presses it as the Space key does.
bool IsReturnOnButton(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return (key == Qt::Key_Return || key == Qt::Key_Enter) && qobject_cast<QPushButton*>(receiver);
}

} // namespace

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        // Outside dialogs Qt's buttons ignore Return, and in them it goes to the default button: here it
        // presses the button that has the keyboard, wherever that is, and nothing else.
        if (IsReturnOnButton(receiver, event)) {
            const auto* const key = static_cast<QKeyEvent*>(event);
            QKeyEvent space(key->type(), Qt::Key_Space, key->modifiers() & ~Qt::KeypadModifier,
                            QStringLiteral(" "), key->isAutoRepeat(), key->count());
            const bool handled = QApplication::notify(receiver, &space);
            event->setAccepted(space.isAccepted());
            return handled;
        }
        const bool handled = QApplication::notify(receiver, event);
        // A tenth of a second after the frame: it is on the screen by then, display server and all, and
        // the user is still reading it. Work done at once would compete with putting it there.
        if (event->type() == QEvent::Paint && !afterFirstFrame_.empty() && !deferredScheduled_) {
            deferredScheduled_ = true;
            QTimer::singleShot(100, this, &TApplication::RunDeferred);
        }
        return handled;
    } catch (...) {
        ShowException(std::current_exception());
    }
    return false;
}

void TApplication::AfterFirstFrame(QObject* context, std::function<void()> work)
{
    afterFirstFrame_.push_back({context, std::move(work)});
}

void TApplication::RunDeferred()
{
    deferredScheduled_ = false;
    while (!afterFirstFrame_.empty())
        for (const TDeferred& item : std::exchange(afterFirstFrame_, {}))
            if (item.context)
                item.work();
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

int TApplication::Run(const std::function<void()>& program)
{
    try {
        program();
    } catch (...) {
        ShowException(std::current_exception());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
