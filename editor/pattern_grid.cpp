/*
 * Draws one pattern of a ProblemDocument as two grids of cells, inputs above desired outputs, both
 * wrapped at one column count, and edits it only through the document. layout() derives the cell
 * size and both grid origins from the widget's size, and cellRect and cellAt go through it, so
 * painting, clicks and tooltips find the same cells. Clicks, the space bar and a line edit laid
 * over the cursor cell send changes to the document, whose changed signal clamps the shown pattern
 * and the cursor and repaints. The line edit is hidden whenever the pattern, the columns or the
 * widget's size change, since it would no longer lie over its cell.
 */
#include "pattern_grid.h"

#include "number_text.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace editor {

using problems::Side;

// Worked through: 6 units give 6; 30 give a root of 5, which divides them, so 5; 64 give 8; 12
// give 3; 13 find no divisor among 3 and 2 and get ceil(3.6) = 4; zero or negative units give 1.
int NaturalColumns(int units) {
    if (units <= 8) return std::max(1, units);
    const int root = static_cast<int>(std::floor(std::sqrt(static_cast<double>(units))));
    for (int columns = root; columns > 1; --columns)
        if (units % columns == 0) return columns;
    return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(units))));
}

PatternGrid::PatternGrid(QWidget* parent) : QWidget(parent), typing_(new QLineEdit(this)) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    typing_->hide();
    connect(typing_, &QLineEdit::returnPressed, this, &PatternGrid::commitTyping);
    // Escape pressed in the line edit is caught by eventFilter below.
    typing_->installEventFilter(this);
}

void PatternGrid::setDocument(problems::ProblemDocument* document) {
    document_ = document;
    // A change can shrink the problem: the shown pattern is clamped to the last one (0 when there
    // are none), and a cursor past its side's units goes back to the first input.
    connect(document_, &problems::ProblemDocument::changed, this, [this] {
        const auto& problem = document_->problem();
        pattern_ = std::clamp(pattern_, 0, std::max(0, problem.PatternCount() - 1));
        if (cursor_.unit >= units(cursor_.side)) cursor_ = Cell{};
        update();
    });
    update();
}

void PatternGrid::setPattern(int pattern) {
    pattern_ = pattern;
    typing_->hide();
    update();
}

void PatternGrid::setColumns(int columns) {
    columns_ = std::max(1, columns);
    typing_->hide();
    update();
}

// No document counts as zero units on both sides, which leaves the cell loops in paintEvent and
// cellAt empty.
int PatternGrid::units(Side side) const {
    if (!document_) return 0;
    return side == Side::Input ? document_->problem().inputs : document_->problem().outputs;
}

// value() indexes the vectors without checks; paintEvent and cellAt, which lead to every call of
// it, first require this to hold.
bool PatternGrid::editable() const {
    return document_ && document_->problem().PatternCount() > 0 && units(Side::Input) <= MaxEditableUnits &&
           units(Side::Output) <= MaxEditableUnits;
}

double PatternGrid::value(const Cell& cell) const {
    const auto& p = document_->problem().patterns[static_cast<std::size_t>(pattern_)];
    return (cell.side == Side::Input ? p.input : p.output)[static_cast<std::size_t>(cell.unit)];
}

// The cell is the smaller of what fits across and down, kept within 4 to 40 pixels. Across, a row
// holds min(columns, the larger side) cells; down, the rows of both grids share what is left after
// three label lines and 16 pixels of gaps. For 30 inputs and 30 outputs in 5 columns, a 408 x 400
// widget with 20-pixel labels gives 400 / 5 = 80 across and (400 - 60 - 16) / 12 = 27 down, so
// cells of 27.
PatternGrid::Geometry PatternGrid::layout() const {
    Geometry g;
    g.labelHeight = fontMetrics().height() + 4;
    const int columns = std::max(1, columns_);
    g.inputRows = (units(Side::Input) + columns - 1) / columns;
    g.outputRows = (units(Side::Output) + columns - 1) / columns;
    const int rows = std::max(1, g.inputRows + g.outputRows);
    const int byWidth =
        (width() - 8) / std::min(columns, std::max({1, units(Side::Input), units(Side::Output)}));
    // Below the grids, a line of key.
    const int byHeight = (height() - 3 * g.labelHeight - 16) / rows;
    g.cell = std::clamp(std::min(byWidth, byHeight), 4, 40);
    g.inputOrigin = QPoint(4, g.labelHeight);
    // The output grid starts below the input label, the input rows, an 8-pixel gap and its own
    // label.
    g.outputOrigin = QPoint(4, g.labelHeight + g.inputRows * g.cell + 8 + g.labelHeight);
    return g;
}

