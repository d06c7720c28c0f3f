#include "capacity.h"

#include "failure.h"
#include "memory.h"
#include "physical_memory.h"
#include "presentation.h"
#include "random_draws.h"
#include "shortest_double.h"
#include "singular_values_of_inputs.h"
#include "worker_threads.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

namespace experiments {

namespace {

// The first patterns of a pool, as the tables of a fresh state record.
void StoreFirst(mnemra::PublicStuff& s, const mnemra::Table2D<double>& inputs,
                const mnemra::Table2D<double>& desired, int nI, int nO, int patterns) {
    s.NumInputUnits = nI;
    s.NumOutputUnits = nO;
    s.NumPatterns = patterns;
    s.InputPatterns.Allocate(nI, patterns);
    s.DesiredOutputs.Allocate(nO, patterns);
    for (int p = 1; p <= patterns; ++p) {
        for (int i = 1; i <= nI; ++i)
            s.InputPatterns(i, p) = inputs(i, p);
        for (int k = 1; k <= nO; ++k)
            s.DesiredOutputs(k, p) = desired(k, p);
    }
}

// One unit of work: a fresh memory storing the first P patterns of one trial's pool, trained once
// with each rule, with its P presentations tallied per rule (Hebb, then Delta), or the rule marked
// diverged.
struct UnitResult {
    CosineTally rules[2];
    bool diverged[2] = {false, false};
    double bound = 0.0;                // of the P patterns, when a rule diverged
    bool worseThanZeroWeights = false; // the Delta rule's final weights, when it did not diverge
    double worseBound = 0.0;           // of the P patterns, when they did
};

// The SSE of zero weights, sum of ||d(p)||^2: bounded Delta weights that end above it are circling
// far from the least SSE (which is never above it).
double ZeroWeightsSSE(const mnemra::Table2D<double>& desired, int nO, int patterns) {
    double sum = 0.0;
    for (int p = 1; p <= patterns; ++p)
        for (int k = 1; k <= nO; ++k)
            sum += desired(k, p) * desired(k, p);
    return sum;
}

// How far an epoch moved the weights: the root of the summed squares of their changes from
// before (the weights one after another, k fastest), which then takes the weights now. Summed on
// values scaled by a power of two, so that weights near the end of the range still give it.
double MovedSince(std::vector<double>& before, const mnemra::ConnectionTable& connections, int nI, int nO) {
    std::size_t at = 0;
    double largest = 0.0;
    for (int i = 1; i <= nI; ++i)
        for (int k = 1; k <= nO; ++k, ++at)
            largest = std::max(largest, std::fabs(connections(k, i).Weight - before[at]));
    if (!std::isfinite(largest)) return largest;
    const double scale = PowerOfTwoScale(&largest, 1);
    double sum = 0.0;
    at = 0;
    for (int i = 1; i <= nI; ++i)
        for (int k = 1; k <= nO; ++k, ++at) {
            const double change = (connections(k, i).Weight - before[at]) * scale;
            sum += change * change;
            before[at] = connections(k, i).Weight;
        }
    return std::sqrt(sum) / scale;
}

// A fresh memory storing the first P patterns, readied for the rule.
void Ready(mnemra::PublicStuff& s, const mnemra::Table2D<double>& inputs,
           const mnemra::Table2D<double>& desired, int nI, int nO, int patterns, CapacityRule rule,
           double rate) {
    StoreFirst(s, inputs, desired, nI, nO, patterns);
    s.LearningRule = rule == CapacityRule::Hebb ? "Hebb" : "Delta";
    s.LearningRate = rate;
    s.RebuildNetwork();
}

// One unit under way: the Hebb rule's one epoch is taken when it is made, the Delta rule's epochs
// as they are asked for, so that a unit whose Delta rule runs long (no maximum and a minimum SSE
// it cannot reach) can be left between epochs and taken up again, or given up.
class UnitRun {
public:
    UnitRun(const mnemra::Table2D<double>& inputs, const mnemra::Table2D<double>& desired, int nI, int nO,
            int patterns, const CapacitySettings& settings)
        : nI_(nI), nO_(nO), patterns_(patterns), settings_(settings) {
        mnemra::PublicStuff hebb;
        // The Hebb weights are the rate times sums of products, and the cosines and the nearest
        // output compared here are the same for any positive rate: stored at rate 1, a sum that is
        // zero stays zero (whole numbers add up exactly), and no rate, however small or large,
        // moves a response by its rounding.
        Ready(hebb, inputs, desired, nI, nO, patterns, CapacityRule::Hebb, settings.rate > 0 ? 1.0 : 0.0);
        try {
            mnemra::TrainEpoch(hebb, settings.update);
            Measure(hebb, 0);
        } catch (const mnemra::RunFailure& failure) {
            if (failure.number != mnemra::RunFailure::Overflow) throw;
            Diverged(hebb, 0);
        }
        Ready(delta_, inputs, desired, nI, nO, patterns, CapacityRule::Delta, settings.rate);
    }

