// The least-squares memory: W = D X^+, the weights of least SSE that any linear memory can have,
// and of those the shortest. The Delta rule from zero weights goes there as its rate goes to 0
// (its changes never leave the span of the inputs); for orthonormal inputs it is the Hebb rule at
// rate 1.
#pragma once

#include "network_state.h"
#include "problem.h"

#include <vector>

namespace theory {

struct LeastSquaresMemory {
    int inputs = 0;
    int outputs = 0;
    // W(k, i) at [(k - 1) x inputs + (i - 1)]: outputs x inputs, row by row.
    std::vector<double> weights;
    // The response y(k) of pattern p (from 1) at [(p - 1) x outputs + (k - 1)], worked out as the
    // memory's own ComputeResponse does (summed over the input units in ascending order).
    std::vector<double> responses;
    // Sum over the patterns of PatternSSE, in pattern order, exactly as a record holding these
    // weights would give it: the least SSE any linear memory reaches, to rounding.
    double sse = 0.0;
    // The singular values above tolerance x the largest: the numerical rank of the inputs.
    int rank = 0;
    // problems::RankTolerance(N, P), the editor's: relative to the largest singular value.
    double tolerance = 0.0;

    // k and i counted from 1, as the model counts units.
    double Weight(int k, int i) const {
        return weights[static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(inputs) +
                       static_cast<std::size_t>(i - 1)];
    }
};

// From the singular value decomposition of the inputs, the values below the tolerance taken as
// zero. A weight, response or SSE beyond the double range is a RunFailure (Overflow), as in the
// model; a problem without patterns or inputs has zero weights and the SSE of zero weights.
LeastSquaresMemory LeastSquares(const problems::Problem& problem);

// Writes the memory's weights into a connection table allocated for its sizes (the Weight of each
// connection; WeightChange to zero), for a sweep or a probe on them.
void CopyWeights(const LeastSquaresMemory& memory, mnemra::ConnectionTable& connections);

// sqrt of the summed squares of W(k, i) - Weight of connection (k, i): how far trained weights
// lie from the least-squares memory.
double WeightDistance(const LeastSquaresMemory& memory, const mnemra::ConnectionTable& connections);

} // namespace theory
