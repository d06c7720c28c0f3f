/*
 * Writes the network state's SSE history as CSV text, and draws the chart view into PNG or SVG
 * bytes, handing either to SaveReportFile. SaveChartPicture picks the format from the file's
 * suffix, draws the view, and returns a reason text when the name or the drawing fails.
 * SaveSseChartPicture builds a chart screen that is never shown, lays it out, then saves it
 * through SaveChartPicture.
 */
#include "sse_chart_export.h"

#include "plot_sse_data.h"
#include "report_writer.h"

#include <QBuffer>
#include <QChartView>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <charconv>
#include <system_error>

namespace results {

namespace {

// The shortest text that reads back to the same double; to_chars ignores the locale.
void AppendNumber(QByteArray& out, double value) {
    // A double's shortest form needs at most 24 characters, so 64 bytes always leave to_chars
    // room.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr - buffer);
}

// PNG pictures carry twice the chart's pixels.
constexpr int PngScale = 2;

} // namespace

QByteArray SseHistoryCsv(const mnemra::PublicStuff& state) {
    QByteArray csv("epoch,sse\n");
    // A negative count gives no rows. The count is also capped by MaxHistoryPoints and the table's
    // first bound, so every row read exists: a count of 2500 with a limit of 2000 writes 2000
    // rows.
    const int points = std::clamp<int>(state.SSEPointCount, 0,
                                       std::min(mnemra::MaxHistoryPoints, state.SSEHistory.Upper1()));
    // About 32 bytes a row, so the appends rarely reallocate.
    csv.reserve(csv.size() + points * 32);
    // Rows are 1-based; column 1 holds the epoch, column 2 the SSE.
    for (int n = 1; n <= points; ++n) {
        AppendNumber(csv, state.SSEHistory(n, 1));
        csv.append(',');
        AppendNumber(csv, state.SSEHistory(n, 2));
        csv.append('\n');
    }
    return csv;
}

std::optional<QString> SaveSseHistoryCsv(const QString& path, const mnemra::PublicStuff& state) {
    return SaveReportFile(path, SseHistoryCsv(state));
}

std::optional<PictureFormat> PictureFormatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png")) return PictureFormat::Png;
    if (suffix == QLatin1String("svg")) return PictureFormat::Svg;
    return std::nullopt;
}

QString UnknownPictureFormatReason() {
    return QStringLiteral("the name must end in .png or .svg");
}

QByteArray ChartPictureBytes(QChartView* view, PictureFormat format) {
    const QSize size = view->viewport()->size();
    const QRect source(QPoint(0, 0), size);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == PictureFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        // Its size in millimetres, at the screen's resolution, is the chart's size on the screen.
        svg.setResolution(view->logicalDpiX());
        svg.setTitle(QStringLiteral("Total Sum Of Squared Error As A Function Of Training Sweeps"));
        QPainter painter(&svg);
        view->render(&painter, QRectF(source), source);
        painter.end();
    } else {
        // With a device pixel ratio of 2, the painter draws in the view's own coordinates onto
        // twice the pixels: a 500 x 400 view gives a 1000 x 800 image. The white fill leaves no
        // transparent background.
        QImage image(size * PngScale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(PngScale);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            view->render(&painter, QRectF(source), source);
        }
        // Printed or placed in a document, the picture keeps the chart's size on the screen.
        const int dotsPerMetre = static_cast<int>(view->logicalDpiX() * PngScale / 0.0254 + 0.5);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        image.save(&buffer, "PNG");
    }
    return bytes;
}

std::optional<QString> SaveChartPicture(const QString& path, QChartView* view) {
    const std::optional<PictureFormat> format = PictureFormatOf(path);
    if (!format) return UnknownPictureFormatReason();
    const QByteArray bytes = ChartPictureBytes(view, *format);
    // Nothing written to the buffer means the drawing or the PNG encoding produced no bytes.
    if (bytes.isEmpty()) return QStringLiteral("the picture could not be drawn");
    return SaveReportFile(path, bytes);
}

std::optional<QString> SaveSseChartPicture(const QString& path) {
    // The name is checked before any screen is built.
    if (!PictureFormatOf(path)) return UnknownPictureFormatReason();
    PlotSSEdata screen;
    // Laid out as on the screen, never shown.
    screen.setAttribute(Qt::WA_DontShowOnScreen);
    // Showing lays the screen out at its designed size, and the grab paints the view once before
    // the picture is taken.
    screen.show();
    screen.chartView()->grab();
    std::optional<QString> result = SaveChartPicture(path, screen.chartView());
    screen.hide();
    return result;
}

} // namespace results
