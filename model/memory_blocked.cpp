// One epoch a block of output units at a time: taken when the connection table is larger than
// one core's second-level cache and bounds show that nothing in the epoch can fail. An output
// unit's weights, net input and error depend on no other output unit, so each block is carried
// through all patterns of the epoch while it stays in the cache, instead of streaming the whole
// table from memory once per pattern. Every value is still computed by the same sweeps in the
// same order as the reference loops; only the SSE sums wait until all blocks are done, and they
// are then added in the reference order, so the bits are the same.
#include "memory_fast.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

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

} // namespace

// Large tables only, and only while the scratch arrays for every pattern stay of modest size.
bool BlockedEpochApplies(const EpochTask& task) {
    const std::size_t bytes = sizeof(ConnectionRecord) * (static_cast<std::size_t>(task.nO) + 1) *
                              (static_cast<std::size_t>(task.nI) + 1);
    const std::size_t p = static_cast<std::size_t>(task.patterns) + 1;
    return task.patterns >= 2 && bytes > secondLevelCacheBytes &&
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
    // As many output units as fill blockBytes, an even number, at least two.
    const int block = std::max(2, static_cast<int>(blockBytes / (sizeof(ConnectionRecord) * inputs)) & ~1);
    for (int k0 = 0; k0 < nO; k0 += block) {
        const int len = std::min(block, nO - k0);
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
