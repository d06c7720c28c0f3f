#include "sse_bars.h"

#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QValueAxis>

#include <cmath>
#include <vector>

namespace charts {

namespace {
// Above the plot's backdrop and grid and the axes, as a chart draws its series.
constexpr qreal BarsZValue = 5;
// A zero's mark on a logarithmic scale: a dark strip this high along the plot's bottom.
constexpr double ZeroMarkPixels = 3;
const QColor ZeroColour(60, 60, 60);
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

void SseBars::setLogScale(bool logarithmic) {
    if (logarithmic == log_) return;
    log_ = logarithmic;
    update();
}

QString SseBars::ZeroLegend() {
    return QCoreApplication::translate("PlotSSEdata", "SSE 0 (marked at the bottom)");
}

double SseBars::axisValue(double value) const {
    if (!log_) return value;
    return value > 0 ? std::log10(value) : axisY_->min();
}

void SseBars::plotAreaChanged(const QRectF& area) {
    prepareGeometryChange();
    area_ = area;
}

QRectF SseBars::zeroLegendRect() const {
    bool zero = false;
    for (int row = 0; log_ && row < set_->count(); ++row)
        zero = zero || set_->at(row) == 0;
    if (!zero || area_.isEmpty()) return {};
    const QFontMetricsF metrics(axisY_->labelsFont());
    const double pad = metrics.height() / 4;
    const QSizeF size(pad + metrics.height() + pad + metrics.horizontalAdvance(ZeroLegend()) + pad,
                      metrics.height() + 2 * pad);
    std::vector<QRectF> bars;
    for (int row = 0; row < set_->count(); ++row)
        if (const QRectF bar = barRect(row); !bar.isNull() && set_->at(row) != 0) bars.push_back(bar);
    // Along the top of the plot, where bars standing from the bottom reach least, from the right
    // corner leftwards: the first place that covers no bar, else the one that covers least of
    // them (a bar covered to its foot counts as much as its height in the box).
    const double right = area_.right() - size.width() - pad, left = area_.left() + pad;
    const int steps = 64;
    QRectF best;
    double least = -1;
    for (int n = 0; n <= steps; ++n) {
        const double x = right - (right - left) * n / steps;
        const QRectF box(QPointF(std::max(left, x), area_.top() + pad), size);
        double covered = 0;
        for (const QRectF& bar : bars) {
            const QRectF both = box.intersected(bar);
            if (!both.isEmpty()) covered += both.width() * both.height();
        }
        if (least < 0 || covered < least) {
            least = covered;
            best = box;
        }
        if (covered == 0) break;
    }
    // Bars reach the top all along (an SSE that grows to the top decade): below the plot instead,
    // in the chart's bottom right corner, beside the axis title and below the epochs' labels.
    if (least > 0 && parentItem()) {
        const QRectF chart = parentItem()->boundingRect();
        best = QRectF(QPointF(area_.right() - size.width(), chart.bottom() - size.height() - 1), size);
    }
    return best;
}

QRectF SseBars::boundingRect() const {
    // Down to the chart's bottom, where the zero marks' legend goes when every place in the plot
    // covers a bar.
    if (!parentItem()) return area_;
    return QRectF(area_.topLeft(),
                  QPointF(area_.right(), std::max(area_.bottom(), parentItem()->boundingRect().bottom())));
}

int SseBars::rows() const {
    return set_->count();
}

QRectF SseBars::barRect(int row) const {
    const double value = set_->at(row);
    const double xSpan = axisX_->max() - axisX_->min();
    const double ySpan = axisY_->max() - axisY_->min();
    if (!std::isfinite(value) || !(xSpan > 0) || !(ySpan > 0)) return {};
    const double pixelsPerRow = area_.width() / xSpan;
    const double pixelsPerUnit = area_.height() / ySpan;
    const double left = area_.left() + (row - barWidth_ / 2 - axisX_->min()) * pixelsPerRow;
    const double base = area_.bottom() - (axisValue(0) - axisY_->min()) * pixelsPerUnit;
    const double top = area_.bottom() - (axisValue(value) - axisY_->min()) * pixelsPerUnit;
    return QRectF(QPointF(left, std::min(top, base)),
                  QPointF(left + barWidth_ * pixelsPerRow, std::max(top, base)));
}

void SseBars::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const int count = set_->count();
    if (count == 0 || area_.isEmpty()) return;
    std::vector<QRectF> bars, zeros;
    bars.reserve(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row) {
        const QRectF bar = barRect(row);
        if (log_ && set_->at(row) == 0) {
            // No bar reaches down to a logarithm of 0: a dark mark on the bottom says it.
            zeros.push_back(QRectF(bar.left(), area_.bottom() - ZeroMarkPixels, bar.width(), ZeroMarkPixels));
        } else if (!bar.isNull()) {
            bars.push_back(bar);
        }
    }
    painter->save();
    painter->setClipRect(area_, Qt::IntersectClip); // nothing outside the plot, as a series
    painter->setPen(set_->pen());
    painter->setBrush(set_->brush());
    painter->drawRects(bars.data(), static_cast<int>(bars.size()));
    if (!zeros.empty()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(ZeroColour);
        painter->drawRects(zeros.data(), static_cast<int>(zeros.size()));
        painter->setFont(axisY_->labelsFont());
        const QFontMetricsF metrics = painter->fontMetrics();
        const QString text = ZeroLegend();
        const double pad = metrics.height() / 4;
        const QSizeF sample(metrics.height(), ZeroMarkPixels);
        const QRectF box = zeroLegendRect();
        painter->setClipping(false);
        painter->setPen(QPen(Qt::black, 1));
        painter->setBrush(Qt::white);
        painter->drawRect(box);
        painter->setPen(Qt::NoPen);
        painter->setBrush(ZeroColour);
        painter->drawRect(QRectF(QPointF(box.left() + pad, box.center().y() - sample.height() / 2), sample));
        painter->setPen(Qt::black);
        painter->drawText(QRectF(box.left() + 2 * pad + sample.width(), box.top() + pad,
                                 metrics.horizontalAdvance(text) + 1, metrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    painter->restore();
}

} // namespace charts
