#pragma once

#include <filesystem>
#include <string>

// Where the configuration files sit in the folder the user chose, and how messages name a path: shared by
// the writer and the reader, so that both name a file alike.

// A path as messages name it, in UTF-8.
[[nodiscard]] std::string DisplayName(const std::filesystem::path& file);

// A file's path in `folder`: the folder, the platform's separator and the name, joined as they stand.
[[nodiscard]] std::filesystem::path ConfigurationFilePath(const std::filesystem::path& folder,
                                                          const std::filesystem::path& name);
