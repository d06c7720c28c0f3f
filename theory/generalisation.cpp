// The generalisation curve's refusals in one table a kind, its units and how their trial means
// are joined.
#include "generalisation.h"

#include "capacity.h"
#include "failure.h"
#include "least_squares.h"
#include "memory.h"
#include "network_state.h"
#include "physical_memory.h"
#include "presentation.h"
#include "problem.h"
#include "random_draws.h"
#include "shortest_double.h"
#include "test_set.h"
#include "worker_threads.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <utility>

// Marks a text for Qt's lupdate; the engine needs nothing of Qt, so here the mark is the text.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace theory {

// One unit of work: one count of one trial, each rule's mean cosine over the prototypes and over
// the fresh exemplars, or the rule marked diverged. Named outside the file's own namespace, as
// the stepped run keeps them in a class of the library's.
struct GeneralisationUnit {
    // Indexed by the rule's position in Rules: Hebb, Delta, then LeastSquares.
    double prototypes[3] = {0.0, 0.0, 0.0};
    double fresh[3] = {0.0, 0.0, 0.0};
    bool diverged[3] = {false, false, false};
    // Set only by the first rule that diverges in this unit.
    double bound = 0.0; // of the patterns trained on, when a rule diverged
};

namespace {

using UnitResult = GeneralisationUnit;

using Kind = GeneralisationRefused::Kind;

// One row per refusal kind: the stable name GeneralisationRefusedName gives out, and the sentence
// marked for translation.
struct KindText {
    Kind kind;
    const char* name;
    const char* text;
};

// %1 the limit.
const KindText RefusedTexts[] = {
    {Kind::NoCounts, "no-counts",
     QT_TRANSLATE_NOOP("Theory", "Give at least one number of exemplars per prototype.")},
    {Kind::TooManyCounts, "too-many-counts",
     QT_TRANSLATE_NOOP("Theory", "A curve takes at most %1 numbers of exemplars per prototype.")},
    {Kind::CountOutOfRange, "count-out-of-range",
     QT_TRANSLATE_NOOP("Theory", "The exemplars per prototype must be whole numbers from 1 to %1.")},
    {Kind::FreshOutOfRange, "fresh-out-of-range",
     QT_TRANSLATE_NOOP("Theory", "The fresh exemplars per prototype must be a whole number from 1 to %1.")},
    {Kind::TrialsOutOfRange, "trials-out-of-range",
     QT_TRANSLATE_NOOP("Theory", "The number of trials must be a whole number from 1 to %1.")},
    {Kind::RateNotANumber, "rate-not-a-number",
     QT_TRANSLATE_NOOP("Theory", "The learning rate must be a number of at least 0.")},
    {Kind::EpochsOutOfRange, "epochs-out-of-range",
     QT_TRANSLATE_NOOP("Theory", "The Delta rule's epochs must be a whole number from 1 to %1.")},
};

// A linear search; a kind with no row falls back to the first row, the NoCounts one.
const KindText& TextOf(Kind kind) {
    for (const KindText& text : RefusedTexts)
        if (text.kind == kind) return text;
    return RefusedTexts[0];
}

GeneralisationRefused Refused(Kind kind, long long limit = 0) {
    return GeneralisationRefused{kind, limit};
}

// This order fixes each rule's index in a unit's arrays and the order of the three points Join
// makes for each count.
constexpr int RuleCount = 3;
constexpr GeneralisationRule Rules[RuleCount] = {GeneralisationRule::Hebb, GeneralisationRule::Delta,
                                                 GeneralisationRule::LeastSquares};

// A problem's patterns as the tables of a state record readied for a rule.
void Ready(mnemra::PublicStuff& s, const problems::Problem& trained, const char* rule, double rate) {
    // The tables are built from trained and moved out of a local, so trained itself is left as it
    // was.
    problems::PatternTables tables = problems::TablesOf(trained);
    s.NumInputUnits = trained.inputs;
    s.NumOutputUnits = trained.outputs;
    s.NumPatterns = trained.PatternCount();
    s.InputPatterns = std::move(tables.inputs);
    s.DesiredOutputs = std::move(tables.desired);
    s.LearningRule = rule;
    s.LearningRate = rate;
    s.RebuildNetwork();
}

// The mean cosine between each pattern's desired output and the memory's response to its input.
double MeanCosine(const mnemra::PublicStuff& s, const problems::PatternTables& set, int count) {
    // Sums each recalled pattern's cosine and divides by count; an empty set gives 0 instead of a
    // division by zero.
    const experiments::MemoryView memory = experiments::MemoryOf(s);
    const experiments::PatternSetView view{set.inputs, set.desired, s.NumInputUnits, s.NumOutputUnits, count};
    double sum = 0.0;
    for (const experiments::TestRecall& recall : experiments::RecallTestSet(memory, view))
        sum += recall.cosine;
    return count > 0 ? sum / count : 0.0;
}

// The patterns of one unit: the prototypes, the exemplars trained on and the fresh ones.
struct UnitPatterns {
    problems::Problem trained;
    problems::PatternTables prototypes, fresh;
    int prototypeCount = 0, freshCount = 0;
};

// One generated problem holds e + fresh exemplars per prototype, split by position: with e = 3 and
// fresh = 2, each is 5, patterns 0 to 2 are trained on, 3 and 4 are fresh, 5 to 7 are trained on
// again, and so on. The prototypes come from the same request.
UnitPatterns MakePatterns(const GeneralisationSettings& settings, int trial, int e) {
    const problems::GenerateRequest request = GeneralisationRequest(settings, trial, e);
    problems::Problem all = std::get<problems::Problem>(problems::Generate(request));
    problems::Problem prototypes = std::get<problems::Problem>(problems::GeneratePrototypes(request));
    UnitPatterns made;
    made.trained.inputs = made.trained.outputs = 0;
    made.trained.inputs = all.inputs;
    made.trained.outputs = all.outputs;
    // Copied before any pattern is added, so fresh starts empty with trained's sizes.
    problems::Problem fresh = made.trained;
    const int each = e + settings.fresh;
    for (int p = 0; p < all.PatternCount(); ++p)
        (p % each < e ? made.trained : fresh)
            .patterns.push_back(std::move(all.patterns[static_cast<std::size_t>(p)]));
    made.prototypeCount = prototypes.PatternCount();
    made.freshCount = fresh.PatternCount();
    made.prototypes = problems::TablesOf(prototypes);
    made.fresh = problems::TablesOf(fresh);
    return made;
}

// Each rule gets its own state record. Only an overflow is caught and marks the rule diverged; any
// other RunFailure leaves the unit.
UnitResult RunUnit(const GeneralisationSettings& settings, int trial, int e) {
    const UnitPatterns made = MakePatterns(settings, trial, e);
    UnitResult result;
    for (int r = 0; r < RuleCount; ++r) {
        mnemra::PublicStuff s;
        try {
            switch (Rules[r]) {
            case GeneralisationRule::Hebb:
                // The cosines are the same for any positive rate: stored at rate 1, as the
                // capacity run stores them.
                Ready(s, made.trained, "Hebb", 1.0);
                mnemra::TrainEpoch(s);
                break;
            case GeneralisationRule::Delta:
                Ready(s, made.trained, "Delta", settings.rate);
                for (int epoch = 0; epoch < settings.epochs; ++epoch)
                    mnemra::TrainEpoch(s);
                break;
            case GeneralisationRule::LeastSquares:
                // The rule and rate only ready the tables: the weights are the least-squares
                // memory's, computed directly.
                Ready(s, made.trained, "Delta", settings.rate);
                theory::CopyWeights(theory::LeastSquares(made.trained), s.Connections);
                break;
            }
            // Reached only when training did not throw, so a diverged rule keeps its 0.0 cosines.
            result.prototypes[r] = MeanCosine(s, made.prototypes, made.prototypeCount);
            result.fresh[r] = MeanCosine(s, made.fresh, made.freshCount);
        } catch (const mnemra::RunFailure& failure) {
            if (failure.number != mnemra::RunFailure::Overflow) throw;
            if (!result.diverged[0] && !result.diverged[1] && !result.diverged[2])
                result.bound = experiments::DeltaRateBound(s.InputPatterns, s.NumInputUnits, s.NumPatterns);
            result.diverged[r] = true;
        }
    }
    return result;
}

// Every unit's result joined into the curve, count by count and trial by trial in trial order:
// the same bits however the units were shared.
std::vector<GeneralisationPoint> Join(const GeneralisationSettings& settings,
                                      const std::vector<UnitResult>& units) {
    // Units are laid out trial by trial: with 3 counts, trial 2 and count index 1 sit at 7. A rule
    // that diverged in any trial gets NaN means and sds and the bound of the earliest such trial;
    // its zeros are still tallied, then discarded.
    const std::size_t counts = settings.perPrototype.size();
    std::vector<GeneralisationPoint> points;
    for (std::size_t c = 0; c < counts; ++c)
        for (int r = 0; r < RuleCount; ++r) {
            experiments::CosineTally prototypes, fresh;
            GeneralisationPoint point;
            point.perPrototype = settings.perPrototype[c];
            point.patterns = settings.prototypes * point.perPrototype;
            point.rule = Rules[r];
            for (int t = 0; t < settings.trials; ++t) {
                const UnitResult& unit = units[static_cast<std::size_t>(t) * counts + c];
                if (unit.diverged[r] && !point.diverged) {
                    point.diverged = true;
                    point.bound = unit.bound;
                }
                prototypes.Add(unit.prototypes[r]);
                fresh.Add(unit.fresh[r]);
            }
            if (point.diverged) {
                const double none = std::numeric_limits<double>::quiet_NaN();
                point.prototypeMean = point.prototypeSd = point.freshMean = point.freshSd = none;
            } else {
                point.prototypeMean = prototypes.MeanCosine();
                point.prototypeSd = prototypes.SdCosine();
                point.freshMean = fresh.MeanCosine();
                point.freshSd = fresh.SdCosine();
            }
            points.push_back(point);
        }
    return points;
}

// Widened before the multiply, so the product of the trials and the counts cannot overflow an int.
long long UnitCount(const GeneralisationSettings& settings) {
    return static_cast<long long>(settings.trials) * static_cast<long long>(settings.perPrototype.size());
}

} // namespace

