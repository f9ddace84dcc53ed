#pragma once

#include "DeviceSettings.h"
#include "SettingValues.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// The settings as one JSON object, as `show --json` prints it and `write --from` takes it:
//   {"model": "Sarnik", "brightness": 50, "fps": 30, "portD": {"start": 1, "end": 1024},
//    "portS": {"start": 1025, "end": 2048}, "driver": "WS2811", "speed": "High",
//    "dmxEnd": 170, "rfMode": "Slave", "rfChannel": 3, "brChange": true}
// "speed" only for a chip that has one, the last four only for a Sarnik, "rfChannel" unless "rfMode" is
// "None", "brChange" only for a "Slave".

// What the card's two files state, and nothing else.
[[nodiscard]] nlohmann::ordered_json SettingsJson(const TDeviceSettings& settings);

struct TJsonSettings
{
    std::optional<TAsked<TDeviceModel>> model;
    TAskedValues values;
};

// The model and values of a JSON object; `source` names it in messages ("card.json", "standard input").
// Throws TUsageError for text that is not JSON (naming the line and column), not one object, a key given
// twice, an unknown key, or a value that its key does not take; a value in any key's range is checked
// against the rest by CheckValues and ApplyValues.
[[nodiscard]] TJsonSettings ParseSettingsJson(std::string_view text, const std::string& source);

// One line of JSON, with any bytes of a name that are not UTF-8 replaced rather than refused.
[[nodiscard]] std::string JsonLine(const nlohmann::ordered_json& json);
