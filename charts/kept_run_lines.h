// The kept runs on the SSE chart: one line each over the current run's bars, in a colour of its
// own, with a legend at the top right of the plot that names the bars and every line, and the
// note that every run starts from zero weights. A diverged run's line ends with a cross. Drawn as
// one item, as the bars are, on the same axes and the same scale.
#pragma once

#include "drawing_colours.h"
#include "kept_runs.h"

#include <QGraphicsObject>

#include <vector>

class QChart;
class QValueAxis;

namespace charts {

class SseBars;

class KeptRunLines : public QGraphicsObject {
public:
    // Stands over bars in chart's plot area.
    KeptRunLines(QChart* chart, const SseBars* bars, const QValueAxis* axisX, const QValueAxis* axisY);

    // The epochs of the bars' rows, against which the runs are positioned by their epochs.
    void setRowEpochs(const std::vector<double>& rowEpochs);
    void setRuns(std::vector<KeptRun> runs, QString currentLabel);
    // The paper the chart is drawn on now: the lines and the legend keep apart from it.
    void setColours(const DrawingColours& colours);
    const std::vector<KeptRun>& runs() const { return runs_; }
    const QString& currentLabel() const { return currentLabel_; }
    // The polyline of run index in the chart's coordinates, one point per history point with a
    // finite SSE.
    QPolygonF linePoints(int index) const;
    // Where the legend stands (empty without kept runs).
    QRectF legendRect() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void plotAreaChanged(const QRectF& area);
    // The legend's lines: the bars first, then the runs in turn.
    QStringList legendLines() const;

    const SseBars* bars_;
    const QValueAxis* axisX_;
    const QValueAxis* axisY_;
    std::vector<double> rowEpochs_;
    QRectF area_;
    std::vector<KeptRun> runs_;
    QString currentLabel_;
    DrawingColours colours_;
};

} // namespace charts
