#include "sse_chart_export.h"

#include "atomic_save.h"
#include "axis_labels.h"
#include "design.h"
#include "fonts.h"
#include "kept_run_lines.h"
#include "number_text.h"
#include "sse_bars.h"
#include "sse_history.h"
#include "sse_value_axis.h"

#include <QBarSet>
#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QSvgGenerator>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace charts {

namespace {

// Text that shows nothing, different for every index: the axis takes each label once only.
QString Blank(int index) {
    QString text;
    for (int n = index + 1; n > 0; n >>= 1)
        text += QChar(n & 1 ? 0x200B : 0x200C);
    return text;
}

// Below this many pixels per bar an outline would swallow the bar it surrounds.
constexpr double ThinBarPixels = 4.0;

// PNG pictures carry twice the chart's pixels, so they stay sharp when scaled into a document.
constexpr int PngScale = 2;

const char* const ChartTitle =
    QT_TRANSLATE_NOOP("PlotSSEdata", "Total Sum Of Squared Error As A Function Of Training Sweeps");

// The SVG's title element as text: the generator writes it as given, so a chart title in rich
// text (a second line under the first) or with a character such as & or < would make a file that
// no reader takes.
QString SvgTitle(const QString& title) {
    QString plain = Qt::mightBeRichText(title) ? QTextDocumentFragment::fromHtml(title).toPlainText() : title;
    for (const QChar separator :
         {QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator), QChar(u'\n')})
        plain.replace(separator, QLatin1Char(' '));
    return plain.simplified().toHtmlEscaped();
}

// A picture of size logical pixels at dpi dots per inch, drawn by draw: a PNG at PngScale times
// the pixels, or an SVG whose lines and texts stay vectors. Placed in a document or printed,
// either keeps the chart's size on the screen.
QByteArray PaintPicture(QSize size, int dpi, PictureFormat format, const QString& title,
                        const std::function<void(QPainter&)>& draw) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == PictureFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(dpi);
        svg.setTitle(SvgTitle(title));
        QPainter painter(&svg);
        draw(painter);
    } else {
        QImage image(size * PngScale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(PngScale);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            draw(painter);
        }
        const int dotsPerMetre = static_cast<int>(std::lround(dpi * PngScale / 0.0254));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        image.save(&buffer, "PNG");
    }
    return bytes;
}

// Both NaN, or equal.
bool SameValue(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

void SetRanges(SseChart& c, int rows, double top) {
    // Kept runs longer than this one, or higher, widen the axes to take them in.
    double last = std::max(rows, 1) - 0.5;
    if (c.lines) c.lines->setRowEpochs(c.rowEpochs);
    if (c.lines)
        for (const KeptRun& run : c.lines->runs())
            for (const mnemra::SsePoint point : run.points) {
                last = std::max(last, EpochPosition(c.rowEpochs, point.epoch) + 0.5);
                if (std::isfinite(point.sse)) top = std::max(top, point.sse);
            }
    // A margin of one hundredth of the width on each side keeps the first bar clear of the
    // value axis line, which would otherwise hide it when the bars are thinner than a pixel.
    const double margin = 0.01 * (last + 0.5);
    c.axisX->setStartValue(-0.5 - margin);
    c.axisX->setRange(-0.5 - margin, last + margin);
    SetValueRange(c, top);
}

} // namespace

QByteArray ChartPicture(QSize size, int dpi, PictureFormat format, const QString& title,
                        const std::function<void(QPainter&)>& draw) {
    return PaintPicture(size, dpi, format, title, draw);
}

