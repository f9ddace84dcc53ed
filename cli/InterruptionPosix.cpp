#include "Interruption.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace {

std::atomic<int> caught{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

void Catch(int signal)
{
    caught = signal;
}

} // namespace

void CatchInterruptions()
{
    struct sigaction action
    {
    };
    action.sa_handler = Catch;
    sigemptyset(&action.sa_mask);
    // The first one is caught and the handler is gone: the second one ends the program.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    // One that was ignored when the program started stays so: a script's job in the background is not
    // for Ctrl-C in the terminal.
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction before
        {
        };
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

bool Interrupted()
{
    return caught != 0;
}

void EndInterrupted()
{
    const int signal = caught;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    ::_exit(128 + signal);
}
