#pragma once

#include <QApplication>
#include <exception>

// The application object: catches what escapes an event handler, shows it in an error box, and goes on.
class TApplication : public QApplication
{
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the exception's message in the error box; one of unknown type shows an empty message.
    static void ShowException(const std::exception_ptr& exception);
};
