/*
 * Passes bytes between the process and its standard streams or a file, converting nothing. Both
 * input functions end in one read loop that enforces the size limit. WriteOut keeps the first
 * failure in a variable shared with FinishOutput, so callers can write freely and ask once, at the
 * end, whether anything was lost.
 */
#include "Console.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

// Command lines, paths and terminals are bytes here, UTF-8 by convention: they pass through as they are.

namespace {

std::error_code outputError;
bool anyOutput = false;

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

std::error_code ReadAll(int fd, std::string& bytes)
{
    bytes.clear();
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        // A signal that came before any data is no error: the read is tried again.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return LastError();
        if (count == 0)
            return {};
        // Checked before the append, so bytes never outgrows the limit: exactly 1048576 bytes
        // pass, one more fails and leaves the earlier chunks in bytes.
        if (bytes.size() + static_cast<std::size_t>(count) > JsonReadLimit)
            return std::make_error_code(std::errc::file_too_large);
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

} // namespace

std::vector<std::string> ProgramArguments(int argc, char* argv[])
{
    return {argv, argv + argc};
}

std::filesystem::path PathOfArgument(const std::string& argument)
{
    return argument;
}

void PrepareOutput()
{
    // Writing to a closed pipe now fails with EPIPE, which WriteOut records.
    std::signal(SIGPIPE, SIG_IGN);
}

void WriteOut(std::string_view text)
{
    anyOutput = true;
    if ((std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) &&
        !outputError)
        outputError = LastError();
}

void WriteError(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

std::string FinishOutput()
{
    // Standard output closed by the caller is no loss while nothing was written to it.
    if (std::fclose(stdout) != 0 && !outputError && (anyOutput || errno != EBADF))
        outputError = LastError();
    return outputError ? outputError.message() : std::string();
}

std::error_code ReadStandardInput(std::string& bytes)
{
    return ReadAll(STDIN_FILENO, bytes);
}

std::error_code ReadWholeFile(const std::filesystem::path& file, std::string& bytes)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return LastError();
    const std::error_code error = ReadAll(fd, bytes);
    ::close(fd);
    return error;
}
