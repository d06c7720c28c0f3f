// The capacity curve: the Hebb rule on random +-1 patterns follows 1 / sqrt(1 + (P - 1) / N), the
// Delta rule recalls independent patterns exactly, orthogonal pools are recalled by both, and the
// numbers follow the seed and are written so that they read back.
#include "capacity.h"

#include "failure.h"
#include "problem_setup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace experiments {
namespace {

// 20 trials of 64 inputs: the mean over 20 x P cosines lies within 0.03 of the curve (the
// cosines' standard deviation there is below 0.06, so the mean's is below 0.015).
TEST(Capacity, HebbOnRandomPatternsFollowsTheCurve) {
    CapacitySettings settings;
    settings.maxPatterns = 48;
    settings.trials = 20;
    settings.seed = 7;
    settings.rate = 1.0 / 64;
    settings.maxEpochs = 1;
    const auto points = RunRandomCapacity(64, 64, settings);
    ASSERT_EQ(points.size(), 96u);
    for (int p : {1, 4, 16, 32, 48}) {
        const CapacityPoint& hebb = points[2 * static_cast<std::size_t>(p - 1)];
        ASSERT_EQ(hebb.patterns, p);
        ASSERT_EQ(hebb.rule, CapacityRule::Hebb);
        EXPECT_NEAR(hebb.meanCosine, HebbCapacityCurve(p, 64), 0.03) << p;
    }
    EXPECT_NEAR(points[0].meanCosine, 1.0, 1e-12); // one pattern stored is recalled exactly
    EXPECT_NEAR(points[0].sdCosine, 0.0, 1e-12);
    EXPECT_GT(points[0].recalled, points[95].recalled - 1e-12);
}

TEST(Capacity, DeltaRecallsIndependentPatternsExactly) {
    CapacitySettings settings;
    settings.maxPatterns = 6;
    settings.trials = 3;
    settings.rate = 0.02;
    settings.maxEpochs = 500;
    const auto points = RunRandomCapacity(16, 32, settings);
    for (const CapacityPoint& point : points)
        if (point.rule == CapacityRule::Delta) {
            EXPECT_NEAR(point.meanCosine, 1.0, 1e-9) << point.patterns;
            EXPECT_EQ(point.recalled, 1.0) << point.patterns;
        }
}

TEST(Capacity, AProblemsOwnOrthogonalPatternsAreRecalledByBothRules) {
    mnemra::PublicStuff s;
    mnemra::testing::SetPatterns(s, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}, {{1, -1}, {-1, 1}, {1, 1}});
    CapacitySettings settings;
    settings.maxPatterns = 3;
    settings.rate = 1;
    settings.maxEpochs = 1;
    const auto points = RunCapacity(s.InputPatterns, s.DesiredOutputs, 4, 2, settings);
    ASSERT_EQ(points.size(), 6u);
    for (const CapacityPoint& point : points) {
        EXPECT_NEAR(point.meanCosine, 1.0, 1e-12);
        EXPECT_EQ(point.recalled, 1.0);
    }
    settings.maxPatterns = 4;
    EXPECT_TRUE(RunCapacity(s.InputPatterns, s.DesiredOutputs, 4, 2, settings).empty());
}

TEST(Capacity, TheSeedDecidesTheNumbersAndTheCsvReadsBack) {
    CapacitySettings settings;
    settings.maxPatterns = 5;
    settings.trials = 4;
    settings.seed = 3;
    settings.maxEpochs = 20;
    const auto a = RunRandomCapacity(10, 3, settings);
    const auto b = RunRandomCapacity(10, 3, settings);
    ASSERT_EQ(CapacityCsv(a), CapacityCsv(b));
    settings.seed = 4;
    EXPECT_NE(CapacityCsv(RunRandomCapacity(10, 3, settings)), CapacityCsv(a));
    std::istringstream csv(CapacityCsv(a));
    std::string line;
    std::getline(csv, line);
    EXPECT_EQ(line, "patterns,rule,mean_cosine,sd_cosine,recalled");
    for (const CapacityPoint& point : a) {
        ASSERT_TRUE(std::getline(csv, line));
        std::istringstream fields(line);
        std::string patterns, rule, mean, sd, recalled;
        std::getline(fields, patterns, ',');
        std::getline(fields, rule, ',');
        std::getline(fields, mean, ',');
        std::getline(fields, sd, ',');
        std::getline(fields, recalled, ',');
        EXPECT_EQ(std::stoi(patterns), point.patterns);
        EXPECT_EQ(rule, point.rule == CapacityRule::Hebb ? "hebb" : "delta");
        EXPECT_EQ(std::strtod(mean.c_str(), nullptr), point.meanCosine);
        EXPECT_EQ(std::strtod(sd.c_str(), nullptr), point.sdCosine);
        EXPECT_EQ(std::strtod(recalled.c_str(), nullptr), point.recalled);
    }
    EXPECT_FALSE(std::getline(csv, line));
}

