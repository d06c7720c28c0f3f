// The least-squares memory: hand-worked weights, the rank the editor says, the SSE a record with
// these weights gives, and the Delta rule's weights going there.
#include "analysis.h"
#include "least_squares.h"
#include "memory.h"
#include "net_file.h"
#include "problem_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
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

std::vector<std::string> ExamplePaths() {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(MNEMRA_EXAMPLES_DIR))
        if (entry.path().extension() == ".net") paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

problems::Problem Example(const std::string& path) {
    auto loaded = problems::LoadProblem(path);
    EXPECT_TRUE(std::holds_alternative<problems::Problem>(loaded)) << path;
    return std::get<problems::Problem>(loaded);
}

// A record holding the problem's patterns, its rule and rate, and zero weights.
void Load(mnemra::PublicStuff& s, const problems::Problem& problem, const std::string& rule, double rate) {
    Rows inputs, outputs;
    for (const auto& p : problem.patterns) {
        inputs.push_back(p.input);
        outputs.push_back(p.output);
    }
    mnemra::testing::SetPatterns(s, inputs, outputs);
    s.InputUnits.assign(static_cast<std::size_t>(s.NumInputUnits) + 1, {});
    s.OutputUnits.assign(static_cast<std::size_t>(s.NumOutputUnits) + 1, {});
    s.Connections.Allocate(s.NumOutputUnits, s.NumInputUnits);
    s.LearningRule = rule;
    s.LearningRate = rate;
}

