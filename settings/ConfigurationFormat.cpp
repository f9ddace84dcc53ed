/*
 * Translates between the settings and their spelling on the card, in both directions, and words
 * the faults found in numbers and port ranges. The reverse lookups compare against the same
 * spellings the forward ones hand out, so the two directions cannot drift apart. Nothing here
 * throws a refusal of its own: the caller gets a value, a verdict or a message and decides what
 * follows.
 */
#include "ConfigurationFormat.h"

#include <array>

namespace {

// In the order of TDriverType.
constexpr std::array<std::string_view, DriverTypeCount> DriverTypeNames = {
    "WS2801", "WS2811",  "WS2812", "WS2812B", "WS2813", "WS2815",
    "WS2818", "UCS1903", "APA102", "PL9823",  "SK6812", "SK9822",
};

// A mode left out here could still be spelled by RfModeLine, but RfModeOfLine would not recognise
// it.
constexpr std::array<TRfMode, 3> RfModes = {TRfMode::None, TRfMode::Master, TRfMode::Slave};

} // namespace

std::string_view ModelName(TDeviceModel model)
{
    return model == TDeviceModel::Velmo ? "Velmo" : "Sarnik";
}

std::string_view RfModeLine(TRfMode mode)
{
    switch (mode) {
    case TRfMode::None:
        return "RF-NONE";
    case TRfMode::Master:
        return "Master";
    case TRfMode::Slave:
        return "Slave";
    }
    return {};
}

std::optional<TRfMode> RfModeOfLine(std::string_view line)
{
    for (const TRfMode mode : RfModes)
        if (line == RfModeLine(mode))
            return mode;
    return std::nullopt;
}

std::string_view DriverTypeName(TDriverType type)
{
    return DriverTypeNames[static_cast<std::size_t>(type)];
}

std::optional<TDriverType> DriverTypeOfName(std::string_view name)
{
    // Whole names are compared, so "WS2812B" is not taken for "WS2812". The index found is the
    // enumerator's value.
    for (std::size_t type = 0; type < DriverTypeNames.size(); ++type)
        if (name == DriverTypeNames[type])
            return static_cast<TDriverType>(type);
    return std::nullopt;
}

std::string_view SpeedSuffix(TSpeed speed)
{
    return speed == TSpeed::High ? "HS" : "LS";
}

TWholeNumber ReadWholeNumber(std::string_view text, int min, int max)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos ||
        (text.size() > 1 && text.front() == '0'))
        return {TNumberFit::NotWholeNumber, 0};
    // Stopping at the first value above max keeps a long run of digits from overflowing. With max
    // 100, "999999" ends at 999.
    long long value = 0;
    for (const char digit : text) {
        value = value * 10 + (digit - '0');
        if (value > max)
            return {TNumberFit::OutOfRange, 0};
    }
    if (value < min)
        return {TNumberFit::OutOfRange, 0};
    return {TNumberFit::InRange, static_cast<int>(value)};
}

std::string RangeText(int min, int max)
{
    return EnglishText(
        Message(TMessageId::Range, {Verbatim(std::to_string(min)), Verbatim(std::to_string(max))}));
}

std::optional<TMessage> PortRangeFaultMessage(int start, int end)
{
    const TMessage range =
        Message(TMessageId::Range, {Verbatim(std::to_string(0)), Verbatim(std::to_string(PortMax))});
    if (start < 0 || start > PortMax)
        return Message(TMessageId::PortStartOutside, {Verbatim(std::to_string(start)), range});
    if (end < 0 || end > PortMax)
        return Message(TMessageId::PortEndOutside, {Verbatim(std::to_string(end)), range});
    // 0,5 is refused here and 5,0 by the next check, while 0,0 passes both as a port that is off.
    if (start == 0 && end != 0)
        return Message(TMessageId::PortOffIsZeroZero);
    if (start > end)
        return Message(TMessageId::PortStartAboveEnd);
    return std::nullopt;
}

std::optional<std::string> PortRangeFault(int start, int end)
{
    if (const std::optional<TMessage> fault = PortRangeFaultMessage(start, end))
        return EnglishText(*fault);
    return std::nullopt;
}

std::string QuotedText(std::string_view text)
{
    constexpr std::size_t Longest = 40;
    std::string quoted = "\"";
    for (const char c : text.substr(0, Longest))
        quoted += c >= ' ' && c <= '~' ? c : '?';
    return quoted + (text.size() > Longest ? "...\"" : "\"");
}
