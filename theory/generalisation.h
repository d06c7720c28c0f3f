// How well a memory trained on noisy exemplars answers their prototypes, which it never saw, and
// fresh exemplars it was not trained on, as the number of exemplars per prototype grows: for the
// Hebb rule, the Delta rule at a stated rate and epochs, and the least-squares memory (W = D X+).
// The least-squares memory answers worst where the exemplars are as many as the inputs (it then
// fits their noise exactly) and best with many more; the Hebb rule barely changes.
//
// Trial t makes its patterns with the exemplar generator (problems::Generate) seeded with
// TrialSeed(seed, 0, t): K prototypes and, for every count E asked, E + F exemplars of each, the
// first E trained on and the last F the fresh ones. The prototypes are the same for every count
// of one trial, so that the curve's points differ by the count and not by the prototypes drawn.
#pragma once

#include "generators.h"
#include "run_outcome.h"
#include "worded.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace theory {

struct GeneralisationSettings {
    int inputs = 40;
    int outputs = 4;
    int prototypes = 4;
    double noise = 0.3; // the chance each input value of an exemplar is its prototype's negated
    problems::Coding coding = problems::Coding::AsMade;
    // The exemplars per prototype of each point of the curve, in the order the points come.
    std::vector<int> perPrototype = {2, 4, 6, 8, 10, 12, 16, 20, 24, 32};
    int fresh = 10;     // fresh exemplars per prototype, never trained on
    double rate = 0.01; // the Delta rule's
    int epochs = 100;   // the Delta rule's, from zero weights
    int trials = 20;
    std::uint64_t seed = 1;
};

enum class GeneralisationRule { Hebb, Delta, LeastSquares };

// The stable name of a rule in the CSV and the batch report ("hebb", "delta", "least-squares").
const char* GeneralisationRuleName(GeneralisationRule rule);

// One point of the curve: E exemplars per prototype, K x E patterns trained on, one rule. Each
// trial gives the mean cosine over its prototypes (between the desired output and the memory's
// response) and over its fresh exemplars; mean and sd are the mean and the sample standard
// deviation of those trial means over the trials (sd 0 for one trial).
struct GeneralisationPoint {
    int perPrototype = 0;
    int patterns = 0;
    GeneralisationRule rule = GeneralisationRule::Hebb;
    double prototypeMean = 0.0;
    double prototypeSd = 0.0;
    double freshMean = 0.0;
    double freshSd = 0.0;
    // The Delta rule overflowed in some trial at this count (its rate is above what these
    // patterns bear): the four numbers are then NaN, and bound is the rate bound 2 / max ||x||^2
    // of the patterns of the earliest such trial.
    bool diverged = false;
    double bound = 0.0;
};

// Why the settings cannot be run: a kind with the numbers its sentence quotes, or the exemplar
// generator's own refusal of the largest request (problems::GenerateRefused).
struct GeneralisationRefused {
    enum class Kind {
        NoCounts,         // no count of exemplars per prototype
        TooManyCounts,    // more counts than limit (MaxGeneralisationCounts)
        CountOutOfRange,  // a count of exemplars per prototype not from 1 to limit
        FreshOutOfRange,  // the fresh exemplars per prototype not from 1 to limit
        TrialsOutOfRange, // trials not from 1 to limit (MaxGeneralisationTrials)
        RateNotANumber,   // the Delta rate negative or no finite number
        EpochsOutOfRange, // the Delta epochs not from 1 to limit (MaxGeneralisationEpochs)
    };
    Kind kind = Kind::NoCounts;
    long long limit = 0;
};
using GeneralisationRefusal = std::variant<GeneralisationRefused, problems::GenerateRefused>;

constexpr int MaxGeneralisationCounts = 100;
constexpr int MaxGeneralisationTrials = 10000;
constexpr int MaxGeneralisationEpochs = 100000;

// The stable name of a kind ("no-counts", ...), the same in every front end.
const char* GeneralisationRefusedName(GeneralisationRefused::Kind kind);

// The sentence of a refusal (either kind), its texts given by translate in the reader's language
// (English when translate is empty), numbers as English writes them.
std::string WordGeneralisationRefusal(const GeneralisationRefusal& refusal,
                                      const mnemra::TranslateText& translate);

// Nothing when the settings can be run, else why not.
std::optional<GeneralisationRefusal> GeneralisationRefusalOf(const GeneralisationSettings& settings);

// The bytes a run holds at once on this many threads: each thread's unit (its patterns, the
// memory it trains and its copy, the least-squares matrices) and every unit's result. What a
// caller measures against the machine before it starts.
std::uint64_t GeneralisationMemoryBytes(const GeneralisationSettings& settings, int threads);

// The generator's request of trial t with e exemplars per prototype (e + fresh are made).
problems::GenerateRequest GeneralisationRequest(const GeneralisationSettings& settings, int trial, int e);

// The curve: for every count in the order given, Hebb, Delta and least squares.
using GeneralisationOutcome = experiments::RunOutcome<GeneralisationPoint, GeneralisationRefusal>;

// Told after every unit of work (one count of one trial, all three rules) how many units are
// done of how many; false stops the run (the outcome is then cancelled, with no points).
using GeneralisationProgress = std::function<bool(long long done, long long total)>;

// The run on this thread and threads - 1 more, the units shared among them; the same bits for
// any number of threads (each unit's patterns from its trial's own seed, the trial means joined
// in trial order).
GeneralisationOutcome RunGeneralisation(const GeneralisationSettings& settings,
                                        const GeneralisationProgress& progress = {}, int threads = 1);

// The same run taken a unit at a time by the caller (the web page's worker), in the order
// RunGeneralisation numbers the units: its points are the same bits. Refused settings are a
// mnemra::RunFailure (InvalidCall, the refusal's English sentence).
class GeneralisationSteps {
public:
    explicit GeneralisationSteps(const GeneralisationSettings& settings);
    ~GeneralisationSteps();
    GeneralisationSteps(const GeneralisationSteps&) = delete;
    GeneralisationSteps& operator=(const GeneralisationSteps&) = delete;

    const GeneralisationSettings& Settings() const { return settings_; }
    long long Done() const { return done_; }
    long long Total() const { return total_; }
    bool Finished() const { return done_ == total_; }
    // The next unit; nothing once finished.
    void Step();
    // The curve, once finished (none before).
    std::vector<GeneralisationPoint> Points() const;

private:
    struct State;
    GeneralisationSettings settings_;
    long long done_ = 0, total_ = 0;
    std::unique_ptr<State> state_;
};

// The curve as CSV: the header
// per_prototype,patterns,rule,prototype_mean,prototype_sd,fresh_mean,fresh_sd and one line a
// count and rule (hebb, delta, least-squares), each number in the shortest form that reads back
// to the same double (nan for a diverged rule).
std::string GeneralisationCsv(const std::vector<GeneralisationPoint>& points);

// Counts written as a list ("2,4,8" or a range "2:32:2", first:last:step), as batch mode and
// the screens read them; nothing when the text is no such list (the refusal then says why).
std::optional<std::vector<int>> ParseCounts(const std::string& text);

} // namespace theory