// A value outside the three cases falls back to "hebb".
const char* GeneralisationRuleName(GeneralisationRule rule) {
    switch (rule) {
    case GeneralisationRule::Hebb:
        return "hebb";
    case GeneralisationRule::Delta:
        return "delta";
    case GeneralisationRule::LeastSquares:
        return "least-squares";
    }
    return "hebb";
}

const char* GeneralisationRefusedName(GeneralisationRefused::Kind kind) {
    return TextOf(kind).name;
}

std::string WordGeneralisationRefusal(const GeneralisationRefusal& refusal,
                                      const mnemra::TranslateText& translate) {
    // A generator's refusal is worded by the generator; this file's own kinds put their limit in
    // for %1.
    if (const auto* generator = std::get_if<problems::GenerateRefused>(&refusal))
        return problems::WordGenerateRefusal(*generator, translate);
    const auto& refused = std::get<GeneralisationRefused>(refusal);
    const std::string text = mnemra::Translated(translate, TextOf(refused.kind).text);
    return mnemra::WithArguments(text, {std::to_string(refused.limit)});
}

// The seed comes from the settings' seed and the trial alone, so every count of one trial gives
// the generator the same seed.
problems::GenerateRequest GeneralisationRequest(const GeneralisationSettings& settings, int trial, int e) {
    problems::GenerateRequest request;
    request.kind = problems::Generator::Exemplars;
    request.inputs = settings.inputs;
    request.outputs = settings.outputs;
    request.prototypes = settings.prototypes;
    request.perPrototype = e + settings.fresh;
    request.noise = settings.noise;
    request.coding = settings.coding;
    request.seed = experiments::TrialSeed(settings.seed, 0, static_cast<std::uint64_t>(trial));
    return request;
}

