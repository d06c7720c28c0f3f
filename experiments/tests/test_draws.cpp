// The random draws: the generator's sequence pinned, the conversions' ranges and balance, and
// sampling without replacement.
#include "random_draws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using experiments::Draws;

TEST(Draws, TheGeneratorIsTheStandardOne) {
    // The standard fixes the 10000th output of a default-seeded mt19937_64; Draws(5489) is that
    // engine, so a platform whose engine differs shows here.
    Draws draws(5489);
    std::uint64_t v = 0;
    for (int n = 0; n < 10000; ++n)
        v = draws.Bits();
    EXPECT_EQ(v, 9981545732273789042ULL);
}

TEST(Draws, FirstDrawsOfASeedArePinned) {
    // Written down once from this code: a change of the generator, the conversions or the trial
    // seeds changes every sweep's numbers and shows here first.
    EXPECT_EQ(experiments::TrialSeed(1, 0, 0), 12793040940332582595ULL);
    Draws draws(experiments::TrialSeed(1, 2, 3));
    EXPECT_EQ(draws.Bits(), 11085911823592300295ULL);
    EXPECT_EQ(draws.Below(1000), 981u);
    EXPECT_EQ(draws.Unit(), 0x1.e156e661f9bbp-3);
    EXPECT_EQ(draws.Gaussian(), -0x1.aced1cf9acfefp+0);
    EXPECT_EQ(draws.Gaussian(), -0x1.8164594e96bdfp-1);
}

TEST(Draws, TrialSeedsDifferInEveryArgument) {
    const std::uint64_t base = experiments::TrialSeed(7, 1, 1);
    EXPECT_NE(base, experiments::TrialSeed(8, 1, 1));
    EXPECT_NE(base, experiments::TrialSeed(7, 2, 1));
    EXPECT_NE(base, experiments::TrialSeed(7, 1, 2));
    // Level and trial are not interchangeable.
    EXPECT_NE(experiments::TrialSeed(7, 1, 2), experiments::TrialSeed(7, 2, 1));
}

TEST(Draws, UnitIsInTheHalfOpenIntervalAndUsesFiftyThreeBits) {
    Draws draws(11);
    bool lowBitSeen = false;
    for (int n = 0; n < 10000; ++n) {
        const double u = draws.Unit();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        // A multiple of 2^-53: scaled back it is a whole number.
        const double scaled = u * 0x1.0p53;
        ASSERT_EQ(scaled, std::floor(scaled));
        lowBitSeen |= std::fmod(scaled, 2.0) == 1.0;
    }
    EXPECT_TRUE(lowBitSeen);
}

TEST(Draws, BelowCoversItsRangeEvenly) {
    struct Case {
        std::uint64_t n;
        int draws;
    };
    for (const Case c : {Case{1, 100}, Case{3, 30000}, Case{10, 100000}}) {
        Draws draws(c.n);
        std::vector<int> counts(c.n, 0);
        for (int j = 0; j < c.draws; ++j) {
            const std::uint64_t v = draws.Below(c.n);
            ASSERT_LT(v, c.n);
            ++counts[v];
        }
        const double expected = static_cast<double>(c.draws) / static_cast<double>(c.n);
        for (const int count : counts)
            EXPECT_NEAR(count, expected, 5 * std::sqrt(expected)) << "n = " << c.n;
    }
}

TEST(Draws, GaussianHasMeanZeroAndSdOne) {
    Draws draws(3);
    const int n = 200000;
    double sum = 0.0, squares = 0.0;
    for (int j = 0; j < n; ++j) {
        const double g = draws.Gaussian();
        sum += g;
        squares += g * g;
    }
    const double mean = sum / n;
    EXPECT_NEAR(mean, 0.0, 0.01);
    EXPECT_NEAR(std::sqrt(squares / n - mean * mean), 1.0, 0.01);
}

// The shape, not only the first two moments: a wrong layer edge, wedge or tail shows as too many
// or too few values in some stretch. Two million values in bins a tenth wide from -4 to 4 and the
// two tails beyond: Pearson's chi-square against the normal's probabilities stays below 135, the
// 0.1 % point for 81 degrees of freedom; and beyond R, where the tail's own method takes over,
// the count lies within five standard deviations of the normal's.
TEST(Draws, GaussianFollowsTheNormalDistribution) {
    Draws draws(17);
    const int n = 2000000;
    const auto below = [](double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); };
    std::vector<int> bins(82, 0);
    int beyondR = 0;
    for (int j = 0; j < n; ++j) {
        const double v = draws.Gaussian();
        const double at = std::floor((v + 4.0) * 10.0);
        bins[at < 0 ? 0 : at >= 80 ? 81 : static_cast<std::size_t>(at) + 1]++;
        beyondR += std::fabs(v) > 3.6541528853610088;
    }
    double chiSquare = 0.0;
    for (std::size_t b = 0; b < bins.size(); ++b) {
        const double low = b == 0 ? -INFINITY : -4.0 + 0.1 * static_cast<double>(b - 1);
        const double high = b == 81 ? INFINITY : -4.0 + 0.1 * static_cast<double>(b);
        const double expected = n * (below(high) - below(low));
        chiSquare += (bins[b] - expected) * (bins[b] - expected) / expected;
    }
    EXPECT_LT(chiSquare, 135.0);
    const double tail = n * std::erfc(3.6541528853610088 / std::sqrt(2.0));
    EXPECT_NEAR(beyondR, tail, 5 * std::sqrt(tail));
}

TEST(Draws, ChoosingWithoutReplacementGivesDistinctUnits) {
    struct Case {
        int n, k;
    };
    for (const Case c : {Case{16, 4}, Case{5, 5}, Case{7, 0}, Case{1, 1}, Case{1000, 999}}) {
        Draws draws(42);
        std::vector<int> chosen;
        experiments::ChooseWithoutReplacement(draws, c.n, c.k, chosen);
        ASSERT_EQ(chosen.size(), static_cast<std::size_t>(c.k));
        const std::set<int> distinct(chosen.begin(), chosen.end());
        EXPECT_EQ(distinct.size(), chosen.size());
        for (const int v : chosen) {
            EXPECT_GE(v, 0);
            EXPECT_LT(v, c.n);
        }
    }
    // Every unit is as likely to be chosen: one of 4 out of 16 is chosen a quarter of the time.
    Draws draws(5);
    std::vector<int> counts(16, 0), chosen;
    for (int j = 0; j < 20000; ++j) {
        experiments::ChooseWithoutReplacement(draws, 16, 4, chosen);
        for (const int v : chosen)
            ++counts[static_cast<std::size_t>(v)];
    }
    for (const int count : counts)
        EXPECT_NEAR(count, 5000, 5 * std::sqrt(5000.0 * 0.75));
}

} // namespace
