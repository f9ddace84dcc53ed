#include "Write.h"

#include "ConfigurationFiles.h"
#include "ConfigurationFormat.h"
#include "ConfigurationReader.h"
#include "Console.h"
#include "SettingsJson.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// Numbers as the files write them: decimal digits without a sign or a leading zero (the parser would
// otherwise take 010 as octal).
const CLI::Validator DecimalNumber(
    [](const std::string& text) {
        const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
        return digits && (text.size() == 1 || text.front() != '0')
                   ? std::string()
                   : "a whole number such as 50 was expected, not " + text;
    },
    "");

std::optional<std::int64_t> Decimal(std::string_view text)
{
    std::int64_t value = 0;
    if (text.empty() || (text.size() > 1 && text.front() == '0'))
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "START,END", or "off" for 0,0.
std::optional<TPortPair> PortPair(std::string_view text)
{
    if (text == "off")
        return TPortPair{0, 0};
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const auto start = Decimal(text.substr(0, comma));
    const auto end = Decimal(text.substr(comma + 1));
    if (!start || !end)
        return std::nullopt;
    return TPortPair{*start, *end};
}

const CLI::Validator PortText(
    [](const std::string& text) {
        return PortPair(text) ? std::string() : "START,END or off was expected, not " + text;
    },
    "");

std::vector<std::string> DriverTypeNames()
{
    std::vector<std::string> names;
    for (int type = 0; type < DriverTypeCount; ++type)
        names.emplace_back(DriverTypeName(static_cast<TDriverType>(type)));
    return names;
}

std::string Lower(std::string_view word)
{
    std::string lower(word);
    for (char& c : lower)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower;
}

// Every word as the command line spells it.
std::vector<std::string> LowerWords(std::initializer_list<std::string_view> words)
{
    std::vector<std::string> lower;
    for (const std::string_view word : words)
        lower.push_back(Lower(word));
    return lower;
}

std::string FileText(const std::string& file)
{
    if (file == "-") {
        std::string bytes;
        char buffer[4096];
        for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;)
            bytes.append(buffer, count);
        return bytes;
    }
    std::ifstream stream(PathOfArgument(file), std::ios::binary);
    std::ostringstream bytes;
    if (!(stream && bytes << stream.rdbuf()))
        throw TUsageError("--json " + file + ": the file cannot be read.");
    return bytes.str();
}

template <typename T> std::optional<TAsked<T>> Given(const CLI::App* command, const char* name, T value)
{
    if (command->count(name) == 0)
        return std::nullopt;
    return TAsked<T>{value, name};
}

} // namespace

TWrite::TWrite(CLI::App& program)
    : TCommand(program, "write", "Write \"Mode.txt\" and \"Driver type.txt\" into every FOLDER.")
{}

void TWrite::AddOptions()
{
    CLI::App& c = *command_;
    c.add_option("--model", model_, "The model: velmo or sarnik.")
        ->check(CLI::IsMember(LowerWords({ModelName(TDeviceModel::Velmo), ModelName(TDeviceModel::Sarnik)})));
    CLI::Option* from = c.add_option("--from", from_, "Start from the configuration on the card in FOLDER.")
                            ->type_name("FOLDER");
    c.add_option("--json", json_,
                 "Start from a JSON object as `show --json` prints it; - reads standard input.")
        ->type_name("FILE")
        ->excludes(from);

    c.add_option("--brightness", brightness_, "Brightness in percent, 0 to 100.")
        ->type_name("N")
        ->check(DecimalNumber);
    c.add_option("--fps", fps_, "Frames per second, 1 to 100.")->type_name("N")->check(DecimalNumber);
    c.add_option("--port-d", portD_, "PORT D's start and end, 1 <= START <= END <= 2048, or off (0,0).")
        ->type_name("START,END")
        ->check(PortText);
    c.add_option("--port-s", portS_, "PORT S's start and end, as --port-d.")
        ->type_name("START,END")
        ->check(PortText);
    c.add_option("--driver", driver_, "The driver chip, WS2801 to SK9822.")
        ->check(CLI::IsMember(DriverTypeNames()));
    c.add_option("--speed", speed_, "The speed of WS2811 and UCS1903: high or low.")
        ->check(CLI::IsMember(LowerWords({SpeedWord(TSpeed::High), SpeedWord(TSpeed::Low)})));
    c.add_option("--dmx-end", dmxEnd_, "Sarnik: the DMX range's end, 0 to 170.")
        ->type_name("N")
        ->check(DecimalNumber);
    c.add_option("--radio", radio_, "Sarnik: the radio mode, none, master or slave.")
        ->check(CLI::IsMember(LowerWords(
            {RfModeWord(TRfMode::None), RfModeWord(TRfMode::Master), RfModeWord(TRfMode::Slave)})));
    c.add_option("--channel", channel_, "Sarnik: the radio channel, 1 to 8.")
        ->type_name("N")
        ->check(DecimalNumber);
    c.add_option("--br-change", brChange_,
                 "Sarnik: whether a slave follows the master's brightness, on or off.")
        ->check(CLI::IsMember({"on", "off"}));

    c.add_flag("--dry-run", dryRun_, "Print both files' text and write nothing.");
    c.add_option("FOLDER", folders_, "The folders to write into; each must exist.")->required();
}

