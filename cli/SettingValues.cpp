/*
 * Turns the text of a setting into a typed value, or refuses it with a TUsageError that quotes it.
 * Callers gather the results in a TAskedValues, lay one such set over another with Overlay, call
 * CheckValues once the model is known and ApplyValues last, which sets the record and then checks
 * the values that depend on others. The word lists serve both sides: the readers look words up in
 * them, and the refusals spell them out. Nothing is kept between calls.
 */
#include "SettingValues.h"

#include "Command.h"
#include "CommandLine.h"
#include "ConfigurationFormat.h"

namespace {

// Takes the whole TAsked, so a value and the name of where it came from change together and a
// later refusal blames the source that won.
template <typename T> void Take(std::optional<TAsked<T>>& value, const std::optional<TAsked<T>>& over)
{
    if (over)
        value = over;
}

// Never returns, so a caller can go on to use its result after a failed test without an else.
// `--speed fast` ends as "--speed should be High or Low, not fast."
[[noreturn]] void Refuse(const TGiven& given, const std::string& expected)
{
    throw TUsageError(given.by + " should be " + expected + ", not " + given.shown + ".");
}

std::string AsciiLower(std::string_view word)
{
    std::string lower(word);
    for (char& c : lower)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower;
}

// The index of `text` among `words`, in any case.
std::optional<std::size_t> WordIndex(std::string_view text, const std::vector<std::string>& words)
{
    const std::string lower = AsciiLower(text);
    for (std::size_t n = 0; n < words.size(); ++n)
        if (AsciiLower(words[n]) == lower)
            return n;
    return std::nullopt;
}

// The index found is cast straight to T, so `words` must be the full list in the order of T's
// numbers, from 0. A list filtered by `has` would shift the indexes. With RfModeWords(), "SLAVE"
// is found at 2 and gives static_cast<TRfMode>(2).
template <typename T>
T WordValue(std::string_view text, const TGiven& given, const std::vector<std::string>& words)
{
    const auto index = WordIndex(text, words);
    if (!index)
        Refuse(given, Expected(words));
    return static_cast<T>(*index);
}

template <typename T> void CheckSarnikOnly(const std::optional<TAsked<T>>& value, TDeviceModel model)
{
    if (value && model != TDeviceModel::Sarnik)
        throw TUsageError(value->given.by + " is for a Sarnik only; this is a " +
                          std::string(ModelName(model)) + ".");
}

// Whichever asked value or the record's origin set what another value depends on.
template <typename T> std::string Source(const std::optional<TAsked<T>>& value, const std::string& origin)
{
    return value ? value->given.by : origin;
}

// `decider` is the value that `applies` was worked out from: if it was asked for, the message
// names its option or key, otherwise `origin`. `--channel 3` on a card in radio mode None gives
// "--channel 3 does not apply to radio mode None (the card in F): only Master and Slave have a
// channel."
template <typename T, typename U>
void CheckApplies(const std::optional<TAsked<T>>& value, bool applies, const std::string& what,
                  const std::optional<TAsked<U>>& decider, const std::string& origin, const std::string& rule)
{
    if (value && !applies)
        throw TUsageError(value->given.by + " " + value->given.shown + " does not apply to " + what + " (" +
                          Source(decider, origin) + "): " + rule + ".");
}

// "only A and B have " + what, or "only A has " + what.
std::string Only(const std::vector<std::string>& words, const std::string& what)
{
    return "only " + AllOf(words) + (words.size() > 1 ? " have " : " has ") + what;
}

// `last` replaces the comma before the final word. The first word is tested first, so a single
// word comes out bare, and an empty list gives an empty text.
std::string Listed(const std::vector<std::string>& words, const std::string& last)
{
    std::string text;
    for (std::size_t n = 0; n < words.size(); ++n)
        text += (n == 0 ? "" : n + 1 == words.size() ? last : ", ") + words[n];
    return text;
}

} // namespace

