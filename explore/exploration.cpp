/*
 * Checks and carries out what the exploring screen asks of an Exploration. A cue is drawn from a
 * stored or test pattern, changed by clicks and presented to a copy of the connections that may be
 * damaged, while the copy taken when the Exploration was made keeps the weights as trained. An
 * optional test copy pairs those undamaged connections with a test file's patterns and receives
 * the damaged ones only when a cue is presented. ExploredWeights caches the least-squares memory
 * of a set of patterns and works it out again only when those patterns change bit for bit.
 */
#include "exploration.h"

#include "failure.h"
#include "memory.h"
#include "problem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace explore {

using experiments::Damage;

namespace {

// Every refusal here uses the subscript-out-of-range failure, with the sentence carried as its
// text.
[[noreturn]] void Refuse(const std::string& why) {
    throw mnemra::RunFailure(mnemra::RunFailure::SubscriptOutOfRange, why);
}

} // namespace

// Written as !(in range) so that a NaN amount, which fails every comparison, is refused too. For a
// fraction kind, 1.5 or NaN gives the first sentence; for the others, -0.1, NaN or infinity gives
// the second; 0 passes either way.
std::optional<std::string> AmountRefusal(Damage damage, double amount) {
    if (experiments::LevelIsFraction(damage)) {
        if (!(amount >= 0 && amount <= 1)) return "The amount is a fraction from 0 to 1.";
    } else if (!(amount >= 0 && std::isfinite(amount))) {
        return "The amount is a multiple of the root mean square: a number of 0 or more.";
    }
    return std::nullopt;
}

// Reads left to right: separators are skipped, a number is read, and a '-' straight after it makes
// a range. With count 12, "3, 5-8 12" gives 3, 5, 6, 7, 8, 12 in that order, and a repeated unit
// is kept twice. "5 -8" is no range: the blank ends the first number and from_chars then reads -8,
// which is below 1. An empty text, a reversed range such as "8-5", a trailing "5-" or any other
// character gives nothing.
std::optional<std::vector<int>> InputUnitsOf(std::string_view text, int count) {
    std::vector<int> units;
    std::size_t at = 0;
    const auto skip = [&] {
        while (at < text.size() && (text[at] == ' ' || text[at] == ',' || text[at] == '\t'))
            ++at;
    };
    const auto number = [&]() -> std::optional<long long> {
        long long n = 0;
        const auto [end, ec] = std::from_chars(text.data() + at, text.data() + text.size(), n);
        // from_chars reports an error both when no digits start at the position and when the
        // number is too large for long long, so both cases end the parse here.
        if (ec != std::errc() || end == text.data() + at) return std::nullopt;
        at = static_cast<std::size_t>(end - text.data());
        return n;
    };
    for (skip(); at < text.size(); skip()) {
        const auto first = number();
        if (!first) return std::nullopt;
        long long last = *first;
        if (at < text.size() && text[at] == '-') {
            ++at;
            const auto end = number();
            if (!end) return std::nullopt;
            last = *end;
        }
        // Checking the ends is enough: every unit between a first of at least 1 and a last of at
        // most count lies in 1..count.
        if (*first < 1 || last > count || last < *first) return std::nullopt;
        for (long long u = *first; u <= last; ++u)
            units.push_back(static_cast<int>(u));
    }
    if (units.empty()) return std::nullopt;
    return units;
}

