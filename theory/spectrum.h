// The eigenvalues of the inputs' Gram matrix X^T X (P x P, entry (p, q) = x(p).x(q)), which set
// how fast and up to which rate a whole-epoch Delta run converges, and the SSE such a run goes
// through epoch by epoch.
#pragma once

#include "problem.h"

#include <vector>

namespace theory {

struct Spectrum {
    // The P eigenvalues of X^T X, largest first: the squared singular values of the inputs, and
    // zeros for the P - N beyond them when there are more patterns than inputs. Those below the
    // rank's tolerance are kept as computed (rounding, a few units of 2^-52 x largest at most).
    std::vector<double> eigenvalues;
    // The numerical rank (singular values above tolerance x the largest), the editor's tolerance.
    int rank = 0;
    double tolerance = 0.0;
    double largest = 0.0;
    // The smallest of the eigenvalues that count (the first rank of them); 0 when none does.
    double smallestNonZero = 0.0;
    // largest / smallestNonZero; 0 when no eigenvalue counts (every input zero, or no pattern).
    double condition = 0.0;
    // B = 2 / max ||x||^2 (problems::DeltaRateBound): one pattern's Delta step overshoots above it.
    double patternBound = 0.0;
    // 2 / largest: a whole-epoch Delta step, which multiplies the error by I - rate X^T X,
    // overshoots along the first eigenvector above it. Infinite when every input is zero.
    double epochBound = 0.0;
};

Spectrum GramSpectrum(const problems::Problem& problem);

// The SSE after each epoch 1..epochs (at [epoch - 1]) of a whole-epoch Delta run from zero
// weights at this rate: the error matrix after t epochs is D (I - rate X^T X)^t, so
//   SSE(t) = sum over j of (1 - rate lambda(j))^(2t) |D v(j)|^2 + least SSE,
// over the eigenvalues that count and their eigenvectors v(j); along the others nothing moves.
// The powers are taken by repeated multiplication in a fixed order, so the curve has the same bits
// on every platform; it equals a measured run to rounding, and goes to infinity where the run
// overflows. The SSE before the first epoch is the SSE of zero weights, sum of |d(p)|^2.
// A negative count of epochs gives no values.
std::vector<double> PredictedEpochSse(const problems::Problem& problem, double rate, int epochs);

} // namespace theory
