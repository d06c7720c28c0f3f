#include "plot_sse_data.h"

#include "accessible_names.h"
#include "atomic_save.h"
#include "chart_colours.h"
#include "chart_print.h"
#include "dialogs.h"
#include "kept_run_lines.h"
#include "kept_runs.h"
#include "network_notice.h"
#include "network_state.h"
#include "number_text.h"
#include "point_readout.h"
#include "run_follower.h"
#include "screen_names.h"
#include "screens.h"
#include "sse_bars.h"
#include "sse_chart_export.h"
#include "sse_history.h"
#include "sse_history_text.h"
#include "training_progress.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <functional>

namespace results {

namespace {

using shell::ControlRow;
using shell::FontSpec;
using shell::Kind;

const QString Arial = QStringLiteral("Arial");

// A chart view that tells how long its drawing took, so that following a run can keep its
// drawing to a fraction of the run's time.
class TimedChartView : public QChartView {
public:
    using QChartView::QChartView;
    std::function<void(qint64)> painted;

protected:
    void paintEvent(QPaintEvent* event) override {
        QElapsedTimer timer;
        timer.start();
        QChartView::paintEvent(event);
        if (painted) painted(timer.elapsed());
    }
};

shell::FormDesign Design() {
    shell::FormDesign d;
    d.name = shell::screen::PlotSSEdata;
    d.caption = QT_TRANSLATE_NOOP("PlotSSEdata", "Graph of SSE as a function of sweeps of training");
    d.clientWidth = 10620;
    d.clientHeight = 9195;
    d.designWidth = 10740;
    d.designHeight = 9600;
    // The design's scroll bars lie a little beyond the client area's edges.
    d.layoutPlaced = shell::LayoutPlacement{QRect(0, 8880, 10305, 330), QRect(10305, 0, 330, 8895),
                                            QRect(10245, 8835, 390, 375)};
    // One design row a line, as the design lists them.
    // clang-format off
    d.controls = {
        //: label of 577 x 49 pixels; it wraps at blanks: keep within it
        {QStringLiteral("Label1"), Kind::Label, QT_TRANSLATE_NOOP("PlotSSEdata", "To work with this graph electronically, use the two save buttons below it.  Save Data... writes the SSE of every point of the graph to a CSV file (columns epoch and sse) that a spreadsheet opens; Save Picture... writes the graph as a PNG or SVG picture that a word processor takes in."), 960, 240, 8655, 735, {}, 3},
        {QStringLiteral("SSEgraph"), Kind::Custom, {}, 960, 1080, 8535, 6135, {}, 0},
        //: button of 152 x 48 pixels; it wraps at blanks: keep within it
        {QStringLiteral("PrintThisGraph"), Kind::CommandButton, QT_TRANSLATE_NOOP("PlotSSEdata", "Print The Graph"), 1440, 7560, 2292, 732, FontSpec{Arial, 12, true}, 1},
        //: button of 152 x 48 pixels; it wraps at blanks: keep within it
        {QStringLiteral("CloseThisForm"), Kind::CommandButton, QT_TRANSLATE_NOOP("PlotSSEdata", "Exit This Page"), 6960, 7560, 2292, 732, FontSpec{Arial, 12, true}, 2},
        // Two buttons added between the designed ones, which stay where they were.
        //: button of 96 x 48 pixels; it wraps at blanks: keep within it
        {QStringLiteral("SaveGraphData"), Kind::CommandButton, QT_TRANSLATE_NOOP("PlotSSEdata", "Save Data..."), 3870, 7560, 1440, 732, FontSpec{Arial, 10, true}, 7},
        //: button of 96 x 48 pixels; it wraps at blanks: keep within it
        {QStringLiteral("SaveGraphPicture"), Kind::CommandButton, QT_TRANSLATE_NOOP("PlotSSEdata", "Save Picture..."), 5430, 7560, 1440, 732, FontSpec{Arial, 10, true}, 8},
        // A line added in the gap between the chart and the buttons, shown only when the
        // history stopped before the run did.
        {QStringLiteral("HistoryLimitNote"), Kind::Label, {}, 960, 7245, 8535, 285, {}, 9, {}, Qt::AlignHCenter | Qt::AlignTop, false},
        // Added in the chart's place, shown instead of it while the memory holds no network
        // trained on the loaded problem.
        {QStringLiteral("NetworkNotice"), Kind::Label, {}, 960, 1080, 8535, 6135, FontSpec{Arial, 12, true}, -1, {}, Qt::AlignCenter, false},
        // Below the buttons, where the design left room: the designed controls stay put.
        //: check box of 400 x 22 pixels, one line beside its mark: keep within it
        {QStringLiteral("LogScale"), Kind::CheckBox, QT_TRANSLATE_NOOP("PlotSSEdata", "Draw the SSE on a logarithmic scale (powers of ten)"), 1440, 8400, 6000, 330, FontSpec{Arial, 10}, 9},
        // Right of the check box, below the exit button: the runs kept for comparison.
        //: button of 112 x 26 pixels; it wraps at blanks: keep within it
        {QStringLiteral("KeepThisRun"), Kind::CommandButton, QT_TRANSLATE_NOOP("PlotSSEdata", "Keep This Run"), 7560, 8340, 1692, 390, FontSpec{Arial, 9, true}, 10},
        //: button of 112 x 26 pixels; it wraps at blanks: keep within it
        {QStringLiteral("RemoveKeptRun"), Kind::CommandButton, QT_TRANSLATE_NOOP("PlotSSEdata", "Remove A Run..."), 7560, 8760, 1692, 390, FontSpec{Arial, 9, true}, 11},
    };
    // clang-format on
    d.customFactory = [](const ControlRow&, QWidget* parent) -> QWidget* {
        auto* view = new TimedChartView(parent);
        view->setFrameShape(QFrame::NoFrame);
        return view;
    };
    return d;
}

} // namespace

PlotSSEdata::PlotSSEdata()
    : shell::Form(Design()), view_(get<QChartView>(QStringLiteral("SSEgraph"))),
      // Before the chart is named: its interface to assistive technology is made as a drawing's.
      readout_(new shell::PointReadout(view_, {[this] { return parts_.bars ? parts_.bars->rows() : 0; },
                                               [this](QPoint at) { return BarAt(at); },
                                               [this](int row) { return BarText(row); }})) {
    shell::SetAccessibleTexts(
        *this,
        {{QStringLiteral("SSEgraph"),
          QCoreApplication::translate("PlotSSEdata", "Chart of the total SSE against training sweeps")}});
    connect(get<QPushButton>(QStringLiteral("PrintThisGraph")), &QPushButton::clicked, this,
            &PlotSSEdata::PrintThisGraph_Click);
    connect(get<QPushButton>(QStringLiteral("CloseThisForm")), &QPushButton::clicked, this,
            &PlotSSEdata::CloseThisForm_Click);
    shell::CloseWithEscape(get<QPushButton>(QStringLiteral("CloseThisForm")));
    connect(get<QPushButton>(QStringLiteral("SaveGraphData")), &QPushButton::clicked, this,
            &PlotSSEdata::SaveGraphData_Click);
    connect(get<QPushButton>(QStringLiteral("SaveGraphPicture")), &QPushButton::clicked, this,
            &PlotSSEdata::SaveGraphPicture_Click);
    connect(get<QCheckBox>(QStringLiteral("LogScale")), &QCheckBox::toggled, this,
            &PlotSSEdata::LogScale_Click);
    connect(get<QPushButton>(QStringLiteral("KeepThisRun")), &QPushButton::clicked, this,
            &PlotSSEdata::KeepThisRun_Click);
    connect(get<QPushButton>(QStringLiteral("RemoveKeptRun")), &QPushButton::clicked, this,
            &PlotSSEdata::RemoveKeptRun_Click);
    // A run going on with the chart open: its new history points join the chart as they are
    // printed, a frame at the most and less often while the chart is dear to draw; the run's
    // end is drawn at once.
    connect(&shell::TrainingProgress::instance(), &shell::TrainingProgress::started, this, [this] {
        // A run on a new network starts its history again from epoch 0.
        if (mnemra::State().NewNetwork == 1) restartPending_ = true;
    });
    follower_ = new RunFollower(this, [this] { FollowHistory(); });
    static_cast<TimedChartView*>(view_)->painted = [this](qint64 ms) { follower_->reportDrawingCost(ms); };
    BuildChart();
    view_->setFocus();
    // It only reads the memory, so its controls answer while a run goes on.
    shell::TrainingProgress::setAnswersDuringRun(this);
    // The old problem's history is not charted as the new one's; the new run is, from its first
    // printout.
    new widgets::NetworkNotice(get<QLabel>(QStringLiteral("NetworkNotice")), mnemra::State(),
                               [this](bool trained) {
                                   view_->setVisible(trained);
                                   if (trained) FollowHistory();
                               });
    growWhenEnlarged(QStringLiteral("SSEgraph"));
    LoadTimeStep();
}

void PlotSSEdata::BuildChart() {
    view_->setVisible(false);
    parts_ = charts::BuildSseChart(mnemra::State(), font());
    view_->setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));

    // Before the first layout the plot is about as wide as the control less the value axis.
    FitToPlotWidth();
    // The view made a chart of its own when it was created; setChart does not delete it.
    QChart* const replaced = view_->chart();
    view_->setChart(parts_.chart);
    if (replaced != parts_.chart) delete replaced;
    connect(parts_.chart, &QChart::plotAreaChanged, this, &PlotSSEdata::FitToPlotWidth);

    widgets::FollowPalette(view_);
    view_->setVisible(true);
    ShowKeptRuns();
    ShowHistoryLimit();
    readout_->refresh();
}

