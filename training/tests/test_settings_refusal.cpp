// The settings check's refusals as values, with no Qt: which settings each refuses, the number
// it refused and the safe value that mends it.
#include "settings_refusal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using training::SettingsRefused;
using Kind = SettingsRefused::Kind;

// One table row: whether the maximum-epochs rule is on, the sweeps typed, and whether a refusal is
// expected.
struct MaxEpochsCase {
    bool useMaxEpochs;
    double sweeps;
    bool refused;
};

TEST(SettingsRefusal, RefusesAMaximumThatNoEpochCouldReach) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Whole epochs are counted halves to even: 0.5 rounds to no epoch, 1.5 to two.
    const MaxEpochsCase cases[] = {
        {true, 0, true},    {true, -3, true},   {true, nan, true},  {true, 0.4, true}, {true, 0.5, true},
        {true, 0.6, false}, {true, 1.5, false}, {true, 100, false}, {false, 0, false}, {false, nan, false}};
    // With the rule on, zero, negatives, NaN and anything up to 0.5 are refused while 0.6 upward
    // pass; with the rule off not even 0 or NaN is refused.
    for (const MaxEpochsCase& c : cases) {
        const auto refusal = training::MaxEpochsRefusal(c.useMaxEpochs, c.sweeps);
        ASSERT_EQ(refusal.has_value(), c.refused) << c.useMaxEpochs << " " << c.sweeps;
        if (!refusal) continue;
        EXPECT_EQ(refusal->kind, Kind::MaxEpochs);
        EXPECT_EQ(refusal->safeValue, 1);
        // NaN never compares equal to itself, so the number echoed back is checked only for real
        // numbers.
        if (!std::isnan(c.sweeps)) {
            EXPECT_EQ(refusal->given, c.sweeps);
        }
    }
}

// A run is refused only when both stop rules are off; either rule alone gives it a way to end.
TEST(SettingsRefusal, RefusesARunWithNoWayToEnd) {
    ASSERT_TRUE(training::StoppingMethodRefusal(false, false));
    EXPECT_EQ(training::StoppingMethodRefusal(false, false)->kind, Kind::StopRules);
    EXPECT_FALSE(training::StoppingMethodRefusal(true, false));
    EXPECT_FALSE(training::StoppingMethodRefusal(false, true));
}

TEST(SettingsRefusal, RefusesANegativeRateAndMendsItToTheScreensFirstRate) {
    const auto refusal = training::LearningRateRefusal(-0.25);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->kind, Kind::Rate);
    EXPECT_EQ(refusal->given, -0.25);
    EXPECT_EQ(refusal->safeValue, training::DefaultLearningRate);
    EXPECT_EQ(training::DefaultLearningRate, 0.1);
    EXPECT_FALSE(training::LearningRateRefusal(0));
    // Negative zero is not below zero, so it passes like 0; only rates below zero are refused.
    EXPECT_FALSE(training::LearningRateRefusal(-0.0));
    EXPECT_FALSE(training::LearningRateRefusal(2.5));
}

} // namespace
