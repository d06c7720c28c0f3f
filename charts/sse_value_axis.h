// The SSE chart's value axis: its range and its labels, on a linear scale from 0 or on a
// logarithmic one over the history's decades. Its labels are numbers in the shortest form
// that fits beside the plot, so that a diverging run's SSE stays readable.
#pragma once

#include "sse_chart_export.h"

namespace charts {

// The widest a value label may be: about a fifth of the chart, the axis title included.
constexpr double ValueLabelShare = 0.2;

// Sets the axis' range for SSE values up to top (the largest finite one) on the chart's scale.
void SetValueRange(SseChart& chart, double top);

// Writes the axis' labels for its range, each no wider than its share of the chart's width.
// Returns whether they changed.
bool LabelValueAxis(SseChart& chart);

} // namespace charts
