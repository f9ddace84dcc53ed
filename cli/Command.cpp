/*
 * Registers a subcommand whose options are added just before it is parsed.
 */
#include "Command.h"

TCommand::TCommand(CLI::App& program, const std::string& name, const std::string& description)
    : command_(program.add_subcommand(name, description))
{
    command_->preparse_callback([this](std::size_t) { AddOptions(); });
}
