// The chart's category labels: round epoch numbers at round steps, never closer than the
// labels need, on uniform histories, continued runs and histories off every round grid.
#include "axis_labels.h"

#include <QtTest>

#include <vector>

using Rows = std::vector<int>;
using Epochs = std::vector<double>;

Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(Epochs)

namespace {

// count epochs from `first`, `step` apart.
Epochs Uniform(int count, double step, double first = 0) {
    Epochs e;
    for (int n = 0; n < count; ++n)
        e.push_back(first + n * step);
    return e;
}

Epochs Join(Epochs a, const Epochs& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every k-th row of count rows, from row 0.
Rows Every(int count, int k) {
    Rows r;
    for (int n = 0; n < count; n += k)
        r.push_back(n);
    return r;
}

} // namespace

class AxisLabelsTest : public QObject {
    Q_OBJECT

private slots:
    void labelRows_data() {
        QTest::addColumn<Epochs>("epochs");
        QTest::addColumn<int>("gap");
        QTest::addColumn<Rows>("expected");
        QTest::newRow("no history") << Epochs{} << 5 << Rows{};
        QTest::newRow("one point") << Epochs{0} << 5 << Rows{0};
        QTest::newRow("the default run: every bar") << Uniform(11, 10) << 1 << Every(11, 1);
        // 0, 223, 446, ... before: now 0, 500, 1000, 1500
        QTest::newRow("2000 epochs, labels 223 rows apart") << Uniform(2000, 1) << 223 << Every(2000, 500);
        QTest::newRow("2000 printouts every 10 epochs") << Uniform(2000, 10) << 150 << Every(2000, 200);
        QTest::newRow("a gap that is itself round") << Uniform(2000, 1) << 200 << Every(2000, 200);
        QTest::newRow("every 250 epochs, every other bar") << Uniform(40, 250) << 2 << Every(40, 2);
        QTest::newRow("every 3 epochs: 0, 15, 30, ...") << Uniform(100, 3) << 4 << Every(100, 5);
        QTest::newRow("every 4 epochs: 0, 100, 200, ...") << Uniform(100, 4) << 6 << Every(100, 25);
        // 0 to 100 by 10, then continued printing every epoch: 0, 50, 100, 150, 200.
        QTest::newRow("continued at another interval")
            << Join(Uniform(11, 10), Uniform(100, 1, 101)) << 5 << Rows{0, 5, 10, 60, 110};
        // A first run that stopped at epoch 95, continued every 10 from there: no round step
        // reaches past the first run, so every 10th row.
        QTest::newRow("continued off the round grid")
            << Join(Uniform(10, 10), Uniform(200, 10, 105)) << 8 << Every(210, 10);
        QTest::newRow("few bars, wide labels: only the first") << Uniform(4, 10) << 5 << Rows{0};
    }
    void labelRows() {
        QFETCH(Epochs, epochs);
        QFETCH(int, gap);
        QFETCH(Rows, expected);
        const Rows rows = results::LabelRows(epochs, gap);
        QCOMPARE(rows, expected);
        for (std::size_t i = 1; i < rows.size(); ++i)
            QVERIFY(rows[i] - rows[i - 1] >= gap);
    }

    // Whatever the history, labels never stand closer than asked and the rows exist.
    void labelsNeverOverlap() {
        const Epochs histories[] = {Uniform(2000, 1),     Uniform(2000, 7),
                                    Uniform(1234, 10, 5), Join(Uniform(37, 3), Uniform(900, 11, 200)),
                                    Uniform(300, 1.5),    Epochs{0, 0, 0, 10, 10, 20}};
        for (const Epochs& epochs : histories)
            for (int gap : {1, 2, 3, 7, 40, 223, 5000}) {
                const Rows rows = results::LabelRows(epochs, gap);
                QVERIFY(!rows.empty());
                QCOMPARE(rows.front(), 0);
                for (std::size_t i = 1; i < rows.size(); ++i)
                    QVERIFY2(rows[i] - rows[i - 1] >= gap, qPrintable(QString("gap %1").arg(gap)));
                QVERIFY(rows.back() < int(epochs.size()));
            }
    }
};

QTEST_MAIN(AxisLabelsTest)
#include "test_axis_labels.moc"
