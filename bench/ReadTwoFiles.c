/* The floor for `parvenix-cli show`: a C program that only reads a card's two files, whole, and exits. */
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

static int ReadWhole(const char* folder, const char* name)
{
    char path[4096];
    char bytes[4096];
    snprintf(path, sizeof path, "%s/%s", folder, name);
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    while (read(fd, bytes, sizeof bytes) > 0)
        ;
    return close(fd) == 0;
}

int main(int argc, char* argv[])
{
    return argc == 2 && ReadWhole(argv[1], "Mode.txt") && ReadWhole(argv[1], "Driver type.txt") ? 0 : 1;
}
