#pragma once

#include "DeviceSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Values asked for on the command line or in a JSON object, checked against the model and the ranges the
// reader enforces before anything is touched, then set as the editors set them.

// A value as asked for, and how messages name where it came from ("--fps", "\"fps\" in card.json").
template <typename T> struct TAsked
{
    T value;
    std::string by;
};

// A port's start and end as asked for, before they are known to be in range.
struct TPortPair
{
    std::int64_t start;
    std::int64_t end;
};

// What is not asked for keeps its value.
struct TAskedValues
{
    std::optional<TAsked<std::int64_t>> brightness;
    std::optional<TAsked<std::int64_t>> fps;
    std::optional<TAsked<TPortPair>> portD;
    std::optional<TAsked<TPortPair>> portS;
    std::optional<TAsked<TDriverType>> driverType;
    std::optional<TAsked<TSpeed>> speed;
    std::optional<TAsked<std::int64_t>> dmxEnd;
    std::optional<TAsked<TRfMode>> rfMode;
    std::optional<TAsked<std::int64_t>> rfChannel;
    std::optional<TAsked<bool>> brChange;
};

// The values of `over` in place of those of `values`, where `over` asks for one.
void Overlay(TAskedValues& values, const TAskedValues& over);

// Throws TUsageError naming the first value outside its range, a broken port, or a value that `model` does
// not have.
void CheckValues(const TAskedValues& values, TDeviceModel model);

// Sets checked values; each port through the pair rules, ending exactly at the pair asked for.
void ApplyValues(const TAskedValues& values, TDeviceSettings& settings);

// The words for the speed and the radio mode on the command line (in lower case) and in JSON: "High",
// "Low"; "None", "Master", "Slave".
[[nodiscard]] std::string_view SpeedWord(TSpeed speed);
[[nodiscard]] std::string_view RfModeWord(TRfMode mode);
[[nodiscard]] std::optional<TSpeed> SpeedOfWord(std::string_view word);
[[nodiscard]] std::optional<TRfMode> RfModeOfWord(std::string_view word);
