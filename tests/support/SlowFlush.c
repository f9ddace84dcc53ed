/* A stand-in for a slow card, loaded with LD_PRELOAD: fsync and fdatasync wait SLOW_FLUSH_MS milliseconds
   (200 if unset) before flushing, as a cheap card's flushes do. The tests interrupt a batch of such cards,
   and the bench measures many of them at once. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static void Wait(void)
{
    const char* const text = getenv("SLOW_FLUSH_MS");
    const long milliseconds = text ? atol(text) : 200;
    struct timespec left = {milliseconds / 1000, (milliseconds % 1000) * 1000000};
    while (nanosleep(&left, &left) != 0 && errno == EINTR)
        ;
}

/* The system's own call of that name; the object pointer is copied into the function pointer as POSIX
   allows, which ISO C does not by a cast. */
static int Real(const char* name, int fd)
{
    int (*real)(int) = NULL;
    void* const found = dlsym(RTLD_NEXT, name);
    memcpy(&real, &found, sizeof real);
    return real(fd);
}

int fsync(int fd)
{
    Wait();
    return Real("fsync", fd);
}

int fdatasync(int fd)
{
    Wait();
    return Real("fdatasync", fd);
}
