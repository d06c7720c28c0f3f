/*
 * Draws, over an SSE bar chart, one polyline for each kept run and a boxed legend that names the
 * bars and each run. The item is a child of the chart and takes the chart's plot area as its
 * bounds. A change in either axis range repaints it, and a change of the plot area moves those
 * bounds. Each point's epoch goes through EpochPosition and its SSE through the bars' own
 * axisValue, then onto the plot area by the axes' current ranges, so the lines stay aligned with
 * the bars on either scale.
 */
#include "kept_run_lines.h"

#include "sse_bars.h"

#include <QChart>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace charts {

namespace {
// Over the bars.
constexpr qreal LinesZValue = 6;
// The lines' pen width, and the radius of the dot drawn for a run of one point.
constexpr double LineWidth = 2;
constexpr double CrossPixels = 5;
// The legend's swatch for the bars; on a dark palette it is moved by mark().
const QColor BarFill(200, 200, 200);
} // namespace

KeptRunLines::KeptRunLines(QChart* chart, const SseBars* bars, const QValueAxis* axisX,
                           const QValueAxis* axisY)
    : QGraphicsObject(chart), bars_(bars), axisX_(axisX), axisY_(axisY), area_(chart->plotArea()) {
    setZValue(LinesZValue);
    const auto redraw = [this] { update(); };
    connect(axisX, &QValueAxis::rangeChanged, this, redraw);
    connect(axisY, &QValueAxis::rangeChanged, this, redraw);
    connect(chart, &QChart::plotAreaChanged, this, &KeptRunLines::plotAreaChanged);
}

void KeptRunLines::setRowEpochs(const std::vector<double>& rowEpochs) {
    // Equal epochs change nothing. New epochs only repaint when there are runs, since paint draws
    // nothing without them.
    if (rowEpochs == rowEpochs_) return;
    rowEpochs_ = rowEpochs;
    if (!runs_.empty()) update();
}

void KeptRunLines::setRuns(std::vector<KeptRun> runs, QString currentLabel) {
    prepareGeometryChange();
    runs_ = std::move(runs);
    currentLabel_ = std::move(currentLabel);
    update();
}

void KeptRunLines::setColours(const DrawingColours& colours) {
    colours_ = colours;
    update();
}

// prepareGeometryChange comes before area_ changes, because boundingRect returns area_.
void KeptRunLines::plotAreaChanged(const QRectF& area) {
    prepareGeometryChange();
    area_ = area;
}

QRectF KeptRunLines::boundingRect() const {
    return area_;
}

QPolygonF KeptRunLines::linePoints(int index) const {
    QPolygonF line;
    const double xSpan = axisX_->max() - axisX_->min();
    const double ySpan = axisY_->max() - axisY_->min();
    // No line is made for an index out of range, or for an axis whose span is not positive (NaN
    // included), since the mapping below divides by the span.
    if (index < 0 || index >= static_cast<int>(runs_.size()) || !(xSpan > 0) || !(ySpan > 0)) return line;
    const KeptRun& run = runs_[static_cast<std::size_t>(index)];
    for (const mnemra::SsePoint point : run.points) {
        // A point with no finite SSE is left out, and the line joins its neighbours.
        if (!std::isfinite(point.sse)) continue;
        const double x = EpochPosition(rowEpochs_, point.epoch);
        const double y = bars_->axisValue(point.sse);
        // The mapping is linear in each axis. With x from 0 to 10 on a plot 200 wide starting at
        // 100, x = 5 lands at 200. y is measured up from the bottom, because screen y grows
        // downwards.
        line << QPointF(area_.left() + (x - axisX_->min()) * area_.width() / xSpan,
                        area_.bottom() - (y - axisY_->min()) * area_.height() / ySpan);
    }
    return line;
}

QStringList KeptRunLines::legendLines() const {
    QStringList lines;
    lines << QCoreApplication::translate("PlotSSEdata", "Bars: this run (%1)").arg(currentLabel_);
    for (std::size_t n = 0; n < runs_.size(); ++n)
        lines << QStringLiteral("%1. %2").arg(n + 1).arg(runs_[n].label);
    return lines;
}

