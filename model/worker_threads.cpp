#include "worker_threads.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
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

// Helpers that sleep between calls of ShareOut: an epoch of a few milliseconds would otherwise
// spend a good part of them starting and ending threads.
class Helpers {
public:
    ~Helpers() {
        {
            std::lock_guard lock(mutex_);
            stopping_.store(true, std::memory_order_relaxed);
        }
        wake_.notify_all();
        threads_.clear(); // joins
    }

    void Run(int threads, int tasks, const std::function<void(int)>& task) {
        Call call{&task, tasks, threads - 1};
        bool shared = false;
        {
            std::lock_guard lock(mutex_);
            // Busy with another call, or nothing to share: this thread does it all.
            if (!call_ && threads > 1 && tasks > 1) {
                while (static_cast<int>(threads_.size()) < threads - 1)
                    threads_.emplace_back([this] { Serve(); });
                call_ = &call;
                generation_.fetch_add(1, std::memory_order_release);
                shared = true;
            }
        }
        if (shared) wake_.notify_all();
        Work(call);
        if (!shared) return;
        std::unique_lock lock(mutex_);
        call_ = nullptr; // no helper joins from now on
        if (call.active.load(std::memory_order_relaxed) != 0) {
            lock.unlock();
            SpinUntil(callerWatch, [&] { return call.active.load(std::memory_order_acquire) == 0; });
            lock.lock();
        }
        done_.wait(lock, [&] { return call.active.load(std::memory_order_relaxed) == 0; });
    }

private:
    struct Call {
        const std::function<void(int)>* task;
        int tasks;
        int seats; // helpers that may still join
        std::atomic<int> next{0};
        std::atomic<int> active{0}; // helpers at work on it (changed under the lock)
    };

    static void Work(Call& call) {
        for (int n; (n = call.next.fetch_add(1, std::memory_order_relaxed)) < call.tasks;)
            (*call.task)(n);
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
            call.active.fetch_add(1, std::memory_order_relaxed);
            lock.unlock();
            Work(call);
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
    std::vector<JoiningThread> threads_;
};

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
    static Helpers helpers;
    helpers.Run(threads, tasks, task);
}

} // namespace mnemra
