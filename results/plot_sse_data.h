// The SSE chart: the network's SSE history as a bar chart of SSE against sweeps of training,
// one bar per stored history point, and its printout.
#pragma once

#include "form.h"
#include "sse_chart_export.h"

#include <QStringList>

class QChart;
class QChartView;
class QBarSeries;
class QBarSet;
class QCategoryAxis;
class QValueAxis;

namespace results {

class PlotSSEdata : public shell::Form {
    Q_OBJECT
public:
    PlotSSEdata();

    // The label of every row, history point 1 first: its epoch number as a general number.
    const QStringList& RowLabels() const { return parts_.rowLabels; }
    // The rows (0-based) the axis names: round epochs, as many as fit side by side at the
    // plot's width.
    const std::vector<int>& LabelRows() const { return parts_.labelRows; }

    QChartView* chartView() const { return view_; }
    QChart* chart() const { return chart_; }
    QBarSet* barSet() const { return set_; }
    QCategoryAxis* categoryAxis() const { return axisX_; }
    QValueAxis* valueAxis() const { return axisY_; }

    void PrintThisGraph_Click();
    void CloseThisForm_Click();

private:
    void BuildChart();
    // Keeps bars visible and labels readable at the plot's current width.
    void FitToPlotWidth();

    QChartView* view_ = nullptr;
    QChart* chart_ = nullptr;
    QBarSeries* series_ = nullptr;
    QBarSet* set_ = nullptr;
    QCategoryAxis* axisX_ = nullptr;
    QValueAxis* axisY_ = nullptr;
    SseChart parts_;
};

} // namespace results
