/*
 * Works out one set of settings and writes it to every folder named. WriteSettings builds the
 * record in layers: the card from --from or else the defaults, then a JSON object's values, then
 * the options. RunWrite calls it before it touches a folder, so a refused value leaves the cards
 * as they were. It then gives RunInOrder one function that handles a folder and one that reports
 * it, which meet in `failures`, with one slot for each folder.
 */
#include "Write.h"

#include "Command.h"
#include "ConfigurationFiles.h"
#include "ConfigurationFormat.h"
#include "ConfigurationReader.h"
#include "Console.h"
#include "Interruption.h"
#include "OrderedBatch.h"
#include "SettingValues.h"
#include "SettingsJson.h"

#include <optional>
#include <vector>

namespace {

TGiven GivenOption(const char* name, const std::string& text)
{
    return {name, Shown(text)};
}

// The values asked for among the options.
TAskedValues OptionValues(const TCommandLine& line)
{
    TAskedValues values;
    // An absent option leaves its field empty and so the value to the layers beneath. The emplace
    // builds a TAsked from its two members in parentheses, which needs C++20.
    const auto read = [&line](const char* name, auto& value, auto reader) {
        if (const std::string* text = line.Value(name))
            value.emplace(reader(*text, GivenOption(name, *text)), GivenOption(name, *text));
    };
    const auto number = [](int min, int max) {
        return [min, max](std::string_view text, const TGiven& given) {
            return NumberValue(text, given, min, max);
        };
    };
    read("--brightness", values.brightness, number(0, BrightnessMax));
    read("--fps", values.fps, number(FpsMin, FpsMax));
    // PortValue has two overloads, so its bare name cannot be passed for an `auto` parameter; the
    // lambda picks the one for a single text.
    const auto port = [](std::string_view text, const TGiven& given) { return PortValue(text, given); };
    read("--port-d", values.portD, port);
    read("--port-s", values.portS, port);
    read("--driver", values.driverType, DriverTypeValue);
    read("--speed", values.speed, SpeedValue);
    read("--dmx-end", values.dmxEnd, number(0, DmxMax));
    read("--radio", values.rfMode, RfModeValue);
    read("--channel", values.rfChannel, number(RfChannelMin, RfChannelMax));
    read("--br-change", values.brChange, SwitchValue);
    return values;
}

// What --from names: a card, or the JSON object in a file or on standard input.
struct TSource
{
    // At most one of `card` and `json` is set; without --from both stay empty.
    std::optional<TDeviceSettings> card;
    std::optional<TJsonSettings> json;
    std::string name;
};

TSource ReadSource(const std::string& from)
{
    std::string text;
    std::error_code error;
    if (from == "-") {
        error = ReadStandardInput(text);
        if (!error)
            return {std::nullopt, ParseSettingsJson(text, "standard input"), "standard input"};
    } else {
        const std::filesystem::path path = PathOfArgument(from);
        // Not looked at: a path that cannot be examined counts as no folder, and ReadWholeFile
        // then gives the error to report.
        std::error_code unknown;
        if (std::filesystem::is_directory(path, unknown))
            return {ReadConfiguration(path), std::nullopt, "the card in " + ShownFolder(from)};
        error = ReadWholeFile(path, text);
        if (!error)
            return {std::nullopt, ParseSettingsJson(text, Shown(from)), Shown(from)};
    }
    throw TUsageError(
        "--from " + Shown(from) + ": " +
        (error == std::errc::file_too_large ? "larger than any JSON object of settings" : error.message()) +
        ".");
}

// Both files' text as a terminal shows it: each line on its own, what ends it said once.
std::string FilesText(const TDeviceSettings& settings)
{
    std::string mode = ModeText(settings);
    // Ends because LineEnd does not occur in its replacement: "a\r\n" becomes "a\n", which holds
    // no further match.
    for (std::size_t at; (at = mode.find(LineEnd)) != std::string::npos;)
        mode.replace(at, LineEnd.size(), "\n");
    return "==> " + std::string(ModeFileName) + " <== (every line ends with CR LF)\n" + mode + "==> " +
           std::string(DriverTypeFileName) + " <== (no line end)\n" + DriverTypeText(settings) + "\n";
}

} // namespace

