#pragma once

#include "RemovableVolumes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <filesystem>

// What differs between the systems the program runs on, each system's in a file of its own that the build
// picks: PlatformWindows.cpp, or PlatformPosix.cpp for Linux and the other Unix-like systems.

// Keeps the system's own error boxes away for the whole run: a card reader without its card, looked at
// while the folder is picked or checked, or a card pulled out while saving, fails with an error the
// program reports itself.
void KeepSystemErrorBoxesAway();

// Each window's font with the fonts that stand in for it where the system lacks it: the chooser's Arial,
// the Velmo editor's Arial Narrow and the Sarnik editor's MS Sans Serif.
[[nodiscard]] QStringList ChooserFontFamilies();
[[nodiscard]] QStringList VelmoEditorFontFamilies();
[[nodiscard]] QStringList SarnikEditorFontFamilies();

// A folder as the file functions of the settings core take it.
[[nodiscard]] std::filesystem::path FolderPath(const QString& folder);

// Where the licences and notices of the program and the libraries it ships with are, as About says it.
[[nodiscard]] QString LicenceNoticesPlace();

// Where Qt's own translations of its dialogs are: the system's on Linux, beside the program on Windows.
[[nodiscard]] QString QtTranslationsFolder();

// The removable volumes mounted now on this system, for the user running the program; none where the
// folder dialog is the system's own and lists them itself.
[[nodiscard]] QList<TRemovableVolume> RemovableVolumes();
