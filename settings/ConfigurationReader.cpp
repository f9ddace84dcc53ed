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
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    return text;
}

// Lines ended by CR LF or LF; the last one may have no line end.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (end != std::string_view::npos && line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

std::string Found(std::string_view line)
{
    return line.empty() ? "found an empty line" : "found " + QuotedText(line);
}

// One file's lines, taken one after the other; every refusal names the file and the line.
class TLineReader
{
public:
    TLineReader(std::string file, std::string_view text)
        : file_(std::move(file)), lines_(SplitLines(WithoutByteOrderMark(text)))
    {}

    [[nodiscard]] bool AtEnd() const { return next_ == lines_.size(); }
    [[nodiscard]] std::optional<std::string_view> Peek() const
    {
        return AtEnd() ? std::nullopt : std::optional(lines_[next_]);
    }
    [[nodiscard]] int LineNumber() const { return static_cast<int>(next_) + 1; }

    // The next line; `expected` says what it should hold, should the file end before it.
    std::string_view Take(const std::string& expected)
    {
        if (AtEnd())
            Fail(expected + " was expected, but the file ends before it.");
        return lines_[next_++];
    }

    [[noreturn]] void Fail(const std::string& reason) const { throw TReadError(file_, LineNumber(), reason); }
    // A refusal about the line just taken.
    [[noreturn]] void FailTaken(const std::string& reason) const
    {
        throw TReadError(file_, LineNumber() - 1, reason);
    }

private:
    std::string file_;
    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
};

// The number `text` for the setting `name`, in min..max, or a refusal of the line just taken.
int Value(const TLineReader& reader, std::string_view text, const std::string& name, int min, int max)
{
    const TWholeNumber number = ReadWholeNumber(text, min, max);
    if (number.fit == TNumberFit::NotWholeNumber)
        reader.FailTaken("The " + name + " " + QuotedText(text) + " is not a whole number from " +
                         RangeText(min, max) + ".");
    // The digits are shown as they stand, and quoted (cut short) only where they run long.
    if (number.fit == TNumberFit::OutOfRange)
        reader.FailTaken("The " + name + " " + (text.size() > 20 ? QuotedText(text) : std::string(text)) +
                         " is outside " + RangeText(min, max) + ".");
    return number.value;
}

// The value in a line "prefix value suffix", or a refusal naming what the line should hold.
int LineValue(TLineReader& reader, std::string_view prefix, std::string_view suffix, const std::string& name,
              int min, int max)
{
    const std::string expected = "The " + name + " line, \"" + std::string(prefix) + "\"";
    const std::string_view line = reader.Take(expected);
    if (!line.starts_with(prefix) || !line.ends_with(suffix) || line.size() < prefix.size() + suffix.size())
        reader.FailTaken(expected + " and the " + name + ", was expected; " + Found(line) + ".");
    return Value(reader, line.substr(prefix.size(), line.size() - prefix.size() - suffix.size()), name, min,
                 max);
}

[[noreturn]] void FailOtherModel(const TLineReader& reader, TDeviceModel cardModel)
{
    const std::string model(ModelName(cardModel));
    reader.FailTaken("This card holds a " + model + " configuration: open it from the " + model + " editor.");
}

// One port's start and end: off (0, 0), or 1 <= start <= end.
void CheckPort(const TLineReader& reader, const char* name, int start, int end)
{
    if (const std::optional<std::string> fault = PortRangeFault(start, end))
        reader.FailTaken(std::string(name) + " reads " + std::to_string(start) + "," + std::to_string(end) +
                         ": " + *fault);
}

