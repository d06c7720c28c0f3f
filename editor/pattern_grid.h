// One pattern of the problem being edited, drawn as two grids of cells: its inputs, then its
// desired output, each wrapped at the same number of columns (5 draws a 6x5 digit as it looks).
// A click cycles a cell -1, 0, +1; typing a number over the cursor cell sets it, in the locale's
// decimal mark; the arrow keys move the cursor and the space bar cycles.
#pragma once

#include "problem_document.h"

#include <QWidget>

#include <optional>

class QLineEdit;

namespace editor {

// The columns a pattern of that many units is drawn in when a problem opens: up to 8 units one
// row; more, the largest divisor
// no larger than its square root, so that a digit drawn 6 high and 5 wide (30 units) shows as
// it looks and an 8 x 8 one as a square; a count with no such divisor but 1 (a prime) gets its
// square root rounded up.
int NaturalColumns(int units);

class PatternGrid : public QWidget {
    Q_OBJECT
public:
    // Grids are edited by hand up to this many units a side; larger problems only by generators.
    static constexpr int MaxEditableUnits = 64;

    explicit PatternGrid(QWidget* parent = nullptr);

    void setDocument(problems::ProblemDocument* document);
    void setPattern(int pattern);
    int pattern() const { return pattern_; }
    void setColumns(int columns);
    int columns() const { return columns_; }
    bool editable() const;

    struct Cell {
        problems::Side side = problems::Side::Input;
        int unit = 0;
        bool operator==(const Cell&) const = default;
    };
    std::optional<Cell> cellAt(const QPoint& point) const;
    QRect cellRect(const Cell& cell) const;
    Cell cursorCell() const { return cursor_; }
    // Starts typing over the cursor cell with text; Enter sets it, Escape leaves it.
    void beginTyping(const QString& text);
    QLineEdit* typingBox() const { return typing_; }

signals:
    // Text typed that is no number, to be said to the student.
    void notANumber(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Geometry {
        int cell = 0;
        QPoint inputOrigin, outputOrigin;
        int inputRows = 0, outputRows = 0;
        int labelHeight = 0;
    };
    Geometry layout() const;
    int units(problems::Side side) const;
    double value(const Cell& cell) const;
    void commitTyping();
    void moveCursor(int dx, int dy);

    problems::ProblemDocument* document_ = nullptr;
    int pattern_ = 0;
    int columns_ = 8;
    Cell cursor_;
    QLineEdit* typing_;
};

} // namespace editor
