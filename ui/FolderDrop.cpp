#include "FolderDrop.h"

#include "ConfigurationFormat.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

// The folder a drop names: a folder itself, or the folder of a dropped "Mode.txt" or "Driver type.txt";
// an empty text for anything else.
QString DroppedFolder(const QMimeData* data)
{
    if (!data || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    const QFileInfo dropped(data->urls().front().toLocalFile());
    if (dropped.isDir())
        return QDir::toNativeSeparators(dropped.absoluteFilePath());
    const QString name = dropped.fileName();
    if (dropped.isFile() &&
        (name == QLatin1String(ModeFileName) || name == QLatin1String(DriverTypeFileName)))
        return QDir::toNativeSeparators(dropped.absolutePath());
    return {};
}

} // namespace

TFolderDrop::TFolderDrop(QWidget* window, std::function<void(const QString& folder)> open)
    : QObject(window), open_(std::move(open))
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool TFolderDrop::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::DragEnter && event->type() != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* const drop = static_cast<QDropEvent*>(event);
    const QString folder = DroppedFolder(drop->mimeData());
    if (folder.isEmpty())
        return QObject::eventFilter(watched, event);
    drop->acceptProposedAction();
    // Opened once the drop is over, so that the program the folder came from is not kept waiting by an
    // error box.
    if (event->type() == QEvent::Drop)
        QMetaObject::invokeMethod(
            this, [this, folder] { open_(folder); }, Qt::QueuedConnection);
    return true;
}
