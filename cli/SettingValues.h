#pragma once

#include "DeviceSettings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Values asked for on the command line or in a JSON object: read from their text by the rules the card
// reader keeps, checked against the model and against what the finished record has a place for, then set
// as the editors set them. Every refusal is a TUsageError that quotes the value as it was given.

// Where a value came from, as messages name it ("--fps", "\"fps\" in card.json"), and the value as it was
// given ("5x", "\"30\"").
struct TGiven
{
    std::string by;
    std::string shown;
};

template <typename T> struct TAsked
{
    T value;
    TGiven given;
};

// What is not asked for keeps its value.
struct TAskedValues
{
    std::optional<TAsked<int>> brightness;
    std::optional<TAsked<int>> fps;
    std::optional<TAsked<TPortRange>> portD;
    std::optional<TAsked<TPortRange>> portS;
    std::optional<TAsked<TDriverType>> driverType;
    std::optional<TAsked<TSpeed>> speed;
    std::optional<TAsked<int>> dmxEnd;
    std::optional<TAsked<TRfMode>> rfMode;
    std::optional<TAsked<int>> rfChannel;
    std::optional<TAsked<bool>> brChange;
};

// The values of `over` in place of those of `values`, where `over` asks for one.
void Overlay(TAskedValues& values, const TAskedValues& over);

// The readers of each kind of value, from its text.
[[nodiscard]] int NumberValue(std::string_view text, const TGiven& given, int min, int max);
// "START,END" or "off".
[[nodiscard]] TPortRange PortValue(std::string_view text, const TGiven& given);
// A port's start and end from two numbers' texts, each given on its own, the pair as `given`.
[[nodiscard]] TPortRange PortValue(std::string_view start, const TGiven& startGiven, std::string_view end,
                                   const TGiven& endGiven, const TGiven& given);
// The words in any case; the finished record spells them one way.
[[nodiscard]] TDeviceModel ModelValue(std::string_view text, const TGiven& given);
[[nodiscard]] TDriverType DriverTypeValue(std::string_view text, const TGiven& given);
[[nodiscard]] TSpeed SpeedValue(std::string_view text, const TGiven& given);
[[nodiscard]] TRfMode RfModeValue(std::string_view text, const TGiven& given);
// "on" or "off".
[[nodiscard]] bool SwitchValue(std::string_view text, const TGiven& given);

// Throws TUsageError for a value that `model` does not have.
void CheckValues(const TAskedValues& values, TDeviceModel model);

// Sets the values on `settings`, each port through the pair rules, ending exactly at the pair asked for;
// then throws TUsageError for a value the finished record has no place for (a speed for a chip without
// one, a channel under radio mode None, BR change but for a slave), naming what `settings` was first
// (`origin`: "the default", "the card in F") where no value asked for says otherwise.
void ApplyValues(const TAskedValues& values, TDeviceSettings& settings, const std::string& origin);

// The words for the speed, the radio mode and BR change in JSON and in what the program prints: "High",
// "Low"; "None", "Master", "Slave"; "on", "off".
[[nodiscard]] std::string_view SpeedWord(TSpeed speed);
[[nodiscard]] std::string_view RfModeWord(TRfMode mode);
[[nodiscard]] std::string_view SwitchWord(bool on);

// Words for help texts and messages: "A, B or C", "A, B and C"; what a value should be: "A or B", or for
// more than three words "one of A, B, ... or Z".
[[nodiscard]] std::string OneOf(const std::vector<std::string>& words);
[[nodiscard]] std::string AllOf(const std::vector<std::string>& words);
[[nodiscard]] std::string Expected(const std::vector<std::string>& words);
// Every chip's name, every radio mode's word, in the format's order, or those for which `has` holds; the
// models', speeds' and switch's.
[[nodiscard]] std::vector<std::string> DriverTypeWords(bool (*has)(TDriverType) = nullptr);
[[nodiscard]] std::vector<std::string> RfModeWords(bool (*has)(TRfMode) = nullptr);
[[nodiscard]] std::vector<std::string> ModelWords();
[[nodiscard]] std::vector<std::string> SpeedWords();
[[nodiscard]] std::vector<std::string> SwitchWords();
// The same in lower case, as a command line is typed.
[[nodiscard]] std::vector<std::string> Lower(std::vector<std::string> words);
