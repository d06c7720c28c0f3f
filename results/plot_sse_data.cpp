#include "plot_sse_data.h"

#include "axis_labels.h"
#include "dialogs.h"
#include "network_state.h"
#include "number_text.h"
#include "print_job.h"
#include "screens.h"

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

// Text that shows nothing, different for every index: the axis takes each label once only.
QString Blank(int index) {
    QString text;
    for (int n = index + 1; n > 0; n >>= 1)
        text += QChar(n & 1 ? 0x200B : 0x200C);
    return text;
}

// Below this many pixels per bar an outline would swallow the bar it surrounds.
constexpr double ThinBarPixels = 4.0;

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
    rowEpochs_.clear();
    double top = 0;
    for (int n = 1; n <= rows; ++n) {
        rowLabels_ << shell::GeneralNumber(st.SSEHistory(n, 1));
        rowEpochs_.push_back(st.SSEHistory(n, 1));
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
    const double margin = 0.01 * std::max(rows, 1);
    axisX_->setStartValue(-0.5 - margin);
    axisX_->setRange(-0.5 - margin, std::max(rows, 1) - 0.5 + margin);
    axisY_->setRange(0, top > 0 ? top : 1);
    axisY_->applyNiceNumbers();
    axisY_->setMin(0);

    // Before the first layout the plot is about as wide as the control less the value axis.
    labelRows_.clear();
    thinBars_ = false;
    FitToPlotWidth();
    view_->setChart(chart_);
    connect(chart_, &QChart::plotAreaChanged, this, &PlotSSEdata::FitToPlotWidth);

    view_->setVisible(true);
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
    // Labels at round epochs, no two closer than a slot.
    const double rowWidth = plotWidth / std::max(1.0, axisX_->max() - axisX_->min());
    const int gap = static_cast<int>(std::clamp(std::ceil(slot / rowWidth), 1.0, double(std::max(rows, 1))));
    std::vector<int> labelled = results::LabelRows(rowEpochs_, gap);
    if (labelled != labelRows_) {
        labelRows_ = std::move(labelled);
        for (const QString& label : axisX_->categoriesLabels())
            axisX_->remove(label);
        QStringList shown;
        for (int n : labelRows_) {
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
