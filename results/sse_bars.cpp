/*
 * Draws a chart's bar set as plain rectangles in the plot area, mapping rows and values through
 * the two value axes. The item sits on the chart and repaints whenever the set's values, pen or
 * brush change or either axis range changes. It takes its bounding rectangle from the plot area it
 * follows. setBarWidth gives each bar's width in rows, centred on its row.
 */
#include "sse_bars.h"

#include <QBarSet>
#include <QChart>
#include <QPainter>
#include <QValueAxis>

#include <cmath>
#include <vector>

namespace results {

namespace {
// Above the plot's backdrop and grid and the axes, as a chart draws its series.
constexpr qreal BarsZValue = 5;
} // namespace

SseBars::SseBars(QChart* chart, const QBarSet* set, const QValueAxis* axisX, const QValueAxis* axisY)
    : QGraphicsObject(chart), set_(set), axisX_(axisX), axisY_(axisY), area_(chart->plotArea()) {
    setZValue(BarsZValue);
    const auto redraw = [this] { update(); };
    connect(set, &QBarSet::valuesAdded, this, redraw);
    connect(set, &QBarSet::valuesRemoved, this, redraw);
    connect(set, &QBarSet::valueChanged, this, redraw);
    connect(set, &QBarSet::penChanged, this, redraw);
    connect(set, &QBarSet::brushChanged, this, redraw);
    connect(axisX, &QValueAxis::rangeChanged, this, redraw);
    connect(axisY, &QValueAxis::rangeChanged, this, redraw);
    connect(chart, &QChart::plotAreaChanged, this, &SseBars::plotAreaChanged);
}

void SseBars::setBarWidth(double rows) {
    if (rows == barWidth_) return;
    barWidth_ = rows;
    update();
}

void SseBars::plotAreaChanged(const QRectF& area) {
    // Required before boundingRect changes, so the scene drops the old area.
    prepareGeometryChange();
    area_ = area;
}

QRectF SseBars::boundingRect() const {
    return area_;
}

QRectF SseBars::barRect(int row) const {
    const double value = set_->at(row);
    const double xSpan = axisX_->max() - axisX_->min();
    const double ySpan = axisY_->max() - axisY_->min();
    // A non-finite value or an empty axis range gives a null rectangle, which paint skips.
    if (!std::isfinite(value) || !(xSpan > 0) || !(ySpan > 0)) return {};
    const double pixelsPerRow = area_.width() / xSpan;
    const double pixelsPerUnit = area_.height() / ySpan;
    // With x from -0.5 to 9.5 over 500 pixels (50 per row) and a width of 0.8, row 3 starts 155
    // pixels in and is 40 pixels wide.
    const double left = area_.left() + (row - barWidth_ / 2 - axisX_->min()) * pixelsPerRow;
    const double base = area_.bottom() - (0 - axisY_->min()) * pixelsPerUnit;
    const double top = area_.bottom() - (value - axisY_->min()) * pixelsPerUnit;
    // Ordering top and base this way lets a negative value hang down from the zero line.
    return QRectF(QPointF(left, std::min(top, base)),
                  QPointF(left + barWidth_ * pixelsPerRow, std::max(top, base)));
}

void SseBars::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const int count = set_->count();
    if (count == 0 || area_.isEmpty()) return;
    std::vector<QRectF> bars;
    bars.reserve(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row) {
        const QRectF bar = barRect(row);
        if (!bar.isNull()) bars.push_back(bar);
    }
    painter->save();
    painter->setClipRect(area_, Qt::IntersectClip); // nothing outside the plot, as a series
    painter->setPen(set_->pen());
    painter->setBrush(set_->brush());
    painter->drawRects(bars.data(), static_cast<int>(bars.size()));
    painter->restore();
}

} // namespace results
