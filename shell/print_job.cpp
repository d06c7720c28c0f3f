/*
 * Prints through one printer and one QPainter, which are opened lazily by the first output call
 * and kept in State together with the font, the tab width and y. Every output call goes through
 * open. After a failed open, later calls draw nothing, and EndDoc returns the message stored in
 * error_. Print splits text into lines. PrintLine places the tab-separated cells of a line at tab
 * stops and wraps them into further rows through Pieces and NewRow. Picture and drawing positions
 * are converted from twips at 1440 per inch of the printer's logical resolution.
 */
#include "print_job.h"

#include "print_hooks.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace shell {

namespace print_hooks {
std::function<void(QPrinter&)>& Target() {
    // This is a function-local static, so one hook is shared by every job. When it is empty, the
    // system's printers are used.
    static std::function<void(QPrinter&)> target;
    return target;
}
std::function<QPrinterInfo()>& DefaultPrinterLookup() {
    static std::function<QPrinterInfo()> lookup;
    return lookup;
}
} // namespace print_hooks

using print_hooks::DefaultPrinterLookup;
using print_hooks::Target;

struct PrintJob::State {
    std::unique_ptr<QPrinter> printer;
    QPainter painter;
    QFont font{QStringLiteral("Liberation Sans"), 10};
    double y = 0; // device pixels from the top of the printable area
    int tabCharacters = 14;
    bool opened = false;
    bool failed = false;
};

PrintJob::PrintJob() : s_(std::make_unique<State>()) {}

PrintJob::~PrintJob() {
    // Only a painter that has begun has a job to abort. Aborting before ending keeps the
    // unfinished pages from printing.
    if (s_->opened && s_->painter.isActive()) {
        s_->printer->abort();
        s_->painter.end();
    }
}

bool PrintJob::open() {
    // A repeated call reports the first result without reopening the printer.
    if (s_->opened) return !s_->failed;
    s_->opened = true;
    // A set Target overrides the default printer lookup.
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
                error_ = QCoreApplication::translate(
                    "Shell", "No printer is chosen as the default printer, so nothing was printed.\r"
                             "Make one of the installed printers the default and try again.");
            else
                error_ = QCoreApplication::translate(
                    "Shell", "No printer is installed, so nothing was printed.\r"
                             "Install a printer (or make one the default) and try again.");
            return false;
        }
        s_->printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    // The message names the printer, or its output file when the printer has no name.
    if (!s_->painter.begin(s_->printer.get())) {
        s_->failed = true;
        error_ = QCoreApplication::translate(
                     "Shell", "The printer \"%1\" could not start the print job, so nothing was printed.")
                     .arg(s_->printer->printerName().isEmpty() ? s_->printer->outputFileName()
                                                               : s_->printer->printerName());
        return false;
    }
    s_->painter.setFont(s_->font);
    return true;
}

void PrintJob::Print(const QString& text) {
    if (!open()) return;
    // The font is set again because SetFont calls may have changed it since the job opened.
    s_->painter.setFont(s_->font);
    // These metrics are measured on the printer, so widths come out in the same device pixels as
    // pageRect.
    const QFontMetricsF metrics(s_->font, s_->printer.get());
    // For example, "a\r\nb" prints two lines. An empty text still yields one empty line.
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
        PrintLine(line, metrics);
}

void PrintJob::NewRow(double lineHeight) {
    s_->y += lineHeight;
    // The new row goes to a fresh page when a further row of the same height would not fit. For
    // example, with a page of 1000, lineHeight 100 and y 850, y becomes 950; since 1050 > 1000, a
    // new page starts.
    if (s_->y + lineHeight > s_->printer->pageRect(QPrinter::DevicePixel).height()) {
        s_->printer->newPage();
        s_->y = 0;
    }
}

namespace {

// Splits text that is wider than `first` into pieces: the first no wider than `first`, the
// others no wider than `rest`, broken after blanks where there are any, else between
// characters (never inside a surrogate pair). Every piece holds at least one character.
QStringList Pieces(const QString& text, const QFontMetricsF& metrics, double first, double rest) {
    QStringList pieces;
    QString remaining = text;
    double room = first;
    // The first piece must fit into first, and later pieces into rest.
    while (metrics.horizontalAdvance(remaining) > room) {
        qsizetype fits = 0; // characters that fit
        for (qsizetype n = 1; n <= remaining.size(); ++n) {
            // A cut here would split a surrogate pair, so this length is skipped.
            if (n < remaining.size() && remaining[n].isLowSurrogate()) continue;
            if (metrics.horizontalAdvance(remaining.left(n)) > room) break;
            fits = n;
        }
        // When not even one character fits, one character (or a whole pair) is taken anyway, so
        // the loop always advances and ends.
        if (fits == 0) fits = remaining.size() > 1 && remaining[1].isLowSurrogate() ? 2 : 1;
        qsizetype cut = fits;
        const qsizetype blank = remaining.left(fits).lastIndexOf(QLatin1Char(' '));
        // For example, "ab cd" with 4 characters fitting breaks after the blank at 2, so the piece
        // is "ab ". A blank at position 0 is not used.
        if (blank > 0 && fits < remaining.size()) cut = blank + 1;
        pieces << remaining.left(cut);
        remaining = remaining.mid(cut);
        room = rest;
    }
    if (!remaining.isEmpty()) pieces << remaining;
    return pieces;
}

} // namespace

