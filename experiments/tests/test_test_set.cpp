// A test set recalled with the trained weights: the probe's bits for the training set itself, the
// SSE of the final weights against the SSE summed during an epoch, hand-worked recalls of a
// one-hot memory (a prototype, a blend, a tie, nothing), sizes that do not match, the memory left
// alone, and the CSV.
#include "test_set.h"

#include "failure.h"
#include "memory.h"
#include "problem_setup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using experiments::PatternSetView;

PatternSetView SetOf(const mnemra::PublicStuff& s) {
    return {s.InputPatterns, s.DesiredOutputs, s.NumInputUnits, s.NumOutputUnits, s.NumPatterns};
}

// Two one-hot patterns over 3 inputs stored by one Hebb epoch at rate 1: Weight(k, i) is d_k of
// the pattern whose input is unit i, so the response to any cue c is c1 d(1) + c2 d(2).
void OneHotMemory(mnemra::PublicStuff& s) {
    mnemra::testing::SetPatterns(s, {{1, 0, 0}, {0, 1, 0}}, {{1, 0}, {0, 2}});
    s.RebuildNetwork();
    s.LearningRule = "Hebb";
    s.LearningRate = 1.0;
    mnemra::TrainEpoch(s);
}

TEST(TestSet, TheTrainingSetItselfGivesTheProbesBitsAndTheSseOfTheFinalWeights) {
    mnemra::PublicStuff s;
    mnemra::testing::TrainSmallWholeNumberProblem(s, 12, 5, 7, 3);
    const auto recalls = experiments::RecallTestSet(experiments::MemoryOf(s), SetOf(s));
    ASSERT_EQ(recalls.size(), 7u);
    double total = 0.0;
    for (int p = 1; p <= 7; ++p) {
        const auto& r = recalls[static_cast<std::size_t>(p - 1)];
        EXPECT_EQ(r.pattern, p);
        mnemra::ComputeResponse(mnemra::ProblemOf(s), s.Connections, s.InputUnits, s.OutputUnits,
                                mnemra::Count16(p), 12, 5);
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(r.response[static_cast<std::size_t>(k - 1)],
                      s.OutputUnits[static_cast<std::size_t>(k)].Activity);
            EXPECT_EQ(r.desired[static_cast<std::size_t>(k - 1)], s.DesiredOutputs(k, p));
            EXPECT_EQ(r.error[static_cast<std::size_t>(k - 1)],
                      s.OutputUnits[static_cast<std::size_t>(k)].Error);
        }
        const auto alone = experiments::RecallTestPattern(experiments::MemoryOf(s), SetOf(s), p);
        EXPECT_EQ(alone.response, r.response);
        EXPECT_EQ(alone.sse, r.sse);
        EXPECT_EQ(alone.recalledAs, r.recalledAs);
        EXPECT_EQ(r.sse, mnemra::PatternSSE(s.OutputUnits, 5));
        EXPECT_EQ(r.cosine, experiments::Cosine(r.response, r.desired));
        total += r.sse;
    }
    const double final = experiments::SseOfWeights(s.Connections, SetOf(s));
    EXPECT_EQ(final, total);
    EXPECT_EQ(final, mnemra::UntrainedSSE(s));
    // The epoch's own sum measures each pattern right after its own step: another number.
    const double duringEpoch = mnemra::TrainEpoch(s);
    EXPECT_NE(experiments::SseOfWeights(s.Connections, SetOf(s)), duringEpoch);
}

TEST(TestSet, PatternsNeverTrainedAreRecalledAsTheNearestTrainingOutput) {
    mnemra::PublicStuff s;
    OneHotMemory(s);
    struct Case {
        std::vector<double> input, desired;
        std::vector<double> response;
        double sse, cosine;
        int recalledAs; // 0: none
    };
    const Case cases[] = {
        // A noisy version of pattern 1's cue: 0.9 d(1) + 0.1 d(2).
        {{0.9, 0.1, 0.5}, {1, 0}, {0.9, 0.2}, 0.01 + 0.04, 0.9 / std::sqrt(0.85), 1},
        // Equal parts of both: cosine 1/sqrt(5) to d(1), 2/sqrt(5) to d(2).
        {{1, 1, 0}, {1, 2}, {1, 2}, 0.0, 1.0, 2},
        // Parts that give both stored outputs the same cosine: a tie, recalled as none.
        {{2, 1, 0}, {0, 0}, {2, 2}, 8.0, 0.0, 0},
        // Only the unit nothing was stored on: no response at all.
        {{0, 0, 7}, {1, 1}, {0, 0}, 2.0, 0.0, 0},
        // A response pointing away from every stored output.
        {{-1, -1, 0}, {-1, -2}, {-1, -2}, 0.0, 1.0, 0},
    };
    std::vector<std::vector<double>> inputs, desired;
    for (const Case& c : cases) {
        inputs.push_back(c.input);
        desired.push_back(c.desired);
    }
    mnemra::PublicStuff test;
    mnemra::testing::SetPatterns(test, inputs, desired);
    const auto recalls = experiments::RecallTestSet(experiments::MemoryOf(s), SetOf(test));
    ASSERT_EQ(recalls.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        const auto& r = recalls[i];
        EXPECT_EQ(r.response, c.response);
        EXPECT_NEAR(r.sse, c.sse, 1e-15);
        EXPECT_NEAR(r.cosine, c.cosine, 1e-15);
        EXPECT_EQ(r.recalledAs.value_or(0), c.recalledAs);
    }
}

