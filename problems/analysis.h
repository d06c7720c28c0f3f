// Why a rule can or cannot learn a problem, from its input patterns alone: the rank of the input
// patterns, whether they are orthogonal, their cosines, and the rate at which the Delta rule
// starts to overshoot.
#pragma once

#include "problem.h"

#include <string>
#include <vector>

namespace problems {

// The rank of the input patterns by Householder QR with column pivoting (the patterns are the
// columns): a pivot counts while its magnitude exceeds RankTolerance(N, P) times the first, the
// largest, pivot. A problem without patterns, or with all inputs zero, has rank 0.
int InputRank(const Problem& problem);
// max(N, P) x 2^-52: the relative size below which a pivot is rounding noise.
double RankTolerance(int inputs, int patterns);

// True when every two input patterns have a dot product within N x 2^-52 x |x(p)| |x(q)| of zero
// and none is all zeros (a zero pattern cannot be recalled by any rule).
bool InputsOrthogonal(const Problem& problem);

// cosines[p][q] = cosine of input patterns p and q (0-based), the experiments' cosine: 0 when
// either is all zeros.
std::vector<std::vector<double>> InputCosines(const Problem& problem);

enum class Learnability { Orthogonal, Independent, Dependent };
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
// The sentence that goes with it.
std::string RateBoundSentence();

} // namespace problems
