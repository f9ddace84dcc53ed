#include "Console.h"
#include "FileOperations.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

// After windows.h, which it builds on.
#include <shellapi.h>

// Windows hands programs their command line in UTF-16 and converts anything else through the ANSI code
// page, which cannot hold every folder name: the command line is taken in UTF-16 and carried as UTF-8.

namespace {

std::error_code outputError;
bool anyOutput = false;

std::string Utf8(std::wstring_view text)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    std::string bytes(static_cast<std::size_t>(
                          WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr)),
                      '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, bytes.data(), static_cast<int>(bytes.size()), nullptr,
                        nullptr);
    return bytes;
}

std::wstring Utf16(std::string_view text)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    std::wstring wide(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

// A console shows UTF-16 written to it as such; a pipe or a file takes the UTF-8 bytes unchanged (no CR
// added before LF: the configuration's own CR LF would become CR CR LF). Says whether all was written.
std::error_code Write(FILE* stream, DWORD handleId, std::string_view text)
{
    const HANDLE handle = GetStdHandle(handleId);
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        const std::wstring wide = Utf16(text);
        DWORD written = 0;
        if (!WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr))
            return WindowsFileError(GetLastError());
        return {};
    }
    _setmode(_fileno(stream), _O_BINARY);
    if (std::fwrite(text.data(), 1, text.size(), stream) != text.size() || std::fflush(stream) != 0)
        return {errno, std::generic_category()};
    return {};
}

std::error_code ReadAll(FILE* stream, std::string& bytes)
{
    bytes.clear();
    char buffer[16384];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, stream)) > 0;) {
        if (bytes.size() + count > JsonReadLimit)
            return std::make_error_code(std::errc::file_too_large);
        bytes.append(buffer, count);
    }
    return std::ferror(stream) ? std::error_code{errno, std::generic_category()} : std::error_code{};
}

} // namespace

std::vector<std::string> ProgramArguments(int, char*[])
{
    int count = 0;
    wchar_t** const arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> texts;
    for (int n = 0; arguments && n < count; ++n)
        texts.push_back(Utf8(arguments[n]));
    LocalFree(arguments);
    return texts;
}

std::filesystem::path PathOfArgument(const std::string& argument)
{
    return std::u8string(argument.begin(), argument.end());
}

// Windows has no signal for a closed pipe: the write fails.
void PrepareOutput() {}

void WriteOut(std::string_view text)
{
    anyOutput = true;
    if (const auto error = Write(stdout, STD_OUTPUT_HANDLE, text); error && !outputError)
        outputError = error;
}

void WriteError(std::string_view text)
{
    (void)Write(stderr, STD_ERROR_HANDLE, text);
}

std::string FinishOutput()
{
    if (std::fclose(stdout) != 0 && !outputError && (anyOutput || errno != EBADF))
        outputError = {errno, std::generic_category()};
    return outputError ? outputError.message() : std::string();
}

std::error_code ReadStandardInput(std::string& bytes)
{
    _setmode(_fileno(stdin), _O_BINARY);
    return ReadAll(stdin, bytes);
}

std::error_code ReadWholeFile(const std::filesystem::path& file, std::string& bytes)
{
    FILE* const stream = _wfopen(file.c_str(), L"rb");
    if (!stream)
        return {errno, std::generic_category()};
    const std::error_code error = ReadAll(stream, bytes);
    std::fclose(stream);
    return error;
}
