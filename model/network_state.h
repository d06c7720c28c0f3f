// The memory model of Mnemra Razu.
//
// One process-wide record, PublicStuff, holds everything the screens share: the size of the
// problem, the training patterns, the memory itself (unit records and the connection table),
// the training parameters, the counters of the current run, the SSE history and two file
// names. Screens come and go; this record lives for the whole program so that a network
// trained on one screen can be probed, reported and charted on the others.
//
// Tables are allocated with index 0 in every dimension and used from index 1, so a count is
// also the highest index in use. Element 0 stays zero. The first index varies fastest in
// memory, so Connections(k, i) keeps the output units of one input unit side by side: the
// memory computations run k innermost, which is what lets them vectorise without
// reordering any sum.
//
// This folder has no widgets and no Qt: it is plain C++ that the screens, the tests and the
// benchmarks all share.
#pragma once

#include <cstdint>
#include <new>
#include <string>
#include <vector>

namespace mnemra {

struct UnitRecord {
    double NetInput = 0.0;
    double Activity = 0.0;
    double Error = 0.0;
};

struct ConnectionRecord {
    double Weight = 0.0;
    double WeightChange = 0.0;
};

// A zero-filled table with bounds (0..hi1, 0..hi2); the first index varies fastest.
template <typename T> class Table2D {
public:
    Table2D() = default;
    Table2D(int hi1, int hi2) { Allocate(hi1, hi2); }

    // Discards the contents and zero-fills a table of the new bounds. When the memory cannot be
    // had, the table keeps its old bounds and contents: bounds that promise more than the data
    // holds would send every later access outside it.
    void Allocate(int hi1, int hi2) {
        const std::size_t n1 = hi1 < 0 ? 0 : static_cast<std::size_t>(hi1) + 1;
        const std::size_t n2 = hi2 < 0 ? 0 : static_cast<std::size_t>(hi2) + 1;
        if (n2 != 0 && n1 > std::vector<T>().max_size() / n2) throw std::bad_alloc();
        std::vector<T> fresh(n1 * n2, T{});
        data_.swap(fresh);
        hi1_ = hi1;
        hi2_ = hi2;
    }
    void Release() {
        hi1_ = hi2_ = -1;
        data_.clear();
        data_.shrink_to_fit();
    }

    T& operator()(int a, int b) { return data_[static_cast<std::size_t>(b) * Stride() + a]; }
    const T& operator()(int a, int b) const { return data_[static_cast<std::size_t>(b) * Stride() + a]; }

    // All elements (a, b) for a = 0..hi1 of one b, contiguous.
    T* Column(int b) { return data_.data() + static_cast<std::size_t>(b) * Stride(); }
    const T* Column(int b) const { return data_.data() + static_cast<std::size_t>(b) * Stride(); }

    bool Allocated() const { return !data_.empty(); }
    int Upper1() const { return hi1_; }
    int Upper2() const { return hi2_; }
    std::size_t Stride() const { return static_cast<std::size_t>(hi1_ + 1); }

private:
    int hi1_ = -1;
    int hi2_ = -1;
    std::vector<T> data_;
};

// Units 0..n; element 0 is allocated and never used.
using UnitArray = std::vector<UnitRecord>;
// Connections(k, i): from input unit i to output unit k.
using ConnectionTable = Table2D<ConnectionRecord>;

constexpr int MaxHistoryPoints = 2000;
// The largest count a 16-bit loop counter can hold.
constexpr int MaxCount = 32767;

struct PublicStuff {
    PublicStuff();

    // Problem size, set by LoadTrainingFile.
    std::int32_t NumOutputUnits = 0;
    std::int32_t SecondHeaderValue = 0; // stored, never used
    std::int32_t NumInputUnits = 0;
    std::int32_t NumPatterns = 0;

    // InputPatterns(i, p) and DesiredOutputs(k, p), filled by LoadTrainingFile.
    Table2D<double> InputPatterns;
    Table2D<double> DesiredOutputs;

    // The memory, rebuilt by the training screen while NewNetwork is 1.
    UnitArray InputUnits;
    UnitArray OutputUnits;
    ConnectionTable Connections;

    // Training parameters, set by the training screen.
    std::string LearningRule;
    double LearningRate = 0.0;
    std::int16_t UseMaxEpochs = 0;
    std::int32_t MaxEpochs = 0;
    std::int16_t UseMinSSE = 0;
    double MinSSE = 0.0;
    std::int32_t PrintInterval = 0;

    // Run state.
    std::int16_t NewNetwork = 0;
    std::int32_t EpochCount = 0;
    double TotalSSE = 0.0;

    // SSEHistory(n, 1) is the epoch of point n, SSEHistory(n, 2) its SSE; fixed 2001 x 3.
    std::int16_t SSEPointCount = 0;
    Table2D<double> SSEHistory;

    std::string TrainingFileName; // without directory
    std::string ReportFileName;   // full path

    // Re-creates InputUnits, OutputUnits and Connections, all zero, for the loaded sizes. When
    // the memory cannot be had (std::bad_alloc) the old network stays as it was.
    void RebuildNetwork();
};

// The one record of the program.
PublicStuff& State();

} // namespace mnemra
