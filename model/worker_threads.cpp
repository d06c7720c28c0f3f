#include "worker_threads.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace mnemra {

namespace {

constexpr int MostThreads = 256;

int DefaultThreads() {
    if (const char* text = std::getenv("MNEMRA_THREADS")) {
        const std::string value(text);
        if (!value.empty() && value.size() <= 3 &&
            value.find_first_not_of("0123456789") == std::string::npos) {
            const int n = std::stoi(value);
            if (n >= 1 && n <= MostThreads) return n;
        }
    }
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, unsigned{MostThreads}));
}

std::atomic<int> chosen{0};

// Waits until done() holds, or until the time is up (then false), without giving up the core:
// waking a sleeping thread takes the system tens of microseconds (more on a virtual machine),
// a good part of an epoch of a millisecond shared between two threads.
template <typename Done> bool SpinUntil(std::chrono::microseconds limit, Done done) {
    const auto until = std::chrono::steady_clock::now() + limit;
    for (int n = 1;; ++n) {
        if (done()) return true;
        if (n % 64 == 0 && std::chrono::steady_clock::now() >= until) return false;
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__)
        asm volatile("yield");
#endif
    }
}

// How long a helper keeps watching for the next call before it sleeps (epochs follow each other
// closely in a run), and how long the caller watches for its helpers to finish.
constexpr std::chrono::microseconds helperWatch{200};
constexpr std::chrono::microseconds callerWatch{2000};

// Set while this thread works on tasks shared with other threads: a call from within such a task
// runs on its own thread, since the other threads are busy with the call it came from.
thread_local bool inSharedTask = false;

struct InSharedTask {
    bool was = inSharedTask;
    InSharedTask() { inSharedTask = true; }
    ~InSharedTask() { inSharedTask = was; }
    InSharedTask(const InSharedTask&) = delete;
    InSharedTask& operator=(const InSharedTask&) = delete;
};

// One call's tasks, on this thread alone: the first exception is the lowest task's already.
ShareEnd RunAlone(int tasks, const SeatedTask& task, const ShareProgress* progress) {
    for (int n = 0; n < tasks; ++n) {
        task(n, 0);
        if (progress && *progress && !(*progress)(n + 1, tasks)) return ShareEnd::Cancelled;
    }
    return ShareEnd::Done;
}

// Helpers that sleep between calls of ShareOut: an epoch of a few milliseconds would otherwise
// spend a good part of them starting and ending threads.
class Helpers {
public:
    Helpers() = default;
    Helpers(const Helpers&) = delete;
    Helpers& operator=(const Helpers&) = delete;

    ~Helpers() {
        {
            std::lock_guard lock(mutex_);
            stopping_.store(true, std::memory_order_relaxed);
        }
        wake_.notify_all();
        for (std::thread& thread : threads_)
            thread.join();
    }

    // Runs the call with helpers helpers, or nothing when another call is under way. With beside,
    // the calling thread runs it first and then takes what tasks are left; with progress, it
    // tells progress after each task it finished.
    std::optional<ShareEnd> TryRun(int helpers, int tasks, const SeatedTask& task,
                                   const ShareProgress* progress, const std::function<void()>* beside) {
        Call call(task, tasks, progress, helpers);
        {
            std::lock_guard lock(mutex_);
            if (call_) return std::nullopt;
            while (static_cast<int>(threads_.size()) < helpers)
                threads_.emplace_back([this] { Serve(); });
            call_ = &call;
            generation_.fetch_add(1, std::memory_order_release);
        }
        wake_.notify_all();
        if (beside) {
            try {
                (*beside)();
            } catch (...) {
                call.Fail(BesideFailed, std::current_exception());
            }
        }
        Work(call, 0, true);
        {
            std::unique_lock lock(mutex_);
            call_ = nullptr; // no helper joins from now on
            if (call.active.load(std::memory_order_relaxed) != 0) {
                lock.unlock();
                SpinUntil(callerWatch, [&] { return call.active.load(std::memory_order_acquire) == 0; });
                lock.lock();
            }
            const auto left = [&] { return call.active.load(std::memory_order_relaxed) == 0; };
            // A helper's task may run long (a capacity unit without a maximum of epochs): progress
            // is asked again now and then with the count so far, so that a cancel is still heard
            // (and passed on to the tasks by what progress stops).
            while (progress && *progress && !call.cancelled && !done_.wait_for(lock, AskAgainAfter, left)) {
                lock.unlock();
                const long long done = call.done.load(std::memory_order_relaxed);
                call.told = done;
                if (!(*progress)(done, tasks)) {
                    call.cancelled = true;
                    call.stop.store(true, std::memory_order_relaxed);
                }
                lock.lock();
            }
            done_.wait(lock, left);
        }
        // Every helper has left the call: what it kept may go.
        if (call.failure) std::rethrow_exception(call.failure);
        // The other threads may have finished the last tasks: progress hears of the end all the same.
        if (progress && *progress && !call.cancelled && call.told != tasks) {
            const long long done = call.done.load(std::memory_order_relaxed);
            if (!(*progress)(done, tasks)) call.cancelled = true;
        }
        return call.cancelled ? ShareEnd::Cancelled : ShareEnd::Done;
    }

private:
    // How often the calling thread, its tasks all handed out, asks progress again while it waits.
    static constexpr auto AskAgainAfter = std::chrono::milliseconds(100);
    // beside's own failure comes before any task's.
    static constexpr int BesideFailed = -1;

