// Printing a chart as it is on the screen: the SSE chart and the experiments' curves alike.
#pragma once

class QChartView;

namespace results {

// Puts the chart view on the clipboard as a picture (and leaves it there), and prints it below a
// blank line, drawn afresh at the printer's resolution at the size it has on the screen instead of
// the screen's pixels blown up, in the designed colours whatever the screen's palette. A print
// that fails says why in a message box.
void PrintChartView(QChartView* view);

} // namespace results
