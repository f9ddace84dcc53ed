#include "FuzzInput.h"

#include <algorithm>
#include <cstdio>

TDeviceSettings FuzzRecord(int choice)
{
    TDeviceSettings s(choice % 2 == 0 ? TDeviceModel::Velmo : TDeviceModel::Sarnik);
    switch (choice / 2 % 4) {
    case 0: // the defaults
        break;
    case 1: // a short range at the top, the other port off
        (void)s.SetRangeStart(TPort::D, 2000);
        (void)s.SetRangeEnd(TPort::D, 2048);
        (void)s.SetRangeStart(TPort::S, 0);
        (void)s.SetDmxEnd(77);
        (void)s.SetDriverType(TDriverType::SK9822);
        (void)s.SetSpeed(TSpeed::Low);
        (void)s.SetRfMode(TRfMode::Slave);
        (void)s.SetRfChannel(7);
        s.SetBrChange(false);
        break;
    case 2: // both ports off, no DMX, no radio
        (void)s.SetRangeStart(TPort::D, 0);
        (void)s.SetRangeStart(TPort::S, 0);
        (void)s.SetDmxEnd(0);
        (void)s.SetRfMode(TRfMode::None);
        (void)s.SetRfChannel(1);
        (void)s.SetDriverType(TDriverType::WS2811);
        break;
    default: // single pixels at both ends, every number at its top
        (void)s.SetRangeStart(TPort::D, 1);
        (void)s.SetRangeEnd(TPort::D, 1);
        (void)s.SetRangeStart(TPort::S, 2048);
        (void)s.SetBrightness(BrightnessMax);
        (void)s.SetFps(FpsMax);
        (void)s.SetRfChannel(RfChannelMax);
        (void)s.SetDriverType(TDriverType::UCS1903);
        (void)s.SetSpeed(TSpeed::Low);
        break;
    }
    return s;
}

TFuzzInput DecodeFuzzInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (size < 2)
        return {size == 1 ? data[0] % FuzzRecordCount : 0, {}, {}};
    const std::size_t modeSize = std::min<std::size_t>(data[1], size - 2);
    return {data[0] % FuzzRecordCount, bytes.substr(2, modeSize), bytes.substr(2 + modeSize)};
}

std::string EncodeFuzzInput(int record, std::string_view mode, std::string_view driverType)
{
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
        std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned char>(c));
        escaped += code;
    }
    return escaped + '"';
}
