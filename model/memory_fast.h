// The fast paths of the memory, internal to this folder. They compute the bits of
// memory_reference.h with vector sweeps over scratch arrays, and hand over to the reference loops
// whenever a value could leave the double range, so that a failure stops at the same element.
//
//   memory_kernels.inc / .cpp  the vector sweeps and the choice of a kernel set for this processor
//   memory_fast.cpp            single operations (ComputeResponse, the learning steps)
//   memory_epoch.cpp           a whole epoch fused, with failure points kept
//   memory_blocked.cpp         a whole epoch a block of output units at a time, shared among threads
#pragma once

#include "memory.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace mnemra::fast {

// ---- The sizes that choose a path, named here only.

// One core's second-level cache as the system reports it (1 MiB on the development machine),
// else 2 MiB. A connection table larger than this is trained a block of output units at a time
// (memory_blocked.cpp), each block's copy a quarter of it, so that the copy, the table's lines it
// came from and what streams past it (a pattern's inputs, eta * x) stay in that cache through all
// patterns.
std::size_t SecondLevelCacheBytes();
constexpr std::size_t fallbackSecondLevelCacheBytes = std::size_t{2} << 20;
// An epoch of at least this many connection steps (patterns x inputs x outputs) is trained a block
// of output units at a time even where its table fits in the cache (memory_blocked.cpp): the
// blocked sweeps do twice the work a vector, and below this, copying the blocks costs more than
// that saves (on the development machine, one thread: 16 x 16 x 8 took 1.2x the time of the
// fused epoch, 32 x 32 x 8 0.8x, 64 x 64 x 16 0.5x, 200 x 100 x 50 0.35x).
constexpr double blockedEpochSteps = 1 << 12;
// With more than one thread, an epoch is shared out in blocks only when it has at least this many
// connection steps (memory_blocked.cpp): handing blocks to a helper costs some tens of
// microseconds (on two cores, two threads ran 128 x 128 x 32, 2^19 steps, 1.5x the speed of one,
// and 200 x 100 x 50 1.6x).
constexpr double threadedEpochSteps = 1 << 19;
// The blocked epoch keeps eta * x and the errors of every pattern: at most 4 Mi doubles of each.
constexpr std::size_t blockedScratchDoubles = std::size_t{4} << 20;
// Up to this many doubles per table column (32 output units) the sweeps keep every net input
// sum in a register across all input units.
constexpr std::size_t narrowColumns = 64;

// ---- The vector sweeps (memory_kernels.inc), one set per kind of processor.

// A column of the connection table is read as doubles: (Weight, WeightChange) per output unit.
struct Kernels {
    // net = the net inputs for inputs x (Weight lanes); other lanes zero.
    void (*response)(const double* table, std::size_t stride, int nI, int nO, const double* x, double* net);
    // response and the largest |Weight| in one pass (infinity when a weight is not finite).
    double (*responseAndMax)(const double* table, std::size_t stride, int nI, int nO, const double* x,
                             double* net);
    double (*maxAbsWeight)(const double* table, std::size_t stride, int nI, int nO);
    // One learning step (changes ea(i) * t(k), both lanes of t), with the responses to xp and xq
    // from the new weights when netP and xq are given.
    void (*learn)(double* table, std::size_t stride, int nI, int nO, const double* ea, const double* t2,
                  const double* xp, double* netP, const double* xq, double* netQ);
    // The same two on a block of output units copied out of the table, weights only
    // (memory_blocked.cpp): width units, a multiple of 4, one plain double each.
    void (*responsePacked)(const double* w, int nI, int width, const double* x, double* net);
    void (*learnPacked)(double* w, int nI, int width, const double* ea, const double* t, const double* xp,
                        double* netP, const double* xq, double* netQ);
    // A block's Weights into packed chunks (width - len zeros after them), and back with each
    // WeightChange ea(i) * t(k).
    void (*pack)(const double* table, std::size_t stride, int nI, int len, int width, double* w);
    void (*unpack)(const double* w, int nI, int len, int width, const double* ea, const double* t,
                   double* table, std::size_t stride);
};

// The kernel set for this processor (memory_kernels.cpp).
const Kernels& Sweeps();

// ---- Scratch arrays, allocated once for the largest network seen (per thread).

struct Scratch {
    std::vector<double> ea;     // eta * x(i, p)
    std::vector<double> t;      // teaching signal, both lanes
    std::vector<double> net[4]; // net inputs, Weight lane
    std::vector<double> err[4]; // errors, both lanes
    std::vector<double> eaAll;  // eta * x(i, p) of every pattern (blocked epochs)
    std::vector<double> errAll; // the errors of every pattern after its step (blocked epochs)

