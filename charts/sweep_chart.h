// The degradation curve as a line chart: the mean cosine between response and desired output
// with bars of one standard deviation, and the fraction recalled, against the level of damage,
// with a legend. The exploring screen shows it and the batch mode draws the same chart into a
// picture file without any window.
#pragma once

#include "sse_chart_export.h" // PictureFormat, ChartPicture
#include "sweep.h"

#include <QByteArray>
#include <QFont>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

class QChart;
class QLineSeries;
class QValueAxis;

namespace charts {

struct SweepChart {
    QChart* chart = nullptr; // owns the rest; the caller owns the chart
    QLineSeries* cosine = nullptr;
    QLineSeries* recalled = nullptr;
    std::vector<QLineSeries*> bars; // one a level: mean - sd to mean + sd, with caps
    QValueAxis* axisX = nullptr;
    QValueAxis* axisY = nullptr;
};

QString SweepChartTitle(experiments::Damage damage);
// What the level axis measures for that damage.
QString SweepLevelTitle(experiments::Damage damage);

// The chart of a sweep's points; baseFont is the font the title's font is made from.
SweepChart BuildSweepChart(experiments::Damage damage, const std::vector<experiments::SweepPoint>& points,
                           const QFont& baseFont);

// The chart control's size on the exploring screen at 96 dots per inch.
QSize SweepChartPixels();

// The file's bytes: the chart drawn at size logical pixels, as the screen draws it. Needs a
// QApplication (the offscreen platform serves) but no window.
QByteArray RenderSweepChart(experiments::Damage damage, const std::vector<experiments::SweepPoint>& points,
                            QSize size, PictureFormat format);

} // namespace charts
