// One stored pattern presented as a damaged cue to a copy of the trained memory, whose
// connections may be damaged too: what the exploring screen shows, without any widget. The
// trained memory is copied when an Exploration is made, so nothing done here reaches it.
#pragma once

#include "damage.h"
#include "least_squares.h"
#include "presentation.h"
#include "test_set.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace explore {

// What a click on a cue's value has made of it, on top of the drawn damage.
enum class Mark { Original, Negated, Zeroed };

// Nothing when a cue or weight damage of that kind can be done at that amount, else one
// sentence saying what is wrong: fractions lie in 0..1, noise is a finite multiple of 0 or more.
std::optional<std::string> AmountRefusal(experiments::Damage damage, double amount);

// The input units a text names, counted from 1: numbers and ranges ("3, 5-8 12") separated by
// commas or spaces. Nothing when it names none, or a unit outside 1..count.
std::optional<std::vector<int>> InputUnitsOf(std::string_view text, int count);

// Whether two memories hold the same counts, weights and patterns, bit for bit: an exploration
// of one is still an exploration of the other.
bool SameMemory(const experiments::MemoryView& a, const experiments::MemoryView& b);

// Whether two memories hold the same counts and patterns, bit for bit, whatever their weights.
bool SamePatterns(const experiments::MemoryView& a, const experiments::MemoryView& b);

// Which weights the exploring screen and the page explore: the trained memory as it stands, or
// the least-squares memory of its patterns (W = D X+, the least SSE any linear memory reaches on
// them), worked out again only when the patterns change: a run changes the weights, never the
// least-squares memory.
class ExploredWeights {
public:
    bool LeastSquares() const { return leastSquares_; }
    void SetLeastSquares(bool on) { leastSquares_ = on; }
    // The memory to explore for the trained one: itself, or its patterns with the least-squares
    // weights, valid until the next call. Too large for the memory is std::bad_alloc; a weight
    // beyond the range of numbers a RunFailure.
    experiments::MemoryView Of(const experiments::MemoryView& trained);
    // How far the trained weights lie from the least-squares ones (the root of the summed squared
    // differences), worked out for the trained memory's patterns.
    double Distance(const experiments::MemoryView& trained);

private:
    void Follow(const experiments::MemoryView& trained);

    bool leastSquares_ = false;
    // The least-squares memory and the patterns it was worked out for, with those weights.
    std::optional<theory::LeastSquaresMemory> best_;
    std::optional<experiments::MemoryCopy> copy_;
};

class Exploration {
public:
    // Copies the memory (a count outside 0..32767, or tables smaller than the counts, is a
    // RunFailure). The cue starts as pattern 1's stored input, undamaged.
    explicit Exploration(const experiments::MemoryView& trained);

    // The copy of the trained memory taken when this was made.
    experiments::MemoryView Trained() const { return trained_->View(); }
    int Inputs() const { return trained_->numInputUnits; }
    int Outputs() const { return trained_->numOutputUnits; }
    int Patterns() const { return trained_->numPatterns; }
    // The largest finite |weight| of the trained memory: a damaged copy is drawn
    // on its scale, so that removed and weakened weights look smaller rather than the survivors
    // larger.
    double TrainedLargestWeight() const { return trainedLargest_; }

    // Cues from the patterns of a test file of the memory's sizes instead of the stored ones
    // (copied; other sizes are a RunFailure): a cue is then test pattern p's input, its desired
    // output the test pattern's, and it is recalled as one of the stored patterns. The cue
    // starts as test pattern 1's input, undamaged; the weights' damage stays.
    void UseTestSet(const experiments::PatternSetView& test);
    // Cues from the stored patterns again, pattern 1's input undamaged.
    void UseTrainingSet();
    bool OnTestSet() const { return test_ != nullptr; }
    // How many patterns a cue can be drawn from: the test file's or the stored ones.
    int CuePatterns() const { return test_ ? test_->numPatterns : Patterns(); }
    // The SSE of the weights as trained (undamaged) over every pattern cues are drawn from:
    // the SSE of the final weights, not the one summed during the last epoch.
    double FinalSse() const;