TEST(Capacity, RefusedSettingsSayWhy) {
    CapacitySettings settings;
    settings.maxPatterns = 0;
    EXPECT_NE(CapacityRefusal(settings, 5)->find("from 1 to 32767"), std::string::npos);
    settings.maxPatterns = 6;
    EXPECT_NE(CapacityRefusal(settings, 5)->find("fewer than the 6 asked for"), std::string::npos);
    settings.maxPatterns = 2;
    settings.trials = 0;
    EXPECT_TRUE(CapacityRefusal(settings, 5).has_value());
    settings.trials = 1;
    settings.maxEpochs = 0;
    EXPECT_NE(CapacityRefusal(settings, 5)->find("needs a minimum SSE"), std::string::npos);
    settings.minSSE = 0.1;
    EXPECT_FALSE(CapacityRefusal(settings, 5).has_value());
    CapacitySettings none;
    none.maxPatterns = 0;
    EXPECT_TRUE(RunRandomCapacity(4, 4, none).empty());
}

// Every P of every trial is a unit of its own, shared among the threads: the bytes do not depend
// on how many there are, for random pools and for a problem's own patterns alike, and progress
// is told with a count that only grows and ends at the total.
TEST(Capacity, AnyNumberOfThreadsGivesTheSameBytes) {
    CapacitySettings settings;
    settings.maxPatterns = 9;
    settings.trials = 5;
    settings.seed = 11;
    settings.rate = 0.03;
    settings.maxEpochs = 40;
    const std::string one = CapacityCsv(RunRandomCapacity(14, 5, settings));
    mnemra::PublicStuff s;
    mnemra::testing::SetPatterns(s,
                                 {{1, -1, 1, 1, 0}, {1, 1, -1, 0, 1}, {0.5, -1, 1, 1, 1}, {-1, 1, 1, -1, 0}},
                                 {{1, 0}, {0, 1}, {1, 1}, {-1, 1}});
    CapacitySettings own = settings;
    own.maxPatterns = 4;
    const std::string ownOne = CapacityCsv(RunCapacity(s.InputPatterns, s.DesiredOutputs, 5, 2, own));
    for (const int threads : {1, 2, 3, 8}) {
        long long lastTold = 0, lastTotal = 0;
        const CapacityProgress told = [&](long long done, long long total) {
            EXPECT_GT(done, lastTold);
            lastTold = done;
            lastTotal = total;
            return true;
        };
        const auto shared = RunRandomCapacity(14, 5, settings, told, threads);
        ASSERT_FALSE(shared.cancelled);
        EXPECT_EQ(CapacityCsv(shared.points), one) << threads << " threads";
        EXPECT_EQ(lastTold, 45);
        EXPECT_EQ(lastTotal, 45);
        lastTold = 0;
        const auto ownShared = RunCapacity(s.InputPatterns, s.DesiredOutputs, 5, 2, own, told, threads);
        ASSERT_FALSE(ownShared.cancelled);
        EXPECT_EQ(CapacityCsv(ownShared.points), ownOne) << threads << " threads";
    }
    // Stopped: cancelled, with nothing at all, on one thread or several.
    for (const int threads : {1, 3}) {
        const auto stopped = RunRandomCapacity(
            14, 5, settings, [](long long, long long) { return false; }, threads);
        EXPECT_TRUE(stopped.cancelled) << threads << " threads";
        EXPECT_TRUE(stopped.points.empty()) << threads << " threads";
    }
}

// A Delta rate that makes the memory overflow is the run's failure, as it is for a training run.
TEST(Capacity, ADivergingRunIsARunFailure) {
    CapacitySettings settings;
    settings.maxPatterns = 2;
    settings.rate = 5;
    settings.maxEpochs = 5000;
    EXPECT_THROW(RunRandomCapacity(50, 5, settings), mnemra::RunFailure);
    EXPECT_THROW(RunRandomCapacity(50, 5, settings, CapacityProgress(), 3), mnemra::RunFailure);
}

} // namespace
} // namespace experiments
