#pragma once

#include "CommandLine.h"
#include "DeviceSettings.h"

#include <cstddef>

// parvenix-cli write [--model M] [--from SOURCE] [VALUES] [--dry-run] [--json] FOLDER...: the pair for the
// model's defaults, a card or a JSON object, with the values asked for, written into every FOLDER.
[[nodiscard]] int RunWrite(const TCommandLine& line);

// The settings the command line asks for, every value checked. Throws TUsageError, or TReadError for the
// card of --from.
[[nodiscard]] TDeviceSettings WriteSettings(const TCommandLine& line);

// The most cards written at once: each waits on its own device, so more at once costs little more time.
inline constexpr std::size_t CardsAtOnce = 64;