SseChart BuildSseChart(const mnemra::PublicStuff& st, const QFont& baseFont) {
    SseChart c;
    // A chart of default settings with one row of bars.
    c.chart = new QChart;
    c.chart->setAnimationOptions(QChart::NoAnimation);
    // The value axis writes its numbers as the status lines and reports do: with the regional
    // decimal mark ("2,5" under German settings).
    c.chart->setLocalizeNumbers(true);
    c.chart->legend()->hide();
    c.set = new QBarSet(QString(), c.chart);

    // Style: grey bars with black edges, no grid, no plot wall, a white backdrop.
    c.set->setPen(QPen(Qt::black));
    c.set->setBrush(QColor(200, 200, 200));
    // The bars stand at 0 .. rows-1 on a value axis that names only the rows it has room
    // for: a category axis with one label item per row builds thousands of text items and
    // draws nothing at all once a row is narrower than two pixels.
    c.axisX = new QCategoryAxis;
    c.axisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    c.axisY = new QCategoryAxis;
    c.axisY->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    c.axisY->setTruncateLabels(false);
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(c.axisX), static_cast<QAbstractAxis*>(c.axisY)}) {
        axis->setGridLineVisible(false);
        axis->setMinorGridLineVisible(false);
    }
    c.chart->setPlotAreaBackgroundVisible(false);
    c.chart->setBackgroundVisible(true);
    c.chart->setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
    c.chart->setBackgroundRoundness(0);
    // Narrow margins leave the title its whole line at the designed width.
    c.chart->setMargins(QMargins(6, 4, 6, 4));
    c.chart->layout()->setContentsMargins(0, 0, 0, 0);
    c.chart->setDropShadowEnabled(false);

    // Title at the top.
    c.chart->setTitleFont(shell::MakeFont(shell::FontSpec{QStringLiteral("Arial"), 14}, baseFont));
    c.chart->setTitle(QCoreApplication::translate("PlotSSEdata", ChartTitle));

    // Axes. The value axis title of a left axis is written vertically.
    c.axisX->setTitleText(QCoreApplication::translate("PlotSSEdata", "Sweeps Of Training"));
    c.axisX->setTruncateLabels(false);
    c.axisX->setLineVisible(true);
    c.axisY->setTitleText(QCoreApplication::translate("PlotSSEdata", "Network SSE"));

    // Data: one row per history point, labelled with its epoch. The set takes all values at
    // once, so the chart lays itself out once instead of once per bar.
    const mnemra::SseHistory history(st);
    const int rows = history.size();
    QList<qreal> values;
    values.reserve(rows);
    c.rowLabels.reserve(rows);
    c.rowEpochs.reserve(static_cast<std::size_t>(rows));
    double top = 0;
    const QLocale locale; // made once: a long history has thousands of labels
    for (const mnemra::SsePoint point : history) {
        c.rowLabels << shell::GeneralNumber(point.epoch, locale);
        c.rowEpochs.push_back(point.epoch);
        values << point.sse;
        if (std::isfinite(point.sse)) top = std::max(top, point.sse);
    }
    c.set->append(values);

    c.chart->addAxis(c.axisX, Qt::AlignBottom);
    c.chart->addAxis(c.axisY, Qt::AlignLeft);
    c.bars = new SseBars(c.chart, c.set, c.axisX, c.axisY);
    c.lines = new KeptRunLines(c.chart, c.bars, c.axisX, c.axisY);
    SetRanges(c, rows, top);
    return c;
}

std::vector<double> ChartValues(const SseChart& c) {
    std::vector<double> values(static_cast<std::size_t>(c.set->count()));
    for (int n = 0; n < c.set->count(); ++n)
        values[static_cast<std::size_t>(n)] = c.set->at(n);
    if (c.lines)
        for (const KeptRun& run : c.lines->runs())
            for (const mnemra::SsePoint point : run.points)
                values.push_back(point.sse);
    return values;
}

void SetKeptRuns(SseChart& c, std::vector<KeptRun> runs, const QString& currentLabel) {
    c.lines->setRuns(std::move(runs), currentLabel);
    double top = 0;
    for (int n = 0; n < c.set->count(); ++n)
        if (std::isfinite(c.set->at(n))) top = std::max(top, c.set->at(n));
    SetRanges(c, c.set->count(), top);
    c.labelRows.clear();
    c.ticks.clear();
}

