// Printing a chart as it is on the screen: the SSE chart and the experiments' curves alike.
#pragma once

#include <QString>

class QChartView;

namespace widgets {

// Puts the chart view on the clipboard as a picture (and leaves it there), and prints it below
// heading (a line that says how the chart was made, so that a sheet on the desk still says it; a
// blank line without one), drawn afresh at the printer's resolution at the size it has on the screen instead
// of the screen's pixels blown up, in the designed colours whatever the screen's palette. A print that fails
// says why in a message box.
void PrintChartView(QChartView* view, const QString& heading = QString());

} // namespace widgets
