// What the input patterns say about learning: the rank with its tolerance, orthogonality, the
// sentence, the cosines and the Delta rule's rate bound.
#include "analysis.h"
#include "generators.h"
#include "memory.h"
#include "problem_setup.h"
#include "random_draws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace problems {
namespace {

// Input patterns whose one desired output is p^2 for pattern p (from 1), which follows none of the
// dependences below; or the outputs given.
Problem Inputs(std::vector<std::vector<double>> rows, std::vector<double> outputs = {}) {
    Problem problem;
    problem.inputs = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    problem.outputs = 1;
    for (std::size_t p = 0; p < rows.size(); ++p)
        problem.patterns.push_back(
            {std::move(rows[p]), {outputs.empty() ? static_cast<double>((p + 1) * (p + 1)) : outputs[p]}});
    return problem;
}

TEST(Analysis, TheVerdictAndRankOfTablesOfEveryKind) {
    const double a = 0.1, b = 0.7;
    struct Case {
        const char* name;
        Problem problem;
        Learnability kind;
        int rank;
    };
    const std::vector<Case> cases = {
        {"one-hot", Inputs({{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}}), Learnability::Orthogonal, 3},
        {"Hadamard rows", Inputs({{1, 1, 1, 1}, {1, -1, 1, -1}, {1, 1, -1, -1}}), Learnability::Orthogonal,
         3},
        {"orthogonal decimals", Inputs({{0.1, 0.2}, {0.2, -0.1}}), Learnability::Orthogonal, 2},
        {"orthogonal and tiny", Inputs({{1e-200, 0}, {0, 3e-200}}), Learnability::Orthogonal, 2},
        {"orthogonal and huge", Inputs({{1e200, 0}, {0, -3e200}}), Learnability::Orthogonal, 2},
        // Beside a pattern 1e400 times longer a pattern is rounding noise: no rate could learn both.
        {"a pattern far below the largest", Inputs({{1e-200, 0}, {0, 1e200}}), Learnability::Dependent, 1},
        {"overlapping", Inputs({{1, 1, 0, 0}, {0, 1, 1, 0}, {1, 0, 1, 1}}), Learnability::Independent, 3},
        {"exclusive-or", Inputs({{0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}}), Learnability::Dependent, 3},
        {"a repeated pattern", Inputs({{1, -1, 1}, {1, 1, 1}, {1, -1, 1}}), Learnability::Dependent, 2},
        {"a zero pattern", Inputs({{1, 0}, {0, 0}}), Learnability::Dependent, 1},
        {"a combination in decimals",
         Inputs({{0.3, 1.1, -2.0},
                 {0.9, -0.4, 0.25},
                 {a * 0.3 + b * 0.9, a * 1.1 + b * -0.4, a * -2.0 + b * 0.25}}),
         Learnability::Dependent, 2},
        {"nearly dependent, below the tolerance", Inputs({{1, 2, 0}, {3, -1, 0}, {4, 1, 1e-17}}),
         Learnability::Dependent, 2},
        {"nearly dependent, above the tolerance", Inputs({{1, 2, 0}, {3, -1, 0}, {4, 1, 1e-6}}),
         Learnability::Independent, 3},
        {"huge values, dependent", Inputs({{1e300, 1e300}, {-1e300, -1e300}}), Learnability::Dependent, 1},
        {"more patterns than inputs", Inputs({{1, 0}, {0, 1}, {1, 1}}), Learnability::Dependent, 2},
        // A difference of 1e-13 is no independence a rate could learn: the rank tolerance is 2^-26.
        {"nearly dependent, a 1e-13 component", Inputs({{1, 0, 1}, {0, 1, 1}, {1, 1, 2 + 1e-13}}),
         Learnability::Dependent, 2},
        {"nearly dependent, a 1e-7 component", Inputs({{1, 0, 1}, {0, 1, 1}, {1, 1, 2 + 1e-7}}),
         Learnability::Independent, 3},
        // Desired outputs that obey the inputs' dependence: a linear memory recalls them exactly.
        {"dependent.net's inputs, outputs 1, 1, 2", Inputs({{1, 0, 1}, {0, 1, 1}, {1, 1, 2}}, {1, 1, 2}),
         Learnability::DependentOutputsFollow, 2},
        {"dependent.net's inputs, outputs 1, 1, 0", Inputs({{1, 0, 1}, {0, 1, 1}, {1, 1, 2}}, {1, 1, 0}),
         Learnability::Dependent, 2},
        {"exclusive-or's inputs, outputs of a sum",
         Inputs({{0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}}, {1, 2, 3, 4}),
         Learnability::DependentOutputsFollow, 3},
        {"a repeated pattern, the same output", Inputs({{1, -1, 1}, {1, 1, 1}, {1, -1, 1}}, {0.3, 7, 0.3}),
         Learnability::DependentOutputsFollow, 2},
        {"a zero pattern, a zero output", Inputs({{1, 0}, {0, 0}}, {5, 0}),
         Learnability::DependentOutputsFollow, 1},
        {"huge inputs, tiny outputs that follow",
         Inputs({{1e300, 1e300}, {-1e300, -1e300}}, {1e-300, -1e-300}), Learnability::DependentOutputsFollow,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Verdict verdict = Judge(c.problem);
        EXPECT_EQ(verdict.kind, c.kind);
        EXPECT_EQ(verdict.rank, c.rank);
        EXPECT_EQ(verdict.patterns, c.problem.PatternCount());
        EXPECT_EQ(InputRank(c.problem), c.rank);
    }
}

// Products of an N x r and an r x P table of random values have rank r (with probability 1).
TEST(Analysis, TheRankOfRandomProductsIsTheirInnerSize) {
    experiments::Draws draws(4);
    for (int r = 1; r <= 6; ++r) {
        const int n = 9, p = 7;
        std::vector<std::vector<double>> left(static_cast<std::size_t>(n), std::vector<double>(r));
        std::vector<std::vector<double>> right(static_cast<std::size_t>(r), std::vector<double>(p));
        for (auto& row : left)
            for (double& v : row)
                v = draws.Gaussian();
        for (auto& row : right)
            for (double& v : row)
                v = draws.Gaussian();
        std::vector<std::vector<double>> patterns(static_cast<std::size_t>(p), std::vector<double>(n));
        for (int q = 0; q < p; ++q)
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < r; ++j)
                    patterns[q][i] += left[i][j] * right[j][q];
        EXPECT_EQ(InputRank(Inputs(patterns)), std::min(r, p)) << r;
    }
}

TEST(Analysis, TheSentencesSayWhichRuleCanLearn) {
    EXPECT_EQ(VerdictSentence(Learnability::Orthogonal),
              "The inputs are orthogonal: the Hebb rule recalls every pattern exactly (at the right rate).");
    EXPECT_EQ(
        VerdictSentence(Learnability::Independent),
        "The inputs are linearly independent (rank R = P): the Delta rule can recall every pattern exactly; "
        "the Hebb rule leaves crosstalk.");
    EXPECT_EQ(VerdictSentence(Learnability::DependentOutputsFollow),
              "The inputs are linearly dependent (rank R < P), but the outputs obey the same dependence: a "
              "linear memory can still recall every pattern exactly.");
    EXPECT_EQ(
        VerdictSentence(Learnability::Dependent),
        "The inputs are linearly dependent (rank R < P): no linear memory recalls every pattern exactly; "
        "expect the SSE to stop above zero.");
}

TEST(Analysis, CosinesAreSymmetricWithOnesOnTheDiagonalAndZeroForAZeroPattern) {
    const auto cosines = InputCosines(Inputs({{1, 1, 0}, {1, 0, 0}, {0, 0, 0}, {-2, -2, 0}}));
    ASSERT_EQ(cosines.size(), 4u);
    EXPECT_DOUBLE_EQ(cosines[0][1], 1 / std::sqrt(2.0));
    EXPECT_EQ(cosines[1][0], cosines[0][1]);
    EXPECT_DOUBLE_EQ(cosines[0][0], 1.0);
    EXPECT_EQ(cosines[2][2], 0.0);
    EXPECT_EQ(cosines[0][2], 0.0);
    EXPECT_DOUBLE_EQ(cosines[0][3], -1.0);
}

TEST(Analysis, TheRateBoundIsTwoOverTheLargestSquaredInputLength) {
    EXPECT_EQ(DeltaRateBound(Inputs({{1, 1, 0, 0}, {1, 1, 1, 1}, {0.5, 0, 0, 0}})), 0.5);
    EXPECT_EQ(DeltaRateBound(Inputs({{0, 0}, {0, 0}})), std::numeric_limits<double>::infinity());
    EXPECT_EQ(DeltaRateBound(Inputs({})), std::numeric_limits<double>::infinity());
    // Inputs beyond 1e154 still give a number: their squares leave the double range.
    const double huge = DeltaRateBound(Inputs({{3e160, 4e160}}));
    EXPECT_GT(huge, 0.0);
    EXPECT_NEAR(huge, 8e-322, 1e-323);
    // The bound is B: R is the rank.
    EXPECT_NE(RateBoundSentence().find("rates above B = 2 / max ||x||^2 overshoot"), std::string::npos);
    EXPECT_EQ(RateBoundSentence().find("R "), std::string::npos);
    EXPECT_NE(RateBoundEpochSentence().find("B / 4 is safe"), std::string::npos);
}

// The memory's own Delta step from zero weights, on the pattern with the largest input, at rates
// just below and just above the bound: its error afterwards is smaller, then larger, than before.
TEST(Analysis, AboveTheBoundTheMemorysDeltaStepGrowsTheError) {
    const Problem problem = Inputs({{1, -1, 1, 0.5}, {0.5, 0.5, 0, 0}});
    const double bound = DeltaRateBound(problem);
    mnemra::PublicStuff s;
    mnemra::testing::SetPatterns(s, {problem.patterns[0].input, problem.patterns[1].input}, {{1.0}, {1.0}});
    for (double factor : {0.99, 1.01}) {
        SCOPED_TRACE(factor);
        s.LearningRate = bound * factor;
        s.RebuildNetwork();
        const mnemra::Problem view = mnemra::ProblemOf(s);
        mnemra::DeltaLearning(view, s.InputUnits, s.OutputUnits, s.Connections, 1, 4, 1);
        const double before = s.OutputUnits[1].Error; // the error the step was taken on
        mnemra::ComputeResponse(view, s.Connections, s.InputUnits, s.OutputUnits, 1, 4, 1);
        const double after = s.OutputUnits[1].Error;
        EXPECT_EQ(before, 1.0);
        if (factor < 1)
            EXPECT_LT(std::abs(after), std::abs(before));
        else
            EXPECT_GT(std::abs(after), std::abs(before));
    }
}

} // namespace
} // namespace problems
