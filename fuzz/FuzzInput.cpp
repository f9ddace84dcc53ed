/*
 * Splits a fuzzer's raw bytes into a record number and two texts, packs those three back into
 * bytes, and makes arbitrary bytes printable. The record number selects the settings that
 * FuzzRecord builds. Decoding and encoding share one layout, so they must change together.
 */
#include "FuzzInput.h"

#include <algorithm>
#include <cstdio>

namespace {

struct TRecordValues
{
    int brightness, fps;
    TPortRange d, s;
    int dmxEnd;
    TDriverType type;
    TSpeed speed;
    TRfMode mode;
    int channel;
    bool brChange;
};

// The defaults; a short range at the top with the other port off; both ports off with neither DMX nor
// radio; single pixels at both ends with every number at its top.
constexpr TRecordValues RecordValues[] = {
    {50, 30, {1, 1024}, {1025, 2048}, DmxMax, TDriverType::WS2813, TSpeed::High, TRfMode::Master, 3, true},
    {99, 99, {2000, 2048}, {0, 0}, 77, TDriverType::SK9822, TSpeed::Low, TRfMode::Slave, 7, false},
    {0, 1, {0, 0}, {0, 0}, 0, TDriverType::WS2811, TSpeed::High, TRfMode::None, 1, true},
    {BrightnessMax,
     FpsMax,
     {1, 1},
     {2048, 2048},
     DmxMax,
     TDriverType::UCS1903,
     TSpeed::Low,
     TRfMode::Master,
     RfChannelMax,
     true},
};

} // namespace

TDeviceSettings FuzzRecord(int choice)
{
    // The lowest bit picks the model and the rest the row: 5 gives Sarnik with row 5 / 2 % 4 = 2.
    // A negative choice could index before the table.
    const TRecordValues& v = RecordValues[choice / 2 % 4];
    TDeviceSettings s(choice % 2 == 0 ? TDeviceModel::Velmo : TDeviceModel::Sarnik);
    (void)s.SetBrightness(v.brightness);
    (void)s.SetFps(v.fps);
    (void)s.SetRange(TPort::D, v.d);
    (void)s.SetRange(TPort::S, v.s);
    (void)s.SetDmxEnd(v.dmxEnd);
    (void)s.SetDriverType(v.type);
    (void)s.SetSpeed(v.speed);
    (void)s.SetRfMode(v.mode);
    (void)s.SetRfChannel(v.channel);
    (void)s.SetBrChange(v.brChange);
    return s;
}

TFuzzInput DecodeFuzzInput(const std::uint8_t* data, std::size_t size)
{
    // The texts returned are views into data, so they last only as long as that buffer.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (size < 2)
        return {size == 1 ? data[0] % FuzzRecordCount : 0, {}, {}};
    // With size 5 and a length byte of 200, mode gets the 3 bytes left and driverType is empty.
    // The check above keeps size - 2 from wrapping.
    const std::size_t modeSize = std::min<std::size_t>(data[1], size - 2);
    return {data[0] % FuzzRecordCount, bytes.substr(2, modeSize), bytes.substr(2 + modeSize)};
}

std::string EncodeFuzzInput(int record, std::string_view mode, std::string_view driverType)
{
    // Braces make a string of these two bytes; parentheses would mean a count and a fill
    // character.
    std::string input{static_cast<char>(record), static_cast<char>(mode.size())};
    return (input += mode) += driverType;
}

std::string EscapedText(std::string_view text)
{
    std::string escaped = "\"";
    for (const char c : text) {
        if (c >= ' ' && c <= '~' && c != '"' && c != '\\') {
            escaped += c;
            continue;
        }
        char code[5];
        // Without the cast, a signed char such as 0xEF would widen to FFFFFFEF and be cut to \xFF.
        std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned char>(c));
        escaped += code;
    }
    return escaped + '"';
}
