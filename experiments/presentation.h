// Presenting cues to a copy of the memory, and the statistics of what comes back. The response
// is computed by the memory's own ComputeResponse, so an undamaged cue gives the very bits the
// probe shows.
#pragma once

#include "network_state.h"

#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace experiments {

// What an experiment is given: the trained memory's connections, the stored patterns and the
// counts. Only read: every change is made on the copies a Presenter holds.
struct MemoryView {
    const mnemra::ConnectionTable& connections;
    const mnemra::Table2D<double>& inputPatterns;
    const mnemra::Table2D<double>& desiredOutputs;
    int numInputUnits = 0;
    int numOutputUnits = 0;
    int numPatterns = 0;
};

// The memory and patterns of a state record, read only.
MemoryView MemoryOf(const mnemra::PublicStuff& s);

// A copy of what an experiment reads, for one that runs while the memory may change (a sweep on
// a thread of its own while a run goes on).
struct MemoryCopy {
    mnemra::ConnectionTable connections;
    mnemra::Table2D<double> inputPatterns;
    mnemra::Table2D<double> desiredOutputs;
    int numInputUnits = 0;
    int numOutputUnits = 0;
    int numPatterns = 0;

    MemoryView View() const {
        return MemoryView{connections,   inputPatterns,  desiredOutputs,
                          numInputUnits, numOutputUnits, numPatterns};
    }
};
MemoryCopy CopyOf(const MemoryView& memory);

// Copies of the connections, the input patterns (the cues) and the unit arrays, which damage
// may change freely; the given memory is read again only to restore them.
class Presenter {
public:
    // A count outside 0..32767, or tables smaller than the counts, is a RunFailure.
    explicit Presenter(const MemoryView& memory);

    const MemoryView& Memory() const { return memory_; }
    mnemra::ConnectionTable& Connections() { return connections_; }
    const mnemra::ConnectionTable& Connections() const { return connections_; }
    // The connections as given again.
    void RestoreConnections();

    // The cue of pattern p (1..numPatterns): its input values, unit 1 first, to be damaged.
    std::span<double> Cue(int p);
    // Pattern p's stored input as its cue again.
    void RestoreCue(int p);

    // The response to pattern p's cue through the copied connections, with p's desired
    // output: the output units as ComputeResponse leaves them (Activity, Error).
    const mnemra::UnitArray& Present(int p);
    // The Activity of output units 1..nO after the last Present.
    std::span<const double> Response() const { return response_; }

private:
    // A pattern number outside 1..numPatterns is a RunFailure, as it is for ComputeResponse.
    void CheckPattern(int p) const;

    MemoryView memory_;
    mnemra::ConnectionTable connections_;
    mnemra::Table2D<double> cues_;
    mnemra::UnitArray inputUnits_;
    mnemra::UnitArray outputUnits_;
    std::vector<double> response_;
};

// The power of two that brings the largest |v| of n values into [0.5, 1) (1 for none or all
// zeros). Multiplying by it is exact, so sums of squares of the scaled values can neither
// overflow nor underflow, and a result worked out on them and scaled back is the very bits of the
// unscaled one wherever those sums stay in range.
double PowerOfTwoScale(const double* v, std::size_t n);

// cosine(a, b) = a.b / (|a| |b|), sums taken in ascending order; 0 when either is all zeros.
// Worked out on a and b scaled by PowerOfTwoScale, so that responses beyond 1e154 or below
// 1e-154, whose squares leave the double range, still give their cosine.
double Cosine(std::span<const double> a, std::span<const double> b);

// Cosines closer than this are one cosine when a response is matched to the stored outputs. Two
// responses that differ only by rounding (the same integer sums scaled by another learning rate,
// or summed in another order) give cosines a few units in the last place apart for every unit
// summed, at most about 2 x 32767 x 2^-52 (1.5e-11) for the largest memory; a tie stays a tie
// whatever the rate, and a real difference this small is none a student could see.
constexpr double TieTolerance = 1e-9;

