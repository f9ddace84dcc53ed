#pragma once

#include <QString>
#include <filesystem>

// The folder dialog with this prompt, opening at the remembered folder, which it leaves as it is; an
// empty text when cancelled.
[[nodiscard]] QString AskForFolder(const QString& prompt, QString& remembered);

// A folder as the file functions of the settings core take it.
[[nodiscard]] std::filesystem::path FolderPath(const QString& folder);
