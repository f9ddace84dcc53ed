#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The program's text in and out as UTF-8, whatever the platform's own encoding: one file per platform.

// The command line, the program's name first.
[[nodiscard]] std::vector<std::string> ProgramArguments(int argc, char* argv[]);

// A file or folder named on the command line, as the file system knows it.
[[nodiscard]] std::filesystem::path PathOfArgument(const std::string& argument);

// Writes to standard output or standard error, as the terminal shows UTF-8.
void WriteOut(std::string_view text);
void WriteError(std::string_view text);
