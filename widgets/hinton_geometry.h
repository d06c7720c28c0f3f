// Where the weight view draws what: the connection matrix as a Hinton diagram (one square per
// connection, its area proportional to the weight's magnitude, filled when positive and
// outlined when negative), the chosen pattern's inputs in a column left of it and its response
// and desired output in two rows below it, with the units' numbers along the top and the left.
// No widgets here: the view paints what this computes, and tests check the numbers.
//
// Rows are input units and columns output units, as in the report's weight table. The drawing
// takes the room it is given: cells as large as fit, square, the rest left over around it
// evenly. When the matrix has more units than the room holds at MinCellPixels a cell, square
// blocks of units share one drawn cell, which shows the weight of largest magnitude in its
// block.
#pragma once

#include "network_state.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <utility>
#include <vector>

namespace widgets {

// Below this a square can no longer be told filled from outlined.
constexpr double MinCellPixels = 6;
// Above this a few units would fill even a large screen with a handful of enormous squares.
constexpr double MaxCellPixels = 160;

// The room the units' numbers need: a digit's width and a line's height (0 for none).
struct HintonNumbers {
    double digitWidth = 0;
    double lineHeight = 0;
};

// What lies under a point of the drawing.
struct HintonHit {
    enum Part { Weight, Input, Response, Desired };
    Part part = Weight;
    int row = 0;    // the drawn row, for a weight or an input
    int column = 0; // the drawn column, for a weight, a response or a desired output
    bool operator==(const HintonHit&) const = default;
};

struct HintonLayout {
    int rows = 0, cols = 0; // input units down, output units across
    int block = 1;          // units per drawn cell, in each direction
    int cellsDown = 0, cellsAcross = 0;
    double cell = 0;      // side of one drawn cell's slot, whole pixels
    QRectF matrix;        // the slots of the matrix
    QRectF inputColumn;   // one column of slots left of the matrix, as high as it
    QRectF responseRow;   // one row of slots below the matrix, as wide as it
    QRectF desiredRow;    // and one more below that
    QRectF rowNumbers;    // left of the input column: the input units' numbers
    QRectF columnNumbers; // above the matrix: the output units' numbers
    QRectF rowEnds;       // right of the two rows below the matrix: room for a letter
    // The units whose numbers are drawn, from 1: every unit where there is room, else every
    // k-th (k = 1, 2 or 5 times a power of ten), so that no two collide.
    std::vector<int> numberedInputs, numberedOutputs;

    bool aggregated() const { return block > 1; }
    QRectF matrixSlot(int r, int c) const;
    QRectF inputSlot(int r) const;
    QRectF responseSlot(int c) const;
    QRectF desiredSlot(int c) const;
    // Where the number of an input (row) or output (column) unit, from 1, is centred.
    QPointF inputNumberAt(int unit) const;
    QPointF outputNumberAt(int unit) const;
    // The drawn cell (row, column) of the matrix under a point, if any.
    std::optional<std::pair<int, int>> cellAt(QPointF point) const;
    // The weight, input, response or desired cell under a point, if any.
    std::optional<HintonHit> hitAt(QPointF point) const;
    // The units, first and last (from 1), that drawn row r or column c stands for.
    std::pair<int, int> inputsOf(int r) const;
    std::pair<int, int> outputsOf(int c) const;
};

// Lays out a matrix of inputs x outputs units in an area (the whole view less its key),
// centred, with whole-pixel cells as large as fit, at most MaxCellPixels, aggregated into
// blocks when they would be smaller than MinCellPixels, and room for the units' numbers. A
// block given (above 0) is taken as it is, and the cells are as large as fit for it.
HintonLayout LayOutHinton(int inputs, int outputs, QSizeF area, QPointF topLeft = {},
                          HintonNumbers numbers = {}, int block = 0);

// The room in which the block of a problem's drawing is chosen: the exploring screen's drawing at
// its design size, the smaller of the two screens that draw the memory. A square then stands for
// the same units on both screens and at every window size; a larger drawing only draws it larger.
constexpr double BlockRoomWidth = 488;
constexpr double BlockRoomHeight = 384;

// The block of a problem of inputs x outputs units: laid out in that room less three lines of key,
// with the numbers of the design's font (Arial 9: 7 pixels a digit, 16 a line), so that neither
// the window nor the font of a screen changes it.
int ProblemBlock(int inputs, int outputs);

// The units, from 1, whose numbers are drawn along an axis of units in cells of block units,
// cell pixels each, when a number needs extent pixels along the axis: unit 1 and the
// multiples of the smallest round step whose numbers stand extent apart.
std::vector<int> NumberedUnits(int units, int block, double cell, double extent);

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

// The drawn cells of Connections, row by row (cellsDown input rows x cellsAcross output
// columns). NaN weights are shown as such; infinities win over any finite weight.
// Which number of each connection is drawn: its weight, or the change the last learning step
// made to it.
enum class ConnectionField { Weight, WeightChange };
std::vector<HintonCell> AggregateWeights(const mnemra::ConnectionTable& connections,
                                         const HintonLayout& layout,
                                         ConnectionField field = ConnectionField::Weight);

// The pattern the last learning step was for: an epoch presents the patterns in order, so the
// last pattern of the last epoch; 0 before the first epoch.
int LastStepPattern(const mnemra::PublicStuff& state);

// A strip of unit values (values[1..count]) in cells of block units: the value of largest
// magnitude of each block.
std::vector<double> AggregateStrip(const std::vector<double>& values, int count, int block);
// The unit (from 1) whose value cell shows in such a strip: the first of the block when all
// are zero.
int StripUnit(const std::vector<double>& values, int count, int block, int cell);

// The largest finite magnitude among the values; 0 when there is none.
double LargestMagnitude(const std::vector<double>& values);
double LargestMagnitude(const std::vector<HintonCell>& cells);

} // namespace widgets
