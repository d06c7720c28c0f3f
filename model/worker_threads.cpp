#include "worker_threads.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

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

} // namespace

int WorkerThreads() {
    static const int byDefault = DefaultThreads();
    const int n = chosen.load(std::memory_order_relaxed);
    return n > 0 ? n : byDefault;
}

void SetWorkerThreads(int n) {
    chosen.store(std::clamp(n, 0, MostThreads), std::memory_order_relaxed);
}

} // namespace mnemra