// The checks run in order and the first that fails is returned. A rate that is NaN, infinite or
// negative is refused.
std::optional<GeneralisationRefusal> GeneralisationRefusalOf(const GeneralisationSettings& s) {
    if (s.perPrototype.empty()) return Refused(Kind::NoCounts);
    if (s.perPrototype.size() > static_cast<std::size_t>(MaxGeneralisationCounts))
        return Refused(Kind::TooManyCounts, MaxGeneralisationCounts);
    for (const int e : s.perPrototype)
        if (e < 1 || e > mnemra::MaxCount) return Refused(Kind::CountOutOfRange, mnemra::MaxCount);
    if (s.fresh < 1 || s.fresh > mnemra::MaxCount) return Refused(Kind::FreshOutOfRange, mnemra::MaxCount);
    if (s.trials < 1 || s.trials > MaxGeneralisationTrials)
        return Refused(Kind::TrialsOutOfRange, MaxGeneralisationTrials);
    if (!std::isfinite(s.rate) || s.rate < 0) return Refused(Kind::RateNotANumber);
    if (s.epochs < 1 || s.epochs > MaxGeneralisationEpochs)
        return Refused(Kind::EpochsOutOfRange, MaxGeneralisationEpochs);
    // The generator's own limits, asked of the largest request: the sizes, the noise, and the
    // prototypes times the exemplars (trained and fresh) of each.
    const int largest = *std::max_element(s.perPrototype.begin(), s.perPrototype.end());
    if (auto refusal = problems::GenerateRefusal(GeneralisationRequest(s, 0, largest))) return *refusal;
    return std::nullopt;
}

