#include "plot_sse_data.h"

#include "dialogs.h"
#include "network_state.h"
#include "number_text.h"
#include "print_job.h"
#include "screens.h"
#include "sse_chart_export.h"
#include "training_progress.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace results {

namespace {

using shell::ControlRow;
using shell::FontSpec;
using shell::Kind;

const QString Arial = QStringLiteral("Arial");

shell::FormDesign Design() {
    shell::FormDesign d;
    d.name = QStringLiteral("PlotSSEdata");
    d.caption = QStringLiteral("Graph of SSE as a function of sweeps of training");
    d.clientWidth = 10620;
    d.clientHeight = 9195;
    d.designWidth = 10740;
    d.designHeight = 9600;
    d.cornerWidth = 390;
    d.cornerHeight = 375;
    // One design row a line, as the design lists them.
    // clang-format off
    d.controls = {
        {QStringLiteral("Label1"), Kind::Label, QStringLiteral("To work with this graph electronically, use the two save buttons below it.  Save Data... writes the SSE of every point of the graph to a CSV file (columns epoch and sse) that a spreadsheet opens; Save Picture... writes the graph as a PNG or SVG picture that a word processor takes in."), 960, 240, 8655, 735, {}, 3},
        {QStringLiteral("SSEgraph"), Kind::Custom, {}, 960, 1080, 8535, 6135, {}, 0},
        {QStringLiteral("PrintThisGraph"), Kind::CommandButton, QStringLiteral("Print The Graph"), 1440, 7560, 2292, 732, FontSpec{Arial, 12, true}, 1},
        {QStringLiteral("CloseThisForm"), Kind::CommandButton, QStringLiteral("Exit This Page"), 6960, 7560, 2292, 732, FontSpec{Arial, 12, true}, 2},
        // Two buttons added between the designed ones, which stay where they were.
        {QStringLiteral("SaveGraphData"), Kind::CommandButton, QStringLiteral("Save Data..."), 3870, 7560, 1440, 732, FontSpec{Arial, 10, true}, 7},
        {QStringLiteral("SaveGraphPicture"), Kind::CommandButton, QStringLiteral("Save Picture..."), 5430, 7560, 1440, 732, FontSpec{Arial, 10, true}, 8},
        {QStringLiteral("HorFormScroll"), Kind::HScrollBar, {}, 0, 8880, 10305, 330, {}, 4},
        {QStringLiteral("VerFormScroll"), Kind::VScrollBar, {}, 10305, 0, 330, 8895, {}, 5},
        {QStringLiteral("Corner"), Kind::PictureBox, {}, 10245, 8835, 390, 375, {}, 6},
    };
    // clang-format on
    d.customFactory = [](const ControlRow&, QWidget* parent) -> QWidget* {
        auto* view = new QChartView(parent);
        view->setFrameShape(QFrame::NoFrame);
        return view;
    };
    return d;
}

// Text that shows nothing, different for every index: the axis takes each label once only.
QString Blank(int index) {
    QString text;
    for (int n = index + 1; n > 0; n >>= 1)
        text += QChar(n & 1 ? 0x200B : 0x200C);
    return text;
}

// Both NaN, or equal.
bool SameValue(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Below this many pixels per bar an outline would swallow the bar it surrounds.
constexpr double ThinBarPixels = 4.0;

} // namespace

PlotSSEdata::PlotSSEdata() : shell::Form(Design()), view_(get<QChartView>(QStringLiteral("SSEgraph"))) {
    connect(get<QPushButton>(QStringLiteral("PrintThisGraph")), &QPushButton::clicked, this,
            &PlotSSEdata::PrintThisGraph_Click);
    connect(get<QPushButton>(QStringLiteral("CloseThisForm")), &QPushButton::clicked, this,
            &PlotSSEdata::CloseThisForm_Click);
    connect(get<QPushButton>(QStringLiteral("SaveGraphData")), &QPushButton::clicked, this,
            &PlotSSEdata::SaveGraphData_Click);
    connect(get<QPushButton>(QStringLiteral("SaveGraphPicture")), &QPushButton::clicked, this,
            &PlotSSEdata::SaveGraphPicture_Click);
    // A run going on with the chart open: its new history points join the chart as they come.
    auto& progress = shell::TrainingProgress::instance();
    connect(&progress, &shell::TrainingProgress::started, this, [this] {
        // A run on a new network starts its history again from epoch 0.
        if (mnemra::State().NewNetwork == 1) restartPending_ = true;
    });
    connect(&progress, &shell::TrainingProgress::advanced, this, &PlotSSEdata::FollowHistory);
    connect(&progress, &shell::TrainingProgress::finished, this, &PlotSSEdata::FollowHistory);
    BuildChart();
    view_->setFocus();
    LoadTimeStep();
}

void PlotSSEdata::BuildChart() {
    view_->setVisible(false);

    // A chart of default settings, made a bar chart of one series.
    chart_ = new QChart;
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->legend()->hide();
    series_ = new QBarSeries;
    set_ = new QBarSet(QString());

    // Style: grey bars with black edges, no grid, no plot wall, a white backdrop.
    set_->setPen(QPen(Qt::black));
    set_->setBrush(QColor(200, 200, 200));
    // The bars stand at 0 .. rows-1 on a value axis that names only the rows it has room
    // for: a category axis with one label item per row builds thousands of text items and
    // draws nothing at all once a row is narrower than two pixels.
    axisX_ = new QCategoryAxis;
    axisX_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axisY_ = new QValueAxis;
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(axisX_), static_cast<QAbstractAxis*>(axisY_)}) {
        axis->setGridLineVisible(false);
        axis->setMinorGridLineVisible(false);
    }
    chart_->setPlotAreaBackgroundVisible(false);
    chart_->setBackgroundVisible(true);
    chart_->setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
    chart_->setBackgroundRoundness(0);
    // Narrow margins leave the title its whole line at the designed width.
    chart_->setMargins(QMargins(6, 4, 6, 4));
    chart_->layout()->setContentsMargins(0, 0, 0, 0);
    chart_->setDropShadowEnabled(false);
    view_->setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));

    // Title at the top.
    chart_->setTitleFont(shell::MakeFont(FontSpec{Arial, 14}, font()));
    chart_->setTitle(QStringLiteral("Total Sum Of Squared Error As A Function Of Training Sweeps"));

    // Axes. The value axis title of a left axis is written vertically.
    axisX_->setTitleText(QStringLiteral("Sweeps Of Training"));
    axisX_->setTruncateLabels(false);
    axisX_->setLineVisible(true);
    axisY_->setTitleText(QStringLiteral("Network SSE"));

    // Data: one row per history point, labelled with its epoch. The set takes all values at
    // once, so the chart lays itself out once instead of once per bar.
    const mnemra::PublicStuff& st = mnemra::State();
    const int rows =
        std::clamp<int>(st.SSEPointCount, 0, std::min(mnemra::MaxHistoryPoints, st.SSEHistory.Upper1()));
    QList<qreal> values;
    values.reserve(rows);
    rowLabels_.clear();
    rowLabels_.reserve(rows);
    double top = 0;
    for (int n = 1; n <= rows; ++n) {
        rowLabels_ << shell::GeneralNumber(st.SSEHistory(n, 1));
        const double sse = st.SSEHistory(n, 2);
        values << sse;
        if (std::isfinite(sse)) top = std::max(top, sse);
    }
    set_->append(values);
    series_->append(set_);

    chart_->addSeries(series_);
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    series_->attachAxis(axisX_);
    series_->attachAxis(axisY_);
    // A margin of one hundredth of the width on each side keeps the first bar clear of the
    // value axis line, which would otherwise hide it when the bars are thinner than a pixel.
    SetAxisRanges(rows, top);

    // Before the first layout the plot is about as wide as the control less the value axis.
    labelStride_ = 0;
    thinBars_ = false;
    FitToPlotWidth();
    view_->setChart(chart_);
    connect(chart_, &QChart::plotAreaChanged, this, &PlotSSEdata::FitToPlotWidth);

    view_->setVisible(true);
}

