// The state record's tables: what a failed allocation leaves behind.
#include "network_state.h"

#include <gtest/gtest.h>

#include <new>

using namespace mnemra;

namespace {

// Far beyond what any machine can give; the request is refused before anything is allocated.
constexpr int Huge = 2'000'000'000;

// Table2D(2, 3) can be indexed up to (2, 3), as the write below shows. Upper1 and Upper2 report
// those two bounds. A refused Allocate must throw std::bad_alloc and leave both the bounds and the
// stored value as they were.
TEST(Tables, AllocationThatCannotBeHadKeepsTheOldTable) {
    Table2D<double> table(2, 3);
    table(2, 3) = 5;
    EXPECT_THROW(table.Allocate(Huge, Huge), std::bad_alloc);
    EXPECT_EQ(table.Upper1(), 2);
    EXPECT_EQ(table.Upper2(), 3);
    EXPECT_EQ(table(2, 3), 5) << "bounds and contents still agree";

    // A table that survived a refusal still reallocates. Allocate(1, 0) gives bounds 1 and 0, and
    // its cell (1, 0) reads zero.
    table.Allocate(1, 0);
    EXPECT_EQ(table.Upper1(), 1);
    EXPECT_EQ(table.Upper2(), 0);
    EXPECT_EQ(table(1, 0), 0);
}

// RebuildNetwork sizes the unit vectors one past the counts: 3 inputs give 4 InputUnits and 2
// outputs give 3 OutputUnits. Connections gets bounds (outputs, inputs), here (2, 3).
TEST(Tables, NetworkTooLargeForTheMemoryLeavesTheOldNetworkWhole) {
    PublicStuff s;
    s.NumInputUnits = 3;
    s.NumOutputUnits = 2;
    s.RebuildNetwork();
    s.Connections(2, 3).Weight = 0.75;
    s.OutputUnits[2].Activity = 1.5;

    s.NumInputUnits = Huge;
    s.NumOutputUnits = Huge;
    EXPECT_THROW(s.RebuildNetwork(), std::bad_alloc);
    EXPECT_EQ(s.InputUnits.size(), 4u);
    EXPECT_EQ(s.OutputUnits.size(), 3u);
    EXPECT_EQ(s.Connections.Upper1(), 2);
    EXPECT_EQ(s.Connections.Upper2(), 3);
    EXPECT_EQ(s.Connections(2, 3).Weight, 0.75);
    EXPECT_EQ(s.OutputUnits[2].Activity, 1.5);

    // One input and four outputs give 2 and 5 units and a 4 by 1 connection table.
    s.NumInputUnits = 1;
    s.NumOutputUnits = 4;
    s.RebuildNetwork();
    EXPECT_EQ(s.InputUnits.size(), 2u);
    EXPECT_EQ(s.OutputUnits.size(), 5u);
    EXPECT_EQ(s.Connections.Upper1(), 4);
    EXPECT_EQ(s.Connections.Upper2(), 1);
    EXPECT_EQ(s.Connections(4, 1).Weight, 0) << "a rebuilt network starts from zero weights";
}

} // namespace
