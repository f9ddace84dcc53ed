/*
 * Stands between the tests and the system's file calls: each wrapper logs its call, then either
 * fails as the test has asked or passes it on. The __wrap_ and __real_ names follow the linker's
 * --wrap option, which sends calls of `read` to __wrap_read and calls of __real_read to the
 * library. The faults and the log are shared by the whole process, and a reset clears both, so a
 * test sets its faults after resetting.
 */
#include "WrappedSystemCalls.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

extern "C" {
ssize_t __real_read(int fd, void* buffer, std::size_t size);
ssize_t __real_write(int fd, const void* data, std::size_t size);
int __real_open(const char* path, int flags, ...);
int __real_close(int fd);
int __real_fsync(int fd);
int __real_posix_fadvise(int fd, off_t offset, off_t length, int advice);
}

namespace {

// Keeps errno as the call left it, for the caller to read.
void Log(const char* name, int fd, std::string detail = {})
{
    // Growing the log may change errno, and __wrap_open logs after the real call, when a failure's
    // errno is already set.
    const int error = errno;
    SystemCalls().push_back({name, fd, std::move(detail)});
    errno = error;
}

// Uses up one of `count` interruptions.
bool Interrupted(int& count)
{
    if (count == 0)
        return false;
    --count;
    errno = EINTR;
    return true;
}

bool IsFolder(int fd)
{
    // A descriptor whose status cannot be had counts as no folder, so its flush goes to the real
    // call.
    struct stat status
    {
    };
    return ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

TSystemCallFaults& SystemCallFaults()
{
    static TSystemCallFaults faults;
    return faults;
}

std::vector<TSystemCall>& SystemCalls()
{
    static std::vector<TSystemCall> calls;
    return calls;
}

void ResetSystemCalls()
{
    SystemCallFaults() = {};
    SystemCalls().clear();
}

extern "C" {

ssize_t __wrap_read(int fd, void* buffer, std::size_t size)
{
    Log("read", fd);
    TSystemCallFaults& faults = SystemCallFaults();
    // Interruptions are used up before a lasting error applies: with a count of 3, three reads
    // give EINTR and the fourth goes on.
    if (Interrupted(faults.readsInterrupted))
        return -1;
    if (faults.readError != 0) {
        errno = faults.readError;
        return -1;
    }
    // The cap makes short reads of real data: asked for 4096 with a cap of 7, it reads at most 7
    // bytes, and SIZE_MAX leaves the request as it is.
    return __real_read(fd, buffer, std::min(size, faults.mostRead));
}

ssize_t __wrap_write(int fd, const void* data, std::size_t size)
{
    Log("write", fd);
    TSystemCallFaults& faults = SystemCallFaults();
    if (Interrupted(faults.writesInterrupted))
        return -1;
    return __real_write(fd, data, std::min(size, faults.mostWritten));
}

int __wrap_open(const char* path, int flags, ...)
{
    mode_t mode = 0;
    // The caller passes a mode only when creating; reading an absent argument would be undefined.
    if ((flags & O_CREAT) != 0) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    // Logged after the call, since the descriptor is known only then; a failed open is logged with
    // -1.
    const int fd = __real_open(path, flags, mode);
    Log("open", fd, path);
    return fd;
}

int __wrap_close(int fd)
{
    Log("close", fd);
    return __real_close(fd);
}

int __wrap_fsync(int fd)
{
    Log("fsync", fd);
    // Files still flush normally, so a test can fail the folder's flush alone.
    if (const int error = SystemCallFaults().folderFlushError; error != 0 && IsFolder(fd)) {
        errno = error;
        return -1;
    }
    return __real_fsync(fd);
}

int __wrap_posix_fadvise(int fd, off_t offset, off_t length, int advice)
{
    Log("fadvise", fd,
        std::to_string(offset) + "," + std::to_string(length) + "," +
            (advice == POSIX_FADV_DONTNEED ? "DONTNEED" : std::to_string(advice)));
    return __real_posix_fadvise(fd, offset, length, advice);
}
}
