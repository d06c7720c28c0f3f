#include "sweep.h"

#include "failure.h"
#include "physical_memory.h"
#include "shortest_double.h"
#include "worker_threads.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace experiments {

std::optional<SweepRefused> SweepRefusal(const SweepSettings& s) {
    using Kind = SweepRefused::Kind;
    const auto refused = [&s](Kind kind, long long limit = 0) { return SweepRefused{kind, s.damage, limit}; };
    if (!std::isfinite(s.first) || !std::isfinite(s.last) || !std::isfinite(s.step))
        return refused(Kind::LevelsNotFinite);
    if (!(s.step > 0.0)) return refused(Kind::StepNotPositive);
    if (s.first < 0.0) return refused(Kind::FirstNegative);
    if (s.last < s.first) return refused(Kind::LastBelowFirst);
    if (LevelIsFraction(s.damage) && s.last > 1.0) return refused(Kind::FractionAboveOne);
    if (!LevelIsFraction(s.damage) && s.last > MaxNoiseLevel)
        return refused(Kind::NoiseAboveLimit, static_cast<long long>(MaxNoiseLevel));
    if ((s.last - s.first) / s.step >= MaxSweepLevels) return refused(Kind::TooManyLevels, MaxSweepLevels);
    if (s.trials < 1 || s.trials > MaxSweepTrials) return refused(Kind::TrialsOutOfRange, MaxSweepTrials);
    return std::nullopt;
}

std::variant<SweepSettings, SweepRequestRefused> SweepSettingsOf(const SweepRequest& request) {
    using Kind = SweepRequestRefused::Kind;
    if (!request.first || !request.last || !request.step) return SweepRequestRefused{Kind::Levels, {}};
    const auto& trials = request.trials;
    if (!trials || *trials != std::floor(*trials) || *trials < 1 || *trials > MaxSweepTrials)
        return SweepRequestRefused{Kind::Trials, {}};
    if (!request.seed) return SweepRequestRefused{Kind::Seed, {}};
    SweepSettings settings;
    settings.damage = request.damage;
    settings.first = *request.first;
    settings.last = *request.last;
    settings.step = *request.step;
    settings.trials = static_cast<int>(*trials);
    settings.seed = *request.seed;
    if (const auto refusal = SweepRefusal(settings)) return SweepRequestRefused{Kind::Settings, refusal};
    return settings;
}

namespace {

// The decimals of v's shortest text that reads back as v (0.1 has 1, 2.5e-3 has 4, 300 has 0);
// -1 for more than 22, where powers of ten stop being exact doubles.
int DecimalsOf(double v) {
    if (!std::isfinite(v)) return -1;
    const std::string text = mnemra::ShortestDouble(v);
    const std::size_t e = text.find('e');
    const std::size_t point = text.find('.');
    const std::size_t digitsEnd = e == std::string::npos ? text.size() : e;
    const int fraction = point == std::string::npos ? 0 : static_cast<int>(digitsEnd - point - 1);
    const int exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
    const int decimals = std::max(0, fraction - exponent);
    return decimals > 22 ? -1 : decimals;
}

} // namespace

std::vector<double> SweepLevels(double first, double last, double step) {
    std::vector<double> levels;
    const double span = (last - first) / step;
    const double nearest = std::round(span);
    const bool onGrid = std::fabs(span - nearest) <= 1e-9;
    const double count = onGrid ? nearest : std::floor(span);
    // Levels are counted in units of the last decimal that first and step are written with, and
    // each is that whole count divided by the power of ten: the double nearest the decimal level,
    // so 0:1:0.1 gives 0.3 itself (first + 3 x step is 0.30000000000000004). Where the counts
    // could pass 2^53 the levels are first + i x step as computed.
    const int decimals = std::max(DecimalsOf(first), DecimalsOf(step));
    const bool exact = DecimalsOf(first) >= 0 && DecimalsOf(step) >= 0;
    const double scale = exact ? std::pow(10.0, decimals) : 1.0;
    const double firstUnits = std::round(first * scale), stepUnits = std::round(step * scale);
    const bool counted = exact && firstUnits + count * stepUnits < 9007199254740992.0;
    for (int i = 0; i <= static_cast<int>(count); ++i)
        levels.push_back(counted ? (firstUnits + static_cast<double>(i) * stepUnits) / scale
                                 : first + static_cast<double>(i) * step);
    if (onGrid) levels.back() = last;
    return levels;
}

