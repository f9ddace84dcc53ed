#include "Platform.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <pwd.h>
#include <unistd.h>

void KeepSystemErrorBoxesAway() {}

QStringList ChooserFontFamilies()
{
    // The font configuration already stands Arial's metric twin in for it: naming the twin as well would
    // cost a second lookup at start.
    return {QStringLiteral("Arial")};
}

QStringList VelmoEditorFontFamilies()
{
    // Arial Narrow's metric twin, named where the font configuration knows no alias for it: the labels
    // stay whole.
    return {QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow")};
}

QStringList SarnikEditorFontFamilies()
{
    // The font configuration's own stand-in for MS Sans Serif is wider: the closest narrow sans-serif
    // instead keeps "DMX Start" clear of "DMX End".
    return {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
            QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
}

std::filesystem::path FolderPath(const QString& folder)
{
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

QString LicenceNoticesPlace()
{
    // The program is installed with its licence as the system's copyright file, and uses the system's Qt and
    // libjpeg-turbo, whose packages carry their own.
    return QCoreApplication::translate("About", "The program's licence is in its package's copyright file; "
                                                "those of Qt and libjpeg-turbo come with them.");
}

QString QtTranslationsFolder()
{
    // Debian's qt6-translations-l10n.
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

// Only Linux describes its volumes in the files read; elsewhere (macOS, whose dialog lists them itself)
// the mount table is not there and none are found.
QList<TRemovableVolume> RemovableVolumes()
{
    const passwd* const account = ::getpwuid(::geteuid());
    return RemovableVolumes(QString(), account ? QFile::decodeName(account->pw_name) : QString());
}
