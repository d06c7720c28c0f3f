// Printing on the system's default printer, as a sequence of lines and pictures on a page,
// the way the probe text and the chart are printed. Nothing is asked of the student. A job
// that cannot be printed (no printer installed, a failing printer) says why instead of
// failing silently. Jobs go to the default printer (tests redirect them: print_hooks.h).
#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QFontMetricsF;
class QPrinter;
class QPainter;
class QRectF;

namespace shell {

class PrintJob {
public:
    PrintJob();
    ~PrintJob(); // a job never ended is abandoned, nothing printed

    // Prints text as one or more lines (CR LF, LF or CR start a new line) in the current font,
    // from the left margin, below what was printed before. The first call opens the job.
    // An empty text prints an empty line. A TAB moves on to the next tab stop. Nothing is lost
    // at the right edge: a line wider than the page goes on in further rows, indented to the
    // line's first tab stop so that its columns stay where they were; the text between two
    // tabs is never split unless it is wider than a row on its own.
    void Print(const QString& text = QString());
    void SetFontName(const QString& family);
    void SetFontSize(double points);
    void SetFontBold(bool bold);
    // Tab stops every this many widths of the digit 0 of the current font (14 unless set).
    void SetTabStop(int characters);
    // Where the next printed line starts: twips below the top of the printable area.
    double CurrentY() const;
    // Draws the picture with its top-left corner at (x, y) twips from the page's top-left
    // corner, at its own size (its dots per metre decide the size). The page's corner is the
    // corner of its printable area, where the first printed line starts, so a picture at
    // (0, 0) is never cut off by the printer's margin.
    void PaintPicture(const QImage& picture, double xTwips, double yTwips);
    // Draws a drawing of the given size with its top-left corner at (x, y), all in twips from
    // the page's corner as above: `paint` draws it into `target` (printer pixels) with the
    // printer's own painter, so lines and text keep the printer's resolution.
    void PaintDrawing(double xTwips, double yTwips, double widthTwips, double heightTwips,
                      const std::function<void(QPainter& painter, const QRectF& target)>& paint);
    // Ends the job so that the pages go to the printer. Returns why it failed, in the student's
    // words, or nothing when the pages went.
    std::optional<QString> EndDoc();

private:
    bool open();
    void PrintLine(const QString& line, const QFontMetricsF& metrics);
    void NewRow(double lineHeight);
    struct State;
    std::unique_ptr<State> s_;
    QString error_; // why the job could not be opened
};

} // namespace shell
