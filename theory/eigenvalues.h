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

// The most a whole epoch at this rate multiplies the SSE by, on the span of the inputs (where the
// error moves at all): max (1 - rate lambda)^2 over the eigenvalues that count, reached at the
// largest or the smallest of them. 0 when none counts.
double WholeEpochFactor(const Spectrum& spectrum, double rate);

// The same for the designed pattern-by-pattern epochs: the squared spectral radius of the epoch
// map W -> W (I - rate x(1) x(1)^T) ... (I - rate x(P) x(P)^T), restricted to the span of the
// inputs (the rest of every row never moves). The map is taken as the r x r matrix A = U^T M U on
// the orthonormal basis U of the span (the r left singular vectors that count), and its spectral
// radius as the limit of ||A^(2^m)||^(1/2^m): A squared again and again, each square divided by
// its Frobenius norm nu(m), so rho = sqrt(nu(0) sqrt(nu(1) sqrt(nu(2) ...))), taken until the
// square no longer changes (then B^2 = nu B and the rest is nu) or at most 64 times. This
// converges whatever the dominant eigenvalues are, a complex pair included, with no random start,
// and uses only additions, multiplications, divisions and square roots in a fixed order, so it has
// the same bits on every platform. The SSE of a long run then shrinks by about this factor an
// epoch (lesson 3's large.net: 0.753 at rate 0.002). 0 when no singular value counts; infinity
// when the map overflows the doubles.
double PatternEpochFactor(const problems::Problem& problem, double rate);

} // namespace theory
