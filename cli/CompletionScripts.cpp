/*
 * Writes completion scripts for four shells from the table of commands. CompletionScript picks the
 * generator by the shell's name; each generator walks the commands, gathers lines in that shell's
 * syntax and sets them between fixed pieces of script held in raw strings. The kind of an option's
 * value or of an operand decides what is offered: listed words, folders, folders with JSON files,
 * or nothing. Text from the table passes through the quoting of the shell it goes to, since each
 * has its own rules. The scripts are self-contained, so a changed table needs a newly made script.
 */
#include "CompletionScripts.h"

#include <cstddef>

namespace {

// The first sentence of a help text, for the shells that show one beside each offer.
std::string FirstSentence(const std::string& help)
{
    // The blank after the full stop is part of the search, so a dot inside a word or number
    // doesn't end the sentence. end + 1 keeps the full stop and drops the blank.
    const std::size_t end = help.find(". ");
    return end == std::string::npos ? help : help.substr(0, end + 1);
}

// With the default blank the result is a word list that the shell splits again, so the words
// themselves must not contain blanks.
std::string Joined(const std::vector<std::string>& words, const std::string& separator = " ")
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : separator) + word;
    return text;
}

// Text inside single quotes: bash and zsh close the quotes around an escaped one, fish escapes it, and
// PowerShell doubles it.
std::string PosixQuoted(const std::string& text)
{
    // No escape works inside these quotes, so a quote closes them, follows escaped, and opens them
    // again: it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string FishQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return quoted + "'";
}

// A backslash is an ordinary character here, so only the quote changes: it's becomes 'it''s'.
std::string PowerShellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

// A description inside zsh's _arguments brackets, where brackets and colons have a meaning.
std::string ZshDescription(const std::string& text)
{
    // This escaping is for _arguments, which sees the text after the shell has removed the quotes.
    // It must therefore be done before PosixQuoted: "a:b" becomes "a\:b" and is then quoted whole.
    std::string escaped;
    for (const char c : text)
        escaped += c == '[' || c == ']' || c == ':' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return escaped;
}

std::vector<std::string> Names(const std::vector<TCommandSpec>& commands)
{
    std::vector<std::string> names;
    for (const TCommandSpec& command : commands)
        names.push_back(command.name);
    return names;
}

// --help is added because the table doesn't list it. Bash and PowerShell use this list; the zsh
// and fish generators write -h and --help themselves.
std::vector<std::string> OptionNames(const TCommandSpec& command)
{
    std::vector<std::string> names;
    for (const TOptionSpec& option : command.options)
        names.push_back(option.name);
    names.emplace_back(HelpOption);
    return names;
}

