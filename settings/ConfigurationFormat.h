#pragma once

#include "DeviceSettings.h"
#include "Message.h"

#include <optional>
#include <string>
#include <string_view>

// How "Mode.txt" and "Driver type.txt" spell the settings, and which settings they carry when: the one
// place the writer, the reader, the editors and the command line take these from.

inline constexpr char ModeFileName[] = "Mode.txt";
inline constexpr char DriverTypeFileName[] = "Driver type.txt";

// Every line of "Mode.txt" ends so, the last one included.
inline constexpr std::string_view LineEnd = "\r\n";

// BRIGHTNESS=50%
inline constexpr std::string_view BrightnessPrefix = "BRIGHTNESS=";
inline constexpr std::string_view BrightnessSuffix = "%";
// FPS=30
inline constexpr std::string_view FpsPrefix = "FPS=";
// PORT:"1,1024,1025,2048,0,0": both ports' start and end, then the DMX range (0,0 for a Velmo).
inline constexpr std::string_view PortPrefix = "PORT:\"";
inline constexpr std::string_view PortSuffix = "\"";
inline constexpr char PortSeparator = ',';
inline constexpr int PortLineNumbers = 6;
// CH3
inline constexpr std::string_view ChannelPrefix = "CH";
inline constexpr std::string_view BrChangeLine = "BRCHANGE";

// "Velmo" or "Sarnik".
[[nodiscard]] std::string_view ModelName(TDeviceModel model);

// The radio mode's line, the first of a Sarnik's "Mode.txt": "RF-NONE", "Master" or "Slave".
[[nodiscard]] std::string_view RfModeLine(TRfMode mode);
// The radio mode a line names, if it is one of the three.
[[nodiscard]] std::optional<TRfMode> RfModeOfLine(std::string_view line);

// The chip's name, as the editors caption it and "Driver type.txt" begins.
[[nodiscard]] std::string_view DriverTypeName(TDriverType type);
// The chip a name stands for, if any.
[[nodiscard]] std::optional<TDriverType> DriverTypeOfName(std::string_view name);

// "HS" or "LS", after a blank behind the name of a chip that has a speed.
[[nodiscard]] std::string_view SpeedSuffix(TSpeed speed);

// Only WS2811 and UCS1903 have a speed; for the others it is kept but neither shown nor written.
[[nodiscard]] constexpr bool HasSpeed(TDriverType type)
{
    return type == TDriverType::WS2811 || type == TDriverType::UCS1903;
}

// Every radio mode but RF-NONE uses a channel, written on the line after the mode.
[[nodiscard]] constexpr bool HasChannel(TRfMode mode)
{
    return mode != TRfMode::None;
}

// Only a slave may follow the master's brightness changes ("BR change", the BRCHANGE line).
[[nodiscard]] constexpr bool HasBrChange(TRfMode mode)
{
    return mode == TRfMode::Slave;
}

// How a text stands to a number as the files write numbers: decimal digits only, with no sign, blank or
// leading zero ("0" itself is one). Digits of any length make a number; one too long for an int lies
// outside every range.
enum class TNumberFit
{
    NotWholeNumber,
    OutOfRange,
    InRange,
};
struct TWholeNumber
{
    TNumberFit fit;
    int value; // only when in range
};

// Reads `text` as such a number and says whether it lies in min..max.
[[nodiscard]] TWholeNumber ReadWholeNumber(std::string_view text, int min, int max);

// A range as messages name it: "0 to 100".
[[nodiscard]] std::string RangeText(int min, int max);

// What is wrong with a port's start and end, or nothing when the port is off (0, 0) or
// 1 <= start <= end <= 2048. Said after the port's name, as in "PORT D reads 5,0: ...".
[[nodiscard]] std::optional<TMessage> PortRangeFaultMessage(int start, int end);
// The same in English.
[[nodiscard]] std::optional<std::string> PortRangeFault(int start, int end);

// Text from a card as a message may quote it: in double quotes, printable ASCII only (anything else
// shown as '?'), and cut short after 40 characters.
[[nodiscard]] std::string QuotedText(std::string_view text);
