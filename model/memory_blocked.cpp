// One epoch a block of output units at a time. Taken when nothing in the epoch can fail (bounds
// show it) and either the connection table is larger than one core's second-level cache or the
// epoch is large enough to be shared among threads. An output unit's weights, net input and
// error depend on no other output unit, so each block is carried through all patterns of the
// epoch while it stays in the cache, instead of streaming the whole table from memory once per
// pattern; and blocks can go to different threads, each writing only its own units' weights and
// its own slices of the scratch arrays (never two neighbouring blocks at once, so that no cache
// line is written by two threads). Every value is still computed by the same sweeps in the
// same order as the reference loops; only the SSE sums wait until all blocks are done, and they
// are then added on this thread in the reference order, so the bits are the same on any number
// of threads.
#include "memory_fast.h"

#include "worker_threads.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <memory>
#include <unistd.h>
#include <utility>
#include <vector>

namespace mnemra::fast {

namespace {

// True when bounds on every magnitude the epoch can produce stay far inside the double range,
// so that no operation of the epoch can fail and no failure point has to be kept.
bool CannotFail(const EpochTask& task) {
    constexpr double limit = 1e300;
    constexpr double slack = 1.0001; // covers the rounding of up to 32767 additions
    const double maxW =
        Sweeps().maxAbsWeight(TableData(task.connections), TableStride(task.connections), task.nI, task.nO);
    if (!(maxW < limit)) return false;
    double maxX = 0.0, maxSumX = 0.0, maxD = 0.0;
    for (int p = 1; p <= task.patterns; ++p) {
        double sum = 0.0;
        for (int i = 1; i <= task.nI; ++i) {
            const double a = std::fabs(task.problem.InputPatterns.Column(p)[i]);
            if (!(a < limit)) return false;
            maxX = std::max(maxX, a);
            sum += a;
        }
        maxSumX = std::max(maxSumX, sum * slack);
        for (int k = 1; k <= task.nO; ++k) {
            const double d = std::fabs(task.problem.DesiredOutputs.Column(p)[k]);
            if (!(d < limit)) return false;
            maxD = std::max(maxD, d);
        }
    }
    const double eta = std::fabs(task.problem.LearningRate);
    const double maxEa = eta * maxX * slack;
    if (!(maxEa < limit)) return false;
    double m = maxW;
    double total = 0.0;
    for (int p = 1; p <= task.patterns; ++p) {
        const double teach = task.hebb ? maxD : (maxD + m * maxSumX) * slack;
        const double change = maxEa * teach * slack;
        m = (m + change) * slack;
        const double e = (maxD + m * maxSumX) * slack;
        total = (total + static_cast<double>(task.nO) * e * e * slack) * slack;
        if (!(teach < limit && change < limit && m < limit && e < limit && total < limit)) return false;
    }
    return true;
}

EpochPath forcedPath = EpochPath::Automatic;

std::size_t BlockBytes() {
    return SecondLevelCacheBytes() / 2;
}

double Steps(const EpochTask& task) {
    return static_cast<double>(task.patterns) * static_cast<double>(task.nI) * static_cast<double>(task.nO);
}

std::size_t TableBytes(const EpochTask& task) {
    return sizeof(ConnectionRecord) * (static_cast<std::size_t>(task.nO) + 1) *
           (static_cast<std::size_t>(task.nI) + 1);
}

// The narrowest block of output units when threads share an epoch: 8 units are 64 bytes of errors
// and 128 of weights, so no cache line holds units of two blocks that are not neighbours.
constexpr int seamUnits = 8;

// The threads an epoch is shared among: no more than there are blocks of seamUnits output
// units, and one where the epoch is too small to pay for them, or its table fits in the
// second-level caches of the threads together. Such a table is trained at in-cache speed by one
// thread, and two gained nothing dependable on the two-core development machine: a 256 x 256
// table of 64 patterns ran 0.45x to 1.6x the speed of one thread from run to run (it ran at
// half the speed before neighbouring blocks were kept apart), while a 2048 x 2048 table of 8
// patterns ran 1.0x to 1.7x. TrainEpoch/.../256/256/64/Shared/Threads/N measures it anew.
// (A forced blocked path shares even small epochs, so that tests reach the threads cheaply.)
int EpochThreads(const EpochTask& task) {
    const int threads = std::max(1, std::min(WorkerThreads(), task.nO / seamUnits));
    if (forcedPath == EpochPath::Blocked) return threads;
    if (Steps(task) < threadedEpochSteps ||
        TableBytes(task) <= SecondLevelCacheBytes() * static_cast<std::size_t>(threads))
        return 1;
    return threads;
}

} // namespace

std::size_t SecondLevelCacheBytes() {
    static const std::size_t bytes = [] {
#if defined(_SC_LEVEL2_CACHE_SIZE)
        // Linux with glibc; 0 or -1 where the processor does not say (as under emulation).
        const long reported = sysconf(_SC_LEVEL2_CACHE_SIZE);
        if (reported >= (64L << 10) && reported <= (256L << 20)) return static_cast<std::size_t>(reported);
#endif
        return fallbackSecondLevelCacheBytes;
    }();
    return bytes;
}

void ForceEpochPath(EpochPath path) {
    forcedPath = path;
}

// Only while the scratch arrays for every pattern stay of modest size.
bool BlockedEpochApplies(const EpochTask& task) {
    if (forcedPath == EpochPath::Fused) return false;
    const std::size_t bytes = TableBytes(task);
    const std::size_t p = static_cast<std::size_t>(task.patterns) + 1;
    const bool wanted =
        forcedPath == EpochPath::Blocked || bytes > SecondLevelCacheBytes() || EpochThreads(task) > 1;
    return wanted && task.patterns >= 2 &&
           p * (static_cast<std::size_t>(task.nI) + 1) <= blockedScratchDoubles &&
           p * (static_cast<std::size_t>(task.nO) + 1) <= blockedScratchDoubles && CannotFail(task);
}

double BlockedEpoch(const EpochTask& task) {
    const Problem& pr = task.problem;
    const int nI = task.nI, nO = task.nO, P = task.patterns;
    const bool hebb = task.hebb;
    const Kernels& kernels = Sweeps();
    Scratch& sc = TheScratch();
    sc.Fit(nI, nO);
    sc.FitEpoch(P, nI, nO);
    auto X = [&pr](int p) { return pr.InputPatterns.Column(p); };
    auto D = [&pr](int p) { return pr.DesiredOutputs.Column(p); };
    const std::size_t stride = TableStride(task.connections);
    const std::size_t inputs = static_cast<std::size_t>(nI) + 1;
    const std::size_t outputs = static_cast<std::size_t>(nO) + 1;
    for (int p = 1; p <= P; ++p)
        for (int i = 1; i <= nI; ++i)
            sc.eaAll[p * inputs + i] = pr.LearningRate * X(p)[i];
    double* net[3] = {sc.net[0].data(), sc.net[1].data(), sc.net[2].data()};
    double* err[3] = {sc.err[0].data(), sc.err[1].data(), sc.err[2].data()};
    double* t = sc.t.data();
    // As many output units a block as fill a block's share of the cache, an even number, at least
    // two. With more than one thread, also at least seamUnits wide, and small enough for two
    // blocks a thread, so that a thread the rest of the machine keeps from running holds up
    // only part of the epoch (four a thread cost a fifth more time on one core: blocks of 32
    // units, too narrow for the wide sweeps, and more of them).
    const int threads = EpochThreads(task);
    int block = std::max(2, static_cast<int>(BlockBytes() / (sizeof(ConnectionRecord) * inputs)) & ~1);
    if (threads > 1) block = std::max(seamUnits, std::min(block, (nO / (2 * threads)) & ~1));
    const int blocks = (nO + block - 1) / block;
    auto runBlock = [&](const int k0, const int len) {
        const std::size_t off = 2 * static_cast<std::size_t>(k0);
        double* table = TableData(task.connections) + off;
        auto blockErrors = [&](const double* d, const double* n, double* e) {
            for (int k = k0 + 1; k <= k0 + len; ++k)
                e[2 * k] = e[2 * k + 1] = d[k] - n[2 * k];
        };
        int b = 0;
        if (!hebb) {
            kernels.response(table, stride, nI, len, X(1), net[0] + off);
            blockErrors(D(1), net[0], err[0]);
        }
        for (int p = 1; p <= P; ++p) {
            const bool last = p == P;
            const double* ea = &sc.eaAll[p * inputs];
            const double* d = D(p);
            if (hebb) {
                for (int k = k0 + 1; k <= k0 + len; ++k)
                    t[2 * k] = t[2 * k + 1] = d[k];
                kernels.learn(table, stride, nI, len, ea, t + off, X(p), net[2] + off, nullptr, nullptr);
            } else {
                kernels.learn(table, stride, nI, len, ea, err[b] + off, X(p), net[2] + off,
                              last ? nullptr : X(p + 1), net[b ^ 1] + off);
            }
            double* after = &sc.errAll[p * outputs];
            for (int k = k0 + 1; k <= k0 + len; ++k) {
                const double e = d[k] - net[2][2 * k];
                after[k] = e;
                err[2][2 * k] = e;
            }
            if (!hebb && !last) {
                blockErrors(D(p + 1), net[b ^ 1], err[b ^ 1]);
                b ^= 1;
            }
        }
    };
    auto runBlockNumber = [&](const int b) { runBlock(b * block, std::min(block, nO - b * block)); };
    if (threads <= 1 || blocks < 3) {
        for (int b = 0; b < blocks; ++b)
            runBlockNumber(b);
    } else {
        // Two neighbouring blocks are never trained at once, or two threads would write the same
        // cache lines at their edge, in every column of the table and of the scratch arrays, for
        // every pattern. So the even-numbered blocks go first, and each odd-numbered one once the
        // blocks beside it are done (they have been handed out before it).
        const int even = (blocks + 1) / 2;
        const std::unique_ptr<std::atomic<bool>[]> done(
            new std::atomic<bool>[static_cast<std::size_t>(blocks)] {});
        auto awaitBlock = [&](const int b) {
            while (!done[b].load(std::memory_order_acquire))
                done[b].wait(false, std::memory_order_acquire);
        };
        ShareOut(threads, blocks, [&](const int n) {
            const int b = n < even ? 2 * n : 2 * (n - even) + 1;
            if (b % 2 == 1) {
                awaitBlock(b - 1);
                if (b + 1 < blocks) awaitBlock(b + 1);
            }
            runBlockNumber(b);
            if (b % 2 == 0) {
                done[b].store(true, std::memory_order_release);
                done[b].notify_all();
            }
        });
    }
    double total = 0.0;
    for (int p = 1; p <= P; ++p) {
        const double* after = &sc.errAll[p * outputs];
        double sse = 0.0;
        for (int k = 1; k <= nO; ++k)
            sse = sse + after[k] * after[k];
        total = total + sse;
    }
    WriteResponse(task.inputUnits, task.outputUnits, X(P), net[2], err[2], nI, nO);
    task.totalSSE = total;
    return total;
}

} // namespace mnemra::fast