QRectF KeptRunLines::legendRect() const {
    if (runs_.empty()) return {};
    const QFontMetricsF metrics(axisY_->labelsFont());
    // Sizes come from the y axis' label font, which paint also uses: a quarter line of padding and
    // a sample two lines wide.
    const double pad = metrics.height() / 4;
    const double sample = 2 * metrics.height();
    double widest = 0;
    for (const QString& line : legendLines())
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // The text may widen the box to about 62% of the plot's width: at the cap, width comes to 0.62
    // * area width + pad.
    const double textWidth = std::min(widest, std::max(sample, 0.62 * area_.width() - sample - 3 * pad));
    const double width = pad + sample + 2 * pad + textWidth + pad;
    // The note is wrapped to the box's inner width with a height no note reaches, so none of it is
    // cut.
    const QRectF note = metrics.boundingRect(QRectF(0, 0, width - 2 * pad, 1e6),
                                             Qt::TextWordWrap | Qt::AlignLeft, ZeroWeightsNote());
    const double height = pad + (runs_.size() + 1) * metrics.height() + pad + note.height() + pad;
    // Below the zero marks' legend, which stands in the top right corner on a logarithmic scale.
    const double top = area_.top() + pad + (bars_->logScale() ? metrics.height() + 3 * pad : 0);
    const double bottom = area_.bottom() - pad - height;
    const double right = area_.right() - width - pad;
    const double left = area_.left() + pad;
    // The place that hides the least of the lines' points and the bars, the top right one first.
    const double middle = std::max(top, (top + bottom) / 2);
    // Only a strictly smaller count replaces the best place, so a tie keeps the earlier place in
    // this list.
    const QRectF corners[] = {QRectF(right, top, width, height),    QRectF(left, top, width, height),
                              QRectF(right, middle, width, height), QRectF(left, middle, width, height),
                              QRectF(right, bottom, width, height), QRectF(left, bottom, width, height)};
    // The lines sampled along their segments, so that a box across a long segment counts too.
    std::vector<QPointF> points;
    for (int n = 0; n < static_cast<int>(runs_.size()); ++n) {
        const QPolygonF line = linePoints(n);
        for (qsizetype p = 0; p < line.size(); ++p) {
            points.push_back(line[p]);
            if (p + 1 == line.size()) break;
            // This samples about every four pixels, up to 64 steps per segment. A 100-pixel
            // segment gets 24 points between its ends; one shorter than 8 pixels gets none.
            const int steps = std::clamp(static_cast<int>(QLineF(line[p], line[p + 1]).length() / 4), 0, 64);
            for (int step = 1; step < steps; ++step)
                points.push_back(line[p] + (line[p + 1] - line[p]) * (double(step) / steps));
        }
    }
    std::vector<QRectF> bars;
    for (int row = 0; row < bars_->rows(); ++row)
        if (const QRectF bar = bars_->barRect(row); !bar.isNull()) bars.push_back(bar);
    QRectF best = corners[0];
    long fewest = -1;
    for (const QRectF& corner : corners) {
        // Each line sample inside a place counts one, and each bar that the place overlaps counts
        // one.
        long hidden = 0;
        for (const QPointF& point : points)
            hidden += corner.contains(point);
        for (const QRectF& bar : bars)
            hidden += corner.intersects(bar);
        if (fewest < 0 || hidden < fewest) {
            fewest = hidden;
            best = corner;
        }
    }
    return best;
}

