// Sharing tasks among threads: every task exactly once and finished when the call returns, on any
// number of threads, with tasks that wait for earlier ones, and with two calls at once.
#include "worker_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Tally {
    explicit Tally(int tasks) : runs(new std::atomic<int>[static_cast<std::size_t>(tasks)] {}), size(tasks) {}
    std::unique_ptr<std::atomic<int>[]> runs;
    int size;
    // Empty when every task ran exactly once, else the first that did not.
    std::string Fault() const {
        for (int n = 0; n < size; ++n)
            if (const int r = runs[n].load(); r != 1)
                return "task " + std::to_string(n) + " ran " + std::to_string(r) + " times";
        return {};
    }
};

TEST(ShareOut, EveryTaskOnceAndDoneOnReturn) {
    for (const int threads : {1, 2, 3, 5})
        for (const int tasks : {0, 1, 2, 3, 17, 200}) {
            Tally tally(tasks);
            std::vector<double> results(static_cast<std::size_t>(tasks), 0.0);
            mnemra::ShareOut(threads, tasks, [&](int n) {
                tally.runs[n].fetch_add(1);
                results[static_cast<std::size_t>(n)] = n * 0.5; // read below without a lock
            });
            EXPECT_EQ(tally.Fault(), "") << threads << " threads, " << tasks << " tasks";
            for (int n = 0; n < tasks; ++n)
                ASSERT_EQ(results[static_cast<std::size_t>(n)], n * 0.5) << threads << " threads";
        }
}

// As the blocks of an epoch do: a task waits for one handed out before it.
TEST(ShareOut, TasksWaitingForEarlierOnesFinish) {
    for (const int threads : {1, 2, 3, 4}) {
        const int tasks = 64;
        std::unique_ptr<std::atomic<bool>[]> done(new std::atomic<bool>[tasks] {});
        Tally tally(tasks);
        mnemra::ShareOut(threads, tasks, [&](int n) {
            if (n >= tasks / 2)
                while (!done[n - tasks / 2].load(std::memory_order_acquire))
                    done[n - tasks / 2].wait(false, std::memory_order_acquire);
            tally.runs[n].fetch_add(1);
            done[n].store(true, std::memory_order_release);
            done[n].notify_all();
        });
        EXPECT_EQ(tally.Fault(), "") << threads << " threads";
    }
}

// Files of a batch train side by side, each epoch sharing out its blocks: the calls overlap.
TEST(ShareOut, CallsFromSeveralThreadsAtOnce) {
    constexpr int callers = 3, calls = 50, tasks = 9;
    std::vector<std::string> faults(callers);
    {
        std::vector<mnemra::JoiningThread> threads;
        for (int c = 0; c < callers; ++c)
            threads.emplace_back([&faults, c] {
                for (int k = 0; k < calls && faults[static_cast<std::size_t>(c)].empty(); ++k) {
                    Tally tally(tasks);
                    mnemra::ShareOut(2, tasks, [&](int n) { tally.runs[n].fetch_add(1); });
                    faults[static_cast<std::size_t>(c)] = tally.Fault();
                }
            });
    }
    for (int c = 0; c < callers; ++c)
        EXPECT_EQ(faults[static_cast<std::size_t>(c)], "") << "caller " << c;
}

} // namespace