int PlotSSEdata::BarAt(QPoint viewportPoint) const {
    if (!parts_.chart || !parts_.bars) return -1;
    const QPointF at = parts_.chart->mapFromScene(view_->mapToScene(viewportPoint));
    if (!parts_.chart->plotArea().contains(at)) return -1;
    // The bar whose middle is nearest; the bars stand in order along the axis.
    int nearest = -1;
    double distance = 0;
    for (int row = 0; row < parts_.bars->rows(); ++row) {
        const QRectF bar = parts_.bars->barRect(row);
        if (bar.isNull()) continue;
        const double d = std::abs(bar.center().x() - at.x());
        if (nearest < 0 || d < distance) {
            nearest = row;
            distance = d;
        }
    }
    return nearest;
}

QString PlotSSEdata::BarText(int row) const {
    if (!parts_.set || row < 0 || row >= parts_.set->count()) return {};
    const QString epoch = row < parts_.rowLabels.size() ? parts_.rowLabels[row] : QString::number(row + 1);
    //: what the chart says at the bar under the pointer; read aloud and shown beside it
    return QCoreApplication::translate("PlotSSEdata", "Epoch %1: total SSE %2")
        .arg(epoch, shell::SixDigits(parts_.set->at(row)));
}

void PlotSSEdata::FollowHistory() {
    const bool changed = charts::UpdateSseChart(parts_, mnemra::State(), restartPending_);
    restartPending_ = false;
    readout_->refresh();
    // The legend names the run's epochs so far; the kept runs are the axes' to take in again.
    if (changed || parts_.lines->currentLabel() != CurrentRunLabel() ||
        parts_.lines->runs().size() != charts::KeptRunStore::instance().runs().size())
        ShowKeptRuns();
    ShowHistoryLimit();
}