void KeptRunLines::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (runs_.empty() || area_.isEmpty()) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Clipping to the plot area keeps a line beyond the axes' ranges from running over the axes.
    painter->setClipRect(area_, Qt::IntersectClip);
    for (int n = 0; n < static_cast<int>(runs_.size()); ++n) {
        const QPolygonF line = linePoints(n);
        if (line.isEmpty()) continue;
        // Each run's colour comes from its index and is raised to mark contrast against the paper
        // on a dark palette.
        QPen pen(colours_.mark(KeptRunColour(n), colours_.paper), LineWidth);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter->setPen(pen);
        painter->drawPolyline(line);
        // A polyline of one point draws nothing, so that run gets a dot.
        if (line.size() == 1) painter->drawEllipse(line.front(), LineWidth, LineWidth);
        if (runs_[static_cast<std::size_t>(n)].divergedAt) {
            // Where the run stopped: its last stored point.
            const QPointF end = line.back();
            painter->drawLine(end + QPointF(-CrossPixels, -CrossPixels),
                              end + QPointF(CrossPixels, CrossPixels));
            painter->drawLine(end + QPointF(-CrossPixels, CrossPixels),
                              end + QPointF(CrossPixels, -CrossPixels));
        }
    }

    QRectF box = legendRect();
    painter->setFont(axisY_->labelsFont());
    const QFontMetricsF metrics = painter->fontMetrics();
    const double pad = metrics.height() / 4;
    const double sample = 2 * metrics.height();
    // The note as this painter wraps it: the box ends below its last line.
    const double noteHeight = painter
                                  ->boundingRect(QRectF(0, 0, box.width() - 2 * pad, 1e6),
                                                 Qt::TextWordWrap | Qt::AlignLeft, ZeroWeightsNote())
                                  .height();
    const double needed = pad + (runs_.size() + 1) * metrics.height() + pad + noteHeight + pad;
    // A box in the lower half keeps its bottom and grows or shrinks upward, so it stays inside the
    // plot. A box in the upper half keeps its top.
    if (box.top() > area_.center().y()) box.setTop(box.bottom() - needed);
    box.setHeight(needed);
    // As designed on white paper; on a dark palette the legend is of the chart's paper and ink.
    const QColor paper = colours_.dark ? colours_.paper : QColor(Qt::white);
    const QColor ink = colours_.dark ? colours_.ink : QColor(Qt::black);
    painter->setPen(QPen(ink, 1));
    painter->setBrush(paper);
    painter->drawRect(box);
    const QStringList lines = legendLines();
    const double textLeft = box.left() + 3 * pad + sample;
    const double textWidth = box.right() - pad - textLeft;
    for (int n = 0; n < lines.size(); ++n) {
        const double y = box.top() + pad + n * metrics.height();
        const double middle = y + metrics.height() / 2;
        if (n == 0) {
            painter->setPen(QPen(ink, 1));
            painter->setBrush(colours_.mark(BarFill, paper));
            // Row 0 is a filled bar a third of the sample wide, in the sample's middle third, a
            // pad short of the row at the top and at the bottom.
            painter->drawRect(
                QRectF(box.left() + pad + sample / 3, y + pad, sample / 3, metrics.height() - 2 * pad));
        } else {
            QPen pen(colours_.mark(KeptRunColour(n - 1), paper), LineWidth);
            painter->setPen(pen);
            painter->drawLine(QPointF(box.left() + pad, middle), QPointF(box.left() + pad + sample, middle));
            if (runs_[static_cast<std::size_t>(n - 1)].divergedAt) {
                const QPointF end(box.left() + pad + sample, middle);
                const double c = CrossPixels * 0.8;
                painter->drawLine(end + QPointF(-c, -c), end + QPointF(c, c));
                painter->drawLine(end + QPointF(-c, c), end + QPointF(c, -c));
            }
        }
        painter->setPen(ink);
        // A label longer than the room ends in an ellipsis rather than running past the box.
        const QString text = metrics.elidedText(lines[n], Qt::ElideRight, textWidth);
        painter->drawText(QRectF(textLeft, y, textWidth + 1, metrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    const double noteTop = box.top() + pad + lines.size() * metrics.height() + pad;
    // On a dark palette the note's grey is raised to readable contrast, as text rather than as a
    // mark.
    painter->setPen(colours_.text(QColor(60, 60, 60), paper));
    painter->drawText(QRectF(box.left() + pad, noteTop, box.width() - 2 * pad, box.bottom() - noteTop),
                      Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, ZeroWeightsNote());
    painter->restore();
}

} // namespace charts
