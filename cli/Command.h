#pragma once

#include <stdexcept>

// What every command of parvenix-cli shares: its exit statuses and the error that stops it before it has
// read or written anything.

// Done; a card refused, a folder not written or the output lost; the command line itself is wrong.
inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1;
inline constexpr int ExitUsage = 2;

// A command line that asks for something impossible; nothing has been written.
class TUsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
