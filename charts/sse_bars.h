// The SSE chart's bars, drawn as one item instead of a chart series. A bar series makes a
// graphics object for every bar, and a run that refills 2000 of them each time the chart follows
// it spends far longer making and unmaking objects than the run spends training; this item
// keeps only the numbers and draws every bar in one pass when it is painted.
#pragma once

#include <QGraphicsObject>

class QBarSet;
class QChart;
class QValueAxis;

namespace charts {

class SseBars : public QGraphicsObject {
public:
    // Draws the values of set, bar n (0-based) standing at n on axisX from 0 to its value on
    // axisY, inside chart's plot area; set's pen and brush are the bars' edge and fill. The item
    // belongs to chart; set and the axes must live as long as it.
    SseBars(QChart* chart, const QBarSet* set, const QValueAxis* axisX, const QValueAxis* axisY);

    // On a logarithmic scale the value axis counts decades (10^min to 10^max) and the bars
    // stand from its bottom; an SSE of 0 is marked on the bottom and named in a legend.
    void setLogScale(bool logarithmic);
    bool logScale() const { return log_; }
    // Where a value stands on the value axis: itself, or its decade on a logarithmic scale
    // (the axis' bottom for 0).
    double axisValue(double value) const;
    // The legend of the zero marks, drawn when a logarithmic scale has an SSE of 0.
    static QString ZeroLegend();

    // A bar's width in rows: 1 fills the row, 0.5 leaves an equal gap beside each bar.
    void setBarWidth(double rows);
    double barWidth() const { return barWidth_; }

    // Where bar row stands in the chart's coordinates, or an empty rectangle for a value that
    // has no bar (not a finite number). Not clipped to the plot area.
    QRectF barRect(int row) const;
    // Where the zero marks' legend stands: along the top of the plot, in the place nearest its
    // right corner that covers no bar, else in the chart's bottom right corner below the plot;
    // empty when it is not drawn.
    QRectF zeroLegendRect() const;
    // How many bars there are.
    int rows() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void plotAreaChanged(const QRectF& area);

    const QBarSet* set_;
    const QValueAxis* axisX_;
    const QValueAxis* axisY_;
    QRectF area_;
    double barWidth_ = 0.5;
    bool log_ = false;
};

} // namespace charts
