// Capacity runs by whole epochs: the bound they judge a divergence by is 2 / the largest
// eigenvalue of X^T X of the patterns stored, a rate between that bound and the pattern-by-pattern
// one diverges only by whole epochs, the Hebb rule's memory is the same either way, and the
// stepped and the threaded runs agree bit for bit.
#include "capacity.h"
#include "singular_values_of_inputs.h"

#include "problem_setup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace experiments {
namespace {

using Rows = std::vector<std::vector<double>>;

std::string Lines(const std::string& csv, const std::string& rule) {
    std::string kept;
    std::size_t at = 0;
    while (at < csv.size()) {
        const std::size_t end = csv.find('\n', at);
        const std::string line = csv.substr(at, end - at);
        if (line.find("," + rule + ",") != std::string::npos) kept += line + "\n";
        at = end + 1;
    }
    return kept;
}

TEST(WholeEpochCapacity, TheBoundIsTwoOverTheLargestEigenvalueOfTheStoredPatterns) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        int inputs;
        Rows patterns;
        int count;
        double epochBound;
        double patternBound;
    };
    const std::vector<Case> cases = {
        {"orthogonal: the longest input's, as pattern by pattern",
         3,
         {{1, 0, 0}, {0, 2, 0}, {0, 0, 1}},
         3,
         0.5,
         0.5},
        {"the same input twice: twice the eigenvalue", 2, {{1, 1}, {1, 1}}, 2, 0.5, 1.0},
        {"only the first patterns count", 2, {{1, 1}, {1, 1}}, 1, 1.0, 1.0},
        // X^T X = [[2, 1], [1, 1]]: eigenvalues (3 +- sqrt 5) / 2.
        {"correlated", 2, {{1, 1}, {1, 0}}, 2, 4.0 / (3.0 + std::sqrt(5.0)), 1.0},
        {"more patterns than inputs", 1, {{1}, {2}, {2}}, 3, 2.0 / 9.0, 0.5},
        {"every input zero", 2, {{0, 0}, {0, 0}}, 2, inf, inf},
        {"no pattern", 2, {{1, 0}}, 0, inf, inf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mnemra::PublicStuff s;
        Rows desired(c.patterns.size(), std::vector<double>{1.0});
        mnemra::testing::SetPatterns(s, c.patterns, desired);
        const double epoch = EpochRateBound(s.InputPatterns, c.inputs, c.count);
        if (std::isinf(c.epochBound))
            EXPECT_EQ(epoch, c.epochBound);
        else
            EXPECT_NEAR(epoch, c.epochBound, 1e-15 * c.epochBound);
        EXPECT_EQ(DeltaRateBound(s.InputPatterns, c.inputs, c.count, mnemra::UpdateKind::Epoch), epoch);
        // Pattern by pattern: the existing bound, 2 / max ||x||^2 (sqrt 2 squared rounds).
        const double pattern =
            DeltaRateBound(s.InputPatterns, c.inputs, c.count, mnemra::UpdateKind::Pattern);
        EXPECT_EQ(pattern, DeltaRateBound(s.InputPatterns, c.inputs, c.count));
        if (std::isinf(c.patternBound))
            EXPECT_EQ(pattern, c.patternBound);
        else
            EXPECT_DOUBLE_EQ(pattern, c.patternBound);
    }
}

