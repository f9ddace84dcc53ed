#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

// The few system calls that writing the configuration files makes, behind one interface so that tests
// can make any of them fail the way a full, read-only or failing card would.
class TFileOperations
{
public:
    using Handle = std::intptr_t;

    virtual ~TFileOperations() = default;

    // Creates a new, empty file for writing beside `target`, at a TemporaryPath that no other file has, and
    // returns its path.
    virtual std::error_code CreateTemporary(const std::filesystem::path& target, Handle& handle,
                                            std::filesystem::path& created) = 0;
    // Writes some of `size` bytes and says how many in `written`; fewer than asked is not an error.
    virtual std::error_code WriteSome(Handle handle, const char* data, std::size_t size,
                                      std::size_t& written) = 0;
    // Flushes the file's bytes to the device.
    virtual std::error_code Flush(Handle handle) = 0;
    virtual std::error_code Close(Handle handle) = 0;
    // Replaces `to` by `from` in one step.
    virtual std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual std::error_code Remove(const std::filesystem::path& path) = 0;
    // Flushes the folder's entries, so that renames in it survive pulling the card.
    virtual std::error_code FlushFolder(const std::filesystem::path& folder) = 0;
    // Reads a regular file of at most `limit` bytes whole; a missing file is no_such_file_or_directory.
    virtual std::error_code ReadSmallFile(const std::filesystem::path& path, std::size_t limit,
                                          std::string& bytes) = 0;
    // Reads at most `limit` bytes of a file that was just flushed, from the device itself rather than
    // from the system's cache wherever the system allows it.
    virtual std::error_code ReadBack(const std::filesystem::path& path, std::size_t limit,
                                     std::string& bytes) = 0;
    // The names of the folder's entries, without the folder.
    virtual std::error_code ListFolder(const std::filesystem::path& folder,
                                       std::vector<std::filesystem::path>& names) = 0;
    // Whether `file` exists and is marked as not to be changed: no write permission in its mode at all
    // (which is how Linux shows a FAT card's read-only attribute), or the read-only attribute on Windows.
    // Asked of the file itself rather than of the user's rights, which let root replace anything.
    virtual bool WriteProtected(const std::filesystem::path& file) = 0;
    // Whether files could be made in `folder`, asked without writing anything: it exists, is a folder,
    // and the system lets this program write into it.
    virtual std::error_code CheckFolder(const std::filesystem::path& folder) = 0;
};

// The real file system of this platform, shared by the windows and a program's single saves.
TFileOperations& SystemFileOperations();

// The real file system with state of its own, for a save that runs beside others in another thread.
[[nodiscard]] std::unique_ptr<TFileOperations> NewSystemFileOperations();

#ifdef _WIN32
// A Windows error (from GetLastError) as the file operations report it: the condition that the POSIX
// systems report in its place, with their message, where there is one; else the system's own code and
// text.
[[nodiscard]] std::error_code WindowsFileError(unsigned long code);
#endif
