// The SSE chart as the chart screen draws it, built from the network state's history, and
// drawn into a picture file (PNG or SVG) without any window: the chart screen shows it, the
// batch mode and the screen's picture saving write it.
#pragma once

#include "network_state.h"

#include <QByteArray>
#include <QFont>
#include <QSize>
#include <QStringList>

#include <optional>
#include <vector>

class QBarSeries;
class QBarSet;
class QCategoryAxis;
class QChart;
class QValueAxis;

namespace results {

struct SseChart {
    QChart* chart = nullptr; // owns the rest; the caller owns the chart
    QBarSeries* series = nullptr;
    QBarSet* set = nullptr;
    QCategoryAxis* axisX = nullptr;
    QValueAxis* axisY = nullptr;
    // The label of every row, history point 1 first: its epoch number as a general number.
    QStringList rowLabels;
    // The epoch of every row, for choosing the rows the axis names.
    std::vector<double> rowEpochs;
    // The rows (0-based) the axis names; none until the chart is first fitted.
    std::vector<int> labelRows;
    bool thinBars = false;
};

// One bar per stored history point, styled and titled as designed. baseFont is the font the
// title's design font is made from (the screen's own, or the application's).
SseChart BuildSseChart(const mnemra::PublicStuff& state, const QFont& baseFont);

// Keeps the bars visible and the labels readable at a plot area this many pixels wide.
void FitSseChart(SseChart& chart, double plotWidth);

enum class PictureFormat { Png, Svg };
// By the file name's extension (.png, .svg, any case); nothing for any other.
std::optional<PictureFormat> PictureFormatOf(const QString& fileName);

// The chart control's size on the chart screen at 96 dots per inch (8535 x 6135 twips).
QSize SseChartPixels();

// The file's bytes: the chart of the state's history drawn at size. Needs a QApplication (the
// offscreen platform serves) but no window.
QByteArray RenderSseChart(const mnemra::PublicStuff& state, QSize size, PictureFormat format);

} // namespace results
