// How many threads the memory's epochs and the experiments may use: every core by default,
// MNEMRA_THREADS=N to choose (1 turns threading off). Whatever the number, every result is the
// same bits: work is shared out only where each part's sums stay apart and are joined in a
// fixed order.
#pragma once

#include <functional>
#include <thread>
#include <utility>

namespace mnemra {

// A thread that is joined when it is destroyed, also while an exception passes: std::jthread
// where the standard library has it. libc++ 14 (the WebAssembly build's) has not, and gets a
// std::thread that joins.
#if defined(__cpp_lib_jthread)
using JoiningThread = std::jthread;
#else
class JoiningThread {
public:
    template <typename Function> explicit JoiningThread(Function&& f) : thread_(std::forward<Function>(f)) {}
    JoiningThread(JoiningThread&&) noexcept = default;
    JoiningThread& operator=(JoiningThread&& other) noexcept {
        if (thread_.joinable()) thread_.join();
        thread_ = std::move(other.thread_);
        return *this;
    }
    ~JoiningThread() {
        if (thread_.joinable()) thread_.join();
    }

private:
    std::thread thread_;
};
#endif

// MNEMRA_THREADS when it is a whole number from 1 to 256, else the number of cores (at least 1).
// Read once; SetWorkerThreads overrides it.
int WorkerThreads();
// For tests and benchmarks: n threads from now on (n >= 1), or back to the default with 0.
void SetWorkerThreads(int n);

// Runs task(0) .. task(tasks - 1), each once, on the calling thread and up to threads - 1
// helpers that wait between calls, and returns when every task is done. Tasks are handed out
// in order of their number as threads come free, so that one thread kept from running by the
// rest of the machine holds up at most the task it has; a helper that wakes too late takes
// none. A task may wait for a lower-numbered one (it has been handed out already). While one
// call is under way, another (from a thread of a batch, say) runs its tasks on its own thread.
void ShareOut(int threads, int tasks, const std::function<void(int)>& task);

} // namespace mnemra