void PlotSSEdata::SetAxisRanges(int rows, double top) {
    const double margin = 0.01 * std::max(rows, 1);
    axisX_->setStartValue(-0.5 - margin);
    axisX_->setRange(-0.5 - margin, std::max(rows, 1) - 0.5 + margin);
    axisY_->setRange(0, top > 0 ? top : 1);
    // Nice numbers depend on the tick count they left last time; a chart that grows during a run
    // gets the axis a chart drawn afresh would.
    axisY_->setTickCount(5);
    axisY_->applyNiceNumbers();
    axisY_->setMin(0);
}

void PlotSSEdata::FollowHistory() {
    const mnemra::PublicStuff& st = mnemra::State();
    const int rows =
        std::clamp<int>(st.SSEPointCount, 0, std::min(mnemra::MaxHistoryPoints, st.SSEHistory.Upper1()));
    int shown = static_cast<int>(rowLabels_.size());
    // A history that started again (a new network) or no longer ends where the chart does is
    // drawn anew; otherwise only the points stored since are added.
    const bool moved = shown > 0 && (shell::GeneralNumber(st.SSEHistory(shown, 1)) != rowLabels_.back() ||
                                     !SameValue(st.SSEHistory(shown, 2), set_->at(shown - 1)));
    if (restartPending_ || rows < shown || moved) {
        restartPending_ = false;
        set_->remove(0, set_->count());
        rowLabels_.clear();
        shown = 0;
    }
    if (rows == shown) return;
    QList<qreal> values;
    values.reserve(rows - shown);
    for (int n = shown + 1; n <= rows; ++n) {
        rowLabels_ << shell::GeneralNumber(st.SSEHistory(n, 1));
        values << st.SSEHistory(n, 2);
    }
    set_->append(values);
    double top = 0;
    for (int n = 1; n <= rows; ++n)
        if (std::isfinite(st.SSEHistory(n, 2))) top = std::max(top, st.SSEHistory(n, 2));
    SetAxisRanges(rows, top);
    // New labels and bar widths for the new number of rows.
    labelStride_ = 0;
    FitToPlotWidth();
}

