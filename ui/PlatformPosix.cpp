#include "Platform.h"

#include <QFile>
#include <pwd.h>
#include <unistd.h>

void KeepSystemErrorBoxesAway() {}

QStringList ChooserFontFamilies()
{
    // The font configuration already stands Arial's metric twin in for it: naming the twin as well would
    // cost a second lookup at start.
    return {QStringLiteral("Arial")};
}

std::filesystem::path FolderPath(const QString& folder)
{
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

// Only Linux describes its volumes in the files read; elsewhere (macOS, whose dialog lists them itself)
// the mount table is not there and none are found.
QString LicenceNoticesPlace()
{
    return QStringLiteral("The program's licence is in its package's copyright file; those of Qt and "
                          "libjpeg-turbo come with them.");
}

QList<TRemovableVolume> RemovableVolumes()
{
    const passwd* const account = ::getpwuid(::geteuid());
    return RemovableVolumes(QString(), account ? QFile::decodeName(account->pw_name) : QString());
}
