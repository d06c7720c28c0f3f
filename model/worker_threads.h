// How many threads the memory's epochs and the experiments may use: every core by default,
// MNEMRA_THREADS=N to choose (1 turns threading off). Whatever the number, every result is the
// same bits: work is shared out only where each part's sums stay apart and are joined in a
// fixed order.
//
// Every piece of work shared among threads goes through the ShareOut calls below: the blocked
// epoch's blocks, a sweep's trials, a capacity run's units and the files of a batch. A task that
// throws, on any thread, stops the handing out; the call returns only once every thread has left
// its task, and throws the exception of the lowest-numbered task that threw. Tasks are handed out
// in order, so every task before that one ran: it is the exception one thread would have met.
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
// call is under way, another (from a thread of a batch, say) runs its tasks on its own thread,
// as does a call from within a task.
void ShareOut(int threads, int tasks, const std::function<void(int)>& task);

// A task that keeps something of its own thread's (a copy to damage, scratch): seat is 0 on the
// calling thread and from 1 on the helpers, and no two threads of one call share a seat.
using SeatedTask = std::function<void(int task, int seat)>;

// Told on the calling thread after each task it finished, with how many tasks all threads have
// finished and how many there are; returning false cancels the tasks not yet handed out.
using ShareProgress = std::function<bool(long long done, long long total)>;

// How a call with progress ended.
enum class ShareEnd { Done, Cancelled };

// The same for long work (a sweep, a capacity run): seats from 0 to threads - 1, and progress
// (which may be empty). When the tasks have ended on other threads, progress hears the final
// count once more and may still cancel; while the calling thread waits for the other threads to
// leave their tasks, it asks progress again now and then with the count so far (the same count
// may come twice; it never falls), so that a cancel is heard while a long task runs. Tasks under
// way are not stopped by it: a long task looks for the cancel itself. While another call is under
// way, this one gets threads of its own (started and joined here); from within a task it runs on
// that task's thread.
ShareEnd ShareOut(int threads, int tasks, const SeatedTask& task, const ShareProgress& progress);

// Runs the tasks on helpers (seats 1 .. helpers, at least one helper) while the calling thread
// runs beside(), then works through whatever tasks are left itself (seat 0); returns when beside
// has returned and every task is done. beside may wait for tasks to finish, but then a task must
// not throw: it hands its failure to beside as a value. A task may wait for beside, but must stop
// waiting once beside has ended, however it ended. An exception of beside's own is thrown here
// before any task's, once every helper has left its task.
void ShareOutBeside(int helpers, int tasks, const SeatedTask& task, const std::function<void()>& beside);

} // namespace mnemra
