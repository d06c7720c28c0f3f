// The edits a student makes to a problem by hand, as values: each takes a problem and gives the
// problem after the edit, so that the desktop's undo stack and the web page's make the very same
// problems. Pattern and unit numbers count from 0 and must be in range (std::out_of_range
// otherwise: a mistake of the caller).
#pragma once

#include "problem.h"

namespace problems {

enum class Side { Input, Output };

// The next value of a click: -1, 0, +1, then -1 again; any other value becomes -1.
double Cycled(double value);

// An editor holds problems of at most this many values, patterns x (inputs + outputs): every undo
// step keeps a copy, so that is what bounds its memory. Batch mode's --generate makes larger ones.
inline constexpr double MaxEditedValues = 1 << 22;
// The sentence that says so (the translation tables hold it under "ProblemEditor").
const char* TooLargeToEditText();

// The input patterns' rank is worked out while it costs at most about this many steps
// (N x P x min(N, P)), and their cosines while P x P x N does, so that an edit stays quick to
// answer.
inline constexpr double MaxAnalysisWork = 2e8;

Problem WithValue(const Problem& problem, Side side, int pattern, int unit, double value);
// New units and patterns are zeros; units and patterns beyond the new counts are dropped.
Problem Resized(const Problem& problem, int inputs, int outputs, int patterns);
// A pattern of zeros inserted before pattern at (at = the count: after the last).
Problem WithPatternAdded(const Problem& problem, int at);
Problem WithoutPattern(const Problem& problem, int pattern);
// A copy of the pattern right after it.
Problem WithPatternDuplicated(const Problem& problem, int pattern);
Problem WithPatternMoved(const Problem& problem, int from, int to);

} // namespace problems
