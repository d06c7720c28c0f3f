/*
 * Draws the network's connection weights as a Hinton diagram, with filled squares for positive
 * weights and outlined squares for negative ones, under a three-line key. When a valid pattern is
 * chosen, it adds a strip of that pattern's inputs and columns for its response and desired
 * outputs. refresh, setPattern and resizes only mark the view dirty; gather rebuilds the layout,
 * the block-aggregated cells and the scales from the global state the next time paintEvent, an
 * accessor or an input handler needs them. A keyboard cursor and a mouse hover pick a cell, and
 * announce emits statusChanged with that cell's text.
 */
#include "weight_view.h"

#include "failure.h"
#include "memory.h"
#include "network_state.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace results {

namespace {

// Background of the empty slots that the squares are drawn in.
const QColor Ground(236, 236, 236);
// Colour of the cross drawn for a value marked Invalid.
const QColor Broken(90, 90, 90);
constexpr int Margin = 6;

// The connection table's own bounds, whatever the loaded sizes say: a new problem may be
// loaded while the old network is still open here.
int Outputs(const mnemra::PublicStuff& st) {
    // Never below zero, and never past the table. For example, 5 loaded outputs but a table bound
    // of 3 gives 3 rows.
    return std::max(0, std::min(st.NumOutputUnits, st.Connections.Upper1()));
}
int Inputs(const mnemra::PublicStuff& st) {
    return std::max(0, std::min(st.NumInputUnits, st.Connections.Upper2()));
}

// Six significant digits: enough to tell weights apart, short enough to read at a glance.
QString Number(double value) {
    // Uses the default locale, so the decimal separator follows the regional setting, unlike the
    // CSV export.
    return QLocale().toString(value, 'g', 6);
}

// Squares of one kind drawn together: a few calls paint thousands of cells.
struct Marks {
    // One list per mark kind; each list is painted with a single pen and brush.
    QList<QRectF> filled, outlined, broken;
    void add(const QRectF& slot, double value, double scale) {
        // MarkOf picks the kind from the value alone; None adds nothing, so zero-size squares cost
        // nothing.
        switch (MarkOf(value)) {
        case HintonMark::None:
            break;
        case HintonMark::Filled:
            filled << HintonSquare(slot, value, scale);
            break;
        case HintonMark::Outlined:
            outlined << HintonSquare(slot, value, scale);
            break;
        case HintonMark::Invalid:
            broken << HintonSquare(slot, value, scale);
            break;
        }
    }
    void draw(QPainter& p, double cell) const {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(WeightView::PositiveColour());
        p.drawRects(filled);
        // A line a tenth of the cell wide, drawn inside the square so its size stays true.
        const double width = std::max(1.0, std::floor(cell / 10));
        QPen outline(WeightView::NegativeColour(), width);
        outline.setJoinStyle(Qt::MiterJoin);
        p.setPen(outline);
        p.setBrush(Qt::NoBrush);
        QList<QRectF> inner;
        inner.reserve(outlined.size());
        for (const QRectF& r : outlined) {
            // Moving each edge in by half the pen width keeps the stroke inside the square: a
            // 10-wide square with a 2-pixel pen is drawn as an 8-wide path. Capping at half the
            // square's width keeps tiny squares from turning inside out.
            const double in = std::min(width / 2, r.width() / 2);
            inner << r.adjusted(in, in, -in, -in);
        }
        p.drawRects(inner);
        if (!broken.isEmpty()) {
            p.setPen(QPen(Broken, 1));
            for (const QRectF& r : broken) {
                p.drawLine(r.topLeft(), r.bottomRight());
                p.drawLine(r.topRight(), r.bottomLeft());
            }
        }
    }
};

} // namespace

WeightView::WeightView(QWidget* parent) : QWidget(parent) {
    // Mouse tracking delivers moves with no button held, which the hover needs.
    setMouseTracking(true);
    // StrongFocus lets both Tab and a click give the view the keyboard for the cursor.
    setFocusPolicy(Qt::StrongFocus);
    // Safe to skip background clearing because paintEvent fills the whole rect with white first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WeightView::setPattern(int pattern) {
    pattern_ = pattern;
    refresh();
}

void WeightView::refresh() {
    // Gathered when next painted, with the rest of the frame: a run announcing printouts pays
    // nothing for a view that is not drawn, and never more than once a frame for one that is.
    dirty_ = true;
    statusStale_ = true;
    update();
}

