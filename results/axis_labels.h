// Which bars of the SSE chart carry a label on the category axis: round epoch numbers, as far
// apart as the labels need.
#pragma once

#include <vector>

namespace results {

// The rows (0-based) to label, given the epoch of every row and the fewest rows that must lie
// between two labels so that they do not overlap (at least 1). Labels go to the rows whose
// epoch is a whole multiple of a round step (1, 2 or 5 times a power of ten): the smallest such
// step whose labels stand at least minRowGap rows apart and leave no end of the chart longer
// unlabelled than the widest stretch between two labels. A history with no such step (runs
// continued off the grid of round numbers) gets a label every k-th row instead, k the
// smallest round number not below minRowGap.
std::vector<int> LabelRows(const std::vector<double>& epochs, int minRowGap);

} // namespace results
