// The singular value decomposition of input patterns, X = U S V^T with the patterns as the
// columns of the N x P matrix X: what the least-squares memory, the Gram matrix's eigenvalues, the
// whole-epoch rate bound of a capacity run and the predicted whole-epoch curve are worked out from.
#pragma once

#include "network_state.h"

#include <vector>

namespace experiments {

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
    // The tolerance asked for, relative to the largest singular value.
    double tolerance = 0.0;
};

// One-sided Jacobi rotations (Hestenes) on the shorter side of X, scaled first by one power of
// two so that the largest magnitude lies in [0.5, 1): plain loops in a fixed order, so the same
// bits on every platform and none of the rounding of forming X^T X. A singular value that the
// scaling back takes out of the double range becomes infinity or zero. patterns[p] is the input
// of pattern p + 1, numInputUnits values (more are not read; fewer is the caller's mistake).
SingularTriplets DecomposeInputs(const std::vector<std::vector<double>>& patterns, int numInputUnits,
                                 double tolerance);

// The same of patterns 1..count of an input table (inputs in rows 1..N).
SingularTriplets DecomposeInputs(const mnemra::Table2D<double>& inputs, int numInputUnits, int count,
                                 double tolerance);

// 2 / the largest eigenvalue of X^T X over patterns 1..count of an input table: a whole-epoch
// Delta step multiplies the error by I - rate X^T X, which grows along the first eigenvector above
// that rate. Infinite when every input is zero (or there is none).
double EpochRateBound(const mnemra::Table2D<double>& inputs, int numInputUnits, int count);

} // namespace experiments