void PrintJob::PrintLine(const QString& line, const QFontMetricsF& metrics) {
    const double lineHeight = metrics.lineSpacing();
    const double width = s_->printer->pageRect(QPrinter::DevicePixel).width();
    // The tabs are expanded here: a painter given a text with tabs drops everything after the
    // first one.
    const double tab = metrics.horizontalAdvance(QLatin1Char('0')) * s_->tabCharacters;
    // This gives the first stop strictly after x. With tab 100, x 0 gives 100, x 100 gives 200 and
    // x 150 gives 200. The epsilon keeps an x just below a stop through rounding from being
    // treated as before it.
    auto nextStop = [tab](double x) { return (std::floor(x / tab + 1e-9) + 1) * tab; };
    // A line is only moved to a new page when something is already above it on this page.
    if (s_->y > 0 && s_->y + lineHeight > s_->printer->pageRect(QPrinter::DevicePixel).height()) {
        s_->printer->newPage();
        s_->y = 0;
    }
    // A continuation row starts at the line's first tab stop, where its columns begin; a line
    // without tabs, or whose first stop lies past the middle, is indented by one stop.
    double indent = std::min(tab, width / 2);
    double x = 0;
    bool rowHasText = false;
    const QStringList cells = line.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < cells.size(); ++i) {
        double start = i == 0 ? x : nextStop(x);
        // For example, with width 1000, tab 100 and a first cell ending at 230, the second cell
        // starts at 300, which is at most 500, so continuation rows indent to 300.
        if (i == 1 && start <= width / 2) indent = start;
        const QString& cell = cells[i];
        // An empty cell only advances to its stop, so two tabs in a row skip a stop.
        if (cell.isEmpty()) {
            x = start;
            continue;
        }
        double cellWidth = metrics.horizontalAdvance(cell);
        // A cell moves to a new row only when the row already holds text. A cell alone on its row
        // is wrapped by Pieces instead.
        if (start + cellWidth > width && rowHasText) {
            NewRow(lineHeight);
            start = indent;
        }
        const QStringList pieces = Pieces(cell, metrics, width - start, width - indent);
        for (qsizetype k = 0; k < pieces.size(); ++k) {
            if (k > 0) {
                NewRow(lineHeight);
                start = indent;
            }
            s_->painter.drawText(QPointF(start, s_->y + metrics.ascent()), pieces[k]);
            // After the loop, cellWidth holds the width of the last piece, so x ends where that
            // piece ends.
            cellWidth = metrics.horizontalAdvance(pieces[k]);
        }
        rowHasText = true;
        x = start + cellWidth;
    }
    s_->y += lineHeight;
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
void PrintJob::SetTabStop(int characters) {
    // Keeping at least 1 character keeps tab above zero, because nextStop divides by it.
    s_->tabCharacters = std::max(1, characters);
}

double PrintJob::CurrentY() const {
    if (!s_->printer) return 0;
    // Device pixels become twips. For example, y 600 at 600 dpi gives 1440. Before the printer
    // exists this returns 0.
    return s_->y * 1440.0 / s_->printer->logicalDpiY();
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

void PrintJob::PaintDrawing(double xTwips, double yTwips, double widthTwips, double heightTwips,
                            const std::function<void(QPainter&, const QRectF&)>& paint) {
    if (!open()) return;
    const double dpiX = s_->printer->logicalDpiX(), dpiY = s_->printer->logicalDpiY();
    const QRectF target(xTwips * dpiX / 1440.0, yTwips * dpiY / 1440.0, widthTwips * dpiX / 1440.0,
                        heightTwips * dpiY / 1440.0);
    // Saving and restoring the painter keeps any pen, font or transform changes made by paint from
    // reaching later text.
    s_->painter.save();
    paint(s_->painter, target);
    s_->painter.restore();
}

std::optional<QString> PrintJob::EndDoc() {
    // A job with no output is opened here with one empty line.
    if (!s_->opened) Print(QString()); // an empty job still prints its page
    if (s_->failed) return error_;
    const bool ok = s_->painter.end();
    if (!ok || s_->printer->printerState() == QPrinter::Error)
        return QCoreApplication::translate("Shell", "The print job failed, so nothing was printed.");
    return std::nullopt;
}

} // namespace shell
