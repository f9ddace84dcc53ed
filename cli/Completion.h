#pragma once

#include "CommandLine.h"

// parvenix-cli completion SHELL: prints the completion script for that shell.
[[nodiscard]] int RunCompletion(const TCommandLine& line);