bool SameMemory(const experiments::MemoryView& a, const experiments::MemoryView& b) {
    if (!SamePatterns(a, b)) return false;
    // Compared by bits rather than with ==, so a NaN equals an identical NaN and 0 differs from
    // -0: a value counts as the same only when it is stored identically.
    const auto same = [](double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    // Both tables are indexed from 1, and connections are looked up output first, then input.
    for (int i = 1; i <= a.numInputUnits; ++i)
        for (int k = 1; k <= a.numOutputUnits; ++k)
            if (!same(a.connections(k, i).Weight, b.connections(k, i).Weight)) return false;
    return true;
}

bool SamePatterns(const experiments::MemoryView& a, const experiments::MemoryView& b) {
    if (a.numInputUnits != b.numInputUnits || a.numOutputUnits != b.numOutputUnits ||
        a.numPatterns != b.numPatterns)
        return false;
    const auto same = [](double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    for (int p = 1; p <= a.numPatterns; ++p) {
        for (int i = 1; i <= a.numInputUnits; ++i)
            if (!same(a.inputPatterns(i, p), b.inputPatterns(i, p))) return false;
        for (int k = 1; k <= a.numOutputUnits; ++k)
            if (!same(a.desiredOutputs(k, p), b.desiredOutputs(k, p))) return false;
    }
    return true;
}

void ExploredWeights::Follow(const experiments::MemoryView& trained) {
    // The least-squares weights depend on the patterns alone, so a memory whose weights changed
    // but whose patterns match the cached ones bit for bit keeps the cached result.
    if (copy_ && SamePatterns(copy_->View(), trained)) return;
    // Both are dropped before the work starts. If LeastSquares or the copy throws, the cache is
    // left empty and the next call works it out again, so no result computed for other patterns is
    // ever kept.
    best_.reset();
    copy_.reset();
    problems::Problem problem;
    problem.inputs = trained.numInputUnits;
    problem.outputs = trained.numOutputUnits;
    problem.patterns.reserve(static_cast<std::size_t>(std::max(0, trained.numPatterns)));
    // The tables count from 1 and the problem's vectors from 0, hence the i - 1 and k - 1.
    for (int p = 1; p <= trained.numPatterns; ++p) {
        problems::Pattern pattern = problem.ZeroPattern();
        for (int i = 1; i <= trained.numInputUnits; ++i)
            pattern.input[static_cast<std::size_t>(i - 1)] = trained.inputPatterns(i, p);
        for (int k = 1; k <= trained.numOutputUnits; ++k)
            pattern.output[static_cast<std::size_t>(k - 1)] = trained.desiredOutputs(k, p);
        problem.patterns.push_back(std::move(pattern));
    }
    theory::LeastSquaresMemory best = theory::LeastSquares(problem);
    // The copy carries the trained memory's counts and patterns. Its connections are then
    // overwritten with the least-squares weights, so that Of can show those weights against the
    // same patterns.
    experiments::MemoryCopy copy = experiments::CopyOf(trained);
    theory::CopyWeights(best, copy.connections);
    // Stored only once both are built, so best_ and copy_ are always set together or unset
    // together.
    best_ = std::move(best);
    copy_ = std::move(copy);
}

experiments::MemoryView ExploredWeights::Of(const experiments::MemoryView& trained) {
    if (!leastSquares_) return trained;
    Follow(trained);
    return copy_->View();
}

double ExploredWeights::Distance(const experiments::MemoryView& trained) {
    // Works out the cache whatever SetLeastSquares says, so the distance is available with either
    // choice.
    Follow(trained);
    return theory::WeightDistance(*best_, trained.connections);
}

// The initialisers run in the order the members are declared, trained_ then presenter_ then
// nearest_, and the later two read the copy, so that order must be kept.
Exploration::Exploration(const experiments::MemoryView& trained)
    : trained_(std::make_unique<experiments::MemoryCopy>(experiments::CopyOf(trained))),
      presenter_(std::make_unique<experiments::Presenter>(trained_->View())),
      nearest_(trained_->desiredOutputs, trained_->numOutputUnits, trained_->numPatterns) {
    for (int k = 1; k <= Outputs(); ++k)
        for (int i = 1; i <= Inputs(); ++i) {
            // Non-finite weights are skipped, so a single infinite or NaN weight cannot set the
            // scale; with none finite, or all of them zero, the scale stays 0.
            const double w = std::abs(trained_->connections(k, i).Weight);
            if (std::isfinite(w)) trainedLargest_ = std::max(trainedLargest_, w);
        }
    if (Patterns() >= 1) {
        // A flip amount of 0 leaves pattern 1's input as stored. With no patterns, pattern_ is 0,
        // which the screen reads as no cue, and marks_ stays empty, so clicks are refused.
        DrawCue(1, Damage::Flip, 0.0, 1);
    } else {
        pattern_ = 0;
    }
}

void Exploration::DrawCue(int p, Damage kind, double amount, std::uint64_t seed) {
    // The kind and the amount are checked before the cue is touched.
    if (!experiments::DamagesCue(kind)) Refuse("A cue is damaged by flip, zero or noise.");
    if (const auto why = AmountRefusal(kind, amount)) Refuse(*why);
    // Restored first, so that each draw damages the pattern's input rather than the cue an earlier
    // draw left in the presenter.
    Source().RestoreCue(p); // checks p
    const std::span<double> cue = Source().Cue(p);
    experiments::Draws draws(seed);
    switch (kind) {
    case Damage::Flip:
        experiments::FlipCue(cue, amount, draws, scratch_);
        break;
    case Damage::Zero:
        experiments::ZeroCue(cue, amount, draws, scratch_);
        break;
    // Any other kind that damages a cue is treated as noise.
    default:
        experiments::NoiseCue(cue, amount, draws);
        break;
    }
    pattern_ = p;
    cueDrawing_ = {kind, amount, seed};
    // The drawn cue is kept apart from cue_, so that clicks can negate or zero a value and later
    // bring back exactly the value drawn.
    drawn_.assign(cue.begin(), cue.end());
    cue_ = drawn_;
    marks_.assign(drawn_.size(), Mark::Original);
}

void Exploration::CycleCueUnits(int first, int last) {
    // An empty marks_ means no cue has been drawn, as when the memory holds no patterns.
    if (first < 1 || last > Inputs() || last < first || marks_.empty()) Refuse("Subscript out of range");
    // The whole range takes the next mark of its first unit, so units with mixed marks fall into
    // step. With units 2..4 marked negated, original and zeroed, one click on 2..4 makes all three
    // zeroed.
    const Mark next = MarkOf(first) == Mark::Original  ? Mark::Negated
                      : MarkOf(first) == Mark::Negated ? Mark::Zeroed
                                                       : Mark::Original;
    for (int u = first; u <= last; ++u)
        marks_[static_cast<std::size_t>(u - 1)] = next;
    WriteCue();
}

bool Exploration::CueChangedByClicks() const {
    return std::any_of(marks_.begin(), marks_.end(), [](Mark m) { return m != Mark::Original; });
}

// Rebuilt wholly from drawn_ on every change, so a unit's value depends only on its current mark,
// never on how often it was clicked.
void Exploration::WriteCue() {
    for (std::size_t j = 0; j < cue_.size(); ++j) {
        switch (marks_[j]) {
        case Mark::Original:
            cue_[j] = drawn_[j];
            break;
        case Mark::Negated:
            cue_[j] = -drawn_[j];
            break;
        case Mark::Zeroed:
            cue_[j] = 0.0;
            break;
        }
    }
}

void Exploration::DamageWeights(Damage kind, double amount, std::uint64_t seed) {
    if (experiments::DamagesCue(kind)) Refuse("The weights are damaged by lesions or weight noise.");
    if (const auto why = AmountRefusal(kind, amount)) Refuse(*why);
    // Only the copy in presenter_ is damaged, so trained_ keeps the weights as trained. Each
    // damage adds to the damage before it until RestoreWeights.
    mnemra::ConnectionTable& table = presenter_->Connections();
    experiments::Draws draws(seed);
    switch (kind) {
    case Damage::Lesion:
        experiments::LesionConnections(table, Inputs(), Outputs(), amount, draws, scratch_);
        break;
    // The smallest-first removal follows the order of |weight| and takes no draws, though the seed
    // is still recorded with the step.
    case Damage::LesionSmallest:
        experiments::LesionSmallest(table, Inputs(), Outputs(), amount,
                                    experiments::SmallestFirst(table, Inputs(), Outputs()));
        break;
    default:
        experiments::WeightNoise(table, Inputs(), Outputs(), amount, draws);
        break;
    }
    weightsDamaged_ = true;
    weightSteps_.push_back({{kind, amount, seed}, {}});
}

void Exploration::RemoveInputUnits(std::span<const int> units) {
    // Every unit is checked before any is removed, so a single bad unit leaves the table
    // untouched.
    for (const int u : units)
        if (u < 1 || u > Inputs()) Refuse("Subscript out of range");
    experiments::RemoveInputUnits(presenter_->Connections(), Outputs(), units);
    weightsDamaged_ = true;
    // Recorded with a default damage and the list of units; CueHeading tells such steps apart by
    // their non-empty unit list.
    weightSteps_.push_back({{}, std::vector<int>(units.begin(), units.end())});
}

void Exploration::RestoreWeights() {
    presenter_->RestoreConnections();
    weightsDamaged_ = false;
    weightSteps_.clear();
}

void Exploration::UseTestSet(const experiments::PatternSetView& test) {
    if (experiments::TestSetMismatch(Trained(), test)) Refuse("Subscript out of range");
    // The test copy pairs the trained, undamaged connections with the test patterns. Damage done
    // to presenter_ reaches it only when Present copies those connections in.
    auto copy = std::make_unique<experiments::MemoryCopy>(experiments::CopyOf(
        experiments::MemoryView{trained_->connections, test.inputPatterns, test.desiredOutputs,
                                test.numInputUnits, test.numOutputUnits, test.numPatterns}));
    auto presenter = std::make_unique<experiments::Presenter>(copy->View());
    // Both members are replaced only once both are built, so an allocation failure leaves the
    // earlier source in use.
    test_ = std::move(copy);
    testPresenter_ = std::move(presenter);
    if (test_->numPatterns >= 1) DrawCue(1, Damage::Flip, 0.0, 1);
}

void Exploration::UseTrainingSet() {
    test_.reset();
    testPresenter_.reset();
    if (Patterns() >= 1) DrawCue(1, Damage::Flip, 0.0, 1);
}

double Exploration::FinalSse() const {
    const experiments::MemoryCopy& set = test_ ? *test_ : *trained_;
    // Always the trained_ connections, never the damaged copy, summed over the test patterns while
    // a test set is in use.
    return experiments::SseOfWeights(
        trained_->connections,
        {set.inputPatterns, set.desiredOutputs, set.numInputUnits, set.numOutputUnits, set.numPatterns});
}

Exploration::Recall Exploration::Present() {
    experiments::Presenter& source = Source();
    // A test pattern meets the weights as damaged here.
    if (test_) source.Connections() = presenter_->Connections();
    const std::span<double> cue = source.Cue(pattern_); // checks the pattern
    // The cue with the clicks' marks applied overwrites the presenter's cue for that pattern
    // before it is presented.
    std::copy(cue_.begin(), cue_.end(), cue.begin());
    const mnemra::UnitArray& units = source.Present(pattern_);
    Recall r;
    r.pattern = pattern_;
    r.fromTestSet = test_ != nullptr;
    const std::span<const double> response = source.Response();
    r.response.assign(response.begin(), response.end());
    r.desired.resize(static_cast<std::size_t>(Outputs()));
    const mnemra::Table2D<double>& desired = test_ ? test_->desiredOutputs : trained_->desiredOutputs;
    for (int k = 1; k <= Outputs(); ++k)
        r.desired[static_cast<std::size_t>(k - 1)] = desired(k, pattern_);
    r.sse = mnemra::PatternSSE(units, mnemra::Count16(Outputs()));
    // On a test set 0 is passed in place of the cue's pattern, since a test pattern's number names
    // no stored pattern.
    const experiments::Nearest::Result nearest = nearest_.Of(response, test_ ? 0 : pattern_);
    // On a test set the cosine is taken against the test pattern's own desired output, which need
    // not be among the stored outputs. On the stored set the cosine comes from the nearest search.
    r.cosine = test_ ? experiments::Cosine(r.response, r.desired) : nearest.cosine;
    r.nearest = nearest.pattern;
    r.ownOutput = !test_ && nearest_.Recalls(nearest, pattern_);
    return r;
}

} // namespace explore
