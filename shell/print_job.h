// Printing on the system's default printer, as a sequence of lines and pictures on a page,
// the way the probe text and the chart are printed. Nothing is asked of the student. A job
// that cannot be printed (no printer installed, a failing printer) says why instead of
// failing silently.
#pragma once

#include <QFont>
#include <QImage>
#include <QPrinterInfo>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QPainter;

namespace shell {

class PrintJob {
public:
    PrintJob();
    ~PrintJob(); // a job never ended is abandoned, nothing printed

    // Prints text as one or more lines (CR LF, LF or CR start a new line) in the current font,
    // from the left margin, below what was printed before. The first call opens the job.
    // An empty text prints an empty line.
    void Print(const QString& text = QString());
    void SetFontName(const QString& family);
    void SetFontSize(double points);
    void SetFontBold(bool bold);
    // Draws the picture with its top-left corner at (x, y) twips from the page's top-left
    // corner, at its own size (its dots per metre decide the size). The page's corner is the
    // corner of its printable area, where the first printed line starts, so a picture at
    // (0, 0) is never cut off by the printer's margin.
    void PaintPicture(const QImage& picture, double xTwips, double yTwips);
    // Ends the job so that the pages go to the printer. False when it failed; error() says why.
    bool EndDoc();
    QString error() const { return error_; }

    // Where jobs go. The default is the system's default printer; tests send them to a PDF
    // file through the same code path. An empty function restores the default.
    static void SetTarget(std::function<void(QPrinter&)> configure);
    // How the default printer is found when no target is set; an empty function restores
    // QPrinterInfo::defaultPrinter. Tests use it to stand for a machine without a printer.
    static void SetDefaultPrinterLookup(std::function<QPrinterInfo()> lookup);

private:
    bool open();
    struct State;
    std::unique_ptr<State> s_;
    QString error_;
};

} // namespace shell
