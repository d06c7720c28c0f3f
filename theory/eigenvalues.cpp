/*
 * Works out how a whole-epoch or pattern-by-pattern Delta run behaves from the singular value
 * decomposition of the problem's inputs, which each public function here except WholeEpochFactor
 * asks DecomposeInputs for afresh. GramSpectrum squares the singular values into the Gram
 * eigenvalues and the rate bounds. PredictedEpochSse gives each eigen-direction's share of the
 * desired outputs its per-epoch factor and adds the least-squares SSE. WholeEpochFactor reads the
 * worst factor off a Spectrum, and PatternEpochFactor builds the epoch map on the span of the
 * inputs and estimates its spectral radius by repeated squaring.
 */
#include "eigenvalues.h"

#include "analysis.h"
#include "failure.h"
#include "least_squares.h"
#include "singular_values.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace theory {

Spectrum GramSpectrum(const problems::Problem& problem) {
    Spectrum spectrum;
    const SingularTriplets svd = DecomposeInputs(problem);
    spectrum.rank = svd.rank;
    spectrum.tolerance = svd.tolerance;
    // Sized to the patterns so that the entries beyond the singular values stay zero; the first
    // svd.values.size() entries are overwritten with the squares, in the decomposition's order.
    spectrum.eigenvalues.assign(problem.patterns.size(), 0.0);
    for (std::size_t j = 0; j < svd.values.size(); ++j)
        spectrum.eigenvalues[j] = svd.values[j] * svd.values[j];
    spectrum.patternBound = problems::DeltaRateBound(problem);
    // Singular values 3 and 1 at rank 2 give eigenvalues 9 and 1, condition 9 and epochBound 2/9;
    // at rank 0 the fields keep their zeros and epochBound becomes infinity.
    if (svd.rank > 0) {
        spectrum.largest = spectrum.eigenvalues[0];
        spectrum.smallestNonZero = spectrum.eigenvalues[static_cast<std::size_t>(svd.rank - 1)];
        spectrum.condition = spectrum.largest / spectrum.smallestNonZero;
    }
    spectrum.epochBound =
        spectrum.largest > 0.0 ? 2.0 / spectrum.largest : std::numeric_limits<double>::infinity();
    return spectrum;
}

std::vector<double> PredictedEpochSse(const problems::Problem& problem, double rate, int epochs) {
    // A count of zero or less returns before any decomposition is done.
    if (epochs <= 0) return {};
    const SingularTriplets svd = DecomposeInputs(problem);
    const auto rank = static_cast<std::size_t>(svd.rank);
    const std::size_t outputs = static_cast<std::size_t>(std::max(problem.outputs, 0));

    // What no linear memory can learn: the SSE of the least-squares memory, where the run ends.
    double least = 0.0;
    // A failed least-squares solve makes the floor infinite, so every point of the curve is
    // infinite instead of the failure passing out.
    try {
        least = LeastSquares(problem).sse;
    } catch (const mnemra::RunFailure&) {
        least = std::numeric_limits<double>::infinity();
    }

    // |D v(j)|^2 and the factor (1 - rate lambda(j))^2 each epoch multiplies it by.
    std::vector<double> weight(rank), factor(rank), power(rank, 1.0);
    // weight[j] sums over the outputs the square of D's row dotted with the right singular vector
    // over patterns; for one output with d = (1, 1) and v = (0.6, 0.8), dv = 1.4 and the weight is
    // 1.96.
    for (std::size_t j = 0; j < rank; ++j) {
        double sum = 0.0;
        for (std::size_t k = 0; k < outputs; ++k) {
            double dv = 0.0;
            for (std::size_t p = 0; p < problem.patterns.size(); ++p)
                dv += problem.patterns[p].output[k] * svd.right[j][p];
            sum += dv * dv;
        }
        weight[j] = sum;
        const double lambda = svd.values[j] * svd.values[j];
        // With lambda 4, rate .25 gives f = 0, so that direction is gone after one epoch; rate .5
        // gives f = -1 and factor 1, so it never shrinks.
        const double f = 1.0 - rate * lambda;
        factor[j] = f * f;
    }

    std::vector<double> curve(static_cast<std::size_t>(epochs));
    // Each power is multiplied before it is used, so curve[0] holds factor^1, the SSE after epoch
    // 1. A zero weight is skipped because an overflowed power times zero would add NaN.
    for (std::size_t t = 0; t < curve.size(); ++t) {
        double sse = 0.0;
        for (std::size_t j = 0; j < rank; ++j) {
            power[j] *= factor[j];
            if (weight[j] != 0.0) sse += power[j] * weight[j];
        }
        curve[t] = sse + least;
    }
    return curve;
}

