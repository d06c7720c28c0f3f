/*
 * Turns a whole state record into one byte vector, each field in declaration order, so that tests
 * can compare two records byte for byte. Scalars go in as their raw object bytes; tables lead with
 * their bounds, and strings and unit arrays with their lengths, so data of other shapes never
 * gives the same bytes.
 */
#include "record_bytes.h"

#include <cstdint>
#include <string>

namespace mnemra::testing {

namespace {

class Bytes {
public:
    template <typename T> void Add(const T& value) {
        // Raw bytes, so doubles compare by bit pattern: 0 and -0 differ, and a NaN matches an
        // identical NaN.
        const auto* c = reinterpret_cast<const unsigned char*>(&value);
        bytes.insert(bytes.end(), c, c + sizeof value);
    }
    // A table's bounds first, so that two tables of other shapes never give the same bytes.
    template <typename T> void Add(const Table2D<T>& t) {
        Add(t.Upper1());
        Add(t.Upper2());
        // j outer and i inner, the table's own memory order.
        for (int j = 0; j <= t.Upper2(); ++j)
            for (int i = 0; i <= t.Upper1(); ++i)
                Add(t(i, j));
    }
    void Add(const UnitArray& units) {
        // The length first, as for strings, so arrays of other sizes never give the same bytes.
        Add(units.size());
        for (const UnitRecord& u : units) {
            Add(u.NetInput);
            Add(u.Activity);
            Add(u.Error);
        }
    }
    // A non-template exact match, so connection-table elements come here rather than to the raw
    // template; adding field by field keeps padding bytes out.
    void Add(const ConnectionRecord& c) {
        Add(c.Weight);
        Add(c.WeightChange);
    }
    void Add(const std::string& text) {
        Add(text.size());
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    std::vector<unsigned char> bytes;
};

} // namespace

std::vector<unsigned char> RecordBytes(const PublicStuff& s) {
    Bytes b;
    b.Add(s.NumOutputUnits);
    b.Add(s.SecondHeaderValue);
    b.Add(s.NumInputUnits);
    b.Add(s.NumPatterns);
    b.Add(s.InputPatterns);
    b.Add(s.DesiredOutputs);
    b.Add(s.InputUnits);
    b.Add(s.OutputUnits);
    b.Add(s.Connections);
    b.Add(s.LearningRule);
    b.Add(s.LearningRate);
    b.Add(s.UseMaxEpochs);
    b.Add(s.MaxEpochs);
    b.Add(s.UseMinSSE);
    b.Add(s.MinSSE);
    b.Add(s.PrintInterval);
    b.Add(s.NewNetwork);
    b.Add(s.EpochCount);
    b.Add(s.TotalSSE);
    b.Add(s.SSEPointCount);
    b.Add(s.SSEHistory);
    b.Add(s.TrainingFileName);
    b.Add(s.ReportFileName);
    return b.bytes;
}

} // namespace mnemra::testing
