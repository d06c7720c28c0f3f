// The SSE history's one view: how many points it has whatever the record's count says, the
// points it yields, and when it says the history stopped before the run did.
#include "sse_history.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

using namespace mnemra;

namespace {

// A record whose table holds the points (10 n, 100 - n) at rows 1..filled, with the count set
// apart from it, so that a count that disagrees with the table can be tried.
PublicStuff Record(int filled, int count, std::int32_t epochs) {
    PublicStuff s;
    for (int n = 1; n <= filled; ++n) {
        s.SSEHistory(n, 1) = 10.0 * (n - 1);
        s.SSEHistory(n, 2) = 100.0 - n;
    }
    s.SSEPointCount = static_cast<std::int16_t>(count);
    s.EpochCount = epochs;
    return s;
}

struct CountCase {
    const char* what;
    int filled;
    int count;
    std::int32_t epochs;
    int size;
    bool truncated;
};

class HistoryCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(HistoryCount, SizeAndTruncation) {
    const CountCase& c = GetParam();
    const PublicStuff s = Record(c.filled, c.count, c.epochs);
    const SseHistory history(s);
    EXPECT_EQ(history.size(), c.size);
    EXPECT_EQ(history.empty(), c.size == 0);
    EXPECT_EQ(history.Truncated(), c.truncated);
    std::vector<SsePoint> points(history.begin(), history.end());
    ASSERT_EQ(static_cast<int>(points.size()), c.size);
    for (int n = 0; n < c.size; ++n) {
        EXPECT_EQ(points[n].epoch, 10.0 * n) << n;
        EXPECT_EQ(points[n].sse, 100.0 - (n + 1)) << n;
        EXPECT_EQ(history[n].epoch, points[n].epoch);
    }
    if (c.size > 0) {
        EXPECT_EQ(history.back().epoch, 10.0 * (c.size - 1));
    }
}

// The last stored epoch of a full history is 10 * 1999 = 19990.
INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryCount,
    ::testing::Values(CountCase{"fresh record", 0, 0, 0, 0, false}, CountCase{"one point", 1, 1, 0, 1, false},
                      CountCase{"a default run", 11, 11, 100, 11, false},
                      CountCase{"negative count", 5, -3, 40, 0, false},
                      CountCase{"full, run ends at the last point", 2000, 2000, 19990, 2000, false},
                      CountCase{"full, run went on", 2000, 2000, 25000, 2000, true},
                      CountCase{"full, one epoch more", 2000, 2000, 19991, 2000, true},
                      CountCase{"count beyond the table", 2000, 32767, 19990, 2000, false},
                      CountCase{"not full, run went on", 1999, 1999, 50000, 1999, false}),
    [](const ::testing::TestParamInfo<CountCase>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// A record whose table was given up reads as an empty history, not as memory outside it.
TEST(History, ReleasedTableIsEmpty) {
    PublicStuff s = Record(3, 3, 20);
    s.SSEHistory.Release();
    const SseHistory history(s);
    EXPECT_EQ(history.size(), 0);
    EXPECT_FALSE(history.Truncated());
    EXPECT_EQ(history.begin(), history.end());
}

// The view reads the record's table, not a copy: a value changed later is read as changed.
TEST(History, ReadsTheRecordAsItIs) {
    PublicStuff s = Record(2, 2, 10);
    const SseHistory history(s);
    s.SSEHistory(2, 2) = 0.5;
    EXPECT_EQ(history[1].sse, 0.5);
}

} // namespace
