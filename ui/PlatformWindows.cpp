#include "Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <windows.h>

void KeepSystemErrorBoxesAway()
{
    // Instead of the system stopping everything with its own "no disk" box.
    SetErrorMode(GetErrorMode() | SEM_FAILCRITICALERRORS);
}

QStringList ChooserFontFamilies()
{
    // Where the system lacks Arial (Wine), its metric twin instead of a wider fallback.
    return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
}

QStringList VelmoEditorFontFamilies()
{
    // Arial Narrow is missing from many Windows machines and from Wine: its metric twin keeps the labels
    // whole.
    return {QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow")};
}

QStringList SarnikEditorFontFamilies()
{
    // Where the system lacks it (Wine), the closest narrow sans-serif keeps "DMX Start" clear of "DMX End".
    return {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
            QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
}

std::filesystem::path FolderPath(const QString& folder)
{
    // Qt's forward slashes would stay in the paths the core joins and names in its messages.
    return std::filesystem::path(QDir::toNativeSeparators(folder).toStdWString());
}

QString LicenceNoticesPlace()
{
    // The zip and the installer carry the libraries with their notices beside the program; each release
    // publishes the sources beside them, as the LGPL asks of Qt's DLLs.
    //: "LICENSE.txt" and "licenses" are the names of a file and a folder: keep them as they are.
    return QCoreApplication::translate(
        "About", "Their licences and notices are in LICENSE.txt and the licenses folder beside the program. "
                 "The sources of Parvenix and of its Qt DLLs are published with each release, beside its "
                 "zip and setup program.");
}

QString QtTranslationsFolder()
{
    // The zip and the installer carry those of the program's languages in this folder.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

QList<TRemovableVolume> RemovableVolumes()
{
    return {};
}
