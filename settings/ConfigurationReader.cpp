/*
 * Turns the texts of the two files into a TDeviceSettings, or throws a TReadError that carries the
 * file, the line and the reason. Whether the texts are handed in or read from a folder, they end
 * in Parse, which works on a copy of the starting settings: first the mode text, line by line,
 * then the driver type. The model must be known before parsing, as it decides which lines are
 * expected; it comes from the caller's settings or from the first line of the mode text. Lines and
 * fields are views into the text, which must therefore outlive the parsing.
 */
#include "ConfigurationReader.h"

#include "ConfigurationFormat.h"
#include "ConfigurationPaths.h"

#include <optional>
#include <vector>

namespace {

using std::filesystem::path;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutByteOrderMark(std::string_view text)
{
    // Left in place, the mark would become part of the first line, and "Master" or a chip's name
    // behind it would not be recognised.
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    return text;
}

// Lines ended by CR LF or LF; the last one may have no line end.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    // A line end closes a line and does not open another: "a\r\nb\r\n" gives "a" and "b", while
    // "a\n\n" gives "a" and an empty line.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A CR counts as part of the line end only before an LF. On a last line without LF it
        // stays in the line, which then fails to match.
        if (end != std::string_view::npos && line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

TMessage Number(int number)
{
    return Verbatim(std::to_string(number));
}

TMessage WhatWasFound(std::string_view line)
{
    return line.empty() ? Message(TMessageId::FoundEmptyLine)
                        : Message(TMessageId::Found, {Verbatim(QuotedText(line))});
}

TMessage RangeOf(int min, int max)
{
    return Message(TMessageId::Range, {Number(min), Number(max)});
}

// One file's lines, taken one after the other; every refusal names the file and the line.
class TLineReader
{
public:
    // Only the file name is owned; the lines point into `text`, so the caller keeps that alive as
    // long as the reader.
    TLineReader(std::string file, std::string_view text)
        : file_(std::move(file)), lines_(SplitLines(WithoutByteOrderMark(text)))
    {}

    [[nodiscard]] bool AtEnd() const { return next_ == lines_.size(); }
    [[nodiscard]] std::optional<std::string_view> Peek() const
    {
        return AtEnd() ? std::nullopt : std::optional(lines_[next_]);
    }
    // Counted from 1, this is the line that Take would give next. Once a line has been taken it is
    // one too high for that line, hence the two forms of Fail below.
    [[nodiscard]] int LineNumber() const { return static_cast<int>(next_) + 1; }

    // The next line; `missing` says what it should hold, should the file end before it.
    std::string_view Take(const TMessage& missing)
    {
        if (AtEnd())
            Fail(missing);
        return lines_[next_++];
    }

    [[noreturn]] void Fail(TMessage reason) const
    {
        throw TReadError(file_, LineNumber(), std::move(reason));
    }
    // A refusal about the line just taken.
    [[noreturn]] void FailTaken(TMessage reason) const
    {
        throw TReadError(file_, LineNumber() - 1, std::move(reason));
    }

private:
    std::string file_;
    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
};

// The number `text` for the setting `name`, in min..max, or a refusal of the line just taken.
int Value(const TLineReader& reader, std::string_view text, TMessageId name, int min, int max)
{
    // Because the refusals below speak of the line just taken, the caller must have called Take,
    // not merely Peek, for the line that holds `text`.
    const TWholeNumber number = ReadWholeNumber(text, min, max);
    if (number.fit == TNumberFit::NotWholeNumber)
        reader.FailTaken(Message(TMessageId::NotWholeNumber,
                                 {Message(name), Verbatim(QuotedText(text)), RangeOf(min, max)}));
    // The digits are shown as they stand, and quoted (cut short) only where they run long.
    if (number.fit == TNumberFit::OutOfRange)
        reader.FailTaken(
            Message(TMessageId::OutsideRange,
                    {Message(name), Verbatim(text.size() > 20 ? QuotedText(text) : std::string(text)),
                     RangeOf(min, max)}));
    // Reached only for a number in range, since FailTaken does not return; in the other cases the
    // value is a mere 0.
    return number.value;
}

// The value in a line "prefix value suffix", or a refusal naming what the line should hold.
int LineValue(TLineReader& reader, std::string_view prefix, std::string_view suffix, TMessageId name, int min,
              int max)
{
    const std::string_view line =
        reader.Take(Message(TMessageId::ValueLineMissing, {Message(name), Verbatim(std::string(prefix))}));
    // The length test keeps the subtraction below from wrapping round when prefix and suffix would
    // share characters. An empty suffix, as for FPS, matches every line.
    if (!line.starts_with(prefix) || !line.ends_with(suffix) || line.size() < prefix.size() + suffix.size())
        reader.FailTaken(Message(TMessageId::ValueLineExpected,
                                 {Message(name), Verbatim(std::string(prefix)), WhatWasFound(line)}));
    // For "BRIGHTNESS=50%" this takes 14 - 11 - 1 = 2 characters from position 11, "50". A blank
    // on either side would stay in the text and be refused as no whole number.
    return Value(reader, line.substr(prefix.size(), line.size() - prefix.size() - suffix.size()), name, min,
                 max);
}

[[noreturn]] void FailOtherModel(const TLineReader& reader, TDeviceModel cardModel)
{
    // `cardModel` is the model the card's file was written for, not the one the settings have. The
    // line that gave it away must already be taken.
    reader.FailTaken(Message(TMessageId::OtherModel, {Verbatim(std::string(ModelName(cardModel)))}));
}

// One port's start and end: off (0, 0), or 1 <= start <= end.
void CheckPort(const TLineReader& reader, const char* name, int start, int end)
{
    // Both numbers have passed Value with 0..PortMax, so what can still be wrong is how they stand
    // to each other: 0,5 or 5,0.
    if (std::optional<TMessage> fault = PortRangeFaultMessage(start, end))
        reader.FailTaken(
            Message(TMessageId::PortReads, {Verbatim(name), Number(start), Number(end), std::move(*fault)}));
}

// PORT:"d start,d end,s start,s end,a,b": the ports, and the DMX range of a Sarnik (0,0 for a Velmo).
void ReadPortLine(TLineReader& reader, TDeviceSettings& settings)
{
    const TMessage prefix = Verbatim(std::string(PortPrefix));
    const TMessage suffix = Verbatim(std::string(PortSuffix));
    const std::string_view line = reader.Take(Message(TMessageId::PortLineMissing, {prefix, suffix}));
    // The prefix ends in the same quote that the suffix consists of, so the line PORT:" alone
    // passes both of the first tests. It has 6 characters and needs at least 7, which the length
    // test catches.
    if (!line.starts_with(PortPrefix) || !line.ends_with(PortSuffix) ||
        line.size() < PortPrefix.size() + PortSuffix.size())
        reader.FailTaken(Message(TMessageId::PortLineExpected, {prefix, suffix, WhatWasFound(line)}));
    std::string_view rest =
        line.substr(PortPrefix.size(), line.size() - PortPrefix.size() - PortSuffix.size());
    std::vector<std::string_view> fields;
    // Each comma ends a field and the rest after the last comma is the final one, so five commas
    // give six fields. An empty field is kept, to be counted here and refused later as no number.
    for (std::size_t comma; (comma = rest.find(PortSeparator)) != std::string_view::npos;
         rest.remove_prefix(comma + 1))
        fields.push_back(rest.substr(0, comma));
    fields.push_back(rest);
    // Everything below indexes fields[0] to fields[5] without further checks and relies on this
    // count.
    if (fields.size() != PortLineNumbers)
        reader.FailTaken(Message(TMessageId::PortLineCount,
                                 {Number(static_cast<int>(fields.size())), Number(PortLineNumbers)}));

    const TMessageId names[] = {TMessageId::NamePortDStart, TMessageId::NamePortDEnd,
                                TMessageId::NamePortSStart, TMessageId::NamePortSEnd};
    int ports[4];
    // 0 is allowed for each number because a port that is off reads 0,0. CheckPort then refuses a
    // 0 that stands in the wrong company.
    for (int n = 0; n < 4; ++n)
        ports[n] = Value(reader, fields[n], names[n], 0, PortMax);
    CheckPort(reader, "PORT D", ports[0], ports[1]);
    CheckPort(reader, "PORT S", ports[2], ports[3]);

    if (settings.Model() == TDeviceModel::Velmo) {
        // The card's own bytes are quoted, never copied: a card may hold anything there.
        const std::string_view dmx(
            fields[4].data(),
            static_cast<std::size_t>(fields[5].data() + fields[5].size() - fields[4].data()));
        // `dmx` runs from the start of the fifth field to the end of the sixth, comma included,
        // which works because both are views into one line. The comparison is by text, so "0,00"
        // is refused too.
        if (dmx != "0,0")
            reader.FailTaken(Message(TMessageId::VelmoDmxNotZero, {Verbatim(QuotedText(dmx))}));
    } else {
        const int dmxStart = Value(reader, fields[4], TMessageId::NameDmxStart, 0, 1);
        const int dmxEnd = Value(reader, fields[5], TMessageId::NameDmxEnd, 0, DmxMax);
        // The settings are given only the end. The start on the card must be the one DmxStartFor
        // derives from it, or the mismatch would be lost unnoticed.
        if (dmxStart != DmxStartFor(dmxEnd))
            reader.FailTaken(Message(TMessageId::DmxStartMismatch, {Number(dmxStart), Number(dmxEnd)}));
        (void)settings.SetDmxEnd(dmxEnd);
    }
    for (const TPort port : {TPort::D, TPort::S}) {
        // PORT D sits in ports[0] and ports[1], PORT S in ports[2] and ports[3]. The narrowing to
        // 16 bits loses nothing, as Value has limited all four to PortMax.
        const int first = port == TPort::D ? 0 : 2;
        (void)settings.SetRange(
            port, {static_cast<std::uint16_t>(ports[first]), static_cast<std::uint16_t>(ports[first + 1])});
    }
}

void ReadRadioLines(TLineReader& reader, TDeviceSettings& settings)
{
    const std::string_view line = reader.Take(Message(TMessageId::RadioModeMissing));
    const std::optional<TRfMode> mode = RfModeOfLine(line);
    if (!mode) {
        // A Velmo's file has no radio lines and begins with the brightness, so this first line
        // points to the other model rather than to a damaged file.
        if (line.starts_with(BrightnessPrefix))
            FailOtherModel(reader, TDeviceModel::Velmo);
        reader.FailTaken(Message(TMessageId::RadioModeExpected, {WhatWasFound(line)}));
    }
    (void)settings.SetRfMode(*mode);
    if (!HasChannel(*mode)) {
        // The line is only looked at: a channel line is refused under its own number through Fail,
        // and any other line is left for the brightness to be read from.
        if (reader.Peek() && reader.Peek()->starts_with(ChannelPrefix))
            reader.Fail(Message(TMessageId::NoChannelLine, {Verbatim(std::string(RfModeLine(*mode)))}));
        return;
    }
    const TMessage first = Verbatim(std::string(ChannelPrefix) + std::to_string(RfChannelMin));
    const TMessage last = Verbatim(std::string(ChannelPrefix) + std::to_string(RfChannelMax));
    const std::string_view channel = reader.Take(Message(TMessageId::ChannelMissing, {first, last}));
    // The digits behind the prefix are left to Value, so "CH" alone and "CH03" pass here but are
    // refused there as no whole number.
    if (!channel.starts_with(ChannelPrefix))
        reader.FailTaken(Message(TMessageId::ChannelExpected, {first, last, WhatWasFound(channel)}));
    (void)settings.SetRfChannel(Value(reader, channel.substr(ChannelPrefix.size()),
                                      TMessageId::NameRadioChannel, RfChannelMin, RfChannelMax));
}

void ReadMode(std::string file, std::string_view text, TDeviceSettings& settings)
{
    // The calls below take the lines in the order ModeText writes them; changing the order of
    // either side alone would make written files unreadable.
    TLineReader reader(std::move(file), text);
    const bool sarnik = settings.Model() == TDeviceModel::Sarnik;
    if (sarnik)
        ReadRadioLines(reader, settings);
    else if (const auto first = reader.Peek(); first && RfModeOfLine(*first)) {
        (void)reader.Take({});
        FailOtherModel(reader, TDeviceModel::Sarnik);
    }
    (void)settings.SetBrightness(
        LineValue(reader, BrightnessPrefix, BrightnessSuffix, TMessageId::NameBrightness, 0, BrightnessMax));
    (void)settings.SetFps(LineValue(reader, FpsPrefix, "", TMessageId::NameFrameRate, FpsMin, FpsMax));
    ReadPortLine(reader, settings);

    // RfMode has its value from the card only after ReadRadioLines, so this cannot be worked out
    // any earlier.
    const bool slave = sarnik && HasBrChange(settings.RfMode());
    // At the end of the file Peek gives nothing, which compares unequal, so a missing line simply
    // reads as false.
    const bool brChange = reader.Peek() == BrChangeLine;
    const TMessage brChangeLine = Verbatim(std::string(BrChangeLine));
    if (brChange && !slave)
        reader.Fail(sarnik ? Message(TMessageId::BrChangeOnlySlave,
                                     {brChangeLine, Verbatim(std::string(RfModeLine(settings.RfMode())))})
                           : Message(TMessageId::BrChangeNotVelmo, {brChangeLine}));
    if (brChange)
        (void)reader.Take({});
    // Set in both cases for a slave: without the line, a true brought along from the starting
    // settings must be switched off.
    if (slave)
        (void)settings.SetBrChange(brChange);
    // An empty line counts as well, so a file ending in two line ends is refused.
    if (const auto extra = reader.Peek())
        reader.Fail(Message(TMessageId::NothingMoreExpected, {WhatWasFound(*extra)}));
}

void ReadDriverType(const std::string& file, std::string_view text, TDeviceSettings& settings)
{
    text = WithoutByteOrderMark(text);
    // At most one line end is removed. DriverTypeText writes none, but a file saved by hand may
    // well have one.
    if (text.ends_with("\r\n"))
        text.remove_suffix(2);
    else if (text.ends_with('\n'))
        text.remove_suffix(1);
    if (text.find_first_of("\r\n") != std::string_view::npos)
        throw TReadError(file, 2, Message(TMessageId::DriverTypeOneLine));
    if (text.empty())
        throw TReadError(file, 1, Message(TMessageId::DriverTypeEmpty));

    // Without a blank, `blank` is npos and the name is the whole text.
    const std::size_t blank = text.find(' ');
    const std::string_view name = text.substr(0, blank);
    const std::optional<TDriverType> type = DriverTypeOfName(name);
    if (!type)
        throw TReadError(file, 1, Message(TMessageId::DriverTypeUnknown, {Verbatim(QuotedText(text))}));
    const TMessage chip = Verbatim(std::string(name));
    if (!HasSpeed(*type)) {
        // Even a lone blank at the end is refused: "WS2812 " is not accepted for "WS2812".
        if (blank != std::string_view::npos)
            throw TReadError(file, 1, Message(TMessageId::DriverTypeHasNoSpeed, {chip, WhatWasFound(text)}));
        (void)settings.SetDriverType(*type);
        return;
    }
    // "WS2811 HS" gives "HS". "WS2811" gives an empty suffix and two blanks give " HS"; neither
    // matches a speed, so both reach the refusal at the end.
    const std::string_view suffix =
        blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    for (const TSpeed speed : {TSpeed::High, TSpeed::Low}) {
        if (suffix != SpeedSuffix(speed))
            continue;
        (void)settings.SetDriverType(*type);
        (void)settings.SetSpeed(speed);
        return;
    }
    throw TReadError(file, 1,
                     Message(TMessageId::DriverTypeNeedsSpeed,
                             {chip, Verbatim(std::string(SpeedSuffix(TSpeed::High))),
                              Verbatim(std::string(SpeedSuffix(TSpeed::Low))), WhatWasFound(text)}));
}

TDeviceSettings Parse(const std::string& modeFile, std::string_view modeText, const std::string& driverFile,
                      std::string_view driverTypeText, const TDeviceSettings& current)
{
    // Changing a copy means that a refusal half way leaves the caller's settings untouched. What
    // the files do not carry, such as the channel with RF-NONE, is not set by the parsing.
    TDeviceSettings settings = current;
    ReadMode(modeFile, modeText, settings);
    ReadDriverType(driverFile, driverTypeText, settings);
    return settings;
}

// The bytes of one file, or nothing when it is missing; anything else that stops reading is a refusal.
std::optional<std::string> ReadFile(TFileOperations& files, const path& file)
{
    std::string bytes;
    const std::error_code error = files.ReadSmallFile(file, ConfigurationReadLimit, bytes);
    if (!error)
        return bytes;
    if (error == std::errc::no_such_file_or_directory)
        return std::nullopt;
    if (error == std::errc::file_too_large)
        throw TReadError(DisplayName(file), 0, Message(TMessageId::FileTooLarge));
    if (error == std::errc::invalid_argument)
        throw TReadError(DisplayName(file), 0, Message(TMessageId::NotAFile));
    throw TReadError(DisplayName(file), 0, Message(TMessageId::FileUnreadable, {Verbatim(error.message())}));
}

// Both files' bytes and the names a refusal gives them.
struct TPair
{
    // The texts are owned here, and the views made while parsing point into them, so the pair must
    // live until Parse has returned.
    std::string modeFile;
    std::string mode;
    std::string driverFile;
    std::string driverType;
};

TPair ReadPair(const path& folder, TFileOperations& files)
{
    // The system would take an empty name for the root folder.
    if (folder.empty())
        throw TReadError({}, 0, Message(TMessageId::NoFolderToRead));
    const path modePath = ConfigurationFilePath(folder, ModeFileName);
    const path driverPath = ConfigurationFilePath(folder, DriverTypeFileName);
    std::optional<std::string> mode = ReadFile(files, modePath);
    std::optional<std::string> driverType = ReadFile(files, driverPath);
    if (!mode && !driverType) {
        // Neither file is there, or no folder either.
        std::vector<path> names;
        // The names are not used; listing the folder only tells one that cannot be read from one
        // that holds neither file.
        if (const auto error = files.ListFolder(folder, names))
            throw TReadError(DisplayName(folder), 0,
                             Message(TMessageId::FolderUnreadable, {Verbatim(error.message())}));
        throw TReadError(DisplayName(folder), 0, Message(TMessageId::FolderHoldsNeither));
    }
    // Exactly one is missing at this point: if the mode text is there, the driver type's path is
    // the one to name.
    if (!mode || !driverType)
        throw TReadError(DisplayName(mode ? driverPath : modePath), 0, Message(TMessageId::FileMissing));
    return {DisplayName(modePath), std::move(*mode), DisplayName(driverPath), std::move(*driverType)};
}

// A refusal as a whole: the file and line it is about, where there are, and the reason.
TMessage Refusal(const std::string& file, int line, const TMessage& reason)
{
    // ReadPair leaves the name empty when no folder was given, as there is nothing to name then.
    if (file.empty())
        return reason;
    if (line > 0)
        return Message(TMessageId::RefusalAtLine, {Verbatim(file), Number(line), reason});
    return Message(TMessageId::RefusalOfFile, {Verbatim(file), reason});
}

} // namespace

// The base class is built before the members, so `reason` is still whole for the English text when
// it is moved into reason_ afterwards.
TReadError::TReadError(const std::string& file, int line, TMessage reason)
    : std::runtime_error(EnglishText(Refusal(file, line, reason))), file_(file), line_(line),
      reason_(std::move(reason))
{}

TMessage TReadError::Message() const
{
    // Put together anew at each call from the stored parts; what() holds the same refusal in
    // English.
    return Refusal(file_, line_, reason_);
}

TDeviceSettings ParseConfiguration(std::string_view modeText, std::string_view driverTypeText,
                                   const TDeviceSettings& current)
{
    // With no folder involved, refusals name the files by their bare names instead of a path.
    return Parse(ModeFileName, modeText, DriverTypeFileName, driverTypeText, current);
}

TDeviceSettings ReadConfiguration(const path& folder, const TDeviceSettings& current, TFileOperations& files)
{
    // The model is taken from `current`, so a card written for the other model is refused and not
    // converted.
    const TPair pair = ReadPair(folder, files);
    return Parse(pair.modeFile, pair.mode, pair.driverFile, pair.driverType, current);
}

TDeviceModel ModelOfModeText(std::string_view modeText)
{
    const std::vector<std::string_view> lines = SplitLines(WithoutByteOrderMark(modeText));
    // Anything but an exact radio mode line counts as a Velmo, an empty text included. A Sarnik's
    // file with a damaged first line is therefore refused for lacking the brightness line.
    return !lines.empty() && RfModeOfLine(lines.front()) ? TDeviceModel::Sarnik : TDeviceModel::Velmo;
}

TDeviceSettings ReadConfiguration(const path& folder, TFileOperations& files)
{
    const TPair pair = ReadPair(folder, files);
    // Starts from fresh settings of the model found, not from anything the caller has. As the
    // model follows from the same first line, the refusal for the other model cannot arise this
    // way.
    return Parse(pair.modeFile, pair.mode, pair.driverFile, pair.driverType,
                 TDeviceSettings(ModelOfModeText(pair.mode)));
}
