// Where the weight view draws: squares whose area follows |weight|, sign told by the mark,
// large matrices gathered into blocks that keep their largest weight, and the layout that
// keeps matrix, strips and cells inside the view.
#include "hinton_geometry.h"

#include <QtTest>

#include <cmath>
#include <limits>

using widgets::HintonCell;
using widgets::HintonLayout;
using widgets::HintonMark;

Q_DECLARE_METATYPE(QList<int>)

namespace {

double Area(const QRectF& r) {
    return r.width() * r.height();
}

} // namespace

class HintonGeometryTest : public QObject {
    Q_OBJECT

private slots:
    void areaFollowsMagnitude_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("fraction"); // of the largest square's area
        QTest::newRow("the largest weight") << 0.8 << 0.8 << 1.0;
        QTest::newRow("half of it") << 0.4 << 0.8 << 0.5;
        QTest::newRow("a negative quarter") << -0.2 << 0.8 << 0.25;
        QTest::newRow("a hundredth") << 0.03 << 3.0 << 0.01;
        QTest::newRow("zero") << 0.0 << 1.0 << 0.0;
        QTest::newRow("beyond the scale") << 5.0 << 1.0 << 1.0;
        QTest::newRow("no scale") << 1.0 << 0.0 << 0.0;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 1.0 << 1.0;
    }
    void areaFollowsMagnitude() {
        QFETCH(double, value);
        QFETCH(double, scale);
        QFETCH(double, fraction);
        for (double side : {6.0, 20.0, 48.0}) {
            const QRectF slot(100, 50, side, side);
            const QRectF largest = widgets::HintonSquare(slot, 1, 1);
            const QRectF square = widgets::HintonSquare(slot, value, scale);
            QVERIFY(slot.contains(largest));
            QCOMPARE(largest.center(), slot.center());
            QVERIFY(qAbs(Area(square) - fraction * Area(largest)) < 1e-9 * Area(largest));
            if (fraction > 0) {
                QCOMPARE(square.width(), square.height());
                QCOMPARE(square.center(), slot.center());
            }
        }
    }

    void signByMark_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("mark");
        QTest::newRow("positive") << 0.25 << int(HintonMark::Filled);
        QTest::newRow("tiny positive")
            << std::numeric_limits<double>::denorm_min() << int(HintonMark::Filled);
        QTest::newRow("negative") << -0.25 << int(HintonMark::Outlined);
        QTest::newRow("zero") << 0.0 << int(HintonMark::None);
        QTest::newRow("negative zero") << -0.0 << int(HintonMark::None);
        QTest::newRow("NaN") << std::nan("") << int(HintonMark::Invalid);
        QTest::newRow("minus infinity")
            << -std::numeric_limits<double>::infinity() << int(HintonMark::Invalid);
    }
    void signByMark() {
        QFETCH(double, value);
        QFETCH(int, mark);
        QCOMPARE(int(widgets::MarkOf(value)), mark);
    }

    void layout_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<QSizeF>("area");
        QTest::addColumn<int>("block");
        QTest::newRow("two by two, large cells") << 2 << 2 << QSizeF(650, 380) << 1;
        QTest::newRow("a hundred by two hundred") << 100 << 200 << QSizeF(650, 380) << 2;
        QTest::newRow("256 square") << 256 << 256 << QSizeF(650, 380) << 5;
        QTest::newRow("2048 square") << 2048 << 2048 << QSizeF(650, 380) << 35; // two rows below the matrix
        QTest::newRow("one long row") << 1 << 3000 << QSizeF(650, 380) << 29;
        QTest::newRow("no units") << 0 << 0 << QSizeF(650, 380) << 1;
    }
    void layout() {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(QSizeF, area);
        QFETCH(int, block);
        const QPointF corner(10, 30);
        const HintonLayout l = widgets::LayOutHinton(rows, cols, area, corner);
        QCOMPARE(l.block, block);
        QCOMPARE(l.cellsDown, (rows + block - 1) / block);
        QCOMPARE(l.cellsAcross, (cols + block - 1) / block);
        QVERIFY(l.cell >= widgets::MinCellPixels && l.cell <= widgets::MaxCellPixels);
        QCOMPARE(l.cell, std::floor(l.cell));
        // A smaller block would not leave cells of the least size.
        if (block > 1) {
            const int across = (cols + block - 2) / (block - 1) + 1,
                      down = (rows + block - 2) / (block - 1) + 2;
            QVERIFY(std::min((area.width() - 8) / across, (area.height() - 8) / down) <
                    widgets::MinCellPixels);
        }
        const QRectF view(corner, area);
        for (const QRectF& part : {l.matrix, l.inputColumn, l.responseRow, l.desiredRow})
            QVERIFY2(view.contains(part) || part.isEmpty(), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                           .arg(part.x())
                                                                           .arg(part.y())
                                                                           .arg(part.width())
                                                                           .arg(part.height())));
        QVERIFY(l.inputColumn.right() < l.matrix.left());
        QVERIFY(l.matrix.bottom() < l.responseRow.top());
        QCOMPARE(l.responseRow.bottom(), l.desiredRow.top());
        QCOMPARE(l.aggregated(), block > 1);
        if (rows > 0 && cols > 0) {
            // Every drawn cell is found again at its centre, and the last cell ends at the last unit.
            for (int r : {0, l.cellsDown / 2, l.cellsDown - 1})
                for (int c : {0, l.cellsAcross - 1}) {
                    const auto hit = l.cellAt(l.matrixSlot(r, c).center());
                    QVERIFY(hit.has_value());
                    QCOMPARE(*hit, std::make_pair(r, c));
                }
            QCOMPARE(l.inputsOf(l.cellsDown - 1).second, rows);
            QCOMPARE(l.outputsOf(l.cellsAcross - 1).second, cols);
            QCOMPARE(l.outputsOf(0), std::make_pair(1, std::min(block, cols)));
            QCOMPARE(l.responseSlot(2).left(), l.matrixSlot(0, 2).left());
            QCOMPARE(l.inputSlot(l.cellsDown - 1).top(), l.matrixSlot(l.cellsDown - 1, 0).top());
        }
        QVERIFY(!l.cellAt(l.inputColumn.center()).has_value());
        QVERIFY(!l.cellAt(QPointF(l.matrix.right() + 1, l.matrix.top() + 1)).has_value());
    }

    // The drawing takes the room it is given: larger cells in a larger view (square, whole
    // pixels, at most MaxCellPixels), centred, with the units' numbers along the top and left
    // inside the room; blocks only where even the room is too small.
    void scalesToTheRoom_data() {
        QTest::addColumn<int>("inputs");
        QTest::addColumn<int>("outputs");
        QTest::addColumn<QSizeF>("small");
        QTest::addColumn<QSizeF>("large");
        // The view at its design size less its key, and on a maximised 1600 x 1200 screen.
        QTest::newRow("correlated.net, 4 x 4") << 4 << 4 << QSizeF(664, 340) << QSizeF(1560, 900);
        QTest::newRow("large.net, 200 x 100") << 200 << 100 << QSizeF(664, 340) << QSizeF(1560, 900);
        QTest::newRow("one output") << 30 << 1 << QSizeF(664, 340) << QSizeF(1560, 900);
        QTest::newRow("a thin window") << 8 << 8 << QSizeF(200, 900) << QSizeF(400, 900);
    }
    void scalesToTheRoom() {
        QFETCH(int, inputs);
        QFETCH(int, outputs);
        QFETCH(QSizeF, small);
        QFETCH(QSizeF, large);
        const widgets::HintonNumbers numbers{7, 15};
        const QPointF corner(6, 50);
        const HintonLayout a = widgets::LayOutHinton(inputs, outputs, small, corner, numbers);
        const HintonLayout b = widgets::LayOutHinton(inputs, outputs, large, corner, numbers);
        QVERIFY2(b.cell > a.cell || b.cell == widgets::MaxCellPixels,
                 qPrintable(QString("%1 %2").arg(a.cell).arg(b.cell)));
        QVERIFY(b.block <= a.block);
        for (const auto& [l, area] : {std::make_pair(a, small), std::make_pair(b, large)}) {
            QCOMPARE(l.cell, std::floor(l.cell));
            QCOMPARE(l.matrixSlot(0, 0).width(), l.matrixSlot(0, 0).height());
            QCOMPARE(l.matrix.width(), l.cellsAcross * l.cell);
            QCOMPARE(l.matrix.height(), l.cellsDown * l.cell);
            const QRectF room(corner, area);
            QRectF drawing = l.matrix;
            for (const QRectF& part :
                 {l.inputColumn, l.responseRow, l.desiredRow, l.rowNumbers, l.columnNumbers, l.rowEnds}) {
                QVERIFY2(room.contains(part), qPrintable(QString("%1,%2 %3x%4")
                                                             .arg(part.x())
                                                             .arg(part.y())
                                                             .arg(part.width())
                                                             .arg(part.height())));
                drawing |= part;
            }
            // What is left over lies evenly on both sides, to the pixel.
            QVERIFY(std::fabs((drawing.left() - room.left()) - (room.right() - drawing.right())) <= 1);
            QVERIFY(std::fabs((drawing.top() - room.top()) - (room.bottom() - drawing.bottom())) <= 1);
            // One of the two directions is filled: a cell more would not fit.
            const bool fullAcross = room.width() - drawing.width() < l.cellsAcross + 1 + 1e-9 ||
                                    drawing.width() + (l.cellsAcross + 1) > room.width();
            const bool fullDown = drawing.height() + (l.cellsDown + 2) > room.height();
            QVERIFY(l.cell == widgets::MaxCellPixels || fullAcross || fullDown);
            // Numbers left of the inputs and above the outputs, one for each numbered unit.
            QVERIFY(l.rowNumbers.right() <= l.inputColumn.left());
            QVERIFY(l.columnNumbers.bottom() <= l.matrix.top());
            QVERIFY(!l.numberedInputs.empty() && !l.numberedOutputs.empty());
            QVERIFY(l.numberedInputs.back() <= inputs && l.numberedOutputs.back() <= outputs);
            for (std::size_t n = 1; n < l.numberedInputs.size(); ++n)
                QVERIFY(l.inputNumberAt(l.numberedInputs[n]).y() -
                            l.inputNumberAt(l.numberedInputs[n - 1]).y() >=
                        numbers.lineHeight);
        }
    }

    // Which units get their numbers: all where there is room, else unit 1 and the multiples
    // of a round step, none closer than a number needs.
    void numberedUnits_data() {
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("block");
        QTest::addColumn<double>("cell");
        QTest::addColumn<double>("extent");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("room for all") << 4 << 1 << 50.0 << 15.0 << QList<int>{1, 2, 3, 4};
        QTest::newRow("every 5th") << 12 << 1 << 6.0 << 15.0 << QList<int>{1, 5, 10};
        QTest::newRow("every 2nd, 1 too close to 2") << 6 << 1 << 10.0 << 15.0 << QList<int>{2, 4, 6};
        QTest::newRow("blocks of 2, every 10th")
            << 50 << 2 << 8.0 << 30.0 << QList<int>{1, 10, 20, 30, 40, 50};
        QTest::newRow("one unit") << 1 << 1 << 6.0 << 40.0 << QList<int>{1};
        QTest::newRow("no units") << 0 << 1 << 6.0 << 15.0 << QList<int>{};
    }
    void numberedUnits() {
        QFETCH(int, units);
        QFETCH(int, block);
        QFETCH(double, cell);
        QFETCH(double, extent);
        QFETCH(QList<int>, expected);
        const std::vector<int> got = widgets::NumberedUnits(units, block, cell, extent);
        QCOMPARE(QList<int>(got.begin(), got.end()), expected);
    }

    // What a point of the drawing names: a weight, an input, a response or a desired output.
    void hitsEveryPart() {
        const HintonLayout l = widgets::LayOutHinton(5, 3, QSizeF(400, 300), QPointF(6, 40), {7, 15});
        using Hit = widgets::HintonHit;
        for (int r = 0; r < 5; ++r) {
            QCOMPARE(l.hitAt(l.inputSlot(r).center()), std::optional<Hit>(Hit{Hit::Input, r, 0}));
            for (int c = 0; c < 3; ++c)
                QCOMPARE(l.hitAt(l.matrixSlot(r, c).center()), std::optional<Hit>(Hit{Hit::Weight, r, c}));
        }
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(l.hitAt(l.responseSlot(c).center()), std::optional<Hit>(Hit{Hit::Response, 0, c}));
            QCOMPARE(l.hitAt(l.desiredSlot(c).center()), std::optional<Hit>(Hit{Hit::Desired, 0, c}));
        }
        QVERIFY(!l.hitAt(l.rowNumbers.center()).has_value());
        QVERIFY(!l.hitAt(l.columnNumbers.center()).has_value());
        QVERIFY(!l.hitAt(QPointF(l.inputColumn.right() + 2, l.matrix.top() + 1)).has_value()); // the gap
        QVERIFY(!l.hitAt(QPointF(l.desiredRow.right() + 1, l.desiredRow.center().y())).has_value());
    }

    // A block shows the weight of largest magnitude in it, with its sign and where it is.
    void aggregationKeepsTheLargest() {
        const int rows = 7, cols = 5;
        mnemra::ConnectionTable w(rows, cols);
        for (int k = 1; k <= rows; ++k)
            for (int i = 1; i <= cols; ++i)
                w(k, i).Weight = 0.01 * (k + i);
        // At a block of 3: outputs 1-3, 4-6, 7 down; inputs 1-3, 4-5 across.
        w(2, 3).Weight = -0.9; // block (0, 0)
        w(7, 5).Weight = 0.95; // the lone last block (2, 1)
        w(5, 1).Weight = std::nan("");
        // Drawn as the report's weight table: inputs down, outputs across.
        HintonLayout l = widgets::LayOutHinton(cols, rows, QSizeF(100, 100));
        l.block = 3;
        l.cellsDown = 2;
        l.cellsAcross = 3;
        const std::vector<HintonCell> cells = widgets::AggregateWeights(w, l);
        QCOMPARE(cells.size(), std::size_t(6));
        // The block of outputs r and inputs c.
        auto at = [&](int r, int c) { return cells[static_cast<std::size_t>(c * 3 + r)]; };
        auto where = [&](int r, int c) { return std::make_pair(at(r, c).output, at(r, c).input); };
        QCOMPARE(at(0, 0).value, -0.9);
        QCOMPARE(where(0, 0), std::make_pair(2, 3));
        QCOMPARE(at(0, 1).value, 0.01 * (3 + 5));
        QCOMPARE(where(0, 1), std::make_pair(3, 5));
        QVERIFY(std::isnan(at(1, 0).value)); // a broken weight is never hidden by a larger one
        QCOMPARE(where(1, 0), std::make_pair(5, 1));
        QCOMPARE(at(1, 1).value, 0.01 * (6 + 5));
        QCOMPARE(at(2, 0).value, 0.01 * (7 + 3));
        QCOMPARE(where(2, 0), std::make_pair(7, 3));
        QCOMPARE(at(2, 1).value, 0.95);
        QCOMPARE(where(2, 1), std::make_pair(7, 5));
        QCOMPARE(widgets::LargestMagnitude(cells), 0.95);

        // Unaggregated, every cell is its own weight.
        l.block = 1;
        l.cellsDown = cols;
        l.cellsAcross = rows;
        const std::vector<HintonCell> plain = widgets::AggregateWeights(w, l);
        for (int k = 1; k <= rows; ++k)
            for (int i = 1; i <= cols; ++i) {
                const HintonCell& c = plain[static_cast<std::size_t>((i - 1) * rows + k - 1)];
                QVERIFY(c.value == w(k, i).Weight || (std::isnan(c.value) && std::isnan(w(k, i).Weight)));
                QCOMPARE(std::make_pair(c.output, c.input), std::make_pair(k, i));
            }
    }

    // A layout for more units than the table holds (a new problem loaded, the network not yet
    // rebuilt) reads only what the table has.
    void aggregationStaysInsideTheTable() {
        mnemra::ConnectionTable w(2, 2);
        w(2, 2).Weight = 0.5;
        const HintonLayout l = widgets::LayOutHinton(4, 3, QSizeF(300, 300));
        const std::vector<HintonCell> cells = widgets::AggregateWeights(w, l);
        QCOMPARE(cells.size(), std::size_t(12));
        QCOMPARE(cells[1 * 3 + 1].value, 0.5);
        QCOMPARE(widgets::LargestMagnitude(cells), 0.5);
    }

    void strips_data() {
        QTest::addColumn<QList<double>>("values"); // from unit 1
        QTest::addColumn<int>("block");
        QTest::addColumn<QList<double>>("cells");
        QTest::newRow("one unit a cell") << QList<double>{0.5, -1, 0} << 1 << QList<double>{0.5, -1, 0};
        QTest::newRow("pairs, the negative wins")
            << QList<double>{0.5, -1, 0.25, 0.2} << 2 << QList<double>{-1, 0.25};
        QTest::newRow("a short last block")
            << QList<double>{0, 0, 0, 0.1, -0.3} << 4 << QList<double>{0.1, -0.3};
        QTest::newRow("empty") << QList<double>{} << 3 << QList<double>{};
    }
    void strips() {
        QFETCH(QList<double>, values);
        QFETCH(int, block);
        QFETCH(QList<double>, cells);
        std::vector<double> units{0.0};
        units.insert(units.end(), values.begin(), values.end());
        const std::vector<double> got =
            widgets::AggregateStrip(units, static_cast<int>(values.size()), block);
        QCOMPARE(QList<double>(got.begin(), got.end()), cells);
        QCOMPARE(widgets::LargestMagnitude(got), widgets::LargestMagnitude(units));
    }
};

QTEST_MAIN(HintonGeometryTest)
#include "test_hinton_geometry.moc"