bool UpdateSseChart(SseChart& c, const mnemra::PublicStuff& st, bool restart) {
    const mnemra::SseHistory history(st);
    const int rows = history.size();
    int shown = static_cast<int>(c.rowLabels.size());
    const QLocale locale;
    const bool moved =
        shown > 0 &&
        (shown > rows || shell::GeneralNumber(history[shown - 1].epoch, locale) != c.rowLabels.back() ||
         !SameValue(history[shown - 1].sse, c.set->at(shown - 1)));
    if (restart || moved) {
        if (shown == 0 && rows == 0) return false;
        c.set->remove(0, c.set->count());
        c.rowLabels.clear();
        c.rowEpochs.clear();
        shown = 0;
    } else if (rows == shown) {
        return false;
    }
    QList<qreal> values;
    values.reserve(rows - shown);
    for (int n = shown; n < rows; ++n) {
        c.rowLabels << shell::GeneralNumber(history[n].epoch, locale);
        c.rowEpochs.push_back(history[n].epoch);
        values << history[n].sse;
    }
    c.set->append(values);
    double top = 0;
    for (const mnemra::SsePoint point : history)
        if (std::isfinite(point.sse)) top = std::max(top, point.sse);
    SetRanges(c, rows, top);
    // The labelled rows name rows of the history shown before; the next fit chooses them
    // afresh. The bars' pen and width follow at that fit too, should the new number of rows
    // make them thin or wide.
    c.labelRows.clear();
    c.ticks.clear();
    return true;
}

void FitSseChart(SseChart& c, double plotWidth) {
    const int rows = static_cast<int>(c.rowLabels.size());
    plotWidth = std::max(1.0, plotWidth);

    // Only as many labels as fit side by side, each with room for the widest one.
    const QFontMetricsF metrics(c.axisX->labelsFont());
    double widest = 0;
    for (int n = 0; n < rows; n += std::max(1, rows / 64))
        widest = std::max(widest, metrics.horizontalAdvance(c.rowLabels[n]));
    if (rows > 0) widest = std::max(widest, metrics.horizontalAdvance(c.rowLabels.back()));
    const double slot = widest + metrics.horizontalAdvance(QStringLiteral("00"));
    // Labels at round epochs, no two closer than a slot.
    const double rowWidth = plotWidth / std::max(1.0, c.axisX->max() - c.axisX->min());
    const int gap = static_cast<int>(std::clamp(std::ceil(slot / rowWidth), 1.0, double(std::max(rows, 1))));
    std::vector<EpochTick> ticks = EpochTicks(c.rowEpochs, gap);
    // A kept run longer than this one widens the axis past the last bar: the epochs are marked on
    // there, as far apart as the last two ticks, at the epochs its line is drawn at (the last two
    // rows' spacing carried on), as far as the longest line goes.
    if (rows >= 2 && !ticks.empty() && c.lines) {
        const double lastRow = rows - 1.0;
        double furthest = lastRow;
        for (const KeptRun& run : c.lines->runs())
            for (const mnemra::SsePoint point : run.points)
                furthest = std::max(furthest, EpochPosition(c.rowEpochs, point.epoch));
        const double rowStep =
            c.rowEpochs[static_cast<std::size_t>(rows - 1)] - c.rowEpochs[static_cast<std::size_t>(rows - 2)];
        const double tickGap = ticks.size() >= 2 ? ticks.back().position - ticks[ticks.size() - 2].position
                                                 : static_cast<double>(gap);
        if (rowStep > 0 && tickGap > 0)
            for (double p = ticks.back().position + tickGap; p <= furthest + 1e-9; p += tickGap)
                if (p > lastRow) ticks.push_back({c.rowEpochs.back() + (p - lastRow) * rowStep, p});
    }
    bool relabelled = false;
    if (ticks != c.ticks || c.ticks.empty()) {
        relabelled = true;
        c.ticks = std::move(ticks);
        c.labelRows.clear();
        for (const QString& label : c.axisX->categoriesLabels())
            c.axisX->remove(label);
        QStringList shown;
        const QLocale locale;
        for (std::size_t n = 0; n < c.ticks.size(); ++n) {
            const EpochTick& tick = c.ticks[n];
            const int row = static_cast<int>(tick.position);
            const bool onRow = row == tick.position && row < rows &&
                               tick.epoch == c.rowEpochs[static_cast<std::size_t>(row)];
            if (onRow) c.labelRows.push_back(row);
            // Epoch numbers never repeat in a history; should one do so, it still gets its label.
            QString label = onRow ? c.rowLabels[row] : shell::GeneralNumber(tick.epoch, locale);
            if (shown.contains(label)) label += Blank(static_cast<int>(n));
            shown << label;
            c.axisX->append(label, tick.position);
        }
    }
    if (LabelValueAxis(c)) relabelled = true;
    if (relabelled) LayOutLabels(c);

    const bool thin = rows > 0 && plotWidth / rows < ThinBarPixels;
    if (thin != c.thinBars) {
        c.thinBars = thin;
        // A hairline in the fill colour: a bar narrower than a pixel still draws one pixel, so
        // no bar disappears between the pixel centres (a black edge would hide the fill). One
        // pixel of the chart's own units, not of the device: on paper the printer's painter
        // scales it with the chart, where a device hairline would shrink to a printer's dot and
        // leave the thin bars barely visible.
        const QPen hairline(QColor(200, 200, 200), 1.0);
        c.set->setPen(thin ? hairline : QPen(Qt::black));
        c.bars->setBarWidth(thin ? 1.0 : 0.5);
    }
}

