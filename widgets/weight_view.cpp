/*
 * Draws a connection table as a Hinton diagram of squares, with optional strips for one pattern's
 * inputs, response and desired output, and reports the part under the mouse or keyboard cursor as
 * status text. gather() rebuilds everything derived from the source: layout, aggregated cells,
 * scales and strip values. The source is either the shared network state or a picture callback.
 * Setters, resizes and refresh() only mark that state dirty, and every accessor and event handler
 * gathers first, so reads always match the next paint. paintEvent draws the key, the slots, the
 * squares batched by kind, the unit numbers, and then the cursor, picked and hover outlines.
 * announce() turns hover, picked or cursor into the accessible value and the statusChanged signal.
 */
#include "weight_view.h"

#include "accessible_names.h"
#include "drawing_colours.h"
#include "failure.h"
#include "memory.h"
#include "network_state.h"
#include "number_text.h"
#include "qt_translation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace widgets {

namespace {

// Gap in pixels around the drawing and below the key; layout, key height and key fitting all
// subtract it twice, once for each side.
constexpr int Margin = 6;

// The connection table's own bounds, whatever the loaded sizes say: a new problem may be
// loaded while the old network is still open here.
int Outputs(const mnemra::PublicStuff& st) {
    // Kept between zero and the smaller of the two counts: NumOutputUnits 10 with a table whose
    // Upper1 is 8 gives 8, and a negative bound gives 0.
    return std::max(0, std::min(st.NumOutputUnits, st.Connections.Upper1()));
}
int Inputs(const mnemra::PublicStuff& st) {
    return std::max(0, std::min(st.NumInputUnits, st.Connections.Upper2()));
}

// Squares of one kind drawn together: a few calls paint thousands of cells.
struct Marks {
    // Rectangles collected per kind. Filled ones are painted in the positive colour, outlined ones
    // get a pen in the negative colour, and broken ones are crossed.
    QList<QRectF> filled, outlined, broken;
    // HintonSquare sizes the square inside its slot from value against scale; a value marked None
    // adds nothing at all.
    void add(const QRectF& slot, double value, double scale) {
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
    void draw(QPainter& p, double cell, const charts::HintonColours& colours) const {
        // Antialiasing off, so fills and lines are not blended at their edges.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(colours.positive);
        p.drawRects(filled);
        // A line a tenth of the cell wide, drawn inside the square so its size stays true.
        const double width = std::max(1.0, std::floor(cell / 10));
        QPen outline(colours.negative, width);
        outline.setJoinStyle(Qt::MiterJoin);
        p.setPen(outline);
        p.setBrush(Qt::NoBrush);
        QList<QRectF> inner;
        inner.reserve(outlined.size());
        for (const QRectF& r : outlined) {
            // With cell 24 the pen is floor(2.4) = 2 wide, so in = 1: a 10 x 10 square becomes an
            // 8 x 8 rectangle whose stroke reaches back out to 10 x 10. The min with half the
            // width keeps tiny squares from turning inside out.
            const double in = std::min(width / 2, r.width() / 2);
            inner << r.adjusted(in, in, -in, -in);
        }
        p.drawRects(inner);
        if (!broken.isEmpty()) {
            // An invalid value is drawn as an X corner to corner, with a one-pixel pen in the
            // broken colour.
            p.setPen(QPen(colours.broken, 1));
            for (const QRectF& r : broken) {
                p.drawLine(r.topLeft(), r.bottomRight());
                p.drawLine(r.topRight(), r.bottomLeft());
            }
        }
    }
};

} // namespace

// Mouse tracking lets moves without a button update the hover. Strong focus lets the arrow keys
// reach the cursor. The opaque-paint attribute fits paintEvent, which fills the whole rectangle
// first.
WeightView::WeightView(mnemra::PublicStuff& network, QWidget* parent) : QWidget(parent), network_(network) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // What the status line says is the drawing's value to assistive technology too.
    shell::SetAccessibleValue(this, {});
}

// No equality check, unlike setShowChange: the same number still regathers.
void WeightView::setPattern(int pattern) {
    pattern_ = pattern;
    refresh();
}

void WeightView::setShowChange(bool change) {
    if (change == showChange_) return;
    showChange_ = change;
    refresh();
}

