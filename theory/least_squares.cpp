/*
 * Builds the least-squares memory from the singular value decomposition of the inputs, then runs
 * every pattern through the new weights to fill in the responses and the SSE. CopyWeights loads
 * those weights into a model's connection table, and WeightDistance measures how far a table's
 * weights lie from them. Every weight, product and partial sum goes through Checked, so a value
 * beyond the double range stops the build with an Overflow failure instead of spreading into later
 * sums.
 */
#include "least_squares.h"

#include "failure.h"
#include "singular_values.h"

#include <cmath>
#include <cstddef>

namespace theory {

namespace {

// An infinity or NaN, whether from an overflow or from infinity minus infinity, is thrown as a
// RunFailure of kind Overflow; finite values pass through unchanged.
double Checked(double v) {
    if (!std::isfinite(v)) throw mnemra::RunFailure(mnemra::RunFailure::Overflow, "Overflow");
    return v;
}

} // namespace

LeastSquaresMemory LeastSquares(const problems::Problem& problem) {
    LeastSquaresMemory memory;
    // Negative sizes count as zero, so the size_t casts below cannot wrap round to a huge
    // allocation.
    memory.inputs = std::max(problem.inputs, 0);
    memory.outputs = std::max(problem.outputs, 0);
    const auto nI = static_cast<std::size_t>(memory.inputs);
    const auto nO = static_cast<std::size_t>(memory.outputs);
    const std::size_t patterns = problem.patterns.size();
    memory.weights.assign(nO * nI, 0.0);
    memory.responses.assign(patterns * nO, 0.0);

    const SingularTriplets svd = DecomposeInputs(problem);
    memory.rank = svd.rank;
    memory.tolerance = svd.tolerance;

    // W = sum over j up to the rank of (D v(j) / sigma(j)) u(j)^T, each sum in ascending order.
    for (int j = 0; j < svd.rank; ++j) {
        const std::vector<double>& u = svd.left[static_cast<std::size_t>(j)];
        const std::vector<double>& v = svd.right[static_cast<std::size_t>(j)];
        // Only the first rank values are taken, each above tolerance times the largest, so sigma
        // is never zero here.
        const double sigma = svd.values[static_cast<std::size_t>(j)];
        for (std::size_t k = 0; k < nO; ++k) {
            double dv = 0.0;
            for (std::size_t p = 0; p < patterns; ++p)
                dv += problem.patterns[p].output[k] * v[p];
            // For example, one pattern x = (1, 2, 2) with d = 1 gives sigma = 3, u = x / 3 and v =
            // (1). Then g = 1 / 3 and W = x / 9, whose response x.x / 9 is exactly 1. Flipping the
            // signs of u and v together leaves W unchanged.
            const double g = Checked(dv / sigma);
            for (std::size_t i = 0; i < nI; ++i)
                memory.weights[k * nI + i] = Checked(memory.weights[k * nI + i] + g * u[i]);
        }
    }

    // The responses and the SSE exactly as the model's ComputeResponse and PatternSSE make them.
    double total = 0.0;
    for (std::size_t p = 0; p < patterns; ++p) {
        double patternSse = 0.0;
        for (std::size_t k = 0; k < nO; ++k) {
            double net = 0.0;
            for (std::size_t i = 0; i < nI; ++i)
                net = Checked(Checked(memory.weights[k * nI + i] * problem.patterns[p].input[i]) + net);
            memory.responses[p * nO + k] = net;
            const double error = Checked(problem.patterns[p].output[k] - net);
            patternSse = Checked(patternSse + Checked(error * error));
        }
        total = Checked(total + patternSse);
    }
    memory.sse = total;
    return memory;
}

// The table must already be allocated for outputs x inputs; both the memory and the table count
// units from 1.
void CopyWeights(const LeastSquaresMemory& memory, mnemra::ConnectionTable& connections) {
    for (int i = 1; i <= memory.inputs; ++i)
        for (int k = 1; k <= memory.outputs; ++k)
            connections(k, i) = mnemra::ConnectionRecord{memory.Weight(k, i), 0.0};
}

double WeightDistance(const LeastSquaresMemory& memory, const mnemra::ConnectionTable& connections) {
    double sum = 0.0;
    for (int k = 1; k <= memory.outputs; ++k)
        for (int i = 1; i <= memory.inputs; ++i) {
            const double d = memory.Weight(k, i) - connections(k, i).Weight;
            sum += d * d;
        }
    return std::sqrt(sum);
}

} // namespace theory
