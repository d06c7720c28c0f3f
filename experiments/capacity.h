// How many patterns the memory holds: for P = 1 .. Pmax a fresh memory of zero weights stores
// the first P patterns of a pool, once with the Hebb rule for one epoch and once with the Delta
// rule with the training screen's stops; every stored pattern is then presented through the
// memory's own response, and the cosines between response and desired output and the fraction
// recalled (nearest among the P stored outputs) are tallied. The pool is a problem's own patterns,
// or random +-1 patterns drawn afresh for each of T trials.
#pragma once

#include "memory.h"
#include "network_state.h"
#include "refusals.h"
#include "run_outcome.h"

#include <cstdint>
#include <functional>
#include <memory>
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
    // The Delta rule stops after the epoch whose final weights give an SSE below it (the SSE of
    // every pattern's response once the epoch is over, not the SSE summed during the epoch, which
    // at rate 1 / ||x||^2 is each pattern's error right after its own step).
    std::optional<double> minSSE;
    // How both rules' epochs change the weights. The Hebb rule's one epoch from zero weights is the
    // same memory either way; the Delta rule's whole-epoch steps have their own rate bound,
    // 2 / the largest eigenvalue of X^T X (EpochRateBound), which is then the bound of every
    // point and of the divergence test.
    mnemra::UpdateKind update = mnemra::UpdateKind::Pattern;
};

enum class CapacityRule { Hebb, Delta };

struct CapacityPoint {
    int patterns = 0;
    CapacityRule rule = CapacityRule::Hebb;
    double meanCosine = 0.0;
    double sdCosine = 0.0; // sample standard deviation over every presentation of every trial
    double recalled = 0.0; // a fraction, 0..1
    // The rule diverged at this P in some trial, its weights growing without end by the test of
    // docs/definitions.md: its training or a response overflowed, or (the Delta rule) at a rate
    // above the bound of these patterns its last epoch moved the weights more than twice as far
    // as the epoch that moved them least. The three numbers are then NaN (no number), and bound is
    // the rate bound of the P patterns it diverged on (of the earliest such trial): 2 / max ||x||^2
    // pattern by pattern, 2 / the largest eigenvalue of X^T X for whole-epoch updates.
    bool diverged = false;
    double bound = 0.0;
    // The Delta rule did not diverge, but in some trial the SSE of its final weights is above the
    // SSE of zero weights: bounded, and measured like any other point, yet this rate leaves the
    // weights circling far from the least SSE. bound is then that of those P patterns.
    bool worseThanZeroWeights = false;
};

// The first point where the Delta rule ended worse than zero weights, if any.
std::optional<CapacityPoint> FirstWorseThanZeroWeights(const std::vector<CapacityPoint>& points);

// The first point where a rule diverged (the smallest P, Hebb before Delta at the same P), if any.
std::optional<CapacityPoint> FirstDivergence(const std::vector<CapacityPoint>& points);
// The first point where the given rule diverged, if any.
std::optional<CapacityPoint> FirstDivergence(const std::vector<CapacityPoint>& points, CapacityRule rule);

// 2 / max ||x(p)||^2 over patterns 1..count of an input table (inputs in rows 1..N): a Delta step
// on pattern p multiplies its error by 1 - rate x ||x(p)||^2, which grows above that rate.
// Infinite when every input is zero (or there is none). The squares are summed on values scaled
// by a power of two, so inputs beyond 1e154 still give their bound.
double DeltaRateBound(const mnemra::Table2D<double>& inputs, int numInputUnits, int count);

// The bound of that kind of update: DeltaRateBound pattern by pattern, EpochRateBound
// (singular_values_of_inputs.h) for whole epochs.
double DeltaRateBound(const mnemra::Table2D<double>& inputs, int numInputUnits, int count,
                      mnemra::UpdateKind update);

// A Delta rate safely below the bound for a whole epoch, not one pattern only: a quarter of the
// bound, rounded down to two significant digits so that it reads well in a box. Half the bound
// learns as fast where the patterns are fewer than the inputs, but with more patterns than inputs
// the epochs' steps keep the weights circling far from the least SSE (random +-1 patterns, 50
// inputs, 75 patterns, 100 epochs: mean cosine 0.64 at half the bound, 0.78 at a quarter). 0.1
// (the training screen's rate) when the bound is infinite.
double SafeDeltaRate(double bound);

// The most trials a capacity run takes.
constexpr int MaxCapacityTrials = 100000;

// Nothing when the settings can be run with a pool of poolPatterns patterns (for random pools,
// pass maxPatterns itself), else why not (WordCapacityRefusal says it).
std::optional<CapacityRefused> CapacityRefusal(const CapacitySettings& settings, int poolPatterns);

