#pragma once

#include "DeviceSettings.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// One input of the card reader's fuzz target: byte 0 chooses the record the texts are read on top of
// (its model and its other values), byte 1 is the length of the text of "Mode.txt", which follows, and
// the rest is the text of "Driver type.txt". A length past the end takes what is there.

// How many records byte 0 chooses from (taken modulo this).
inline constexpr int FuzzRecordCount = 8;

// The record byte 0 chooses: both models, each with values that start the port pair rules from
// different ranges and leave every value the texts may not state somewhere else.
[[nodiscard]] TDeviceSettings FuzzRecord(int choice);

struct TFuzzInput
{
    int record;
    std::string_view mode;
    std::string_view driverType;
};

[[nodiscard]] TFuzzInput DecodeFuzzInput(const std::uint8_t* data, std::size_t size);

// The input that DecodeFuzzInput reads back as these; `mode` holds at most 255 bytes.
[[nodiscard]] std::string EncodeFuzzInput(int record, std::string_view mode, std::string_view driverType);

// The whole text in double quotes, every byte outside printable ASCII, and the quote and backslash, as
// \xNN: as libFuzzer's dictionaries take words, and readable where an input is shown.
[[nodiscard]] std::string EscapedText(std::string_view text);
