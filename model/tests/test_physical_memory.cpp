// The memory a training run holds at once, and the refusal of a network larger than the machine.
#include "physical_memory.h"

#include "network_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace mnemra;

namespace {

constexpr std::uint64_t GiB = std::uint64_t{1} << 30;

TEST(PhysicalMemory, TrainingMemoryCountsEveryTableWithItsIndexZero) {
    struct Case {
        std::int64_t inputs, outputs, patterns;
        std::uint64_t bytes;
    };
    // connections (i+1)(o+1) x 16, units (i+1 + o+1) x 24, patterns (i+1 + o+1)(p+1) x 8
    const Case cases[] = {
        {0, 0, 0, 16 + 2 * 24 + 2 * 8},
        {3, 2, 4, 4 * 3 * 16 + 7 * 24 + 7 * 5 * 8},
        {-5, 2, -1, 1 * 3 * 16 + 4 * 24 + 4 * 1 * 8}, // negative sizes count as none
        // The largest legal header, 32767 0 32767 0: 17 GB of connections.
        {32767, 32767, 0, 32768ull * 32768 * 16 + 65536 * 24 + 65536 * 8},
        {32767, 32767, 32767, 32768ull * 32768 * 16 + 65536 * 24 + 65536ull * 32768 * 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrainingMemoryBytes(c.inputs, c.outputs, c.patterns), c.bytes)
            << c.inputs << " inputs, " << c.outputs << " outputs, " << c.patterns << " patterns";
}

TEST(PhysicalMemory, SizesBeyondAnyMachineSaturateInsteadOfWrapping) {
    const std::int64_t huge = std::numeric_limits<std::int64_t>::max();
    const std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
    EXPECT_EQ(TrainingMemoryBytes(huge, huge, 0), most);
    EXPECT_EQ(TrainingMemoryBytes(1, 1, huge), most);
    EXPECT_EQ(TrainingMemoryBytes(std::int64_t{1} << 32, std::int64_t{1} << 32, 0), most);
    EXPECT_FALSE(FitsInPhysicalMemory(TrainingMemoryBytes(huge, 1, 1), 64 * GiB));
}

TEST(PhysicalMemory, ANetworkFitsOnlyWithinThePhysicalMemory) {
    const std::uint64_t largest = TrainingMemoryBytes(32767, 32767, 0);
    EXPECT_FALSE(FitsInPhysicalMemory(largest, 8 * GiB));
    EXPECT_FALSE(FitsInPhysicalMemory(largest, 16 * GiB));
    EXPECT_TRUE(FitsInPhysicalMemory(largest, 32 * GiB));
    EXPECT_TRUE(FitsInPhysicalMemory(4096, 4096));
    EXPECT_FALSE(FitsInPhysicalMemory(4097, 4096));
    EXPECT_TRUE(FitsInPhysicalMemory(largest, 0)) << "a machine of unknown memory refuses nothing";
}

TEST(PhysicalMemory, TheStateIsMeasuredByItsLoadedSizes) {
    PublicStuff s;
    s.NumInputUnits = 32767;
    s.NumOutputUnits = 32767;
    s.NumPatterns = 0;
    mnemra::testing::PretendPhysicalMemory(8 * GiB);
    EXPECT_FALSE(NetworkFitsInPhysicalMemory(s));
    mnemra::testing::PretendPhysicalMemory(32 * GiB);
    EXPECT_TRUE(NetworkFitsInPhysicalMemory(s));
    mnemra::testing::PretendPhysicalMemory(0);
    // The machine's own answer: sysconf gives a size, at least the few megabytes running this test.
    EXPECT_GT(PhysicalMemoryBytes(), std::uint64_t{16} << 20);
    s.NumInputUnits = s.NumOutputUnits = 3;
    EXPECT_TRUE(NetworkFitsInPhysicalMemory(s));
}

} // namespace