// Unit u sits at column u % columns and row u / columns of its side's grid; the layout is worked
// out anew on each call.
QRect PatternGrid::cellRect(const Cell& cell) const {
    const Geometry g = layout();
    const QPoint origin = cell.side == Side::Input ? g.inputOrigin : g.outputOrigin;
    const int columns = std::max(1, columns_);
    return QRect(origin.x() + (cell.unit % columns) * g.cell, origin.y() + (cell.unit / columns) * g.cell,
                 g.cell, g.cell);
}

// Nothing is found while the grid is not editable, so clicks and tooltips over the notice text do
// nothing.
std::optional<PatternGrid::Cell> PatternGrid::cellAt(const QPoint& point) const {
    if (!editable()) return std::nullopt;
    for (Side side : {Side::Input, Side::Output})
        for (int u = 0; u < units(side); ++u)
            if (cellRect({side, u}).contains(point)) return Cell{side, u};
    return std::nullopt;
}

void PatternGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (!document_ || document_->problem().PatternCount() == 0) {
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, tr("The problem has no patterns."));
        return;
    }
    if (!editable()) {
        painter.drawText(
            rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
            tr("Patterns of more than %1 units a side are made with the generators.").arg(MaxEditableUnits));
        return;
    }
    const Geometry g = layout();
    painter.drawText(QRect(4, 0, width() - 8, g.labelHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     tr("Input Of Pattern %1").arg(pattern_ + 1));
    painter.drawText(QRect(4, g.outputOrigin.y() - g.labelHeight, width() - 8, g.labelHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, tr("Desired Output Of Pattern %1").arg(pattern_ + 1));
    const int keyTop = g.outputOrigin.y() + g.outputRows * g.cell + 4;
    painter.drawText(QRect(4, keyTop, width() - 8, height() - keyTop),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     //: the key under the editor's grids, about 360 pixels wide: keep it short
                     tr("Black +1, white -1, grey 0. Click a cell, or type a number into it."));
    QFont small = font();
    small.setPixelSize(std::max(6, g.cell / 3));
    painter.setFont(small);
    for (Side side : {Side::Input, Side::Output})
        for (int u = 0; u < units(side); ++u) {
            const Cell cell{side, u};
            const QRect r = cellRect(cell);
            const double v = value(cell);
            // +1 black, -1 white, 0 grey; other values by their shade, their number written in.
            const double shade = std::clamp((1.0 - v) / 2.0, 0.0, 1.0);
            const int level = std::isfinite(shade) ? static_cast<int>(std::lround(shade * 255)) : 128;
            painter.fillRect(r, QColor(level, level, level));
            // A border that shows on every shade: grey cells side by side stay cells.
            painter.setPen(std::abs(level - 128) < 64 ? QColor(224, 224, 224) : QColor(Qt::darkGray));
            painter.drawRect(r.adjusted(0, 0, -1, -1));
            // Only values other than the three cycled ones are written, and only in cells of at
            // least 16 pixels, white on dark cells and black on light ones.
            if (v != 1.0 && v != -1.0 && v != 0.0 && g.cell >= 16) {
                painter.setPen(level < 128 ? Qt::white : Qt::black);
                painter.drawText(r, Qt::AlignCenter, shell::GeneralNumber(v, locale()));
            }
            // The red frame needs the grid's focus, so it vanishes while the line edit is being
            // typed into.
            if (cell == cursor_ && hasFocus()) {
                painter.setPen(QPen(Qt::red, 2));
                painter.drawRect(r.adjusted(1, 1, -2, -2));
            }
        }
}

// Any press takes focus; only a left press on a cell hides the line edit, moves the cursor there
// and cycles the value.
void PatternGrid::mousePressEvent(QMouseEvent* event) {
    setFocus();
    const auto cell = cellAt(event->position().toPoint());
    if (!cell || event->button() != Qt::LeftButton) return;
    typing_->hide();
    cursor_ = *cell;
    document_->Cycle(cell->side, pattern_, cell->unit);
}

// dx steps one unit and dy a whole row. Stepping before the first input stays put, before the
// first output goes to the last input, past the last input goes to the first output, and past the
// last output stays put. With 8 columns and 30 inputs, Down from input 25 reaches 33, which passes
// to output 0.
void PatternGrid::moveCursor(int dx, int dy) {
    const int n = units(cursor_.side);
    if (n == 0) return;
    int unit = cursor_.unit + dx + dy * std::max(1, columns_);
    if (unit < 0) {
        if (cursor_.side == Side::Output && units(Side::Input) > 0) {
            cursor_ = Cell{Side::Input, units(Side::Input) - 1};
            update();
        }
        return;
    }
    if (unit >= n) {
        if (cursor_.side == Side::Input && units(Side::Output) > 0) {
            cursor_ = Cell{Side::Output, 0};
            update();
        }
        return;
    }
    cursor_.unit = unit;
    update();
}

void PatternGrid::keyPressEvent(QKeyEvent* event) {
    // While not editable, every key goes to QWidget, so the cursor and the document are left
    // alone.
    if (!editable()) return QWidget::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Left:
        return moveCursor(-1, 0);
    case Qt::Key_Right:
        return moveCursor(1, 0);
    case Qt::Key_Up:
        return moveCursor(0, -1);
    case Qt::Key_Down:
        return moveCursor(0, 1);
    case Qt::Key_Space:
        document_->Cycle(cursor_.side, pattern_, cursor_.unit);
        return;
    default:
        break;
    }
    // One digit, sign, decimal mark of the locale or point opens the line edit holding that
    // character, so the key that started the typing is not lost.
    const QString text = event->text();
    const QString mark = locale().decimalPoint();
    if (text.size() == 1 && (text[0].isDigit() || text == QLatin1String("-") || text == QLatin1String("+") ||
                             text == mark || text == QLatin1String("."))) {
        beginTyping(text);
        return;
    }
    QWidget::keyPressEvent(event);
}