    // The Delta rule's epochs until it stops, but at most most of them (none: no such limit) and
    // none after carryOn (asked after each epoch, when given) said no; true once the unit is done.
    bool Run(std::optional<long long> most, const std::function<bool()>& carryOn) {
        if (done_) return true;
        try {
            if (before_.empty())
                before_.assign(static_cast<std::size_t>(nI_) * static_cast<std::size_t>(nO_), 0.0);
            for (long long ran = 0;;) {
                mnemra::TrainEpoch(delta_, settings_.update);
                ++epochs_;
                const double moved = MovedSince(before_, delta_.Connections, nI_, nO_);
                if (epochs_ > 1) leastMoved_ = std::min(leastMoved_, lastMoved_);
                lastMoved_ = moved;
                if (settings_.minSSE && mnemra::UntrainedSSE(delta_) < *settings_.minSSE) break;
                if (settings_.maxEpochs > 0 && epochs_ >= settings_.maxEpochs) break;
                if (most && ++ran >= *most) return false;
                if (carryOn && !carryOn()) return false;
            }
            if (Grown()) {
                Diverged(delta_, 1);
            } else {
                Measure(delta_, 1);
                result_.worseThanZeroWeights =
                    mnemra::UntrainedSSE(delta_) > ZeroWeightsSSE(delta_.DesiredOutputs, nO_, patterns_);
                if (result_.worseThanZeroWeights) result_.worseBound = Bound(delta_);
            }
        } catch (const mnemra::RunFailure& failure) {
            if (failure.number != mnemra::RunFailure::Overflow) throw;
            Diverged(delta_, 1);
        }
        done_ = true;
        return true;
    }

    long long Epochs() const { return epochs_; }
    const UnitResult& Result() const { return result_; }

private:
    // The rule's P presentations tallied; an overflow in a response is the caller's to catch.
    void Measure(const mnemra::PublicStuff& s, int r) {
        const MemoryView memory{s.Connections, s.InputPatterns, s.DesiredOutputs, nI_, nO_, patterns_};
        Presenter presenter(memory);
        const Nearest nearest(s.DesiredOutputs, nO_, patterns_);
        CosineTally tally;
        for (int p = 1; p <= patterns_; ++p) {
            presenter.Present(p);
            const Nearest::Result found = nearest.Of(presenter.Response(), p);
            tally.Add(found.cosine);
            tally.recalled += nearest.Recalls(found, p);
        }
        result_.rules[r] = tally;
    }

    void Diverged(const mnemra::PublicStuff& s, int r) {
        result_.diverged[r] = true;
        result_.rules[r] = CosineTally();
        result_.bound = Bound(s);
    }

    // The rate bound of these patterns for the run's kind of update, worked out once (for whole
    // epochs it takes a decomposition, and only a unit that needs it pays for it).
    // Both rules' records hold the same patterns.
    double Bound(const mnemra::PublicStuff& s) {
        if (!bound_) bound_ = DeltaRateBound(s.InputPatterns, nI_, patterns_, settings_.update);
        return *bound_;
    }

    // Whether the Delta weights grew without end, as far as the run can tell short of an overflow
    // (docs/definitions.md): the rate is above the bound of these patterns, and the last epoch
    // moved the weights more than twice as far as the epoch that moved them least before it. At a
    // rate up to B a step never lengthens the difference between two sets of weights (it scales
    // the part along x by 1 - rate x ||x||^2, at most 1 in size, and keeps the rest), so no epoch
    // can move them further than the epoch before did: a bounded run there is never called so.
    // A whole-epoch step multiplies that difference by I - rate X^T X, at most 1 in size up to
    // 2 / the largest eigenvalue: the same holds with that bound.
    bool Grown() {
        if (epochs_ < 2) return false;
        if (!(settings_.rate > Bound(delta_))) return false;
        return lastMoved_ > GrowthSeen * leastMoved_;
    }
    static constexpr double GrowthSeen = 2.0;