    // Pattern p's input (a stored pattern's, or a test pattern's on a test set) damaged by kind (Flip, Zero
    // or Noise) at amount, drawn from seed; the marks of earlier clicks are cleared. An amount AmountRefusal
    // refuses, a kind that damages weights or a pattern outside 1..Patterns() is a RunFailure.
    void DrawCue(int p, experiments::Damage kind, double amount, std::uint64_t seed);
    int Pattern() const { return pattern_; }
    // Input units first..last (from 1) go on to their next mark together, the next of the
    // first unit's: original, negated, zeroed, original again.
    void CycleCueUnits(int first, int last);
    Mark MarkOf(int unit) const { return marks_.at(static_cast<std::size_t>(unit - 1)); }
    // The cue as presented, input unit 1 first: the drawn cue with the marks applied.
    std::span<const double> Cue() const { return cue_; }

    // Damages the copy of the connections by kind (Lesion, LesionSmallest or WeightNoise) at
    // amount, drawn from seed, on top of any damage before; refused amounts and cue kinds are
    // a RunFailure.
    void DamageWeights(experiments::Damage kind, double amount, std::uint64_t seed);
    // Removes every connection of the given input units (from 1) from the copy.
    void RemoveInputUnits(std::span<const int> units);
    // The copy as trained again.
    void RestoreWeights();
    bool WeightsDamaged() const { return weightsDamaged_; }
    const mnemra::ConnectionTable& Connections() const { return presenter_->Connections(); }

    // What was done to the cue and the copy since, so that a printout can say how its picture
    // was made: the cue's damage as drawn, whether clicks changed it since, and every damage of
    // the weights since they were last as trained, in order.
    struct Drawing {
        experiments::Damage kind = experiments::Damage::Flip;
        double amount = 0;
        std::uint64_t seed = 0;
    };
    struct WeightStep {
        Drawing damage;
        std::vector<int> removedInputUnits; // for a removal of input units, which has no damage
    };
    const Drawing& CueDrawing() const { return cueDrawing_; }
    bool CueChangedByClicks() const;
    const std::vector<WeightStep>& WeightSteps() const { return weightSteps_; }

    struct Recall {
        std::vector<double> response; // output unit 1 first
        std::vector<double> desired;
        double cosine = 0;          // of response and desired output
        double sse = 0;             // the pattern's sum of squared errors for this cue
        std::optional<int> nearest; // the stored pattern the response is recalled as
        // Recalled as the cue's own desired output: the cue's pattern, or the first of the
        // patterns that share that output (the exemplars of one prototype), as a sweep counts it.
        bool recalledOwn() const { return !fromTestSet && ownOutput; }
        int pattern = 0;
        bool fromTestSet = false; // pattern names a test pattern, nearest a stored one
        bool ownOutput = false;
    };
    // The cue presented to the copy through the memory's own response computation. A
    // response beyond the range of numbers is a RunFailure, as it is for the probe.
    Recall Present();

private:
    void WriteCue();
    // The presenter whose cues are drawn: the test set's or the stored patterns'.
    experiments::Presenter& Source() { return test_ ? *testPresenter_ : *presenter_; }

    std::unique_ptr<experiments::MemoryCopy> trained_;
    std::unique_ptr<experiments::Presenter> presenter_;
    experiments::Nearest nearest_;
    std::unique_ptr<experiments::MemoryCopy> test_;
    std::unique_ptr<experiments::Presenter> testPresenter_;
    int pattern_ = 1;
    std::vector<double> drawn_, cue_;
    std::vector<Mark> marks_;
    std::vector<int> scratch_;
    bool weightsDamaged_ = false;
    Drawing cueDrawing_;
    std::vector<WeightStep> weightSteps_;
    double trainedLargest_ = 0;
};

} // namespace explore
