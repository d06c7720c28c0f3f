#include "plot_sse_data.h"

#include "dialogs.h"
#include "network_state.h"
#include "number_text.h"
#include "print_job.h"
#include "screens.h"
#include "sse_chart_export.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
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
        {QStringLiteral("Label1"), Kind::Label, QStringLiteral( "To work with this graph electronically, return to the previous page and create an Excel " "spreadsheet.  The data used to create this graph is saved on one of the worksheets in the " "spreadsheet that is created, and can be used to create a chart that could be imported " "into other software packages, such as a word processor."), 960, 240, 8655, 735, {}, 3},
        {QStringLiteral("SSEgraph"), Kind::Custom, {}, 960, 1080, 8535, 6135, {}, 0},
        {QStringLiteral("PrintThisGraph"), Kind::CommandButton, QStringLiteral("Print The Graph"), 1440, 7560, 2292, 732, FontSpec{Arial, 12, true}, 1},
        {QStringLiteral("CloseThisForm"), Kind::CommandButton, QStringLiteral("Exit This Page"), 6960, 7560, 2292, 732, FontSpec{Arial, 12, true}, 2},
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

} // namespace

PlotSSEdata::PlotSSEdata() : shell::Form(Design()), view_(get<QChartView>(QStringLiteral("SSEgraph"))) {
    connect(get<QPushButton>(QStringLiteral("PrintThisGraph")), &QPushButton::clicked, this,
            &PlotSSEdata::PrintThisGraph_Click);
    connect(get<QPushButton>(QStringLiteral("CloseThisForm")), &QPushButton::clicked, this,
            &PlotSSEdata::CloseThisForm_Click);
    BuildChart();
    view_->setFocus();
    LoadTimeStep();
}

void PlotSSEdata::BuildChart() {
    view_->setVisible(false);
    parts_ = BuildSseChart(mnemra::State(), font());
    chart_ = parts_.chart;
    series_ = parts_.series;
    set_ = parts_.set;
    axisX_ = parts_.axisX;
    axisY_ = parts_.axisY;
    view_->setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));

    // Before the first layout the plot is about as wide as the control less the value axis.
    FitToPlotWidth();
    // The view made a chart of its own when it was created; setChart does not delete it.
    QChart* const replaced = view_->chart();
    view_->setChart(chart_);
    if (replaced != chart_) delete replaced;
    connect(chart_, &QChart::plotAreaChanged, this, &PlotSSEdata::FitToPlotWidth);

    view_->setVisible(true);
}

void PlotSSEdata::FitToPlotWidth() {
    double plotWidth = chart_->plotArea().width();
    if (plotWidth <= 1)
        plotWidth = std::max(1, toPixelsX(twipsRect(QStringLiteral("SSEgraph")).width()) - 120);
    FitSseChart(parts_, plotWidth);
}

void PlotSSEdata::PrintThisGraph_Click() {
    // The chart goes to the clipboard as a picture, and stays there.
    QImage picture = view_->grab().toImage();
    picture.setDotsPerMeterX(static_cast<int>(std::lround(view_->logicalDpiX() / 0.0254)));
    picture.setDotsPerMeterY(static_cast<int>(std::lround(view_->logicalDpiY() / 0.0254)));
    QGuiApplication::clipboard()->setImage(picture);

    // On paper the chart is drawn afresh at the printer's resolution, below the blank line and
    // at the size it has on the screen, instead of the screen's pixels blown up.
    shell::PrintJob job;
    job.Print(QStringLiteral(" "));
    job.PaintDrawing(0, job.CurrentY(), view_->width() * 1440.0 / view_->logicalDpiX(),
                     view_->height() * 1440.0 / view_->logicalDpiY(),
                     [this](QPainter& painter, const QRectF& target) {
                         view_->render(&painter, target, view_->viewport()->rect(), Qt::IgnoreAspectRatio);
                     });
    if (!job.EndDoc()) shell::MsgBox(job.error(), shell::Icon::Warning);
}

void PlotSSEdata::CloseThisForm_Click() {
    shell::Screens::instance().unload(designName());
}

} // namespace results
