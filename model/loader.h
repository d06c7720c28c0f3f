// LoadTrainingFile reads a training file (.net) into the network state.
//
// The file is a sequence of numbers: outputs, a second header value, inputs, patterns, then
// every input value pattern by pattern, then every desired output pattern by pattern. A value
// ends at a comma, a blank or a line break; anything after the last value is ignored.
//
// A failed load changes nothing in the state: the file is parsed into a fresh record and
// swapped in only when all of it has been read. The failure comes back as a value.
#pragma once

#include "network_state.h"

#include <cstdint>
#include <optional>
#include <string>

namespace mnemra {

struct LoadError {
    std::string fileName; // without directory
    std::string what;     // what was being read: "the number of input units", "input value 3 of pattern 12";
                          // empty when the failure concerns the whole file (too large for the memory)
    // 1-based; 0 when no position applies (the file could not be opened). A file may hold one
    // line of more than 2^31 characters, so the counters are 64-bit.
    std::int64_t line = 0;
    std::int64_t column = 0;
    std::string problem; // what was wrong with it

    // One sentence for the student, naming the file, the place and the problem.
    std::string Message() const;
};

// Reads the file at path into state (sizes and both pattern tables). Returns the error, or
// nothing on success. The unit arrays, the connections and every other field stay untouched.
std::optional<LoadError> LoadTrainingFile(PublicStuff& state, const std::string& path);

} // namespace mnemra