    void Fit(int nI, int nO) {
        const std::size_t units = 2 * (static_cast<std::size_t>(nO) + 1);
        if (ea.size() < static_cast<std::size_t>(nI) + 1) ea.resize(static_cast<std::size_t>(nI) + 1);
        if (t.size() < units) t.resize(units);
        for (auto& v : net)
            if (v.size() < units) v.resize(units);
        for (auto& v : err)
            if (v.size() < units) v.resize(units);
    }
    void FitEpoch(int patterns, int nI, int nO) {
        const std::size_t p = static_cast<std::size_t>(patterns) + 1;
        if (eaAll.size() < p * (static_cast<std::size_t>(nI) + 1))
            eaAll.resize(p * (static_cast<std::size_t>(nI) + 1));
        if (errAll.size() < p * (static_cast<std::size_t>(nO) + 1))
            errAll.resize(p * (static_cast<std::size_t>(nO) + 1));
    }
};

Scratch& TheScratch();

inline double* TableData(ConnectionTable& c) {
    return reinterpret_cast<double*>(c.Column(0));
}
inline std::size_t TableStride(const ConnectionTable& c) {
    return 2 * c.Stride();
}

// e = d - net for every output unit, both lanes; false when one of them is not finite.
inline bool Errors(const double* d, const double* net, double* err, int nO) {
    bool finite = true;
    for (int k = 1; k <= nO; ++k) {
        const double e = d[k] - net[2 * k];
        err[2 * k] = e;
        err[2 * k + 1] = e;
        finite &= std::isfinite(e);
    }
    return finite;
}

// PatternSSE on a scratch error array, in the same order; not finite when it overflowed.
inline double ScratchSSE(const double* err, int nO) {
    double sum = 0.0;
    for (int k = 1; k <= nO; ++k)
        sum = sum + err[2 * k] * err[2 * k];
    return sum;
}

// The unit fields as ComputeResponse leaves them.
inline void WriteResponse(UnitArray& in, UnitArray& out, const double* x, const double* net,
                          const double* err, int nI, int nO) {
    for (int i = 1; i <= nI; ++i)
        in[i].Activity = x[i];
    for (int k = 1; k <= nO; ++k) {
        out[k].NetInput = net[2 * k];
        out[k].Activity = net[2 * k];
        out[k].Error = err[2 * k];
    }
}

// Computes eta * x(i, p) into sc.ea and the bound of every weight change. Returns false when a
// change or a new weight could leave the double range; the caller then takes the reference path.
// maxW is the largest |Weight| (refreshed here if the running bound has become too loose).
inline bool PrepareLearning(const Kernels& kernels, ConnectionTable& c, const double* x, const double* t,
                            double eta, int nI, int nO, double& maxW, double& bound, Scratch& sc) {
    bound = 0.0;
    if (nI == 0 || nO == 0) return true; // no change is computed at all
    double maxEa = 0.0;
    bool finite = true;
    for (int i = 1; i <= nI; ++i) {
        const double ea = eta * x[i];
        sc.ea[i] = ea;
        finite &= std::isfinite(ea);
        maxEa = std::max(maxEa, std::fabs(ea));
    }
    double maxT = 0.0;
    for (int k = 1; k <= nO; ++k) {
        finite &= std::isfinite(t[2 * k]);
        maxT = std::max(maxT, std::fabs(t[2 * k]));
    }
    if (!finite) return false;
    // Rounding is monotonic, so no change exceeds maxEa * maxT and no new weight maxW + that.
    bound = maxEa * maxT;
    if (!std::isfinite(bound)) return false;
    if (!std::isfinite(maxW + bound)) {
        maxW = kernels.maxAbsWeight(TableData(c), TableStride(c), nI, nO);
        if (!std::isfinite(maxW + bound)) return false;
    }
    return true;
}

// ---- Single operations (memory_fast.cpp). The pattern's columns x and d are given (null for a
// ---- count of zero); p and the problem serve the reference loops when those take over.

void ComputeResponse(const Problem& problem, ConnectionTable& c, UnitArray& in, UnitArray& out, int p,
                     const double* x, const double* d, int nI, int nO);
void HebbLearning(const Problem& problem, ConnectionTable& c, UnitArray& in, UnitArray& out, int p,
                  const double* x, const double* d, int nI, int nO);
void DeltaLearning(const Problem& problem, ConnectionTable& c, UnitArray& in, UnitArray& out, int p,
                   const double* x, const double* d, int nI, int nO);

// ---- Whole epochs (memory_epoch.cpp, memory_blocked.cpp).

// What one epoch works on. TotalSSE is written as the plain sequence would write it.
struct EpochTask {
    Problem problem;
    bool hebb; // LearningRule is "Hebb"; any other text is the Delta rule
    ConnectionTable& connections;
    UnitArray& inputUnits;
    UnitArray& outputUnits;
    double& totalSSE;
    int nI, nO, patterns;
};

// One epoch on the fastest path that gives the plain sequence's bits (memory_epoch.cpp).
double TrainEpoch(const EpochTask& task);

// The blocked path: whether it takes this epoch (not a tiny one, or a large table;
// nothing can fail), and the epoch.
bool BlockedEpochApplies(const EpochTask& task);
double BlockedEpoch(const EpochTask& task);

} // namespace mnemra::fast
