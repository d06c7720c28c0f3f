// The SSE history taken out of the program. The chart as the chart screen draws it, built from
// the network state's history and drawn into a picture file (PNG or SVG) without any window;
// the history's numbers as CSV. The chart screen shows the chart and its two save buttons write
// these files; the batch mode writes the same bytes. Every file is replaced all or nothing, as
// reports are.
#pragma once

#include "axis_labels.h"
#include "kept_runs.h"
#include "network_state.h"
#include "picture_format.h"   // PictureFormat, PictureFormatOf
#include "sse_history_text.h" // SseHistoryCsv, written by SaveSseHistoryCsv

#include <QByteArray>
#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QBarSet;
class QPainter;
class QCategoryAxis;
class QChart;
class QChartView;
class QValueAxis;

namespace charts {

class KeptRunLines;
class SseBars;

struct SseChart {
    QChart* chart = nullptr; // owns the rest; the caller owns the chart
    QBarSet* set = nullptr;  // the bars' values, edge and fill
    SseBars* bars = nullptr;
    KeptRunLines* lines = nullptr; // the kept runs over the bars, and their legend
    QCategoryAxis* axisX = nullptr;
    // Labelled by the chart itself: numbers that fit beside the plot, or decades on a
    // logarithmic scale.
    QCategoryAxis* axisY = nullptr;
    // The label of every row, history point 1 first: its epoch number as a general number.
    QStringList rowLabels;
    std::vector<double> rowEpochs; // the epoch of every row, for choosing the labelled ones
    // The rows (0-based) the axis names: round epochs, as many as fit side by side.
    std::vector<int> labelRows;
    // Every label of the epoch axis, those between two rows included.
    std::vector<EpochTick> ticks;
    // The SSE axis is logarithmic (SetSseLogScale).
    bool logScale = false;
    // The SSE axis' labels as last written, from the bottom.
    QStringList valueLabels;
    bool thinBars = false;
    // A layout the fit asked for is going on: a fit it sets off does not ask again.
    bool layingOut = false;
};

// One bar per stored history point, styled and titled as designed. baseFont is the font the
// title's design font is made from (the screen's own, or the application's).
SseChart BuildSseChart(const mnemra::PublicStuff& state, const QFont& baseFont);

// Keeps the bars visible and the labels readable at a plot area this many pixels wide.
void FitSseChart(SseChart& chart, double plotWidth);

// Places both axes' labels as they are written now, instead of at the chart's next layout.
void LayOutLabels(SseChart& chart);

// Draws the SSE axis on a logarithmic scale, or back on the linear one: the axis runs over
// the decades of the history's SSE, the bars stand from its lowest decade, and an SSE of 0 is
// marked at the bottom and named in a legend. Labels are written at the next FitSseChart.
void SetSseLogScale(SseChart& chart, bool logarithmic);

// Brings a built chart up to the state's history while a run stores new points: adds the
// points stored since, or refills it when the history started again (restart, a history
// shorter than the chart, or one that no longer ends where the chart does). The axes are set
// as BuildSseChart sets them and the labels are fitted anew at the next FitSseChart. Returns
// whether anything changed.
bool UpdateSseChart(SseChart& chart, const mnemra::PublicStuff& state, bool restart = false);

// Draws runs as lines over the bars, with a legend naming the bars (currentLabel) and each run;
// the axes then take in the runs' epochs and SSEs too. No runs: the chart as designed.
void SetKeptRuns(SseChart& chart, std::vector<KeptRun> runs, const QString& currentLabel);

// Every SSE the chart draws, the bars' and the kept runs', for the value axis' range.
std::vector<double> ChartValues(const SseChart& chart);

// The reason given for a picture path whose extension names neither format.
QString UnknownPictureFormatReason();

// The chart control's size on the chart screen at 96 dots per inch (8535 x 6135 twips).
QSize SseChartPixels();

// The file's bytes: the chart of the state's history drawn at size logical pixels (a PNG holds
// twice as many, so it stays sharp in a document). Needs a QApplication (the offscreen platform
// serves) but no window.
QByteArray RenderSseChart(const mnemra::PublicStuff& state, QSize size, PictureFormat format);
// The same with kept runs drawn over the bars, as SetKeptRuns draws them.
QByteArray RenderSseChart(const mnemra::PublicStuff& state, QSize size, PictureFormat format,
                          const std::vector<KeptRun>& kept, const QString& currentLabel);

// A picture of size logical pixels at dpi dots per inch, drawn by draw, as every chart of the
// program is saved: a PNG of twice the pixels, so it stays sharp in a document, or an SVG whose
// lines and texts stay vectors, titled title.
QByteArray ChartPicture(QSize size, int dpi, PictureFormat format, const QString& title,
                        const std::function<void(QPainter&)>& draw);

// The chart shown by view, drawn at its present size, as RenderSseChart draws it.
QByteArray ChartPictureBytes(QChartView* view, PictureFormat format);

// Writes SseHistoryCsv(state) to path. Returns the reason of a failure in the system's words,
// or nothing on success; an older file at path is left as it was on a failure.
std::optional<QString> SaveSseHistoryCsv(const QString& path, const mnemra::PublicStuff& state);

// Writes the picture of the chart shown by view to path, PNG or SVG by the path's extension.
// A path with any other extension is refused with a reason and writes nothing.
std::optional<QString> SaveChartPicture(const QString& path, QChartView* view);

// The chart of state's SSE history as the chart screen draws it at its designed size, written to
// path as PNG or SVG by extension. Needs a QApplication, as every chart does.
std::optional<QString> SaveSseChartPicture(const QString& path, const mnemra::PublicStuff& state);

} // namespace charts
