/*
 * Sends the program's boxes either to the screen or, while recording is on, to a list that callers
 * empty with TakeRecorded. The switch and the list are shared by the whole program.
 */
#include "MessageBox.h"

#include <QApplication>

namespace {
bool recording = false;
QList<TMessageBox::TShown> recorded;
} // namespace

void TMessageBox::Information(QWidget* parent, const QString& text)
{
    Show(parent, QMessageBox::NoIcon, text);
}

void TMessageBox::Error(QWidget* parent, const QString& text)
{
    Show(parent, QMessageBox::Critical, text);
}

void TMessageBox::About(QWidget* parent, const QString& title, const QString& text)
{
    if (recording)
        return recorded.append({QMessageBox::NoIcon, text, title});
    QMessageBox::about(parent, title, text);
}

void TMessageBox::AboutQt(QWidget* parent)
{
    const QString title = tr("About Qt");
    // Qt words this box itself, so its record has the title and an empty text.
    if (recording)
        return recorded.append({QMessageBox::NoIcon, QString(), title});
    QMessageBox::aboutQt(parent, title);
}

void TMessageBox::SetRecording(bool on)
{
    recording = on;
    // Switching either way drops what was not taken, so take the records before switching off.
    recorded.clear();
}

QList<TMessageBox::TShown> TMessageBox::TakeRecorded()
{
    // Leaves the list empty and recording as it was: a second call returns just the boxes since
    // the first.
    return std::exchange(recorded, {});
}

void TMessageBox::Show(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    if (recording) {
        recorded.append({icon, text, QApplication::applicationName()});
        return;
    }
    QMessageBox box(icon, QApplication::applicationName(), text, QMessageBox::Ok, parent);
    box.exec();
}
