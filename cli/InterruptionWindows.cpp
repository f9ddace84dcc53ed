#include "Interruption.h"

#include <atomic>
#include <windows.h>

namespace {

// The exit status Windows gives a console program that Ctrl-C ends (STATUS_CONTROL_C_EXIT).
constexpr UINT ControlCExit = 0xC000013A;

std::atomic<bool> caught{false};

BOOL WINAPI Catch(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    // The second one goes on to the system's handler, which ends the program.
    return !caught.exchange(true);
}

} // namespace

void CatchInterruptions()
{
    SetConsoleCtrlHandler(Catch, TRUE);
}

bool Interrupted()
{
    return caught;
}

void EndInterrupted()
{
    ExitProcess(ControlCExit);
}
