// Sharing tasks among threads: every task exactly once and finished when the call returns, on any
// number of threads, with tasks that wait for earlier ones, and with two calls at once; a task
// that throws on any thread, progress that cancels, and seats of a thread's own.
#include "worker_threads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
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
        std::vector<std::thread> threads;
        for (int c = 0; c < callers; ++c)
            threads.emplace_back([&faults, c] {
                for (int k = 0; k < calls && faults[static_cast<std::size_t>(c)].empty(); ++k) {
                    Tally tally(tasks);
                    mnemra::ShareOut(2, tasks, [&](int n) { tally.runs[n].fetch_add(1); });
                    faults[static_cast<std::size_t>(c)] = tally.Fault();
                }
            });
        for (std::thread& thread : threads)
            thread.join();
    }
    for (int c = 0; c < callers; ++c)
        EXPECT_EQ(faults[static_cast<std::size_t>(c)], "") << "caller " << c;
}

// The three ways to share: plain tasks, tasks with seats and progress, tasks beside the caller's
// own work (where the caller's part is beside, not a task).
enum class Way { Plain, WithProgress, Beside };

const char* NameOf(Way way) {
    return way == Way::Plain ? "plain" : way == Way::WithProgress ? "with progress" : "beside";
}

void Share(
    Way way, int threads, int tasks, const std::function<void(int)>& task,
    const std::function<void()>& beside = [] {}) {
    if (way == Way::Plain)
        mnemra::ShareOut(threads, tasks, task);
    else if (way == Way::WithProgress)
        mnemra::ShareOut(
            threads, tasks, [&](int n, int) { task(n); }, mnemra::ShareProgress());
    else
        mnemra::ShareOutBeside(
            threads - 1, tasks, [&](int n, int) { task(n); }, beside);
}

// A task that throws while helpers are still at work on the call, on the calling thread or on a
// helper: the call waits for every helper to leave its task (they write into the caller's frame
// until then) and throws the exception on the caller, never ending the program.
TEST(ShareOut, ATaskThatThrowsOnAnyThreadReachesTheCallerOnceEveryHelperHasLeft) {
    using namespace std::chrono_literals;
    for (const Way way : {Way::Plain, Way::WithProgress, Way::Beside})
        for (const bool onCaller : {true, false})
            for (const int threads : {2, 3}) {
                const std::string which = std::string(NameOf(way)) +
                                          (onCaller ? ", on the caller, " : ", on a helper, ") +
                                          std::to_string(threads) + " threads";
                constexpr int tasks = 64;
                const std::thread::id caller = std::this_thread::get_id();
                std::atomic<int> running{0}, started{0};
                std::atomic<bool> helperAtWork{false};
                std::string thrown;
                try {
                    // Written by every task until it leaves: freed when the call unwinds.
                    std::vector<int> frame(tasks, 0);
                    const auto waitForAHelper = [&] {
                        const auto until = std::chrono::steady_clock::now() + 5s;
                        while (!helperAtWork.load() && std::chrono::steady_clock::now() < until)
                            std::this_thread::sleep_for(50us);
                    };
                    Share(
                        way, threads, tasks,
                        [&](int n) {
                            ++started;
                            ++running;
                            struct Leave {
                                std::atomic<int>& running;
                                ~Leave() { --running; }
                            } leave{running};
                            const bool here = std::this_thread::get_id() == caller;
                            if (!here) helperAtWork = true;
                            if (here) waitForAHelper();
                            if (here == onCaller && way != Way::Beside)
                                throw std::runtime_error("task " + std::to_string(n));
                            if (!here && !onCaller) throw std::runtime_error("task " + std::to_string(n));
                            std::this_thread::sleep_for(2ms);
                            frame[static_cast<std::size_t>(n)] = n;
                        },
                        [&] {
                            waitForAHelper();
                            if (onCaller) throw std::runtime_error("beside");
                        });
                } catch (const std::runtime_error& e) {
                    thrown = e.what();
                }
                EXPECT_NE(thrown, "") << which;
                EXPECT_EQ(running.load(), 0) << which << ": a task was still running after the call";
                const int after = started.load();
                std::this_thread::sleep_for(5ms);
                EXPECT_EQ(started.load(), after) << which << ": a task started after the call";
                EXPECT_LT(after, tasks) << which << ": the tasks went on after the throw";
            }
}

// Of several tasks that throw, the lowest-numbered: the one a single thread meets, on any number
// of threads (every task before it was handed out, so it ran).
TEST(ShareOut, TheLowestTaskThatThrewIsThrownOnAnyNumberOfThreads) {
    for (const Way way : {Way::Plain, Way::WithProgress})
        for (const int threads : {1, 2, 3, 4}) {
            std::string thrown;
            try {
                Share(way, threads, 200, [](int n) {
                    if (n >= 37 && n % 3 != 0) throw std::runtime_error(std::to_string(n));
                });
            } catch (const std::runtime_error& e) {
                thrown = e.what();
            }
            EXPECT_EQ(thrown, "37") << NameOf(way) << ", " << threads << " threads";
        }
}

