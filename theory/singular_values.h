// The singular value decomposition of a problem's input patterns, X = U S V^T with the patterns
// as the columns of the N x P matrix X: what the least-squares memory, the Gram matrix's
// eigenvalues and the predicted whole-epoch curve are all worked out from.
#pragma once

#include "problem.h"

#include <vector>

namespace theory {

struct SingularTriplets {
    // sigma(j), largest first, min(N, P) of them (zeros included), of the unscaled inputs.
    std::vector<double> values;
    // u(j) over the N input units and v(j) over the P patterns, one vector each per value.
    // Accurate where sigma(j) is well above the rank's tolerance; below it they are whatever the
    // rotations left (and zero for a zero value), and nothing counts on them.
    std::vector<std::vector<double>> left;
    std::vector<std::vector<double>> right;
    // The number of values above tolerance x values[0]: the numerical rank.
    int rank = 0;
    // problems::RankTolerance(N, P), relative to the largest singular value.
    double tolerance = 0.0;
};

// One-sided Jacobi rotations (Hestenes) on the shorter side of X, scaled first by one power of
// two so that the largest magnitude lies in [0.5, 1): plain loops in a fixed order, so the same
// bits on every platform and none of the rounding of forming X^T X. A singular value that the
// scaling back takes out of the double range becomes infinity or zero.
SingularTriplets DecomposeInputs(const problems::Problem& problem);

} // namespace theory