// Gathers the branches of three case statements: values by command and option, option names by
// command, and operands by command. The script tries them in that order, so a word after an option
// that takes a value is completed as that value.
std::string Bash(const std::vector<TCommandSpec>& commands)
{
    std::string values;
    std::string optionWords;
    std::string operands;
    for (const TCommandSpec& command : commands) {
        std::string cases;
        for (const TOptionSpec& option : command.options) {
            // A flag gets no branch, so the word after it is completed as an option or operand.
            if (option.valueName.empty())
                continue;
            // For --model with the words velmo and sarnik the branch reads: --model)
            // _parvenix_cli_reply -W 'velmo sarnik'; return ;;
            cases += "        " + option.name + ") ";
            if (option.kind == TValueKind::Words)
                cases += "_parvenix_cli_reply -W " + PosixQuoted(Joined(option.words));
            else if (option.kind == TValueKind::FolderOrJson)
                cases += "_parvenix_cli_source";
            else if (option.kind == TValueKind::Folder)
                cases += "_parvenix_cli_folders";
            else
                cases += "COMPREPLY=()";
            // The return keeps operands from being offered where a value is due. For a plain text
            // value the reply is emptied first, so nothing is offered.
            cases += "; return ;;\n";
        }
        // A command whose options are all flags gets no branch here and goes on to the later
        // cases.
        if (!cases.empty())
            values +=
                "    " + command.name + ")\n        case $option in\n" + cases + "        esac\n        ;;\n";
        optionWords += "        " + command.name + ") _parvenix_cli_reply -W " +
                       PosixQuoted(Joined(OptionNames(command))) + " ;;\n";
        // Other operand kinds add no branch, and the script then offers nothing.
        if (command.operandKind == TValueKind::Folder)
            operands += "    " + command.name + ") _parvenix_cli_folders ;;\n";
        else if (command.operandKind == TValueKind::Words)
            operands += "    " + command.name + ") _parvenix_cli_reply -W " +
                        PosixQuoted(Joined(command.operandWords)) + " ;;\n";
    }
    // The script works out which option the current word belongs to before it enters the cases.
    // With "--model=ve" as one word, option becomes --model, cur becomes ve, and prefix keeps
    // "--model=" for compgen -P to put back. Where bash splits at "=", the option is two words
    // back instead. The names for the first word are set between quotes that belong to the script
    // text, so they must hold no quote themselves.
    return R"~(# bash completion for parvenix-cli                                        -*- shell-script -*-
# Made by `parvenix-cli completion bash`: commands, options, their values (also after --option=), folders,
# and JSON files for --from.

# Offers what compgen makes of the arguments for the word being completed, after $prefix.
_parvenix_cli_reply()
{
    mapfile -t COMPREPLY < <(compgen -P "$prefix" "$@" -- "$cur")
}

_parvenix_cli_folders()
{
    compopt -o filenames 2>/dev/null
    _parvenix_cli_reply -d
}

# A card's folder, a JSON file, or - for standard input.
_parvenix_cli_source()
{
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(
        compgen -P "$prefix" -d -- "$cur"
        compgen -P "$prefix" -f -X '!*.[Jj][Ss][Oo][Nn]' -- "$cur"
        compgen -P "$prefix" -W - -- "$cur"
    )
}

_parvenix_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev= option= prefix= command=
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    ((COMP_CWORD > 1)) && command=${COMP_WORDS[1]}
    # --option=value: the shell makes the "=" a word of its own, unless COMP_WORDBREAKS lacks it.
    if [[ $cur == = && $prev == --* ]]; then
        option=$prev cur=
    elif [[ $prev == = ]] && ((COMP_CWORD > 2)); then
        option=${COMP_WORDS[COMP_CWORD - 2]}
    elif [[ $cur == --*=* ]]; then
        option=${cur%%=*} prefix=${cur%%=*}= cur=${cur#*=}
    elif [[ $prev == -* ]]; then
        option=$prev
    fi

    case $command in
)~" + values +
           R"~(    esac

    if ((COMP_CWORD == 1)); then
        if [[ $cur == -* ]]; then
            _parvenix_cli_reply -W ')~" +
           std::string(HelpOption) + " " + std::string(VersionOption) + R"~('
        else
            _parvenix_cli_reply -W )~" +
           PosixQuoted(Joined(Names(commands))) + R"~(
        fi
        return
    fi
    if [[ $cur == -* ]]; then
        case $command in
)~" + optionWords +
           R"~(        esac
        return
    fi
    case $command in
)~" + operands +
           R"~(    esac
} &&
    complete -F _parvenix_cli parvenix-cli
)~";
}