// Per worker: the generated tables (three copies of every pattern), two networks and a
// least-squares workspace on the smaller Gram side; that is multiplied by the threads, and the
// results array is added. With 10 prototypes, largest 5, fresh 2, n = 20 and m = 10: patterns = 80
// and made = 80 x 30 x 3 x 8 = 57600 bytes.
std::uint64_t GeneralisationMemoryBytes(const GeneralisationSettings& s, int threads) {
    const double largest =
        s.perPrototype.empty() ? 0.0 : *std::max_element(s.perPrototype.begin(), s.perPrototype.end());
    const double patterns = static_cast<double>(s.prototypes) * (largest + s.fresh + 1);
    const double trained = static_cast<double>(s.prototypes) * largest;
    const double n = std::max(s.inputs, 0), m = std::max(s.outputs, 0);
    const double side = std::min(n, trained); // the smaller Gram matrix's
    const double made = patterns * (n + m) * 3 * sizeof(double);
    const double network = static_cast<double>(
        mnemra::TrainingMemoryBytes(s.inputs, s.outputs, static_cast<std::int64_t>(std::min(trained, 1e15))));
    const double leastSquares = (3 * side * side + 2 * m * n + m * std::max(side, 1.0)) * sizeof(double);
    const double worker = made + 2 * network + leastSquares;
    const double results = static_cast<double>(UnitCount(s)) * sizeof(GeneralisationUnit);
    const double need = std::max(threads, 1) * worker + results;
    // Above about 1.8e19 the estimate no longer fits in 64 bits, so it saturates at the largest
    // value.
    return need >= 1.8e19 ? std::numeric_limits<std::uint64_t>::max() : static_cast<std::uint64_t>(need);
}

GeneralisationOutcome RunGeneralisation(const GeneralisationSettings& settings,
                                        const GeneralisationProgress& progress, int threads) {
    GeneralisationOutcome outcome;
    if (auto refusal = GeneralisationRefusalOf(settings)) {
        outcome.refused = *refusal;
        return outcome;
    }
    const long long total = UnitCount(settings);
    const std::size_t counts = settings.perPrototype.size();
    // Sized up front so that each worker writes only its own slot. Unit u is trial u / counts at
    // count perPrototype[u % counts], the layout Join reads.
    std::vector<UnitResult> units(static_cast<std::size_t>(total));
    const mnemra::ShareEnd end = mnemra::ShareOut(
        std::max(1, threads), static_cast<int>(total),
        [&](const int unit, int) {
            const std::size_t u = static_cast<std::size_t>(unit);
            units[u] = RunUnit(settings, static_cast<int>(u / counts), settings.perPrototype[u % counts]);
        },
        progress);
    // A cancelled run returns no points; the units already done are discarded.
    if (end == mnemra::ShareEnd::Cancelled) {
        outcome.cancelled = true;
        return outcome;
    }
    outcome.points = Join(settings, units);
    return outcome;
}

