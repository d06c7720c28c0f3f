// Why a rule can or cannot learn a problem, from its input patterns alone: the rank of the input
// patterns, whether they are orthogonal, their cosines, and the rate at which the Delta rule
// starts to overshoot.
#pragma once

#include "problem.h"

#include <string>
#include <vector>

namespace problems {

// The numerical rank of the input patterns by Householder QR with column pivoting (the patterns
// are the columns): a pivot counts while its magnitude exceeds RankTolerance(N, P) times the first,
// the largest, pivot. A problem without patterns, or with all inputs zero, has rank 0.
int InputRank(const Problem& problem);
// The relative size below which a pivot counts as none: 2^-26 (about 1.5e-8, half the digits of a
// double), or max(N, P) x 2^-52 where that is larger. A pattern that differs from a combination of
// the others by less than that fraction of the largest pattern cannot be learnt apart from them:
// the Delta rule's error along that difference shrinks by a factor of about 1 - rate x 1e-16 ||x||^2
// an epoch, which is no learning at all.
double RankTolerance(int inputs, int patterns);

// True when the desired outputs follow every linear dependence of the inputs: the patterns made of
// input and desired output together (each part scaled by its own power of two) have the inputs'
// rank. A linear memory then recalls every pattern exactly, even when the inputs are dependent.
bool OutputsFollowInputs(const Problem& problem);

// True when every two input patterns have a dot product within N x 2^-52 x |x(p)| |x(q)| of zero
// and none is all zeros (a zero pattern cannot be recalled by any rule).
bool InputsOrthogonal(const Problem& problem);

// cosines[p][q] = cosine of input patterns p and q (0-based), the experiments' cosine: 0 when
// either is all zeros.
std::vector<std::vector<double>> InputCosines(const Problem& problem);

// Dependent: inputs linearly dependent and desired outputs that do not follow the dependence;
// DependentOutputsFollow: dependent inputs whose desired outputs obey the same dependence.
enum class Learnability { Orthogonal, Independent, Dependent, DependentOutputsFollow };
struct Verdict {
    Learnability kind = Learnability::Dependent;
    int rank = 0;
    int patterns = 0;
};
Verdict Judge(const Problem& problem);

// The one sentence that says which rule can learn the problem.
std::string VerdictSentence(Learnability kind);

// 2 / max ||x||^2 over the input patterns: a Delta step at a rate above it grows that pattern's
// error instead of shrinking it. Infinite when every input is all zeros (or there is none).
double DeltaRateBound(const Problem& problem);
// The sentence that goes with it, naming the bound B (R is the rank).
std::string RateBoundSentence();
// Why a rate below B can still do badly: B is one pattern's, a whole epoch needs more.
std::string RateBoundEpochSentence();

} // namespace problems