TEST(LeastSquares, WeightsWorkedOutByHand) {
    const double w = 11.0 / 14.0; // one input, x = 1, 2, 3 and d = 1, 2, 2: w = sum dx / sum xx
    struct Case {
        const char* name;
        problems::Problem problem;
        Rows weights; // W(k, i) at [k - 1][i - 1]
        double sse;
        int rank;
    };
    const std::vector<Case> cases = {
        {"independent, solved exactly", Make({{2, 1}, {1, 1}}, {{3}, {2}}), {{1, 1}}, 0.0, 2},
        {"one input twice with two outputs: their mean, the shortest weights",
         Make({{1, 1}, {1, 1}}, {{1}, {3}}),
         {{1, 1}},
         2.0,
         1},
        {"more patterns than inputs",
         Make({{1}, {2}, {3}}, {{1}, {2}, {2}}),
         {{w}},
         (1 - w) * (1 - w) + (2 - 2 * w) * (2 - 2 * w) + (2 - 3 * w) * (2 - 3 * w),
         1},
        // Orthonormal inputs: W = D X^T, the Hebb rule's weights at rate 1.
        {"orthonormal: the Hebb rule at rate 1",
         Make({{0.6, 0.8}, {-0.8, 0.6}}, {{1, 2}, {3, -1}}),
         {{0.6 - 2.4, 0.8 + 1.8}, {1.2 + 0.8, 1.6 - 0.6}},
         0.0,
         2},
        {"an input unit no pattern uses keeps zero weights",
         Make({{1, 0, 0}, {0, 2, 0}}, {{1}, {1}}),
         {{1, 0.5, 0}},
         0.0,
         2},
        {"every input zero", Make({{0, 0}, {0, 0}}, {{1}, {-2}}), {{0, 0}}, 5.0, 0},
        {"huge inputs", Make({{1e200, 0}, {0, -4e200}}, {{1}, {2}}), {{1e-200, -0.5e-200}}, 0.0, 2},
        {"tiny inputs", Make({{1e-200, 0}, {0, 4e-200}}, {{1}, {2}}), {{1e200, 0.5e200}}, 0.0, 2},
        // Within the tolerance of a combination of the others: counted as dependent, so no weight
        // of 1e17 learns that sliver.
        {"nearly dependent, below the tolerance", Make({{1, 0}, {1, 1e-17}}, {{0}, {1}}), {{0.5, 0}}, 0.5, 1},
        {"no patterns", Make({}, {}), {}, 0.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LeastSquaresMemory memory = LeastSquares(c.problem);
        EXPECT_EQ(memory.rank, c.rank);
        EXPECT_EQ(memory.tolerance, problems::RankTolerance(c.problem.inputs, c.problem.PatternCount()));
        for (std::size_t k = 0; k < c.weights.size(); ++k)
            for (std::size_t i = 0; i < c.weights[k].size(); ++i)
                EXPECT_NEAR(memory.Weight(static_cast<int>(k + 1), static_cast<int>(i + 1)), c.weights[k][i],
                            1e-14 * std::abs(c.weights[k][i]) + 1e-15)
                    << "W(" << k + 1 << ", " << i + 1 << ")";
        EXPECT_NEAR(memory.sse, c.sse, 1e-14);
    }
}

TEST(LeastSquares, OnEveryExampleTheEditorsRankAndTheSseARecordWithTheseWeightsGives) {
    for (const std::string& path : ExamplePaths()) {
        SCOPED_TRACE(path);
        const problems::Problem problem = Example(path);
        const LeastSquaresMemory memory = LeastSquares(problem);
        EXPECT_EQ(memory.rank, problems::InputRank(problem));

        mnemra::PublicStuff s;
        Load(s, problem, "Delta", 0.1);
        CopyWeights(memory, s.Connections);
        EXPECT_EQ(mnemra::UntrainedSSE(s), memory.sse); // the very bits
        for (int p = 1; p <= s.NumPatterns; ++p) {
            mnemra::ComputeResponse(mnemra::ProblemOf(s), s.Connections, s.InputUnits, s.OutputUnits,
                                    static_cast<std::int16_t>(p), s.NumInputUnits, s.NumOutputUnits);
            for (int k = 1; k <= s.NumOutputUnits; ++k)
                EXPECT_EQ(s.OutputUnits[k].Activity,
                          memory.responses[static_cast<std::size_t>((p - 1) * s.NumOutputUnits + k - 1)]);
        }
        EXPECT_EQ(WeightDistance(memory, s.Connections), 0.0);
        // No trained memory does better: the Delta rule's SSE after a long run at a small rate.
        Load(s, problem, "Delta", problems::DeltaRateBound(problem) / 4);
        for (int epoch = 0; epoch < 2000; ++epoch)
            mnemra::TrainEpoch(s);
        const double trained = mnemra::UntrainedSSE(s); // of the weights as they end
        EXPECT_GE(trained + 1e-12 * (1 + trained), memory.sse);
    }
}

// The Delta rule's changes stay in the span of the inputs, so from zero weights it ends at the
// shortest weights of least SSE: exactly where the inputs are independent, circling near them
// otherwise, the nearer the smaller the rate.
TEST(LeastSquares, TheDeltaRuleFromZeroWeightsGoesThere) {
    struct Case {
        const char* file;
        bool independent;
    };
    for (const Case c : {Case{"correlated.net", true}, Case{"digits.net", true},
                         Case{"random-dependent.net", false}, Case{"xor.net", false}}) {
        SCOPED_TRACE(c.file);
        const problems::Problem problem =
            Example((std::filesystem::path(MNEMRA_EXAMPLES_DIR) / c.file).string());
        const LeastSquaresMemory memory = LeastSquares(problem);
        const double bound = problems::DeltaRateBound(problem);
        std::vector<double> distances;
        for (double rate : {bound / 4, bound / 40}) {
            mnemra::PublicStuff s;
            Load(s, problem, "Delta", rate);
            for (int epoch = 0; epoch < 20000; ++epoch)
                mnemra::TrainEpoch(s);
            distances.push_back(WeightDistance(memory, s.Connections));
        }
        double scale = 0.0;
        for (double w : memory.weights)
            scale += w * w;
        scale = std::sqrt(scale);
        if (c.independent) {
            EXPECT_LT(distances[0], 1e-10 * scale);
            EXPECT_LT(distances[1], 1e-10 * scale);
        } else {
            EXPECT_GT(distances[0], 1e-6 * scale); // circling, not there
            EXPECT_LT(distances[1], distances[0] / 5);
        }
    }
}

} // namespace
} // namespace theory