QString PlotSSEdata::CurrentRunLabel() const {
    const mnemra::PublicStuff& st = mnemra::State();
    return charts::KeptRunLabel(st.LearningRule, st.LearningRate, st.EpochCount,
                                shell::TrainingProgress::instance().divergedAt());
}

void PlotSSEdata::ShowKeptRuns() {
    charts::KeptRunStore& store = charts::KeptRunStore::instance();
    // Only while the memory is the loaded problem's: its sizes are then the ones to compare.
    if (widgets::TrainedNetworkLoaded(mnemra::State())) {
        const int dropped = store.dropUnlike(charts::SizesOf(mnemra::State()));
        if (dropped > 0) droppedNote_ = charts::DroppedRunsNote(dropped);
    }
    charts::SetKeptRuns(parts_, store.runs(), CurrentRunLabel());
    FitToPlotWidth();
}

void PlotSSEdata::KeepThisRun_Click() {
    const QString title = QCoreApplication::translate("PlotSSEdata", "Keep This Run");
    if (widgets::RefusedWithoutTrainedNetwork(mnemra::State(), title)) return;
    charts::KeptRunStore& store = charts::KeptRunStore::instance();
    charts::KeptRun run = charts::RunOf(mnemra::State(), shell::TrainingProgress::instance().divergedAt());
    // A run kept twice would only draw its line twice, under two names.
    if (const int kept = store.find(run); kept >= 0) {
        shell::MsgBox(
            QCoreApplication::translate("PlotSSEdata", "This run is kept already, as run %1 of the legend.")
                .arg(shell::PlainInteger(kept + 1)),
            shell::Icon::Information, shell::Buttons::Ok, title);
        return;
    }
    if (store.full()) {
        shell::MsgBox(QCoreApplication::translate("PlotSSEdata",
                                                  "The chart keeps %1 runs at the most; remove one first.")
                          .arg(shell::PlainInteger(charts::KeptRunStore::MaxRuns)),
                      shell::Icon::Warning, shell::Buttons::Ok, title);
        return;
    }
    if (run.points.empty()) {
        shell::MsgBox(QCoreApplication::translate("PlotSSEdata", "This run has no SSE history to keep yet."),
                      shell::Icon::Warning, shell::Buttons::Ok, title);
        return;
    }
    const QString label =
        shell::InputBox(QCoreApplication::translate(
                            "PlotSSEdata", "The kept run is drawn as a line and named in the legend as:"),
                        title, run.label);
    if (label.trimmed().isEmpty()) return; // cancelled
    run.label = label.trimmed();
    store.keep(std::move(run));
    droppedNote_.clear();
    ShowKeptRuns();
    ShowHistoryLimit();
}