// With changes shown and no picture, the strips follow the last step's pattern; a picture always
// keeps the chosen pattern_.
int WeightView::shownPattern() const {
    return showChange_ && !picture_ ? LastStepPattern(network_) : pattern_;
}

// An empty function goes back to drawing the network state, since every use tests picture_ for
// being set.
void WeightView::setPicture(std::function<WeightPicture()> picture) {
    picture_ = std::move(picture);
    refresh();
}

void WeightView::refresh() {
    // Gathered when next painted, with the rest of the frame: a run announcing printouts pays
    // nothing for a view that is not drawn, and never more than once a frame for one that is.
    dirty_ = true;
    // The status text is rebuilt at the next paint, after gathering, so it names the new values.
    statusStale_ = true;
    update();
}

// Each accessor gathers first when dirty, so a test reads exactly what the next paint would draw.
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

// Rebuilds all derived state from the picture or the network, against the current widget size and
// font. It then keeps the cursor inside the new grid and drops hover or picked parts that no
// longer exist.
void WeightView::gather() {
    dirty_ = false;
    mnemra::PublicStuff& st = network_;
    // The callback runs once per gathering; drawn_ keeps its result so the connections pointer and
    // strip values stay available until the next one.
    if (picture_) drawn_ = picture_();
    // A picture counts as its own source only when it supplies connections.
    const bool own = picture_ && drawn_.connections;
    // A picture without connections draws nothing rather than the network state.
    const int outputs = own ? drawn_.outputs : picture_ ? 0 : Outputs(st);
    const int inputs = own ? drawn_.inputs : picture_ ? 0 : Inputs(st);
    const QFontMetrics fm = fontMetrics();
    // Three lines of key above the drawing.
    const int keyHeight = 3 * fm.height() + Margin;
    // Digit width and line height, handed to the layout so it can make room for the units'
    // numbers.
    const HintonNumbers numbers{fm.horizontalAdvance(QLatin1Char('0')) * 1.0, fm.height() * 1.0};
    // The block is the problem's: the same on every screen that draws it, whatever its size.
    const int block = ProblemBlock(inputs, outputs);
    layout_ = LayOutHinton(inputs, outputs, QSizeF(width() - 2 * Margin, height() - keyHeight - 2 * Margin),
                           QPointF(Margin, keyHeight + Margin), numbers, block);
    // The change field is read only from the network state; a picture's connections always draw
    // their weights.
    cells_ = AggregateWeights(own ? *drawn_.connections : st.Connections, layout_,
                              showChange_ && !own ? ConnectionField::WeightChange : ConnectionField::Weight);
    // A picture's positive scale wins unless changes are shown. With scale 0.8 and cells whose
    // largest magnitude is 0.5, the squares reach only 0.5/0.8 of full size.
    scale_ = own && drawn_.scale > 0 && !showChange_ ? drawn_.scale : LargestMagnitude(cells_);

    inputCells_.clear();
    responseCells_.clear();
    desiredCells_.clear();
    inputs_.clear();
    responses_.clear();
    desired_.clear();
    responseProblem_.clear();
    // Everything about the strips is cleared first, so a failed check below leaves no strips from
    // an earlier pattern.
    inputScale_ = outputScale_ = 0;
    const int p = shownPattern();
    // Accepted only when each vector has one entry per unit plus the unused index 0: for 4 inputs
    // and 3 outputs, sizes 5, 4 and 4.
    const bool pictureThere = own && drawn_.cue.size() == static_cast<std::size_t>(inputs) + 1 &&
                              drawn_.response.size() == static_cast<std::size_t>(outputs) + 1 &&
                              drawn_.desired.size() == static_cast<std::size_t>(outputs) + 1;
    if (pictureThere) {
        inputs_ = drawn_.cue;
        responses_ = drawn_.response;
        desired_ = drawn_.desired;
        responseProblem_ = drawn_.responseProblem;
    }
    // Every read below stays inside the pattern tables: p within 1..NumPatterns, and both tables
    // at least units x p.
    const bool patternThere = !own && p >= 1 && p <= st.NumPatterns && st.InputPatterns.Upper1() >= inputs &&
                              st.InputPatterns.Upper2() >= p && st.DesiredOutputs.Upper1() >= outputs &&
                              st.DesiredOutputs.Upper2() >= p;
    if (patternThere) {
        // Index 0 stays unused; units are counted from 1, as in the tables.
        inputs_.assign(static_cast<std::size_t>(inputs) + 1, 0.0);
        desired_.assign(static_cast<std::size_t>(outputs) + 1, 0.0);
        responses_.assign(static_cast<std::size_t>(outputs) + 1, 0.0);
        for (int i = 1; i <= inputs; ++i)
            inputs_[static_cast<std::size_t>(i)] = st.InputPatterns(i, p);
        for (int k = 1; k <= outputs; ++k)
            desired_[static_cast<std::size_t>(k)] = st.DesiredOutputs(k, p);
        // The response is worked out on units of the view's own: the state's units belong to
        // the training run and the probe, and a run may be going on.
        try {
            mnemra::UnitArray in(static_cast<std::size_t>(inputs) + 1),
                out(static_cast<std::size_t>(outputs) + 1);
            mnemra::ComputeResponse(mnemra::ProblemOf(st), st.Connections, in, out, mnemra::Count16(p),
                                    mnemra::Count16(inputs), mnemra::Count16(outputs));
            for (int k = 1; k <= outputs; ++k)
                responses_[static_cast<std::size_t>(k)] = out[static_cast<std::size_t>(k)].Activity;
        } catch (const mnemra::RunFailure& failure) {
            responseProblem_ = shell::WordedFailure(failure);
            std::fill(responses_.begin(), responses_.end(), std::nan(""));
        }
    }
    if (patternThere || pictureThere) {
        // The strips are folded by the matrix's block, so each strip cell lines up with a row or
        // column of squares.
        inputCells_ = AggregateStrip(inputs_, inputs, layout_.block);
        desiredCells_ = AggregateStrip(desired_, outputs, layout_.block);
        responseCells_ = AggregateStrip(responses_, outputs, layout_.block);
        inputScale_ = LargestMagnitude(inputCells_);
        // Response and desired output share one scale so they can be compared: desired largest 1
        // and response largest 0.6 draws the response at 0.6 of a full square.
        outputScale_ = std::max(LargestMagnitude(desiredCells_), LargestMagnitude(responseCells_));
    }
    // The max with 0 keeps the clamp's range valid on an empty grid, where cellsDown - 1 would be
    // -1.
    cursorRow_ = std::clamp(cursorRow_, 0, std::max(0, layout_.cellsDown - 1));
    cursorColumn_ = std::clamp(cursorColumn_, 0, std::max(0, layout_.cellsAcross - 1));
    // A part the drawing no longer has is no longer under the mouse or picked.
    const auto gone = [&](const std::optional<HintonHit>& hit) {
        if (!hit) return false;
        if (hit->part != HintonHit::Weight && inputCells_.empty()) return true;
        // Row and column 0 survive on an empty grid because of the max with 1.
        return hit->row >= std::max(1, layout_.cellsDown) || hit->column >= std::max(1, layout_.cellsAcross);
    };
    if (gone(hover_)) hover_.reset();
    if (gone(picked_)) picked_.reset();
}

