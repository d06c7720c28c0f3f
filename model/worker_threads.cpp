#include "worker_threads.h"

#include <algorithm>
#include <atomic>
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

// Helpers that sleep between calls of ShareOut: an epoch of a few milliseconds would otherwise
// spend a good part of them starting and ending threads.
class Helpers {
public:
    ~Helpers() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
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
                ++generation_;
                shared = true;
            }
        }
        if (shared) wake_.notify_all();
        Work(call);
        if (!shared) return;
        std::unique_lock lock(mutex_);
        call_ = nullptr; // no helper joins from now on
        done_.wait(lock, [&] { return call.active == 0; });
    }

private:
    struct Call {
        const std::function<void(int)>* task;
        int tasks;
        int seats; // helpers that may still join
        std::atomic<int> next{0};
        int active = 0; // helpers at work on it
    };

    static void Work(Call& call) {
        for (int n; (n = call.next.fetch_add(1, std::memory_order_relaxed)) < call.tasks;)
            (*call.task)(n);
    }

    void Serve() {
        std::uint64_t seen = 0;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || (call_ && generation_ != seen); });
            if (stopping_) return;
            seen = generation_;
            Call& call = *call_;
            if (call.seats == 0) continue;
            --call.seats;
            ++call.active;
            lock.unlock();
            Work(call);
            lock.lock();
            if (--call.active == 0) done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    Call* call_ = nullptr;
    std::uint64_t generation_ = 0;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;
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
