// The degradation curve: for one kind of damage, levels from FIRST to LAST in steps, T trials a
// level, every stored pattern presented (as a damaged cue, or undamaged to a damaged copy of the
// connections). Per level: the mean cosine between response and desired output over every
// presentation, its sample standard deviation, and the fraction recalled (presentations whose
// response is nearest to their own desired output).
//
// Trial t of level l draws from a generator of its own, seeded with TrialSeed(seed, l, t), and
// tallies its own presentations; a level joins its trials' tallies in trial order. So the
// numbers do not depend on the order the trials are worked through, nor on how many threads
// share them.
#pragma once

#include "damage.h"
#include "presentation.h"
#include "refusals.h"
#include "run_outcome.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace experiments {

struct SweepSettings {
    Damage damage = Damage::Flip;
    double first = 0.0;
    double last = 1.0;
    double step = 0.1;
    int trials = 20;
    std::uint64_t seed = 1;
};

// The most levels and trials a sweep takes.
constexpr int MaxSweepLevels = 10001;
constexpr int MaxSweepTrials = 100000;

// The largest noise level: a multiple of the cue's or the weights' root mean square. Far beyond
// any level that still shows a curve, a larger one only overflows the responses.
constexpr double MaxNoiseLevel = 1e6;

// Nothing when the settings can be swept, else why not (WordSweepRefusal says it).
std::optional<SweepRefused> SweepRefusal(const SweepSettings& settings);

// A curve's settings as a front end reads them from its boxes (the exploring screen, the page):
// the levels (none where the box holds no three numbers first:last:step), the trials and the
// seed (none where the box names no whole number from 0 to 2^64 - 1), each none where its box
// holds no number.
struct SweepRequest {
    Damage damage = Damage::Flip;
    std::optional<double> first, last, step, trials;
    std::optional<std::uint64_t> seed;
};

// Why a request gives no settings, in the order the boxes are asked: the levels, the trials (a
// whole number from 1 to MaxSweepTrials), the seed, then the settings themselves (SweepRefusal,
// in settings).
struct SweepRequestRefused {
    enum class Kind { Levels, Trials, Seed, Settings };
    Kind kind = Kind::Levels;
    std::optional<SweepRefused> settings; // Settings
};

// The settings of a request, or why there are none.
std::variant<SweepSettings, SweepRequestRefused> SweepSettingsOf(const SweepRequest& request);

// first + i x step for i = 0, 1, ... while it does not pass last, each the double nearest that
// decimal number when first and step have at most 22 decimals (0:1:0.1 gives 0.3, not
// 0.30000000000000004); when last lies on the grid (to a billionth of a step) the final level is
// last itself, so 0:1:0.1 ends at exactly 1.
std::vector<double> SweepLevels(double first, double last, double step);

struct SweepPoint {
    double level = 0.0;
    double meanCosine = 0.0;
    double sdCosine = 0.0;
    double recalled = 0.0; // a fraction, 0..1
};

// Runs the sweep on copies of the memory; settings SweepRefusal refuses give no points.
// A response that leaves the double range is a RunFailure, as it is for the probe.
std::vector<SweepPoint> RunSweep(const MemoryView& memory, const SweepSettings& settings);

// Told after every trial how many trials of the whole sweep are done and how many there are;
// returns false to stop the sweep there.
using SweepProgress = std::function<bool(long long done, long long total)>;

// The same sweep, telling progress (a screen runs it on a thread of its own, on a MemoryCopy,
// and shows a progress bar with a Cancel), with its trials shared among this thread and
// threads - 1 more. Progress is told on the calling thread after each trial it works through,
// with the count done on all threads. Cancelled, with no points, when progress stopped it;
// refused, with no points, when SweepRefusal refuses the settings. The
// numbers are the same bits for any number of threads; a failure is that of the earliest trial.
using SweepOutcome = RunOutcome<SweepPoint, SweepRefused>;
SweepOutcome RunSweep(const MemoryView& memory, const SweepSettings& settings, const SweepProgress& progress,
                      int threads = 1);

// The same sweep on one thread, taken a trial at a time by the caller: for a front end that has
// no threads and must return to its event loop between pieces of work (the web page's worker).
// It works on a copy of the memory taken when it is made, trials in the order RunSweep joins
// them, so its points are RunSweep's bits. Refused settings are a RunFailure.
class SweepSteps {
public:
    SweepSteps(const MemoryView& memory, const SweepSettings& settings);
    ~SweepSteps();
    SweepSteps(const SweepSteps&) = delete;
    SweepSteps& operator=(const SweepSteps&) = delete;

    const SweepSettings& Settings() const { return settings_; }
    long long Done() const { return done_; }
    long long Total() const { return total_; }
    bool Finished() const { return done_ == total_; }
    // The next trial; nothing once finished. A response beyond the range of numbers is a
    // RunFailure, as it is for RunSweep.
    void Step();
    // The curve, once finished (none before).
    std::vector<SweepPoint> Points() const;

private:
    struct State;
    SweepSettings settings_;
    long long done_ = 0, total_ = 0;
    std::unique_ptr<State> state_;
};

// The bytes a sweep of a memory of these sizes holds at once on this many threads, beside the
// memory itself: what a caller measures against the machine before it starts.
std::uint64_t SweepMemoryBytes(int numInputUnits, int numOutputUnits, int numPatterns,
                               const SweepSettings& settings, int threads);

// The curve as CSV: the header damage,level,mean_cosine,sd_cosine,recalled and one line a
// level, each number in the shortest form that reads back to the same double; LF line ends.
std::string SweepCsv(Damage damage, const std::vector<SweepPoint>& points);

} // namespace experiments