// The check measures the whole line with mark replaced by each candidate, and accepts it only if
// the line fits within the view's width less both margins.
QString WeightView::keyNumber(double value, const QString& line, const QString& mark) const {
    const QFontMetrics fm = fontMetrics();
    const int room = width() - 2 * Margin;
    return shell::FittingNumber(
        value, [](double v, const QLocale& locale) { return shell::SixDigits(v, locale); },
        [&](const QString& number) {
            return fm.horizontalAdvance(QString(line).replace(mark, number)) <= room;
        });
}

// The checks run in order: no connections, then no step yet, then a step that changed nothing;
// only after those does the largest-value line come.
QString WeightView::scaleKey() {
    if (dirty_) gather();
    if (layout_.rows == 0 || layout_.cols == 0)
        return QCoreApplication::translate("ExamineWeights", "The network has no connections yet.");
    if (showChange_ && LastStepPattern(network_) == 0)
        return QCoreApplication::translate("ExamineWeights", "No learning step has been made yet.");
    if (showChange_ && scale_ == 0)
        return QCoreApplication::translate("ExamineWeights", "The last learning step changed no weight.");
    // The samples of the two signs follow on the same line and take their room too.
    const QString samples =
        QCoreApplication::translate("ExamineWeights", "        positive (filled)       negative (outlined)");
    const QString shape =
        showChange_ ? QCoreApplication::translate("ExamineWeights",
                                                  "Last change, largest |change|: %1 (a full square).")
                    : QCoreApplication::translate("ExamineWeights", "Largest |weight|: %1 (a full square).");
    // The samples are measured along with the number, since paintEvent draws them after this text
    // on the same line.
    return shape.arg(keyNumber(scale_, shape + samples, QStringLiteral("%1")));
}

