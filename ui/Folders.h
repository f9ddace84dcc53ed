#pragma once

#include <QString>
#include <filesystem>

// The folder dialog with this prompt, opening at `remembered` (forgotten first where it is no longer a
// folder) and never setting it: the caller decides whether the choice is remembered. An empty text when
// cancelled.
[[nodiscard]] QString AskForFolderWithoutRemembering(const QString& prompt, QString& remembered);

// A folder as the file functions of the settings core take it.
[[nodiscard]] std::filesystem::path FolderPath(const QString& folder);
