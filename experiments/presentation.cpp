/*
 * Presents a memory's stored patterns and measures the responses. Checked tests the table sizes.
 * Presenter keeps working connections and cues that damage may change and RestoreConnections and
 * RestoreCue set back, and Present computes one pattern's response from them. Nearest keeps the
 * desired outputs scaled and laid out for NearestDots, and Of turns a response into its cosine
 * with the pattern presented and the stored pattern it recalls, if any. Lengths and dots use
 * values scaled by powers of two, so extreme values neither overflow nor underflow.
 */
#include "presentation.h"

#include "failure.h"
#include "memory.h"
#include "nearest_dots.h"

#include <algorithm>
#include <cmath>

namespace experiments {

namespace {

// Each operand is scaled by its own factor; callers divide by lengths taken with the same factors,
// so the factors cancel.
double Dot(const double* a, double fa, const double* b, double fb, std::size_t n) {
    double sum = 0.0;
    for (std::size_t j = 0; j < n; ++j)
        sum += (a[j] * fa) * (b[j] * fb);
    return sum;
}

const MemoryView& Checked(const MemoryView& m) {
    const int nI = mnemra::Count16(m.numInputUnits);
    const int nO = mnemra::Count16(m.numOutputUnits);
    const int patterns = mnemra::Count16(m.numPatterns);
    // Zero inputs skip the connection check and zero patterns skip the pattern tables; otherwise
    // each table's upper bounds must reach the memory's counts.
    const bool fits =
        (nI == 0 || (m.connections.Upper2() >= nI && m.connections.Upper1() >= nO)) &&
        (patterns == 0 ||
         ((nI == 0 || m.inputPatterns.Upper1() >= nI) && m.inputPatterns.Upper2() >= patterns &&
          (nO == 0 || m.desiredOutputs.Upper1() >= nO) && m.desiredOutputs.Upper2() >= patterns));
    if (!fits) throw mnemra::RunFailure(mnemra::RunFailure::SubscriptOutOfRange, "Subscript out of range");
    return m;
}

} // namespace

MemoryView MemoryOf(const mnemra::PublicStuff& s) {
    return MemoryView{s.Connections,   s.InputPatterns,  s.DesiredOutputs,
                      s.NumInputUnits, s.NumOutputUnits, s.NumPatterns};
}

MemoryCopy CopyOf(const MemoryView& m) {
    return MemoryCopy{m.connections,   m.inputPatterns,  m.desiredOutputs,
                      m.numInputUnits, m.numOutputUnits, m.numPatterns};
}

// The unit arrays hold one more than counted so that units are indexed from 1; response_ is
// indexed from 0.
Presenter::Presenter(const MemoryView& memory)
    : memory_(Checked(memory)), connections_(memory.connections), cues_(memory.inputPatterns),
      inputUnits_(static_cast<std::size_t>(memory.numInputUnits) + 1),
      outputUnits_(static_cast<std::size_t>(memory.numOutputUnits) + 1),
      response_(static_cast<std::size_t>(memory.numOutputUnits)) {}

void Presenter::RestoreConnections() {
    // Undoes weight damage made on the working connections.
    connections_ = memory_.connections;
}

void Presenter::CheckPattern(int p) const {
    if (p < 1 || p > memory_.numPatterns)
        throw mnemra::RunFailure(mnemra::RunFailure::SubscriptOutOfRange, "Subscript out of range");
}

std::span<double> Presenter::Cue(int p) {
    CheckPattern(p);
    // The span starts at row 1 of column p of the working cues, so damage made through it is what
    // Present uses until RestoreCue.
    return {cues_.Column(p) + 1, static_cast<std::size_t>(memory_.numInputUnits)};
}

void Presenter::RestoreCue(int p) {
    CheckPattern(p);
    const double* stored = memory_.inputPatterns.Column(p);
    double* cue = cues_.Column(p);
    for (int i = 1; i <= memory_.numInputUnits; ++i)
        cue[i] = stored[i];
}

const mnemra::UnitArray& Presenter::Present(int p) {
    const mnemra::Problem problem{cues_, memory_.desiredOutputs, 0.0};
    // Computed from the working cues and connections, damaged or not; response_ then holds output
    // unit k at k - 1.
    mnemra::ComputeResponse(problem, connections_, inputUnits_, outputUnits_, mnemra::Count16(p),
                            mnemra::Count16(memory_.numInputUnits), mnemra::Count16(memory_.numOutputUnits));
    for (int k = 1; k <= memory_.numOutputUnits; ++k)
        response_[static_cast<std::size_t>(k - 1)] = outputUnits_[static_cast<std::size_t>(k)].Activity;
    return outputUnits_;
}

double PowerOfTwoScale(const double* v, std::size_t n) {
    double largest = 0.0;
    for (std::size_t j = 0; j < n; ++j)
        largest = std::max(largest, std::fabs(v[j]));
    // Gives 2^-e where largest = m x 2^e, m in [0.5, 1), so the scaled largest lies in [0.5, 1): 4
    // gives e = 3 and 1/8. Zero or non-finite values keep factor 1.
    if (largest == 0.0 || !std::isfinite(largest)) return 1.0;
    int e = 0;
    std::frexp(largest, &e);
    // 2^1022 is the largest factor there is; a subnormal largest value then lands above 2^-53.
    return std::ldexp(1.0, std::min(-e, 1022));
}

double Cosine(std::span<const double> a, std::span<const double> b) {
    const double fa = PowerOfTwoScale(a.data(), a.size());
    const double fb = PowerOfTwoScale(b.data(), b.size());
    const double na = std::sqrt(Dot(a.data(), fa, a.data(), fa, a.size()));
    const double nb = std::sqrt(Dot(b.data(), fb, b.data(), fb, b.size()));
    // A zero-length vector gives cosine 0; b is read for a's length.
    if (na == 0.0 || nb == 0.0) return 0.0;
    return Dot(a.data(), fa, b.data(), fb, a.size()) / (na * nb);
}

namespace {

std::size_t Padded(int patterns) {
    // Rounds up to a multiple of 4 for NearestDots: 5 patterns give a stride of 8, its padding
    // columns zero.
    return (static_cast<std::size_t>(patterns) + 3) / 4 * 4;
}

} // namespace

Nearest::Nearest(const mnemra::Table2D<double>& desiredOutputs, int numOutputUnits, int numPatterns)
    : nO_(numOutputUnits), patterns_(numPatterns),
      scaled_(static_cast<std::size_t>(numOutputUnits) * Padded(numPatterns), 0.0),
      norms_(static_cast<std::size_t>(numPatterns)), scaleExponents_(static_cast<std::size_t>(numPatterns)),
      dots_(Padded(numPatterns) + static_cast<std::size_t>(numOutputUnits)) {
    // Row k of scaled_ holds component k of every pattern, pattern q at column q - 1; each real
    // length is norms_ / 2^scaleExponents_.
    const std::size_t stride = Padded(numPatterns);
    for (int q = 1; q <= numPatterns; ++q) {
        const double* d = desiredOutputs.Column(q) + 1;
        const double f = PowerOfTwoScale(d, static_cast<std::size_t>(nO_));
        for (int k = 0; k < nO_; ++k)
            scaled_[static_cast<std::size_t>(k) * stride + static_cast<std::size_t>(q - 1)] = d[k] * f;
        norms_[static_cast<std::size_t>(q - 1)] = std::sqrt(Dot(d, f, d, f, static_cast<std::size_t>(nO_)));
        scaleExponents_[static_cast<std::size_t>(q - 1)] = std::ilogb(f);
    }
    // Equal outputs side by side after a sort, each run named by its lowest pattern: n log n
    // comparisons rather than every pair, for the largest memories too.
    std::vector<int> order(static_cast<std::size_t>(numPatterns));
    for (int q = 1; q <= numPatterns; ++q)
        order[static_cast<std::size_t>(q - 1)] = q;
    auto less = [&](int a, int b) {
        const double* da = desiredOutputs.Column(a) + 1;
        const double* db = desiredOutputs.Column(b) + 1;
        for (int k = 0; k < nO_; ++k)
            if (da[k] != db[k]) return da[k] < db[k];
        return a < b;
    };
    auto same = [&](int a, int b) {
        return std::equal(desiredOutputs.Column(a) + 1, desiredOutputs.Column(a) + 1 + nO_,
                          desiredOutputs.Column(b) + 1);
    };
    // less ties by pattern number, so each run of equal outputs starts at its lowest pattern,
    // which the loop copies to the rest of the run.
    std::sort(order.begin(), order.end(), less);
    firstSame_.assign(static_cast<std::size_t>(numPatterns), 0);
    for (std::size_t i = 0; i < order.size(); ++i)
        firstSame_[static_cast<std::size_t>(order[i] - 1)] =
            (i > 0 && same(order[i - 1], order[i])) ? firstSame_[static_cast<std::size_t>(order[i - 1] - 1)]
                                                    : order[i];
}

Nearest::Result Nearest::Of(std::span<const double> response, int p) const {
    const std::size_t n = static_cast<std::size_t>(nO_);
    const std::size_t stride = Padded(patterns_);
    const double fr = PowerOfTwoScale(response.data(), n);
    const double nr = std::sqrt(Dot(response.data(), fr, response.data(), fr, n));
    // The response scaled once; scratch of one Nearest, which serves one thread.
    double* rs = dots_.data() + stride;
    for (std::size_t k = 0; k < n; ++k)
        rs[k] = response[k] * fr;
    double* dots = dots_.data();
    NearestDots(rs, scaled_.data(), n, stride, dots);
    Result result;
    // The largest cosine and the largest of the others: a tie is decided on the two alone.
    double best = -2.0, second = -2.0;
    int bestPattern = 0;
    for (int q = 1; q <= patterns_; ++q) {
        const double nd = norms_[static_cast<std::size_t>(q - 1)];
        // Dot and lengths come from scaled values, so the factors cancel; a zero length gives
        // cosine 0.
        const double c = (nr == 0.0 || nd == 0.0) ? 0.0 : dots[q - 1] / (nr * nd);
        if (q == p) result.cosine = c;
        if (c > best) {
            second = best;
            best = c;
            bestPattern = q;
        } else if (c > second) {
            second = c;
        }
    }
    // No pattern is named when there are none or the best cosine is not above TieTolerance.
    if (bestPattern == 0 || !(best > TieTolerance)) return result;
    int named = bestPattern;
    // Example: patterns 2 and 5 share an output and lie within TieTolerance of each other: both
    // map to 2, and 2 is named; any other pattern in the tie leaves none named.
    if (second >= best - TieTolerance) {
        // A tie: an answer only when every pattern in it has the same desired output.
        named = firstSame_[static_cast<std::size_t>(bestPattern - 1)];
        for (int q = 1; q <= patterns_; ++q) {
            const double nd = norms_[static_cast<std::size_t>(q - 1)];
            const double c = (nr == 0.0 || nd == 0.0) ? 0.0 : dots[q - 1] / (nr * nd);
            if (c >= best - TieTolerance && firstSame_[static_cast<std::size_t>(q - 1)] != named)
                return result;
        }
    }
    // |r| / |d| from the scaled lengths and the two powers of two, which ldexp joins without
    // overflowing or underflowing on the way.
    const std::size_t b = static_cast<std::size_t>(named - 1);
    // Example: response (2, 0) against desired (1, 0): nr = 0.5 with fr = 1/4, norm 0.5 with
    // exponent -1, so ldexp(1, -1 + 2) = 2.
    const double ratio = std::ldexp(nr / norms_[b], scaleExponents_[b] - std::ilogb(fr));
    if (ratio >= RecallFloor) result.pattern = named;
    return result;
}

double Mean(std::span<const double> values) {
    if (values.empty()) return 0.0;
    double sum = 0.0;
    for (const double v : values)
        sum += v;
    return sum / static_cast<double>(values.size());
}

double SampleSd(std::span<const double> values) {
    if (values.size() < 2) return 0.0;
    const double mean = Mean(values);
    double sum = 0.0;
    for (const double v : values)
        sum += (v - mean) * (v - mean);
    // A second pass about the mean, divided by n - 1; fewer than two values give 0.
    return std::sqrt(sum / static_cast<double>(values.size() - 1));
}

} // namespace experiments