void PlotSSEdata::RemoveKeptRun_Click() {
    const QString title = QCoreApplication::translate("PlotSSEdata", "Remove A Run");
    charts::KeptRunStore& store = charts::KeptRunStore::instance();
    if (store.size() == 0) {
        shell::MsgBox(QCoreApplication::translate("PlotSSEdata", "No run is kept."), shell::Icon::Information,
                      shell::Buttons::Ok, title);
        return;
    }
    const QString answer = shell::InputBox(
        QCoreApplication::translate(
            "PlotSSEdata", "The number of the kept run to remove, as the legend numbers it (1 to %1):")
            .arg(shell::PlainInteger(store.size())),
        title, shell::PlainInteger(store.size()));
    if (answer.trimmed().isEmpty()) return; // cancelled
    bool ok = false;
    const int number = QLocale().toInt(answer.trimmed(), &ok);
    if (!ok || !store.remove(number - 1)) {
        shell::MsgBox(
            QCoreApplication::translate("PlotSSEdata", "There is no kept run %1.").arg(answer.trimmed()),
            shell::Icon::Warning, shell::Buttons::Ok, title);
        return;
    }
    droppedNote_.clear();
    ShowKeptRuns();
    ShowHistoryLimit();
}

void PlotSSEdata::ShowHistoryLimit() {
    auto* note = get<QLabel>(QStringLiteral("HistoryLimitNote"));
    QString text = charts::HistoryLimitNote(mnemra::SseHistory(mnemra::State()));
    if (!droppedNote_.isEmpty())
        text = text.isEmpty() ? droppedNote_ : text + QStringLiteral("  ") + droppedNote_;
    if (note->text() != text) note->setText(text);
    note->setVisible(!text.isEmpty());
}

QString PlotSSEdata::StartDirectory() const {
    return lastDirectory_.isEmpty() ? shell::TrainingProgress::instance().startFolder() : lastDirectory_;
}