    int nI_, nO_, patterns_;
    CapacitySettings settings_;
    mnemra::PublicStuff delta_;
    std::vector<double> before_; // the Delta weights before the epoch under way
    double lastMoved_ = 0.0;     // how far the last epoch moved them
    double leastMoved_ = std::numeric_limits<double>::infinity(); // the least of the epochs before
    long long epochs_ = 0;                                        // the Delta rule's
    std::optional<double> bound_;                                 // once Bound() worked it out
    bool done_ = false;
    UnitResult result_;
};

// The curve's tallies, a unit's joined at a time: joined trial by trial in trial order, they are
// the same bits however the units were shared.
class Totals {
public:
    explicit Totals(int maxPatterns)
        : most_(static_cast<std::size_t>(maxPatterns)), totals_(2 * most_), diverged_(2 * most_, false),
          bounds_(2 * most_, 0.0), worse_(most_, false), worseBounds_(most_, 0.0) {}

    std::size_t Most() const { return most_; }

    void Join(int patterns, const UnitResult& unit) {
        const std::size_t p = static_cast<std::size_t>(patterns - 1);
        for (std::size_t r = 0; r < 2; ++r) {
            totals_[2 * p + r].Join(unit.rules[r]);
            // The earliest trial's bound is the one said.
            if (unit.diverged[r] && !diverged_[2 * p + r]) {
                diverged_[2 * p + r] = true;
                bounds_[2 * p + r] = unit.bound;
            }
        }
        if (unit.worseThanZeroWeights && !worse_[p]) {
            worse_[p] = true;
            worseBounds_[p] = unit.worseBound;
        }
    }

    std::vector<CapacityPoint> Points() const {
        std::vector<CapacityPoint> points;
        for (std::size_t p = 0; p < most_; ++p)
            for (CapacityRule rule : {CapacityRule::Hebb, CapacityRule::Delta}) {
                const std::size_t at = 2 * p + (rule == CapacityRule::Delta);
                const CosineTally& t = totals_[at];
                if (diverged_[at]) {
                    const double none = std::numeric_limits<double>::quiet_NaN();
                    points.push_back({static_cast<int>(p + 1), rule, none, none, none, true, bounds_[at]});
                } else {
                    CapacityPoint point{static_cast<int>(p + 1), rule, t.MeanCosine(), t.SdCosine(),
                                        t.Recalled()};
                    if (rule == CapacityRule::Delta && worse_[p]) {
                        point.worseThanZeroWeights = true;
                        point.bound = worseBounds_[p];
                    }
                    points.push_back(point);
                }
            }
        return points;
    }

private:
    std::size_t most_;
    std::vector<CosineTally> totals_; // at 2 (P - 1) + rule
    std::vector<bool> diverged_;      // in any trial joined, at 2 (P - 1) + rule
    std::vector<double> bounds_;      // of the earliest trial that diverged
    std::vector<bool> worse_;         // the Delta rule's, in any trial joined, at P - 1
    std::vector<double> worseBounds_; // of the earliest trial that ended so
};

// The units' tallies joined into the curve's, trial by trial in trial order, as soon as every P of
// the earliest trial not yet joined is in: the same bits however the units were shared, and only
// the trials under way are kept.
class Joiner {
public:
    explicit Joiner(int maxPatterns) : totals_(maxPatterns) {}

    void Add(int trial, int patterns, const UnitResult& unit) {
        const std::lock_guard<std::mutex> lock(mutex_);
        const std::size_t most = totals_.Most();
        Trial& t = pending_[trial];
        if (t.units.empty()) t.units.resize(most);
        t.units[static_cast<std::size_t>(patterns - 1)] = unit;
        ++t.done;
        for (auto first = pending_.begin();
             first != pending_.end() && first->first == joined_ && first->second.done == most;
             first = pending_.begin()) {
            for (std::size_t p = 0; p < most; ++p)
                totals_.Join(static_cast<int>(p + 1), first->second.units[p]);
            pending_.erase(first);
            ++joined_;
        }
    }

