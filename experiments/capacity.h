// How many patterns the memory holds: for P = 1 .. Pmax a fresh memory of zero weights stores
// the first P patterns of a pool, once with the Hebb rule for one epoch and once with the Delta
// rule with the training screen's stops; every stored pattern is then presented through the
// memory's own response, and the cosines between response and desired output and the fraction
// recalled (nearest among the P stored outputs) are tallied. The pool is a problem's own patterns,
// or random +-1 patterns drawn afresh for each of T trials.
#pragma once

#include "network_state.h"
#include "run_outcome.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace experiments {

struct CapacitySettings {
    int maxPatterns = 1;
    int trials = 1; // random pools only: a problem's own patterns are one pool
    std::uint64_t seed = 1;
    double rate = 0.1;   // both rules
    int maxEpochs = 100; // the Delta rule's maximum; 0: none, then minSSE must be given
    std::optional<double> minSSE;
};

enum class CapacityRule { Hebb, Delta };

struct CapacityPoint {
    int patterns = 0;
    CapacityRule rule = CapacityRule::Hebb;
    double meanCosine = 0.0;
    double sdCosine = 0.0; // sample standard deviation over every presentation of every trial
    double recalled = 0.0; // a fraction, 0..1
};

// The most trials a capacity run takes.
constexpr int MaxCapacityTrials = 100000;

// Nothing when the settings can be run with a pool of poolPatterns patterns (for random pools,
// pass maxPatterns itself), else one sentence saying what is wrong.
std::optional<std::string> CapacityRefusal(const CapacitySettings& settings, int poolPatterns);

// The curve of a problem's own patterns (inputs, desired outputs, counts as in a state record).
// Both rules for each P, Hebb first. Refused settings give no points; an overflow in training or
// in a response is a RunFailure.
std::vector<CapacityPoint> RunCapacity(const mnemra::Table2D<double>& inputs,
                                       const mnemra::Table2D<double>& desired, int numInputUnits,
                                       int numOutputUnits, const CapacitySettings& settings);

// The curve of random +-1 pools of N inputs and M outputs: trial t draws its pool of Pmax patterns
// from a generator seeded with TrialSeed(seed, 0, t), the inputs pattern by pattern, then the
// desired outputs, each value below(2) (0 is -1, 1 is +1); every P of that trial takes its first P.
std::vector<CapacityPoint> RunRandomCapacity(int numInputUnits, int numOutputUnits,
                                             const CapacitySettings& settings);

// Told after every unit of work (one P of one trial, both rules) how many units are done and how
// many there are; returns false to stop the run there.
using CapacityProgress = std::function<bool(long long done, long long total)>;

// The same curves, telling progress (a screen runs them on a thread of its own and shows a
// progress bar with a Cancel), with every P of every trial a unit of work shared among this thread
// and threads - 1 more. Progress is told on the calling thread after each unit it works through,
// with the count done on all threads. Cancelled, with no points, when progress stopped it. The
// numbers are the same bits for any number of threads: each trial's pool is drawn from its own
// seed, and the units' cosines are joined in trial order. A failure is that of the earliest unit
// (by trial, the largest P first), as on one thread.
using CapacityOutcome = RunOutcome<CapacityPoint>;
CapacityOutcome RunCapacity(const mnemra::Table2D<double>& inputs, const mnemra::Table2D<double>& desired,
                            int numInputUnits, int numOutputUnits, const CapacitySettings& settings,
                            const CapacityProgress& progress, int threads = 1);
CapacityOutcome RunRandomCapacity(int numInputUnits, int numOutputUnits, const CapacitySettings& settings,
                                  const CapacityProgress& progress, int threads = 1);

// Fills trial t's pool (inputs N x Pmax and desired outputs M x Pmax, zero-filled, from 1) with
// the patterns of that trial; called on the run's threads, several at a time, so it must make
// each trial's pool from the trial alone (a seed of the trial's own) and touch nothing shared.
using CapacityPoolMaker =
    std::function<void(int trial, mnemra::Table2D<double>& inputs, mnemra::Table2D<double>& desired)>;

// The curve of pools that make gives, one a trial: the random pools above are such pools, and a
// screen can give the pools of a generator.
CapacityOutcome RunMadeCapacity(int numInputUnits, int numOutputUnits, const CapacitySettings& settings,
                                const CapacityPoolMaker& make, const CapacityProgress& progress,
                                int threads = 1);

// What the Hebb rule gives on average for random +-1 patterns of N inputs: 1 / sqrt(1 + (P - 1) / N).
double HebbCapacityCurve(int patterns, int numInputUnits);

// The curve as CSV: the header patterns,rule,mean_cosine,sd_cosine,recalled and one line per P and
// rule (hebb, delta), each number in the shortest form that reads back to the same double.
std::string CapacityCsv(const std::vector<CapacityPoint>& points);

} // namespace experiments
