// What the experiments' charts have in common: curves of the mean cosine between response and
// desired output, with bars of one standard deviation, and of the fraction recalled, against one
// variable, on a white chart whose value axis shows 0..1 (down to -1 when a cosine goes below 0),
// with the legend below. The degradation curve and the capacity curve are both drawn with it, for
// the screens and for the batch mode's picture files alike.
#pragma once

#include "sse_chart_export.h" // PictureFormat, ChartPicture

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QSize>
#include <QString>

#include <cstddef>
#include <vector>

class QChart;
class QChartView;
class QLineSeries;
class QPen;
class QValueAxis;

namespace charts {

// The colours that students with any common colour blindness tell apart (the weight view's pair).
const QColor CurveBlue(0, 114, 178);
const QColor CurveOrange(213, 94, 0);

struct CurveChartParts {
    QChart* chart = nullptr; // owns the axes and the series; the caller owns the chart
    QValueAxis* axisX = nullptr;
    QValueAxis* axisY = nullptr;
};

// An empty chart titled title, its variable along the bottom axis titled xTitle; baseFont is the
// font the title's font is made from.
CurveChartParts NewCurveChart(const QString& title, const QString& xTitle, const QFont& baseFont);

// One sample of a cosine curve: where, the mean and its standard deviation.
struct DeviationSample {
    double x = 0.0;
    double mean = 0.0;
    double sd = 0.0;
};

// At most this many bars of one standard deviation are drawn on a curve, and its points are
// marked only while it has at most this many: a curve of ten thousand levels would otherwise be
// ten thousand series on the chart, each laid out and drawn again on every change of the window,
// and marks closer than a pixel show nothing.
constexpr std::size_t MaxDeviationBars = 101;

// A curve is drawn through at most this many of its points: more are closer than a pixel even on
// a large screen, and a dashed curve through ten thousand of them took seconds to draw.
constexpr std::size_t MaxCurvePoints = 1001;

// Of samples in order, the ones drawn when at most most may be: all of them up to most, else every
// k-th (k as small as keeps within the bound), the first and the last always.
std::vector<std::size_t> EvenSamples(std::size_t samples, std::size_t most);
// The samples that get a bar: EvenSamples up to MaxDeviationBars.
std::vector<std::size_t> DeviationBarSamples(std::size_t samples);

// A bar from mean - sd to mean + sd at each sample DeviationBarSamples picks, with caps cap wide on
// either side, in pen. A cosine lies in -1..1, so a bar is cut there: beyond, it would stand for no
// cosine at all. Only the first bar is named (name) in the legend. Added before the curves, so
// that they are drawn over the bars.
std::vector<QLineSeries*> AddDeviationBars(const CurveChartParts& parts,
                                           const std::vector<DeviationSample>& samples, double cap,
                                           const QPen& pen, const QString& name);

// A curve through points (through EvenSamples of them up to MaxCurvePoints), named name in the
// legend, drawn with pen, its points marked when marked and no more than MaxDeviationBars.
QLineSeries* AddCurve(const CurveChartParts& parts, const QString& name, const std::vector<QPointF>& points,
                      const QPen& pen, bool marked);

// The axes' ranges and ticks: left..right along the bottom with a little room on either side,
// ticks every xTick from left written with xFormat (a printf format); bottom..1 up the side
// (bottom is 0 or -1), with room for the points on the edges.
void SetCurveAxes(const CurveChartParts& parts, double left, double right, double xTick,
                  const QString& xFormat, double bottom);

// The file's bytes: chart, which this takes over and deletes, drawn at size logical pixels,
// titled title. Needs a QApplication (the offscreen platform serves) but no window.
QByteArray RenderCurveChart(QChart* chart, QSize size, PictureFormat format, const QString& title);

} // namespace charts
