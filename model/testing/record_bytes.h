// For tests: a state record as bytes, every field of it, so that a test can say a screen or an
// experiment left the program's record exactly as it was.
#pragma once

#include "network_state.h"

#include <vector>

namespace mnemra::testing {

// Every value of s in a fixed order: the counts, the pattern tables, the units, the connections
// (weights and changes), the settings, the run's counts and SSE, the history and the names. Two
// records give the same bytes only when they are the same bits.
std::vector<unsigned char> RecordBytes(const PublicStuff& s);

} // namespace mnemra::testing
