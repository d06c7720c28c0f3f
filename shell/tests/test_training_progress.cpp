// What the examination screens are told about the memory: whether it holds a network trained on
// the loaded problem, and whether it is held unchanged for a while. No screen is needed.
#include "training_progress.h"

#include "network_state.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using shell::TrainingProgress;

// A state record with a problem's sizes and a memory built for sizes of its own.
mnemra::PublicStuff Sized(int inputs, int outputs, int networkInputs, int networkOutputs) {
    mnemra::PublicStuff s;
    s.NumInputUnits = networkInputs;
    s.NumOutputUnits = networkOutputs;
    s.RebuildNetwork();
    s.NumInputUnits = inputs;
    s.NumOutputUnits = outputs;
    return s;
}

// Each test starts from a run having started on the loaded problem, as after any training.
class TrainingProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        progress.announceStarted();
        progress.announceFinished();
    }
    TrainingProgress& progress = TrainingProgress::instance();
};

TEST_F(TrainingProgressTest, AProblemLoadedMakesTheMemoryAnotherProblemsUntilARunStarts) {
    const mnemra::PublicStuff s = Sized(3, 2, 3, 2);
    int loads = 0;
    const auto connection = QObject::connect(&progress, &TrainingProgress::problemLoaded, [&] { ++loads; });
    EXPECT_TRUE(progress.networkTrainedFor(s));

    // The same sizes do not make the old weights the new problem's.
    progress.announceProblemLoaded();
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(progress.networkTrainedFor(s));
    progress.announceProblemLoaded();
    EXPECT_FALSE(progress.networkTrainedFor(s));
    // Neither a printout nor a run's end of some earlier run does; a run's start does.
    progress.announceAdvanced();
    progress.announceFinished();
    EXPECT_FALSE(progress.networkTrainedFor(s));
    progress.announceStarted();
    EXPECT_TRUE(progress.running());
    EXPECT_TRUE(progress.networkTrainedFor(s));
    progress.announceFinished();
    EXPECT_TRUE(progress.networkTrainedFor(s));
    QObject::disconnect(connection);
}

struct SizesCase {
    const char* what;
    int inputs, outputs, networkInputs, networkOutputs;
    bool trained;
};

class MemorySizes : public TrainingProgressTest, public ::testing::WithParamInterface<SizesCase> {};

// A rebuild refused for want of memory keeps the old network beside the new problem's sizes.
TEST_P(MemorySizes, OnlyAMemoryOfTheProblemsSizesIsItsNetwork) {
    const SizesCase& c = GetParam();
    const mnemra::PublicStuff s = Sized(c.inputs, c.outputs, c.networkInputs, c.networkOutputs);
    EXPECT_EQ(progress.networkTrainedFor(s), c.trained) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, MemorySizes,
                         ::testing::Values(SizesCase{"the problem's sizes", 4, 1, 4, 1, true},
                                           SizesCase{"a smaller memory", 3, 2, 4, 1, false},
                                           SizesCase{"fewer outputs", 4, 2, 4, 1, false},
                                           SizesCase{"more inputs", 3, 1, 4, 1, false},
                                           SizesCase{"a larger memory", 2, 2, 200, 100, false},
                                           SizesCase{"nothing loaded, nothing built", 0, 0, 0, 0, true}));

// A fresh record, with no memory built at all, holds nothing of another problem.
TEST_F(TrainingProgressTest, AMemoryNeverBuiltIsNoOtherProblemsNetwork) {
    mnemra::PublicStuff s;
    s.NumInputUnits = 3;
    s.NumOutputUnits = 2;
    EXPECT_TRUE(progress.networkTrainedFor(s));
    progress.announceProblemLoaded();
    EXPECT_FALSE(progress.networkTrainedFor(s));
}

TEST_F(TrainingProgressTest, HoldsNestAndTheLastReleaseIsAnnouncedOnce) {
    int releases = 0;
    const auto connection =
        QObject::connect(&progress, &TrainingProgress::memoryReleased, [&] { ++releases; });
    EXPECT_FALSE(progress.memoryHeld());
    {
        const TrainingProgress::MemoryHold outer = progress.holdMemory();
        EXPECT_TRUE(progress.memoryHeld());
        {
            std::optional<TrainingProgress::MemoryHold> inner(progress.holdMemory());
            // A hold moved on is still one hold.
            const TrainingProgress::MemoryHold moved(std::move(*inner));
            inner.reset();
            EXPECT_TRUE(progress.memoryHeld());
            EXPECT_EQ(releases, 0);
        }
        EXPECT_TRUE(progress.memoryHeld());
        EXPECT_EQ(releases, 0);
    }
    EXPECT_FALSE(progress.memoryHeld());
    EXPECT_EQ(releases, 1);
    QObject::disconnect(connection);
}

} // namespace