void LayOutLabels(SseChart& c) {
    // The chart places an axis' labels at once when its range changes, with the labels it has
    // then; labels written after that wait for a posted layout request, and while a run goes on
    // the frames drawn meanwhile (seen to last until the run's end) show a growing SSE's bars
    // against the lower top's labels, bunched at the bottom or hidden. So the new labels are
    // placed now, once: a fit that the moved plot area sets off asks for no further layout.
    if (c.layingOut || !c.chart->layout()) return;
    c.layingOut = true;
    c.chart->layout()->invalidate();
    c.chart->layout()->activate();
    c.layingOut = false;
}

QString UnknownPictureFormatReason() {
    return QCoreApplication::translate("PlotSSEdata", "the name must end in .png or .svg");
}

QSize SseChartPixels() {
    // 15 twips a pixel at 96 dots per inch.
    return QSize(8535 / 15, 6135 / 15);
}

QByteArray RenderSseChart(const mnemra::PublicStuff& state, QSize size, PictureFormat format) {
    return RenderSseChart(state, size, format, {}, {});
}

QByteArray RenderSseChart(const mnemra::PublicStuff& state, QSize size, PictureFormat format,
                          const std::vector<KeptRun>& kept, const QString& currentLabel) {
    QGraphicsScene scene;
    SseChart c = BuildSseChart(state, QGuiApplication::font());
    if (!kept.empty()) SetKeptRuns(c, kept, currentLabel);
    scene.addItem(c.chart); // the scene owns the chart from here on
    c.chart->setGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
    // Laid out at once, as a shown chart is before it is painted; the labels and bars are then
    // fitted to the plot the layout left, which may move it once more.
    c.chart->layout()->activate();
    FitSseChart(c, c.chart->plotArea().width());
    c.chart->layout()->activate();
    const QRectF area(QPointF(0, 0), QSizeF(size));
    return PaintPicture(size, 96, format, QCoreApplication::translate("PlotSSEdata", ChartTitle),
                        [&](QPainter& painter) { scene.render(&painter, area, area); });
}

QByteArray ChartPictureBytes(QChartView* view, PictureFormat format) {
    const QSize size = view->viewport()->size();
    const QRect source(QPoint(0, 0), size);
    const QString title =
        view->chart() ? view->chart()->title() : QCoreApplication::translate("PlotSSEdata", ChartTitle);
    return PaintPicture(size, view->logicalDpiX(), format, title,
                        [&](QPainter& painter) { view->render(&painter, QRectF(source), source); });
}

std::optional<QString> SaveSseHistoryCsv(const QString& path, const mnemra::PublicStuff& state) {
    return shell::SaveFile(path, SseHistoryCsv(state));
}

std::optional<QString> SaveChartPicture(const QString& path, QChartView* view) {
    const std::optional<PictureFormat> format = PictureFormatOf(path);
    if (!format) return UnknownPictureFormatReason();
    const QByteArray bytes = ChartPictureBytes(view, *format);
    if (bytes.isEmpty()) return QCoreApplication::translate("PlotSSEdata", "the picture could not be drawn");
    return shell::SaveFile(path, bytes);
}

std::optional<QString> SaveSseChartPicture(const QString& path, const mnemra::PublicStuff& state) {
    const std::optional<PictureFormat> format = PictureFormatOf(path);
    if (!format) return UnknownPictureFormatReason();
    const QByteArray bytes = RenderSseChart(state, SseChartPixels(), *format);
    if (bytes.isEmpty()) return QCoreApplication::translate("PlotSSEdata", "the picture could not be drawn");
    return shell::SaveFile(path, bytes);
}

} // namespace charts
