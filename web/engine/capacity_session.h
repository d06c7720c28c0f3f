// The capacity run of the web page: how many patterns a memory holds, measured as the problem
// editor's "Measure" and `mnemra-razu --capacity` measure it, taken a unit of work at a time so
// that the page's worker returns to its messages between slices. Standard C++ over the engine:
// the page hands in its boxes' readings and words what comes back.
#pragma once

#include "capacity.h"
#include "loader.h"
#include "refusals.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace web {

// The capacity run's boxes as the page reads them (a number, or none where the box holds no
// number) and the pool: the loaded problem's patterns (its file's name and text), or random +-1
// pools of the sizes given.
struct CapacityRequest {
    bool ownPatterns = false;
    std::string fileName, text;                    // ownPatterns: the problem as loaded
    std::optional<double> inputs, outputs, trials; // random pools only
    std::string seed;                              // random pools only: the seed box's text
    std::optional<double> maxPatterns, rate, epochs;
};

// Why a capacity run did not start, for the page to word as the editor does.
struct CapacityRefusedToStart {
    enum class Kind {
        Settings, // the experiment's own refusal, in settings
        Units,    // the inputs or outputs are no whole number from 1 to count
        Epochs,   // the Delta rule's epochs are no whole number from 1 to count
        Seed,     // the seed is no whole number from 0 to 2^64 - 1
        Load,     // the problem's text did not load, in load
        TooLarge, // the run would not fit in the page's memory
    };
    Kind kind = Kind::Settings;
    int count = 0;
    std::optional<experiments::CapacityRefused> settings;
    std::optional<mnemra::LoadError> load;
};

// A rule that diverged: the first P where it did, the rate bound of the patterns it diverged on,
// and the rate the engine proposes for that bound.
struct CapacityDivergence {
    experiments::CapacityRule rule = experiments::CapacityRule::Hebb;
    int patterns = 0;
    double bound = 0;
    double safeRate = 0;
};

// A finished curve with what its chart and its sentences need.
struct CapacityCurve {
    std::vector<experiments::CapacityPoint> points;
    int inputs = 0, outputs = 0;
    bool random = false; // random pools: their spread is drawn as bars
    double rate = 0;
    std::vector<CapacityDivergence> diverged; // Hebb first
    // The first P where a bounded Delta rule ended worse than zero weights, with its bound.
    std::optional<CapacityDivergence> circling;
    // The dashed curve 1 / sqrt(1 + (P - 1) / N), sampled from P = 1 to the chart's right end as
    // finely as the desktop's chart samples it: x, y, x, y, ...
    std::vector<double> average;
};

struct CapacitySliceResult {
    long long done = 0, total = 0;
    // How far the unit under way is, from 0 to below 1: its Delta epochs over the most it may run.
    // A unit of a large memory at many epochs is seconds of work, which the count of units done
    // would show as no progress at all.
    double unit = 0;
    bool finished = false;
};

class CapacitySession {
public:
    // Milliseconds from any fixed moment, read after each unit of a slice.
    using Clock = std::function<double()>;
    explicit CapacitySession(Clock clock);
    ~CapacitySession();

    // The editor's checks in its order, then the run readied; nothing when it started. A run
    // under way is given up for the new one; the curve before stays until the new one is done.
    std::optional<CapacityRefusedToStart> Start(const CapacityRequest& request);
    // Units for at most sliceMilliseconds (at least one step while the run goes on; a long unit
    // takes several steps, so a slice ends soon after its time). A failure of a unit ends the run
    // and is thrown; the curve before stays.
    CapacitySliceResult Slice(double sliceMilliseconds);
    void Cancel();
    // The Delta rate the run proposes for the request's pool, as the editor proposes it for its
    // problem: a quarter of the bound B = 2 / max ||x||^2, rounded down (SafeDeltaRate). Nothing
    // when the problem does not load or the random pools' inputs are no whole number from 1.
    static std::optional<double> ProposedRate(const CapacityRequest& request);
    bool Running() const { return steps_ != nullptr; }
    // The last finished curve, if any.
    const std::optional<CapacityCurve>& Curve() const { return curve_; }
    // The last finished curve as `--capacity --capacity-csv` writes it; nothing before one.
    std::optional<std::string> Csv() const;

private:
    Clock clock_;
    std::unique_ptr<experiments::CapacitySteps> steps_;
    CapacityCurve next_; // the run under way's sizes and settings
    std::optional<CapacityCurve> curve_;
};

} // namespace web
