/*
 * Checks a problem's shape, compares two problems bit for bit, and copies patterns between a
 * Problem and the engine's tables, which count from 1. ProblemOf reads a loaded state record into
 * 0-based vectors. TablesOf goes the other way, into freshly allocated tables.
 */
#include "problem.h"

#include <cstring>

namespace problems {

bool Problem::Consistent() const {
    for (const Pattern& p : patterns)
        if (static_cast<int>(p.input.size()) != inputs || static_cast<int>(p.output.size()) != outputs)
            return false;
    // The sizes are checked after the loop, so a problem with no patterns is consistent whenever
    // both counts are nonnegative.
    return inputs >= 0 && outputs >= 0;
}

namespace {

bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

} // namespace

bool Problem::SameBits(const Problem& other) const {
    if (inputs != other.inputs || outputs != other.outputs || secondHeaderValue != other.secondHeaderValue ||
        patterns.size() != other.patterns.size())
        return false;
    for (std::size_t p = 0; p < patterns.size(); ++p)
        if (!problems::SameBits(patterns[p].input, other.patterns[p].input) ||
            !problems::SameBits(patterns[p].output, other.patterns[p].output))
            return false;
    return true;
}

Problem ProblemOf(const mnemra::PublicStuff& state) {
    Problem problem;
    problem.inputs = state.NumInputUnits;
    problem.outputs = state.NumOutputUnits;
    problem.secondHeaderValue = state.SecondHeaderValue;
    problem.patterns.reserve(static_cast<std::size_t>(state.NumPatterns));
    // The record counts patterns and units from 1, so pattern p of the record lands at index p-1
    // and unit i at input[i-1].
    for (int p = 1; p <= state.NumPatterns; ++p) {
        Pattern pattern = problem.ZeroPattern();
        for (int i = 1; i <= problem.inputs; ++i)
            pattern.input[i - 1] = state.InputPatterns(i, p);
        for (int k = 1; k <= problem.outputs; ++k)
            pattern.output[k - 1] = state.DesiredOutputs(k, p);
        problem.patterns.push_back(std::move(pattern));
    }
    return problem;
}

PatternTables TablesOf(const Problem& problem) {
    PatternTables t;
    t.inputs.Allocate(problem.inputs, problem.PatternCount());
    t.desired.Allocate(problem.outputs, problem.PatternCount());
    for (int p = 1; p <= problem.PatternCount(); ++p) {
        const Pattern& pattern = problem.patterns[static_cast<std::size_t>(p - 1)];
        for (int i = 1; i <= problem.inputs; ++i)
            t.inputs(i, p) = pattern.input[static_cast<std::size_t>(i - 1)];
        for (int k = 1; k <= problem.outputs; ++k)
            t.desired(k, p) = pattern.output[static_cast<std::size_t>(k - 1)];
    }
    return t;
}

} // namespace problems
