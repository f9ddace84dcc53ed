/* The floor for `parvenix-cli write` into one folder: a C program that makes the same system calls as the
   SAVE reference of SaveBench.cpp (list the folder; for each file write a temporary, fsync, close, read it
   back past the cache, rename it over the file; fsync the folder) with the Velmo defaults, and exits. */
#define _GNU_SOURCE
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

static int WriteDirectly(const char* folder, const char* name, const char* bytes)
{
    char target[4096];
    char temporary[4200];
    char stored[256];
    const size_t size = strlen(bytes);
    snprintf(target, sizeof target, "%s/%s", folder, name);
    snprintf(temporary, sizeof temporary, "%s.new", target);
    const int fd = open(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return 0;
    const int written = write(fd, bytes, size) == (ssize_t)size;
    const int flushed = fsync(fd) == 0;
    if (close(fd) != 0 || !written || !flushed)
        return 0;
    const int readFd = open(temporary, O_RDONLY | O_CLOEXEC);
    if (readFd < 0)
        return 0;
    (void)posix_fadvise(readFd, 0, 0, POSIX_FADV_DONTNEED);
    const ssize_t count = read(readFd, stored, size + 1);
    const int same = count == (ssize_t)size && memcmp(stored, bytes, size) == 0;
    return close(readFd) == 0 && same && rename(temporary, target) == 0;
}

static int ListFolder(const char* folder)
{
    DIR* const entries = opendir(folder);
    if (!entries)
        return 0;
    while (readdir(entries))
        ;
    return closedir(entries) == 0;
}

static int FlushFolder(const char* folder)
{
    const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    const int flushed = fsync(fd) == 0;
    return close(fd) == 0 && flushed;
}

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    const char* folder = argv[1];
    return ListFolder(folder) &&
                   WriteDirectly(folder, "Mode.txt",
                                 "BRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,0,0\"\r\n") &&
                   WriteDirectly(folder, "Driver type.txt", "WS2813") && FlushFolder(folder)
               ? 0
               : 1;
}
