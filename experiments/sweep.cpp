#include "sweep.h"

#include <charconv>
#include <cmath>

namespace experiments {

std::optional<std::string> SweepRefusal(const SweepSettings& s) {
    if (!std::isfinite(s.first) || !std::isfinite(s.last) || !std::isfinite(s.step))
        return "The levels must be finite numbers.";
    if (!(s.step > 0.0)) return "The step between levels must be greater than 0.";
    if (s.first < 0.0) return "The first level cannot be negative.";
    if (s.last < s.first) return "The last level cannot be below the first.";
    if (LevelIsFraction(s.damage) && s.last > 1.0)
        return "The levels of " + std::string(DamageName(s.damage)) +
               " are fractions: the last cannot be above 1.";
    if ((s.last - s.first) / s.step >= MaxSweepLevels)
        return "A sweep takes at most " + std::to_string(MaxSweepLevels) + " levels.";
    if (s.trials < 1 || s.trials > MaxSweepTrials)
        return "The trials a level must be from 1 to " + std::to_string(MaxSweepTrials) + ".";
    return std::nullopt;
}

std::vector<double> SweepLevels(double first, double last, double step) {
    std::vector<double> levels;
    const double span = (last - first) / step;
    const double nearest = std::round(span);
    const bool onGrid = std::fabs(span - nearest) <= 1e-9;
    const double count = onGrid ? nearest : std::floor(span);
    for (int i = 0; i <= static_cast<int>(count); ++i)
        levels.push_back(first + static_cast<double>(i) * step);
    if (onGrid) levels.back() = last;
    return levels;
}

namespace {

// The mean as sum / n, with the sum in the order the values come; the sample standard deviation
// from Welford's running sum of squared deviations, which is the two-pass formula's up to
// rounding.
struct Tally {
    long long count = 0;
    double sum = 0.0;
    double runningMean = 0.0;
    double squares = 0.0;

    void Add(double v) {
        ++count;
        sum += v;
        const double delta = v - runningMean;
        runningMean += delta / static_cast<double>(count);
        squares += delta * (v - runningMean);
    }
    double Mean() const { return count == 0 ? 0.0 : sum / static_cast<double>(count); }
    double SampleSd() const { return count < 2 ? 0.0 : std::sqrt(squares / static_cast<double>(count - 1)); }
};

} // namespace

std::vector<SweepPoint> RunSweep(const MemoryView& memory, const SweepSettings& settings) {
    return *RunSweep(memory, settings, SweepProgress());
}

std::optional<std::vector<SweepPoint>> RunSweep(const MemoryView& memory, const SweepSettings& s,
                                                const SweepProgress& progress) {
    if (SweepRefusal(s)) return std::vector<SweepPoint>();
    Presenter presenter(memory);
    const int patterns = memory.numPatterns;
    const int nI = memory.numInputUnits;
    const int nO = memory.numOutputUnits;
    const Nearest nearest(memory.desiredOutputs, nO, patterns);
    const bool cueDamage = DamagesCue(s.damage);
    std::vector<int> order;
    if (s.damage == Damage::LesionSmallest) order = SmallestFirst(memory.connections, nI, nO);

    std::vector<int> scratch;
    std::vector<SweepPoint> points;
    const std::vector<double> levels = SweepLevels(s.first, s.last, s.step);
    const long long total = static_cast<long long>(levels.size()) * s.trials;
    long long done = 0;
    for (std::size_t l = 0; l < levels.size(); ++l) {
        const double a = levels[l];
        // The cosines are summed as they come instead of kept: a level may present billions
        // of cues. The sum of squared deviations is Welford's running one.
        Tally tally;
        long long recalled = 0;
        for (int t = 0; t < s.trials; ++t) {
            Draws draws(TrialSeed(s.seed, l, static_cast<std::uint64_t>(t)));
            if (!cueDamage) {
                presenter.RestoreConnections();
                mnemra::ConnectionTable& c = presenter.Connections();
                if (s.damage == Damage::Lesion)
                    LesionConnections(c, nI, nO, a, draws, scratch);
                else if (s.damage == Damage::LesionSmallest)
                    LesionSmallest(c, nI, nO, a, order);
                else
                    WeightNoise(c, nI, nO, a, draws);
            }
            for (int p = 1; p <= patterns; ++p) {
                if (cueDamage) {
                    presenter.RestoreCue(p);
                    const std::span<double> cue = presenter.Cue(p);
                    if (s.damage == Damage::Flip)
                        FlipCue(cue, a, draws, scratch);
                    else if (s.damage == Damage::Zero)
                        ZeroCue(cue, a, draws, scratch);
                    else
                        NoiseCue(cue, a, draws);
                }
                presenter.Present(p);
                const Nearest::Result r = nearest.Of(presenter.Response(), p);
                tally.Add(r.cosine);
                if (r.pattern == p) ++recalled;
            }
            ++done;
            if (progress && !progress(done, total)) return std::nullopt;
        }
        SweepPoint point;
        point.level = a;
        point.meanCosine = tally.Mean();
        point.sdCosine = tally.SampleSd();
        point.recalled =
            tally.count == 0 ? 0.0 : static_cast<double>(recalled) / static_cast<double>(tally.count);
        points.push_back(point);
    }
    return points;
}

namespace {

void AppendNumber(std::string& out, double v) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    out.append(buffer, end);
}

} // namespace

std::string SweepCsv(Damage damage, const std::vector<SweepPoint>& points) {
    std::string out = "damage,level,mean_cosine,sd_cosine,recalled\n";
    for (const SweepPoint& point : points) {
        out += DamageName(damage);
        for (const double v : {point.level, point.meanCosine, point.sdCosine, point.recalled}) {
            out += ',';
            AppendNumber(out, v);
        }
        out += '\n';
    }
    return out;
}

} // namespace experiments
