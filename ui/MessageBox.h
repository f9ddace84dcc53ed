#pragma once

#include <QCoreApplication>
#include <QList>
#include <QMessageBox>
#include <QString>

// The program's message boxes. Tests switch on recording, and the boxes are then recorded instead of
// shown, so that a test reads what the user would have seen without a person to close them.
class TMessageBox
{
    Q_DECLARE_TR_FUNCTIONS(TMessageBox)

public:
    // A plain box with the text and one OK button; waits until it is closed.
    static void Information(QWidget* parent, const QString& text);
    // The error box, with the same single OK button.
    static void Error(QWidget* parent, const QString& text);
    // The program's about box, with its icon, and Qt's own.
    static void About(QWidget* parent, const QString& title, const QString& text);
    static void AboutQt(QWidget* parent);

    struct TShown
    {
        QMessageBox::Icon icon;
        QString text;
        QString title;
    };
    static void SetRecording(bool on);
    [[nodiscard]] static QList<TShown> TakeRecorded();

private:
    static void Show(QWidget* parent, QMessageBox::Icon icon, const QString& text);
};
