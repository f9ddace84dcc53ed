/*
 * Holds the table that describes every command and lays out the help texts from it. Build fills
 * the table on the first call of CommandSpecs, taking ranges and words from the format's own
 * functions, so that parser, help and completion agree. CommandSpec looks a command up in it,
 * while UsageText, ProgramHelp and CommandHelp turn it into text through Wrapped and Table. A
 * command or option added to the table therefore appears in the help without further work;
 * carrying out the command is done elsewhere.
 */
#include "Commands.h"

#include "CompletionScripts.h"
#include "ConfigurationFiles.h"
#include "ConfigurationFormat.h"
#include "SettingValues.h"

#include <cstdint>

namespace {

// Adds the quotes without escaping anything inside, which suits the fixed file names it is used
// for.
std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// "velmo|sarnik", as a value is typed.
std::string Choice(const std::vector<std::string>& words)
{
    // The separator goes in front of each word once the text has begun, so none is left at the
    // end.
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : "|") + word;
    return text;
}

// `words` are what completion offers, and the parser doesn't check a value against them. They can
// thus be a part of what is allowed: --port-d offers "off" but shows START,END as its value.
// Without a valueName the words themselves are shown, joined by "|".
TOptionSpec Words(std::string name, std::vector<std::string> words, std::string help,
                  std::string valueName = {})
{
    // This has to come before the return, which moves `words` away.
    if (valueName.empty())
        valueName = Choice(words);
    return {std::move(name), std::move(valueName), std::move(help), TValueKind::Words, std::move(words)};
}

// The Text kind gives completion nothing to offer, so the allowed range is told in the help text
// alone.
TOptionSpec Number(std::string name, std::string help)
{
    return {std::move(name), "N", std::move(help), TValueKind::Text, {}};
}

// The empty valueName is what makes it a flag: the parser then refuses "--json=x" and doesn't take
// the next argument as a value.
TOptionSpec Flag(std::string name, std::string help)
{
    return {std::move(name), {}, std::move(help), TValueKind::Text, {}};
}

// Channels are numbers, but few enough to be offered as words; both ends of the range are
// included.
std::vector<std::string> ChannelWords()
{
    std::vector<std::string> words;
    for (int channel = RfChannelMin; channel <= RfChannelMax; ++channel)
        words.push_back(std::to_string(channel));
    return words;
}

