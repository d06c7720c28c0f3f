#include "hinton_geometry.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace widgets {

namespace {

// Between the strips and the matrix, so each reads as its own row or column.
constexpr double Gap = 8;

long long Power(long long exponent) {
    long long p = 1;
    while (exponent-- > 0)
        p *= 10;
    return p;
}

int Ceil(int units, int block) {
    return (units + block - 1) / block;
}

// Whether a replaces b as the value shown for a block: larger in magnitude, NaN beating
// every number so that a broken weight is never hidden.
bool Wins(double a, double b) {
    if (std::isnan(b)) return false;
    if (std::isnan(a)) return true;
    return std::fabs(a) > std::fabs(b);
}

} // namespace

QRectF HintonLayout::matrixSlot(int r, int c) const {
    return QRectF(matrix.left() + c * cell, matrix.top() + r * cell, cell, cell);
}

QRectF HintonLayout::inputSlot(int r) const {
    return QRectF(inputColumn.left(), inputColumn.top() + r * cell, cell, cell);
}

QRectF HintonLayout::responseSlot(int c) const {
    return QRectF(responseRow.left() + c * cell, responseRow.top(), cell, cell);
}

QRectF HintonLayout::desiredSlot(int c) const {
    return QRectF(desiredRow.left() + c * cell, desiredRow.top(), cell, cell);
}

QPointF HintonLayout::inputNumberAt(int unit) const {
    return QPointF(rowNumbers.center().x(), inputSlot((unit - 1) / block).center().y());
}

QPointF HintonLayout::outputNumberAt(int unit) const {
    return QPointF(matrixSlot(0, (unit - 1) / block).center().x(), columnNumbers.center().y());
}

std::optional<std::pair<int, int>> HintonLayout::cellAt(QPointF p) const {
    if (cell <= 0 || !matrix.contains(p)) return std::nullopt;
    const int r = static_cast<int>((p.y() - matrix.top()) / cell);
    const int c = static_cast<int>((p.x() - matrix.left()) / cell);
    if (r < 0 || r >= cellsDown || c < 0 || c >= cellsAcross) return std::nullopt;
    return std::make_pair(r, c);
}

std::optional<HintonHit> HintonLayout::hitAt(QPointF p) const {
    if (cell <= 0) return std::nullopt;
    if (const auto hit = cellAt(p)) return HintonHit{HintonHit::Weight, hit->first, hit->second};
    const auto index = [&](double along, double from, int count) -> std::optional<int> {
        const int n = static_cast<int>(std::floor((along - from) / cell));
        if (n < 0 || n >= count) return std::nullopt;
        return n;
    };
    if (inputColumn.contains(p))
        if (const auto r = index(p.y(), inputColumn.top(), cellsDown))
            return HintonHit{HintonHit::Input, *r, 0};
    if (responseRow.contains(p))
        if (const auto c = index(p.x(), responseRow.left(), cellsAcross))
            return HintonHit{HintonHit::Response, 0, *c};
    if (desiredRow.contains(p))
        if (const auto c = index(p.x(), desiredRow.left(), cellsAcross))
            return HintonHit{HintonHit::Desired, 0, *c};
    return std::nullopt;
}

std::pair<int, int> HintonLayout::inputsOf(int r) const {
    return {r * block + 1, std::min(rows, (r + 1) * block)};
}

std::pair<int, int> HintonLayout::outputsOf(int c) const {
    return {c * block + 1, std::min(cols, (c + 1) * block)};
}

int ProblemBlock(int inputs, int outputs) {
    constexpr double Digit = 7, Line = 16, Margin = 6;
    const double key = 3 * Line + Margin;
    return LayOutHinton(inputs, outputs,
                        QSizeF(BlockRoomWidth - 2 * Margin, BlockRoomHeight - key - 2 * Margin), {},
                        HintonNumbers{Digit, Line})
        .block;
}

std::vector<int> NumberedUnits(int units, int block, double cell, double extent) {
    std::vector<int> numbered;
    if (units <= 0 || cell <= 0) return numbered;
    block = std::max(1, block);
    // Where a unit's number stands along the axis: the centre of its drawn cell.
    const auto at = [&](int unit) { return ((unit - 1) / block + 0.5) * cell; };
    static const int mantissa[] = {1, 2, 5};
    for (long long n = 0;; ++n) {
        const long long step = mantissa[n % 3] * Power(n / 3);
        if (step > 10LL * units) break;
        numbered.clear();
        for (long long unit = step; unit <= units; unit += step)
            numbered.push_back(static_cast<int>(unit));
        if (numbered.empty() || numbered.front() != 1) {
            // Unit 1 opens the axis where its number leaves room before the next.
            if (numbered.empty() || at(numbered.front()) - at(1) >= extent)
                numbered.insert(numbered.begin(), 1);
        }
        bool apart = true;
        for (std::size_t i = 1; i < numbered.size() && apart; ++i)
            apart = at(numbered[i]) - at(numbered[i - 1]) >= extent - 1e-9;
        if (apart) return numbered;
    }
    return {1};
}