void PlotSSEdata::SaveGraphData_Click() {
    const QString title = QCoreApplication::translate("PlotSSEdata", "Save Data");
    if (widgets::RefusedWithoutTrainedNetwork(mnemra::State(), title)) return;
    // With runs kept beside this one, the student chooses: all of them in one long table, or
    // this run's table as ever.
    bool allRuns = false;
    if (charts::KeptRunStore::instance().size() > 0) {
        const auto answer = shell::MsgBox(
            QCoreApplication::translate(
                "PlotSSEdata", "Save every run on the chart in one file, with the columns run, label, "
                               "epoch and sse?\r\rYes: the kept runs and this one.  No: this run "
                               "alone, with the columns epoch and sse."),
            shell::Icon::Question, shell::Buttons::YesNoCancel, title, shell::Answer::Yes);
        // Cancel (and Escape) saves nothing: no file dialog follows.
        if (answer == shell::Answer::Cancel) return;
        allRuns = answer == shell::Answer::Yes;
    }
    const QString path = shell::SaveFileBox(
        title,
        QDir(StartDirectory()).filePath(allRuns ? QStringLiteral("sse-runs.csv") : QStringLiteral("sse.csv")),
        {QCoreApplication::translate("PlotSSEdata", "Comma-separated values (*.csv)")});
    if (path.isEmpty()) return;
    lastDirectory_ = QFileInfo(path).absolutePath();
    if (const auto refusal = shell::TrainingProgress::instance().refusalOverTrainingFile(path)) {
        shell::MsgBox(QCoreApplication::translate("PlotSSEdata", "The SSE data could not be saved to %1: %2.")
                          .arg(path, *refusal),
                      shell::Icon::Warning, shell::Buttons::Ok, title);
        return;
    }
    if (allRuns) {
        std::vector<charts::KeptRun> runs = charts::KeptRunStore::instance().runs();
        charts::KeptRun current =
            charts::RunOf(mnemra::State(), shell::TrainingProgress::instance().divergedAt());
        current.label = CurrentRunLabel();
        runs.push_back(std::move(current));
        if (const auto reason = shell::SaveFile(path, charts::LongSseCsv(runs)))
            shell::MsgBox(
                QCoreApplication::translate("PlotSSEdata", "The SSE data could not be saved to %1: %2.")
                    .arg(path, *reason),
                shell::Icon::Warning, shell::Buttons::Ok, title);
        return;
    }
    if (const auto reason = charts::SaveSseHistoryCsv(path, mnemra::State()))
        shell::MsgBox(QCoreApplication::translate("PlotSSEdata", "The SSE data could not be saved to %1: %2.")
                          .arg(path, *reason),
                      shell::Icon::Warning, shell::Buttons::Ok, title);
}

void PlotSSEdata::SaveGraphPicture_Click() {
    const QString title = QCoreApplication::translate("PlotSSEdata", "Save Picture");
    if (widgets::RefusedWithoutTrainedNetwork(mnemra::State(), title)) return;
    const QString path =
        shell::SaveFileBox(title, QDir(StartDirectory()).filePath(QStringLiteral("sse-chart.png")),
                           {QCoreApplication::translate("PlotSSEdata", "PNG picture (*.png)"),
                            QCoreApplication::translate("PlotSSEdata", "SVG picture (*.svg)")});
    if (path.isEmpty()) return;
    lastDirectory_ = QFileInfo(path).absolutePath();
    const widgets::DesignedColours onPaper(view_);
    auto reason = shell::TrainingProgress::instance().refusalOverTrainingFile(path);
    if (!reason) reason = charts::SaveChartPicture(path, view_);
    if (reason)
        shell::MsgBox(QCoreApplication::translate("PlotSSEdata", "The picture could not be saved to %1: %2.")
                          .arg(path, *reason),
                      shell::Icon::Warning, shell::Buttons::Ok, title);
}

void PlotSSEdata::LogScale_Click() {
    // The printout and the saved picture draw the view, so they show the scale it shows.
    charts::SetSseLogScale(parts_, get<QCheckBox>(QStringLiteral("LogScale"))->isChecked());
    FitToPlotWidth();
}

void PlotSSEdata::FitToPlotWidth() {
    double plotWidth = parts_.chart->plotArea().width();
    if (plotWidth <= 1)
        plotWidth = std::max(1, toPixelsX(twipsRect(QStringLiteral("SSEgraph")).width()) - 120);
    charts::FitSseChart(parts_, plotWidth);
}

void PlotSSEdata::PrintThisGraph_Click() {
    if (widgets::RefusedWithoutTrainedNetwork(mnemra::State(),
                                              QCoreApplication::translate("PlotSSEdata", "Print The Graph")))
        return;
    widgets::PrintChartView(view_);
}

void PlotSSEdata::CloseThisForm_Click() {
    shell::Screens::instance().unload(designName());
}

} // namespace results
