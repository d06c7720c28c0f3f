// The Gram matrix's eigenvalues with the two rate bounds, and the predicted whole-epoch curve
// against whole-epoch runs made here with plain loops.
#include "analysis.h"
#include "eigenvalues.h"
#include "memory.h"
#include "net_file.h"
#include "problem_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <variant>

namespace theory {
namespace {

using Rows = std::vector<std::vector<double>>;

problems::Problem Make(const Rows& inputs, const Rows& outputs) {
    problems::Problem problem;
    problem.inputs = inputs.empty() ? 0 : static_cast<int>(inputs[0].size());
    problem.outputs = outputs.empty() ? 0 : static_cast<int>(outputs[0].size());
    for (std::size_t p = 0; p < inputs.size(); ++p)
        problem.patterns.push_back({inputs[p], outputs[p]});
    return problem;
}

problems::Problem Example(const std::string& name) {
    auto loaded = problems::LoadProblem((std::filesystem::path(MNEMRA_EXAMPLES_DIR) / name).string());
    EXPECT_TRUE(std::holds_alternative<problems::Problem>(loaded)) << name;
    return std::get<problems::Problem>(loaded);
}

std::vector<std::string> ExampleNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(MNEMRA_EXAMPLES_DIR))
        if (entry.path().extension() == ".net") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A whole-epoch Delta run from zero weights in plain loops: every pattern's change from the same
// weights, summed, then applied; the SSE after each epoch with the new weights.
std::vector<double> WholeEpochRun(const problems::Problem& problem, double rate, int epochs) {
    const auto nI = static_cast<std::size_t>(problem.inputs);
    const auto nO = static_cast<std::size_t>(problem.outputs);
    std::vector<double> w(nO * nI, 0.0), change(nO * nI);
    auto error = [&](const problems::Pattern& p, std::size_t k) {
        double y = 0.0;
        for (std::size_t i = 0; i < nI; ++i)
            y += w[k * nI + i] * p.input[i];
        return p.output[k] - y;
    };
    std::vector<double> curve;
    for (int epoch = 0; epoch < epochs; ++epoch) {
        std::fill(change.begin(), change.end(), 0.0);
        for (const auto& p : problem.patterns)
            for (std::size_t k = 0; k < nO; ++k) {
                const double e = error(p, k);
                for (std::size_t i = 0; i < nI; ++i)
                    change[k * nI + i] += rate * e * p.input[i];
            }
        for (std::size_t c = 0; c < w.size(); ++c)
            w[c] += change[c];
        double sse = 0.0;
        for (const auto& p : problem.patterns)
            for (std::size_t k = 0; k < nO; ++k)
                sse += error(p, k) * error(p, k);
        curve.push_back(sse);
    }
    return curve;
}

TEST(GramSpectrum, EigenvaluesConditionAndBothBounds) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        problems::Problem problem;
        std::vector<double> eigenvalues;
        int rank;
        double condition, patternBound, epochBound;
    };
    const std::vector<Case> cases = {
        {"orthogonal, lengths 1, 2 and 3",
         Make({{0, 2, 0}, {1, 0, 0}, {0, 0, -3}}, {{1}, {1}, {1}}),
         {9, 4, 1},
         3,
         9,
         2.0 / 9,
         2.0 / 9},
        // Gram matrix [[1, 0, 1], [0, 1, 1], [1, 1, 2]]: eigenvalues 3, 1 and 0.
        {"more patterns than inputs",
         Make({{1, 0}, {0, 1}, {1, 1}}, {{0}, {0}, {0}}),
         {3, 1, 0},
         2,
         3,
         1,
         2.0 / 3},
        // Two equal inputs add up along one direction: the epoch's bound is half the pattern's.
        {"one input twice", Make({{1, 1}, {1, 1}}, {{0}, {1}}), {4, 0}, 1, 1, 1, 0.5},
        {"every input zero", Make({{0, 0}}, {{1}}), {0}, 0, 0, inf, inf},
        {"no patterns", Make({}, {}), {}, 0, 0, inf, inf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Spectrum s = GramSpectrum(c.problem);
        ASSERT_EQ(s.eigenvalues.size(), c.eigenvalues.size());
        for (std::size_t j = 0; j < c.eigenvalues.size(); ++j)
            EXPECT_NEAR(s.eigenvalues[j], c.eigenvalues[j], 1e-14 * c.eigenvalues[0]);
        EXPECT_EQ(s.rank, c.rank);
        EXPECT_NEAR(s.condition, c.condition, 1e-13 * c.condition);
        EXPECT_EQ(s.patternBound, problems::DeltaRateBound(c.problem));
        EXPECT_DOUBLE_EQ(s.patternBound, c.patternBound);
        if (std::isinf(c.epochBound))
            EXPECT_EQ(s.epochBound, c.epochBound);
        else
            EXPECT_NEAR(s.epochBound, c.epochBound, 1e-15);
        if (c.rank > 0) {
            EXPECT_EQ(s.largest, s.eigenvalues[0]);
            EXPECT_EQ(s.smallestNonZero, s.eigenvalues[static_cast<std::size_t>(c.rank - 1)]);
        }
    }
}

