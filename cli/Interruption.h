#pragma once

// Ctrl-C and SIGTERM while cards are written (on Windows the console's Ctrl-C and Ctrl-Break): the program
// starts no new card and lets those under way finish, then ends as the interruption asked. A second one
// ends it at once, as if nothing had caught the first. One file per platform.

// Catches them from now on.
void CatchInterruptions();

// Whether one was caught.
[[nodiscard]] bool Interrupted();

// Ends the program as the caught interruption would have, now that the work under way is done: by the same
// signal, so that a shell sees it and stops its loop too (Windows: with the exit status of a console program
// stopped by Ctrl-C).
[[noreturn]] void EndInterrupted();