// Gathers two lists: name:summary pairs for _describe, which offers the commands, and one
// _arguments call per command for what follows. The second runs after the outer _arguments has
// reached the state "argument", where words[1] is the command.
std::string Zsh(const std::vector<TCommandSpec>& commands)
{
    std::string described;
    std::string arguments;
    for (const TCommandSpec& command : commands) {
        described += "      " + PosixQuoted(command.name + ":" + command.summary) + "\n";
        arguments += "    " + command.name + ")\n      _arguments \\\n";
        for (const TOptionSpec& option : command.options) {
            // The "=" lets zsh accept the value after an equals sign or as the next word. Only the
            // first sentence of the help is used, as it is shown beside the offer.
            std::string spec = option.name + (option.valueName.empty() ? "" : "=") + "[" +
                               ZshDescription(FirstSentence(option.help)) + "]";
            if (!option.valueName.empty()) {
                // After the value's name comes the action that makes the offers: a list in
                // parentheses, a function, or a single blank, which shows the name and offers
                // nothing.
                spec += ":" + ZshDescription(option.valueName) + ":";
                if (option.kind == TValueKind::Words)
                    spec += "(" + Joined(option.words) + ")";
                else if (option.kind == TValueKind::FolderOrJson)
                    spec += "_parvenix_cli_source";
                else if (option.kind == TValueKind::Folder)
                    spec += "_files -/";
                else
                    spec += " ";
            }
            // Each line ends in a backslash because the help entry always follows the options.
            arguments += "        " + PosixQuoted(spec) + " \\\n";
        }
        // The braces stay outside the quotes so that zsh expands them into one entry for -h and
        // one for --help. "(- *)" stops offering options and operands once help is given. No
        // backslash ends this line; an operand entry brings its own.
        arguments += "        '(- *)'{-h,--help}'[Describe this command.]'";
        // "1" describes the first operand alone and "*" all that remain, so a command that takes
        // many folders goes on offering them.
        const std::string operand = command.maxOperands == 1 ? "1" : "*";
        const std::string name = command.operandName;
        if (command.operandKind == TValueKind::Folder)
            arguments += " \\\n        " + PosixQuoted(operand + ":" + name + ":_files -/");
        else if (command.operandKind == TValueKind::Words)
            arguments += " \\\n        " +
                         PosixQuoted(operand + ":" + name + ":(" + Joined(command.operandWords) + ")");
        arguments += "\n      ;;\n";
    }
    // The raw string needs its ~ delimiter: the file pattern in _parvenix_cli_source contains a
    // parenthesis followed by a double quote, which would end a plain one. The last lines let the
    // script work both when autoloaded and when sourced.
    return R"~(#compdef parvenix-cli
# zsh completion for parvenix-cli, made by `parvenix-cli completion zsh`: commands, options, their values,
# folders, and JSON files for --from.

# A card's folder, a JSON file, or - for standard input.
_parvenix_cli_source() {
  _alternative 'folders:card folder:_files -/' 'files:JSON file:_files -g "*.(json|JSON)(-.)"' \
    'input:standard input:(-)'
}

_parvenix_cli() {
  local curcontext=$curcontext state line
  _arguments -C \
    '(- :)'{-h,--help}'[Describe the program.]' \
    '(- :))~" +
           std::string(VersionOption) + R"~([Print the program'\''s version.]' \
    '1:command:->command' \
    '*::argument:->argument' && return
  case $state in
  command)
    local -a commands
    commands=(
)~" + described +
           R"~(    )
    _describe -t commands command commands
    ;;
  argument)
    curcontext=${curcontext%:*:*}:parvenix-cli-$words[1]:
    case $words[1] in
)~" + arguments +
           R"~(    esac
    ;;
  esac
}

# Autoloaded from the folders of completions, or sourced: source <(parvenix-cli completion zsh)
if [[ $zsh_eval_context[-1] == loadautofunc ]]; then
  _parvenix_cli "$@"
else
  compdef _parvenix_cli parvenix-cli
fi
)~";
}