TEST(TestSet, OtherSizesAreRefusedAndNothingIsChanged) {
    mnemra::PublicStuff s;
    OneHotMemory(s);
    const mnemra::ConnectionTable before = s.Connections;
    mnemra::PublicStuff wider, longer, same;
    mnemra::testing::SetPatterns(wider, {{1, 0, 0, 0}}, {{1, 0}});
    mnemra::testing::SetPatterns(longer, {{1, 0, 0}}, {{1, 0, 0}});
    mnemra::testing::SetPatterns(same, {{0, 0, 1}, {1, 1, 1}, {0, 1, 0}}, {{1, 1}, {3, 3}, {0, 2}});
    for (const auto* other : {&wider, &longer}) {
        const auto mismatch = experiments::TestSetMismatch(experiments::MemoryOf(s), SetOf(*other));
        ASSERT_TRUE(mismatch);
        EXPECT_EQ(mismatch->trainedInputs, 3);
        EXPECT_EQ(mismatch->trainedOutputs, 2);
        EXPECT_EQ(mismatch->testInputs, other->NumInputUnits);
        EXPECT_EQ(mismatch->testOutputs, other->NumOutputUnits);
        EXPECT_THROW(experiments::RecallTestSet(experiments::MemoryOf(s), SetOf(*other)), mnemra::RunFailure);
        EXPECT_THROW(experiments::RecallTestPattern(experiments::MemoryOf(s), SetOf(*other), 1),
                     mnemra::RunFailure);
    }
    // A test set of more patterns than the training set is fine.
    EXPECT_FALSE(experiments::TestSetMismatch(experiments::MemoryOf(s), SetOf(same)));
    const mnemra::PublicStuff sameBefore = same;
    const auto recalls = experiments::RecallTestSet(experiments::MemoryOf(s), SetOf(same));
    EXPECT_EQ(recalls.size(), 3u);
    for (const int p : {0, 4})
        EXPECT_THROW(experiments::RecallTestPattern(experiments::MemoryOf(s), SetOf(same), p),
                     mnemra::RunFailure);
    for (int c = 0; c <= s.Connections.Upper2(); ++c)
        EXPECT_EQ(std::memcmp(s.Connections.Column(c), before.Column(c),
                              sizeof(mnemra::ConnectionRecord) * s.Connections.Stride()),
                  0);
    for (int p = 1; p <= 3; ++p)
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(same.InputPatterns(i, p), sameBefore.InputPatterns(i, p));
}

TEST(TestSet, OverflowingResponsesAreARunFailure) {
    mnemra::PublicStuff s;
    OneHotMemory(s);
    mnemra::PublicStuff huge;
    // A response of 1e308 is a number; its error's square is not.
    mnemra::testing::SetPatterns(huge, {{1e308, 0, 0}}, {{0, 0}});
    EXPECT_THROW(experiments::RecallTestSet(experiments::MemoryOf(s), SetOf(huge)), mnemra::RunFailure);
    EXPECT_THROW(experiments::SseOfWeights(s.Connections, SetOf(huge)), mnemra::RunFailure);
}

TEST(TestSet, CsvHasOneLineAPatternInTheShortestExactForm) {
    std::vector<experiments::TestRecall> recalls(3);
    recalls[0] = {1, {}, {}, {}, 0.1 + 0.2, 1.0, 2};
    recalls[1] = {2, {}, {}, {}, 0.0, -0.5, std::nullopt};
    recalls[2] = {3, {}, {}, {}, 1e-300, 0.7071067811865476, 1};
    EXPECT_EQ(experiments::TestSetCsv(recalls), "pattern,sse,cosine,recalled_as\n"
                                                "1,0.30000000000000004,1,2\n"
                                                "2,0,-0.5,0\n"
                                                "3,1e-300,0.7071067811865476,1\n");
    EXPECT_EQ(experiments::TestSetCsv({}), "pattern,sse,cosine,recalled_as\n");
}

} // namespace
