// One epoch a block of output units at a time. Taken when nothing in the epoch can fail (bounds
// show it) and the epoch is not tiny (blockedEpochSteps) or its table is larger than one core's
// second-level cache. An output unit's weights, net input and error depend on no other output
// unit, so each block is carried through all patterns of the epoch while it stays in the cache,
// instead of streaming the whole table from memory once per pattern.
//
// A block is first copied out of the table, weights only, into a thread's own array laid out
// for the sweeps (memory_kernels.inc): the table's records hold a WeightChange beside every
// Weight, which would take half of every vector, and a large table's columns are tens of
// kilobytes apart, a page change for every input unit. After the last pattern the weights go
// back with the last pattern's changes. So blocks can go to different threads: while a block is
// trained its thread writes only its own copy, and the table and the scratch arrays see each
// unit written by one thread once an epoch or once a pattern. Every value is still computed by
// the same operations in the same order as the reference loops; only the SSE sums wait until all
// blocks are done, and they are then added on this thread in the reference order, so the bits are
// the same on any number of threads.
#include "memory_fast.h"
#include "memory_fast_testing.h"

#include "worker_threads.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unistd.h>
#include <utility>
#include <vector>

namespace mnemra::fast {

namespace {

std::size_t TableBytes(const EpochTask& task) {
    return sizeof(ConnectionRecord) * (static_cast<std::size_t>(task.nO) + 1) *
           (static_cast<std::size_t>(task.nI) + 1);
}

EpochPath forcedPath = EpochPath::Automatic;

// The largest |Weight| is the same number whichever part of the table each thread looks at, so
// threads share the look at a large table (about a sixth of its epoch on one thread; a table in
// the cache is looked at sooner than a helper is woken; a forced blocked path shares it anyway,
// so that tests reach it cheaply).
double MaxAbsWeight(const EpochTask& task, int threads) {
    const double* table = TableData(task.connections);
    const std::size_t stride = TableStride(task.connections);
    const int parts = forcedPath == EpochPath::Blocked || TableBytes(task) > 4 * SecondLevelCacheBytes()
                          ? std::max(1, std::min(threads, task.nI))
                          : 1;
    if (parts == 1) return Sweeps().maxAbsWeight(table, stride, task.nI, task.nO);
    std::vector<double> found(static_cast<std::size_t>(parts));
    ShareOut(parts, parts, [&](const int n) {
        const int first = task.nI * n / parts, last = task.nI * (n + 1) / parts;
        // Columns first + 1 .. last, as columns 1 .. last - first of a table starting earlier.
        found[static_cast<std::size_t>(n)] = Sweeps().maxAbsWeight(
            table + static_cast<std::size_t>(first) * stride, stride, last - first, task.nO);
    });
    return *std::max_element(found.begin(), found.end());
}

// True when bounds on every magnitude the epoch can produce stay far inside the double range,
// so that no operation of the epoch can fail and no failure point has to be kept.
bool CannotFail(const EpochTask& task, int threads) {
    constexpr double limit = 1e300;
    constexpr double slack = 1.0001; // covers the rounding of up to 32767 additions
    const double maxW = MaxAbsWeight(task, threads);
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

// A block's copy takes a quarter of the cache, so that the table's lines it was copied from
// (twice its size) are still there when it goes back: with half, writing back fetched them again,
// and two threads took 1.1x to 1.4x the time (2048 x 2048 x 8 on the development machine).
std::size_t BlockBytes() {
    return SecondLevelCacheBytes() / 4;
}

double Steps(const EpochTask& task) {
    return static_cast<double>(task.patterns) * static_cast<double>(task.nI) * static_cast<double>(task.nO);
}

// The fewest output units a thread takes when threads share an epoch.
constexpr int threadUnits = 8;

// The threads an epoch is shared among: no more than there are threadUnits output units, and
// one where the epoch is too small to pay for them (a forced blocked path shares even small
// epochs, so that tests reach the threads cheaply).
int EpochThreads(const EpochTask& task) {
    const int threads = std::max(1, std::min(WorkerThreads(), task.nO / threadUnits));
    if (forcedPath == EpochPath::Blocked) return threads;
    if (Steps(task) < threadedEpochSteps) return 1;
    return threads;
}

// A block's weights copied out of the table, and its per-unit arrays (one set a thread).
struct PackedBlock {
    std::vector<double> weights, t, netP, netQ;

    void Fit(int nI, int width) {
        const std::size_t n = static_cast<std::size_t>(nI) * static_cast<std::size_t>(width);
        if (weights.size() < n) weights.resize(n);
        const std::size_t units = static_cast<std::size_t>(width);
        for (auto* v : {&t, &netP, &netQ})
            if (v->size() < units) v->resize(units);
    }
};

PackedBlock& ThePackedBlock() {
    thread_local PackedBlock block;
    return block;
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
    const bool wanted = forcedPath == EpochPath::Blocked || bytes > SecondLevelCacheBytes() ||
                        Steps(task) >= blockedEpochSteps;
    return wanted && task.patterns >= 2 &&
           p * (static_cast<std::size_t>(task.nI) + 1) <= blockedScratchDoubles &&
           p * (static_cast<std::size_t>(task.nO) + 1) <= blockedScratchDoubles &&
           CannotFail(task, EpochThreads(task));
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
    double* net2 = sc.net[2].data();
    double* err2 = sc.err[2].data();
    // As many output units a block as fill a block's share of the cache with their packed
    // weights, a multiple of 4. With more than one thread, also small enough for four blocks a
    // thread, so that a thread the rest of the machine keeps from running holds up only part of
    // the epoch.
    const int threads = EpochThreads(task);
    const std::size_t rowBytes = sizeof(double) * std::max<std::size_t>(1, static_cast<std::size_t>(nI));
    int block = std::max(4, static_cast<int>(std::min<std::size_t>(BlockBytes() / rowBytes, 1 << 20)) & ~3);
    if (threads > 1) block = std::max(4, std::min(block, (nO / (4 * threads)) & ~3));
    const int blocks = (nO + block - 1) / block;
    auto runBlock = [&](const int k0, const int len) {
        const int width = (len + 3) & ~3;
        PackedBlock& pb = ThePackedBlock();
        pb.Fit(nI, width);
        double* w = pb.weights.data();
        double* t = pb.t.data();
        double* netP = pb.netP.data();
        double* netQ = pb.netQ.data();
        double* table = TableData(task.connections) + 2 * static_cast<std::size_t>(k0);
        kernels.pack(table, stride, nI, len, width, w);
        std::fill(t + len, t + width, 0.0);
        if (!hebb) {
            kernels.responsePacked(w, nI, width, X(1), netP);
            for (int m = 0; m < len; ++m)
                t[m] = D(1)[k0 + 1 + m] - netP[m];
        }
        for (int p = 1; p <= P; ++p) {
            const bool last = p == P;
            const double* ea = &sc.eaAll[p * inputs];
            const double* d = D(p) + k0 + 1;
            if (hebb) {
                std::copy(d, d + len, t);
                kernels.learnPacked(w, nI, width, ea, t, X(p), netP, nullptr, nullptr);
            } else {
                kernels.learnPacked(w, nI, width, ea, t, X(p), netP, last ? nullptr : X(p + 1), netQ);
            }
            double* after = &sc.errAll[p * outputs] + k0 + 1;
            for (int m = 0; m < len; ++m)
                after[m] = d[m] - netP[m];
            if (!hebb && !last) {
                const double* next = D(p + 1) + k0 + 1;
                for (int m = 0; m < len; ++m)
                    t[m] = next[m] - netQ[m];
            }
        }
        // The response to the last pattern as the reference leaves it, and the weights back, each
        // with the last change (the same product, so the same bits, as the sweep added).
        for (int m = 0; m < len; ++m) {
            const int k = k0 + 1 + m;
            net2[2 * k] = netP[m];
            err2[2 * k] = sc.errAll[P * outputs + k];
        }
        kernels.unpack(w, nI, len, width, &sc.eaAll[P * inputs], t, table, stride);
    };
    auto runBlockNumber = [&](const int b) { runBlock(b * block, std::min(block, nO - b * block)); };
    if (threads <= 1 || blocks < 2) {
        for (int b = 0; b < blocks; ++b)
            runBlockNumber(b);
    } else {
        // While a block is trained, its thread writes only its own copy of it. But the table's
        // records of two neighbouring blocks share a cache line in every column, and two threads
        // writing back neighbours at once, column by column in step, pass those lines to and fro
        // 2048 times a block (that made writing back four times slower). So the blocks handed out
        // one after another lie in different parts of the table, one part a thread.
        const int parts = std::min(threads, blocks);
        const int perPart = (blocks + parts - 1) / parts;
        std::vector<int> order;
        order.reserve(static_cast<std::size_t>(blocks));
        for (int n = 0; n < perPart; ++n)
            for (int part = 0; part < parts; ++part)
                if (const int b = part * perPart + n; b < blocks) order.push_back(b);
        ShareOut(threads, blocks, [&](const int n) { runBlockNumber(order[static_cast<std::size_t>(n)]); });
    }
    // Each pattern's sum in the reference order, four patterns side by side: one sum's additions
    // wait on each other, four sums' do not.
    std::vector<double> sse(static_cast<std::size_t>(P) + 4, 0.0);
    for (int p = 1; p <= P; p += 4) {
        const int n = std::min(4, P - p + 1);
        const double* after[4];
        for (int j = 0; j < 4; ++j)
            after[j] = &sc.errAll[static_cast<std::size_t>(j < n ? p + j : p) * outputs];
        double s[4] = {0.0, 0.0, 0.0, 0.0};
        for (int k = 1; k <= nO; ++k)
            for (int j = 0; j < 4; ++j)
                s[j] = s[j] + after[j][k] * after[j][k];
        for (int j = 0; j < n; ++j)
            sse[static_cast<std::size_t>(p + j)] = s[j];
    }
    double total = 0.0;
    for (int p = 1; p <= P; ++p)
        total = total + sse[static_cast<std::size_t>(p)];
    WriteResponse(task.inputUnits, task.outputUnits, X(P), net2, err2, nI, nO);
    task.totalSSE = total;
    return total;
}

} // namespace mnemra::fast