// Holds the results of the units done so far, in the order they were run.
struct GeneralisationSteps::State {
    std::vector<GeneralisationUnit> units;
};

// Invalid settings throw InvalidCall with the untranslated wording, since no translator is passed.
GeneralisationSteps::GeneralisationSteps(const GeneralisationSettings& settings) : settings_(settings) {
    if (const auto refusal = GeneralisationRefusalOf(settings))
        throw mnemra::RunFailure(mnemra::RunFailure::InvalidCall, WordGeneralisationRefusal(*refusal, {}));
    total_ = UnitCount(settings);
    state_ = std::make_unique<State>();
    state_->units.reserve(static_cast<std::size_t>(total_));
}

GeneralisationSteps::~GeneralisationSteps() = default;

// Runs the next unit in the same trial-by-trial order as RunGeneralisation, so Points joins them
// to the same bits. With 3 counts and done_ = 4, that is trial 1 at count index 1.
void GeneralisationSteps::Step() {
    if (Finished()) return;
    const long long counts = static_cast<long long>(settings_.perPrototype.size());
    const int trial = static_cast<int>(done_ / counts);
    const int e = settings_.perPrototype[static_cast<std::size_t>(done_ % counts)];
    state_->units.push_back(RunUnit(settings_, trial, e));
    ++done_;
}

// Empty until every unit has been run.
std::vector<GeneralisationPoint> GeneralisationSteps::Points() const {
    if (!Finished()) return {};
    return Join(settings_, state_->units);
}

// One row per point, in Join's order; a diverged rule's four values are the NaNs Join set.
std::string GeneralisationCsv(const std::vector<GeneralisationPoint>& points) {
    std::string out = "per_prototype,patterns,rule,prototype_mean,prototype_sd,fresh_mean,fresh_sd\n";
    for (const GeneralisationPoint& point : points) {
        out += std::to_string(point.perPrototype);
        out += ',';
        out += std::to_string(point.patterns);
        out += ',';
        out += GeneralisationRuleName(point.rule);
        for (const double v : {point.prototypeMean, point.prototypeSd, point.freshMean, point.freshSd}) {
            out += ',';
            mnemra::AppendShortestDouble(out, v);
        }
        out += '\n';
    }
    return out;
}

// Items are separated by commas, each a whole number or first:last:step. "2:10:4" gives 2, 6 and
// 10. Zero is accepted here and left for CountOutOfRange to refuse.
std::optional<std::vector<int>> ParseCounts(const std::string& text) {
    // Whole numbers only, each from 0 to a billion: the refusal says what the run accepts.
    const auto whole = [](const std::string& part) -> std::optional<int> {
        // At most nine digits keeps the value below 10^9, inside an int. An empty part, as a
        // leading, trailing or doubled comma makes, is refused.
        if (part.empty() || part.size() > 9) return std::nullopt;
        int value = 0;
        for (const char c : part) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        return value;
    };
    std::vector<int> counts;
    std::size_t start = 0;
    while (start <= text.size()) {
        // After the last part, comma is text.size() and start becomes one past it, which ends the
        // loop.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string part = text.substr(start, comma - start);
        const std::size_t colon = part.find(':');
        if (colon == std::string::npos) {
            const auto value = whole(part);
            if (!value) return std::nullopt;
            counts.push_back(*value);
        } else {
            const std::size_t second = part.find(':', colon + 1);
            if (second == std::string::npos) return std::nullopt;
            const auto first = whole(part.substr(0, colon));
            const auto last = whole(part.substr(colon + 1, second - colon - 1));
            const auto step = whole(part.substr(second + 1));
            if (!first || !last || !step || *step == 0 || *last < *first) return std::nullopt;
            // v is a long long, so adding step to a last near 10^9 cannot overflow an int.
            for (long long v = *first; v <= *last; v += *step) {
                // A range longer than any curve takes is said as too many counts, not made.
                if (counts.size() > static_cast<std::size_t>(MaxGeneralisationCounts)) break;
                counts.push_back(static_cast<int>(v));
            }
        }
        start = comma + 1;
    }
    return counts;
}

} // namespace theory
