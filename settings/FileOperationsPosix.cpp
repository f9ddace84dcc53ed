#include "FileOperations.h"
#include "TemporaryName.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

#ifdef __APPLE__
// macOS's fsync hands the bytes to the device, which may still hold them in its own cache; F_FULLFSYNC
// has the device write them out too. File systems that do not implement it refuse it: there the plain
// fsync is all there is.
int FlushToDevice(int fd)
{
    return ::fcntl(fd, F_FULLFSYNC) == 0 ? 0 : ::fsync(fd);
}

// Without the system's cache for this descriptor, its reads ask the device.
void ReadPastCache(int fd)
{
    (void)::fcntl(fd, F_NOCACHE, 1);
}
#else
int FlushToDevice(int fd)
{
    return ::fsync(fd);
}

// The file is flushed, so its cached pages are clean and can be dropped: the reads then come from the
// device. Where they cannot be dropped, the reads still show what the system holds.
void ReadPastCache(int fd)
{
    (void)::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
}
#endif

// Reads from `fd` until its end or until `limit` bytes are read.
std::error_code ReadUpTo(int fd, std::size_t limit, std::string& bytes)
{
    bytes.resize(limit);
    std::size_t done = 0;
    while (done < limit) {
        const ssize_t count = ::read(fd, bytes.data() + done, limit - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return LastError();
        if (count == 0)
            break;
        done += static_cast<std::size_t>(count);
    }
    bytes.resize(done);
    return {};
}

class TPosixFileOperations final : public TFileOperations
{
public:
    std::error_code CreateTemporary(const std::filesystem::path& target, Handle& handle,
                                    std::filesystem::path& created) override
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::filesystem::path name = TemporaryPath(target, random_());
            // Mode 0666 so that, after the rename, the file has the permissions a plain create would give.
            const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                handle = fd;
                created = name;
                return {};
            }
            if (errno != EEXIST)
                return LastError();
        }
        return std::make_error_code(std::errc::file_exists);
    }

    std::error_code WriteSome(Handle handle, const char* data, std::size_t size,
                              std::size_t& written) override
    {
        ssize_t count;
        do
            count = ::write(static_cast<int>(handle), data, size);
        while (count < 0 && errno == EINTR);
        if (count < 0)
            return LastError();
        written = static_cast<std::size_t>(count);
        return {};
    }

    std::error_code Flush(Handle handle) override
    {
        return FlushToDevice(static_cast<int>(handle)) == 0 ? std::error_code{} : LastError();
    }

    std::error_code Close(Handle handle) override
    {
        // After EINTR the descriptor is gone all the same on Linux; retrying could close another file.
        if (::close(static_cast<int>(handle)) != 0 && errno != EINTR)
            return LastError();
        return {};
    }

    std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : LastError();
    }

    std::error_code Remove(const std::filesystem::path& path) override
    {
        return ::unlink(path.c_str()) == 0 ? std::error_code{} : LastError();
    }

    std::error_code FlushFolder(const std::filesystem::path& folder) override
    {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return LastError();
        std::error_code error;
        // File systems that cannot flush a folder's entries say so with EINVAL; there is nothing to wait for.
        if (FlushToDevice(fd) != 0 && errno != EINVAL && errno != ENOTSUP)
            error = LastError();
        ::close(fd);
        return error;
    }

    std::error_code ReadSmallFile(const std::filesystem::path& path, std::size_t limit,
                                  std::string& bytes) override
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            return LastError();
        std::error_code error;
        struct stat status
        {
        };
        if (::fstat(fd, &status) != 0)
            error = LastError();
        else if (!S_ISREG(status.st_mode))
            error = std::make_error_code(std::errc::invalid_argument);
        else if (static_cast<std::size_t>(status.st_size) > limit)
            error = std::make_error_code(std::errc::file_too_large);
        else
            error = ReadUpTo(fd, static_cast<std::size_t>(status.st_size), bytes);
        ::close(fd);
        return error;
    }

    std::error_code ReadBack(const std::filesystem::path& path, std::size_t limit,
                             std::string& bytes) override
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return LastError();
        ReadPastCache(fd);
        const std::error_code error = ReadUpTo(fd, limit, bytes);
        ::close(fd);
        return error;
    }

    std::error_code ListFolder(const std::filesystem::path& folder,
                               std::vector<std::filesystem::path>& names) override
    {
        DIR* const entries = ::opendir(folder.c_str());
        if (!entries)
            return LastError();
        names.clear();
        errno = 0;
        while (const dirent* entry = ::readdir(entries)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..")
                names.emplace_back(name);
        }
        const std::error_code error = errno != 0 ? LastError() : std::error_code{};
        ::closedir(entries);
        return error;
    }

    bool WriteProtected(const std::filesystem::path& file) override
    {
        struct stat status
        {
        };
        constexpr mode_t anyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
        return ::stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
               (status.st_mode & anyWrite) == 0;
    }

    std::error_code CheckFolder(const std::filesystem::path& folder) override
    {
        struct stat status
        {
        };
        if (::stat(folder.c_str(), &status) != 0)
            return LastError();
        if (!S_ISDIR(status.st_mode))
            return std::make_error_code(std::errc::not_a_directory);
        // Also says EROFS for a file system mounted read-only, to root as well.
        return ::access(folder.c_str(), W_OK | X_OK) == 0 ? std::error_code{} : LastError();
    }

private:
    std::mt19937_64 random_{std::random_device{}()};
};

} // namespace

TFileOperations& SystemFileOperations()
{
    static TPosixFileOperations operations;
    return operations;
}

std::unique_ptr<TFileOperations> NewSystemFileOperations()
{
    return std::make_unique<TPosixFileOperations>();
}
