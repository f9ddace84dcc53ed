/*
 * Turns a folder into settings, with a read error ending in a box and no value, and turns a drop
 * into such a folder. Neither function keeps any state.
 */
#include "OpenConfiguration.h"

#include "ConfigurationFiles.h"
#include "ConfigurationReader.h"
#include "MessageBox.h"
#include "Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

std::optional<TDeviceSettings> OpenConfiguration(QWidget* editor, const QString& folder,
                                                 const TDeviceSettings& current)
{
    // Qt cannot carry an exception through its event handling: every refusal ends here.
    try {
        return ReadConfiguration(FolderPath(folder), current);
    } catch (const TReadError& error) {
        TMessageBox::Error(editor, QStringLiteral("The configuration was not opened.\n\n") +
                                       QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

QString DroppedFolder(const QMimeData* data)
{
    // Exactly one local place counts: two folders dropped together, or a web link, give an empty
    // text.
    if (!data || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    const QFileInfo dropped(data->urls().front().toLocalFile());
    // Asked before the name is, so a folder that is itself called "Mode.txt" is taken as the
    // folder.
    if (dropped.isDir())
        return QDir::toNativeSeparators(dropped.absoluteFilePath());
    const QString name = dropped.fileName();
    // The names must match in case too: "mode.txt" gives an empty text.
    if (dropped.isFile() &&
        (name == QLatin1String(ModeFileName) || name == QLatin1String(DriverTypeFileName)))
        return QDir::toNativeSeparators(dropped.absolutePath());
    return {};
}
