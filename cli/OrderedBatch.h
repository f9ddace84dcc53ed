#pragma once

#include <cstddef>
#include <functional>

// Work on many folders side by side, its reports in the order the folders were given: a card that takes
// long holds back the lines after its own, never the work on the others.

// Calls work(n) for every n below `count`, on up to `width` threads at once, and report(n, started) in the
// order of n as soon as work(n) and all work before it have returned; never two reports at once. Once
// stop() says so no further work starts, and the work not started is reported all the same, with started
// false. work must not throw.
void RunInOrder(std::size_t count, std::size_t width, const std::function<void(std::size_t)>& work,
                const std::function<void(std::size_t, bool started)>& report,
                const std::function<bool()>& stop);
