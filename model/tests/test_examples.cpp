// The example problems in examples/ load and train as their README says.
#include "loader.h"
#include "memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

using namespace mnemra;

namespace {

// What one training run leaves for the checks; lowest starts at infinity so the first epoch's SSE
// always replaces it.
struct Outcome {
    double first = 0;                                        // TotalSSE after epoch 1
    double last = 0;                                         // after the final epoch
    double lowest = std::numeric_limits<double>::infinity(); // lowest over all epochs
};

// Loads an example from MNEMRA_EXAMPLES_DIR and sets the rule and rate before RebuildNetwork, so
// training starts from the rebuilt zero weights. It then records the SSE that each TrainEpoch
// returns.
Outcome Train(const std::string& file, const char* rule, double rate, int epochs) {
    PublicStuff s;
    const auto error = LoadTrainingFile(s, std::string(MNEMRA_EXAMPLES_DIR) + "/" + file);
    EXPECT_FALSE(error.has_value()) << (error ? error->Message() : "");
    s.LearningRule = rule;
    s.LearningRate = rate;
    s.RebuildNetwork();
    Outcome run;
    for (int e = 1; e <= epochs; ++e) {
        const double sse = TrainEpoch(s);
        if (e == 1) run.first = sse;
        run.last = sse;
        run.lowest = std::min(run.lowest, sse);
    }
    return run;
}

TEST(Examples, OrthogonalPatternsAreLearnedInOneEpochByEitherRule) {
    EXPECT_EQ(Train("orthogonal.net", "Hebb", 1.0, 1).first, 0);
    EXPECT_EQ(Train("orthogonal.net", "Delta", 1.0, 1).first, 0);
    // Twenty more Delta epochs on learned patterns must stay at exactly 0: a zero error gives zero
    // changes, so nothing drifts.
    EXPECT_EQ(Train("orthogonal.net", "Delta", 1.0, 20).last, 0);
}

TEST(Examples, CorrelatedPatternsDefeatHebbButNotDelta) {
    const Outcome hebb = Train("correlated.net", "Hebb", 0.1, 200);
    EXPECT_GT(hebb.lowest, 0.5) << "crosstalk between the patterns keeps the Hebb rule from recalling them";
    const Outcome delta = Train("correlated.net", "Delta", 0.1, 500);
    EXPECT_LT(delta.last, 1e-10);
}

TEST(Examples, XorCannotBeLearnedByALinearMemory) {
    const Outcome delta = Train("xor.net", "Delta", 0.05, 3000);
    EXPECT_GT(delta.lowest, 0.5);
    EXPECT_NEAR(delta.last, delta.lowest, 0.05) << "the run settles instead of improving";
}

TEST(Examples, LargeProblemIsLearnedByDelta) {
    const Outcome delta = Train("large.net", "Delta", 0.002, 60);
    EXPECT_GT(delta.first, 1.0);
    EXPECT_LT(delta.last, 1e-3);
    const Outcome tooFast = Train("large.net", "Delta", 0.02, 20);
    // Ten times the rate: within twenty epochs the last SSE must exceed the first a millionfold.
    EXPECT_GT(tooFast.last, 1e6 * tooFast.first) << "a rate above 2 / 200 makes the errors grow";
}

} // namespace
