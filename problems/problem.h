// A training problem as a value: the sizes and, pattern by pattern, the input values and the
// desired output. The editor, the generators and the batch mode work on copies of it; it reaches
// the program's record only the way a training file does, through the loader.
#pragma once

#include "network_state.h"

#include <cstdint>
#include <vector>

namespace problems {

struct Pattern {
    std::vector<double> input;  // input units 1..N at [0..N-1]
    std::vector<double> output; // output units 1..M at [0..M-1]

    bool operator==(const Pattern&) const = default;
};

struct Problem {
    int inputs = 0;
    int outputs = 0;
    std::int32_t secondHeaderValue = 0; // kept as loaded; nothing reads it
    std::vector<Pattern> patterns;

    int PatternCount() const { return static_cast<int>(patterns.size()); }
    // Every pattern holds exactly inputs and outputs values.
    bool Consistent() const;
    // A pattern of zeros of this problem's sizes.
    Pattern ZeroPattern() const { return Pattern{std::vector<double>(inputs), std::vector<double>(outputs)}; }

    // Compared value by value as the bits are: -0 and 0 differ, as they do in the file.
    bool SameBits(const Problem& other) const;
    bool operator==(const Problem&) const = default;
};

// The problem a state record holds (its sizes and both pattern tables), read only.
Problem ProblemOf(const mnemra::PublicStuff& state);

// A problem's patterns as a state record's tables hold them (inputs N x P, desired outputs M x P,
// from 1, row and column 0 zero), for the experiments that take tables, such as the capacity run.
struct PatternTables {
    mnemra::Table2D<double> inputs;
    mnemra::Table2D<double> desired;
};
PatternTables TablesOf(const Problem& problem);

} // namespace problems