namespace {

// One trial's presentations, tallied in pattern order.
using Tally = CosineTally;

// What one worker needs of its own: copies to damage, the nearest-pattern scratch, draws' scratch.
struct Worker {
    Presenter presenter;
    Nearest nearest;
    std::vector<int> scratch;
    // What the last trial did to the copied connections, undone before the next trial damages
    // them: a lesion zeroed a few connections (put back one by one, far less than the whole
    // table at low levels), weight noise changed them all.
    std::vector<int> zeroed;
    bool allChanged = false;

    explicit Worker(const MemoryView& m)
        : presenter(m), nearest(m.desiredOutputs, m.numOutputUnits, m.numPatterns) {}

    Tally Trial(const SweepSettings& s, const std::vector<int>& order, double a, std::size_t level, int t) {
        const MemoryView& m = presenter.Memory();
        const int nI = m.numInputUnits, nO = m.numOutputUnits;
        Draws draws(TrialSeed(s.seed, level, static_cast<std::uint64_t>(t)));
        const bool cueDamage = DamagesCue(s.damage);
        if (!cueDamage) {
            UndoDamage();
            mnemra::ConnectionTable& c = presenter.Connections();
            if (s.damage == Damage::Lesion) {
                LesionConnections(c, nI, nO, a, draws, scratch);
                zeroed.assign(scratch.begin(), scratch.end());
            } else if (s.damage == Damage::LesionSmallest) {
                LesionSmallest(c, nI, nO, a, order);
                zeroed.assign(order.begin(), order.begin() + DamagedCount(a, nI * nO));
            } else {
                WeightNoise(c, nI, nO, a, draws);
                allChanged = true;
            }
        }
        Tally tally;
        for (int p = 1; p <= m.numPatterns; ++p) {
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
            if (nearest.Recalls(r, p)) ++tally.recalled;
        }
        return tally;
    }

    void UndoDamage() {
        if (allChanged) {
            presenter.RestoreConnections();
        } else {
            const mnemra::ConnectionTable& stored = presenter.Memory().connections;
            mnemra::ConnectionTable& c = presenter.Connections();
            const ConnectionNumbering numbering(presenter.Memory().numOutputUnits);
            for (const int n : zeroed)
                numbering.Record(c, n).Weight = numbering.Record(stored, n).Weight;
        }
        zeroed.clear();
        allChanged = false;
    }
};

} // namespace

namespace {

std::vector<SweepPoint> PointsOf(const std::vector<double>& levels, const std::vector<Tally>& tallies) {
    std::vector<SweepPoint> points;
    for (std::size_t l = 0; l < levels.size(); ++l) {
        const Tally& level = tallies[l];
        points.push_back({levels[l], level.MeanCosine(), level.SdCosine(), level.Recalled()});
    }
    return points;
}

} // namespace

std::vector<SweepPoint> RunSweep(const MemoryView& memory, const SweepSettings& settings) {
    return RunSweep(memory, settings, SweepProgress()).points;
}

SweepOutcome RunSweep(const MemoryView& memory, const SweepSettings& s, const SweepProgress& progress,
                      int threads) {
    if (auto refused = SweepRefusal(s)) {
        SweepOutcome outcome;
        outcome.refused = refused;
        return outcome;
    }
    const std::vector<double> levels = SweepLevels(s.first, s.last, s.step);
    const std::size_t trials = static_cast<std::size_t>(s.trials);
    const std::size_t total = levels.size() * trials;
    std::vector<int> order;
    if (s.damage == Damage::LesionSmallest)
        order = SmallestFirst(memory.connections, memory.numInputUnits, memory.numOutputUnits);

    // Each trial's tally is joined to its level's in trial order as soon as every trial before
    // it is in: the same bits however the trials were shared among the threads, and only the
    // trials finished ahead of a slower one are kept, so memory does not grow with the trials.
    std::vector<Tally> levelTallies(levels.size());
    std::map<std::size_t, Tally> ahead;
    std::size_t joined = 0; // the trials before this unit are in levelTallies
    std::mutex joining;
    auto join = [&](std::size_t unit, const Tally& tally) {
        const std::lock_guard<std::mutex> lock(joining);
        ahead.emplace(unit, tally);
        for (auto first = ahead.begin(); first != ahead.end() && first->first == joined;
             first = ahead.begin()) {
            levelTallies[joined / trials].Join(first->second);
            ahead.erase(first);
            ++joined;
        }
    };
    // A worker a thread, made on that thread when it takes its first trial; they outlive the
    // threads, which have all left their trials when ShareOut returns. A failed trial ends the
    // sweep with the failure of the earliest trial that failed, as on one thread.
    threads = std::max(1, threads);
    std::vector<std::unique_ptr<Worker>> workers(static_cast<std::size_t>(threads));
    const mnemra::ShareEnd end = mnemra::ShareOut(
        threads, static_cast<int>(total),
        [&](const int unit, const int seat) {
            std::unique_ptr<Worker>& worker = workers[static_cast<std::size_t>(seat)];
            if (!worker) worker = std::make_unique<Worker>(memory);
            const std::size_t u = static_cast<std::size_t>(unit), l = u / trials;
            join(u, worker->Trial(s, order, levels[l], l, static_cast<int>(u % trials)));
        },
        progress);
    if (end == mnemra::ShareEnd::Cancelled) return {{}, true, std::nullopt};

    return {PointsOf(levels, levelTallies), false, std::nullopt};
}