// PORT:"d start,d end,s start,s end,a,b": the ports, and the DMX range of a Sarnik (0,0 for a Velmo).
void ReadPortLine(TLineReader& reader, TDeviceSettings& settings)
{
    const std::string expected =
        "The port line, " + std::string(PortPrefix) + "..." + std::string(PortSuffix) + ",";
    const std::string_view line = reader.Take(expected);
    if (!line.starts_with(PortPrefix) || !line.ends_with(PortSuffix) ||
        line.size() < PortPrefix.size() + PortSuffix.size())
        reader.FailTaken(expected + " was expected; " + Found(line) + ".");
    std::string_view rest =
        line.substr(PortPrefix.size(), line.size() - PortPrefix.size() - PortSuffix.size());
    std::vector<std::string_view> fields;
    for (std::size_t comma; (comma = rest.find(PortSeparator)) != std::string_view::npos;
         rest.remove_prefix(comma + 1))
        fields.push_back(rest.substr(0, comma));
    fields.push_back(rest);
    if (fields.size() != PortLineNumbers)
        reader.FailTaken("The port line holds " + std::to_string(fields.size()) +
                         " numbers between its quotes; it should hold " + std::to_string(PortLineNumbers) +
                         ".");

    const char* const names[] = {"PORT D start", "PORT D end", "PORT S start", "PORT S end"};
    int ports[4];
    for (int n = 0; n < 4; ++n)
        ports[n] = Value(reader, fields[n], names[n], 0, PortMax);
    CheckPort(reader, "PORT D", ports[0], ports[1]);
    CheckPort(reader, "PORT S", ports[2], ports[3]);

    if (settings.Model() == TDeviceModel::Velmo) {
        // The card's own bytes are quoted, never copied: a card may hold anything there.
        const std::string_view dmx(
            fields[4].data(),
            static_cast<std::size_t>(fields[5].data() + fields[5].size() - fields[4].data()));
        if (dmx != "0,0")
            reader.FailTaken("A Velmo's port line ends with 0,0; this one ends with " + QuotedText(dmx) +
                             ".");
    } else {
        const int dmxStart = Value(reader, fields[4], "DMX start", 0, 1);
        const int dmxEnd = Value(reader, fields[5], "DMX end", 0, DmxMax);
        if (dmxStart != DmxStartFor(dmxEnd))
            reader.FailTaken("The DMX start " + std::to_string(dmxStart) + " does not go with the DMX end " +
                             std::to_string(dmxEnd) + ": the start is 1 when the end is above 0, else 0.");
        (void)settings.SetDmxEnd(dmxEnd);
    }
    for (const TPort port : {TPort::D, TPort::S}) {
        const int first = port == TPort::D ? 0 : 2;
        (void)settings.SetRange(
            port, {static_cast<std::uint16_t>(ports[first]), static_cast<std::uint16_t>(ports[first + 1])});
    }
}

void ReadRadioLines(TLineReader& reader, TDeviceSettings& settings)
{
    const std::string_view line = reader.Take("The radio mode, RF-NONE, Master or Slave,");
    const std::optional<TRfMode> mode = RfModeOfLine(line);
    if (!mode) {
        if (line.starts_with(BrightnessPrefix))
            FailOtherModel(reader, TDeviceModel::Velmo);
        reader.FailTaken("The radio mode, RF-NONE, Master or Slave, was expected; " + Found(line) + ".");
    }
    (void)settings.SetRfMode(*mode);
    if (!HasChannel(*mode)) {
        if (reader.Peek() && reader.Peek()->starts_with(ChannelPrefix))
            reader.Fail("A card with " + std::string(RfModeLine(*mode)) + " has no radio channel line.");
        return;
    }
    const std::string channels = "The radio channel, " + std::string(ChannelPrefix) +
                                 std::to_string(RfChannelMin) + " to " + std::string(ChannelPrefix) +
                                 std::to_string(RfChannelMax) + ",";
    const std::string_view channel = reader.Take(channels);
    if (!channel.starts_with(ChannelPrefix))
        reader.FailTaken(channels + " was expected; " + Found(channel) + ".");
    (void)settings.SetRfChannel(
        Value(reader, channel.substr(ChannelPrefix.size()), "radio channel", RfChannelMin, RfChannelMax));
}

void ReadMode(std::string file, std::string_view text, TDeviceSettings& settings)
{
    TLineReader reader(std::move(file), text);
    const bool sarnik = settings.Model() == TDeviceModel::Sarnik;
    if (sarnik)
        ReadRadioLines(reader, settings);
    else if (const auto first = reader.Peek(); first && RfModeOfLine(*first)) {
        (void)reader.Take({});
        FailOtherModel(reader, TDeviceModel::Sarnik);
    }
    (void)settings.SetBrightness(
        LineValue(reader, BrightnessPrefix, BrightnessSuffix, "brightness", 0, BrightnessMax));
    (void)settings.SetFps(LineValue(reader, FpsPrefix, "", "frame rate", FpsMin, FpsMax));
    ReadPortLine(reader, settings);

    const bool slave = sarnik && HasBrChange(settings.RfMode());
    const bool brChange = reader.Peek() == BrChangeLine;
    const std::string brChangeLine(BrChangeLine);
    if (brChange && !slave)
        reader.Fail(sarnik ? "Only a Slave has a " + brChangeLine + " line; this card's radio mode is " +
                                 std::string(RfModeLine(settings.RfMode())) + "."
                           : "A Velmo has no " + brChangeLine + " line.");
    if (brChange)
        (void)reader.Take({});
    if (slave)
        (void)settings.SetBrChange(brChange);
    if (const auto extra = reader.Peek())
        reader.Fail("Nothing more was expected; " + Found(*extra) + ".");
}

