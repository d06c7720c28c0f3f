#include "print_job.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#include <cmath>

namespace shell {

namespace {
std::function<void(QPrinter&)>& Target() {
    static std::function<void(QPrinter&)> target;
    return target;
}
std::function<QPrinterInfo()>& DefaultPrinterLookup() {
    static std::function<QPrinterInfo()> lookup;
    return lookup;
}
} // namespace

struct PrintJob::State {
    std::unique_ptr<QPrinter> printer;
    QPainter painter;
    QFont font{QStringLiteral("Liberation Sans"), 10};
    double y = 0; // device pixels from the top of the printable area
    bool opened = false;
    bool failed = false;
};

PrintJob::PrintJob() : s_(std::make_unique<State>()) {}

PrintJob::~PrintJob() {
    if (s_->opened && s_->painter.isActive()) {
        s_->printer->abort();
        s_->painter.end();
    }
}

void PrintJob::SetTarget(std::function<void(QPrinter&)> configure) {
    Target() = std::move(configure);
}
void PrintJob::SetDefaultPrinterLookup(std::function<QPrinterInfo()> lookup) {
    DefaultPrinterLookup() = std::move(lookup);
}

bool PrintJob::open() {
    if (s_->opened) return !s_->failed;
    s_->opened = true;
    if (Target()) {
        s_->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        Target()(*s_->printer);
    } else {
        const QPrinterInfo info =
            DefaultPrinterLookup() ? DefaultPrinterLookup()() : QPrinterInfo::defaultPrinter();
        if (info.isNull()) {
            s_->failed = true;
            // Printers without a default one are a different fault from none at all.
            if (!DefaultPrinterLookup() && !QPrinterInfo::availablePrinterNames().isEmpty())
                error_ =
                    QStringLiteral("No printer is chosen as the default printer, so nothing was printed.\r"
                                   "Make one of the installed printers the default and try again.");
            else
                error_ = QStringLiteral("No printer is installed, so nothing was printed.\r"
                                        "Install a printer (or make one the default) and try again.");
            return false;
        }
        s_->printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    if (!s_->painter.begin(s_->printer.get())) {
        s_->failed = true;
        error_ = QStringLiteral("The printer \"%1\" could not start the print job, so nothing was printed.")
                     .arg(s_->printer->printerName().isEmpty() ? s_->printer->outputFileName()
                                                               : s_->printer->printerName());
        return false;
    }
    s_->painter.setFont(s_->font);
    return true;
}

void PrintJob::Print(const QString& text) {
    if (!open()) return;
    s_->painter.setFont(s_->font);
    const QFontMetricsF metrics(s_->font, s_->printer.get());
    const double lineHeight = metrics.lineSpacing();
    const QRectF page = s_->printer->pageRect(QPrinter::DevicePixel);
    // Tab stops every 14 character widths, like the columns of a printed report. The tabs are
    // expanded here: a painter given a text with tabs drops everything after the first one.
    const double tab = metrics.horizontalAdvance(QLatin1Char('0')) * 14;
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& line : lines) {
        if (s_->y + lineHeight > page.height() && s_->y > 0) {
            s_->printer->newPage();
            s_->y = 0;
        }
        double x = 0;
        const QStringList cells = line.split(QLatin1Char('\t'));
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (i > 0) x = (std::floor(x / tab + 1e-9) + 1) * tab;
            if (!cells[i].isEmpty()) s_->painter.drawText(QPointF(x, s_->y + metrics.ascent()), cells[i]);
            x += metrics.horizontalAdvance(cells[i]);
        }
        s_->y += lineHeight;
    }
}

void PrintJob::SetFontName(const QString& family) {
    s_->font.setFamily(family);
}
void PrintJob::SetFontSize(double points) {
    s_->font.setPointSizeF(points);
}
void PrintJob::SetFontBold(bool bold) {
    s_->font.setBold(bold);
}

void PrintJob::PaintPicture(const QImage& picture, double xTwips, double yTwips) {
    if (!open()) return;
    const double dpiX = s_->printer->logicalDpiX(), dpiY = s_->printer->logicalDpiY();
    // The painter's origin is the printable area's corner, the same one the text starts from.
    const QPointF origin(xTwips * dpiX / 1440.0, yTwips * dpiY / 1440.0);
    // The picture's own size: its pixels at its own resolution.
    const double pxPerMetreX = picture.dotsPerMeterX() > 0 ? picture.dotsPerMeterX() : 96 / 0.0254;
    const double pxPerMetreY = picture.dotsPerMeterY() > 0 ? picture.dotsPerMeterY() : 96 / 0.0254;
    const QSizeF size(picture.width() / pxPerMetreX / 0.0254 * dpiX,
                      picture.height() / pxPerMetreY / 0.0254 * dpiY);
    s_->painter.drawImage(QRectF(origin, size), picture);
}

bool PrintJob::EndDoc() {
    if (!s_->opened) Print(QString()); // an empty job still prints its page
    if (s_->failed) return false;
    const bool ok = s_->painter.end();
    if (!ok || s_->printer->printerState() == QPrinter::Error) {
        error_ = QStringLiteral("The print job failed, so nothing was printed.");
        return false;
    }
    return true;
}

} // namespace shell