QString WeightView::patternKey() {
    if (dirty_) gather();
    // Empty when no pattern is chosen or its strips could not be gathered.
    if (shownPattern() <= 0 || inputCells_.empty()) return {};
    const QString shape =
        (picture_ ? QCoreApplication::translate("ExamineWeights",
                                                "The cue of pattern %1 (I, largest %2), its response A and "
                                                "desired output D (largest %3).")
         : showChange_
             ? QCoreApplication::translate(
                   "ExamineWeights",
                   "The last step was for pattern %1: its inputs I (largest %2), its response "
                   "A and desired output D (largest %3).")
             : QCoreApplication::translate(
                   "ExamineWeights", "Pattern %1: its inputs I (largest %2), its response A and desired "
                                     "output D (largest %3)."))
            .arg(shownPattern());
    // Each number fitted with the other written as the designed form would write it.
    const QString in =
        keyNumber(inputScale_, QString(shape).replace(QStringLiteral("%3"), shell::SixDigits(outputScale_)),
                  QStringLiteral("%2"));
    // The output number is fitted against the input number already chosen, so the two together
    // still fit one line.
    const QString out =
        keyNumber(outputScale_, QString(shape).replace(QStringLiteral("%2"), in), QStringLiteral("%3"));
    // %1 was already filled with the pattern number, so the two arguments land in %2 and %3.
    return QString(shape).arg(in, out);
}

