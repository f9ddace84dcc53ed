#include "Folders.h"

#include "FolderDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString FirstFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

} // namespace

QString AskForFolderWithoutRemembering(const QString& prompt, QString& remembered)
{
    // A card taken out since the last save: forget it and start afresh.
    if (!remembered.isEmpty() && !QFileInfo(remembered).isDir())
        remembered.clear();
    const QString start = remembered.isEmpty() ? FirstFolder() : remembered;
    return TFolderDialog::GetExistingDirectory(QApplication::activeWindow(), prompt, start);
}