// Cancelling is an ending like any other: the call returns Cancelled, no task starts afterwards,
// and progress is told counts that only grow, on the calling thread, ending with the final count.
TEST(ShareOut, ProgressCountsOnTheCallerAndCancels) {
    for (const int threads : {1, 2, 3})
        for (const long long cancelAt : {5LL, 1000LL, 2000LL}) {
            const int tasks = 1000;
            Tally tally(tasks);
            const std::thread::id caller = std::this_thread::get_id();
            long long last = 0, calls = 0, doneWhenCancelled = -1;
            bool offCaller = false, shrank = false;
            std::atomic<bool> cancelled{false};
            std::atomic<int> startedAfterCancel{0};
            const mnemra::ShareEnd end = mnemra::ShareOut(
                threads, tasks,
                [&](int n, int) {
                    // A task that starts after the cancel lingers, so that its helper cannot
                    // take another in the moment before the call has heard the answer.
                    if (cancelled.load()) {
                        startedAfterCancel.fetch_add(1);
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    }
                    tally.runs[n].fetch_add(1);
                },
                [&](long long done, long long total) {
                    offCaller |= std::this_thread::get_id() != caller;
                    shrank |= done < last || total != tasks;
                    last = done;
                    ++calls;
                    if (done < cancelAt) return true;
                    doneWhenCancelled = done;
                    cancelled.store(true);
                    return false;
                });
            const std::string which =
                std::to_string(threads) + " threads, cancelled at " + std::to_string(cancelAt);
            EXPECT_FALSE(offCaller) << which;
            EXPECT_FALSE(shrank) << which;
            EXPECT_GT(calls, 0) << which;
            int ran = 0;
            for (int n = 0; n < tasks; ++n) {
                ASSERT_LE(tally.runs[n].load(), 1) << which;
                ran += tally.runs[n].load();
            }
            if (cancelAt <= tasks) {
                EXPECT_EQ(end, mnemra::ShareEnd::Cancelled) << which;
                // Tasks handed out before the cancel still finish, at most one a helper; none is
                // handed out after it. (The count progress was told may already be behind what
                // the helpers have finished, so the tasks are counted as they start.)
                EXPECT_GE(ran, doneWhenCancelled) << which;
                EXPECT_LE(startedAfterCancel.load(), threads - 1) << which;
            } else {
                EXPECT_EQ(end, mnemra::ShareEnd::Done) << which;
                EXPECT_EQ(tally.Fault(), "") << which;
                EXPECT_EQ(last, tasks) << which;
            }
        }
}

// Seats are a thread's own: two tasks that run at once never share one, and every seat is below
// the number of threads (beside: up to the number of helpers).
TEST(ShareOut, NoTwoThreadsShareASeat) {
    for (const bool beside : {false, true})
        for (const int threads : {2, 3, 5}) {
            const int seats = threads;
            std::unique_ptr<std::atomic<int>[]> inSeat(
                new std::atomic<int>[static_cast<std::size_t>(seats)] {});
            std::atomic<bool> shared{false}, outside{false};
            const mnemra::SeatedTask task = [&](int, int seat) {
                if (seat < 0 || seat >= seats) {
                    outside = true;
                    return;
                }
                if (inSeat[seat].fetch_add(1) != 0) shared = true;
                std::this_thread::sleep_for(std::chrono::microseconds(100));
                inSeat[seat].fetch_sub(1);
            };
            if (beside)
                mnemra::ShareOutBeside(threads - 1, 100, task, [] {});
            else
                mnemra::ShareOut(threads, 100, task, mnemra::ShareProgress());
            EXPECT_FALSE(outside) << threads << " threads" << (beside ? ", beside" : "");
            EXPECT_FALSE(shared) << threads << " threads" << (beside ? ", beside" : "");
        }
}

// A call from within a task (an epoch inside a capacity unit, a sweep inside a batch file) runs
// on that task's thread, while the outer call keeps every helper busy.
TEST(ShareOut, CallsFromWithinATaskFinish) {
    for (const int threads : {2, 3}) {
        constexpr int outer = 12, inner = 7;
        Tally tally(outer * inner);
        mnemra::ShareOut(
            threads, outer,
            [&](int n, int) {
                mnemra::ShareOut(threads, inner, [&](int k) { tally.runs[n * inner + k].fetch_add(1); });
            },
            mnemra::ShareProgress());
        EXPECT_EQ(tally.Fault(), "") << threads << " threads";
        Tally beside(outer);
        mnemra::ShareOutBeside(
            threads - 1, outer,
            [&](int n, int) {
                mnemra::ShareOut(threads, 3, [&](int k) { beside.runs[n].fetch_add(k == 1); });
            },
            [] {});
        EXPECT_EQ(beside.Fault(), "") << threads << " threads, beside";
    }
}

} // namespace