// The entries are aggregates, filled by position in the order of TCommandSpec's fields: name,
// usage, summary, description, options, operand name, least and greatest count, operand kind,
// operand words. A field inserted in the struct shifts every value after it here.
std::vector<TCommandSpec> Build()
{
    const std::string pair = Quoted(ModeFileName) + " and " + Quoted(DriverTypeFileName);
    const std::string folders = "Folders holding " + pair + ".";
    std::vector<TCommandSpec> commands;

    // The minimum and maximum are both 1, so show takes exactly one folder.
    commands.push_back(
        {"show",
         "show [--json] FOLDER",
         "Print the configuration that the card in FOLDER holds.",
         "Prints one line per value, in the editors' words, or with --json one JSON object on one line. The "
         "model is recognised from " +
             Quoted(ModeFileName) +
             " itself; values the files do not state are left out. A card that is refused is named on "
             "standard error with the file, the line and what is wrong.",
         {Flag("--json", "Print one JSON object, as write --from takes it.")},
         "FOLDER",
         1,
         1,
         TValueKind::Folder,
         {}});

    // SIZE_MAX as the maximum lifts the upper limit, and CountOf then words it as "one FOLDER or
    // more".
    commands.push_back(
        {"check",
         "check [--json] FOLDER...",
         "Say for each FOLDER whether its configuration opens, and for which model.",
         "Prints one line per FOLDER, in the order given: \"FOLDER: Velmo\", \"FOLDER: Sarnik\", or the "
         "folder and the refusal naming the file and the line.",
         {Flag("--json", "Print one JSON object per folder and line: {\"folder\": F, \"ok\": true, "
                         "\"configuration\": {...}} or {\"folder\": F, \"ok\": false, \"error\": \"...\"}.")},
         "FOLDER",
         1,
         SIZE_MAX,
         TValueKind::Folder,
         {}});

    // Computed once from the same list that --driver offers, so the help and the offered words
    // can't differ.
    const std::string chips = OneOf(DriverTypeWords());
    // The options are listed in the order in which help and completion show them. Those for one
    // model or radio mode say so in their help text only; the parser accepts them for either
    // model, since it knows nothing of how values depend on each other.
    commands.push_back(
        {"write",
         "write [--model M] [--from SOURCE] [VALUES] [--dry-run] [--json] FOLDER...",
         "Write " + pair + " into every FOLDER.",
         "Starts from the model's defaults, from a card or from a JSON object (--from), sets the VALUES "
         "given and saves into every FOLDER as SAVE does: both files written beside their place, flushed, "
         "read back from the card and only then put in place of the earlier pair. The folders are written "
         "side by side and reported in the order given, as each is done: \"FOLDER: " +
             std::string(RecordedMessage) +
             "\" on standard output, or the folder and the error on standard error. Every value is checked "
             "first and nothing is adjusted: a value out of its range, or one that the configuration has no "
             "place for, stops the command before anything is written. Words are taken in any case. Ctrl-C "
             "starts no further card and lets those under way finish.",
         {
             Words("--model", Lower(ModelWords()), "The model."),
             {"--from",
              "SOURCE",
              "Start from the card in the folder SOURCE, from the JSON object in the file SOURCE as show "
              "--json prints it, or with - from JSON on standard input. What the card or the object does "
              "not state is the model's default.",
              TValueKind::FolderOrJson,
              {}},
             Number("--brightness", "Brightness in percent, " + RangeText(0, BrightnessMax) + "."),
             Number("--fps", "Frames per second, " + RangeText(FpsMin, FpsMax) + "."),
             Words("--port-d", {"off"},
                   "PORT D's start and end, 1 <= START <= END <= " + std::to_string(PortMax) +
                       ", or off (0,0).",
                   "START,END"),
             Words("--port-s", {"off"}, "PORT S's start and end, as --port-d.", "START,END"),
             Words("--driver", DriverTypeWords(), "The driver chip: " + chips + ".", "CHIP"),
             Words("--speed", Lower(SpeedWords()), "The speed of " + AllOf(DriverTypeWords(HasSpeed)) + "."),
             Number("--dmx-end", "Sarnik: the DMX range's end, " + RangeText(0, DmxMax) + "."),
             Words("--radio", Lower(RfModeWords()), "Sarnik: the radio mode."),
             Words("--channel", ChannelWords(),
                   "Sarnik, radio mode " + OneOf(Lower(RfModeWords(HasChannel))) + ": the radio channel, " +
                       RangeText(RfChannelMin, RfChannelMax) + ".",
                   "N"),
             Words("--br-change", SwitchWords(),
                   "Sarnik, radio mode " + OneOf(Lower(RfModeWords(HasBrChange))) +
                       ": whether it follows the master's brightness changes."),
             Flag("--dry-run",
                  "Check every FOLDER as write would and print both files' text; write nothing."),
             Flag("--json", "Print one JSON object per folder and line, {\"folder\": F, \"ok\": true} or "
                            "{\"folder\": F, \"ok\": false, \"error\": \"...\"}, and nothing else."),
         },
         "FOLDER",
         1,
         SIZE_MAX,
         TValueKind::Folder,
         {}});

    // help offers every command as its operand, itself and completion included. Those two aren't
    // in the vector yet, so their names are added by hand. A new command belongs above this loop;
    // pushed after it, it would work but not be offered by help.
    std::vector<std::string> names;
    for (const TCommandSpec& command : commands)
        names.push_back(command.name);
    names.emplace_back("help");
    names.emplace_back("completion");
    // With a minimum of 0, help alone is a valid command line.
    commands.push_back({"help",
                        "help [COMMAND]",
                        "Describe the program, or one COMMAND and its options.",
                        "The same as --help, before or after a command.",
                        {},
                        "COMMAND",
                        0,
                        1,
                        TValueKind::Words,
                        names});
    // The shells come from CompletionShells for the summary and the offers alike, so a new shell
    // needs no change here.
    commands.push_back({"completion",
                        "completion SHELL",
                        "Print the completion script for SHELL: " + OneOf(CompletionShells()) + ".",
                        "Completes commands, options, their values and folders. For one session: source "
                        "<(parvenix-cli completion bash); in PowerShell: parvenix-cli completion powershell "
                        "| Out-String | Invoke-Expression.",
                        {},
                        "SHELL",
                        1,
                        1,
                        TValueKind::Words,
                        CompletionShells()});
    return commands;
}

