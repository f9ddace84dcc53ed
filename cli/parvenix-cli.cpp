// parvenix-cli: the configuration of a Velmo or Sarnik card shown, checked and written from a terminal or a
// script, with the same reader and writer as the editors.

#include "Check.h"
#include "ConfigurationReader.h"
#include "Console.h"
#include "Show.h"
#include "Write.h"

#include <CLI/CLI.hpp>
#include <memory>

int main(int argc, char* argv[])
{
    CLI::App program("Show, check and write the configuration of Velmo and Sarnik LED controllers.",
                     "parvenix-cli");
    program.set_version_flag("--version", "parvenix-cli " PARVENIX_VERSION);
    program.require_subcommand(0, 1);
    const std::unique_ptr<TCommand> commands[] = {std::make_unique<TShow>(program),
                                                  std::make_unique<TCheck>(program),
                                                  std::make_unique<TWrite>(program)};

    std::vector<std::string> arguments = ProgramArguments(argc, argv);
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments)
        pointers.push_back(argument.c_str());
    try {
        program.parse(static_cast<int>(pointers.size()), pointers.data());
        for (const auto& command : commands)
            if (command->Chosen())
                return command->Run();
        throw TUsageError("A command is required: show, check or write.");
    } catch (const CLI::CallForHelp&) {
        WriteOut(program.help());
        return ExitSuccess;
    } catch (const CLI::CallForVersion& version) {
        WriteOut(std::string(version.what()) + "\n");
        return ExitSuccess;
    } catch (const CLI::ParseError& error) {
        WriteError("parvenix-cli: " + std::string(error.what()) +
                   "\nRun with --help for more information.\n");
        return ExitUsage;
    } catch (const TUsageError& error) {
        WriteError("parvenix-cli: " + std::string(error.what()) + "\n");
        return ExitUsage;
    } catch (const TReadError& error) {
        WriteError(std::string(error.what()) + "\n");
        return ExitFailure;
    }
    return ExitUsage;
}
