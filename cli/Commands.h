#pragma once

#include "CommandLine.h"

#include <string>
#include <vector>

// parvenix-cli's commands and options as the parser, the help texts and the completion scripts know them,
// with the ranges, chips, speeds and modes taken from the format's home.

inline constexpr char ProgramName[] = "parvenix-cli";

[[nodiscard]] const std::vector<TCommandSpec>& CommandSpecs();

// The command of that name, or nullptr.
[[nodiscard]] const TCommandSpec* CommandSpec(std::string_view name);

// The usage in short, for a command line without a command.
[[nodiscard]] std::string UsageText();

// The program's help, and one command's: what `help` and `help COMMAND` print.
[[nodiscard]] std::string ProgramHelp();
[[nodiscard]] std::string CommandHelp(const TCommandSpec& command);
