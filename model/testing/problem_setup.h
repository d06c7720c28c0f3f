// For tests and benchmarks: a problem put straight into a state record, without a training file.
// Only the counts and the two pattern tables are written; the caller sets the rest (rule, rate,
// file name, a fresh network) as the case needs.
#pragma once

#include "network_state.h"

#include <functional>
#include <vector>

namespace mnemra::testing {

// rows[p][u] is unit u + 1 of pattern p + 1: every row of one table has the same length.
using Rows = std::vector<std::vector<double>>;

// The counts from the rows, the tables sized to them and filled from index 1.
void SetPatterns(PublicStuff& s, const Rows& inputs, const Rows& desired);

// Given counts, each value a function of (unit, pattern), both counted from 1. Pattern by
// pattern, its inputs are asked for before its desired outputs, so a function that draws random
// numbers draws them in that order.
using UnitValue = std::function<double(int unit, int pattern)>;
void SetPatterns(PublicStuff& s, int inputs, int outputs, int patterns, const UnitValue& input,
                 const UnitValue& desired);

// Patterns of small whole numbers, trained by a few epochs of the Delta rule at about 1 / |x|^2:
// a memory that recalls well but not exactly, with weights of many sizes.
void TrainSmallWholeNumberProblem(PublicStuff& s, int inputs, int outputs, int patterns, int epochs);

} // namespace mnemra::testing