void PatternGrid::beginTyping(const QString& text) {
    if (!editable()) return;
    // The cursor cell widened by 20 pixels each side, so a few digits fit over small cells.
    typing_->setGeometry(cellRect(cursor_).adjusted(-20, 0, 20, 0));
    typing_->setText(text);
    typing_->show();
    typing_->setFocus();
}

// The box is hidden and focus returned before the text is read, so the grid has its keys back
// whatever was typed. Text that is no finite number is only reported and changes nothing; a number
// is set and the cursor steps right, so numbers can be typed cell after cell.
void PatternGrid::commitTyping() {
    const QString text = typing_->text();
    typing_->hide();
    setFocus();
    const auto number = shell::TextToNumber(text, locale());
    if (!number || !std::isfinite(*number)) {
        emit notANumber(text);
        return;
    }
    document_->SetValue(cursor_.side, pattern_, cursor_.unit, *number);
    moveCursor(1, 0);
}

bool PatternGrid::event(QEvent* event) {
    // Every tooltip event stops here: over a cell it shows the side, the unit counted from 1 and
    // its value; elsewhere any tip is hidden.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (const auto cell = cellAt(help->pos())) {
            const QString side = cell->side == Side::Input ? tr("Input %1") : tr("Desired output %1");
            QToolTip::showText(help->globalPos(),
                               side.arg(cell->unit + 1) + QStringLiteral(": ") +
                                   shell::GeneralNumber(value(*cell), locale()),
                               this);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QWidget::event(event);
}

bool PatternGrid::eventFilter(QObject* watched, QEvent* event) {
    // Escape drops the typed text without setting a value and gives focus back to the grid; other
    // events go on as usual.
    if (watched == typing_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        typing_->hide();
        setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The cells move with the size, so an open line edit would no longer cover its cell; it is hidden
// without setting anything.
void PatternGrid::resizeEvent(QResizeEvent* event) {
    typing_->hide();
    QWidget::resizeEvent(event);
}

} // namespace editor
