/*
 * Turns the singular values of the inputs into the Gram matrix's eigenvalues and both Delta rate
 * bounds. It also predicts a whole-epoch Delta run's SSE, epoch by epoch, from the same
 * decomposition plus the least-squares SSE, without training.
 */
#include "spectrum.h"

#include "analysis.h"
#include "failure.h"
#include "least_squares.h"
#include "singular_values.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace theory {

Spectrum GramSpectrum(const problems::Problem& problem) {
    Spectrum spectrum;
    const SingularTriplets svd = DecomposeInputs(problem);
    spectrum.rank = svd.rank;
    spectrum.tolerance = svd.tolerance;
    // There is one eigenvalue per pattern; entries past the singular values stay 0.
    spectrum.eigenvalues.assign(problem.patterns.size(), 0.0);
    for (std::size_t j = 0; j < svd.values.size(); ++j)
        spectrum.eigenvalues[j] = svd.values[j] * svd.values[j];
    spectrum.patternBound = problems::DeltaRateBound(problem);
    // When no eigenvalue counts, largest, smallestNonZero and condition stay 0, and the epoch
    // bound below becomes infinite. For example, inputs (1, 0), (0, 1) and (1, 1) give eigenvalues
    // 3, 1 and 0, rank 2, condition 3 and epoch bound 2 / 3.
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
    if (epochs <= 0) return {};
    const SingularTriplets svd = DecomposeInputs(problem);
    const auto rank = static_cast<std::size_t>(svd.rank);
    const std::size_t outputs = static_cast<std::size_t>(std::max(problem.outputs, 0));

    // What no linear memory can learn: the SSE of the least-squares memory, where the run ends.
    double least = 0.0;
    // An overflowing least-squares memory makes every point of the curve infinite.
    try {
        least = LeastSquares(problem).sse;
    } catch (const mnemra::RunFailure&) {
        least = std::numeric_limits<double>::infinity();
    }

    // |D v(j)|^2 and the factor (1 - rate lambda(j))^2 each epoch multiplies it by.
    std::vector<double> weight(rank), factor(rank), power(rank, 1.0);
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
        const double f = 1.0 - rate * lambda;
        factor[j] = f * f;
    }

    std::vector<double> curve(static_cast<std::size_t>(epochs));
    for (std::size_t t = 0; t < curve.size(); ++t) {
        double sse = 0.0;
        for (std::size_t j = 0; j < rank; ++j) {
            // After this line, power(j) is factor(j) raised to t + 1, built by multiplication in
            // one fixed order.
            power[j] *= factor[j];
            // Directions with no error are skipped, so an infinite power times a zero weight
            // cannot add a NaN. For example, inputs (1, 0) and (0, 2) with outputs 1 and 1 at rate
            // 0.5 give factors 1 and 0.25 and weights 1 and 1, so epoch 4 gives 1 + 0.25^4.
            if (weight[j] != 0.0) sse += power[j] * weight[j];
        }
        curve[t] = sse + least;
    }
    return curve;
}

} // namespace theory
