#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The system calls beneath the POSIX file layer, wrapped at link time (ld --wrap): each call is logged,
// and a test can make it read or write less than asked, be interrupted, or fail, the way a slow,
// interrupted or failing card makes the system's own calls do.

// What the wrapped calls do differently; all off unless a test sets it.
struct TSystemCallFaults
{
    std::size_t mostRead = SIZE_MAX;    // each read gives at most this many bytes
    std::size_t mostWritten = SIZE_MAX; // each write takes at most this many
    int readsInterrupted = 0;           // this many reads fail with EINTR before any is made
    int writesInterrupted = 0;          // and writes
    int readError = 0;                  // every read fails with this errno
    int folderFlushError = 0;           // fsync of a folder fails with this errno
};

// One call as it was made: "open", "read", "write", "fadvise", "fsync" or "close", its descriptor, and for
// "open" the path, for "fadvise" the offset, length and advice.
struct TSystemCall
{
    std::string name;
    int fd;
    std::string detail;
};

// The faults in force, and every call made since the last reset.
TSystemCallFaults& SystemCallFaults();
std::vector<TSystemCall>& SystemCalls();

// No faults, and no calls logged.
void ResetSystemCalls();