TDeviceSettings WriteSettings(const TCommandLine& line)
{
    // Each source of the model, with how a message names it.
    std::vector<std::pair<TDeviceModel, std::string>> models;
    if (const std::string* model = line.Value("--model"))
        models.emplace_back(ModelValue(*model, GivenOption("--model", *model)), "--model " + Shown(*model));

    TSource source;
    TAskedValues values;
    if (const std::string* from = line.Value("--from")) {
        source = ReadSource(*from);
        if (source.card)
            models.emplace_back(source.card->Model(), source.name);
        if (source.json && source.json->model)
            models.emplace_back(source.json->model->value, source.name);
        if (source.json)
            values = source.json->values;
    }
    // Options win over the JSON object: with "speed": "High" in it and `--speed low`, Low is used
    // and a later refusal names --speed. A card's values are not among these; they are the record
    // started from below.
    Overlay(values, OptionValues(line));

    if (models.empty()) {
        std::string give;
        for (const std::string& word : Lower(ModelWords()))
            give += (give.empty() ? "" : " or ") + std::string("--model ") + word;
        throw TUsageError("Which model? Give " + give +
                          ", or --from a card or a JSON object with \"model\".");
    }
    const TDeviceModel model = models.front().first;
    // The first source sets the model and the other must agree, as a card is not converted:
    // `--model velmo` with a Sarnik's card is refused.
    for (const auto& [other, by] : models)
        if (other != model)
            throw TUsageError(models.front().second + " is for a " + std::string(ModelName(model)) +
                              ", but " + by + " is for a " + std::string(ModelName(other)) + ".");

    CheckValues(values, model);
    // A JSON object brings no record of its own, so what it does not name keeps the default, and
    // `origin` says so.
    TDeviceSettings settings = source.card ? *source.card : TDeviceSettings(model);
    ApplyValues(values, settings, source.card ? source.name : "the default");
    return settings;
}

int RunWrite(const TCommandLine& line)
{
    const TDeviceSettings settings = WriteSettings(line);
    const std::vector<std::string>& folders = line.operands;
    const bool json = line.Has("--json");
    const bool dryRun = line.Has("--dry-run");
    if (dryRun && !json)
        WriteOut(FilesText(settings));
    else if (!dryRun)
        CatchInterruptions();

    // Where a folder failed, why.
    std::vector<std::optional<std::string>> failures(folders.size());
    // Several folders may be in work at once. Each call sets only its own element of a vector that
    // already has its full size. An exception is kept as text, so one bad card does not stop the
    // others.
    const auto work = [&](std::size_t n) {
        try {
            const std::filesystem::path folder = PathOfArgument(folders[n]);
            if (dryRun) {
                CheckConfigurationFolder(folder);
            } else {
                const auto files = NewSystemFileOperations();
                WriteConfiguration(settings, folder, *files);
            }
        } catch (const std::exception& error) {
            failures[n] = error.what();
        }
    };
    int status = ExitSuccess;
    // Must be called for a folder only after its work has ended, and not twice at once, as
    // `status` has no lock. One failure settles the status; a later success does not clear it.
    const auto report = [&](std::size_t n, bool started) {
        if (!started)
            failures[n] = "not written: interrupted before this card was started";
        const std::optional<std::string>& failure = failures[n];
        if (failure)
            status = ExitFailure;
        if (json) {
            nlohmann::ordered_json object = {{"folder", folders[n]}, {"ok", !failure}};
            if (failure)
                object["error"] = *failure;
            WriteOut(JsonLine(object));
        } else if (failure) {
            WriteError(ShownFolder(folders[n]) + ": " + *failure + "\n");
        } else {
            WriteOut(ShownFolder(folders[n]) + ": " + (dryRun ? "can be written" : RecordedMessage) + "\n");
        }
    };
    // A dry run takes one folder at a time and is never stopped by the last function; a real write
    // is stopped by Interrupted, and `report` then gets `started` as false.
    RunInOrder(folders.size(), dryRun ? 1 : CardsAtOnce, work, report,
               [dryRun] { return !dryRun && Interrupted(); });
    return status;
}
