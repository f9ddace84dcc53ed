#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// The program's text in and out as UTF-8, whatever the platform's own encoding: one file per platform.

// The command line, the program's name first.
[[nodiscard]] std::vector<std::string> ProgramArguments(int argc, char* argv[]);

// A file or folder named on the command line, as the file system knows it.
[[nodiscard]] std::filesystem::path PathOfArgument(const std::string& argument);

// A closed pipe on standard output is a failed write like any other, reported once the work is done,
// rather than a signal that ends the program in the middle of writing a card.
void PrepareOutput();

// Writes to standard output or standard error at once, as the terminal shows UTF-8, so that every line
// is out before the next card's work ends. A failed write of standard output is remembered.
void WriteOut(std::string_view text);
void WriteError(std::string_view text);

// Flushes and closes standard output; why text written to it was lost, or "" when none was.
[[nodiscard]] std::string FinishOutput();

// The most a JSON object of settings may hold; what `show --json` prints is under 300 bytes.
inline constexpr std::size_t JsonReadLimit = 1024 * 1024;

// All of standard input, or of a file (a pipe too, as a shell's <(...) gives), at most JsonReadLimit bytes:
// more is file_too_large.
[[nodiscard]] std::error_code ReadStandardInput(std::string& bytes);
[[nodiscard]] std::error_code ReadWholeFile(const std::filesystem::path& file, std::string& bytes);