void WeightView::paintEvent(QPaintEvent*) {
    QElapsedTimer timer;
    timer.start();
    // Measured however the painting ends.
    const auto measure = qScopeGuard([&] { lastPaint_ = timer.elapsed(); });
    // Gathered before the announce below, so the status text and the drawing describe the same
    // state.
    if (dirty_) gather();
    // The connection under the cursor may hold a new weight.
    if (statusStale_) {
        statusStale_ = false;
        announce();
    }
    QPainter p(this);
    // The designed colours on a light palette; readable ones of the palette on a dark one.
    const charts::HintonColours colours = charts::HintonColoursFor(palette());
    const QColor ink = colours.drawing.ink;
    p.fillRect(rect(), colours.drawing.paper);
    const HintonLayout& l = layout_;
    const QFontMetrics fm = fontMetrics();

    // The key: what a full square means, and how the two signs look.
    const int line = fm.height();
    // The key runs left to right: after each text or sample, x moves on by its width plus a gap of
    // one or two line heights.
    int x = Margin;
    const int base = Margin + fm.ascent();
    p.setPen(ink);
    const QString positive = QCoreApplication::translate("ExamineWeights", "positive (filled)");
    const QString negative = QCoreApplication::translate("ExamineWeights", "negative (outlined)");
    // The sample squares are two pixels shorter than the ascent so they sit inside the text line.
    const int box = fm.ascent() - 2;
    const QString scaleText = scaleKey();
    p.drawText(x, base, scaleText);
    x += fm.horizontalAdvance(scaleText) + 2 * line;
    const QRectF sample(x, base - box, box, box);
    p.fillRect(sample, colours.positive);
    x += box + line / 3;
    p.drawText(x, base, positive);
    x += fm.horizontalAdvance(positive) + line;
    p.setPen(QPen(colours.negative, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Inset by one pixel with a two-wide pen, the outline covers the same box as the filled
    // sample.
    p.drawRect(QRectF(x + 1, base - box + 1, box - 2, box - 2));
    x += box + line / 3;
    p.setPen(ink);
    p.drawText(x, base, negative);
    if (l.aggregated())
        p.drawText(Margin, base + line,
                   QCoreApplication::translate(
                       "ExamineWeights",
                       "Each square stands for a block of %1 x %1 connections and shows its largest "
                       "weight.")
                       .arg(l.block));
    const QString patternText = patternKey();
    // The pattern line goes on the third line when the block line is there, otherwise on the
    // second.
    if (!patternText.isEmpty()) p.drawText(Margin, base + (l.aggregated() ? 2 : 1) * line, patternText);
    // With no rows or columns only the key is drawn, and it already says why.
    if (l.rows == 0 || l.cols == 0) return;

    // The slots, then the squares.
    p.fillRect(l.matrix, colours.ground);
    if (!inputCells_.empty()) {
        p.fillRect(l.inputColumn, colours.ground);
        p.fillRect(l.responseRow, colours.ground);
        p.fillRect(l.desiredRow, colours.desiredGround);
    }
    Marks marks;
    // cells_ is row-major over cellsAcross: with 5 across, row 2 column 3 is entry 13.
    for (int r = 0; r < l.cellsDown; ++r)
        for (int c = 0; c < l.cellsAcross; ++c)
            marks.add(l.matrixSlot(r, c), cells_[static_cast<std::size_t>(r) * l.cellsAcross + c].value,
                      scale_);
    // Each strip is drawn against its own scale, not the matrix's.
    for (int r = 0; r < static_cast<int>(inputCells_.size()); ++r)
        marks.add(l.inputSlot(r), inputCells_[static_cast<std::size_t>(r)], inputScale_);
    for (int c = 0; c < static_cast<int>(responseCells_.size()); ++c) {
        marks.add(l.responseSlot(c), responseCells_[static_cast<std::size_t>(c)], outputScale_);
        marks.add(l.desiredSlot(c), desiredCells_[static_cast<std::size_t>(c)], outputScale_);
    }
    // One call paints all the batched fills, then the outlines, then the crosses.
    marks.draw(p, l.cell, colours);

    // The units' numbers: inputs down the left, outputs along the top; the letters of the
    // input column and of the two rows below beside them.
    p.setPen(ink);
    const QLocale locale;
    const double half = line / 2.0;
    // Only the units the layout chose to number get a label, right-aligned with a 3-pixel gap
    // before the matrix.
    for (int unit : l.numberedInputs) {
        const QPointF at = l.inputNumberAt(unit);
        p.drawText(QRectF(l.rowNumbers.left(), at.y() - half, l.rowNumbers.width() - 3, line),
                   Qt::AlignRight | Qt::AlignVCenter, shell::PlainInteger(unit, locale));
    }
    for (int unit : l.numberedOutputs) {
        const QPointF at = l.outputNumberAt(unit);
        const QString text = shell::PlainInteger(unit, locale);
        // Each output number is centred on its column in a box two pixels wider than the text.
        const double w = fm.horizontalAdvance(text) + 2;
        p.drawText(QRectF(at.x() - w / 2, l.columnNumbers.top(), w, l.columnNumbers.height()),
                   Qt::AlignHCenter | Qt::AlignBottom, text);
    }
    if (!inputCells_.empty()) {
        const auto letter = [&](const QRectF& slot, const QString& text) {
            p.drawText(QRectF(l.rowNumbers.left(), slot.center().y() - half, l.rowNumbers.width() - 3, line),
                       Qt::AlignRight | Qt::AlignVCenter, text);
        };
        letter(l.responseSlot(0), QStringLiteral("A"));
        // D goes beside its row only when a cell is about a line tall; on shorter rows it moves to
        // the right end, where it cannot overlap A.
        if (l.cell >= line - 1) {
            letter(l.desiredSlot(0), QStringLiteral("D"));
        } else {
            p.drawText(
                QRectF(l.rowEnds.left() + 2, l.desiredRow.center().y() - half, l.rowEnds.width(), line),
                Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("D"));
        }
        if (l.columnNumbers.height() > 0)
            p.drawText(QRectF(l.inputColumn.left() - line, l.columnNumbers.top(), l.cell + 2 * line,
                              l.columnNumbers.height()),
                       Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("I"));
    }

    // The keyboard cursor, and the cell under the mouse.
    p.setBrush(Qt::NoBrush);
    // The cursor is drawn in grey while the view lacks focus.
    p.setPen(QPen(hasFocus() ? ink : QColor(Qt::darkGray), 2));
    p.drawRect(l.matrixSlot(cursorRow_, cursorColumn_).adjusted(1, 1, -1, -1));
    const auto slotOf = [&](const HintonHit& hit) {
        switch (hit.part) {
        case HintonHit::Weight:
            return l.matrixSlot(hit.row, hit.column);
        case HintonHit::Input:
            return l.inputSlot(hit.row);
        case HintonHit::Response:
            return l.responseSlot(hit.column);
        case HintonHit::Desired:
            return l.desiredSlot(hit.column);
        }
        return QRectF();
    };
    if (picked_) {
        p.setPen(QPen(hasFocus() ? ink : QColor(Qt::darkGray), 2));
        p.drawRect(slotOf(*picked_).adjusted(1, 1, -1, -1));
    }
    const HintonHit cursor{HintonHit::Weight, cursorRow_, cursorColumn_};
    // The dotted hover outline is skipped on the cursor or picked cell, so no cell is outlined
    // twice.
    if (hover_ && *hover_ != cursor && hover_ != picked_) {
        p.setPen(QPen(ink, 1, Qt::DotLine));
        p.drawRect(slotOf(*hover_).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void WeightView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Other blocks, maybe: the status line names the cell's units anew.
    dirty_ = true;
    statusStale_ = true;
}

// Gathers first so the clamp uses the current grid. Clearing picked_ lets the status fall back
// from any picked strip cell to the cursor.
void WeightView::setCursorCell(int row, int column) {
    if (dirty_) gather();
    cursorRow_ = std::clamp(row, 0, std::max(0, layout_.cellsDown - 1));
    cursorColumn_ = std::clamp(column, 0, std::max(0, layout_.cellsAcross - 1));
    picked_.reset();
    update();
    announce();
}

// Reads what the last gathering left; row and column must lie inside the grid, as the clamped
// cursor and hitAt give them.
QString WeightView::cellText(int row, int column) const {
    if (layout_.rows == 0 || layout_.cols == 0 || cells_.empty())
        return QCoreApplication::translate("ExamineWeights", "The network has no connections yet.");
    const HintonCell& cell = cells_[static_cast<std::size_t>(row) * layout_.cellsAcross + column];
    QString text =
        (showChange_ ? QCoreApplication::translate("ExamineWeights", "input %1 to output %2: last change %3")
                     : QCoreApplication::translate("ExamineWeights", "input %1 to output %2: %3"))
            .arg(cell.input)
            .arg(cell.output)
            .arg(shell::SixDigits(cell.value));
    // The first line names the cell's own input and output; the appended range says which block
    // the square gathers.
    if (layout_.aggregated()) {
        const auto [firstIn, lastIn] = layout_.inputsOf(row);
        const auto [firstOut, lastOut] = layout_.outputsOf(column);
        text +=
            (showChange_
                 ? QCoreApplication::translate(
                       "ExamineWeights", "  (the largest |change| of inputs %1 to %2 and outputs %3 to %4)")
                 : QCoreApplication::translate(
                       "ExamineWeights", "  (the largest |weight| of inputs %1 to %2 and outputs %3 to %4)"))
                .arg(firstIn)
                .arg(lastIn)
                .arg(firstOut)
                .arg(lastOut);
    }
    return text;
}

QString WeightView::hitText(const HintonHit& hit) const {
    if (hit.part == HintonHit::Weight) return cellText(hit.row, hit.column);
    if (inputs_.empty()) return {};
    const int block = layout_.block;
    if (hit.part == HintonHit::Input) {
        // StripUnit picks the unit whose value the drawn row stands for.
        const int unit = StripUnit(inputs_, layout_.rows, block, hit.row);
        QString text = QCoreApplication::translate("ExamineWeights", "input %1: %2")
                           .arg(unit)
                           .arg(shell::SixDigits(inputs_[static_cast<std::size_t>(unit)]));
        if (layout_.aggregated()) {
            const auto [first, last] = layout_.inputsOf(hit.row);
            text +=
                QCoreApplication::translate("ExamineWeights", "  (the largest |input| of inputs %1 to %2)")
                    .arg(first)
                    .arg(last);
        }
        return text;
    }
    // An output's response and desired value together, as the probe shows them; in a block,
    // the output whose value the clicked row draws.
    const std::vector<double>& drawn = hit.part == HintonHit::Response ? responses_ : desired_;
    const int unit = StripUnit(drawn, layout_.cols, block, hit.column);
    const auto k = static_cast<std::size_t>(unit);
    QString text = QCoreApplication::translate("ExamineWeights", "output %1: response %2, desired %3")
                       .arg(unit)
                       .arg(shell::SixDigits(responses_[k]), shell::SixDigits(desired_[k]));
    if (layout_.aggregated()) {
        const auto [first, last] = layout_.outputsOf(hit.column);
        text += (hit.part == HintonHit::Response
                     ? QCoreApplication::translate("ExamineWeights",
                                                   "  (the largest |response| of outputs %1 to %2)")
                     : QCoreApplication::translate("ExamineWeights",
                                                   "  (the largest |desired| of outputs %1 to %2)"))
                    .arg(first)
                    .arg(last);
    }
    // A failed response replaces the whole text, including any block range.
    if (hit.part == HintonHit::Response && !responseProblem_.isEmpty())
        text = QCoreApplication::translate("ExamineWeights", "output %1: no response (%2), desired %3")
                   .arg(unit)
                   .arg(responseProblem_, shell::SixDigits(desired_[k]));
    return text;
}

QString WeightView::textAt(QPointF point) {
    if (dirty_) gather();
    const auto hit = layout_.hitAt(point);
    // hitText gives empty text for strip parts when no strips were gathered, since inputs_ is then
    // empty.
    return hit ? hitText(*hit) : QString();
}

QString WeightView::cursorText() const {
    return cellText(cursorRow_, cursorColumn_);
}

// The first non-empty text wins: hover, then picked, then cursor. Clearing statusStale_ keeps
// paintEvent from announcing it again.
void WeightView::announce() {
    if (dirty_) gather();
    statusStale_ = false;
    QString text;
    if (hover_) text = hitText(*hover_);
    if (text.isEmpty() && picked_) text = hitText(*picked_);
    if (text.isEmpty()) text = cursorText();
    shell::SetAccessibleValue(this, text);
    emit statusChanged(text);
}

void WeightView::mouseMoveEvent(QMouseEvent* event) {
    if (dirty_) gather();
    std::optional<HintonHit> hit = layout_.hitAt(event->position());
    // Strip parts count only while strips are drawn.
    if (hit && hit->part != HintonHit::Weight && inputCells_.empty()) hit.reset();
    // Repaints and announces only on a change, so moves inside one cell cost nothing.
    if (hit != hover_) {
        hover_ = hit;
        update();
        announce();
    }
}

void WeightView::mousePressEvent(QMouseEvent* event) {
    // Focus on click, so the arrow keys then move the cursor.
    setFocus(Qt::MouseFocusReason);
    if (dirty_) gather();
    std::optional<HintonHit> hit = layout_.hitAt(event->position());
    if (!hit || (hit->part != HintonHit::Weight && inputCells_.empty())) return;
    // The hover takes the clicked part, so the announce below names it.
    hover_ = hit;
    if (hit->part == HintonHit::Weight) {
        setCursorCell(hit->row, hit->column);
    } else {
        picked_ = hit;
        update();
        announce();
        emit stripClicked(*hit);
    }
}

void WeightView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    // With the hover gone, the status falls back to the picked cell or the cursor.
    if (hover_) {
        hover_.reset();
        update();
        announce();
    }
}

void WeightView::keyPressEvent(QKeyEvent* event) {
    if (dirty_) gather();
    // Moves may leave the grid; setCursorCell clamps them. Row 3 with PageUp gives -7 and then 0;
    // End on an empty grid gives -1 and then 0.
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
        r -= 10;
        break;
    case Qt::Key_PageDown:
        r += 10;
        break;
    case Qt::Key_Home:
        c = 0;
        break;
    case Qt::Key_End:
        c = layout_.cellsAcross - 1;
        break;
    default:
        // Any other key goes to QWidget's own handling, and the cursor stays where it is.
        QWidget::keyPressEvent(event);
        return;
    }
    // The keyboard takes over from the mouse.
    hover_.reset();
    // This also clears picked_ and announces, so the status names the new cursor cell.
    setCursorCell(r, c);
}

} // namespace widgets
