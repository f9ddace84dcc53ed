#pragma once

#include <QApplication>
#include <QPointer>
#include <exception>
#include <functional>
#include <vector>

// The application object: catches what escapes an event handler, shows it in an error box, and goes on.
// Return and Enter press the focused push button, as Space does.
class TApplication : public QApplication
{
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the exception's message in the error box; one of unknown type shows an empty message.
    static void ShowException(const std::exception_ptr& exception);

    // Runs the program's start-up and message loop and returns the program's exit status. An exception
    // that escapes them is fatal: it is shown in the error box, and the status then says failure.
    static int Run(const std::function<void()>& program);

    // Runs `work` once the first window has been painted, so that preparing what is not seen yet does not
    // keep the user waiting for what is; nothing runs if `context` is gone by then.
    static void AfterFirstFrame(QObject* context, std::function<void()> work);
    // Runs now what still waits for the first frame, for a user quicker than the wait; work it adds runs too.
    static void RunDeferred();

private:
    struct TDeferred
    {
        QPointer<QObject> context;
        std::function<void()> work;
    };
    static inline std::vector<TDeferred> afterFirstFrame_;
    static inline bool deferredScheduled_ = false;
};