// `text` broken into lines of at most `width` characters after `indent` blanks; the first line's indent
// is already written.
std::string Wrapped(const std::string& text, std::size_t indent, std::size_t width = 100)
{
    // Fills each line with as many words as fit. `column` counts the characters on the current
    // line, indent included, though the first line's indent is written by the caller.
    std::string lines;
    std::size_t column = indent;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        const std::size_t length = end - start;
        // The extra 1 is the blank before the word. At column 95 with width 100, a word of 4
        // letters still fits (95 + 1 + 4 = 100) and one of 5 moves to the next line. The test on
        // `column` keeps a word longer than the line from leaving an empty line before it.
        if (column > indent && column + 1 + length > width) {
            lines += "\n" + std::string(indent, ' ');
            column = indent;
        } else if (column > indent) {
            lines += ' ';
            ++column;
        }
        lines += text.substr(start, length);
        column += length;
        // Steps over the blank just found; at the end of the text this goes past size() and ends
        // the loop.
        start = end + 1;
    }
    return lines + "\n";
}

// Rows of a name and what it does, the texts aligned.
std::string Table(const std::vector<std::pair<std::string, std::string>>& rows)
{
    // The longest name sets the column for all the texts, so the rows need a first pass before any
    // is written.
    std::size_t widest = 0;
    for (const auto& row : rows)
        widest = std::max(widest, row.first.size());
    std::string text;
    // Two blanks, the name and its padding add up to widest + 4, the same indent Wrapped gives the
    // following lines. With widest 10, a name of 4 letters gets 8 blanks: 2 + 4 + 8 = 14.
    for (const auto& [name, help] : rows)
        text += "  " + name + std::string(widest + 2 - name.size(), ' ') + Wrapped(help, widest + 4);
    return text;
}

} // namespace

const std::vector<TCommandSpec>& CommandSpecs()
{
    // Built once and kept until the program ends, so pointers to its entries, as CommandSpec
    // returns and TCommandLine stores, stay valid.
    static const std::vector<TCommandSpec> commands = Build();
    return commands;
}

const TCommandSpec* CommandSpec(std::string_view name)
{
    // Names are compared exactly, letter case included.
    for (const TCommandSpec& command : CommandSpecs())
        if (command.name == name)
            return &command;
    return nullptr;
}

std::string UsageText()
{
    // The names come from the table in its own order, joined by commas.
    std::string names;
    for (const TCommandSpec& command : CommandSpecs())
        names += (names.empty() ? "" : ", ") + command.name;
    return "Usage: " + std::string(ProgramName) + " COMMAND [OPTIONS] [ARGUMENTS]\nCommands: " + names +
           ". '" + ProgramName + " help' describes them.\n";
}

std::string ProgramHelp()
{
    // Only the summaries are listed here; descriptions and options are left to CommandHelp.
    std::vector<std::pair<std::string, std::string>> commands;
    for (const TCommandSpec& command : CommandSpecs())
        commands.emplace_back(command.name, command.summary);
    return "Usage: " + std::string(ProgramName) + " COMMAND [OPTIONS] [ARGUMENTS]\n\n" +
           Wrapped(
               "Shows, checks and writes the configuration of Velmo and Sarnik LED controllers: the files " +
                   Quoted(ModeFileName) + " and " + Quoted(DriverTypeFileName) +
                   " in a folder, typically a controller's memory card, with the same reader and writer as "
                   "the program's windows.",
               0) +
           "\nCommands:\n" + Table(commands) + "\nOptions:\n" +
           Table({{"-h, --help", "Describe the program, or the command before it."},
                  {std::string(VersionOption), "Print the program's version."}}) +
           "\n" +
           Wrapped(
               "Exit status: 0 when all went well; 1 when a card was refused, a folder was not written or "
               "the output could not be written; 2 when the command line is wrong, and then nothing was "
               "written. Messages and output are in English, for scripts to read.",
               0) +
           "\n'" + ProgramName + " help COMMAND' describes a command and its options.\n";
}

std::string CommandHelp(const TCommandSpec& command)
{
    // Summary and description are wrapped as one paragraph, so each must be able to follow the
    // other as a sentence.
    std::string text = "Usage: " + std::string(ProgramName) + " " + command.usage + "\n\n" +
                       Wrapped(command.summary + " " + command.description, 0);
    std::vector<std::pair<std::string, std::string>> options;
    // A value's placeholder is part of the left column, as in "--brightness N", and counts towards
    // its width.
    for (const TOptionSpec& option : command.options)
        options.emplace_back(option.valueName.empty() ? option.name : option.name + " " + option.valueName,
                             option.help);
    // The parser handles help before it looks at a command's options, so it isn't in the table and
    // is added here.
    options.emplace_back("-h, --help", "Describe this command.");
    return text + "\nOptions:\n" + Table(options);
}