// The epoch's bound is never above the pattern's: the largest eigenvalue of X^T X is at least
// its largest diagonal entry, max ||x||^2, and the eigenvalues sum to the trace.
TEST(GramSpectrum, OnEveryExampleTheEpochsBoundIsAtMostThePatterns) {
    for (const std::string& name : ExampleNames()) {
        SCOPED_TRACE(name);
        const problems::Problem problem = Example(name);
        const Spectrum s = GramSpectrum(problem);
        EXPECT_LE(s.epochBound, s.patternBound * (1 + 1e-15));
        double trace = 0.0, sum = 0.0;
        for (const auto& p : problem.patterns)
            for (double x : p.input)
                trace += x * x;
        for (double lambda : s.eigenvalues)
            sum += lambda;
        EXPECT_NEAR(sum, trace, 1e-12 * trace);
        EXPECT_EQ(s.rank, problems::InputRank(problem));
    }
}

// The curve against a run: below the epoch's bound, at it and beyond, where it grows.
TEST(PredictedEpochSse, FollowsAWholeEpochRunOnEveryExample) {
    for (const std::string& name : ExampleNames()) {
        const problems::Problem problem = Example(name);
        const Spectrum s = GramSpectrum(problem);
        for (double fraction : {0.5, 1.0, 1.2}) {
            SCOPED_TRACE(testing::Message() << name << " at " << fraction << " of the epoch's bound");
            const double rate = fraction * s.epochBound;
            const std::vector<double> predicted = PredictedEpochSse(problem, rate, 40);
            const std::vector<double> measured = WholeEpochRun(problem, rate, 40);
            ASSERT_EQ(predicted.size(), measured.size());
            double first = 0.0;
            for (const auto& p : problem.patterns)
                for (double d : p.output)
                    first += d * d;
            for (std::size_t t = 0; t < measured.size(); ++t)
                EXPECT_NEAR(predicted[t], measured[t], 1e-11 * std::max(measured[t], first) + 1e-300)
                    << "epoch " << t + 1;
        }
    }
}

// The model's own whole-epoch update, as every front end trains with it, on the large example
// below the epoch's bound and between it and the pattern's bound, where it grows.
TEST(PredictedEpochSse, FollowsTheModelsWholeEpochUpdate) {
    for (const std::string& name : ExampleNames()) {
        const problems::Problem problem = Example(name);
        const double bound = GramSpectrum(problem).epochBound;
        for (double rate : {0.5 * bound, 0.99 * bound, 1.1 * bound}) {
            SCOPED_TRACE(testing::Message() << name << " at " << rate);
            mnemra::PublicStuff s;
            Rows inputs, outputs;
            for (const auto& p : problem.patterns) {
                inputs.push_back(p.input);
                outputs.push_back(p.output);
            }
            mnemra::testing::SetPatterns(s, inputs, outputs);
            s.InputUnits.assign(static_cast<std::size_t>(s.NumInputUnits) + 1, {});
            s.OutputUnits.assign(static_cast<std::size_t>(s.NumOutputUnits) + 1, {});
            s.Connections.Allocate(s.NumOutputUnits, s.NumInputUnits);
            s.LearningRule = "Delta";
            s.LearningRate = rate;
            const std::vector<double> predicted = PredictedEpochSse(problem, rate, 50);
            const double first = mnemra::UntrainedSSE(s);
            for (std::size_t t = 0; t < predicted.size(); ++t) {
                const double measured = mnemra::TrainEpoch(s, mnemra::UpdateKind::Epoch);
                ASSERT_NEAR(predicted[t], measured, 1e-11 * std::max(measured, first)) << "epoch " << t + 1;
            }
        }
    }
}

// The figures the lessons quote: large.net's two bounds and its two runs at 0.009, and the 0/1
// coding of the digits, whose mean component makes one eigenvalue stand far above the rest.
TEST(PredictedEpochSse, TheFiguresOfTheLessons) {
    const problems::Problem large = Example("large.net");
    const Spectrum s = GramSpectrum(large);
    EXPECT_NEAR(s.epochBound, 0.0049, 0.00005);
    EXPECT_DOUBLE_EQ(s.patternBound, 0.01);
    const double after100 = PredictedEpochSse(large, 0.009, 100).back();
    EXPECT_NEAR(after100, 7.7e87, 0.05e87);

    Rows inputs, outputs;
    for (const auto& p : large.patterns) {
        inputs.push_back(p.input);
        outputs.push_back(p.output);
    }
    for (auto update : {mnemra::UpdateKind::Epoch, mnemra::UpdateKind::Pattern}) {
        mnemra::PublicStuff r;
        mnemra::testing::SetPatterns(r, inputs, outputs);
        r.InputUnits.assign(static_cast<std::size_t>(r.NumInputUnits) + 1, {});
        r.OutputUnits.assign(static_cast<std::size_t>(r.NumOutputUnits) + 1, {});
        r.Connections.Allocate(r.NumOutputUnits, r.NumInputUnits);
        r.LearningRule = "Delta";
        r.LearningRate = 0.009;
        double sse = 0.0;
        for (int epoch = 0; epoch < 100; ++epoch)
            sse = mnemra::TrainEpoch(r, update);
        if (update == mnemra::UpdateKind::Epoch)
            EXPECT_NEAR(sse, after100, 1e-9 * after100);
        else
            EXPECT_NEAR(sse, 3.5e-13, 0.05e-13);
    }

    problems::Problem digits = Example("digits.net");
    for (auto& p : digits.patterns)
        for (double& x : p.input)
            if (x == -1) x = 0;
    const Spectrum coded = GramSpectrum(digits);
    EXPECT_NEAR(coded.eigenvalues[0], 60.7, 0.05);
    EXPECT_NEAR(coded.eigenvalues[1], 9.8, 0.05);
}

