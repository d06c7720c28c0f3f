// The connection matrix drawn as a Hinton diagram, one row per input unit as in the report's
// weight table, with the chosen pattern's inputs (I) in a column left of it and its response (A)
// and desired output (D) in two rows below it, and the units' numbers along the edges. The
// drawing fills the room the view has. It draws the network state it was given as that state
// stands whenever it paints, so a view left open during a run follows the training; the gathering
// of large matrices into blocks is redone only when something may have changed.
#pragma once

#include "hinton_geometry.h"
#include "network_state.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace widgets {

// What a view draws instead of the network state: connections and one cue of a memory of the
// caller's own (a damaged copy, say), with the response to that cue worked out by the caller.
struct WeightPicture {
    const mnemra::ConnectionTable* connections = nullptr; // outputs x inputs, from 1
    int inputs = 0, outputs = 0;
    // The values of the strips, unit 1 at index 1; empty for none.
    std::vector<double> cue, response, desired;
    QString responseProblem; // why there is no response, or empty
    // The |weight| of a full square; 0 takes the largest |weight| drawn. A damaged copy is drawn
    // on its undamaged memory's scale.
    double scale = 0;
};

class WeightView : public QWidget {
    Q_OBJECT
public:
    // Draws network, which must outlive the view: the screen that makes the view chooses it.
    explicit WeightView(mnemra::PublicStuff& network, QWidget* parent = nullptr);

    // The colours: a blue fill for positive values and a vermilion outline for negative ones,
    // a pair that students with any common colour blindness tell apart, and the shapes differ too.
    static QColor PositiveColour() { return QColor(0, 114, 178); }
    static QColor NegativeColour() { return QColor(213, 94, 0); }

    // The pattern shown in the strips; 0 shows none.
    void setPattern(int pattern);
    // Draws what picture gives instead of the network state, whenever it gathers; the
    // pattern number only names the strips in the key. The picture must outlive the view's
    // next gathering (refresh() after it changes).
    void setPicture(std::function<WeightPicture()> picture);
    int pattern() const { return pattern_; }

    // Draws each connection's last change (WeightChange) instead of its weight, at a scale of
    // its own; the strips then show the pattern that step was for.
    void setShowChange(bool change);
    bool showChange() const { return showChange_; }
    // The pattern the strips show: the chosen one, or the last step's.
    int shownPattern() const;

    // The weights, sizes or pattern values may have changed: gather and draw them anew.
    void refresh();

    // The cell under the keyboard cursor (drawn row: inputs; column: outputs), and its
    // description.
    int cursorRow() const { return cursorRow_; }
    int cursorColumn() const { return cursorColumn_; }
    void setCursorCell(int row, int column);
    QString cursorText() const;

    // What the view draws now, for tests and the status line.
    const HintonLayout& layout();
    const std::vector<HintonCell>& cells();
    double scale();
    // The pattern's values as drawn (empty when no pattern is shown): inputs by drawn row,
    // response and desired output by drawn column.
    const std::vector<double>& inputCells();
    const std::vector<double>& responseCells();
    const std::vector<double>& desiredCells();
    // What the status line says of the part under a point: a weight, an input, or an
    // output's response and desired value; empty where there is none.
    QString textAt(QPointF point);
    // The key's lines of the largest weight and of the pattern's largest values (empty when
    // no pattern is drawn), their numbers in the shortest form that keeps them in the view.
    QString scaleKey();
    QString patternKey();
    // Why no response is drawn, or empty.
    QString responseProblem() const { return responseProblem_; }

    // How long the last gathering and painting took.
    qint64 lastPaintMilliseconds() const { return lastPaint_; }

signals:
    // The text of the status line changed: the cell under the cursor or its weight.
    void statusChanged(const QString& text);
    // An input, response or desired cell was clicked (drawn row or column, as hitAt gives).
    void stripClicked(const widgets::HintonHit& hit);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void gather();
    QString cellText(int row, int column) const;
    QString hitText(const HintonHit& hit) const;
    // A number of the key, in the shortest form that keeps the key's line inside the view.
    QString keyNumber(double value, const QString& line, const QString& mark) const;
    void announce();

    // Not const: the designed ComputeResponse takes its connections as they are, to read.
    mnemra::PublicStuff& network_;
    int pattern_ = 0;
    bool showChange_ = false;
    std::function<WeightPicture()> picture_;
    WeightPicture drawn_; // what picture_ gave at the last gathering
    qint64 lastPaint_ = 0;
    bool dirty_ = true;
    bool statusStale_ = true;
    HintonLayout layout_;
    std::vector<HintonCell> cells_;
    double scale_ = 0;
    std::vector<double> inputCells_, responseCells_, desiredCells_;
    // The pattern's unit values, from 1, for the readouts of aggregated cells.
    std::vector<double> inputs_, responses_, desired_;
    double inputScale_ = 0, outputScale_ = 0;
    QString responseProblem_;
    int cursorRow_ = 0, cursorColumn_ = 0;
    std::optional<HintonHit> hover_;
    // A clicked input, response or desired cell: the status line names it until the mouse or
    // the keyboard moves on.
    std::optional<HintonHit> picked_;
};

} // namespace widgets
