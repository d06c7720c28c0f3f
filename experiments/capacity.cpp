#include "capacity.h"

#include "memory.h"
#include "presentation.h"
#include "random_draws.h"

#include <charconv>
#include <cmath>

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

// Every (P, rule) of the curve, with the cosines and recall counts of every trial so far.
struct Tallies {
    explicit Tallies(int maxPatterns)
        : cosines(2 * static_cast<std::size_t>(maxPatterns)), recalled(cosines.size()) {}
    std::vector<std::vector<double>> cosines;
    std::vector<long long> recalled;
};

// One pool through every P and both rules.
void RunPool(const mnemra::Table2D<double>& inputs, const mnemra::Table2D<double>& desired, int nI, int nO,
             const CapacitySettings& settings, Tallies& tallies) {
    for (int patterns = 1; patterns <= settings.maxPatterns; ++patterns)
        for (CapacityRule rule : {CapacityRule::Hebb, CapacityRule::Delta}) {
            mnemra::PublicStuff s;
            StoreFirst(s, inputs, desired, nI, nO, patterns);
            s.LearningRule = rule == CapacityRule::Hebb ? "Hebb" : "Delta";
            s.LearningRate = settings.rate;
            s.RebuildNetwork();
            if (rule == CapacityRule::Hebb) {
                mnemra::TrainEpoch(s);
            } else {
                for (int epoch = 1;; ++epoch) {
                    const double sse = mnemra::TrainEpoch(s);
                    if (settings.minSSE && sse < *settings.minSSE) break;
                    if (settings.maxEpochs > 0 && epoch >= settings.maxEpochs) break;
                }
            }
            const MemoryView memory{s.Connections, s.InputPatterns, s.DesiredOutputs, nI, nO, patterns};
            Presenter presenter(memory);
            const Nearest nearest(s.DesiredOutputs, nO, patterns);
            const std::size_t slot =
                2 * static_cast<std::size_t>(patterns - 1) + (rule == CapacityRule::Delta);
            for (int p = 1; p <= patterns; ++p) {
                presenter.Present(p);
                const Nearest::Result result = nearest.Of(presenter.Response(), p);
                tallies.cosines[slot].push_back(result.cosine);
                tallies.recalled[slot] += result.pattern == p;
            }
        }
}

std::vector<CapacityPoint> Points(const Tallies& tallies, int maxPatterns) {
    std::vector<CapacityPoint> points;
    for (int patterns = 1; patterns <= maxPatterns; ++patterns)
        for (CapacityRule rule : {CapacityRule::Hebb, CapacityRule::Delta}) {
            const std::size_t slot =
                2 * static_cast<std::size_t>(patterns - 1) + (rule == CapacityRule::Delta);
            const auto& cosines = tallies.cosines[slot];
            points.push_back(
                {patterns, rule, Mean(cosines), SampleSd(cosines),
                 static_cast<double>(tallies.recalled[slot]) / static_cast<double>(cosines.size())});
        }
    return points;
}

void AppendNumber(std::string& out, double v) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    out.append(buffer, end);
}

} // namespace

std::optional<std::string> CapacityRefusal(const CapacitySettings& s, int poolPatterns) {
    if (s.maxPatterns < 1 || s.maxPatterns > mnemra::MaxCount)
        return "The largest number of patterns must be a whole number from 1 to " +
               std::to_string(mnemra::MaxCount) + ".";
    if (s.maxPatterns > poolPatterns)
        return "The pool holds " + std::to_string(poolPatterns) + " patterns, fewer than the " +
               std::to_string(s.maxPatterns) + " asked for.";
    if (s.trials < 1 || s.trials > MaxCapacityTrials)
        return "The number of trials must be a whole number from 1 to " + std::to_string(MaxCapacityTrials) +
               ".";
    if (!std::isfinite(s.rate) || s.rate < 0)
        return std::string("The learning rate must be a number of at least 0.");
    if (s.maxEpochs < 0) return std::string("The maximum number of epochs cannot be negative.");
    if (s.maxEpochs == 0 && !s.minSSE)
        return std::string(
            "Without a maximum number of epochs the Delta rule needs a minimum SSE to stop at.");
    return std::nullopt;
}

std::vector<CapacityPoint> RunCapacity(const mnemra::Table2D<double>& inputs,
                                       const mnemra::Table2D<double>& desired, int nI, int nO,
                                       const CapacitySettings& settings) {
    const int poolPatterns = std::min(inputs.Upper2(), desired.Upper2());
    if (CapacityRefusal(settings, poolPatterns) || inputs.Upper1() < nI || desired.Upper1() < nO) return {};
    Tallies tallies(settings.maxPatterns);
    RunPool(inputs, desired, nI, nO, settings, tallies);
    return Points(tallies, settings.maxPatterns);
}

std::vector<CapacityPoint> RunRandomCapacity(int nI, int nO, const CapacitySettings& settings) {
    if (CapacityRefusal(settings, settings.maxPatterns) || nI < 0 || nO < 0) return {};
    Tallies tallies(settings.maxPatterns);
    mnemra::Table2D<double> inputs(nI, settings.maxPatterns), desired(nO, settings.maxPatterns);
    for (int t = 0; t < settings.trials; ++t) {
        Draws draws(TrialSeed(settings.seed, 0, static_cast<std::uint64_t>(t)));
        for (mnemra::Table2D<double>* table : {&inputs, &desired})
            for (int p = 1; p <= settings.maxPatterns; ++p)
                for (int u = 1; u <= table->Upper1(); ++u)
                    (*table)(u, p) = draws.Below(2) == 0 ? -1.0 : 1.0;
        RunPool(inputs, desired, nI, nO, settings, tallies);
    }
    return Points(tallies, settings.maxPatterns);
}

double HebbCapacityCurve(int patterns, int numInputUnits) {
    return 1.0 / std::sqrt(1.0 + (patterns - 1.0) / numInputUnits);
}

std::string CapacityCsv(const std::vector<CapacityPoint>& points) {
    std::string out = "patterns,rule,mean_cosine,sd_cosine,recalled\n";
    for (const CapacityPoint& point : points) {
        out += std::to_string(point.patterns);
        out += point.rule == CapacityRule::Hebb ? ",hebb," : ",delta,";
        AppendNumber(out, point.meanCosine);
        out += ',';
        AppendNumber(out, point.sdCosine);
        out += ',';
        AppendNumber(out, point.recalled);
        out += '\n';
    }
    return out;
}

} // namespace experiments
