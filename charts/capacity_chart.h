// The capacity curve as a line chart: for each rule the mean cosine between response and desired
// output (with bars of one standard deviation where the pools were drawn at random) and the
// fraction recalled, against the number of patterns stored, both rules on one chart, with the
// curve the Hebb rule gives on average for random +-1 patterns drawn dashed. The problem editor
// shows it and the batch mode draws the same chart into a picture file without any window.
#pragma once

#include "capacity.h"
#include "sse_chart_export.h" // PictureFormat

#include <QByteArray>
#include <QFont>
#include <QSize>
#include <QString>

#include <vector>

class QChart;
class QLineSeries;
class QValueAxis;

namespace charts {

struct CapacityChart {
    QChart* chart = nullptr; // owns the rest; the caller owns the chart
    QLineSeries* hebbCosine = nullptr;
    QLineSeries* hebbRecalled = nullptr;
    QLineSeries* deltaCosine = nullptr;
    QLineSeries* deltaRecalled = nullptr;
    QLineSeries* hebbAverage = nullptr; // 1 / sqrt(1 + (P - 1) / N), dashed
    // A rule that diverged: a vertical line at the first P where it did, in its colour, its curves
    // drawn only where it did not.
    QLineSeries* hebbDiverged = nullptr;
    QLineSeries* deltaDiverged = nullptr;
    std::vector<QLineSeries*> bars; // both rules', when drawn
    QValueAxis* axisX = nullptr;
    QValueAxis* axisY = nullptr;
};

QString CapacityChartTitle(int numInputUnits);
// The dashed curve's name in the legend, and what it is, under the chart's title.
QString HebbAverageLabel();
QString HebbAverageNote();

// The chart of a capacity run's points (both rules for each P, as RunCapacity gives them) for a
// memory of numInputUnits inputs; deviations: whether to draw the bars of one standard deviation
// (random pools). baseFont is the font the title's font is made from.
CapacityChart BuildCapacityChart(const std::vector<experiments::CapacityPoint>& points, int numInputUnits,
                                 bool deviations, const QFont& baseFont);

// The chart control's size on the problem editor at 96 dots per inch, and the picture's.
QSize CapacityChartPixels();

// The file's bytes: the chart drawn at size logical pixels, as the editor draws it. Needs a
// QApplication (the offscreen platform serves) but no window.
QByteArray RenderCapacityChart(const std::vector<experiments::CapacityPoint>& points, int numInputUnits,
                               bool deviations, QSize size, PictureFormat format);

} // namespace charts
