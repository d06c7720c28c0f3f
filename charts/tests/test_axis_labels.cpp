// The chart's category labels: round epoch numbers at round steps, never closer than the
// labels need, on uniform histories, continued runs and histories off every round grid.
#include "axis_labels.h"

#include <QtTest>

#include <cmath>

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
        const Rows rows = charts::LabelRows(epochs, gap);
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
                const Rows rows = charts::LabelRows(epochs, gap);
                QVERIFY(!rows.empty());
                QCOMPARE(rows.front(), 0);
                for (std::size_t i = 1; i < rows.size(); ++i)
                    QVERIFY2(rows[i] - rows[i - 1] >= gap, qPrintable(QString("gap %1").arg(gap)));
                QVERIFY(rows.back() < int(epochs.size()));
            }
    }

    // Epoch ticks a round step apart whatever epoch the history starts from: 0, a run whose
    // printouts fall at 1, 11, 21, ..., and runs continued from 200 and from 4800200, which
    // used to read 0, 4800200, 9800200, ...
    void epochTicksAreRoundForAnyFirstEpoch_data() {
        QTest::addColumn<Epochs>("epochs");
        QTest::addColumn<double>("gap");
        QTest::addColumn<double>("firstEpoch");
        QTest::addColumn<double>("firstPosition");
        QTest::addColumn<double>("step");
        QTest::newRow("from 0, every 10") << Uniform(1000, 10) << 60.0 << 0.0 << 0.0 << 1000.0;
        QTest::newRow("from 1, every 10") << Uniform(1000, 10, 1) << 60.0 << 1000.0 << 99.9 << 1000.0;
        QTest::newRow("from 200, every 10000")
            << Uniform(500, 10000, 200) << 40.0 << 500000.0 << 49.98 << 500000.0;
        QTest::newRow("from 4800200, every 10000")
            << Uniform(500, 10000, 4800200) << 40.0 << 5000000.0 << 19.98 << 500000.0;
        QTest::newRow("0 and 200, continued every 10000 from 10200")
            << Join(Uniform(2, 200), Uniform(500, 10000, 10200)) << 40.0 << 0.0 << 0.0 << 500000.0;
        QTest::newRow("from 4800200, every epoch, narrow labels")
            << Uniform(300, 1, 4800200) << 7.0 << 4800200.0 << 0.0 << 10.0;
    }
    void epochTicksAreRoundForAnyFirstEpoch() {
        QFETCH(Epochs, epochs);
        QFETCH(double, gap);
        QFETCH(double, firstEpoch);
        QFETCH(double, firstPosition);
        QFETCH(double, step);
        const std::vector<charts::EpochTick> ticks = charts::EpochTicks(epochs, gap);
        QVERIFY(ticks.size() >= 2);
        QCOMPARE(ticks.front().epoch, firstEpoch);
        QVERIFY2(std::fabs(ticks.front().position - firstPosition) < 1e-9,
                 qPrintable(QString::number(ticks.front().position)));
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            const charts::EpochTick& t = ticks[i];
            QCOMPARE(std::fmod(t.epoch, step), 0.0);
            if (i > 0) {
                QCOMPARE(t.epoch - ticks[i - 1].epoch, step);
                QVERIFY(t.position - ticks[i - 1].position >= gap - 1e-9);
            }
            // Each stands where its epoch lies between the printouts on either side.
            const auto below = static_cast<std::size_t>(std::floor(t.position));
            const std::size_t above = std::min(below + 1, epochs.size() - 1);
            QVERIFY(epochs[below] <= t.epoch && t.epoch <= epochs[above]);
            const double fraction = t.position - below;
            QVERIFY(std::fabs(epochs[below] + fraction * (epochs[above] - epochs[below]) - t.epoch) < 1e-6);
        }
        // The next round step down stands closer than the gap somewhere: no smaller step serves.
        const double smaller =
            std::fmod(step, 5.0) == 0 && std::log10(step / 5) == std::floor(std::log10(step / 5))
                ? step * 2 / 5
                : step / 2;
        bool tooClose = false;
        for (double e = std::ceil(epochs.front() / smaller) * smaller; e + smaller <= epochs.back();
             e += smaller) {
            // Printouts are evenly spaced here: rows apart is epochs apart over the interval.
            const double interval = epochs.back() - epochs[epochs.size() - 2];
            tooClose = tooClose || smaller / interval < gap - 1e-9;
        }
        QVERIFY(tooClose);
    }

    // A logarithmic SSE axis spans the decades of the history's positive values, labelled at
    // round decades no more than asked.
    void logScaleSpansTheDecades_data() {
        QTest::addColumn<Epochs>("values");
        QTest::addColumn<int>("most");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("step");
        QTest::newRow("converging") << Epochs{250, 31.2, 0.8, 0.004} << 10 << -3 << 3 << 1;
        QTest::newRow("a zero takes no part") << Epochs{12, 0, 0.5} << 10 << -1 << 2 << 1;
        QTest::newRow("exact decades") << Epochs{1, 100} << 10 << 0 << 2 << 1;
        QTest::newRow("one value") << Epochs{3} << 10 << 0 << 1 << 1;
        QTest::newRow("diverging, few labels") << Epochs{2.5, 4.86e19} << 5 << 0 << 20 << 5;
        QTest::newRow("no positive value") << Epochs{0, 0} << 10 << 0 << 1 << 1;
        QTest::newRow("NaN and infinity ignored")
            << Epochs{std::nan(""), INFINITY, 0.02, 7} << 10 << -2 << 1 << 1;
        QTest::newRow("three hundred decades") << Epochs{1e-150, 1e150} << 8 << -150 << 150 << 50;
    }
    void logScaleSpansTheDecades() {
        QFETCH(Epochs, values);
        QFETCH(int, most);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(int, step);
        const charts::LogScale scale = charts::LogScaleFor(values, most);
        QCOMPARE(scale.lowDecade, low);
        QCOMPARE(scale.highDecade, high);
        QCOMPARE(scale.step, step);
        int labels = 0;
        for (int d = low; d <= high; ++d)
            labels += d % step == 0;
        QVERIFY(labels <= most);
    }
};

QTEST_MAIN(AxisLabelsTest)
#include "test_axis_labels.moc"
