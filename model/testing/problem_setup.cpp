/*
 * Puts a problem into a state record without a file: the row overload derives the counts and hands
 * index functions to the function overload, which sizes and fills both pattern tables. A third
 * routine builds a whole-number problem this way, then rebuilds the network and trains it.
 */
#include "problem_setup.h"

#include "memory.h"

namespace mnemra::testing {

void SetPatterns(PublicStuff& s, const Rows& inputs, const Rows& desired) {
    const int patterns = static_cast<int>(inputs.size());
    // Unit counts come from each table's first row, so an empty table gives 0 units.
    SetPatterns(
        s, inputs.empty() ? 0 : static_cast<int>(inputs[0].size()),
        desired.empty() ? 0 : static_cast<int>(desired[0].size()), patterns,
        [&inputs](int i, int p) {
            // The tables count from 1 and the rows from 0: pattern 1, unit 1 reads inputs[0][0].
            return inputs[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(i - 1)];
        },
        [&desired](int k, int p) {
            return desired[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(k - 1)];
        });
}

void SetPatterns(PublicStuff& s, int inputs, int outputs, int patterns, const UnitValue& input,
                 const UnitValue& desired) {
    s.NumPatterns = patterns;
    s.NumInputUnits = inputs;
    s.NumOutputUnits = outputs;
    // Allocate zero-fills, so row and column 0 stay zero as the record requires.
    s.InputPatterns.Allocate(inputs, patterns);
    s.DesiredOutputs.Allocate(outputs, patterns);
    for (int p = 1; p <= patterns; ++p) {
        for (int i = 1; i <= inputs; ++i)
            s.InputPatterns(i, p) = input(i, p);
        for (int k = 1; k <= outputs; ++k)
            s.DesiredOutputs(k, p) = desired(k, p);
    }
}

void TrainSmallWholeNumberProblem(PublicStuff& s, int inputs, int outputs, int patterns, int epochs) {
    // Inputs lie in -3..3 and desired outputs in -2..2: for i = 1, p = 1 the input is 8 % 7 - 3 =
    // -2.
    SetPatterns(
        s, inputs, outputs, patterns,
        [](int i, int p) { return static_cast<double>((i * 5 + p * 3) % 7) - 3.0; },
        [](int k, int p) { return static_cast<double>((k * 3 + p * 2) % 5) - 2.0; });
    // Comes after SetPatterns because it builds the network for the counts just set.
    s.RebuildNetwork();
    s.LearningRule = "Delta";
    // With 4 inputs the rate is 1/16.
    s.LearningRate = 1.0 / (4.0 * inputs);
    for (int e = 0; e < epochs; ++e)
        TrainEpoch(s);
}

} // namespace mnemra::testing
