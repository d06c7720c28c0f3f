// The SSE chart: the network's SSE history as a bar chart of SSE against sweeps of training,
// one bar per stored history point, and its printout. The history's numbers and the chart's
// picture can be saved, and an open chart follows a run that goes on meanwhile.
#pragma once

#include "form.h"
#include "problem.h"
#include "sse_chart_export.h"

#include <QCategoryAxis>
#include <QPoint>
#include <QStringList>

#include <optional>

class QChart;
class QChartView;
class QBarSet;
class QCategoryAxis;
class QValueAxis;

namespace shell {
class PointReadout;
}

namespace charts {
class KeptRunLines;
}

namespace results {

class RunFollower;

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
    QChart* chart() const { return parts_.chart; }
    QBarSet* barSet() const { return parts_.set; }
    charts::SseBars* bars() const { return parts_.bars; }
    charts::KeptRunLines* keptLines() const { return parts_.lines; }
    QCategoryAxis* categoryAxis() const { return parts_.axisX; }
    QValueAxis* valueAxis() const { return parts_.axisY; }

    void PrintThisGraph_Click();
    void CloseThisForm_Click();
    void SaveGraphData_Click();
    void SaveGraphPicture_Click();
    // The SSE axis on a logarithmic scale or back on the linear one, as the check box says.
    void LogScale_Click();
    // Keeps the run charted now, under a label the student may edit, to be drawn as a line
    // beside the runs that follow; removes a kept run by its number in the legend.
    void KeepThisRun_Click();
    void RemoveKeptRun_Click();
    // The label of the run charted now, as the legend names it.
    QString CurrentRunLabel() const;

    // Brings the chart up to the network's SSE history: adds the points stored since it was
    // drawn, or draws it anew when the history started again.
    void FollowHistory();
    // How the chart follows a run.
    RunFollower* follower() const { return follower_; }
    // The bar the chart reads out to assistive technology.
    shell::PointReadout* readout() const { return readout_; }

private:
    void BuildChart();
    // The line under the chart (HistoryLimitNote) says when the history stopped at its last
    // point while the run went on; it is hidden while the history holds every printout.
    void ShowHistoryLimit();
    // Draws the kept runs over the bars, after dropping those of other sizes than the loaded
    // problem's.
    void ShowKeptRuns();
    // The least SSE any linear memory reaches on the loaded patterns (none without a trained
    // network), and its level line across the run's epochs while the check box asks for it.
    std::optional<double> LeastSse();
    std::optional<charts::KeptRun> LeastSseLine();
    // Keeps bars visible and labels readable at the plot's current width.
    void FitToPlotWidth();
    // The bar nearest a point of the chart's viewport (-1 off the plot), and what it says to
    // assistive technology.
    int BarAt(QPoint viewportPoint) const;
    QString BarText(int row) const;
    // Where the file dialogs open: the directory of the last file saved from this screen.
    QString StartDirectory() const;

    QChartView* view_ = nullptr;
    charts::SseChart parts_;
    QString lastDirectory_;
    bool restartPending_ = false;
    // Said under the chart once kept runs were dropped for a problem of other sizes.
    QString droppedNote_;
    std::optional<double> leastSse_;
    problems::Problem leastSseOf_;
    bool leastLineDrawn_ = false;
    RunFollower* follower_ = nullptr;
    shell::PointReadout* readout_ = nullptr;
};

} // namespace results
