// The tests' record as bytes: a screen or an experiment that changes any one field of the
// program's record, by a single bit, is caught.
#include "network_state.h"
#include "problem_setup.h"
#include "record_bytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Each change sets one field of an otherwise equal record. Its bytes must then differ from those
// of the unchanged record, so no field can drop out of RecordBytes unnoticed.
TEST(RecordBytes, EveryFieldCounts) {
    // Built anew on each call, so every change starts from the same patterns, rule, rate, network
    // and file name rather than from a record an earlier change has already altered.
    const auto record = [] {
        mnemra::PublicStuff s;
        mnemra::testing::SetPatterns(s, {{1, -1, 0.5}, {0, 1, 1}}, {{1, 0}, {-1, 1}});
        s.LearningRule = "Delta";
        s.LearningRate = 0.1;
        s.RebuildNetwork();
        s.TrainingFileName = "a.net";
        return s;
    };
    // std::nextafter gives the double just above 0.25, a weight whose bits sit in the lowest place
    // of its significand.
    const double nudged = std::nextafter(0.25, 1.0);
    struct Change {
        const char* field;
        // Changes the record it is given in place; it returns nothing.
        std::function<void(mnemra::PublicStuff&)> apply;
    };
    // Covers both kinds of field in Connections (Weight and WeightChange), a unit's Activity and
    // Error, the two pattern tables, the SSE history table and both strings, alongside the plain
    // numbers.
    const std::vector<Change> changes = {
        {"NumOutputUnits", [](auto& s) { s.NumOutputUnits = 3; }},
        {"SecondHeaderValue", [](auto& s) { s.SecondHeaderValue = 1; }},
        {"NumInputUnits", [](auto& s) { s.NumInputUnits = 2; }},
        {"NumPatterns", [](auto& s) { s.NumPatterns = 1; }},
        {"InputPatterns", [](auto& s) { s.InputPatterns(1, 2) = -0.0; }},
        {"DesiredOutputs", [](auto& s) { s.DesiredOutputs(1, 1) = 2; }},
        {"InputUnits", [](auto& s) { s.InputUnits[1].Activity = 1; }},
        {"OutputUnits", [](auto& s) { s.OutputUnits[2].Error = 1; }},
        {"Connections, a weight", [&](auto& s) { s.Connections(1, 1).Weight = nudged; }},
        {"Connections, a change", [](auto& s) { s.Connections(2, 3).WeightChange = 1; }},
        {"LearningRule", [](auto& s) { s.LearningRule = "Hebb"; }},
        {"LearningRate", [](auto& s) { s.LearningRate = 0.2; }},
        {"UseMaxEpochs", [](auto& s) { s.UseMaxEpochs = 1; }},
        {"MaxEpochs", [](auto& s) { s.MaxEpochs = 7; }},
        {"UseMinSSE", [](auto& s) { s.UseMinSSE = 1; }},
        {"MinSSE", [](auto& s) { s.MinSSE = 0.5; }},
        {"PrintInterval", [](auto& s) { s.PrintInterval = 3; }},
        {"NewNetwork", [](auto& s) { s.NewNetwork = 1; }},
        {"EpochCount", [](auto& s) { s.EpochCount = 4; }},
        {"TotalSSE", [](auto& s) { s.TotalSSE = 1.5; }},
        {"SSEPointCount", [](auto& s) { s.SSEPointCount = 1; }},
        {"SSEHistory", [](auto& s) { s.SSEHistory(1, 1) = 1; }},
        {"TrainingFileName", [](auto& s) { s.TrainingFileName = "b.net"; }},
        {"ReportFileName", [](auto& s) { s.ReportFileName = "r.txt"; }},
    };
    // Two records built the same way must give equal bytes; otherwise every inequality below would
    // prove nothing.
    const std::vector<unsigned char> before = mnemra::testing::RecordBytes(record());
    EXPECT_EQ(mnemra::testing::RecordBytes(record()), before);
    for (const Change& change : changes) {
        // A fresh copy for each change, so each comparison tests exactly one field.
        mnemra::PublicStuff s = record();
        change.apply(s);
        EXPECT_NE(mnemra::testing::RecordBytes(s), before) << change.field;
    }
}

} // namespace