HintonLayout LayOutHinton(int inputs, int outputs, QSizeF area, QPointF topLeft, HintonNumbers numbers,
                          int givenBlock) {
    HintonLayout l;
    l.rows = std::max(inputs, 0);
    l.cols = std::max(outputs, 0);
    // The input units' numbers take as many digits as the largest; the letters A and D of the
    // two rows below stand there too.
    const int digits = static_cast<int>(std::to_string(std::max({l.rows, l.cols, 1})).size());
    const double numberWidth = numbers.digitWidth > 0 ? numbers.digitWidth * (digits + 1) : 0;
    const double numberHeight = numbers.lineHeight > 0 ? numbers.lineHeight + 2 : 0;
    // Right of the matrix, room for a letter: where the two rows below are too thin for their
    // letters one above the other, the second stands at the right end of its row.
    const double letterWidth = numbers.digitWidth > 0 ? 2 * numbers.digitWidth : 0;
    // Across: the numbers, the input column, a gap, the matrix. Down: the numbers, the
    // matrix, a gap, the response row, the desired row.
    const double width = area.width() - Gap - numberWidth - letterWidth;
    const double height = area.height() - Gap - numberHeight;
    auto fit = [&](int block) {
        const int across = std::max(1, Ceil(l.cols, block)) + 1;
        const int down = std::max(1, Ceil(l.rows, block)) + 2;
        return std::floor(std::min({width / across, height / down, MaxCellPixels}));
    };
    // The smallest block that leaves cells of at least MinCellPixels; the first guess is
    // close, the loop corrects it for the strips and the rounding.
    const double units = std::max(1, std::max(l.rows, l.cols));
    int block = 1;
    if (givenBlock > 0) {
        block = givenBlock;
    } else if (fit(1) < MinCellPixels) {
        const double room = std::max(1.0, std::min(width, height) / MinCellPixels - 2);
        block = std::max(1, static_cast<int>(units / room));
        while (block > 1 && fit(block - 1) >= MinCellPixels)
            --block;
        while (fit(block) < MinCellPixels && block < units)
            ++block;
    }
    l.block = block;
    l.cellsDown = Ceil(l.rows, block);
    l.cellsAcross = Ceil(l.cols, block);
    l.cell = std::max(1.0, fit(block));

    const double matrixWidth = l.cellsAcross * l.cell;
    const double matrixHeight = l.cellsDown * l.cell;
    const double totalWidth = numberWidth + l.cell + Gap + matrixWidth + letterWidth;
    const double totalHeight = numberHeight + matrixHeight + Gap + 2 * l.cell;
    const double left = std::floor(topLeft.x() + std::max(0.0, (area.width() - totalWidth) / 2));
    const double top = std::floor(topLeft.y() + std::max(0.0, (area.height() - totalHeight) / 2));
    l.rowNumbers = QRectF(left, top + numberHeight, numberWidth, matrixHeight + Gap + 2 * l.cell);
    l.columnNumbers = QRectF(left + numberWidth + l.cell + Gap, top, matrixWidth, numberHeight);
    l.inputColumn = QRectF(left + numberWidth, top + numberHeight, l.cell, matrixHeight);
    l.matrix = QRectF(l.inputColumn.right() + Gap, l.inputColumn.top(), matrixWidth, matrixHeight);
    l.responseRow = QRectF(l.matrix.left(), l.matrix.bottom() + Gap, matrixWidth, l.cell);
    l.desiredRow = QRectF(l.matrix.left(), l.responseRow.bottom(), matrixWidth, l.cell);
    l.rowEnds = QRectF(l.matrix.right(), l.responseRow.top(), letterWidth, 2 * l.cell);
    if (numbers.lineHeight > 0 && numbers.digitWidth > 0) {
        l.numberedInputs = NumberedUnits(l.rows, block, l.cell, numbers.lineHeight + 2);
        // A number across needs its digits and a digit's room either side.
        const double across = numbers.digitWidth * (std::to_string(std::max(l.cols, 1)).size() + 1);
        l.numberedOutputs = NumberedUnits(l.cols, block, l.cell, across);
    }
    return l;
}

HintonMark MarkOf(double value) {
    if (!std::isfinite(value)) return HintonMark::Invalid;
    if (value > 0) return HintonMark::Filled;
    if (value < 0) return HintonMark::Outlined;
    return HintonMark::None;
}

