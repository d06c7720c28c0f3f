// Where the weight view draws what: the connection matrix as a Hinton diagram (one square per
// connection, its area proportional to the weight's magnitude, filled when positive and
// outlined when negative), the chosen pattern's inputs in a strip above it and its response and
// desired output in two columns beside it. No widgets here: the view paints what this computes,
// and tests check the numbers.
//
// Rows are output units, columns input units, as in Connections(k, i). When the matrix has more
// units than the view has room for at MinCellPixels a cell, square blocks of units share one
// drawn cell, which shows the weight of largest magnitude in its block.
#pragma once

#include "network_state.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <utility>
#include <vector>

namespace results {

// Below this a square can no longer be told filled from outlined.
constexpr double MinCellPixels = 6;
// Above this a few units would fill the view with a handful of enormous squares.
constexpr double MaxCellPixels = 48;

struct HintonLayout {
    int rows = 0, cols = 0; // output units down, input units across
    int block = 1;          // units per drawn cell, in each direction
    int cellsDown = 0, cellsAcross = 0;
    double cell = 0;       // side of one drawn cell's slot, whole pixels
    QRectF matrix;         // the slots of the matrix
    QRectF inputStrip;     // one row of slots above the matrix, as wide as it
    QRectF responseColumn; // one column of slots right of the matrix, as high as it
    QRectF desiredColumn;  // and one more beside that

    bool aggregated() const { return block > 1; }
    QRectF matrixSlot(int r, int c) const;
    QRectF inputSlot(int c) const;
    QRectF responseSlot(int r) const;
    QRectF desiredSlot(int r) const;
    // The drawn cell (row, column) of the matrix under a point, if any.
    std::optional<std::pair<int, int>> cellAt(QPointF point) const;
    // The units, first and last (from 1), that drawn row r or column c stands for.
    std::pair<int, int> outputsOf(int r) const;
    std::pair<int, int> inputsOf(int c) const;
};

// Lays out a matrix of rows x cols units in an area (the whole view less its key), centred, with whole-pixel
// cells as large as fit, at most MaxCellPixels, aggregated into blocks when they would be smaller than
// MinCellPixels.
HintonLayout LayOutHinton(int rows, int cols, QSizeF area, QPointF topLeft = {});

// How a value is marked.
enum class HintonMark { None, Filled, Outlined, Invalid };
HintonMark MarkOf(double value);

// The square of a value in its slot, centred: its area is the largest square's times |value| /
// scale, the largest square leaving a gap between neighbours. Empty for 0 or a scale that is
// not positive; a whole largest square for a value that is not finite or exceeds the scale.
QRectF HintonSquare(const QRectF& slot, double value, double scale);

// One drawn cell of an aggregated matrix: the weight of largest magnitude in its block and the
// units (from 1) that hold it. A block whose weights are all zero keeps its first units.
struct HintonCell {
    double value = 0;
    int output = 0, input = 0;
};

// The drawn cells of Connections, row by row (cellsDown x cellsAcross). NaN weights are
// shown as such; infinities win over any finite weight.
std::vector<HintonCell> AggregateWeights(const mnemra::ConnectionTable& connections,
                                         const HintonLayout& layout);

// A strip of unit values (values[1..count]) in cells of block units: the value of largest
// magnitude of each block.
std::vector<double> AggregateStrip(const std::vector<double>& values, int count, int block);

// The largest finite magnitude among the values; 0 when there is none.
double LargestMagnitude(const std::vector<double>& values);
double LargestMagnitude(const std::vector<HintonCell>& cells);

} // namespace results
