#pragma once

#include "CommandLine.h"
#include "ConfigurationReader.h"

#include <filesystem>
#include <string>

// parvenix-cli check [--json] FOLDER...: whether each card's pair opens, and which model it is for.
[[nodiscard]] int RunCheck(const TCommandLine& line);

// A refusal of the pair in `folder` as a line about that folder says it: the file by its name alone and
// the line ("\"Mode.txt\", line 3: ..."), or what is wrong with the folder as a whole.
[[nodiscard]] std::string FolderRefusal(const TReadError& error, const std::filesystem::path& folder);