QRectF HintonSquare(const QRectF& slot, double value, double scale) {
    // The largest square leaves a pixel's gap on each side once the slots are big enough, and
    // a gap that grows with large slots, so that neighbouring full squares stay apart.
    const double full =
        slot.width() >= 8 ? slot.width() - std::max(2.0, std::round(slot.width() * 0.08)) : slot.width();
    double side = 0;
    if (!std::isfinite(value))
        side = full;
    else if (value != 0 && scale > 0)
        side = full * std::sqrt(std::min(1.0, std::fabs(value) / scale));
    if (side <= 0) return {};
    return QRectF(slot.center().x() - side / 2, slot.center().y() - side / 2, side, side);
}

std::vector<HintonCell> AggregateWeights(const mnemra::ConnectionTable& connections, const HintonLayout& l,
                                         ConnectionField field) {
    const double mnemra::ConnectionRecord::*value = field == ConnectionField::WeightChange
                                                        ? &mnemra::ConnectionRecord::WeightChange
                                                        : &mnemra::ConnectionRecord::Weight;
    std::vector<HintonCell> cells(static_cast<std::size_t>(l.cellsDown) * l.cellsAcross);
    const int inputs = std::min(l.rows, connections.Upper2());
    const int outputs = std::min(l.cols, connections.Upper1());
    for (int r = 0; r < l.cellsDown; ++r)
        for (int c = 0; c < l.cellsAcross; ++c) {
            HintonCell& cell = cells[static_cast<std::size_t>(r) * l.cellsAcross + c];
            cell.input = r * l.block + 1;
            cell.output = c * l.block + 1;
        }
    if (l.block == 1) {
        for (int i = 1; i <= inputs; ++i) {
            const mnemra::ConnectionRecord* column = connections.Column(i);
            HintonCell* row = &cells[static_cast<std::size_t>(i - 1) * l.cellsAcross];
            for (int k = 1; k <= outputs; ++k)
                row[k - 1].value = column[k].*value;
        }
        return cells;
    }
    // Each input unit's weights lie side by side, output units running fastest: one pass down
    // every input's weights, keeping per block the largest magnitude and where it was.
    for (int i = 1; i <= inputs; ++i) {
        const mnemra::ConnectionRecord* column = connections.Column(i);
        HintonCell* row = &cells[static_cast<std::size_t>((i - 1) / l.block) * l.cellsAcross];
        for (int c = 0; c < l.cellsAcross; ++c) {
            HintonCell& cell = row[c];
            const int last = std::min(outputs, (c + 1) * l.block);
            double best = cell.value;
            int where = 0;
            for (int k = c * l.block + 1; k <= last; ++k) {
                if (Wins(column[k].*value, best)) {
                    best = column[k].*value;
                    where = k;
                }
            }
            if (where != 0) {
                cell.value = best;
                cell.output = where;
                cell.input = i;
            }
        }
    }
    return cells;
}

std::vector<double> AggregateStrip(const std::vector<double>& values, int count, int block) {
    block = std::max(1, block);
    count = std::clamp(count, 0, static_cast<int>(values.size()) - 1);
    std::vector<double> cells(static_cast<std::size_t>(Ceil(std::max(count, 0), block)), 0.0);
    for (int n = 1; n <= count; ++n) {
        double& cell = cells[static_cast<std::size_t>((n - 1) / block)];
        if (Wins(values[static_cast<std::size_t>(n)], cell)) cell = values[static_cast<std::size_t>(n)];
    }
    return cells;
}

int StripUnit(const std::vector<double>& values, int count, int block, int cell) {
    block = std::max(1, block);
    count = std::clamp(count, 0, static_cast<int>(values.size()) - 1);
    const int first = cell * block + 1;
    int where = first;
    double best = 0;
    for (int n = first; n <= std::min(count, first + block - 1); ++n)
        if (Wins(values[static_cast<std::size_t>(n)], best)) {
            best = values[static_cast<std::size_t>(n)];
            where = n;
        }
    return where;
}

double LargestMagnitude(const std::vector<double>& values) {
    double largest = 0;
    for (double v : values)
        if (std::isfinite(v)) largest = std::max(largest, std::fabs(v));
    return largest;
}

double LargestMagnitude(const std::vector<HintonCell>& cells) {
    double largest = 0;
    for (const HintonCell& cell : cells)
        if (std::isfinite(cell.value)) largest = std::max(largest, std::fabs(cell.value));
    return largest;
}

int LastStepPattern(const mnemra::PublicStuff& state) {
    return state.EpochCount >= 1 && state.NumPatterns >= 1 ? state.NumPatterns : 0;
}

} // namespace widgets
