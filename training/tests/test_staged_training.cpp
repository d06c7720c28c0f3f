// Training sets in turn on one memory: a set that contradicts the first makes the memory forget
// it, one on other input units leaves it alone, each stage makes the same epochs more, the SSE
// of the final weights after every stage, a failing stage keeps the rows before it, sets of
// other sizes change nothing, and the CSV.
#include "staged_training.h"

#include "memory.h"
#include "problem_setup.h"
#include "training_run.h"

#include <gtest/gtest.h>

namespace {

using mnemra::testing::Rows;
using training::StageSse;
using training::TrainingSet;

TrainingSet Set(const std::string& name, const Rows& inputs, const Rows& desired) {
    mnemra::PublicStuff s;
    mnemra::testing::SetPatterns(s, inputs, desired);
    s.TrainingFileName = name;
    return training::SetOf(s);
}

training::TrainingSettings Delta(double rate, int epochs) {
    training::TrainingSettings settings;
    settings.rule = training::Rule::Delta;
    settings.rate = rate;
    settings.maxEpochs = epochs;
    settings.printInterval = 1;
    return settings;
}

// Stage 1 as the batch mode makes it: the first set loaded, a new network, the settings, a run.
void TrainFirst(mnemra::PublicStuff& s, const TrainingSet& first,
                const training::TrainingSettings& settings) {
    s = mnemra::PublicStuff();
    s.NumInputUnits = first.numInputUnits;
    s.NumOutputUnits = first.numOutputUnits;
    training::TakePatterns(s, first);
    s.NewNetwork = 1;
    s.RebuildNetwork();
    training::ApplyTrainingSettings(settings, s);
    training::TrainingRun run(s);
    run.RunToEnd();
    ASSERT_FALSE(run.Failure());
}

std::vector<double> Sses(const std::vector<StageSse>& rows) {
    std::vector<double> out;
    for (const StageSse& r : rows)
        out.push_back(r.sse);
    return out;
}

TEST(StagedTraining, ALaterSetOverwritesWhatItContradictsAndLeavesTheRestAlone) {
    // One-hot inputs and the Delta rule at rate 1: each pattern is learnt exactly in one step.
    const TrainingSet a = Set("a.net", {{1, 0}}, {{1, 1}});
    const TrainingSet contradicting = Set("b.net", {{1, 0}}, {{-1, 1}});
    const TrainingSet elsewhere = Set("c.net", {{0, 1}}, {{3, 0}});
    struct Case {
        std::vector<TrainingSet> sets;
        std::vector<double> sse; // stage by stage, every set in order
    };
    const Case cases[] = {
        {{a, contradicting}, {0, 4, /* stage 2 */ 4, 0}},
        {{a, elsewhere}, {0, 9, /* stage 2 */ 0, 0}},
        {{a, contradicting, a}, {0, 4, 0, /* stage 2 */ 4, 0, 4, /* stage 3 */ 0, 4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        mnemra::PublicStuff s;
        TrainFirst(s, c.sets[0], Delta(1.0, 1));
        const auto outcome = training::TrainLaterStages(s, Delta(1.0, 1), c.sets);
        ASSERT_FALSE(outcome.failure);
        EXPECT_EQ(outcome.failedStage, 0);
        EXPECT_EQ(Sses(outcome.rows), c.sse);
        const auto n = static_cast<int>(c.sets.size());
        ASSERT_EQ(outcome.rows.size(), static_cast<std::size_t>(n * n));
        for (int i = 0; i < n * n; ++i) {
            EXPECT_EQ(outcome.rows[static_cast<std::size_t>(i)].stage, i / n + 1);
            EXPECT_EQ(outcome.rows[static_cast<std::size_t>(i)].trainedSet, i / n + 1);
            EXPECT_EQ(outcome.rows[static_cast<std::size_t>(i)].testedSet, i % n + 1);
        }
        // The record holds the last set, as if its file had been loaded, and the whole history.
        EXPECT_EQ(s.TrainingFileName, c.sets.back().name);
        EXPECT_EQ(s.EpochCount, n);
        EXPECT_EQ(s.SSEPointCount, n + 1);
    }
}

TEST(StagedTraining, EachStageMakesTheSameEpochsMoreAndMeasuresTheFinalWeights) {
    const TrainingSet first = Set("first.net", {{1, 2, 0}, {0, 1, 1}}, {{1}, {-1}});
    const TrainingSet second = Set("second.net", {{2, 0, 1}, {1, 1, 1}}, {{0.5}, {2}});
    mnemra::PublicStuff s;
    TrainFirst(s, first, Delta(0.1, 7));
    EXPECT_EQ(s.EpochCount, 7);
    const auto outcome = training::TrainLaterStages(s, Delta(0.1, 7), {first, second});
    ASSERT_FALSE(outcome.failure);
    EXPECT_EQ(s.EpochCount, 14);
    EXPECT_EQ(s.MaxEpochs, 14);
    ASSERT_EQ(outcome.rows.size(), 4u);
    // After stage 2 the record holds the second set: its SSE of the final weights is the memory's
    // response as it stands, not the SSE the last epoch summed while it changed the weights.
    EXPECT_EQ(outcome.rows[3].sse, mnemra::UntrainedSSE(s));
    EXPECT_NE(outcome.rows[3].sse, s.TotalSSE);
    training::TakePatterns(s, first);
    EXPECT_EQ(outcome.rows[2].sse, mnemra::UntrainedSSE(s));
}

TEST(StagedTraining, AFailingStageKeepsTheRowsBeforeIt) {
    // Rate 1 learns the first set in one step and makes each step on the second multiply its
    // error by 1 - 100 = -99, until it overflows.
    const TrainingSet calm = Set("calm.net", {{1, 0}}, {{1}});
    const TrainingSet wild = Set("wild.net", {{0, 10}}, {{1}});
    mnemra::PublicStuff s;
    TrainFirst(s, calm, Delta(1.0, 400));
    const auto outcome = training::TrainLaterStages(s, Delta(1.0, 400), {calm, wild, calm});
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->number, mnemra::RunFailure::Overflow);
    EXPECT_EQ(outcome.failedStage, 2);
    EXPECT_EQ(Sses(outcome.rows), (std::vector<double>{0, 1, 0})); // stage 1 on every set
    EXPECT_EQ(s.TrainingFileName, "wild.net");
}

TEST(StagedTraining, SetsOfOtherSizesChangeNothing) {
    const TrainingSet first = Set("first.net", {{1, 0}}, {{1}});
    const TrainingSet wider = Set("wider.net", {{1, 0, 0}}, {{1}});
    const TrainingSet longer = Set("longer.net", {{1, 0}}, {{1, 1}});
    mnemra::PublicStuff s;
    TrainFirst(s, first, Delta(1.0, 1));
    for (const TrainingSet* other : {&wider, &longer}) {
        EXPECT_FALSE(training::SameSizes(s, *other));
        EXPECT_THROW(training::TakePatterns(s, *other), mnemra::RunFailure);
        EXPECT_THROW(training::TrainLaterStages(s, Delta(1.0, 1), {first, *other}), mnemra::RunFailure);
        EXPECT_EQ(s.TrainingFileName, "first.net");
        EXPECT_EQ(s.EpochCount, 1);
        EXPECT_EQ(s.Connections(1, 1).Weight, 1.0);
    }
}

TEST(StagedTraining, CsvNamesTheFilesAndQuotesWhatNeedsIt) {
    const TrainingSet plain = Set("a.net", {{1}}, {{1}});
    const TrainingSet comma = Set("b,\"c\".net", {{1}}, {{1}});
    const std::vector<StageSse> rows = {
        {1, 1, 1, 0.0}, {1, 1, 2, 0.1 + 0.2}, {2, 2, 1, 1e-300}, {2, 2, 2, 4}};
    EXPECT_EQ(training::StagesCsv(rows, {plain, comma}), "stage,trained_file,tested_file,sse\n"
                                                         "1,a.net,a.net,0\n"
                                                         "1,a.net,\"b,\"\"c\"\".net\",0.30000000000000004\n"
                                                         "2,\"b,\"\"c\"\".net\",a.net,1e-300\n"
                                                         "2,\"b,\"\"c\"\".net\",\"b,\"\"c\"\".net\",4\n");
}

} // namespace
