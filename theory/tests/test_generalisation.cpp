// The generalisation curve: the same bits on any number of threads and a unit at a time, the
// least-squares memory's exact answer where the exemplars carry no noise, its dip where the
// exemplars are as many as the inputs, and its refusals before anything runs.
#include "generalisation.h"

#include "failure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

namespace {

using theory::GeneralisationRule;
using theory::GeneralisationSettings;

GeneralisationSettings Small() {
    GeneralisationSettings s;
    s.inputs = 12;
    s.outputs = 5;
    s.prototypes = 3;
    s.noise = 0.2;
    s.perPrototype = {1, 2, 4, 8};
    s.fresh = 3;
    s.rate = 0.02;
    s.epochs = 30;
    s.trials = 5;
    s.seed = 11;
    return s;
}

std::vector<theory::GeneralisationPoint> Stepped(const GeneralisationSettings& s) {
    theory::GeneralisationSteps steps(s);
    while (!steps.Finished()) {
        EXPECT_TRUE(steps.Points().empty());
        steps.Step();
    }
    return steps.Points();
}

TEST(Generalisation, SameBitsOnAnyThreadsAndStepped) {
    const GeneralisationSettings s = Small();
    const auto one = theory::RunGeneralisation(s, {}, 1);
    ASSERT_FALSE(one.refused);
    ASSERT_EQ(one.points.size(), 4u * 3u);
    const std::string csv = theory::GeneralisationCsv(one.points);
    EXPECT_EQ(theory::GeneralisationCsv(theory::RunGeneralisation(s, {}, 3).points), csv);
    EXPECT_EQ(theory::GeneralisationCsv(Stepped(s)), csv);
    // Another seed is another curve.
    GeneralisationSettings other = s;
    other.seed = 12;
    EXPECT_NE(theory::GeneralisationCsv(theory::RunGeneralisation(other).points), csv);
}

TEST(Generalisation, PointsInCountThenRuleOrderWithTheirSizes) {
    const auto points = theory::RunGeneralisation(Small()).points;
    ASSERT_EQ(points.size(), 12u);
    const GeneralisationRule rules[] = {GeneralisationRule::Hebb, GeneralisationRule::Delta,
                                        GeneralisationRule::LeastSquares};
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].perPrototype, Small().perPrototype[i / 3]);
        EXPECT_EQ(points[i].patterns, 3 * points[i].perPrototype);
        EXPECT_EQ(points[i].rule, rules[i % 3]);
        EXPECT_FALSE(points[i].diverged);
        EXPECT_GT(points[i].prototypeSd, 0.0);
        EXPECT_LE(points[i].prototypeMean, 1.0 + 1e-12);
    }
    const std::string csv = theory::GeneralisationCsv(points);
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "per_prototype,patterns,rule,prototype_mean,prototype_sd,fresh_mean,fresh_sd");
    EXPECT_NE(csv.find("\n8,24,least-squares,"), std::string::npos);
}

// Without noise every exemplar is its prototype: the least-squares memory recalls each prototype
// exactly however often it is repeated (the inputs then have rank K, not K x E, which the
// pseudo-inverse must see), and the fresh exemplars are the prototypes again.
TEST(Generalisation, LeastSquaresExactWithoutNoise) {
    GeneralisationSettings s = Small();
    s.noise = 0.0;
    s.perPrototype = {1, 3, 7};
    for (const auto& point : theory::RunGeneralisation(s).points) {
        if (point.rule != GeneralisationRule::LeastSquares) continue;
        EXPECT_NEAR(point.prototypeMean, 1.0, 1e-12) << point.perPrototype;
        EXPECT_NEAR(point.freshMean, 1.0, 1e-12) << point.perPrototype;
        EXPECT_NEAR(point.prototypeSd, 0.0, 1e-12);
    }
}

// The least-squares memory fits the exemplars' noise exactly where they are as many as the
// inputs, and answers the prototypes far better with many more; the Hebb rule hardly moves.
TEST(Generalisation, LeastSquaresDipsWhereExemplarsEqualInputs) {
    GeneralisationSettings s;
    s.inputs = 20;
    s.outputs = 5;
    s.prototypes = 4;
    s.noise = 0.3;
    s.perPrototype = {5, 20};
    s.trials = 10;
    const auto points = theory::RunGeneralisation(s, {}, 2).points;
    ASSERT_EQ(points.size(), 6u);
    const auto& atN = points[2];
    const auto& many = points[5];
    ASSERT_EQ(atN.rule, GeneralisationRule::LeastSquares);
    EXPECT_LT(atN.prototypeMean, 0.7);
    EXPECT_GT(many.prototypeMean, 0.9);
    EXPECT_LT(std::fabs(points[0].prototypeMean - points[3].prototypeMean), 0.1);
}