// A response shorter than this fraction of the stored output it points to recalls no pattern:
// its direction is what is left of a memory that answers next to nothing (a damaged memory's
// rounding, a barely trained one), and a student reading 0.0000 in every unit would not call it
// a recall. A memory trained at any usual rate answers at a tenth of that output or more.
constexpr double RecallFloor = 1e-4;

// Which stored desired output a response is nearest to: the pattern q with the largest cosine.
// None when the patterns whose cosines lie within TieTolerance of that largest one do not all
// have the same desired output (a tie between outputs), or the largest is not above TieTolerance
// (a response that points towards no stored output, such as all zeros), or the response is
// shorter than RecallFloor times that pattern's desired output. Patterns that share one desired
// output (the exemplars of one prototype) name the same output, so a tie among them alone is no
// ambiguity: the lowest numbered of them is named.
class Nearest {
public:
    Nearest(const mnemra::Table2D<double>& desiredOutputs, int numOutputUnits, int numPatterns);
    // The cosine of the response to pattern p's desired output, and the nearest pattern.
    struct Result {
        double cosine = 0.0;
        std::optional<int> pattern;
    };
    Result Of(std::span<const double> response, int p) const;
    // Whether r names pattern p's desired output: p itself, or a pattern with the same output.
    bool Recalls(const Result& r, int p) const {
        return r.pattern && p >= 1 && p <= patterns_ &&
               firstSame_[static_cast<std::size_t>(*r.pattern - 1)] ==
                   firstSame_[static_cast<std::size_t>(p - 1)];
    }

private:
    int nO_;
    int patterns_;
    // d(k, q) scaled by its pattern's PowerOfTwoScale, at [(k - 1) x stride + q - 1], the stride
    // the patterns rounded up to a multiple of 4 (the rest zeros): the
    // products of one output unit with every pattern side by side, so that the sums of all
    // patterns go on at once, each still over the output units in ascending order.
    std::vector<double> scaled_;
    std::vector<double> norms_;       // |d(q)| of the scaled values at [q - 1]
    std::vector<int> scaleExponents_; // the power of two of d(q)'s PowerOfTwoScale at [q - 1]
    // The lowest numbered pattern whose desired output is the same vector as q's, at [q - 1].
    std::vector<int> firstSame_;
    mutable std::vector<double>
        dots_; // scratch of Of, the sums then the scaled response: one Nearest serves one thread
};

double Mean(std::span<const double> values);
// The sample standard deviation: sqrt(sum of (x - mean)^2 / (n - 1)); 0 for fewer than two values.
double SampleSd(std::span<const double> values);

// The presentations of one trial, or of trials joined: their count, the sum of their cosines in
// the order added, Welford's running mean and sum of squared deviations, and how many were
// recalled. Tallies joined in a fixed order give the same bits however the trials were shared
// among threads, and keep no cosine.
struct CosineTally {
    long long count = 0;
    double sum = 0.0;
    double runningMean = 0.0;
    double squares = 0.0;
    long long recalled = 0;

    void Add(double cosine) {
        ++count;
        sum += cosine;
        const double delta = cosine - runningMean;
        runningMean += delta / static_cast<double>(count);
        squares += delta * (cosine - runningMean);
    }
    // Another tally joined to this one (Chan's combination of the squared deviations).
    void Join(const CosineTally& b) {
        if (b.count == 0) return;
        if (count == 0) {
            *this = b;
            return;
        }
        const double n = static_cast<double>(count + b.count);
        const double delta = b.runningMean - runningMean;
        runningMean += delta * static_cast<double>(b.count) / n;
        squares += b.squares + delta * delta * static_cast<double>(count) * static_cast<double>(b.count) / n;
        sum += b.sum;
        count += b.count;
        recalled += b.recalled;
    }
    double MeanCosine() const { return count == 0 ? 0.0 : sum / static_cast<double>(count); }
    double SdCosine() const { return count < 2 ? 0.0 : std::sqrt(squares / static_cast<double>(count - 1)); }
    double Recalled() const {
        return count == 0 ? 0.0 : static_cast<double>(recalled) / static_cast<double>(count);
    }
};

} // namespace experiments