void ReadDriverType(const std::string& file, std::string_view text, TDeviceSettings& settings)
{
    text = WithoutByteOrderMark(text);
    if (text.ends_with("\r\n"))
        text.remove_suffix(2);
    else if (text.ends_with('\n'))
        text.remove_suffix(1);
    if (text.find_first_of("\r\n") != std::string_view::npos)
        throw TReadError(file, 2, "Only the driver type was expected, on one line.");
    if (text.empty())
        throw TReadError(file, 1, "The file is empty; it should hold the driver type, such as \"WS2813\".");

    const std::size_t blank = text.find(' ');
    const std::string_view name = text.substr(0, blank);
    const std::optional<TDriverType> type = DriverTypeOfName(name);
    if (!type)
        throw TReadError(file, 1, QuotedText(text) + " is not a driver type this program knows.");
    const std::string chip(name);
    if (!HasSpeed(*type)) {
        if (blank != std::string_view::npos)
            throw TReadError(file, 1,
                             chip + " has no speed; the file should hold \"" + chip + "\" alone, " +
                                 Found(text) + ".");
        (void)settings.SetDriverType(*type);
        return;
    }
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
                     chip + " needs its speed after a blank, \"" + chip + " " +
                         std::string(SpeedSuffix(TSpeed::High)) + "\" or \"" + chip + " " +
                         std::string(SpeedSuffix(TSpeed::Low)) + "\"; " + Found(text) + ".");
}

TDeviceSettings Parse(const std::string& modeFile, std::string_view modeText, const std::string& driverFile,
                      std::string_view driverTypeText, const TDeviceSettings& current)
{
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
        throw TReadError(DisplayName(file), 0,
                         "The file is larger than any configuration this program writes; it was not read.");
    if (error == std::errc::invalid_argument)
        throw TReadError(DisplayName(file), 0, "This is not a file.");
    throw TReadError(DisplayName(file), 0, "The file cannot be read: " + error.message() + ".");
}

// Both files' bytes and the names a refusal gives them.
struct TPair
{
    std::string modeFile;
    std::string mode;
    std::string driverFile;
    std::string driverType;
};

TPair ReadPair(const path& folder, TFileOperations& files)
{
    // The system would take an empty name for the root folder.
    if (folder.empty())
        throw TReadError({}, 0, "No folder was named to read \"Mode.txt\" and \"Driver type.txt\" from.");
    const path modePath = ConfigurationFilePath(folder, ModeFileName);
    const path driverPath = ConfigurationFilePath(folder, DriverTypeFileName);
    std::optional<std::string> mode = ReadFile(files, modePath);
    std::optional<std::string> driverType = ReadFile(files, driverPath);
    if (!mode && !driverType) {
        // Neither file is there, or no folder either.
        std::vector<path> names;
        if (const auto error = files.ListFolder(folder, names))
            throw TReadError(DisplayName(folder), 0, "The folder cannot be read: " + error.message() + ".");
        throw TReadError(DisplayName(folder), 0,
                         "This folder holds neither \"Mode.txt\" nor \"Driver type.txt\".");
    }
    if (!mode || !driverType)
        throw TReadError(
            DisplayName(mode ? driverPath : modePath), 0,
            "The file is missing; a configuration needs both \"Mode.txt\" and \"Driver type.txt\".");
    return {DisplayName(modePath), std::move(*mode), DisplayName(driverPath), std::move(*driverType)};
}

} // namespace

TReadError::TReadError(const std::string& file, int line, const std::string& reason)
    : std::runtime_error(file.empty() ? reason
                                      : "\"" + file + "\"" +
                                            (line > 0 ? ", line " + std::to_string(line) : std::string()) +
                                            ": " + reason),
      file_(file), line_(line), reason_(reason)
{}

TDeviceSettings ParseConfiguration(std::string_view modeText, std::string_view driverTypeText,
                                   const TDeviceSettings& current)
{
    return Parse(ModeFileName, modeText, DriverTypeFileName, driverTypeText, current);
}

TDeviceSettings ReadConfiguration(const path& folder, const TDeviceSettings& current, TFileOperations& files)
{
    const TPair pair = ReadPair(folder, files);
    return Parse(pair.modeFile, pair.mode, pair.driverFile, pair.driverType, current);
}

TDeviceModel ModelOfModeText(std::string_view modeText)
{
    const std::vector<std::string_view> lines = SplitLines(WithoutByteOrderMark(modeText));
    return !lines.empty() && RfModeOfLine(lines.front()) ? TDeviceModel::Sarnik : TDeviceModel::Velmo;
}

TDeviceSettings ReadConfiguration(const path& folder, TFileOperations& files)
{
    const TPair pair = ReadPair(folder, files);
    return Parse(pair.modeFile, pair.mode, pair.driverFile, pair.driverType,
                 TDeviceSettings(ModelOfModeText(pair.mode)));
}