TEST(Generalisation, DeltaOverflowMarkedDivergedAsNoNumber) {
    GeneralisationSettings s = Small();
    s.rate = 5.0; // a hundred times the bound 2 / 12 of these patterns
    s.epochs = 2000;
    s.perPrototype = {4};
    const auto points = theory::RunGeneralisation(s).points;
    ASSERT_EQ(points.size(), 3u);
    EXPECT_FALSE(points[0].diverged);
    EXPECT_TRUE(points[1].diverged);
    EXPECT_TRUE(std::isnan(points[1].prototypeMean));
    EXPECT_DOUBLE_EQ(points[1].bound, 2.0 / 12.0);
    EXPECT_FALSE(points[2].diverged);
    EXPECT_NE(theory::GeneralisationCsv(points).find(",delta,nan,nan,nan,nan\n"), std::string::npos);
}

TEST(Generalisation, CancelledByProgress) {
    const auto outcome = theory::RunGeneralisation(
        Small(), [](long long done, long long) { return done < 2; }, 1);
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_TRUE(outcome.points.empty());
}

TEST(Generalisation, RefusalsSaidBeforeAnythingRuns) {
    using Kind = theory::GeneralisationRefused::Kind;
    struct Case {
        void (*change)(GeneralisationSettings&);
        Kind kind;
        const char* sentence;
    };
    const Case cases[] = {
        {[](GeneralisationSettings& s) { s.perPrototype.clear(); }, Kind::NoCounts,
         "Give at least one number of exemplars per prototype."},
        {[](GeneralisationSettings& s) { s.perPrototype.assign(101, 1); }, Kind::TooManyCounts,
         "A curve takes at most 100 numbers of exemplars per prototype."},
        {[](GeneralisationSettings& s) {
             s.perPrototype = {2, 0};
         },
         Kind::CountOutOfRange, "The exemplars per prototype must be whole numbers from 1 to 32767."},
        {[](GeneralisationSettings& s) { s.fresh = 0; }, Kind::FreshOutOfRange,
         "The fresh exemplars per prototype must be a whole number from 1 to 32767."},
        {[](GeneralisationSettings& s) { s.trials = 10001; }, Kind::TrialsOutOfRange,
         "The number of trials must be a whole number from 1 to 10000."},
        {[](GeneralisationSettings& s) { s.rate = std::nan(""); }, Kind::RateNotANumber,
         "The learning rate must be a number of at least 0."},
        {[](GeneralisationSettings& s) { s.epochs = 0; }, Kind::EpochsOutOfRange,
         "The Delta rule's epochs must be a whole number from 1 to 100000."},
    };
    for (const Case& c : cases) {
        GeneralisationSettings s = Small();
        c.change(s);
        const auto refusal = theory::GeneralisationRefusalOf(s);
        ASSERT_TRUE(refusal) << c.sentence;
        ASSERT_TRUE(std::holds_alternative<theory::GeneralisationRefused>(*refusal));
        EXPECT_EQ(std::get<theory::GeneralisationRefused>(*refusal).kind, c.kind);
        EXPECT_EQ(theory::WordGeneralisationRefusal(*refusal, {}), c.sentence);
        EXPECT_TRUE(theory::RunGeneralisation(s).refused);
        EXPECT_THROW(theory::GeneralisationSteps{s}, mnemra::RunFailure);
    }
    // The generator's own limits: its noise, and prototypes times trained and fresh exemplars.
    GeneralisationSettings noisy = Small();
    noisy.noise = 1.5;
    const auto refusal = theory::GeneralisationRefusalOf(noisy);
    ASSERT_TRUE(refusal && std::holds_alternative<problems::GenerateRefused>(*refusal));
    EXPECT_EQ(std::get<problems::GenerateRefused>(*refusal).kind,
              problems::GenerateRefused::Kind::NoiseOutOfRange);
    GeneralisationSettings many = Small();
    many.prototypes = 1000;
    many.perPrototype = {30};
    const auto tooMany = theory::GeneralisationRefusalOf(many);
    ASSERT_TRUE(tooMany && std::holds_alternative<problems::GenerateRefused>(*tooMany));
    EXPECT_EQ(std::get<problems::GenerateRefused>(*tooMany).kind,
              problems::GenerateRefused::Kind::TooManyExemplars);
}

TEST(Generalisation, CountsReadAsListsAndRanges) {
    struct Case {
        const char* text;
        std::optional<std::vector<int>> counts;
    };
    const Case cases[] = {
        {"4", std::vector<int>{4}},
        {"2,4,8", std::vector<int>{2, 4, 8}},
        {"2:10:4", std::vector<int>{2, 6, 10}},
        {"1,3:5:1,9", std::vector<int>{1, 3, 4, 5, 9}},
        {"", std::nullopt},
        {"2,,4", std::nullopt},
        {"2,x", std::nullopt},
        {"-2", std::nullopt},
        {"2:1:1", std::nullopt},
        {"1:5:0", std::nullopt},
        {"1:5", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(theory::ParseCounts(c.text), c.counts) << c.text;
    // A range far longer than any curve is cut just past the limit, which then refuses it.
    const auto long_ = theory::ParseCounts("1:100000000:1");
    ASSERT_TRUE(long_);
    EXPECT_EQ(long_->size(), static_cast<std::size_t>(theory::MaxGeneralisationCounts) + 1);
}

} // namespace