// A new field of TAskedValues needs its line here, or an option for it would be dropped without a
// message.
void Overlay(TAskedValues& values, const TAskedValues& over)
{
    Take(values.brightness, over.brightness);
    Take(values.fps, over.fps);
    Take(values.portD, over.portD);
    Take(values.portS, over.portS);
    Take(values.driverType, over.driverType);
    Take(values.speed, over.speed);
    Take(values.dmxEnd, over.dmxEnd);
    Take(values.rfMode, over.rfMode);
    Take(values.rfChannel, over.rfChannel);
    Take(values.brChange, over.brChange);
}

int NumberValue(std::string_view text, const TGiven& given, int min, int max)
{
    const TWholeNumber number = ReadWholeNumber(text, min, max);
    if (number.fit == TNumberFit::NotWholeNumber)
        Refuse(given, "a whole number from " + RangeText(min, max));
    if (number.fit == TNumberFit::OutOfRange)
        throw TUsageError(given.by + " " + given.shown + " is outside " + RangeText(min, max) + ".");
    return number.value;
}

TPortRange PortValue(std::string_view text, const TGiven& given)
{
    if (AsciiLower(text) == "off")
        return {};
    // Splits at the first separator: "1,1024" gives "1" and "1024". Any further separator stays in
    // the end half, for the number reader to judge.
    const std::size_t comma = text.find(PortSeparator);
    if (comma == std::string_view::npos)
        Refuse(given, "START,END or off");
    const std::string_view start = text.substr(0, comma);
    const std::string_view end = text.substr(comma + 1);
    int numbers[2] = {};
    const char* const names[] = {"start", "end"};
    // The start is judged before the end, so where both halves are bad the message is about the
    // start.
    for (int n = 0; n < 2; ++n) {
        const std::string_view half = n == 0 ? start : end;
        const TWholeNumber number = ReadWholeNumber(half, 0, PortMax);
        if (number.fit == TNumberFit::NotWholeNumber)
            Refuse(given, "START,END of whole numbers from " + RangeText(0, PortMax) + ", or off");
        if (number.fit == TNumberFit::OutOfRange)
            throw TUsageError(given.by + " " + given.shown + ": its " + names[n] + " " + Shown(half) +
                              " is outside " + RangeText(0, PortMax) + ".");
        numbers[n] = number.value;
    }
    if (const auto fault = PortRangeFault(numbers[0], numbers[1]))
        throw TUsageError(given.by + " " + given.shown + ": " + *fault);
    // The casts lose nothing as long as PortMax fits in 16 bits.
    return {static_cast<std::uint16_t>(numbers[0]), static_cast<std::uint16_t>(numbers[1])};
}

// For halves given apart: a bad half is reported under its own name, and only a fault between the
// two under the pair's.
TPortRange PortValue(std::string_view start, const TGiven& startGiven, std::string_view end,
                     const TGiven& endGiven, const TGiven& given)
{
    const int first = NumberValue(start, startGiven, 0, PortMax);
    const int last = NumberValue(end, endGiven, 0, PortMax);
    if (const auto fault = PortRangeFault(first, last))
        throw TUsageError(given.by + " " + given.shown + ": " + *fault);
    return {static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(last)};
}

TDeviceModel ModelValue(std::string_view text, const TGiven& given)
{
    return WordValue<TDeviceModel>(text, given, ModelWords());
}

TDriverType DriverTypeValue(std::string_view text, const TGiven& given)
{
    return WordValue<TDriverType>(text, given, DriverTypeWords());
}

TSpeed SpeedValue(std::string_view text, const TGiven& given)
{
    return WordValue<TSpeed>(text, given, SpeedWords());
}

TRfMode RfModeValue(std::string_view text, const TGiven& given)
{
    return WordValue<TRfMode>(text, given, RfModeWords());
}

// "on" stands first in SwitchWords, so index 0 means true; swapping the words there would invert
// every switch read here.
bool SwitchValue(std::string_view text, const TGiven& given)
{
    return WordValue<int>(text, given, SwitchWords()) == 0;
}

// Has to run before ApplyValues, which does not look at the model and would pass a Sarnik's values
// to the setters of any record.
void CheckValues(const TAskedValues& values, TDeviceModel model)
{
    CheckSarnikOnly(values.dmxEnd, model);
    CheckSarnikOnly(values.rfMode, model);
    CheckSarnikOnly(values.rfChannel, model);
    CheckSarnikOnly(values.brChange, model);
}

