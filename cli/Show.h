#pragma once

#include "CommandLine.h"
#include "DeviceSettings.h"

#include <string>

// parvenix-cli show [--json] FOLDER: what the card in FOLDER holds.
[[nodiscard]] int RunShow(const TCommandLine& line);

// One line per value, in the editors' words; only what the card's files state.
[[nodiscard]] std::string SettingsText(const TDeviceSettings& settings);