// Each accessor gathers first if needed, so a caller never sees data from before a refresh or
// resize.
const HintonLayout& WeightView::layout() {
    if (dirty_) gather();
    return layout_;
}
const std::vector<HintonCell>& WeightView::cells() {
    if (dirty_) gather();
    return cells_;
}
double WeightView::scale() {
    if (dirty_) gather();
    return scale_;
}
const std::vector<double>& WeightView::inputCells() {
    if (dirty_) gather();
    return inputCells_;
}
const std::vector<double>& WeightView::responseCells() {
    if (dirty_) gather();
    return responseCells_;
}
const std::vector<double>& WeightView::desiredCells() {
    if (dirty_) gather();
    return desiredCells_;
}

void WeightView::gather() {
    // Cleared before any work, so a call made during gathering doesn't start another.
    dirty_ = false;
    mnemra::PublicStuff& st = mnemra::State();
    const int rows = Outputs(st);
    const int cols = Inputs(st);
    // Three lines of key above the drawing.
    const int keyHeight = 3 * fontMetrics().height() + Margin;
    layout_ = LayOutHinton(rows, cols, QSizeF(width() - 2 * Margin, height() - keyHeight - 2 * Margin),
                           QPointF(Margin, keyHeight + Margin));
    // Cells come from the connection table itself through the layout's block size; scale_ is the
    // largest magnitude among them, which fills a whole square.
    cells_ = AggregateWeights(st.Connections, layout_);
    scale_ = LargestMagnitude(cells_);

    inputCells_.clear();
    responseCells_.clear();
    desiredCells_.clear();
    responseProblem_.clear();
    // Everything about the pattern is cleared first, so when no valid pattern is chosen the strips
    // stay empty and painting skips them.
    inputScale_ = outputScale_ = 0;
    const int p = pattern_;
    // Patterns count from 1; the pattern and the input and desired tables must all be large enough
    // for the clamped rows and columns, or no strip is shown.
    const bool patternThere = p >= 1 && p <= st.NumPatterns && st.InputPatterns.Upper1() >= cols &&
                              st.InputPatterns.Upper2() >= p && st.DesiredOutputs.Upper1() >= rows &&
                              st.DesiredOutputs.Upper2() >= p;
    if (patternThere) {
        // One more slot than units, because units count from 1 and slot 0 is left unused.
        std::vector<double> inputs(static_cast<std::size_t>(cols) + 1),
            desired(static_cast<std::size_t>(rows) + 1), response(static_cast<std::size_t>(rows) + 1);
        for (int i = 1; i <= cols; ++i)
            inputs[static_cast<std::size_t>(i)] = st.InputPatterns(i, p);
        for (int k = 1; k <= rows; ++k)
            desired[static_cast<std::size_t>(k)] = st.DesiredOutputs(k, p);
        // The response is worked out on units of the view's own: the state's units belong to
        // the training run and the probe, and a run may be going on.
        try {
            mnemra::UnitArray in(static_cast<std::size_t>(cols) + 1), out(static_cast<std::size_t>(rows) + 1);
            mnemra::ComputeResponse(st.Connections, in, out, mnemra::Count16(p), mnemra::Count16(cols),
                                    mnemra::Count16(rows));
            for (int k = 1; k <= rows; ++k)
                response[static_cast<std::size_t>(k)] = out[static_cast<std::size_t>(k)].Activity;
        } catch (const mnemra::RunFailure& failure) {
            // A failed response is drawn as NaN in every slot, and the failure's description is
            // kept.
            responseProblem_ = QString::fromStdString(failure.description);
            std::fill(response.begin(), response.end(), std::nan(""));
        }
        // The strips use the matrix's block size, so each strip square lines up with a column or
        // row of squares.
        inputCells_ = AggregateStrip(inputs, cols, layout_.block);
        desiredCells_ = AggregateStrip(desired, rows, layout_.block);
        responseCells_ = AggregateStrip(response, rows, layout_.block);
        inputScale_ = LargestMagnitude(inputCells_);
        // Response and desired outputs share one scale, so equal values draw equal squares in both
        // columns.
        outputScale_ = std::max(LargestMagnitude(desiredCells_), LargestMagnitude(responseCells_));
    }
    // The cursor is pulled into the new grid, and a hover that now lies outside it is dropped.
    cursorRow_ = std::clamp(cursorRow_, 0, std::max(0, layout_.cellsDown - 1));
    cursorColumn_ = std::clamp(cursorColumn_, 0, std::max(0, layout_.cellsAcross - 1));
    if (hoverRow_ >= layout_.cellsDown || hoverColumn_ >= layout_.cellsAcross) hoverRow_ = hoverColumn_ = -1;
}

