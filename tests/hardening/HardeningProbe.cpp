// Built with the flags every program of the project gets, it makes a call that the fortified C library
// checks: a write into a buffer of known size, of a length known only when it runs. The programs themselves
// may have no such call, where the compiler knows of no buffer's size.
#include <cstdio>

int main(int argc, char** argv)
{
    char line[32];
    return std::snprintf(line, sizeof line, "%d: %s", argc, argv[0]) < 0 ? 1 : 0;
}
