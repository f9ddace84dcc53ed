#pragma once

#include "CommandLine.h"

#include <string>
#include <string_view>
#include <vector>

// The completion scripts for bash, zsh, fish and PowerShell, made from the commands' own description so
// that they offer exactly what the parser takes: commands, options, option values (also after --option=),
// folders, and JSON files for --from.

// The shells there is a script for, and the script for one of them ("" for another).
[[nodiscard]] const std::vector<std::string>& CompletionShells();
[[nodiscard]] std::string CompletionScript(std::string_view shell, const std::vector<TCommandSpec>& commands);