TEST(PredictedEpochSse, EdgesOfTheCount) {
    const problems::Problem problem = Make({{1, 0}, {0, 2}}, {{1}, {1}});
    EXPECT_TRUE(PredictedEpochSse(problem, 0.1, 0).empty());
    EXPECT_TRUE(PredictedEpochSse(problem, 0.1, -3).empty());
    // Rate 0 learns nothing: the SSE of zero weights every epoch.
    for (double sse : PredictedEpochSse(problem, 0.0, 3))
        EXPECT_EQ(sse, 2.0);
    // At the epoch's bound the longest direction keeps its error, flipping sign every epoch.
    const std::vector<double> at = PredictedEpochSse(problem, 0.5, 4);
    EXPECT_NEAR(at[3], 1.0 + std::pow(1 - 0.5, 8), 1e-15);
    // Far above it the curve reaches infinity, as the run overflows, and stays there.
    const std::vector<double> far = PredictedEpochSse(problem, 1e100, 5);
    EXPECT_TRUE(std::isinf(far[4]));
}

} // namespace
} // namespace theory

namespace theory {
namespace {

// The epoch's factors where they are known in closed form. One pattern: the span is x's line and
// a step scales it by 1 - rate ||x||^2. Two unit inputs at an angle theta at rate 2: each step is
// a reflection, the epoch a rotation by 2 theta, whose eigenvalues are the complex pair
// e^(+-2 i theta): the factor is 1 exactly as far as rounding goes, and a power iteration on one
// vector would never settle. At rate 1 each step is a projection, and the epoch's one non-zero
// eigenvalue is the trace, cos^2 theta.
TEST(EpochFactors, ClosedForms) {
    const double c = std::cos(0.3), s = std::sin(0.3);
    struct Case {
        const char* name;
        problems::Problem problem;
        double rate;
        double pattern;
        double whole;
    };
    const std::vector<Case> cases = {
        {"one pattern", Make({{1, 2, 2}}, {{1}}), 0.05, (1 - 0.45) * (1 - 0.45), (1 - 0.45) * (1 - 0.45)},
        {"two reflections: a rotation", Make({{1, 0}, {c, s}}, {{1}, {0}}), 2.0, 1.0,
         (1 - 2 * (1 + c)) * (1 - 2 * (1 + c))},
        {"two projections", Make({{1, 0}, {c, s}}, {{1}, {0}}), 1.0, std::pow(c, 4), c * c},
        {"orthogonal: the worst pattern", Make({{2, 0}, {0, 1}}, {{1}, {1}}), 0.3, 0.49, 0.49},
        {"every input zero", Make({{0, 0}, {0, 0}}, {{1}, {1}}), 0.4, 0.0, 0.0},
        {"more patterns than inputs, all on one line", Make({{1}, {1}, {1}}, {{1}, {0}, {1}}), 0.5,
         0.125 * 0.125, 0.25},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_NEAR(PatternEpochFactor(k.problem, k.rate), k.pattern, 1e-14);
        EXPECT_NEAR(WholeEpochFactor(GramSpectrum(k.problem), k.rate), k.whole, 1e-14);
    }
}

// Lesson 3's figures on large.net, pattern by pattern (numpy's eigenvalues of the same map give
// 0.75323, 0.70814 and 1.52280; the last two are complex pairs): the long run's factor an epoch,
// below the bound, near it and above it. The same bits however often asked.
TEST(EpochFactors, TheFiguresOfLessonThree) {
    const problems::Problem large = Example("large.net");
    EXPECT_NEAR(PatternEpochFactor(large, 0.002), 0.753230609930762, 1e-12);
    EXPECT_NEAR(PatternEpochFactor(large, 0.009), 0.7081445191173015, 1e-12);
    EXPECT_NEAR(PatternEpochFactor(large, 0.011), 1.5228011462856026, 1e-12);
    EXPECT_EQ(PatternEpochFactor(large, 0.009), PatternEpochFactor(large, 0.009));
    // The whole epoch at 0.009 is above its bound, 0.0049: the SSE grows by about 3 an epoch.
    const Spectrum spectrum = GramSpectrum(large);
    const double f = 1 - 0.009 * spectrum.largest;
    EXPECT_EQ(WholeEpochFactor(spectrum, 0.009), f * f);
    EXPECT_GT(WholeEpochFactor(spectrum, 0.009), 1.0);
}

} // namespace
} // namespace theory
