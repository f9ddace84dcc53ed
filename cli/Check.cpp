#include "Check.h"

#include "ConfigurationFormat.h"
#include "ConfigurationReader.h"
#include "Console.h"

TCheck::TCheck(CLI::App& program)
    : TCommand(program, "check", "Say for each FOLDER whether its configuration opens, and for which model.")
{}

void TCheck::AddOptions()
{
    command_->add_option("FOLDER", folders_, "Folders holding \"Mode.txt\" and \"Driver type.txt\".")
        ->required();
}

int TCheck::Run()
{
    int status = ExitSuccess;
    for (const std::string& folder : folders_) {
        std::string verdict;
        try {
            verdict = ModelName(ReadConfiguration(PathOfArgument(folder)).Model());
        } catch (const TReadError& error) {
            verdict = error.what();
            status = ExitFailure;
        }
        WriteOut(folder + ": " + verdict + "\n");
    }
    return status;
}