// Fish takes one complete line for each offer, so there are no case statements; the condition
// after -n decides when a line applies.
std::string Fish(const std::vector<TCommandSpec>& commands)
{
    const std::string start = "complete -c parvenix-cli -n ";
    std::string lines;
    // Called without a name, the function is true while the program's name is the only finished
    // word, so these lines apply to the first argument.
    const std::string noCommand = start + "__parvenix_cli_command";
    for (const TCommandSpec& command : commands)
        lines += noCommand + " -a " + command.name + " -d " + FishQuoted(command.summary) + "\n";
    lines += noCommand + " -s h -l help -d 'Describe the program.'\n";
    // -l wants the long name without its dashes, so the first two characters are cut off.
    lines += noCommand + " -l " + std::string(VersionOption).substr(2) + " -d " +
             FishQuoted("Print the program's version.") + "\n";
    for (const TCommandSpec& command : commands) {
        // The function and its argument are quoted together because -n takes the condition as one
        // word.
        const std::string when = start + FishQuoted("__parvenix_cli_command " + command.name);
        lines += when + " -s h -l help -d 'Describe this command.'\n";
        for (const TOptionSpec& option : command.options) {
            // This relies on each option name in the table beginning with "--"; a short one would
            // lose its letter.
            lines += when + " -l " + option.name.substr(2);
            if (!option.valueName.empty()) {
                // -x says that a value is required and that files are not offered for it. A plain
                // text value gets no -a and so no offers, while its description still shows.
                lines += " -x";
                if (option.kind == TValueKind::Words)
                    lines += " -a " + FishQuoted(Joined(option.words));
                else if (option.kind == TValueKind::FolderOrJson)
                    lines += " -a '(__parvenix_cli_source)'";
                else if (option.kind == TValueKind::Folder)
                    lines += " -a '(__fish_complete_directories (commandline -ct))'";
            }
            lines += " -d " + FishQuoted(FirstSentence(option.help)) + "\n";
        }
        // The script turns off file completion for the whole program, so folders have to be
        // offered explicitly.
        if (command.operandKind == TValueKind::Folder)
            lines += when + " -a '(__fish_complete_directories (commandline -ct))'\n";
        else if (command.operandKind == TValueKind::Words)
            lines += when + " -a " + FishQuoted(Joined(command.operandWords)) + "\n";
    }
    // The helper functions and the general "complete -f" stand before the generated lines, which
    // build on them.
    return R"~(# fish completion for parvenix-cli, made by `parvenix-cli completion fish`: commands, options, their
# values, folders, and JSON files for --from.

# Whether the command line names one of the commands given, or with none given, no command yet.
function __parvenix_cli_command
    set -l tokens (commandline -opc)
    if test (count $argv) -eq 0
        test (count $tokens) -eq 1
    else
        test (count $tokens) -ge 2; and contains -- $tokens[2] $argv
    end
end

# A card's folder, a JSON file, or - for standard input.
function __parvenix_cli_source
    set -l token (commandline -ct)
    __fish_complete_directories $token
    for file in $token*.json $token*.JSON
        test -f $file; and echo $file
    end
    echo -
end

complete -c parvenix-cli -f
)~" + lines;
}

