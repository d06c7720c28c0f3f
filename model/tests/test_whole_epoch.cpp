// The whole-epoch update: every pattern's change from the epoch's starting weights, summed and
// applied once, then the SSE of the new weights.
#include "failure.h"
#include "memory.h"
#include "problem_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace mnemra {
namespace {

using testing::Rows;

void Ready(PublicStuff& s, const Rows& inputs, const Rows& desired, const char* rule, double rate) {
    testing::SetPatterns(s, inputs, desired);
    s.InputUnits.assign(static_cast<std::size_t>(s.NumInputUnits) + 1, {});
    s.OutputUnits.assign(static_cast<std::size_t>(s.NumOutputUnits) + 1, {});
    s.Connections.Allocate(s.NumOutputUnits, s.NumInputUnits);
    s.LearningRule = rule;
    s.LearningRate = rate;
}

std::vector<double> Weights(const PublicStuff& s) {
    std::vector<double> w;
    for (int i = 1; i <= s.NumInputUnits; ++i)
        for (int k = 1; k <= s.NumOutputUnits; ++k)
            w.push_back(s.Connections(k, i).Weight);
    return w;
}

TEST(WholeEpoch, WorkedOutByHand) {
    // Inputs (1, 0) and (0, 2), desired 1 and 1, rate 0.1: the changes 0.1 x 1 x (1, 0) and
    // 0.1 x 1 x (0, 2) from zero weights give W = (0.1, 0.2); errors 0.9 and 0.6.
    PublicStuff s;
    Ready(s, {{1, 0}, {0, 2}}, {{1}, {1}}, "Delta", 0.1);
    const double first = TrainEpoch(s, UpdateKind::Epoch);
    EXPECT_DOUBLE_EQ(first, 0.81 + 0.36);
    EXPECT_EQ(s.TotalSSE, first);
    TrainEpoch(s, UpdateKind::Epoch);
    // Second epoch from W = (0.1, 0.2): changes 0.1 x 0.9 x (1, 0) and 0.1 x 0.6 x (0, 2).
    EXPECT_DOUBLE_EQ(s.Connections(1, 1).Weight, 0.1 + 0.09);
    EXPECT_DOUBLE_EQ(s.Connections(1, 2).Weight, 0.2 + 0.12);
    // The units as the last ComputeResponse left them, and the changes of the last epoch.
    EXPECT_EQ(s.InputUnits[2].Activity, 2.0);
    EXPECT_DOUBLE_EQ(s.Connections(1, 2).WeightChange, 0.12);
}

// In exact arithmetic (whole numbers, a rate that is a power of two) the order of the patterns
// changes nothing, as the sum of the changes says; pattern by pattern it does.
TEST(WholeEpoch, ThePatternsOrderDoesNotMatter) {
    const Rows inputs = {{1, 1, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}};
    const Rows desired = {{1, 0}, {0, 1}, {1, 1}, {2, -1}};
    Rows inputsReversed(inputs.rbegin(), inputs.rend()), desiredReversed(desired.rbegin(), desired.rend());
    for (const char* rule : {"Delta", "Hebb"}) {
        SCOPED_TRACE(rule);
        PublicStuff a, b, c, d;
        Ready(a, inputs, desired, rule, 0.125);
        Ready(b, inputsReversed, desiredReversed, rule, 0.125);
        Ready(c, inputs, desired, rule, 0.125);
        Ready(d, inputsReversed, desiredReversed, rule, 0.125);
        for (int epoch = 0; epoch < 3; ++epoch) {
            EXPECT_EQ(TrainEpoch(a, UpdateKind::Epoch), TrainEpoch(b, UpdateKind::Epoch));
            TrainEpoch(c, UpdateKind::Pattern);
            TrainEpoch(d, UpdateKind::Pattern);
        }
        EXPECT_EQ(Weights(a), Weights(b));
        if (std::string(rule) == "Delta") {
            EXPECT_NE(Weights(c), Weights(d));
        }
    }
}

// The Hebb rule's whole epoch is the pattern-by-pattern one: its changes never read the weights.
// The Delta rule's is not, and its own rate bound is 2 / the largest eigenvalue of X^T X: two
// equal inputs of length 1 give the eigenvalue 2, so a rate of 0.9 (below the pattern's bound of 2)
// grows the error every epoch, while pattern by pattern it converges.
TEST(WholeEpoch, TheDeltaRulesOwnBound) {
    const Rows inputs = {{1, 0}, {1, 0}};
    const Rows desired = {{1}, {1}};
    PublicStuff epoch, pattern;
    Ready(epoch, inputs, desired, "Delta", 1.1);
    Ready(pattern, inputs, desired, "Delta", 1.1);
    double last = 2.0;
    for (int e = 0; e < 20; ++e) {
        const double sse = TrainEpoch(epoch, UpdateKind::Epoch);
        EXPECT_GT(sse, last); // the error multiplied by 1 - 1.1 x 2 = -1.2 every epoch
        last = sse;
        TrainEpoch(pattern, UpdateKind::Pattern);
    }
    EXPECT_NEAR(last, 2.0 * std::pow(1.2, 40), 1e-9 * last);
    EXPECT_LT(UntrainedSSE(pattern), 1e-20);

    PublicStuff hebbEpoch, hebbPattern;
    Ready(hebbEpoch, {{1, 2}, {3, 4}}, {{1}, {-2}}, "Hebb", 0.5);
    Ready(hebbPattern, {{1, 2}, {3, 4}}, {{1}, {-2}}, "Hebb", 0.5);
    TrainEpoch(hebbEpoch, UpdateKind::Epoch);
    TrainEpoch(hebbPattern, UpdateKind::Pattern);
    EXPECT_EQ(Weights(hebbEpoch), Weights(hebbPattern));
}

// An overflow stops the epoch as every other operation does: a RunFailure, and no weight or
// change that is not a number.
TEST(WholeEpoch, AnOverflowIsARunFailure) {
    PublicStuff s;
    Ready(s, {{1e200, 0}, {0, 1}}, {{1e200}, {1}}, "Delta", 1.0);
    try {
        for (int e = 0; e < 10; ++e)
            TrainEpoch(s, UpdateKind::Epoch);
        FAIL() << "no failure";
    } catch (const RunFailure& failure) {
        EXPECT_EQ(failure.number, RunFailure::Overflow);
    }
    for (double w : Weights(s))
        EXPECT_TRUE(std::isfinite(w));
}

TEST(WholeEpoch, NoPatternsNoUnits) {
    PublicStuff s;
    Ready(s, {}, {}, "Delta", 0.1);
    EXPECT_EQ(TrainEpoch(s, UpdateKind::Epoch), 0.0);
}

} // namespace
} // namespace mnemra
