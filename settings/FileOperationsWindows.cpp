#include "FileOperations.h"
#include "TemporaryName.h"

#include <algorithm>
#include <random>
#include <string>
#include <windows.h>

namespace {

// Messages in the user's language from the system, as UTF-8 like the rest of the program's text, for the
// errors that the POSIX systems have no counterpart of.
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
};

// The condition the POSIX systems report where Windows reports each of these errors, so that the
// program's checks and messages are the same on every platform.
struct TErrorMeaning
{
    DWORD code;
    std::errc condition;
};
constexpr TErrorMeaning ErrorMeanings[] = {
    {ERROR_FILE_NOT_FOUND, std::errc::no_such_file_or_directory},
    {ERROR_PATH_NOT_FOUND, std::errc::no_such_file_or_directory},
    {ERROR_INVALID_DRIVE, std::errc::no_such_file_or_directory},
    {ERROR_BAD_NETPATH, std::errc::no_such_file_or_directory},
    {ERROR_BAD_NET_NAME, std::errc::no_such_file_or_directory},
    {ERROR_FILE_EXISTS, std::errc::file_exists},
    {ERROR_ALREADY_EXISTS, std::errc::file_exists},
    {ERROR_ACCESS_DENIED, std::errc::permission_denied},
    {ERROR_DISK_FULL, std::errc::no_space_on_device},
    {ERROR_HANDLE_DISK_FULL, std::errc::no_space_on_device},
    {ERROR_WRITE_PROTECT, std::errc::read_only_file_system},
    // A card reader without its card, or a card pulled out.
    {ERROR_NOT_READY, std::errc::no_such_device},
    {ERROR_NO_MEDIA_IN_DRIVE, std::errc::no_such_device},
    {ERROR_DEV_NOT_EXIST, std::errc::no_such_device},
    {ERROR_DEVICE_NOT_CONNECTED, std::errc::no_such_device},
    // The file is held open by another program.
    {ERROR_SHARING_VIOLATION, std::errc::device_or_resource_busy},
    {ERROR_LOCK_VIOLATION, std::errc::device_or_resource_busy},
    {ERROR_CRC, std::errc::io_error},
    {ERROR_SECTOR_NOT_FOUND, std::errc::io_error},
    {ERROR_READ_FAULT, std::errc::io_error},
    {ERROR_WRITE_FAULT, std::errc::io_error},
    {ERROR_GEN_FAILURE, std::errc::io_error},
    {ERROR_IO_DEVICE, std::errc::io_error},
    {ERROR_FILENAME_EXCED_RANGE, std::errc::filename_too_long},
    {ERROR_DIRECTORY, std::errc::not_a_directory},
    {ERROR_DIR_NOT_EMPTY, std::errc::directory_not_empty},
    {ERROR_NOT_SAME_DEVICE, std::errc::cross_device_link},
    {ERROR_TOO_MANY_OPEN_FILES, std::errc::too_many_files_open},
    {ERROR_NOT_ENOUGH_MEMORY, std::errc::not_enough_memory},
    {ERROR_OUTOFMEMORY, std::errc::not_enough_memory},
    {ERROR_INVALID_HANDLE, std::errc::bad_file_descriptor},
};

std::error_code LastError()
{
    return WindowsFileError(GetLastError());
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

enum class TEntry
{
    None,
    File,
    Folder
};

TEntry EntryAt(const std::filesystem::path& path)
{
    const DWORD attributes = GetFileAttributesW(SystemPath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return TEntry::None;
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? TEntry::Folder : TEntry::File;
}

// The last error of a call that named `file`. Windows says "access denied" for a folder standing where
// the file should be and "path not found" for a file standing where its folder should be; those are told
// apart as the POSIX systems tell them.
std::error_code FileError(const std::filesystem::path& file)
{
    const DWORD code = GetLastError();
    if (code == ERROR_ACCESS_DENIED && EntryAt(file) == TEntry::Folder)
        return std::make_error_code(std::errc::is_a_directory);
    if (code == ERROR_PATH_NOT_FOUND && EntryAt(file.parent_path()) == TEntry::File)
        return std::make_error_code(std::errc::not_a_directory);
    return WindowsFileError(code);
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
                return FileError(name);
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
                   : FileError(to);
    }

    std::error_code Remove(const std::filesystem::path& path) override
    {
        return DeleteFileW(SystemPath(path).c_str()) ? std::error_code{} : FileError(path);
    }

    // The renames were made write-through; Windows has no flush for a folder's entries besides.
    std::error_code FlushFolder(const std::filesystem::path&) override { return {}; }

    std::error_code ReadSmallFile(const std::filesystem::path& path, std::size_t limit,
                                  std::string& bytes) override
    {
        // Folders open too, so that one standing where the file should be is refused as not a file.
        const HANDLE file = CreateFileW(SystemPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return FileError(path);
        std::error_code error;
        BY_HANDLE_FILE_INFORMATION information{};
        if (!GetFileInformationByHandle(file, &information))
            error = LastError();
        else if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            error = std::make_error_code(std::errc::invalid_argument);
        else if (information.nFileSizeHigh != 0 || information.nFileSizeLow > limit)
            error = std::make_error_code(std::errc::file_too_large);
        else {
            bytes.resize(information.nFileSizeLow);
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
            return FileError(path);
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
        const std::filesystem::path pattern = folder.native() + L"\\*";
        const HANDLE find = FindFirstFileW(SystemPath(pattern).c_str(), &entry);
        if (find == INVALID_HANDLE_VALUE)
            return FileError(pattern);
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

    bool WriteProtected(const std::filesystem::path& file) override
    {
        const DWORD attributes = GetFileAttributesW(SystemPath(file).c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
               (attributes & FILE_ATTRIBUTE_READONLY);
    }

    std::error_code CheckFolder(const std::filesystem::path& folder) override
    {
        const std::wstring path = SystemPath(folder);
        const DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES)
            return FileError(folder);
        if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
            return std::make_error_code(std::errc::not_a_directory);
        // Opened with the right to add a file, and nothing done with it: the system refuses where the
        // user may not write, and a card whose write-protect switch is on. (A folder's own read-only
        // attribute keeps no file out.)
        const HANDLE handle =
            CreateFileW(path.c_str(), FILE_ADD_FILE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return LastError();
        CloseHandle(handle);
        return {};
    }

private:
    std::mt19937_64 random_{std::random_device{}()};
};

} // namespace

std::error_code WindowsFileError(unsigned long code)
{
    for (const TErrorMeaning& meaning : ErrorMeanings)
        if (meaning.code == code)
            return std::make_error_code(meaning.condition);
    static const TWindowsCategory category;
    return {static_cast<int>(code), category};
}

TFileOperations& SystemFileOperations()
{
    static TWindowsFileOperations operations;
    return operations;
}

std::unique_ptr<TFileOperations> NewSystemFileOperations()
{
    return std::make_unique<TWindowsFileOperations>();
}
