#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The grammar of parvenix-cli's command line, described once and read by the parser, the help texts and
// the completion scripts alike: COMMAND, then options (--name VALUE or --name=VALUE) and operands in any
// order, "--" before operands that begin with a dash.

// What a value or an operand is, for completion to offer.
enum class TValueKind
{
    Text,         // nothing to offer
    Words,        // one of the listed words
    Folder,       // a folder
    FolderOrJson, // a card's folder, a JSON file, or "-"
};

struct TOptionSpec
{
    std::string name;      // "--brightness"
    std::string valueName; // "N"; empty for a flag
    std::string help;
    TValueKind kind = TValueKind::Text;
    std::vector<std::string> words; // the values offered, for TValueKind::Words
};

struct TCommandSpec
{
    std::string name;
    std::string usage;   // after the program's name: "show [--json] FOLDER"
    std::string summary; // one line, for the list of commands
    std::string description;
    std::vector<TOptionSpec> options;
    std::string operandName; // "FOLDER"
    std::size_t minOperands = 0;
    std::size_t maxOperands = 0; // SIZE_MAX: any number
    TValueKind operandKind = TValueKind::Text;
    std::vector<std::string> operandWords;

    [[nodiscard]] const TOptionSpec* Option(std::string_view name) const;
};

// The options every command takes besides its own, and those of the program alone.
inline constexpr std::string_view HelpOption = "--help";
inline constexpr std::string_view ShortHelpOption = "-h";
inline constexpr std::string_view VersionOption = "--version";

// One command line as read: the command (none for the program's own options, or for nothing at all),
// whether help or the version was asked for, and the options' values and the operands as given.
struct TCommandLine
{
    const TCommandSpec* command = nullptr;
    bool help = false;
    bool version = false;
    std::map<std::string, std::string, std::less<>> values;
    std::set<std::string, std::less<>> flags;
    std::vector<std::string> operands;

    [[nodiscard]] bool Has(std::string_view option) const;
    // The option's value, or nullptr when it was not given.
    [[nodiscard]] const std::string* Value(std::string_view option) const;
};

// Reads the arguments after the program's name. Throws TUsageError for an unknown command or option (with
// the nearest known one), an option given twice, a missing or empty value, an empty operand, or too few or
// too many operands.
[[nodiscard]] TCommandLine ParseCommandLine(const std::vector<TCommandSpec>& commands,
                                            const std::vector<std::string>& arguments);

// The known word nearest to a mistyped one, or "" when none is near enough to be meant.
[[nodiscard]] std::string NearestWord(std::string_view word, const std::vector<std::string>& known);
// "; did you mean 'write'?" for the nearest, or "".
[[nodiscard]] std::string DidYouMean(std::string_view word, const std::vector<std::string>& known);

// A value as a message quotes it: as typed, or in double quotes when it holds anything but printable ASCII,
// nothing at all or more than 40 characters, as the rest of the program quotes raw bytes.
[[nodiscard]] std::string Shown(std::string_view argument);

// A folder as a report line names it: as given, in any script, unless a control character (a line end
// above all) would break the line; then quoted as Shown does.
[[nodiscard]] std::string ShownFolder(std::string_view folder);