    struct Call {
        Call(const SeatedTask& t, int n, const ShareProgress* p, int helpers)
            : task(t), tasks(n), progress(p), seats(helpers) {}
        const SeatedTask& task;
        const int tasks;
        const ShareProgress* progress; // told on the calling thread
        int seats;                     // helpers that may still join (changed under the lock)
        int seated = 0;                // helpers that joined (changed under the lock)
        std::atomic<int> next{0};
        std::atomic<int> active{0}; // helpers at work on it (changed under the lock)
        std::atomic<bool> stop{false};
        std::atomic<long long> done{0};
        long long told = 0;     // on the calling thread
        bool cancelled = false; // on the calling thread
        std::mutex failing;
        std::exception_ptr failure; // of the lowest task that threw
        int failedTask = 0;

        void Fail(int n, std::exception_ptr e) {
            {
                std::lock_guard lock(failing);
                if (!failure || n < failedTask) {
                    failure = std::move(e);
                    failedTask = n;
                }
            }
            stop.store(true, std::memory_order_relaxed);
        }
    };

    static void Work(Call& call, int seat, bool caller) {
        const InSharedTask inside;
        const bool tells = caller && call.progress && *call.progress;
        for (int n; !call.stop.load(std::memory_order_relaxed) &&
                    (n = call.next.fetch_add(1, std::memory_order_relaxed)) < call.tasks;) {
            try {
                call.task(n, seat);
                const long long finished = call.done.fetch_add(1, std::memory_order_relaxed) + 1;
                if (tells) {
                    call.told = finished;
                    if (!(*call.progress)(finished, call.tasks)) {
                        call.cancelled = true;
                        call.stop.store(true, std::memory_order_relaxed);
                    }
                }
            } catch (...) {
                call.Fail(n, std::current_exception());
            }
        }
    }

    void Serve() {
        std::uint64_t seen = 0;
        std::unique_lock lock(mutex_);
        for (;;) {
            if (!stopping_.load(std::memory_order_relaxed) &&
                generation_.load(std::memory_order_relaxed) == seen) {
                lock.unlock();
                SpinUntil(helperWatch, [&] {
                    return generation_.load(std::memory_order_acquire) != seen ||
                           stopping_.load(std::memory_order_relaxed);
                });
                lock.lock();
            }
            wake_.wait(lock, [&] {
                return stopping_.load(std::memory_order_relaxed) ||
                       (call_ && generation_.load(std::memory_order_relaxed) != seen);
            });
            if (stopping_.load(std::memory_order_relaxed)) return;
            seen = generation_.load(std::memory_order_relaxed);
            Call& call = *call_;
            if (call.seats == 0) continue;
            --call.seats;
            const int seat = ++call.seated;
            call.active.fetch_add(1, std::memory_order_relaxed);
            lock.unlock();
            Work(call, seat, false);
            lock.lock();
            if (call.active.fetch_sub(1, std::memory_order_release) == 1) done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    Call* call_ = nullptr;
    // Changed under the lock; atomic so that a helper watching for the next call can read them
    // without it.
    std::atomic<std::uint64_t> generation_{0};
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> threads_;
};

Helpers& TheHelpers() {
    static Helpers helpers;
    return helpers;
}

} // namespace

int WorkerThreads() {
    static const int byDefault = DefaultThreads();
    const int n = chosen.load(std::memory_order_relaxed);
    return n > 0 ? n : byDefault;
}

void SetWorkerThreads(int n) {
    chosen.store(std::clamp(n, 0, MostThreads), std::memory_order_relaxed);
}

void ShareOut(int threads, int tasks, const std::function<void(int)>& task) {
    if (threads > 1 && tasks > 1 && !inSharedTask) {
        const SeatedTask seated = [&task](int n, int) { task(n); };
        if (TheHelpers().TryRun(threads - 1, tasks, seated, nullptr, nullptr)) return;
    }
    // Busy with another call, or nothing to share: this thread does it all.
    for (int n = 0; n < tasks; ++n)
        task(n);
}

ShareEnd ShareOut(int threads, int tasks, const SeatedTask& task, const ShareProgress& progress) {
    if (threads <= 1 || tasks <= 1 || inSharedTask) return RunAlone(tasks, task, &progress);
    if (const auto end = TheHelpers().TryRun(threads - 1, tasks, task, &progress, nullptr)) return *end;
    // Long work beside another call (a sweep while an epoch runs): threads of its own.
    Helpers own;
    return *own.TryRun(threads - 1, tasks, task, &progress, nullptr);
}

void ShareOutBeside(int helpers, int tasks, const SeatedTask& task, const std::function<void()>& beside) {
    helpers = std::max(1, helpers);
    if (!inSharedTask && TheHelpers().TryRun(helpers, tasks, task, nullptr, &beside)) return;
    Helpers own;
    own.TryRun(helpers, tasks, task, nullptr, &beside);
}

} // namespace mnemra
