// The theory's refusals and written outputs: every refusal worded with its numbers, the size
// limit at its edge, and the CSVs as other programs read them back.
#include "theory_texts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace theory {
namespace {

problems::Problem Sized(int inputs, int patterns) {
    problems::Problem problem;
    problem.inputs = inputs;
    problem.outputs = 1;
    problem.patterns.assign(static_cast<std::size_t>(patterns),
                            problems::Pattern{std::vector<double>(static_cast<std::size_t>(inputs)), {0.0}});
    return problem;
}

TEST(TheoryTexts, EveryRefusalHasANameAndASentenceWithItsNumbers) {
    std::set<std::string> names;
    for (auto kind : {TheoryRefused::PredictionNeedsDeltaRule, TheoryRefused::PredictionNeedsWholeEpochs,
                      TheoryRefused::PredictionNeedsZeroWeights, TheoryRefused::TooLargeToDecompose}) {
        EXPECT_TRUE(names.insert(TheoryRefusedName(kind)).second) << TheoryRefusedName(kind);
        const std::string sentence = WordTheoryRefusal(kind, {});
        EXPECT_EQ(sentence.find('%'), std::string::npos) << sentence;
        EXPECT_EQ(sentence.back(), '.') << sentence;
    }
    EXPECT_NE(WordTheoryRefusal(TheoryRefused::TooLargeToDecompose, {}).find("2048 inputs"),
              std::string::npos);
    // The caller's translation is used, with the numbers put in after it.
    const auto shout = [](const char*) { return std::string("%1!"); };
    EXPECT_EQ(WordTheoryRefusal(TheoryRefused::TooLargeToDecompose, shout), "2048!");
}

TEST(TheoryTexts, TheSizeLimitIsOnTheShorterSide) {
    EXPECT_FALSE(DecompositionRefusal(Sized(MaxDecomposedSide, MaxDecomposedSide)));
    EXPECT_FALSE(DecompositionRefusal(Sized(MaxDecomposedSide + 1, 3)));
    EXPECT_FALSE(DecompositionRefusal(Sized(2, MaxDecomposedSide + 1)));
    EXPECT_EQ(DecompositionRefusal(Sized(MaxDecomposedSide + 1, MaxDecomposedSide + 1)),
              TheoryRefused::TooLargeToDecompose);
}

TEST(TheoryTexts, TheCsvsReadBackToTheSameDoubles) {
    problems::Problem problem;
    problem.inputs = 2;
    problem.outputs = 1;
    problem.patterns = {{{1, 0}, {0.1}}, {{0, 3}, {-2}}};
    const LeastSquaresMemory memory = LeastSquares(problem);
    const std::string weights = LeastSquaresWeightsCsv(memory);
    EXPECT_EQ(weights.rfind("output,input,weight\n1,1,0.1\n1,2,", 0), 0u) << weights;
    const std::string w12 = weights.substr(weights.rfind(',') + 1);
    EXPECT_EQ(std::strtod(w12.c_str(), nullptr), memory.Weight(1, 2));
    EXPECT_EQ(LeastSquaresResponsesCsv(memory, problem).substr(0, 33), "pattern,output,desired,response\n1");

    // Epoch 0 is the SSE of zero weights; a measured point past the curve has no prediction.
    const std::string predicted = PredictedSseCsv({{0, 4.01}, {1, 2.5}, {3, 1.0}}, {2.25}, problem);
    EXPECT_EQ(predicted, "epoch,sse,predicted_sse\n0,4.01,4.01\n1,2.5,2.25\n");
    EXPECT_EQ(EigenvaluesCsv(GramSpectrum(problem)), "index,eigenvalue\n1,9\n2,1\n");
}

} // namespace
} // namespace theory
