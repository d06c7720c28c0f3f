/*
 * Checks a capacity request box by box into experiment settings, builds the run either from random
 * sign patterns or from patterns loaded into a session of its own, then advances it in slices of
 * wall-clock time. Start comes first; Slice answers an empty result while no run is held. When the
 * steps finish, Slice completes the curve begun in next_ with points, divergences, circling and
 * average samples and keeps it as curve_, which Csv reads. Cancel, a new Start, and a failure
 * inside a step all drop the steps but keep the last curve.
 */
#include "capacity_session.h"

#include "capacity_run.h"
#include "engine_session.h"
#include "failure.h"
#include "network_state.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

namespace web {

namespace {

// The most a capacity run may hold at once in the page: its module has 4 GB at most, and the
// training session keeps its own problem and memory beside the run.
constexpr std::uint64_t MostCapacityBytes = std::uint64_t{1} << 31;

// A box read as the editor reads a count: a whole number from least to MaxCount.
std::optional<int> Count(const std::optional<double>& number, int least) {
    // For example 12 gives 12, while 3.5, 0 (with least 1), NaN and infinity all give none.
    if (!number || !std::isfinite(*number) || *number != std::floor(*number) || *number < least ||
        *number > mnemra::MaxCount)
        return std::nullopt;
    return static_cast<int>(*number);
}

CapacityRefusedToStart Refused(CapacityRefusedToStart::Kind kind, int count = 0) {
    CapacityRefusedToStart refused;
    refused.kind = kind;
    refused.count = count;
    return refused;
}

CapacityRefusedToStart RefusedSettings(experiments::CapacityRefused settings) {
    CapacityRefusedToStart refused;
    refused.settings = settings;
    return refused;
}

// The dashed curve's samples as the desktop's chart takes them: at least 200 steps from P = 1 to
// the right end of the axis (2 at least), one a P where there are more.
std::vector<double> AverageSamples(int most, int inputs) {
    // Points are stored flat as p, value pairs. With most = 50 there are 200 steps of 49/200 from
    // 1 to 50; with most = 500 there are 500 steps of 499/500. With most = 1 the axis still runs
    // to 2.
    std::vector<double> samples;
    if (inputs <= 0) return samples;
    const double left = 1, right = std::max(2, most);
    const int steps = std::max(200, most);
    samples.reserve(2 * (static_cast<std::size_t>(steps) + 1));
    for (int n = 0; n <= steps; ++n) {
        const double p = left + (right - left) * n / steps;
        samples.push_back(p);
        samples.push_back(experiments::HebbCapacityCurve(p, inputs));
    }
    return samples;
}

} // namespace

CapacitySession::CapacitySession(Clock clock) : clock_(std::move(clock)) {}

CapacitySession::~CapacitySession() = default;

std::optional<CapacityRefusedToStart> CapacitySession::Start(const CapacityRequest& request) {
    using Kind = CapacityRefusedToStart::Kind;
    using experiments::CapacityRefused;
    // The old run is dropped before any check, so a refused start leaves nothing for Slice to
    // advance.
    steps_.reset();
    experiments::CapacitySettings settings;
    const auto most = Count(request.maxPatterns, 1);
    if (!most) return RefusedSettings({CapacityRefused::Kind::MaxPatternsOutOfRange, mnemra::MaxCount});
    settings.maxPatterns = *most;
    int inputs = 0, outputs = 0;
    // Units, trials and seed are read only for random patterns; with the student's own patterns
    // they come from the loaded file.
    if (!request.ownPatterns) {
        const auto n = Count(request.inputs, 1), m = Count(request.outputs, 1);
        if (!n || !m) return Refused(Kind::Units, mnemra::MaxCount);
        inputs = *n;
        outputs = *m;
        const auto& trials = request.trials;
        // Trials have their own upper bound, MaxCapacityTrials, not MaxCount; NaN fails because
        // NaN differs from its own floor.
        if (!trials || *trials != std::floor(*trials) || *trials < 1 ||
            *trials > experiments::MaxCapacityTrials)
            return RefusedSettings({CapacityRefused::Kind::TrialsOutOfRange, experiments::MaxCapacityTrials});
        settings.trials = static_cast<int>(*trials);
        const auto seed = SeedFromBox(request.seed);
        if (!seed) return Refused(Kind::Seed);
        settings.seed = *seed;
    }
    // A rate of 0 is accepted; a missing, negative or infinite rate is refused.
    if (!request.rate || !std::isfinite(*request.rate) || *request.rate < 0)
        return RefusedSettings({CapacityRefused::Kind::RateNotANumber});
    settings.rate = *request.rate;
    const auto epochs = Count(request.epochs, 1);
    if (!epochs) return Refused(Kind::Epochs, mnemra::MaxCount);
    settings.maxEpochs = *epochs;

    try {
        // Read as the training part reads it, into a session of its own: the same patterns
        // `--capacity --batch FILE.net` takes from the file.
        Session pool([] { return 0.0; });
        problems::CapacityRun run = problems::CapacityRunOfRandomSigns(inputs, outputs, settings);
        if (request.ownPatterns) {
            if (auto error = pool.Load(request.fileName, request.text)) {
                CapacityRefusedToStart refused = Refused(Kind::Load);
                refused.load = std::move(error);
                return refused;
            }
            const mnemra::PublicStuff& s = pool.Record();
            run = problems::CapacityRunOfPatterns(s.InputPatterns, s.DesiredOutputs, s.NumInputUnits,
                                                  s.NumOutputUnits, s.NumPatterns, settings);
        }
        if (const auto refusal = problems::CapacityRunRefusal(run))
            return RefusedSettings(std::get<experiments::CapacityRefused>(*refusal));
        if (problems::CapacityRunBytes(run, 1, true) > MostCapacityBytes) return Refused(Kind::TooLarge);
        // Taken from the run, so a run of the student's patterns reports the file's unit counts.
        inputs = run.inputs;
        outputs = run.outputs;
        steps_ = problems::CapacityRunSteps(run);
    } catch (const std::bad_alloc&) {
        steps_.reset();
        return Refused(Kind::TooLarge);
    }
    // Refilled on each successful start, because the finished Slice moves it out.
    next_ = CapacityCurve{};
    next_.inputs = inputs;
    next_.outputs = outputs;
    next_.random = !request.ownPatterns;
    next_.rate = settings.rate;
    return std::nullopt;
}

CapacitySliceResult CapacitySession::Slice(double sliceMilliseconds) {
    CapacitySliceResult result;
    if (!steps_) return result;
    const double start = clock_();
    try {
        // The do-while takes at least one step per slice, even for zero or negative milliseconds,
        // so every call makes progress.
        do
            steps_->Step();
        while (!steps_->Finished() && clock_() - start < sliceMilliseconds);
    } catch (...) {
        // The broken run is dropped before the failure goes on to the caller.
        steps_.reset();
        throw;
    }
    result.done = steps_->Done();
    result.total = steps_->Total();
    if (const int most = steps_->Settings().maxEpochs; most > 0 && !steps_->Finished())
        result.unit = std::min(0.999, static_cast<double>(steps_->UnitEpochs()) / most);
    if (steps_->Finished()) {
        result.finished = true;
        CapacityCurve curve = std::move(next_);
        curve.points = steps_->Points();
        steps_.reset();
        // At most one divergence per rule, at the first point where it appears.
        for (const auto rule : {experiments::CapacityRule::Hebb, experiments::CapacityRule::Delta})
            if (const auto at = experiments::FirstDivergence(curve.points, rule))
                curve.diverged.push_back(
                    {rule, at->patterns, at->bound, experiments::SafeDeltaRate(at->bound)});
        if (const auto at = experiments::FirstWorseThanZeroWeights(curve.points))
            curve.circling = CapacityDivergence{experiments::CapacityRule::Delta, at->patterns, at->bound,
                                                experiments::SafeDeltaRate(at->bound)};
        // Starting at 1 gives the average curve an axis even when there are no points.
        int most = 1;
        for (const experiments::CapacityPoint& p : curve.points)
            most = std::max(most, p.patterns);
        curve.average = AverageSamples(most, curve.inputs);
        curve_ = std::move(curve);
    }
    return result;
}

std::optional<double> CapacitySession::ProposedRate(const CapacityRequest& request) {
    if (request.ownPatterns) {
        Session pool([] { return 0.0; });
        // A file that does not load proposes no rate.
        if (pool.Load(request.fileName, request.text)) return std::nullopt;
        const mnemra::PublicStuff& s = pool.Record();
        return experiments::SafeDeltaRate(
            experiments::DeltaRateBound(s.InputPatterns, s.NumInputUnits, s.NumPatterns));
    }
    const auto inputs = Count(request.inputs, 1);
    if (!inputs) return std::nullopt;
    // Every +-1 pattern of N inputs has the same length: one of them gives the pools' bound.
    mnemra::Table2D<double> one(*inputs, 1);
    for (int i = 1; i <= *inputs; ++i)
        one(i, 1) = 1.0;
    return experiments::SafeDeltaRate(experiments::DeltaRateBound(one, *inputs, 1));
}

void CapacitySession::Cancel() {
    // The last finished curve is kept, so Csv still answers after a cancel.
    steps_.reset();
}

std::optional<std::string> CapacitySession::Csv() const {
    if (!curve_) return std::nullopt;
    return experiments::CapacityCsv(curve_->points);
}

} // namespace web
