/*
 * Prints the completion script for the shell named; an unknown shell gives an empty script and
 * becomes a usage error.
 */
#include "Completion.h"

#include "Command.h"
#include "Commands.h"
#include "CompletionScripts.h"
#include "Console.h"
#include "SettingValues.h"

int RunCompletion(const TCommandLine& line)
{
    // front() relies on the command table, which demands exactly one operand.
    const std::string& shell = line.operands.front();
    const std::string script = CompletionScript(shell, CommandSpecs());
    if (script.empty())
        throw TUsageError("no completion for '" + Shown(shell) + "'" + DidYouMean(shell, CompletionShells()) +
                          "; the shells are " + AllOf(CompletionShells()));
    WriteOut(script);
    return ExitSuccess;
}
