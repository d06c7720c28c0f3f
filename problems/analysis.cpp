/*
 * Sorts a problem by how well a linear memory can learn it, and words the verdict. The pattern
 * columns are first scaled by one shared power of two. Their numerical rank then comes from a
 * Householder QR with column pivoting. The outputs follow the inputs when stacking them under the
 * inputs leaves that rank unchanged, and orthogonality is a pairwise dot-product test. Judge
 * combines these results, and the sentence functions return English texts marked under
 * "ProblemEditor".
 */
#include "analysis.h"

#include "capacity.h"
#include "presentation.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Marks a text for Qt's lupdate, which collects the program's texts from every source file and
// this one too; the engine needs nothing of Qt, so here the mark is the text itself. The editor
// translates the sentences under the context "ProblemEditor".
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace problems {

namespace {

constexpr double Epsilon = 0x1p-52;

// The input patterns as columns, all scaled by one power of two (exact) so that the largest
// magnitude lies in [0.5, 1): sums of squares then neither overflow nor vanish.
std::vector<std::vector<double>> ScaledColumns(const Problem& problem,
                                               std::vector<double> Pattern::*part = &Pattern::input) {
    std::vector<std::vector<double>> columns;
    columns.reserve(problem.patterns.size());
    // Starts at infinity so that the smallest scale over all patterns wins: one factor for every
    // column keeps ranks and cosines unchanged, and with no patterns the result is empty.
    double scale = std::numeric_limits<double>::infinity();
    for (const Pattern& p : problem.patterns)
        scale = std::min(scale, experiments::PowerOfTwoScale((p.*part).data(), (p.*part).size()));
    for (const Pattern& p : problem.patterns) {
        std::vector<double> column = p.*part;
        for (double& v : column)
            v *= scale;
        columns.push_back(std::move(column));
    }
    return columns;
}

// Euclidean norm of v from index from onward; the rank loop passes the pivot row so that only what
// lies below it is measured.
double Norm(const std::vector<double>& v, std::size_t from) {
    double sum = 0.0;
    for (std::size_t i = from; i < v.size(); ++i)
        sum += v[i] * v[i];
    return std::sqrt(sum);
}

} // namespace

double RankTolerance(int inputs, int patterns) {
    // The larger of sqrt(Epsilon) = 2^-26 and size times Epsilon: with 4 inputs and 10 patterns,
    // 10 * 2^-52 is far below 2^-26, so the floor holds until one side exceeds 2^26.
    return std::max(0x1p-26, std::max(inputs, patterns) * Epsilon);
}

namespace {

// The numerical rank of columns of rows values (see InputRank).
int RankOf(std::vector<std::vector<double>> a, std::size_t n) {
    const std::size_t cols = a.size();
    const double tolerance = RankTolerance(static_cast<int>(n), static_cast<int>(cols));
    double first = 0.0;
    int rank = 0;
    // At most one pivot per row and per column, so the rank never exceeds min(n, cols).
    for (std::size_t k = 0; k < std::min(n, cols); ++k) {
        // The remaining column of largest norm, measured afresh at every step rather than
        // downdated, so that cancellation cannot hide a pivot that is really zero.
        std::size_t best = k;
        double bestNorm = -1.0;
        for (std::size_t j = k; j < cols; ++j) {
            const double norm = Norm(a[j], k);
            if (norm > bestNorm) bestNorm = norm, best = j;
        }
        if (k == 0) first = bestNorm;
        // Stops once the best remaining norm is no more than tolerance times the first pivot's
        // norm; the negated test also stops on NaN, and the zero test ends an all-zero input at
        // rank 0.
        if (!(bestNorm > tolerance * first) || bestNorm == 0.0) break;
        ++rank;
        std::swap(a[k], a[best]);
        // The Householder reflection that maps column k below row k onto row k.
        std::vector<double>& v = a[k];
        // alpha takes the sign opposite to v[k], so u[0] = v[k] - alpha adds magnitudes instead of
        // cancelling.
        const double alpha = v[k] >= 0 ? -bestNorm : bestNorm;
        std::vector<double> u(v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
        u[0] -= alpha;
        double uu = 0.0;
        for (double x : u)
            uu += x * x;
        if (uu == 0.0) continue;
        // Applies H = I - 2uu^T/(u^T u) to rows k onward of each later column; column k itself is
        // left as it is, since only the columns after it are measured again.
        for (std::size_t j = k + 1; j < cols; ++j) {
            std::vector<double>& c = a[j];
            double dot = 0.0;
            for (std::size_t i = 0; i < u.size(); ++i)
                dot += u[i] * c[k + i];
            const double f = 2.0 * dot / uu;
            for (std::size_t i = 0; i < u.size(); ++i)
                c[k + i] -= f * u[i];
        }
    }
    return rank;
}

} // namespace

int InputRank(const Problem& problem) {
    return RankOf(ScaledColumns(problem, &Pattern::input), static_cast<std::size_t>(problem.inputs));
}

bool OutputsFollowInputs(const Problem& problem) {
    // Inputs and outputs are scaled by separate powers of two, which leaves the rank unchanged.
    // For example, two equal inputs with equal outputs keep rank 1 (true); with different outputs
    // the joined rank is 2 (false).
    auto joined = ScaledColumns(problem, &Pattern::input);
    const auto outputs = ScaledColumns(problem, &Pattern::output);
    for (std::size_t p = 0; p < joined.size(); ++p)
        joined[p].insert(joined[p].end(), outputs[p].begin(), outputs[p].end());
    return RankOf(std::move(joined), static_cast<std::size_t>(problem.inputs + problem.outputs)) ==
           InputRank(problem);
}

bool InputsOrthogonal(const Problem& problem) {
    const auto a = ScaledColumns(problem);
    std::vector<double> norms;
    for (const auto& c : a) {
        norms.push_back(Norm(c, 0));
        if (norms.back() == 0.0) return false;
    }
    // A pair counts as orthogonal while |dot| <= inputs * Epsilon * |p| * |q|; a zero column has
    // already failed above.
    const double tolerance = std::max(problem.inputs, 1) * Epsilon;
    for (std::size_t p = 0; p < a.size(); ++p)
        for (std::size_t q = p + 1; q < a.size(); ++q) {
            double dot = 0.0;
            for (std::size_t i = 0; i < a[p].size(); ++i)
                dot += a[p][i] * a[q][i];
            if (std::abs(dot) > tolerance * norms[p] * norms[q]) return false;
        }
    return true;
}

std::vector<std::vector<double>> InputCosines(const Problem& problem) {
    const std::size_t count = problem.patterns.size();
    std::vector<std::vector<double>> cosines(count, std::vector<double>(count));
    // Fills the upper triangle including the diagonal and mirrors it, so each cosine is computed
    // once.
    for (std::size_t p = 0; p < count; ++p)
        for (std::size_t q = p; q < count; ++q)
            cosines[p][q] = cosines[q][p] =
                experiments::Cosine(problem.patterns[p].input, problem.patterns[q].input);
    return cosines;
}

Verdict Judge(const Problem& problem) {
    Verdict verdict;
    verdict.patterns = problem.PatternCount();
    verdict.rank = InputRank(problem);
    // Orthogonality is tested only at full rank, since orthogonal nonzero columns are always
    // independent.
    if (verdict.rank < verdict.patterns)
        verdict.kind =
            OutputsFollowInputs(problem) ? Learnability::DependentOutputsFollow : Learnability::Dependent;
    else if (InputsOrthogonal(problem))
        verdict.kind = Learnability::Orthogonal;
    else
        verdict.kind = Learnability::Independent;
    return verdict;
}

std::string VerdictSentence(Learnability kind) {
    switch (kind) {
    case Learnability::Orthogonal:
        return QT_TRANSLATE_NOOP(
            "ProblemEditor",
            "The inputs are orthogonal: the Hebb rule recalls every pattern exactly (at the right rate).");
    case Learnability::Independent:
        return QT_TRANSLATE_NOOP(
            "ProblemEditor",
            "The inputs are linearly independent (rank R = P): the Delta rule can recall every pattern "
            "exactly; the Hebb rule leaves crosstalk.");
    case Learnability::DependentOutputsFollow:
        return QT_TRANSLATE_NOOP(
            "ProblemEditor",
            "The inputs are linearly dependent (rank R < P), but the outputs obey the same dependence: a "
            "linear memory can still recall every pattern exactly.");
    case Learnability::Dependent:
        // Dependent falls through to the text after the switch, which also answers any value
        // outside the named ones.
        break;
    }
    return QT_TRANSLATE_NOOP(
        "ProblemEditor",
        "The inputs are linearly dependent (rank R < P): no linear memory recalls every pattern "
        "exactly; expect the SSE to stop above zero.");
}

double DeltaRateBound(const Problem& problem) {
    const PatternTables tables = TablesOf(problem);
    return experiments::DeltaRateBound(tables.inputs, problem.inputs, problem.PatternCount());
}

std::string RateBoundSentence() {
    return QT_TRANSLATE_NOOP(
        "ProblemEditor",
        "For the Delta rule, rates above B = 2 / max ||x||^2 overshoot on the pattern with the "
        "largest input.");
}

std::string RateBoundEpochSentence() {
    return QT_TRANSLATE_NOOP(
        "ProblemEditor",
        "That is one pattern's bound: over an epoch the steps add up, and a rate near B can leave "
        "the SSE high; B / 4 is safe.");
}

} // namespace problems