QString PlotSSEdata::StartDirectory() const {
    return lastDirectory_.isEmpty() ? QDir::currentPath() : lastDirectory_;
}

void PlotSSEdata::SaveGraphData_Click() {
    const QString title = QStringLiteral("Save Data");
    const QString path = shell::SaveFileBox(title, QDir(StartDirectory()).filePath(QStringLiteral("sse.csv")),
                                            {QStringLiteral("Comma-separated values (*.csv)")});
    if (path.isEmpty()) return;
    lastDirectory_ = QFileInfo(path).absolutePath();
    if (const auto reason = SaveSseHistoryCsv(path, mnemra::State()))
        shell::MsgBox(QStringLiteral("The SSE data could not be saved to %1: %2.").arg(path, *reason),
                      shell::Icon::Warning, shell::Buttons::Ok, title);
}

void PlotSSEdata::SaveGraphPicture_Click() {
    const QString title = QStringLiteral("Save Picture");
    const QString path =
        shell::SaveFileBox(title, QDir(StartDirectory()).filePath(QStringLiteral("sse-chart.png")),
                           {QStringLiteral("PNG picture (*.png)"), QStringLiteral("SVG picture (*.svg)")});
    if (path.isEmpty()) return;
    lastDirectory_ = QFileInfo(path).absolutePath();
    if (const auto reason = SaveChartPicture(path, view_))
        shell::MsgBox(QStringLiteral("The picture could not be saved to %1: %2.").arg(path, *reason),
                      shell::Icon::Warning, shell::Buttons::Ok, title);
}

void PlotSSEdata::FitToPlotWidth() {
    const int rows = static_cast<int>(rowLabels_.size());
    double plotWidth = chart_->plotArea().width();
    if (plotWidth <= 1)
        plotWidth = std::max(1, toPixelsX(twipsRect(QStringLiteral("SSEgraph")).width()) - 120);

    // Only as many labels as fit side by side, each with room for the widest one.
    const QFontMetricsF metrics(axisX_->labelsFont());
    double widest = 0;
    for (int n = 0; n < rows; n += std::max(1, rows / 64))
        widest = std::max(widest, metrics.horizontalAdvance(rowLabels_[n]));
    if (rows > 0) widest = std::max(widest, metrics.horizontalAdvance(rowLabels_.back()));
    const double slot = widest + metrics.horizontalAdvance(QStringLiteral("00"));
    const int fit = std::max(1, static_cast<int>(plotWidth / std::max(1.0, slot)));
    const int stride = std::max(1, (rows + fit - 1) / fit);
    if (stride != labelStride_) {
        labelStride_ = stride;
        for (const QString& label : axisX_->categoriesLabels())
            axisX_->remove(label);
        QStringList shown;
        for (int n = 0; n < rows; n += stride) {
            // Epoch numbers never repeat in a history; should one do so, it still gets its label.
            QString label = rowLabels_[n];
            if (shown.contains(label)) label += Blank(n);
            shown << label;
            axisX_->append(label, n);
        }
    }

    const bool thin = rows > 0 && plotWidth / rows < ThinBarPixels;
    if (thin != thinBars_) {
        thinBars_ = thin;
        // A hairline in the fill colour: a bar narrower than a pixel still draws one pixel, so
        // no bar disappears between the pixel centres (a black edge would hide the fill).
        QPen hairline(QColor(200, 200, 200), 0);
        hairline.setCosmetic(true);
        set_->setPen(thin ? hairline : QPen(Qt::black));
        series_->setBarWidth(thin ? 1.0 : 0.5);
    }
}

void PlotSSEdata::PrintThisGraph_Click() {
    // The chart goes to the clipboard as a picture, and stays there.
    QImage picture = view_->grab().toImage();
    picture.setDotsPerMeterX(static_cast<int>(std::lround(view_->logicalDpiX() / 0.0254)));
    picture.setDotsPerMeterY(static_cast<int>(std::lround(view_->logicalDpiY() / 0.0254)));
    QGuiApplication::clipboard()->setImage(picture);

    shell::PrintJob job;
    job.Print(QStringLiteral(" "));
    job.PaintPicture(QGuiApplication::clipboard()->image(), 0, 0);
    if (!job.EndDoc()) shell::MsgBox(job.error(), shell::Icon::Warning);
}

void PlotSSEdata::CloseThisForm_Click() {
    shell::Screens::instance().unload(designName());
}

} // namespace results
