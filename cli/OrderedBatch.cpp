#include "OrderedBatch.h"

#include <algorithm>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

enum class TState : char
{
    Waiting,
    Done,
    NotStarted
};

class TBatch
{
public:
    TBatch(std::size_t count, const std::function<void(std::size_t)>& work,
           const std::function<void(std::size_t, bool)>& report, const std::function<bool()>& stop)
        : states_(count, TState::Waiting), work_(work), report_(report), stop_(stop)
    {}

    // Takes the next folder until none is left.
    void Work()
    {
        for (;;) {
            std::size_t n = 0;
            {
                const std::lock_guard lock(mutex_);
                if (next_ == states_.size())
                    return;
                n = next_++;
                if (stop_()) {
                    Finish(n, TState::NotStarted);
                    continue;
                }
            }
            work_(n);
            const std::lock_guard lock(mutex_);
            Finish(n, TState::Done);
        }
    }

private:
    // With the lock held: reports every folder now done in order.
    void Finish(std::size_t n, TState state)
    {
        states_[n] = state;
        for (; reported_ < states_.size() && states_[reported_] != TState::Waiting; ++reported_)
            report_(reported_, states_[reported_] == TState::Done);
    }

    std::mutex mutex_;
    std::vector<TState> states_;
    std::size_t next_ = 0;
    std::size_t reported_ = 0;
    const std::function<void(std::size_t)>& work_;
    const std::function<void(std::size_t, bool)>& report_;
    const std::function<bool()>& stop_;
};

} // namespace

void RunInOrder(std::size_t count, std::size_t width, const std::function<void(std::size_t)>& work,
                const std::function<void(std::size_t, bool started)>& report,
                const std::function<bool()>& stop)
{
    TBatch batch(count, work, report, stop);
    // This thread works too: a single folder starts no thread at all.
    std::vector<std::thread> helpers;
    for (std::size_t n = 1; n < std::min(count, width); ++n) {
        try {
            helpers.emplace_back([&batch] { batch.Work(); });
        } catch (const std::system_error&) {
            break; // the system allows no more threads: those there are do the rest
        }
    }
    batch.Work();
    for (std::thread& helper : helpers)
        helper.join();
}
