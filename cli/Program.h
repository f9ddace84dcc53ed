#pragma once

#include <string>
#include <vector>

// The whole of parvenix-cli for its arguments (the program's name first): the command run, its output
// finished, and the exit status.
[[nodiscard]] int RunProgram(const std::vector<std::string>& arguments);
