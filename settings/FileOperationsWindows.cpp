#include "FileOperations.h"
#include "TemporaryName.h"

#include <algorithm>
#include <random>
#include <string>
#include <windows.h>

namespace {

// Messages in the user's language from the system, as UTF-8 like the rest of the program's text.
class TWindowsCategory final : public std::error_category
{
public:
    const char* name() const noexcept override { return "windows"; }

    std::string message(int code) const override
    {
        wchar_t* text = nullptr;
        const DWORD length = FormatMessageW(
            FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
            nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
        std::wstring wide(text ? text : L"", length);
        LocalFree(text);
        while (!wide.empty() && (wide.back() == L'\r' || wide.back() == L'\n' || wide.back() == L'.'))
            wide.pop_back();
        if (wide.empty())
            return "Windows error " + std::to_string(code);
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr,
                                             0, nullptr, nullptr);
        std::string utf8(static_cast<std::size_t>(size), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size,
                            nullptr, nullptr);
        return utf8;
    }

    std::error_condition default_error_condition(int code) const noexcept override
    {
        switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return std::errc::no_such_file_or_directory;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return std::errc::file_exists;
        default:
            return {code, *this};
        }
    }
};

const TWindowsCategory& WindowsCategory()
{
    static const TWindowsCategory category;
    return category;
}

std::error_code LastError()
{
    return {static_cast<int>(GetLastError()), WindowsCategory()};
}

// Paths past the old 260-character limit need the \\?\ form. The system takes that form exactly as it
// stands, so it gets the full path as the system completes it: absolute, with backslashes only and none
// doubled (a long folder given with a trailing backslash or with '/' would otherwise be an invalid name).
std::wstring SystemPath(const std::filesystem::path& path)
{
    const std::wstring& text = path.native();
    if (text.starts_with(L"\\\\?\\"))
        return text;
    const DWORD size = GetFullPathNameW(text.c_str(), 0, nullptr, nullptr);
    std::wstring full(size, L'\0');
    if (size == 0 || GetFullPathNameW(text.c_str(), size, full.data(), nullptr) != size - 1)
        return text;
    full.pop_back();
    if (full.size() < MAX_PATH - 12)
        return text;
    if (full.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

HANDLE ToHandle(TFileOperations::Handle handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

class TWindowsFileOperations final : public TFileOperations
{
public:
    std::error_code CreateTemporary(const std::filesystem::path& target, Handle& handle,
                                    std::filesystem::path& created) override
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::filesystem::path name = TemporaryPath(target, random_());
            const HANDLE file = CreateFileW(SystemPath(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                            FILE_ATTRIBUTE_NORMAL, nullptr);
            if (file != INVALID_HANDLE_VALUE) {
                handle = reinterpret_cast<Handle>(file);
                created = name;
                return {};
            }
            if (GetLastError() != ERROR_FILE_EXISTS)
                return LastError();
        }
        return std::make_error_code(std::errc::file_exists);
    }

    std::error_code WriteSome(Handle handle, const char* data, std::size_t size,
                              std::size_t& written) override
    {
        DWORD count = 0;
        const DWORD chunk = size > 0x10000000 ? 0x10000000 : static_cast<DWORD>(size);
        if (!WriteFile(ToHandle(handle), data, chunk, &count, nullptr))
            return LastError();
        written = count;
        return {};
    }

    std::error_code Flush(Handle handle) override
    {
        return FlushFileBuffers(ToHandle(handle)) ? std::error_code{} : LastError();
    }

    std::error_code Close(Handle handle) override
    {
        return CloseHandle(ToHandle(handle)) ? std::error_code{} : LastError();
    }

    std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        // Write-through: the call returns once the new entry is on the medium.
        return MoveFileExW(SystemPath(from).c_str(), SystemPath(to).c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
                   ? std::error_code{}
                   : LastError();
    }

    std::error_code Remove(const std::filesystem::path& path) override
    {
        return DeleteFileW(SystemPath(path).c_str()) ? std::error_code{} : LastError();
    }

    // The renames were made write-through; Windows has no flush for a folder's entries besides.
    std::error_code FlushFolder(const std::filesystem::path&) override { return {}; }

    std::error_code ReadSmallFile(const std::filesystem::path& path, std::size_t limit,
                                  std::string& bytes) override
    {
        const HANDLE file = CreateFileW(SystemPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return LastError();
        std::error_code error;
        LARGE_INTEGER size{};
        if (!GetFileSizeEx(file, &size))
            error = LastError();
        else if (static_cast<unsigned long long>(size.QuadPart) > limit)
            error = std::make_error_code(std::errc::file_too_large);
        else {
            bytes.resize(static_cast<std::size_t>(size.QuadPart));
            DWORD count = 0;
            if (!bytes.empty() &&
                !ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr))
                error = LastError();
            else
                bytes.resize(count);
        }
        CloseHandle(file);
        return error;
    }

    std::error_code ReadBack(const std::filesystem::path& path, std::size_t limit,
                             std::string& bytes) override
    {
        // Unbuffered, the reads go to the device rather than to the system's cache. They must then ask for
        // whole sectors into memory aligned to them: whole blocks of 64 KiB into page-aligned memory fit any
        // sector size there is.
        constexpr std::size_t Block = 0x10000;
        const HANDLE file = CreateFileW(SystemPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_NO_BUFFERING, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return LastError();
        const std::size_t capacity = (limit / Block + 1) * Block;
        char* const buffer =
            static_cast<char*>(VirtualAlloc(nullptr, capacity, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
        std::error_code error = buffer ? std::error_code{} : LastError();
        std::size_t done = 0;
        while (!error && done < limit) {
            DWORD count = 0;
            if (!ReadFile(file, buffer + done, Block, &count, nullptr))
                error = LastError();
            done += count;
            if (count < Block)
                break;
        }
        if (!error)
            bytes.assign(buffer, std::min(done, limit));
        if (buffer)
            VirtualFree(buffer, 0, MEM_RELEASE);
        CloseHandle(file);
        return error;
    }

    std::error_code ListFolder(const std::filesystem::path& folder,
                               std::vector<std::filesystem::path>& names) override
    {
        WIN32_FIND_DATAW entry;
        const HANDLE find = FindFirstFileW(SystemPath(folder.native() + L"\\*").c_str(), &entry);
        if (find == INVALID_HANDLE_VALUE)
            return LastError();
        names.clear();
        do {
            const std::wstring_view name = entry.cFileName;
            if (name != L"." && name != L"..")
                names.emplace_back(name);
        } while (FindNextFileW(find, &entry));
        const std::error_code error = GetLastError() == ERROR_NO_MORE_FILES ? std::error_code{} : LastError();
        FindClose(find);
        return error;
    }

private:
    std::mt19937_64 random_{std::random_device{}()};
};

} // namespace

TFileOperations& SystemFileOperations()
{
    static TWindowsFileOperations operations;
    return operations;
}
