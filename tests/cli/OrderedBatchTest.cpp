/*
 * Checks RunInOrder, which does numbered pieces of work side by side, up to a given number at
 * once, and reports them strictly by number. Each test passes a work function, a report function
 * and a question whether to stop, and records what it sees in local variables. Those shared
 * between work calls are atomic or guarded by a mutex.
 */
#include "OrderedBatch.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The stop question for runs that are to go through to the end.
bool Never()
{
    return false;
}

TEST(OrderedBatch, ReportsInTheOrderGivenWhateverOrderTheWorkEnds)
{
    constexpr std::size_t count = 8;
    std::vector<std::size_t> reported;
    std::atomic<int> atOnce{0};
    std::atomic<int> mostAtOnce{0};
    RunInOrder(
        count, count,
        [&](std::size_t n) {
            // Counts this call in and raises the peak if needed. A failed exchange loads the
            // current peak into most, so the loop compares again: with now at 3 and a peak that
            // another thread has just set to 5, it ends without storing.
            const int now = ++atOnce;
            for (int most = mostAtOnce; now > most && !mostAtOnce.compare_exchange_weak(most, now);)
                ;
            // The later folders end first.
            std::this_thread::sleep_for((count - n) * 10ms);
            --atOnce;
        },
        [&](std::size_t n, bool started) {
            EXPECT_TRUE(started);
            reported.push_back(n);
        },
        Never);
    EXPECT_EQ(reported, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    // Not compared with 8, since how many threads overlap depends on the scheduler.
    EXPECT_GT(mostAtOnce, 1) << "the work ran side by side";
}

// A folder's line is out while later folders are still at work, not held back until all are done.
TEST(OrderedBatch, ReportsAFolderAsSoonAsItAndAllBeforeItAreDone)
{
    // Guards firstReported, which the report sets while the second folder's work may be waiting
    // for it.
    std::mutex mutex;
    std::condition_variable changed;
    bool firstReported = false;
    bool secondSawFirst = false;
    RunInOrder(
        2, 2,
        [&](std::size_t n) {
            if (n == 0)
                return;
            std::unique_lock lock(mutex);
            // The time limit turns a report that is held back into a failed test instead of one
            // that hangs. The condition is tested before waiting, so a notification that came
            // earlier is not missed.
            secondSawFirst = changed.wait_for(lock, 10s, [&] { return firstReported; });
        },
        [&](std::size_t n, bool) {
            if (n != 0)
                return;
            const std::lock_guard lock(mutex);
            firstReported = true;
            changed.notify_all();
        },
        Never);
    EXPECT_TRUE(secondSawFirst);
}

TEST(OrderedBatch, StartsNothingOnceStoppedAndStillReportsEveryFolder)
{
    std::atomic<bool> stop{false};
    std::vector<std::pair<std::size_t, bool>> reported;
    std::vector<std::size_t> worked;
    std::mutex mutex;
    RunInOrder(
        5, 2,
        [&](std::size_t n) {
            {
                // Two work calls may overlap here, and a vector cannot be appended to from two
                // threads at once.
                const std::lock_guard lock(mutex);
                worked.push_back(n);
            }
            // Stopped while the first two are under way: both still finish.
            stop = true;
            std::this_thread::sleep_for(20ms);
        },
        [&](std::size_t n, bool started) { reported.emplace_back(n, started); }, [&] { return stop.load(); });
    // At most two, not exactly two: the first call may set stop before the second has started.
    EXPECT_LE(worked.size(), 2u);
    // Must stop the test on failure, as the loop below reads five entries.
    ASSERT_EQ(reported.size(), 5u);
    for (std::size_t n = 0; n < 5; ++n) {
        EXPECT_EQ(reported[n].first, n);
        // Folders start in order, so with two worked, 0 and 1 are reported as started and 2 to 4
        // as not started.
        EXPECT_EQ(reported[n].second, n < worked.size());
    }
}

TEST(OrderedBatch, OneFolderStartsNoThread)
{
    std::thread::id worker;
    RunInOrder(
        1, 64, [&](std::size_t) { worker = std::this_thread::get_id(); }, [](std::size_t, bool) {}, Never);
    // Holds even with 64 allowed at once. A default thread id equals that of no running thread, so
    // this also fails if the work was never done.
    EXPECT_EQ(worker, std::this_thread::get_id());
}

} // namespace
