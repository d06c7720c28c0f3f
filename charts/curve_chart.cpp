/*
 * Builds the parts that every curve chart shares, then fills them. NewCurveChart makes a white
 * chart that holds two value axes. AddDeviationBars and AddCurve each create line series parented
 * to that chart, attach them to both axes and thin what they draw through EvenSamples. Once the
 * extent of the data is known, SetCurveAxes sets the ranges and ticks. RenderCurveChart hands the
 * finished chart to a scene and paints it into picture bytes.
 */
#include "curve_chart.h"

#include "design.h"
#include "fonts.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace charts {

CurveChartParts NewCurveChart(const QString& title, const QString& xTitle, const QFont& baseFont) {
    CurveChartParts c;
    c.chart = new QChart;
    // With no animation, a chart rendered straight after it is built already shows its final
    // state.
    c.chart->setAnimationOptions(QChart::NoAnimation);
    c.chart->setLocalizeNumbers(true);
    c.chart->setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
    c.chart->setBackgroundRoundness(0);
    c.chart->setDropShadowEnabled(false);
    c.chart->setMargins(QMargins(6, 4, 6, 4));
    c.chart->layout()->setContentsMargins(0, 0, 0, 0);
    c.chart->setTitleFont(shell::MakeFont(shell::FontSpec{QStringLiteral("Arial"), 12}, baseFont));
    c.chart->setTitle(title);
    c.axisX = new QValueAxis;
    c.axisX->setTitleText(xTitle);
    c.axisY = new QValueAxis;
    c.axisY->setTitleText( //: the y axis of the degradation and the capacity charts
        QCoreApplication::translate("ExploreMemory", "Cosine and fraction recalled"));
    c.chart->addAxis(c.axisX, Qt::AlignBottom);
    c.chart->addAxis(c.axisY, Qt::AlignLeft);
    c.chart->legend()->setAlignment(Qt::AlignBottom);
    // Each entry a piece of its own line, so that the solid curves are told from the dotted
    // ones of the same colour, on paper too.
    c.chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    return c;
}

namespace {

// The series joins the chart before attachAxis, which links it to the axes that NewCurveChart
// already added.
void Attach(const CurveChartParts& parts, QLineSeries* series) {
    parts.chart->addSeries(series);
    series->attachAxis(parts.axisX);
    series->attachAxis(parts.axisY);
}

} // namespace

std::vector<std::size_t> EvenSamples(std::size_t samples, std::size_t most) {
    std::vector<std::size_t> picked;
    // Returning here also keeps samples - 1 from wrapping below, and keeps back() from being taken
    // on an empty vector.
    if (samples == 0) return picked;
    // The first and the last samples must both fit. With a bound of 1 and more than one sample,
    // the count below never drops to 1, so the loop would not end.
    most = std::max<std::size_t>(most, 2);
    // k so that 0, k, 2k, ... with the last added stays within the bound.
    std::size_t every = 1;
    // The count picked with a stride of every is ceil((samples - 1) / every) + 1. For 11 samples
    // and most 4, every 3 gives 5 and every 4 gives 4, picking 0, 4 and 8, with 10 appended below.
    while ((samples - 1 + every - 1) / every + 1 > most)
        ++every;
    for (std::size_t n = 0; n < samples; n += every)
        picked.push_back(n);
    if (picked.back() != samples - 1) picked.push_back(samples - 1);
    return picked;
}

std::vector<std::size_t> DeviationBarSamples(std::size_t samples) {
    return EvenSamples(samples, MaxDeviationBars);
}

std::vector<QLineSeries*> AddDeviationBars(const CurveChartParts& parts,
                                           const std::vector<DeviationSample>& samples, double cap,
                                           const QPen& pen, const QString& name) {
    const auto within = [](double v) { return std::clamp(v, -1.0, 1.0); };
    std::vector<QLineSeries*> bars;
    for (const std::size_t n : DeviationBarSamples(samples.size())) {
        const DeviationSample& s = samples[n];
        auto* bar = new QLineSeries(parts.chart);
        const double low = within(s.mean - s.sd), high = within(s.mean + s.sd);
        *bar << QPointF(s.x - cap, low) << QPointF(s.x + cap, low) << QPointF(s.x, low) << QPointF(s.x, high)
             << QPointF(s.x - cap, high) << QPointF(s.x + cap, high);
        bar->setPen(pen);
        bar->setName(name);
        Attach(parts, bar);
        bars.push_back(bar);
    }
    for (std::size_t n = 1; n < bars.size(); ++n)
        for (QLegendMarker* marker : parts.chart->legend()->markers(bars[n]))
            marker->setVisible(false);
    return bars;
}

QLineSeries* AddCurve(const CurveChartParts& parts, const QString& name, const std::vector<QPointF>& points,
                      const QPen& pen, bool marked) {
    auto* curve = new QLineSeries(parts.chart);
    curve->setName(name);
    QList<QPointF> drawn;
    for (const std::size_t n : EvenSamples(points.size(), MaxCurvePoints))
        drawn << points[n];
    curve->replace(drawn);
    curve->setPen(pen);
    // The full count decides, not the thinned one, so a curve of 500 points is never marked even
    // though fewer are drawn.
    curve->setPointsVisible(marked && points.size() <= MaxDeviationBars);
    curve->setMarkerSize(5);
    Attach(parts, curve);
    return curve;
}

void SetCurveAxes(const CurveChartParts& parts, double left, double right, double xTick,
                  const QString& xFormat, double bottom) {
    const double span = right - left;
    // A fortieth of the span lies beyond either end so that marks on the end points are not cut:
    // 1..41 becomes 0..42.
    parts.axisX->setRange(left - span / 40, right + span / 40);
    parts.axisX->setTickType(QValueAxis::TicksDynamic);
    parts.axisX->setTickAnchor(left);
    parts.axisX->setTickInterval(xTick);
    parts.axisX->setLabelFormat(xFormat);
    parts.axisY->setRange(bottom - 0.05, 1.05);
    parts.axisY->setTickType(QValueAxis::TicksDynamic);
    parts.axisY->setTickAnchor(0);
    // With bottom -1, the ticks from anchor 0 fall at -1, -0.75, ..., 1. With bottom 0, they fall
    // at 0, 0.2, ..., 1.
    parts.axisY->setTickInterval(bottom < 0 ? 0.25 : 0.2);
    parts.axisY->setLabelFormat(QStringLiteral("%.2f"));
}

QByteArray RenderCurveChart(QChart* chart, QSize size, PictureFormat format, const QString& title) {
    QGraphicsScene scene;
    scene.addItem(chart); // the scene owns the chart from here on
    chart->setGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
    // Lays the chart out now, so the plot area, axes and legend have their places before anything
    // is painted.
    chart->layout()->activate();
    const QRectF area(QPointF(0, 0), QSizeF(size));
    // The scene is captured by reference and lives until this return; destroying it deletes the
    // chart. The source and target areas are the same rectangle, so the chart is drawn at one
    // scale.
    return ChartPicture(size, 96, format, title,
                        [&](QPainter& painter) { scene.render(&painter, area, area); });
}

} // namespace charts
