/*
 * Copies a chart view to the clipboard in its designed colours, then prints a heading line and the
 * chart, rendered afresh at its screen size.
 */
#include "chart_print.h"

#include "chart_colours.h"
#include "dialogs.h"
#include "print_job.h"

#include <QChartView>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace widgets {

void PrintChartView(QChartView* view, const QString& heading) {
    // Paper is white, whatever the screen's palette.
    const DesignedColours onPaper(view);
    // Grabbed while onPaper lives, so the picture has the designed colours.
    QImage picture = view->grab().toImage();
    // Dots per metre = dpi / 0.0254; for example, 96 dpi gives 3780. This lets other programs know
    // the picture's physical size.
    picture.setDotsPerMeterX(static_cast<int>(std::lround(view->logicalDpiX() / 0.0254)));
    picture.setDotsPerMeterY(static_cast<int>(std::lround(view->logicalDpiY() / 0.0254)));
    QGuiApplication::clipboard()->setImage(picture);

    shell::PrintJob job;
    // A blank heading still prints one line.
    job.Print(heading.isEmpty() ? QStringLiteral(" ") : heading);
    // Converts pixels to 1440ths of an inch; for example, 480 px at 96 dpi gives 7200, which is
    // five inches.
    job.PaintDrawing(0, job.CurrentY(), view->width() * 1440.0 / view->logicalDpiX(),
                     view->height() * 1440.0 / view->logicalDpiY(),
                     [view](QPainter& painter, const QRectF& target) {
                         view->render(&painter, target, view->viewport()->rect(), Qt::IgnoreAspectRatio);
                     });
    if (const auto problem = job.EndDoc()) shell::MsgBox(*problem, shell::Icon::Warning);
}

} // namespace widgets
