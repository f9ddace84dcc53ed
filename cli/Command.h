#pragma once

#include <CLI/App.hpp>
#include <stdexcept>
#include <string>

// One command of parvenix-cli: its options on the program's parser, and what it does once they are read.

// The exit statuses: done, a card refused or a folder not written, the command line itself is wrong.
inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1;
inline constexpr int ExitUsage = 2;

// A command line that asks for something impossible; nothing has been read or written yet.
class TUsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class TCommand
{
public:
    TCommand(CLI::App& program, const std::string& name, const std::string& description);
    virtual ~TCommand() = default;
    TCommand(const TCommand&) = delete;
    TCommand& operator=(const TCommand&) = delete;

    // Whether the command line named this command.
    [[nodiscard]] bool Chosen() const { return command_->parsed(); }

    // Does the work and returns the exit status; throws TUsageError before touching anything.
    [[nodiscard]] virtual int Run() = 0;

protected:
    // Adds the command's options to command_. Only the command named on the command line is given its
    // options: building them all was most of the program's own start-up.
    virtual void AddOptions() = 0;

    CLI::App* command_;
};