void WeightView::paintEvent(QPaintEvent*) {
    QElapsedTimer timer;
    timer.start();
    // Measured however the painting ends.
    const auto measure = qScopeGuard([&] { lastPaint_ = timer.elapsed(); });
    // Gathering happens before the status is announced, so the announced text is built from fresh
    // cells.
    if (dirty_) gather();
    // The connection under the cursor may hold a new weight.
    if (statusStale_) {
        statusStale_ = false;
        announce();
    }
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const HintonLayout& l = layout_;
    const QFontMetrics fm = fontMetrics();

    // The key: what a full square means, and how the two signs look.
    const int line = fm.height();
    int x = Margin;
    const int base = Margin + fm.ascent();
    p.setPen(Qt::black);
    // Both texts are tested on the layout's rows and columns, the same test that stops drawing
    // below.
    const QString scaleText =
        l.rows > 0 && l.cols > 0 ? QStringLiteral("Largest |weight|: %1 (a full square).").arg(Number(scale_))
                                 : QStringLiteral("The network has no connections yet.");
    p.drawText(x, base, scaleText);
    // The sample squares start two line heights past the first sentence.
    x += fm.horizontalAdvance(scaleText) + 2 * line;
    const int box = fm.ascent() - 2;
    const QRectF sample(x, base - box, box, box);
    p.fillRect(sample, PositiveColour());
    x += box + line / 3;
    const QString positive = QStringLiteral("positive (filled)");
    p.drawText(x, base, positive);
    x += fm.horizontalAdvance(positive) + line;
    p.setPen(QPen(NegativeColour(), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Outlined at 2 pixels and inset by 1, so the sample outline spans the same box as the filled
    // sample.
    p.drawRect(QRectF(x + 1, base - box + 1, box - 2, box - 2));
    x += box + line / 3;
    p.setPen(Qt::black);
    p.drawText(x, base, QStringLiteral("negative (outlined)"));
    if (l.aggregated())
        p.drawText(
            Margin, base + line,
            QStringLiteral("Each square stands for a block of %1 x %1 connections and shows its largest "
                           "weight.")
                .arg(l.block));
    // The pattern line takes the second line when there is no block line, and the third when there
    // is.
    if (pattern_ > 0 && !inputCells_.empty())
        p.drawText(Margin, base + (l.aggregated() ? 2 : 1) * line,
                   QStringLiteral("Pattern %1: its inputs above the weights (largest %2); at the right its "
                                  "response A and desired output D (largest %3).")
                       .arg(pattern_)
                       .arg(Number(inputScale_), Number(outputScale_)));
    // With no connections, only the key is drawn: no slots, squares or cursor.
    if (l.rows == 0 || l.cols == 0) return;

    // The slots, then the squares.
    p.fillRect(l.matrix, Ground);
    if (!inputCells_.empty()) {
        p.fillRect(l.inputStrip, Ground);
        p.fillRect(l.responseColumn, Ground);
        // The desired column is a shade darker, so it can be told from the response column beside
        // it.
        p.fillRect(l.desiredColumn, Ground.darker(106));
    }
    Marks marks;
    for (int r = 0; r < l.cellsDown; ++r)
        for (int c = 0; c < l.cellsAcross; ++c)
            marks.add(l.matrixSlot(r, c), cells_[static_cast<std::size_t>(r) * l.cellsAcross + c].value,
                      scale_);
    for (int c = 0; c < static_cast<int>(inputCells_.size()); ++c)
        marks.add(l.inputSlot(c), inputCells_[static_cast<std::size_t>(c)], inputScale_);
    // Response and desired strips have the same length, so one loop fills both columns.
    for (int r = 0; r < static_cast<int>(responseCells_.size()); ++r) {
        marks.add(l.responseSlot(r), responseCells_[static_cast<std::size_t>(r)], outputScale_);
        marks.add(l.desiredSlot(r), desiredCells_[static_cast<std::size_t>(r)], outputScale_);
    }
    marks.draw(p, l.cell);

    // Headings of the two columns, in the row of the input strip, where they fit.
    if (!inputCells_.empty() && l.cell >= fm.horizontalAdvance(QStringLiteral("D")) + 2) {
        p.setPen(Qt::black);
        p.drawText(QRectF(l.responseColumn.left(), l.inputStrip.top(), l.cell, l.cell), Qt::AlignCenter,
                   QStringLiteral("A"));
        p.drawText(QRectF(l.desiredColumn.left(), l.inputStrip.top(), l.cell, l.cell), Qt::AlignCenter,
                   QStringLiteral("D"));
    }

    // The keyboard cursor, and the cell under the mouse.
    p.setBrush(Qt::NoBrush);
    // The cursor is black while the view has focus and dark grey otherwise.
    p.setPen(QPen(hasFocus() ? Qt::black : Qt::darkGray, 2));
    p.drawRect(l.matrixSlot(cursorRow_, cursorColumn_).adjusted(1, 1, -1, -1));
    // The hover outline is skipped when it lies on the cursor's cell, so the two frames never
    // overlap.
    if (hoverRow_ >= 0 && (hoverRow_ != cursorRow_ || hoverColumn_ != cursorColumn_)) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(l.matrixSlot(hoverRow_, hoverColumn_).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void WeightView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only the layout depends on the size, so the rebuild is left to the repaint that follows the
    // resize.
    dirty_ = true;
}

void WeightView::setCursorCell(int row, int column) {
    if (dirty_) gather();
    // Any row or column, even far past the edges or negative, is clamped into the grid; with an
    // empty grid both end up at 0.
    cursorRow_ = std::clamp(row, 0, std::max(0, layout_.cellsDown - 1));
    cursorColumn_ = std::clamp(column, 0, std::max(0, layout_.cellsAcross - 1));
    update();
    // Announces at once, not at the next paint, so the status follows each key press or click.
    announce();
}

QString WeightView::cellText(int row, int column) const {
    // Being const, this doesn't gather: callers gather first, and an empty grid gives the
    // no-connections text.
    if (layout_.rows == 0 || layout_.cols == 0 || cells_.empty())
        return QStringLiteral("The network has no connections yet.");
    const HintonCell& cell = cells_[static_cast<std::size_t>(row) * layout_.cellsAcross + column];
    QString text =
        QStringLiteral("input %1 to output %2: %3").arg(cell.input).arg(cell.output).arg(Number(cell.value));
    // An aggregated square stands for a block, so the text adds the input and output ranges it
    // covers.
    if (layout_.aggregated()) {
        const auto [firstOut, lastOut] = layout_.outputsOf(row);
        const auto [firstIn, lastIn] = layout_.inputsOf(column);
        text += QStringLiteral("  (the largest |weight| of inputs %1 to %2 and outputs %3 to %4)")
                    .arg(firstIn)
                    .arg(lastIn)
                    .arg(firstOut)
                    .arg(lastOut);
    }
    return text;
}

QString WeightView::cursorText() const {
    return cellText(cursorRow_, cursorColumn_);
}

void WeightView::announce() {
    if (dirty_) gather();
    statusStale_ = false;
    // The cell under the mouse takes precedence over the keyboard cursor.
    emit statusChanged(hoverRow_ >= 0 ? cellText(hoverRow_, hoverColumn_) : cursorText());
}

void WeightView::mouseMoveEvent(QMouseEvent* event) {
    if (dirty_) gather();
    const auto hit = layout_.cellAt(event->position());
    const int r = hit ? hit->first : -1;
    const int c = hit ? hit->second : -1;
    // Repaints and announces only when the mouse moves into a different cell or off the grid.
    if (r != hoverRow_ || c != hoverColumn_) {
        hoverRow_ = r;
        hoverColumn_ = c;
        update();
        announce();
    }
}

void WeightView::mousePressEvent(QMouseEvent* event) {
    // Takes the focus first, so the cursor drawn by the new position shows as focused.
    setFocus(Qt::MouseFocusReason);
    if (dirty_) gather();
    // A click off the grid takes the focus but leaves the cursor where it was.
    if (const auto hit = layout_.cellAt(event->position())) {
        hoverRow_ = hit->first;
        hoverColumn_ = hit->second;
        setCursorCell(hit->first, hit->second);
    }
}

void WeightView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    // Leaving clears the hover, so the status goes back to the cursor's cell.
    if (hoverRow_ >= 0) {
        hoverRow_ = hoverColumn_ = -1;
        update();
        announce();
    }
}

void WeightView::keyPressEvent(QKeyEvent* event) {
    if (dirty_) gather();
    int r = cursorRow_, c = cursorColumn_;
    switch (event->key()) {
    case Qt::Key_Left:
        --c;
        break;
    case Qt::Key_Right:
        ++c;
        break;
    case Qt::Key_Up:
        --r;
        break;
    case Qt::Key_Down:
        ++r;
        break;
    case Qt::Key_PageUp:
        // Page keys move ten rows; setCursorCell clamps moves past either edge.
        r -= 10;
        break;
    case Qt::Key_PageDown:
        r += 10;
        break;
    case Qt::Key_Home:
        c = 0;
        break;
    case Qt::Key_End:
        // With an empty grid this gives -1, which setCursorCell clamps to 0.
        c = layout_.cellsAcross - 1;
        break;
    default:
        // Any other key goes to QWidget, so keys like Tab still work as usual.
        QWidget::keyPressEvent(event);
        return;
    }
    // The keyboard takes over from the mouse.
    hoverRow_ = hoverColumn_ = -1;
    setCursorCell(r, c);
}

} // namespace results
