/*
 * Turns the program's arguments into a TCommandLine by walking them once against a table of
 * command descriptions, and words the errors when they don't fit. The first argument chooses the
 * command; the rest are sorted into flags, values and operands, and the operand count is checked
 * last. Each mistake throws TUsageError at once, so a returned line is complete unless help or the
 * version was asked for. Misspelled words go through an edit distance to find a suggestion, and
 * text typed by the user is quoted before it enters most messages.
 */
#include "CommandLine.h"

#include "Command.h"
#include "ConfigurationFormat.h"

#include <algorithm>
#include <cstdint>

namespace {

bool IsOption(std::string_view argument)
{
    // A lone "-" is too short to be an option, so it can be an operand or stand for standard
    // input.
    return argument.size() > 1 && argument.front() == '-';
}

std::vector<std::string> CommandNames(const std::vector<TCommandSpec>& commands)
{
    std::vector<std::string> names;
    for (const TCommandSpec& command : commands)
        names.push_back(command.name);
    return names;
}

[[noreturn]] void UnknownOption(std::string_view name, const TCommandSpec& command,
                                const std::vector<TCommandSpec>& commands)
{
    const std::string start = "unknown option '" + Shown(name).append("' for ") + command.name;
    // An exact match in another command says more than a similar spelling, so it is tried first.
    for (const TCommandSpec& other : commands)
        if (other.Option(name))
            throw TUsageError(start + "; it is an option of " + other.name);
    std::vector<std::string> known = {std::string(HelpOption)};
    for (const TOptionSpec& option : command.options)
        known.push_back(option.name);
    throw TUsageError(start + DidYouMean(name, known));
}

std::string CountOf(const TCommandSpec& command)
{
    // The wording follows the maximum alone, and serves both too few and too many operands.
    if (command.maxOperands == SIZE_MAX)
        return "one " + command.operandName + " or more";
    return command.maxOperands == 1
               ? "one " + command.operandName
               : "at most " + std::to_string(command.maxOperands) + " " + command.operandName;
}

void CheckOperandCount(const TCommandSpec& command, const std::vector<std::string>& operands)
{
    if (operands.size() < command.minOperands)
        throw TUsageError(command.name + " needs " + CountOf(command));
    // Operands count from 0, so the one at index maxOperands is the first beyond the limit.
    if (operands.size() > command.maxOperands)
        throw TUsageError(command.name + " takes " + CountOf(command) + "; " +
                          Shown(operands[command.maxOperands]) + " is one too many");
}

// Edits that turn one word into the other: a letter added, dropped, changed, or swapped with the next.
std::size_t Distance(std::string_view a, std::string_view b)
{
    // d[i][j] is the distance between the first i letters of a and the first j of b; row 0 and
    // column 0 are pure insertions and deletions.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
            // Two neighbours exchanged cost one edit: "shwo" to "show" is 1 here, where two
            // changed letters would make 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

} // namespace

const TOptionSpec* TCommandSpec::Option(std::string_view name) const
{
    // The pointer leads into this command's own options and lasts as long as they stay unchanged.
    for (const TOptionSpec& option : options)
        if (option.name == name)
            return &option;
    return nullptr;
}

bool TCommandLine::Has(std::string_view option) const
{
    return flags.contains(option) || values.contains(option);
}

const std::string* TCommandLine::Value(std::string_view option) const
{
    const auto found = values.find(option);
    return found == values.end() ? nullptr : &found->second;
}

// The result's command points into `commands`, so that vector must outlive the returned line.
TCommandLine ParseCommandLine(const std::vector<TCommandSpec>& commands,
                              const std::vector<std::string>& arguments)
{
    TCommandLine line;
    if (arguments.empty())
        return line;
    const std::string& first = arguments.front();
    if (first == HelpOption || first == ShortHelpOption) {
        line.help = true;
        return line;
    }
    if (first == VersionOption) {
        line.version = true;
        return line;
    }
    if (IsOption(first))
        throw TUsageError("unknown option '" + Shown(first) + "'" +
                          DidYouMean(first, {std::string(HelpOption), std::string(VersionOption)}) +
                          "; a command comes first");
    for (const TCommandSpec& command : commands)
        if (command.name == first)
            line.command = &command;
    if (!line.command)
        throw TUsageError("unknown command '" + Shown(first) + "'" +
                          DidYouMean(first, CommandNames(commands)));

    const TCommandSpec& command = *line.command;
    bool onlyOperands = false;
    for (std::size_t n = 1; n < arguments.size(); ++n) {
        const std::string& argument = arguments[n];
        // Only the first "--" is a separator; after it even a second "--" is an operand.
        if (!onlyOperands && argument == "--") {
            onlyOperands = true;
            continue;
        }
        if (onlyOperands || !IsOption(argument)) {
            if (argument.empty())
                throw TUsageError("an empty " + command.operandName + " was given" +
                                  (command.operandKind == TValueKind::Folder
                                       ? "; a folder needs its name (. is the current one)"
                                       : std::string()));
            line.operands.push_back(argument);
            continue;
        }
        // Only long options are split at "=". Without one, npos makes substr take the whole
        // argument as the name.
        const std::size_t equals = argument.starts_with("--") ? argument.find('=') : std::string::npos;
        const std::string name = argument.substr(0, equals);
        // Returning here skips the operand count, so "check --help" works without a folder.
        if (name == HelpOption || name == ShortHelpOption) {
            line.help = true;
            return line;
        }
        const TOptionSpec* option = command.Option(name);
        if (!option)
            UnknownOption(name, command, commands);
        if (option->valueName.empty()) {
            if (equals != std::string::npos)
                throw TUsageError(name + " takes no value");
            line.flags.insert(name);
            continue;
        }
        // The next argument is taken even when it begins with a dash, which lets "--from -"
        // through.
        std::string value;
        if (equals != std::string::npos)
            value = argument.substr(equals + 1);
        else if (n + 1 < arguments.size())
            value = arguments[++n];
        else
            throw TUsageError(name + " needs a value: " + option->valueName);
        if (value.empty())
            throw TUsageError(name + " was given an empty value; it needs " + option->valueName);
        // A repeated flag is harmless in a set, but two values would leave it unclear which one is
        // meant.
        if (const std::string* earlier = line.Value(name))
            throw TUsageError(name + " is given twice, as " + Shown(*earlier) + " and as " + Shown(value) +
                              "; give it once");
        line.values.emplace(name, std::move(value));
    }
    CheckOperandCount(command, line.operands);
    return line;
}

// On a tie the first candidate in `known` wins: "--port" begins both --port-d and --port-s, and
// the one listed first is suggested. With nothing known, best stays SIZE_MAX and the result is
// empty. "shwo" is accepted for "show" because 1 * 2 < 4, but "sh" is not, at distance 2.
std::string NearestWord(std::string_view word, const std::vector<std::string>& known)
{
    std::string nearest;
    std::size_t best = SIZE_MAX;
    for (const std::string& candidate : known) {
        // A word cut short counts as one edit away, so that --bright finds --brightness.
        const std::size_t letters = word.find_first_not_of('-') == std::string_view::npos
                                        ? 0
                                        : word.size() - word.find_first_not_of('-');
        const std::size_t distance =
            letters >= 3 && candidate.starts_with(word) ? 1 : Distance(word, candidate);
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    // Beyond two edits, or half the word, it is another word rather than a typing mistake.
    return best <= 2 && best * 2 < word.size() ? nearest : std::string();
}

std::string DidYouMean(std::string_view word, const std::vector<std::string>& known)
{
    const std::string nearest = NearestWord(word, known);
    return nearest.empty() ? std::string() : "; did you mean '" + nearest + "'?";
}

// A blank already calls for quotes, so that an argument's limits show in the message.
std::string Shown(std::string_view argument)
{
    // Past 40 characters QuotedText cuts it short, as the reader does a card's long text.
    const bool plain =
        !argument.empty() && argument.size() <= 40 &&
        std::all_of(argument.begin(), argument.end(), [](char c) { return c > ' ' && c <= '~' && c != '"'; });
    return plain ? std::string(argument) : QuotedText(argument);
}

std::string ShownFolder(std::string_view folder)
{
    const bool control = std::any_of(folder.begin(), folder.end(), [](char c) {
        // Without the cast, bytes of UTF-8 letters would be negative where char is signed, and
        // would count as control characters.
        return static_cast<unsigned char>(c) < ' ' || c == '\x7f';
    });
    return control ? QuotedText(folder) : std::string(folder);
}