    std::vector<CapacityPoint> Points() const { return totals_.Points(); }

private:
    struct Trial {
        std::vector<UnitResult> units; // at P - 1
        std::size_t done = 0;
    };
    Totals totals_;
    std::map<int, Trial> pending_;
    int joined_ = 0; // the trials before this one are in totals_
    std::mutex mutex_;
};

// Trial t's random +-1 pool: from a generator seeded with TrialSeed(seed, 0, t), the inputs
// pattern by pattern, then the desired outputs, each value below(2), 0 as -1.
void DrawRandomPool(const CapacitySettings& settings, int trial, mnemra::Table2D<double>& inputs,
                    mnemra::Table2D<double>& desired) {
    Draws draws(TrialSeed(settings.seed, 0, static_cast<std::uint64_t>(trial)));
    for (mnemra::Table2D<double>* table : {&inputs, &desired})
        for (int p = 1; p <= settings.maxPatterns; ++p)
            for (int u = 1; u <= table->Upper1(); ++u)
                (*table)(u, p) = draws.Below(2) == 0 ? -1.0 : 1.0;
}

// Trial t's pool: the problem's own patterns, or patterns made for that trial.
struct Pool {
    const mnemra::Table2D<double>* inputs = nullptr; // a problem's own, when not made
    const mnemra::Table2D<double>* desired = nullptr;
    int nI = 0, nO = 0;
    const CapacityPoolMaker* make = nullptr;
};

// The pool a worker holds: made again only when a unit of another trial comes its way.
class PoolHolder {
public:
    PoolHolder(const Pool& given, const CapacitySettings& settings) : given_(given), settings_(settings) {}
    std::pair<const mnemra::Table2D<double>*, const mnemra::Table2D<double>*> Of(int trial) {
        if (given_.inputs) return {given_.inputs, given_.desired};
        if (trial != made_) {
            made_ = -1; // until it is whole
            inputs_.Allocate(given_.nI, settings_.maxPatterns);
            desired_.Allocate(given_.nO, settings_.maxPatterns);
            (*given_.make)(trial, inputs_, desired_);
            made_ = trial;
        }
        return {&inputs_, &desired_};
    }

private:
    Pool given_;
    const CapacitySettings& settings_;
    mnemra::Table2D<double> inputs_, desired_;
    int made_ = -1;
};

// How long the calling thread works in a unit before it asks progress again, with the count it
// told last: a unit can run for as long as its Delta rule is let, and a cancel must still be heard.
constexpr auto AskAgainAfter = std::chrono::milliseconds(100);

// Every P of every trial, shared among this thread and threads - 1 more.
CapacityOutcome RunUnits(const Pool& pool, const CapacitySettings& settings, const CapacityProgress& progress,
                         int threads) {
    const std::size_t most = static_cast<std::size_t>(settings.maxPatterns);
    const std::size_t total = most * static_cast<std::size_t>(settings.trials);
    Joiner joiner(settings.maxPatterns);
    // Set on the calling thread once progress said stop; every unit under way, on any thread,
    // looks after each Delta epoch and gives up, so that ShareOut, which waits for them, returns.
    std::atomic<bool> cancelled{false};
    // On the calling thread only (progress is told there, and a unit of seat 0 runs there).
    long long told = 0;
    auto lastAsked = std::chrono::steady_clock::now();
    const auto ask = [&](long long done) {
        lastAsked = std::chrono::steady_clock::now();
        if (!cancelled.load(std::memory_order_relaxed) && (!progress || progress(done, total))) return true;
        cancelled.store(true, std::memory_order_relaxed);
        return false;
    };
    const mnemra::ShareProgress heard = [&](long long done, long long) {
        told = done;
        return ask(done);
    };
    // A pool holder a thread, made on that thread; they outlive the threads, which have all left
    // their units when ShareOut returns (a unit's failure included: the earliest unit's is thrown).
    threads = std::max(1, threads);
    std::vector<std::optional<PoolHolder>> holders(static_cast<std::size_t>(threads));
    // Unit u is of trial u / Pmax, the largest P first, so that the longest units do not come last.
    const mnemra::ShareEnd end = mnemra::ShareOut(
        threads, static_cast<int>(total),
        [&](const int unit, const int seat) {
            if (cancelled.load(std::memory_order_relaxed)) return;
            std::optional<PoolHolder>& holder = holders[static_cast<std::size_t>(seat)];
            if (!holder) holder.emplace(pool, settings);
            const std::size_t u = static_cast<std::size_t>(unit);
            const int trial = static_cast<int>(u / most);
            const int patterns = static_cast<int>(most - u % most);
            const auto [inputs, desired] = holder->Of(trial);
            UnitRun run(*inputs, *desired, pool.nI, pool.nO, patterns, settings);
            const std::function<bool()> carryOn = [&] {
                if (cancelled.load(std::memory_order_relaxed)) return false;
                if (seat != 0 || std::chrono::steady_clock::now() - lastAsked < AskAgainAfter) return true;
                return ask(told);
            };
            if (run.Run(std::nullopt, carryOn)) joiner.Add(trial, patterns, run.Result());
        },
        heard);
    if (end == mnemra::ShareEnd::Cancelled || cancelled.load()) return {{}, true, std::nullopt};
    return {joiner.Points(), false, std::nullopt};
}

} // namespace

std::uint64_t CapacityMemoryBytes(int nI, int nO, const CapacitySettings& s, bool madePools, int threads) {
    const double most = std::max(s.maxPatterns, 1);
    const double slots = most + 1;
    // Each thread: its pool (when made), the memory it trains (the network and its tables), the
    // presenter's copy of it, the nearest-pattern table of the desired outputs and the Delta
    // weights kept from before each epoch.
    const double network = static_cast<double>(mnemra::TrainingMemoryBytes(nI, nO, s.maxPatterns));
    const double pool = madePools ? (nI + 1.0 + nO + 1.0) * slots * sizeof(double) : 0.0;
    double worker = pool + 2 * network + (nO + 1.0) * (most + 4) * sizeof(double) +
                    static_cast<double>(nI) * nO * sizeof(double);
    // Whole epochs: the bound's decomposition, a copy of the P inputs, the rotated side and the
    // rotations (min(N, P) squared).
    if (s.update == mnemra::UpdateKind::Epoch) {
        const double shorter = std::min<double>(nI, most);
        worker += (2.0 * nI * most + shorter * shorter) * sizeof(double);
    }
    // The results: the trials under way, one unit a P each, and the curve's tallies.
    const double t = std::max(threads, 1);
    const double results = (t + 1) * most * sizeof(UnitResult) + 2 * most * sizeof(CosineTally);
    const double need = t * worker + results;
    return need >= 1.8e19 ? std::numeric_limits<std::uint64_t>::max() : static_cast<std::uint64_t>(need);
}

std::optional<CapacityRefused> CapacityRefusal(const CapacitySettings& s, int poolPatterns) {
    using Kind = CapacityRefused::Kind;
    if (s.maxPatterns < 1 || s.maxPatterns > mnemra::MaxCount)
        return CapacityRefused{Kind::MaxPatternsOutOfRange, mnemra::MaxCount};
    if (s.maxPatterns > poolPatterns)
        return CapacityRefused{Kind::PoolTooSmall, 0, poolPatterns, s.maxPatterns};
    if (s.trials < 1 || s.trials > MaxCapacityTrials)
        return CapacityRefused{Kind::TrialsOutOfRange, MaxCapacityTrials};
    if (!std::isfinite(s.rate) || s.rate < 0) return CapacityRefused{Kind::RateNotANumber};
    if (s.maxEpochs < 0) return CapacityRefused{Kind::NegativeEpochs};
    if (s.maxEpochs == 0 && !s.minSSE) return CapacityRefused{Kind::NoStop};
    return std::nullopt;
}

namespace {

CapacityOutcome Refused(CapacityRefused refused) {
    CapacityOutcome outcome;
    outcome.refused = refused;
    return outcome;
}

} // namespace

std::vector<CapacityPoint> RunCapacity(const mnemra::Table2D<double>& inputs,
                                       const mnemra::Table2D<double>& desired, int nI, int nO,
                                       const CapacitySettings& settings) {
    return RunCapacity(inputs, desired, nI, nO, settings, CapacityProgress()).points;
}

CapacityOutcome RunCapacity(const mnemra::Table2D<double>& inputs, const mnemra::Table2D<double>& desired,
                            int nI, int nO, const CapacitySettings& settings,
                            const CapacityProgress& progress, int threads) {
    const int poolPatterns = std::min(inputs.Upper2(), desired.Upper2());
    if (auto refused = CapacityRefusal(settings, poolPatterns)) return Refused(*refused);
    // Sizes the tables do not hold are a mistake of the caller, not settings a student could mend.
    if (nI < 0 || nO < 0 || inputs.Upper1() < nI || desired.Upper1() < nO)
        throw std::invalid_argument("RunCapacity: the pattern tables do not hold the sizes given");
    CapacitySettings one = settings;
    one.trials = 1; // a problem's own patterns are one pool
    return RunUnits(Pool{&inputs, &desired, nI, nO}, one, progress, threads);
}

std::vector<CapacityPoint> RunRandomCapacity(int nI, int nO, const CapacitySettings& settings) {
    return RunRandomCapacity(nI, nO, settings, CapacityProgress()).points;
}

CapacityOutcome RunRandomCapacity(int nI, int nO, const CapacitySettings& settings,
                                  const CapacityProgress& progress, int threads) {
    if (auto refused = CapacityRefusal(settings, settings.maxPatterns)) return Refused(*refused);
    if (nI < 0 || nO < 0) throw std::invalid_argument("RunRandomCapacity: a negative size");
    const CapacityPoolMaker draw = [&settings](int trial, mnemra::Table2D<double>& inputs,
                                               mnemra::Table2D<double>& desired) {
        DrawRandomPool(settings, trial, inputs, desired);
    };
    return RunUnits(Pool{nullptr, nullptr, nI, nO, &draw}, settings, progress, threads);
}

CapacityOutcome RunMadeCapacity(int nI, int nO, const CapacitySettings& settings,
                                const CapacityPoolMaker& make, const CapacityProgress& progress,
                                int threads) {
    if (auto refused = CapacityRefusal(settings, settings.maxPatterns)) return Refused(*refused);
    if (nI < 0 || nO < 0 || !make)
        throw std::invalid_argument("RunMadeCapacity: a negative size or no pools");
    return RunUnits(Pool{nullptr, nullptr, nI, nO, &make}, settings, progress, threads);
}

struct CapacitySteps::State {
    explicit State(int maxPatterns) : totals(maxPatterns) {}
    bool random = false;
    int nI = 0, nO = 0;
    mnemra::Table2D<double> inputs, desired; // the pool: the problem's own, or this trial's
    int made = -1;                           // the trial whose random pool the tables hold
    Totals totals;
    std::optional<UnitRun> unit; // the unit under way, when a Step left it unfinished
};

CapacitySteps::CapacitySteps(const mnemra::Table2D<double>& inputs, const mnemra::Table2D<double>& desired,
                             int nI, int nO, const CapacitySettings& settings)
    : settings_(settings) {
    const int poolPatterns = std::min(inputs.Upper2(), desired.Upper2());
    if (const auto refusal = CapacityRefusal(settings, poolPatterns))
        throw mnemra::RunFailure(mnemra::RunFailure::InvalidCall, WordCapacityRefusal(*refusal, {}));
    if (nI < 0 || nO < 0 || inputs.Upper1() < nI || desired.Upper1() < nO)
        throw std::invalid_argument("CapacitySteps: the pattern tables do not hold the sizes given");
    settings_.trials = 1; // a problem's own patterns are one pool
    state_ = std::make_unique<State>(settings.maxPatterns);
    state_->nI = nI;
    state_->nO = nO;
    state_->inputs = inputs;
    state_->desired = desired;
    total_ = settings.maxPatterns;
}

CapacitySteps::CapacitySteps(int nI, int nO, const CapacitySettings& settings) : settings_(settings) {
    if (const auto refusal = CapacityRefusal(settings, settings.maxPatterns))
        throw mnemra::RunFailure(mnemra::RunFailure::InvalidCall, WordCapacityRefusal(*refusal, {}));
    if (nI < 0 || nO < 0) throw std::invalid_argument("CapacitySteps: a negative size");
    state_ = std::make_unique<State>(settings.maxPatterns);
    state_->random = true;
    state_->nI = nI;
    state_->nO = nO;
    total_ = static_cast<long long>(settings.maxPatterns) * settings.trials;
}

CapacitySteps::~CapacitySteps() = default;

void CapacitySteps::Step() {
    if (Finished()) return;
    State& st = *state_;
    // As RunUnits numbers them: unit u is of trial u / Pmax, the largest P first. One thread
    // takes the trials in order, so each P's tallies are joined in trial order, as the Joiner does.
    const long long most = settings_.maxPatterns;
    const int trial = static_cast<int>(done_ / most);
    const int patterns = static_cast<int>(most - done_ % most);
    if (st.random && st.made != trial && !st.unit) {
        st.made = -1; // until it is whole
        st.inputs.Allocate(st.nI, settings_.maxPatterns);
        st.desired.Allocate(st.nO, settings_.maxPatterns);
        DrawRandomPool(settings_, trial, st.inputs, st.desired);
        st.made = trial;
    }
    if (!st.unit) st.unit.emplace(st.inputs, st.desired, st.nI, st.nO, patterns, settings_);
    if (!st.unit->Run(EpochsAStep(patterns), {})) return;
    st.totals.Join(patterns, st.unit->Result());
    st.unit.reset();
    ++done_;
}

long long CapacitySteps::UnitEpochs() const {
    return state_->unit ? state_->unit->Epochs() : 0;
}

long long CapacitySteps::EpochsAStep(int patterns) const {
    // An epoch and the SSE after it take about 2 N M P multiplications.
    const double epoch = 2.0 * std::max(state_->nI, 1) * std::max(state_->nO, 1) * std::max(patterns, 1);
    return static_cast<long long>(std::clamp(std::floor(StepMultiplications / epoch), 1.0, 1e9));
}

std::vector<CapacityPoint> CapacitySteps::Points() const {
    if (!Finished()) return {};
    return state_->totals.Points();
}

std::optional<CapacityPoint> FirstDivergence(const std::vector<CapacityPoint>& points) {
    for (const CapacityPoint& point : points)
        if (point.diverged) return point;
    return std::nullopt;
}

std::optional<CapacityPoint> FirstDivergence(const std::vector<CapacityPoint>& points, CapacityRule rule) {
    for (const CapacityPoint& point : points)
        if (point.diverged && point.rule == rule) return point;
    return std::nullopt;
}

std::optional<CapacityPoint> FirstWorseThanZeroWeights(const std::vector<CapacityPoint>& points) {
    for (const CapacityPoint& point : points)
        if (point.worseThanZeroWeights) return point;
    return std::nullopt;
}

double DeltaRateBound(const mnemra::Table2D<double>& inputs, int nI, int count) {
    double largest = 0.0; // max ||x||
    std::vector<double> column(static_cast<std::size_t>(std::max(nI, 0)));
    for (int p = 1; p <= count; ++p) {
        for (int i = 1; i <= nI; ++i)
            column[static_cast<std::size_t>(i - 1)] = inputs(i, p);
        const double scale = PowerOfTwoScale(column.data(), column.size());
        double sum = 0.0;
        for (const double v : column)
            sum += (v * scale) * (v * scale);
        largest = std::max(largest, std::sqrt(sum) / scale);
    }
    if (largest == 0.0) return std::numeric_limits<double>::infinity();
    return 2.0 / largest / largest;
}

double DeltaRateBound(const mnemra::Table2D<double>& inputs, int nI, int count, mnemra::UpdateKind update) {
    return update == mnemra::UpdateKind::Epoch ? EpochRateBound(inputs, nI, count)
                                               : DeltaRateBound(inputs, nI, count);
}

double SafeDeltaRate(double bound) {
    if (!std::isfinite(bound)) return 0.1;
    const double most = bound / 4; // the largest rate proposed
    if (!(most > 0)) return 0.0;
    // Two significant digits, rounded down: n x 10^e with n from 10 to 99. A whole number divided
    // by an exact power of ten is the double nearest that decimal, so the box shows it as written.
    const int e = static_cast<int>(std::floor(std::log10(most))) - 1;
    const auto value = [e](double n) {
        return e >= 0 ? n * std::pow(10.0, e) : (e >= -22 ? n / std::pow(10.0, -e) : n * std::pow(10.0, e));
    };
    double n = std::floor(most / std::pow(10.0, e) * (1 + 1e-12));
    while (n > 1 && value(n) > most)
        --n;
    const double rate = value(n);
    return rate > 0 && rate <= most ? rate : most;
}

double HebbCapacityCurve(double patterns, int numInputUnits) {
    return 1.0 / std::sqrt(1.0 + (patterns - 1.0) / numInputUnits);
}

std::string CapacityCsv(const std::vector<CapacityPoint>& points) {
    std::string out = "patterns,rule,mean_cosine,sd_cosine,recalled\n";
    for (const CapacityPoint& point : points) {
        out += std::to_string(point.patterns);
        out += point.rule == CapacityRule::Hebb ? ",hebb," : ",delta,";
        mnemra::AppendShortestDouble(out, point.meanCosine);
        out += ',';
        mnemra::AppendShortestDouble(out, point.sdCosine);
        out += ',';
        mnemra::AppendShortestDouble(out, point.recalled);
        out += '\n';
    }
    return out;
}

} // namespace experiments
