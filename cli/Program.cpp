/*
 * Turns the arguments into an exit status: they are parsed, then answered with the version or help
 * or handed to a command. Usage and read failures travel as exceptions up to RunArguments, which
 * prints the message and picks the status. RunProgram wraps this, since output must be prepared
 * before the first write and finished after the last.
 */
#include "Program.h"

#include "Check.h"
#include "Command.h"
#include "Commands.h"
#include "Completion.h"
#include "ConfigurationReader.h"
#include "Console.h"
#include "Interruption.h"
#include "Show.h"
#include "Write.h"

namespace {

int RunHelp(const TCommandLine& line)
{
    if (line.operands.empty()) {
        WriteOut(ProgramHelp());
        return ExitSuccess;
    }
    const std::string& name = line.operands.front();
    const TCommandSpec* command = CommandSpec(name);
    if (!command) {
        std::vector<std::string> names;
        for (const TCommandSpec& known : CommandSpecs())
            names.push_back(known.name);
        throw TUsageError("unknown command '" + Shown(name) + "'" + DidYouMean(name, names));
    }
    WriteOut(CommandHelp(*command));
    return ExitSuccess;
}

int Run(const TCommandLine& line)
{
    const std::string& name = line.command->name;
    if (name == "show")
        return RunShow(line);
    if (name == "check")
        return RunCheck(line);
    if (name == "write")
        return RunWrite(line);
    if (name == "completion")
        return RunCompletion(line);
    return RunHelp(line);
}

void UsageError(const std::string& message)
{
    WriteError(std::string(ProgramName) + ": " + message + "\n");
}

int RunArguments(const std::vector<std::string>& arguments)
{
    TCommandLine line;
    try {
        // Skips the program's name; an empty list has none, so the range then stays empty instead
        // of starting past its end.
        line = ParseCommandLine(CommandSpecs(),
                                {arguments.begin() + (arguments.empty() ? 0 : 1), arguments.end()});
    } catch (const TUsageError& error) {
        UsageError(error.what());
        // After a bad option to show the hint says "help show"; if the first argument is no known
        // command, just "help".
        const bool command = arguments.size() > 1 && CommandSpec(arguments[1]);
        WriteError("Try '" + std::string(ProgramName) + " help" +
                   (command ? " " + arguments[1] : std::string()) + "' for " +
                   (command ? "its options" : "the commands and their options") + ".\n");
        return ExitUsage;
    }
    if (line.version) {
        WriteOut(std::string(ProgramName) + " " PARVENIX_VERSION "\n");
        return ExitSuccess;
    }
    if (line.help) {
        WriteOut(line.command ? CommandHelp(*line.command) : ProgramHelp());
        return ExitSuccess;
    }
    if (!line.command) {
        WriteError(UsageText());
        return ExitUsage;
    }
    try {
        return Run(line);
    } catch (const TUsageError& error) {
        UsageError(error.what());
        return ExitUsage;
    } catch (const TReadError& error) {
        WriteError(std::string(error.what()) + "\n");
        return ExitFailure;
    }
}

} // namespace

int RunProgram(const std::vector<std::string>& arguments)
{
    PrepareOutput();
    int status = RunArguments(arguments);
    if (const std::string lost = FinishOutput(); !lost.empty()) {
        WriteError(std::string(ProgramName) + ": the output could not be written: " + lost + "\n");
        // Lost output turns success into failure, but a status that already tells of an error is
        // kept.
        if (status == ExitSuccess)
            status = ExitFailure;
    }
    // Comes last, so that output is closed and its loss reported first: EndInterrupted does not
    // return, and status is dropped.
    if (Interrupted())
        EndInterrupted();
    return status;
}
