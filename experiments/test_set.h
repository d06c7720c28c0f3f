// Patterns the memory was not trained on, recalled with the trained weights: how far the memory
// generalises (a prototype it never saw, a noisy version of a stored pattern). The training set
// names what each response is recalled as, as the exploring screen says it; nothing here changes
// the memory or either set of patterns.
#pragma once

#include "presentation.h"

#include <optional>
#include <string>
#include <vector>

namespace experiments {

// A set of patterns of the memory's sizes, as a state record's tables hold them (from 1).
struct PatternSetView {
    const mnemra::Table2D<double>& inputPatterns;
    const mnemra::Table2D<double>& desiredOutputs;
    int numInputUnits = 0;
    int numOutputUnits = 0;
    int numPatterns = 0;
};

// Nothing when a test set of these sizes can be recalled by a memory trained on the other, else
// the sizes of both, for the sentence the screens and the batch mode word.
struct SizeMismatch {
    int trainedInputs = 0;
    int trainedOutputs = 0;
    int testInputs = 0;
    int testOutputs = 0;
};
std::optional<SizeMismatch> TestSetMismatch(const MemoryView& trained, const PatternSetView& test);

// One test pattern recalled with the trained weights.
struct TestRecall {
    int pattern = 0;               // in the test set, from 1
    std::vector<double> response;  // output unit 1 first
    std::vector<double> desired;   // the test pattern's own desired output
    std::vector<double> error;     // desired minus response, as ComputeResponse leaves it
    double sse = 0.0;              // PatternSSE of response against the test pattern's desired output
    double cosine = 0.0;           // of response and the test pattern's desired output
    std::optional<int> recalledAs; // the training pattern it is recalled as (Nearest), if any
};

// Every test pattern presented through the memory's own ComputeResponse with the trained
// connections (a copy), in pattern order. Sizes that TestSetMismatch refuses, or a response
// beyond the range of numbers, are a RunFailure.
std::vector<TestRecall> RecallTestSet(const MemoryView& trained, const PatternSetView& test);
// Test pattern p (1..numPatterns) alone, as RecallTestSet gives it; another p is a RunFailure.
TestRecall RecallTestPattern(const MemoryView& trained, const PatternSetView& test, int p);

// The SSE of the memory's weights as they stand on a set of patterns: ComputeResponse(p) then
// PatternSSE, summed in pattern order. On the training set this is the SSE of the final weights,
// which the SSE summed during an epoch (each pattern measured right after its own step) is not.
double SseOfWeights(const mnemra::ConnectionTable& connections, const PatternSetView& set);

// The recalls as CSV: the header pattern,sse,cosine,recalled_as and one line a test pattern,
// recalled_as 0 for none; numbers in the shortest form that reads back to the same double.
std::string TestSetCsv(const std::vector<TestRecall>& recalls);

} // namespace experiments
