#include "Console.h"

#include <cstdio>

// Command lines, paths and terminals are bytes here, UTF-8 by convention: they pass through as they are.

std::vector<std::string> ProgramArguments(int argc, char* argv[])
{
    return {argv, argv + argc};
}

std::filesystem::path PathOfArgument(const std::string& argument)
{
    return argument;
}

void WriteOut(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void WriteError(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
}