double WholeEpochFactor(const Spectrum& spectrum, double rate) {
    // (1 - rate lambda)^2 is convex in lambda, so its largest value over the counted eigenvalues
    // lies at one end; with 9 and 1 at rate .25 the ends give 1.5625 and 0.5625, so the result is
    // 1.5625.
    if (spectrum.rank == 0) return 0.0;
    const double large = 1.0 - rate * spectrum.largest;
    const double small = 1.0 - rate * spectrum.smallestNonZero;
    return std::max(large * large, small * small);
}

namespace {

using Square = std::vector<std::vector<double>>;

double FrobeniusNorm(const Square& a) {
    double sum = 0.0;
    for (const auto& row : a)
        for (double x : row)
            sum += x * x;
    return std::sqrt(sum);
}

// The spectral radius of a, squared, by repeated normalised squaring (PatternEpochFactor).
double SquaredSpectralRadius(Square b) {
    const std::size_t n = b.size();
    // One power of two brings the largest entry into [0.5, 1) (exact), so that the norm's squares
    // neither overflow nor underflow.
    double largest = 0.0;
    for (const auto& row : b)
        for (double x : row)
            largest = std::max(largest, std::abs(x));
    // An all-zero matrix has radius 0; an infinite entry makes the radius infinite.
    if (largest == 0.0) return 0.0;
    if (!std::isfinite(largest)) return std::numeric_limits<double>::infinity();
    // Largest 6: ilogb gives 2, scale is 2^-3 and the entry becomes 0.75.
    const double scale = std::ldexp(1.0, -std::ilogb(largest) - 1);
    for (auto& row : b)
        for (double& x : row)
            x *= scale;
    const double first = FrobeniusNorm(b);
    for (auto& row : b)
        for (double& x : row)
            x /= first;
    std::vector<double> nu;
    double tail = 1.0; // rho of the last square, once it no longer changes
    Square c(n, std::vector<double>(n));
    constexpr int MaxSquarings = 64;
    for (int m = 0; m < MaxSquarings; ++m) {
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t k = 0; k < n; ++k) {
                double sum = 0.0;
                for (std::size_t j = 0; j < n; ++j)
                    sum += b[i][j] * b[j][k];
                c[i][k] = sum;
            }
        const double norm = FrobeniusNorm(c);
        if (norm == 0.0) return 0.0; // nilpotent: every eigenvalue zero
        double changed = 0.0;
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t k = 0; k < n; ++k) {
                c[i][k] /= norm;
                changed = std::max(changed, std::abs(c[i][k] - b[i][k]));
            }
        nu.push_back(norm);
        std::swap(b, c);
        // Once a normalised square moves by no more than 2^-50, B^2 = norm B, so every later norm
        // would equal norm and tail stands for all of them.
        if (changed <= 0x1p-50) {
            tail = norm;
            break;
        }
    }
    // The nested roots are unwound from the innermost out. For the 1x1 matrix [0.5], scale is 1,
    // first is 0.5, one square gives nu = {1} and tail 1, so rho = 1 x 0.5 and 0.25 is returned.
    double rho = tail;
    for (auto it = nu.rbegin(); it != nu.rend(); ++it)
        rho = std::sqrt(*it * rho);
    rho = rho * first / scale;
    return rho * rho;
}

} // namespace

double PatternEpochFactor(const problems::Problem& problem, double rate) {
    const SingularTriplets svd = DecomposeInputs(problem);
    const auto rank = static_cast<std::size_t>(svd.rank);
    // Rank 0 means the error moves along no direction, the same 0 that WholeEpochFactor gives.
    if (rank == 0) return 0.0;
    const std::size_t inputs = static_cast<std::size_t>(std::max(problem.inputs, 0));
    // Row j of A: u(j)^T taken through the epoch's steps in pattern order, each v -> v - rate (v.x) x^T,
    // then its coordinates on the basis.
    Square a(rank, std::vector<double>(rank));
    // Each basis row u(j) goes through the P steps in pattern order, v becoming v(I - rate x x^T);
    // the dot products with each u(k) then give row j of A, the map seen on the span.
    for (std::size_t j = 0; j < rank; ++j) {
        std::vector<double> v = svd.left[j];
        for (const problems::Pattern& p : problem.patterns) {
            double dot = 0.0;
            for (std::size_t i = 0; i < inputs; ++i)
                dot += v[i] * p.input[i];
            const double step = rate * dot;
            for (std::size_t i = 0; i < inputs; ++i)
                v[i] -= step * p.input[i];
        }
        for (std::size_t k = 0; k < rank; ++k) {
            double dot = 0.0;
            for (std::size_t i = 0; i < inputs; ++i)
                dot += v[i] * svd.left[k][i];
            a[j][k] = dot;
        }
    }
    return SquaredSpectralRadius(std::move(a));
}

} // namespace theory