// The first input twice, then another: pattern by pattern B = 2, whole epochs 2 / 2 = 1 from
// P = 2 on. At 1.5 a pattern's step halves its error and flips its sign, but a whole epoch
// multiplies the error along the doubled input by 1 - 1.5 x 2 = -2.
TEST(WholeEpochCapacity, ARateBetweenTheBoundsDivergesOnlyByWholeEpochs) {
    mnemra::PublicStuff s;
    mnemra::testing::SetPatterns(s, {{1, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {{1}, {1}, {1}});
    CapacitySettings settings;
    settings.maxPatterns = 3;
    settings.rate = 1.5;
    settings.maxEpochs = 60;
    const auto byPattern = RunCapacity(s.InputPatterns, s.DesiredOutputs, 3, 1, settings);
    EXPECT_FALSE(FirstDivergence(byPattern));

    settings.update = mnemra::UpdateKind::Epoch;
    const auto byEpoch = RunCapacity(s.InputPatterns, s.DesiredOutputs, 3, 1, settings);
    const auto delta = FirstDivergence(byEpoch, CapacityRule::Delta);
    ASSERT_TRUE(delta);
    EXPECT_EQ(delta->patterns, 2);
    EXPECT_NEAR(delta->bound, 1.0, 1e-15);
    EXPECT_FALSE(FirstDivergence(byEpoch, CapacityRule::Hebb));
    EXPECT_NEAR(byEpoch[1].meanCosine, 1.0, 1e-12); // Delta at P = 1 converges
    // The Hebb rule's one epoch from zero weights is the same memory either way.
    EXPECT_EQ(Lines(CapacityCsv(byEpoch), "hebb"), Lines(CapacityCsv(byPattern), "hebb"));
    EXPECT_NE(CapacityCsv(byEpoch), CapacityCsv(byPattern));

    // Below the whole-epoch bound the whole-epoch run settles, to the same memory.
    settings.rate = 0.5;
    const auto settled = RunCapacity(s.InputPatterns, s.DesiredOutputs, 3, 1, settings);
    EXPECT_FALSE(FirstDivergence(settled));
    EXPECT_FALSE(FirstWorseThanZeroWeights(settled));
    EXPECT_NEAR(settled.back().meanCosine, 1.0, 1e-12);
}

// Below its bound a whole epoch shrinks the error along every eigenvector, so no run up to it is
// called diverged or ends worse than zero weights, whatever the patterns; a little above it the
// largest pool grows.
TEST(WholeEpochCapacity, NoRunUpToTheWholeEpochBoundIsCalledDiverged) {
    for (const int inputs : {2, 3, 5}) {
        SCOPED_TRACE(testing::Message() << inputs << " inputs");
        const int patterns = 3 * inputs;
        mnemra::PublicStuff s;
        // Fixed, uneven, correlated values: no draw needed.
        mnemra::testing::SetPatterns(
            s, inputs, 2, patterns, [](int i, int p) { return std::sin(1.3 * i + 0.7 * p * p) + 0.3; },
            [](int k, int p) { return std::cos(0.9 * k * p); });
        // The bound of the largest pool is the smallest: each pool's Gram matrix holds the
        // smaller pools' as its leading block.
        const double bound = EpochRateBound(s.InputPatterns, inputs, patterns);
        ASSERT_LT(bound, DeltaRateBound(s.InputPatterns, inputs, patterns));
        CapacitySettings settings;
        settings.maxPatterns = patterns;
        settings.maxEpochs = 300;
        settings.update = mnemra::UpdateKind::Epoch;
        for (const double share : {0.1, 0.9, 1.0}) {
            settings.rate = share * bound;
            const auto points = RunCapacity(s.InputPatterns, s.DesiredOutputs, inputs, 2, settings);
            EXPECT_FALSE(FirstDivergence(points)) << share;
            EXPECT_FALSE(FirstWorseThanZeroWeights(points)) << share;
        }
        settings.rate = 1.3 * bound;
        const auto points = RunCapacity(s.InputPatterns, s.DesiredOutputs, inputs, 2, settings);
        const auto delta = FirstDivergence(points, CapacityRule::Delta);
        ASSERT_TRUE(delta);
        EXPECT_EQ(delta->bound, EpochRateBound(s.InputPatterns, inputs, delta->patterns));
        EXPECT_LT(settings.rate, DeltaRateBound(s.InputPatterns, inputs, delta->patterns));
    }
}

// 8 random +-1 inputs: B = 0.25, but 12 patterns give X^T X a trace of 96 on at most 8 non-zero
// eigenvalues, the largest at least 12, so 0.2 is above the whole-epoch bound of the largest pool
// and below it for the smallest: the curve holds settled and diverged points alike.
TEST(WholeEpochCapacity, StepByStepAndAnyNumberOfThreadsGiveTheSameBytes) {
    CapacitySettings settings;
    settings.maxPatterns = 12;
    settings.trials = 3;
    settings.seed = 9;
    settings.rate = 0.2;
    settings.maxEpochs = 80;
    EXPECT_FALSE(FirstDivergence(RunRandomCapacity(8, 3, settings)));
    settings.update = mnemra::UpdateKind::Epoch;
    const auto points = RunRandomCapacity(8, 3, settings);
    const auto delta = FirstDivergence(points, CapacityRule::Delta);
    ASSERT_TRUE(delta);
    EXPECT_GT(delta->patterns, 1);
    EXPECT_LT(delta->bound, settings.rate);
    const std::string once = CapacityCsv(points);
    EXPECT_EQ(CapacityCsv(RunRandomCapacity(8, 3, settings, CapacityProgress(), 3).points), once);
    CapacitySteps steps(8, 3, settings);
    while (!steps.Finished())
        steps.Step();
    EXPECT_EQ(CapacityCsv(steps.Points()), once);
}

// A whole-epoch run holds the decomposition for its bound as well: more bytes than a
// pattern-by-pattern one of the same sizes.
TEST(WholeEpochCapacity, TheMemoryItHoldsCountsTheDecomposition) {
    CapacitySettings settings;
    settings.maxPatterns = 200;
    const auto pattern = CapacityMemoryBytes(100, 10, settings, true, 2);
    settings.update = mnemra::UpdateKind::Epoch;
    EXPECT_GT(CapacityMemoryBytes(100, 10, settings, true, 2), pattern);
}

} // namespace
} // namespace experiments
