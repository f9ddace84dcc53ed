// parvenix-cli: the configuration of a Velmo or Sarnik card shown, checked and written from a terminal or a
// script, with the same reader and writer as the editors.

#include "Console.h"
#include "Program.h"

int main(int argc, char* argv[])
{
    return RunProgram(ProgramArguments(argc, argv));
}
