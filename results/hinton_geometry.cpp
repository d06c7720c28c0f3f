/*
 * Works out the geometry and the values that the weight view draws as a Hinton diagram.
 * LayOutHinton picks the block size and cell size and places the input strip, the matrix and the
 * two output columns. The slot and lookup methods then map drawn cells to rectangles, to points
 * and back to unit ranges. AggregateWeights and AggregateStrip reduce the weights and unit values
 * to one value per drawn cell. LargestMagnitude gives the scale that HintonSquare sizes each
 * square against.
 */
#include "hinton_geometry.h"

#include <algorithm>
#include <cmath>

namespace results {

namespace {

// Between the strips and the matrix, so each reads as its own row or column.
constexpr double Gap = 8;

// Integer ceiling division: 10 units in blocks of 3 make 4 cells; 0 units make 0 cells.
int Ceil(int units, int block) {
    return (units + block - 1) / block;
}

// Whether a replaces b as the value shown for a block: larger in magnitude, NaN beating
// every number so that a broken weight is never hidden.
bool Wins(double a, double b) {
    // A NaN already held is never replaced. Infinities have the largest magnitude, so they beat
    // every finite value.
    if (std::isnan(b)) return false;
    if (std::isnan(a)) return true;
    return std::fabs(a) > std::fabs(b);
}

} // namespace

QRectF HintonLayout::matrixSlot(int r, int c) const {
    return QRectF(matrix.left() + c * cell, matrix.top() + r * cell, cell, cell);
}

QRectF HintonLayout::inputSlot(int c) const {
    return QRectF(inputStrip.left() + c * cell, inputStrip.top(), cell, cell);
}

QRectF HintonLayout::responseSlot(int r) const {
    return QRectF(responseColumn.left(), responseColumn.top() + r * cell, cell, cell);
}

QRectF HintonLayout::desiredSlot(int r) const {
    return QRectF(desiredColumn.left(), desiredColumn.top() + r * cell, cell, cell);
}

std::optional<std::pair<int, int>> HintonLayout::cellAt(QPointF p) const {
    if (cell <= 0 || !matrix.contains(p)) return std::nullopt;
    const int r = static_cast<int>((p.y() - matrix.top()) / cell);
    const int c = static_cast<int>((p.x() - matrix.left()) / cell);
    // Guards against a row or column one past the last, which a point on the matrix's right or
    // bottom edge would give.
    if (r < 0 || r >= cellsDown || c < 0 || c >= cellsAcross) return std::nullopt;
    return std::make_pair(r, c);
}

std::pair<int, int> HintonLayout::outputsOf(int r) const {
    // The last block may be short: with block 4 and 10 rows, drawn row 2 stands for outputs 9 to
    // 10.
    return {r * block + 1, std::min(rows, (r + 1) * block)};
}

std::pair<int, int> HintonLayout::inputsOf(int c) const {
    return {c * block + 1, std::min(cols, (c + 1) * block)};
}

HintonLayout LayOutHinton(int rows, int cols, QSizeF area, QPointF topLeft) {
    HintonLayout l;
    l.rows = std::max(rows, 0);
    l.cols = std::max(cols, 0);
    // Across: the matrix, a gap, the response column, the desired column. Down: the input
    // strip, a gap, the matrix.
    const double width = area.width() - Gap;
    const double height = area.height() - Gap;
    auto fit = [&](int block) {
        // Two extra cells across for the response and desired columns, and one extra down for the
        // input strip.
        const int across = std::max(1, Ceil(l.cols, block)) + 2;
        const int down = std::max(1, Ceil(l.rows, block)) + 1;
        return std::floor(std::min({width / across, height / down, MaxCellPixels}));
    };
    // The smallest block that leaves cells of at least MinCellPixels; the first guess is
    // close, the loop corrects it for the strips and the rounding.
    const double units = std::max(1, std::max(l.rows, l.cols));
    int block = 1;
    // Worked case: 300 units in a 400 x 400 area give width 392 and room 392/6 - 2 ≈ 63.3, so the
    // first guess is block 4. fit(4) is floor(392/77) = 5, which is too small, so the loop steps
    // to block 5, where fit(5) = floor(392/62) = 6.
    if (fit(1) < MinCellPixels) {
        const double room = std::max(1.0, std::min(width, height) / MinCellPixels - 2);
        block = std::max(1, static_cast<int>(units / room));
        while (block > 1 && fit(block - 1) >= MinCellPixels)
            --block;
        // Growth stops at one block for all units; if even that leaves cells under MinCellPixels,
        // the cell is kept at no less than 1 pixel.
        while (fit(block) < MinCellPixels && block < units)
            ++block;
    }
    l.block = block;
    l.cellsDown = Ceil(l.rows, block);
    l.cellsAcross = Ceil(l.cols, block);
    l.cell = std::max(1.0, fit(block));

    const double matrixWidth = l.cellsAcross * l.cell;
    const double matrixHeight = l.cellsDown * l.cell;
    const double total = matrixWidth + Gap + 2 * l.cell;
    // Centres the whole drawing, gap and output columns included. When it is wider than the area
    // it starts at the area's left edge instead.
    const double left = std::floor(topLeft.x() + std::max(0.0, (area.width() - total) / 2));
    const double totalHeight = l.cell + Gap + matrixHeight;
    const double top = std::floor(topLeft.y() + std::max(0.0, (area.height() - totalHeight) / 2));
    l.inputStrip = QRectF(left, top, matrixWidth, l.cell);
    l.matrix = QRectF(left, top + l.cell + Gap, matrixWidth, matrixHeight);
    l.responseColumn = QRectF(l.matrix.right() + Gap, l.matrix.top(), l.cell, matrixHeight);
    l.desiredColumn = QRectF(l.responseColumn.right(), l.matrix.top(), l.cell, matrixHeight);
    return l;
}

HintonMark MarkOf(double value) {
    if (!std::isfinite(value)) return HintonMark::Invalid;
    if (value > 0) return HintonMark::Filled;
    if (value < 0) return HintonMark::Outlined;
    return HintonMark::None;
}

QRectF HintonSquare(const QRectF& slot, double value, double scale) {
    // The largest square leaves a pixel's gap on each side once the slots are big enough.
    const double full = slot.width() >= 8 ? slot.width() - 2 : slot.width();
    double side = 0;
    if (!std::isfinite(value))
        side = full;
    else if (value != 0 && scale > 0)
        side = full * std::sqrt(std::min(1.0, std::fabs(value) / scale));
    if (side <= 0) return {};
    return QRectF(slot.center().x() - side / 2, slot.center().y() - side / 2, side, side);
}

std::vector<HintonCell> AggregateWeights(const mnemra::ConnectionTable& connections, const HintonLayout& l) {
    std::vector<HintonCell> cells(static_cast<std::size_t>(l.cellsDown) * l.cellsAcross);
    // Clamped to the table's bounds. Cells beyond them keep value 0 and their first units.
    const int rows = std::min(l.rows, connections.Upper1());
    const int cols = std::min(l.cols, connections.Upper2());
    for (int r = 0; r < l.cellsDown; ++r)
        for (int c = 0; c < l.cellsAcross; ++c) {
            HintonCell& cell = cells[static_cast<std::size_t>(r) * l.cellsAcross + c];
            cell.output = r * l.block + 1;
            cell.input = c * l.block + 1;
        }
    if (l.block == 1) {
        for (int i = 1; i <= cols; ++i) {
            const mnemra::ConnectionRecord* column = connections.Column(i);
            for (int k = 1; k <= rows; ++k)
                cells[static_cast<std::size_t>(k - 1) * l.cellsAcross + (i - 1)].value = column[k].Weight;
        }
        return cells;
    }
    // Each input unit's weights lie side by side, output units running fastest: one pass down
    // every column, keeping per block the largest magnitude and where it was.
    for (int i = 1; i <= cols; ++i) {
        const mnemra::ConnectionRecord* column = connections.Column(i);
        const int c = (i - 1) / l.block;
        for (int r = 0; r < l.cellsDown; ++r) {
            HintonCell& cell = cells[static_cast<std::size_t>(r) * l.cellsAcross + c];
            const int last = std::min(rows, (r + 1) * l.block);
            // Starts from what earlier input columns of the same block left, so the block's winner
            // runs across all its columns. A zero never beats the initial 0, which is why an
            // all-zero block keeps its first units.
            double best = cell.value;
            int where = 0;
            for (int k = r * l.block + 1; k <= last; ++k) {
                if (Wins(column[k].Weight, best)) {
                    best = column[k].Weight;
                    where = k;
                }
            }
            // where stays 0 when this column held nothing larger, and then the earlier winner and
            // its units stand.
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
    // values[0] is unused, so at most size - 1 units are read.
    count = std::clamp(count, 0, static_cast<int>(values.size()) - 1);
    std::vector<double> cells(static_cast<std::size_t>(Ceil(std::max(count, 0), block)), 0.0);
    for (int n = 1; n <= count; ++n) {
        // Cells start at 0, so each nonzero or NaN value can win its block: count 5 in blocks of 2
        // gives 3 cells.
        double& cell = cells[static_cast<std::size_t>((n - 1) / block)];
        if (Wins(values[static_cast<std::size_t>(n)], cell)) cell = values[static_cast<std::size_t>(n)];
    }
    return cells;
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

} // namespace results
