#pragma once

#include "DeviceSettings.h"
#include "SettingValues.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// The settings as one JSON object, as `show --json` prints it and `write --json` takes it:
//   {"model": "Sarnik", "brightness": 50, "fps": 30, "portD": {"start": 1, "end": 1024},
//    "portS": {"start": 1025, "end": 2048}, "driver": "WS2811", "speed": "High",
//    "dmxEnd": 170, "rfMode": "Slave", "rfChannel": 3, "brChange": true}
// "speed" only for a chip that has one, the last four only for a Sarnik, "rfChannel" unless "rfMode" is
// "None", "brChange" only for a "Slave".

// What the card's two files state, and nothing else.
[[nodiscard]] nlohmann::ordered_json SettingsJson(const TDeviceSettings& settings);

struct TJsonSettings
{
    std::optional<TDeviceModel> model;
    TAskedValues values;
};

// The model and values of a JSON object; `source` names it in messages. Throws TUsageError for text that is
// not one JSON object, an unknown key or a value of the wrong type; the values are checked by CheckValues.
[[nodiscard]] TJsonSettings ParseSettingsJson(std::string_view text, const std::string& source);