// Fills the script's tables: words by command and option, options by command, operand words by
// command, and a list of options whose values PowerShell completes itself. The script looks the
// values up first, then the command names, the options and the operands.
std::string PowerShell(const std::vector<TCommandSpec>& commands)
{
    std::string valueWords;
    std::vector<std::string> freeValues;
    std::string options;
    std::string operands;
    for (const TCommandSpec& command : commands) {
        std::vector<std::string> names;
        for (const std::string& name : OptionNames(command))
            names.push_back(PowerShellQuoted(name));
        // Each entry is a line such as 'show' = @('--json', '--help'), so the names are quoted one
        // by one before they are joined.
        options += "        " + PowerShellQuoted(command.name) + " = @(" + Joined(names, ", ") + ")\n";
        if (command.operandKind == TValueKind::Words) {
            std::vector<std::string> words;
            for (const std::string& word : command.operandWords)
                words.push_back(PowerShellQuoted(word));
            operands += "        " + PowerShellQuoted(command.name) + " = @(" + Joined(words, ", ") + ")\n";
        }
        for (const TOptionSpec& option : command.options) {
            if (option.valueName.empty())
                continue;
            // The command is part of the key, so that one option can have different words in two
            // commands. The script builds its key in the same way, with one blank between.
            const std::string key = PowerShellQuoted(command.name + " " + option.name);
            // For these the script returns without candidates, which leaves the word to
            // PowerShell's own completion of paths. Folders given as operands have no entry in
            // operandWords and end the same way.
            if (option.kind != TValueKind::Words) {
                freeValues.push_back(key);
                continue;
            }
            std::vector<std::string> words;
            for (const std::string& word : option.words)
                words.push_back(PowerShellQuoted(word));
            valueWords += "        " + key + " = @(" + Joined(words, ", ") + ")\n";
        }
    }
    // The commands are offered while at most one word stands before the current one, that is the
    // program's name.
    std::vector<std::string> names;
    for (const std::string& name : Names(commands))
        names.push_back(PowerShellQuoted(name));
    // For "--model=ve" the script matches only "ve" against the words, then puts "--model=" in
    // front of each result, because the completion replaces the whole word.
    return R"~(# PowerShell completion for parvenix-cli, made by `parvenix-cli completion powershell`: commands,
# options and their values; folders and files are the shell's own completion. Load it in a session with
#   parvenix-cli completion powershell | Out-String | Invoke-Expression
# or add that line to $PROFILE.

Register-ArgumentCompleter -Native -CommandName 'parvenix-cli', 'parvenix-cli.exe' -ScriptBlock {
    param($wordToComplete, $commandAst, $cursorPosition)

    $valueWords = @{
)~" + valueWords +
           R"~(    }
    # Values that are paths or numbers: the shell's own completion.
    $freeValues = @()~" +
           Joined(freeValues, ", ") + R"~()
    $options = @{
)~" + options +
           R"~(    }
    $operandWords = @{
)~" + operands +
           R"~(    }

    $before = @($commandAst.CommandElements | Where-Object { $_.Extent.EndOffset -lt $cursorPosition } |
        ForEach-Object { $_.Extent.Text })
    $command = if ($before.Count -ge 2) { $before[1] } else { '' }
    $current = $wordToComplete
    $prefix = ''
    $option = ''
    if ($current -match '^(--[^=]+)=(.*)$') {
        $option = $Matches[1]
        $prefix = $option + '='
        $current = $Matches[2]
    } elseif ($before.Count -ge 3 -and $before[-1] -like '-*') {
        $option = $before[-1]
    }
    $key = "$command $option"
    if ($option -and $valueWords.ContainsKey($key)) {
        $candidates = $valueWords[$key]
    } elseif ($option -and $freeValues -contains $key) {
        return
    } elseif ($before.Count -le 1) {
        $candidates = if ($current -like '-*') { @(')~" +
           std::string(HelpOption) + "', '" + std::string(VersionOption) + R"~(') } else { @()~" +
           Joined(names, ", ") +
           R"~() }
    } elseif ($current -like '-*' -and $options.ContainsKey($command)) {
        $candidates = $options[$command]
    } elseif ($operandWords.ContainsKey($command)) {
        $candidates = $operandWords[$command]
    } else {
        return
    }
    $candidates | Where-Object { $_ -like "$current*" } | ForEach-Object {
        [System.Management.Automation.CompletionResult]::new($prefix + $_, $_, 'ParameterValue', $_)
    }
}
)~";
}

} // namespace

const std::vector<std::string>& CompletionShells()
{
    // Each name here needs its branch in CompletionScript. The list feeds the help, the offers and
    // the error message, in this order.
    static const std::vector<std::string> shells = {"bash", "zsh", "fish", "powershell"};
    return shells;
}

// Names are matched exactly, in small letters. An empty result means an unknown shell, which
// RunCompletion reports.
std::string CompletionScript(std::string_view shell, const std::vector<TCommandSpec>& commands)
{
    if (shell == "bash")
        return Bash(commands);
    if (shell == "zsh")
        return Zsh(commands);
    if (shell == "fish")
        return Fish(commands);
    if (shell == "powershell")
        return PowerShell(commands);
    return {};
}
