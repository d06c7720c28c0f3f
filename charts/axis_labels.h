// Which bars of the SSE chart carry a label on the category axis: round epoch numbers, as far
// apart as the labels need.
#pragma once

#include <vector>

namespace charts {

// The rows (0-based) to label, given the epoch of every row and the fewest rows that must lie
// between two labels so that they do not overlap (at least 1). Labels go to the rows whose
// epoch is a whole multiple of a round step (1, 2 or 5 times a power of ten): the smallest such
// step whose labels stand at least minRowGap rows apart and leave no end of the chart longer
// unlabelled than the widest stretch between two labels. A history with no such step (runs
// continued off the grid of round numbers) gets a label every k-th row instead, k the
// smallest round number not below minRowGap.
std::vector<int> LabelRows(const std::vector<double>& epochs, int minRowGap);

// A label of the epoch axis: the epoch it names and where it stands, in rows (row n's bar
// stands at n; between two rows a label stands where its epoch lies between theirs).
struct EpochTick {
    double epoch = 0;
    double position = 0;
    bool operator==(const EpochTick&) const = default;
};

// The epoch axis' labels, no two closer than minRowGap rows. Where LabelRows finds a round
// step whose multiples are printouts, those rows; otherwise (a run continued from an epoch off
// the round grid, or printouts that are never round) the multiples of the smallest round step
// (1, 2 or 5 times a power of ten) that stand far enough apart, each between the printouts
// its epoch lies between, so that the labels read 1000000, 2000000, ... and never 0, 4800200,
// 9800200. A history with a single epoch gets it as its only label.
std::vector<EpochTick> EpochTicks(const std::vector<double>& epochs, double minRowGap);

// The labels of a value axis from 0 to top in count steps (count + 1 labels).
std::vector<double> LinearValueTicks(double top, int count);

// A logarithmic SSE axis: it runs from the decade lowDecade (10^lowDecade) to highDecade and
// is labelled at the decades that are multiples of step.
struct LogScale {
    int lowDecade = 0, highDecade = 1;
    int step = 1;
    bool operator==(const LogScale&) const = default;
};

// The decades that hold every positive finite value (at least one decade), labelled so that
// no more than maxLabels labels stand on the axis. Zeros, negatives and values that are not
// finite take no part: a history with no positive value gets the decade from 1 to 10.
LogScale LogScaleFor(const std::vector<double>& values, int maxLabels);

} // namespace charts
