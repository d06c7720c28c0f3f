// The SSE history as its readers see it: the chart, the CSV, the report and the batch mode all
// read the stored points through this view, so "how many points are there" is answered in one
// place. The record keeps the history as the training screen fills it (a count and a table of
// epochs and SSEs); the view reads that table and never writes it.
#pragma once

#include "network_state.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace mnemra {

struct SsePoint {
    double epoch = 0.0;
    double sse = 0.0;
};

// The stored points of state's SSE history, first to last. The count is the record's, kept
// within what the table holds, so a count that disagrees with the table never reads outside
// it. The view reads the record's table as it is when a point is read: keep the record alive
// and take a new view after a run has stored more points.
class SseHistory {
public:
    explicit SseHistory(const PublicStuff& state)
        : table_(&state.SSEHistory), count_(StoredCount(state)), epochCount_(state.EpochCount) {}

    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // Point index, 0 for the first.
    SsePoint operator[](int index) const { return {(*table_)(index + 1, 1), (*table_)(index + 1, 2)}; }
    SsePoint back() const { return (*this)[count_ - 1]; }

    // True when the history has stopped at its MaxHistoryPoints points while the run went on
    // past the last of them: the epochs after back().epoch are in no point.
    bool Truncated() const { return count_ == MaxHistoryPoints && epochCount_ > back().epoch; }

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = SsePoint;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = SsePoint;

        Iterator() = default;
        Iterator(const SseHistory* history, int index) : history_(history), index_(index) {}
        SsePoint operator*() const { return (*history_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        const SseHistory* history_ = nullptr;
        int index_ = 0;
    };
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, count_); }

private:
    static int StoredCount(const PublicStuff& state) {
        const Table2D<double>& table = state.SSEHistory;
        if (table.Upper2() < 2) return 0;
        return std::clamp<int>(state.SSEPointCount, 0, std::clamp(table.Upper1(), 0, MaxHistoryPoints));
    }

    const Table2D<double>* table_;
    int count_;
    std::int32_t epochCount_;
};

} // namespace mnemra