// On a throw `settings` already holds the new values, so pass a record that can be discarded, as
// WriteSettings does with its local one.
void ApplyValues(const TAskedValues& values, TDeviceSettings& settings, const std::string& origin)
{
    if (values.brightness)
        (void)settings.SetBrightness(values.brightness->value);
    if (values.fps)
        (void)settings.SetFps(values.fps->value);
    if (values.portD)
        (void)settings.SetRange(TPort::D, values.portD->value);
    if (values.portS)
        (void)settings.SetRange(TPort::S, values.portS->value);
    if (values.driverType)
        (void)settings.SetDriverType(values.driverType->value);
    if (values.speed)
        (void)settings.SetSpeed(values.speed->value);
    if (values.dmxEnd)
        (void)settings.SetDmxEnd(values.dmxEnd->value);
    if (values.rfMode)
        (void)settings.SetRfMode(values.rfMode->value);
    if (values.rfChannel)
        (void)settings.SetRfChannel(values.rfChannel->value);
    if (values.brChange)
        (void)settings.SetBrChange(values.brChange->value);

    // The chip and the radio mode are read back only after every setter has run, so a value is
    // judged by the finished record: `--radio Master --channel 3` is accepted on a card whose mode
    // was None.
    const TDriverType chip = settings.DriverType();
    CheckApplies(values.speed, HasSpeed(chip), std::string(DriverTypeName(chip)), values.driverType, origin,
                 Only(DriverTypeWords(HasSpeed), "a speed"));
    const TRfMode mode = settings.RfMode();
    const std::string modeName = "radio mode " + std::string(RfModeWord(mode));
    CheckApplies(values.rfChannel, HasChannel(mode), modeName, values.rfMode, origin,
                 Only(RfModeWords(HasChannel), "a channel"));
    CheckApplies(values.brChange, HasBrChange(mode), modeName, values.rfMode, origin,
                 Only(RfModeWords(HasBrChange), "BR change"));
}

std::string_view SpeedWord(TSpeed speed)
{
    return speed == TSpeed::High ? "High" : "Low";
}

std::string_view RfModeWord(TRfMode mode)
{
    // The file's own word but for RF-NONE.
    return mode == TRfMode::None ? "None" : RfModeLine(mode);
}

std::string_view SwitchWord(bool on)
{
    return on ? "on" : "off";
}

std::string OneOf(const std::vector<std::string>& words)
{
    return Listed(words, " or ");
}

std::string AllOf(const std::vector<std::string>& words)
{
    return Listed(words, " and ");
}

std::string Expected(const std::vector<std::string>& words)
{
    return words.size() > 3 ? "one of " + OneOf(words) : OneOf(words);
}

// Without `has`, a name's position equals the chip's number, which DriverTypeValue relies on; a
// filtered list is for messages only.
std::vector<std::string> DriverTypeWords(bool (*has)(TDriverType))
{
    std::vector<std::string> words;
    for (int number = 0; number < DriverTypeCount; ++number)
        if (const auto type = static_cast<TDriverType>(number); !has || has(type))
            words.emplace_back(DriverTypeName(type));
    return words;
}

// The order written here must follow the enumerators' numbers, as RfModeValue casts the position
// back. ModelWords and SpeedWords are bound in the same way.
std::vector<std::string> RfModeWords(bool (*has)(TRfMode))
{
    std::vector<std::string> words;
    for (const TRfMode mode : {TRfMode::None, TRfMode::Master, TRfMode::Slave})
        if (!has || has(mode))
            words.emplace_back(RfModeWord(mode));
    return words;
}

std::vector<std::string> ModelWords()
{
    return {std::string(ModelName(TDeviceModel::Velmo)), std::string(ModelName(TDeviceModel::Sarnik))};
}

std::vector<std::string> SpeedWords()
{
    return {std::string(SpeedWord(TSpeed::High)), std::string(SpeedWord(TSpeed::Low))};
}

std::vector<std::string> SwitchWords()
{
    return {std::string(SwitchWord(true)), std::string(SwitchWord(false))};
}

std::vector<std::string> Lower(std::vector<std::string> words)
{
    for (std::string& word : words)
        word = AsciiLower(word);
    return words;
}