TAskedValues TWrite::OptionValues() const
{
    const CLI::App* c = command_;
    TAskedValues values;
    values.brightness = Given<std::int64_t>(c, "--brightness", brightness_);
    values.fps = Given<std::int64_t>(c, "--fps", fps_);
    if (c->count("--port-d"))
        values.portD = Given(c, "--port-d", *PortPair(portD_));
    if (c->count("--port-s"))
        values.portS = Given(c, "--port-s", *PortPair(portS_));
    if (c->count("--driver"))
        values.driverType = Given(c, "--driver", *DriverTypeOfName(driver_));
    if (c->count("--speed"))
        values.speed = Given(c, "--speed", speed_ == "high" ? TSpeed::High : TSpeed::Low);
    values.dmxEnd = Given<std::int64_t>(c, "--dmx-end", dmxEnd_);
    for (const TRfMode mode : {TRfMode::None, TRfMode::Master, TRfMode::Slave})
        if (c->count("--radio") && radio_ == Lower(RfModeWord(mode)))
            values.rfMode = Given(c, "--radio", mode);
    values.rfChannel = Given<std::int64_t>(c, "--channel", channel_);
    values.brChange = Given(c, "--br-change", brChange_ == "on");
    return values;
}

TDeviceSettings TWrite::Settings() const
{
    // Each source of the model, with how a message names it.
    std::vector<std::pair<TDeviceModel, std::string>> models;
    if (!model_.empty())
        models.emplace_back(model_ == "sarnik" ? TDeviceModel::Sarnik : TDeviceModel::Velmo,
                            "--model " + model_);

    std::optional<TDeviceSettings> card;
    if (!from_.empty()) {
        card = ReadConfiguration(PathOfArgument(from_));
        models.emplace_back(card->Model(), "the card in " + from_);
    }
    TAskedValues values;
    if (!json_.empty()) {
        const std::string source = json_ == "-" ? "the JSON on standard input" : json_;
        TJsonSettings json = ParseSettingsJson(FileText(json_), source);
        if (json.model)
            models.emplace_back(*json.model, source);
        values = std::move(json.values);
    }
    Overlay(values, OptionValues());

    if (models.empty())
        throw TUsageError(
            "Which model? Give --model velmo or --model sarnik, --from a card, or \"model\" in the "
            "JSON object.");
    const TDeviceModel model = models.front().first;
    for (const auto& [other, source] : models)
        if (other != model)
            throw TUsageError(models.front().second + " is for a " + std::string(ModelName(model)) +
                              ", but " + source + " is for a " + std::string(ModelName(other)) + ".");

    CheckValues(values, model);
    TDeviceSettings settings = card ? *card : TDeviceSettings(model);
    ApplyValues(values, settings);
    return settings;
}

int TWrite::Run()
{
    const TDeviceSettings settings = Settings();
    if (dryRun_) {
        WriteOut("==> " + std::string(ModeFileName) + " <==\n" + ModeText(settings) + "==> " +
                 std::string(DriverTypeFileName) + " <==\n" + DriverTypeText(settings) + "\n");
        return ExitSuccess;
    }
    int status = ExitSuccess;
    for (const std::string& folder : folders_) {
        try {
            WriteConfiguration(settings, PathOfArgument(folder));
            WriteOut(folder + ": " + RecordedMessage + "\n");
        } catch (const TWriteError& error) {
            WriteError(folder + ": " + error.what() + "\n");
            status = ExitFailure;
        }
    }
    return status;
}