// The bytes a capacity run of N inputs and M outputs holds at once on this many threads, beside a
// problem's own pool (madePools: each thread makes its pools, as random ones are): what a caller
// measures against the machine before it starts.
std::uint64_t CapacityMemoryBytes(int numInputUnits, int numOutputUnits, const CapacitySettings& settings,
                                  bool madePools, int threads);

// The curve of a problem's own patterns (inputs, desired outputs, counts as in a state record).
// Both rules for each P, Hebb first. Refused settings give no points; a rule that diverges is
// marked so at that P (the other rule is measured all the same); any other failure is a RunFailure. Sizes the
// tables do not hold, or negative sizes, are the caller's mistake (std::invalid_argument), in every form of
// the run below.
std::vector<CapacityPoint> RunCapacity(const mnemra::Table2D<double>& inputs,
                                       const mnemra::Table2D<double>& desired, int numInputUnits,
                                       int numOutputUnits, const CapacitySettings& settings);

// The curve of random +-1 pools of N inputs and M outputs: trial t draws its pool of Pmax patterns
// from a generator seeded with TrialSeed(seed, 0, t), the inputs pattern by pattern, then the
// desired outputs, each value below(2) (0 is -1, 1 is +1); every P of that trial takes its first P.
std::vector<CapacityPoint> RunRandomCapacity(int numInputUnits, int numOutputUnits,
                                             const CapacitySettings& settings);

// Told after every unit of work (one P of one trial, both rules) how many units are done and how
// many there are; returns false to stop the run there. A unit can run long (no maximum of epochs
// and a minimum SSE the Delta rule does not reach): while one does, progress is asked again now
// and then with the count it was told last, and a false stops the units under way as well.
using CapacityProgress = std::function<bool(long long done, long long total)>;

// The same curves, telling progress (a screen runs them on a thread of its own and shows a
// progress bar with a Cancel), with every P of every trial a unit of work shared among this thread
// and threads - 1 more. Progress is told on the calling thread after each unit it works through,
// with the count done on all threads. Cancelled, with no points, when progress stopped it. The
// numbers are the same bits for any number of threads: each trial's pool is drawn from its own
// seed, and the units' cosines are joined in trial order. A failure is that of the earliest unit
// (by trial, the largest P first), as on one thread.
using CapacityOutcome = RunOutcome<CapacityPoint, CapacityRefused>;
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

// The same curves on one thread, taken a unit of work (one P of one trial, both rules) at a time
// by the caller: for a front end that has no threads and must return to its event loop between
// pieces of work (the web page's worker). Units come in RunCapacity's order and are joined trial
// by trial, so its points are the bits of RunCapacity and RunRandomCapacity for the same settings.
// Refused settings are a RunFailure (InvalidCall, the refusal's sentence); sizes the tables do not
// hold are std::invalid_argument, as for the runs above.
class CapacitySteps {
public:
    // A problem's own patterns (copied when made): one pool, whatever the trials say.
    CapacitySteps(const mnemra::Table2D<double>& inputs, const mnemra::Table2D<double>& desired,
                  int numInputUnits, int numOutputUnits, const CapacitySettings& settings);
    // Random +-1 pools of N inputs and M outputs, drawn as RunRandomCapacity draws them.
    CapacitySteps(int numInputUnits, int numOutputUnits, const CapacitySettings& settings);
    ~CapacitySteps();
    CapacitySteps(const CapacitySteps&) = delete;
    CapacitySteps& operator=(const CapacitySteps&) = delete;

    const CapacitySettings& Settings() const { return settings_; }
    long long Done() const { return done_; }
    long long Total() const { return total_; }
    bool Finished() const { return done_ == total_; }
    // The next unit, or the next piece of it: a unit's Delta rule runs at most EpochsAStep epochs
    // a Step (it may have no maximum of its own), and the unit is counted done once it has ended.
    // Nothing once finished. A failure other than an overflow is a RunFailure.
    void Step();
    // The Delta epochs the unit under way has run (0 between units).
    long long UnitEpochs() const;
    // The most Delta epochs one Step runs on a unit of P patterns: about StepMultiplications of
    // work, at least one epoch.
    long long EpochsAStep(int patterns) const;
    static constexpr double StepMultiplications = 1 << 23;
    // The curve, once finished (none before).
    std::vector<CapacityPoint> Points() const;

private:
    struct State;
    CapacitySettings settings_;
    long long done_ = 0, total_ = 0;
    std::unique_ptr<State> state_;
};

// What the Hebb rule gives on average for random +-1 patterns of N inputs: 1 / sqrt(1 + (P - 1) / N);
// P is a number, so that a chart can draw the curve between the whole Ps.
double HebbCapacityCurve(double patterns, int numInputUnits);

// The curve as CSV: the header patterns,rule,mean_cosine,sd_cosine,recalled and one line per P and
// rule (hebb, delta), each number in the shortest form that reads back to the same double.
std::string CapacityCsv(const std::vector<CapacityPoint>& points);

} // namespace experiments