struct SweepSteps::State {
    MemoryCopy memory;
    std::vector<double> levels;
    std::vector<int> order;
    std::vector<Tally> levelTallies;
    std::unique_ptr<Worker> worker;
};

SweepSteps::SweepSteps(const MemoryView& memory, const SweepSettings& settings)
    : settings_(settings), state_(std::make_unique<State>()) {
    if (const auto refusal = SweepRefusal(settings))
        throw mnemra::RunFailure(mnemra::RunFailure::InvalidCall, WordSweepRefusal(*refusal, {}));
    State& st = *state_;
    st.memory = CopyOf(memory);
    st.levels = SweepLevels(settings.first, settings.last, settings.step);
    if (settings.damage == Damage::LesionSmallest)
        st.order = SmallestFirst(st.memory.connections, st.memory.numInputUnits, st.memory.numOutputUnits);
    st.levelTallies.resize(st.levels.size());
    st.worker = std::make_unique<Worker>(st.memory.View());
    total_ = static_cast<long long>(st.levels.size()) * settings.trials;
}

SweepSteps::~SweepSteps() = default;

void SweepSteps::Step() {
    if (Finished()) return;
    State& st = *state_;
    const auto trials = static_cast<long long>(settings_.trials);
    const auto l = static_cast<std::size_t>(done_ / trials);
    st.levelTallies[l].Join(
        st.worker->Trial(settings_, st.order, st.levels[l], l, static_cast<int>(done_ % trials)));
    ++done_;
}

std::vector<SweepPoint> SweepSteps::Points() const {
    if (!Finished()) return {};
    return PointsOf(state_->levels, state_->levelTallies);
}

std::string SweepCsv(Damage damage, const std::vector<SweepPoint>& points) {
    std::string out = "damage,level,mean_cosine,sd_cosine,recalled\n";
    for (const SweepPoint& point : points) {
        out += DamageName(damage);
        for (const double v : {point.level, point.meanCosine, point.sdCosine, point.recalled}) {
            out += ',';
            mnemra::AppendShortestDouble(out, v);
        }
        out += '\n';
    }
    return out;
}

std::uint64_t SweepMemoryBytes(int nI, int nO, int patterns, const SweepSettings& s, int threads) {
    // Each thread's worker: a copy of the connections, the cues, the units and the scaled desired
    // outputs, as the network itself holds them, and a scratch of one int and one double a
    // connection (the lesions' choices, the weight noise's copy). The levels' tallies are the
    // only results kept: trials are joined as they come.
    const double connections = (static_cast<double>(nI) + 1) * (static_cast<double>(nO) + 1);
    const double worker =
        static_cast<double>(mnemra::TrainingMemoryBytes(nI, nO, patterns)) +
        connections * (sizeof(int) + sizeof(double)) +
        (static_cast<double>(nO) + 1) * (static_cast<double>(patterns) + 4) * sizeof(double);
    const double levels =
        SweepRefusal(s) ? 0.0 : static_cast<double>(SweepLevels(s.first, s.last, s.step).size());
    const double need = static_cast<double>(std::max(threads, 1)) * worker + levels * sizeof(CosineTally) +
                        (s.damage == Damage::LesionSmallest ? connections * (sizeof(int) + 16.0) : 0.0);
    return need >= 1.8e19 ? std::numeric_limits<std::uint64_t>::max() : static_cast<std::uint64_t>(need);
}

} // namespace experiments
