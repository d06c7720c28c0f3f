// The SSE chart: its design, the bars and labels it draws from the SSE history, and that
// a long history stays visible.
#include "plot_sse_data.h"
#include "sse_bars.h"
#include "sse_history_fixture.h"

#include "network_state.h"
#include "screens.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QValueAxis>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

using results::PlotSSEdata;

namespace {

bool IsBarGrey(QRgb c) {
    return qRed(c) == 200 && qGreen(c) == 200 && qBlue(c) == 200;
}

} // namespace

class ChartTest : public QObject {
    Q_OBJECT

private slots:
    void screenAsDesigned() {
        History(11);
        PlotSSEdata plot;
        QCOMPARE(plot.windowTitle(), QStringLiteral("Graph of SSE as a function of sweeps of training"));
        QCOMPARE(plot.clientWidthTwips(), 10620);
        QCOMPARE(plot.clientHeightTwips(), 9195);
        QCOMPARE(plot.twipsRect("SSEgraph"), QRect(960, 1080, 8535, 6135));
        QCOMPARE(plot.twipsRect("HorFormScroll"), QRect(0, 8880, 10305, 330));
        QCOMPARE(plot.twipsRect("VerFormScroll"), QRect(10305, 0, 330, 8895));
        QCOMPARE(plot.twipsRect("Corner"), QRect(10245, 8835, 390, 375));
        // The one designed text that changed: the label tells what the two save buttons do.
        QVERIFY(plot.get<QLabel>("Label1")->text().startsWith(
            "To work with this graph electronically, use the two save buttons below it."));
        QCOMPARE(plot.get<QPushButton>("PrintThisGraph")->text(), QStringLiteral("Print The Graph"));
        QCOMPARE(plot.get<QPushButton>("CloseThisForm")->text(), QStringLiteral("Exit This Page"));
        plot.show();
        QVERIFY(!plot.horFormScroll()->isVisible());
        QVERIFY(!plot.verFormScroll()->isVisible());
        QVERIFY(!plot.corner()->isVisible());
    }

    void chartStyledAsDesigned() {
        History(11);
        PlotSSEdata plot;
        QChart* chart = plot.chart();
        QCOMPARE(chart->title(),
                 QStringLiteral("Total Sum Of Squared Error As A Function Of Training Sweeps"));
        QCOMPARE(chart->titleFont().pointSizeF(), 14.0);
        QCOMPARE(plot.categoryAxis()->titleText(), QStringLiteral("Sweeps Of Training"));
        QCOMPARE(plot.valueAxis()->titleText(), QStringLiteral("Network SSE"));
        QCOMPARE(plot.valueAxis()->min(), 0.0);
        QVERIFY(plot.valueAxis()->max() >= 27.5);
        QVERIFY(!plot.categoryAxis()->isGridLineVisible());
        QVERIFY(!plot.valueAxis()->isGridLineVisible());
        QCOMPARE(plot.barSet()->brush().color(), QColor(200, 200, 200));
        QCOMPARE(plot.barSet()->pen().color(), QColor(Qt::black));
        QCOMPARE(plot.barSet()->pen().style(), Qt::SolidLine);
        QCOMPARE(chart->backgroundBrush().color(), QColor(Qt::white));
        // The bars are the chart's only drawing of the history.
        QVERIFY(chart->series().isEmpty());
        QCOMPARE(plot.bars()->parentItem(), static_cast<QGraphicsItem*>(chart));
    }

    // Each bar stands on its row from zero to its value on the axes' scales, inside the plot,
    // and is drawn there in bar grey.
    void barsStandOnTheirRows() {
        History(4);
        PlotSSEdata plot;
        plot.show();
        QApplication::processEvents();
        const QRectF area = plot.chart()->plotArea();
        const auto* axisX = plot.categoryAxis();
        const auto* axisY = plot.valueAxis();
        auto atX = [&](double x) {
            return area.left() + (x - axisX->min()) / (axisX->max() - axisX->min()) * area.width();
        };
        auto atY = [&](double y) {
            return area.bottom() - (y - axisY->min()) / (axisY->max() - axisY->min()) * area.height();
        };
        const QImage shot = plot.chartView()->grab().toImage();
        const QPoint corner = plot.chartView()->mapFromScene(QPointF(0, 0));
        for (int row = 0; row < 4; ++row) {
            const QRectF bar = plot.bars()->barRect(row);
            const double value = plot.barSet()->at(row);
            QCOMPARE(bar.center().x(), atX(row));
            QCOMPARE(bar.width(), plot.bars()->barWidth() * (atX(1) - atX(0)));
            QCOMPARE(bar.bottom(), atY(0));
            QCOMPARE(bar.top(), atY(value));
            QVERIFY(area.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(bar)); // the tallest reaches the top
            const QPoint inside = bar.center().toPoint() + corner;
            QVERIFY2(IsBarGrey(shot.pixel(inside)), qPrintable(QString("row %1").arg(row)));
        }
        // Between two bars the backdrop shows.
        const QPoint gap = QPointF((atX(0) + atX(1)) / 2, atY(1)).toPoint() + corner;
        QCOMPARE(shot.pixel(gap), qRgb(255, 255, 255));
    }

    void barPerHistoryPoint_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("step");
        QTest::newRow("the default run") << 11 << 10;
        QTest::newRow("one point") << 1 << 10;
        QTest::newRow("fractionless large epochs") << 40 << 250;
        QTest::newRow("the full history") << 2000 << 5;
    }
    void barPerHistoryPoint() {
        QFETCH(int, points);
        QFETCH(int, step);
        History(points, step);
        PlotSSEdata plot;
        QBarSet* set = plot.barSet();
        QCOMPARE(set->count(), points);
        QCOMPARE(plot.RowLabels().size(), points);
        for (int n = 0; n < points; ++n) {
            QCOMPARE(plot.RowLabels()[n], QString::number(n * step));
            QCOMPARE(set->at(n), 2.5 * (points - n));
        }
        // The axis names the rows it chose, each under its bar.
        const QStringList shown = plot.categoryAxis()->categoriesLabels();
        const std::vector<int>& labelled = plot.LabelRows();
        QCOMPARE(shown.size(), qsizetype(labelled.size()));
        for (int i = 0; i < shown.size(); ++i) {
            QCOMPARE(shown[i], plot.RowLabels()[labelled[i]]);
            QCOMPARE(plot.categoryAxis()->endValue(shown[i]), qreal(labelled[i]));
        }
        if (points <= 11) QCOMPARE(int(labelled.size()), points);
    }

    // Labels at round epochs, a round step apart (1, 2 or 5 times a power of ten), that do not
    // overlap; a long history at one epoch per printout used to read 0, 223, 446, ...
    void labelsAreRoundEpochsThatDoNotOverlap_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("step");
        QTest::newRow("2000 points, every epoch") << 2000 << 1;
        QTest::newRow("2000 points, every 10 epochs") << 2000 << 10;
        QTest::newRow("300 points, every 3 epochs") << 300 << 3;
        QTest::newRow("101 points, every epoch") << 101 << 1;
    }
    void labelsAreRoundEpochsThatDoNotOverlap() {
        QFETCH(int, points);
        QFETCH(int, step);
        History(points, step);
        PlotSSEdata plot;
        plot.show();
        QApplication::processEvents();
        const QStringList shown = plot.categoryAxis()->categoriesLabels();
        QVERIFY2(shown.size() >= 4, qPrintable(shown.join(' ')));
        std::vector<long long> epochs;
        for (const QString& label : shown)
            epochs.push_back(label.toLongLong());
        // The largest round step that divides every label; the labels are its multiples that
        // the printouts reach, so they stand lcm(step, round) apart.
        long long round = 1;
        for (long long r = 1; r <= epochs.back(); r *= 10)
            for (long long m : {1, 2, 5})
                if (std::all_of(epochs.begin(), epochs.end(), [&](long long e) { return e % (m * r) == 0; }))
                    round = m * r;
        const long long apart = epochs[1] - epochs[0];
        QVERIFY2(apart == std::lcm(static_cast<long long>(step), round), qPrintable(shown.join(' ')));
        for (std::size_t i = 1; i < epochs.size(); ++i)
            QCOMPARE(epochs[i] - epochs[i - 1], apart);
        QCOMPARE(epochs[0], 0LL);
        // Side by side at the plot's width, each label's slot is wider than the widest label.
        const QRectF area = plot.chart()->plotArea();
        const double perRow = area.width() / (plot.categoryAxis()->max() - plot.categoryAxis()->min());
        const QFontMetricsF metrics(plot.categoryAxis()->labelsFont());
        double widest = 0;
        for (const QString& label : shown)
            widest = std::max(widest, metrics.horizontalAdvance(label));
        for (qsizetype i = 1; i < shown.size(); ++i) {
            const double rows =
                plot.categoryAxis()->endValue(shown[i]) - plot.categoryAxis()->endValue(shown[i - 1]);
            QVERIFY2(rows * perRow > widest, qPrintable(shown.join(' ')));
        }
    }

    void longHistoryStaysVisible() {
        History(2000, 5);
        PlotSSEdata plot;
        plot.show();
        QApplication::processEvents();
        const QImage shot = plot.chartView()->grab().toImage();
        const QRect area = plot.chart()->plotArea().toRect();
        // Every column of the plot shows bar grey near the axis, where all bars are tall.
        int grey = 0, columns = 0;
        for (int x = area.left() + 1; x < area.right() - 1; ++x, ++columns)
            if (IsBarGrey(shot.pixel(x, area.bottom() - 3))) ++grey;
        QVERIFY2(grey > columns * 9 / 10, qPrintable(QString("%1 of %2 columns").arg(grey).arg(columns)));
        // A handful of readable labels, not 2000 and not none.
        const int shown = int(plot.LabelRows().size());
        QVERIFY2(shown >= 4 && shown <= 30, qPrintable(QString::number(shown)));
        QVERIFY(plot.barSet()->pen().style() == Qt::NoPen ||
                plot.barSet()->pen().color() == QColor(200, 200, 200));
    }

    // The untrained network's bar comes first and is usually the tallest: it must not hide
    // under the value axis line when 2000 bars are thinner than a pixel.
    void firstBarStandsClearOfTheAxis() {
        History(2000, 5);
        mnemra::State().SSEHistory(1, 2) = 50000; // far above every other point
        PlotSSEdata plot;
        plot.show();
        QApplication::processEvents();
        const QImage shot = plot.chartView()->grab().toImage();
        const QRect area = plot.chart()->plotArea().toRect();
        const int y = area.top() + area.height() / 4; // only the first bar reaches this high
        // A bar thinner than a pixel is drawn blended with the white backdrop.
        int firstGrey = -1, lastWhite = -1;
        for (int x = area.left(); x < area.left() + 20; ++x) {
            const QRgb c = shot.pixel(x, y);
            const bool white = c == qRgb(255, 255, 255);
            if (!white && firstGrey < 0 && lastWhite >= 0) firstGrey = x;
            if (white && firstGrey < 0) lastWhite = x;
        }
        QVERIFY2(lastWhite >= 0 && firstGrey > lastWhite,
                 qPrintable(QString("white up to %1, bar from %2").arg(lastWhite).arg(firstGrey)));
    }

    void fewBarsKeepTheirOutline() {
        History(11);
        PlotSSEdata plot;
        plot.show();
        const QImage shot = plot.chartView()->grab().toImage();
        const QRect area = plot.chart()->plotArea().toRect();
        int black = 0, grey = 0;
        for (int x = area.left(); x < area.right(); ++x) {
            const QRgb c = shot.pixel(x, area.bottom() - 3);
            if (c == qRgb(0, 0, 0)) ++black;
            if (IsBarGrey(c)) ++grey;
        }
        QVERIFY(black >= 22); // both edges of eleven bars
        QVERIFY(grey > area.width() / 3);
    }

    void emptyHistoryShowsTitles() {
        History(0);
        PlotSSEdata plot;
        plot.show();
        QCOMPARE(plot.barSet()->count(), 0);
        QVERIFY(plot.categoryAxis()->categoriesLabels().isEmpty());
        QCOMPARE(plot.chart()->title(),
                 QStringLiteral("Total Sum Of Squared Error As A Function Of Training Sweeps"));
        QVERIFY(!plot.chartView()->grab().isNull());
    }

    // A history that stopped at its 2000 points while the run went on says so in a line under
    // the chart, between it and the buttons; otherwise the line is hidden. The history keeps
    // its points and the chart its bars either way, and the line follows a run.
    void historyLimitIsSaidUnderTheChart_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("epochs");
        QTest::addColumn<QString>("said");
        QTest::newRow("a short run") << 11 << 100 << "";
        QTest::newRow("full, ended at the last point") << 2000 << 19990 << "";
        QTest::newRow("not full, the run went on") << 1999 << 30000 << "";
        QTest::newRow("full, the run went on")
            << 2000 << 25000
            << "The history holds the first 2000 printouts; epochs after 19990 are not charted.";
    }
    void historyLimitIsSaidUnderTheChart() {
        QFETCH(int, points);
        QFETCH(int, epochs);
        QFETCH(QString, said);
        History(points);
        mnemra::State().EpochCount = epochs;
        PlotSSEdata plot;
        plot.show();
        auto* note = plot.get<QLabel>("HistoryLimitNote");
        QCOMPARE(note->text(), said);
        QCOMPARE(note->isVisible(), !said.isEmpty());
        QCOMPARE(plot.barSet()->count(), points);
        QCOMPARE(mnemra::State().SSEPointCount, std::int16_t(points));
        // Between the chart and the buttons, which stay where they were designed.
        const QRect line = plot.twipsRect("HistoryLimitNote");
        const QRect chart = plot.twipsRect("SSEgraph");
        QCOMPARE(line.left(), chart.left());
        QCOMPARE(line.width(), chart.width());
        QVERIFY(line.top() > chart.bottom());
        for (const char* button : {"PrintThisGraph", "CloseThisForm", "SaveGraphData", "SaveGraphPicture"})
            QVERIFY(line.bottom() < plot.twipsRect(button).top());
        QCOMPARE(plot.twipsRect("PrintThisGraph"), QRect(1440, 7560, 2292, 732));
        QCOMPARE(plot.twipsRect("CloseThisForm"), QRect(6960, 7560, 2292, 732));
        // The text fits its line.
        if (!said.isEmpty()) QVERIFY(note->fontMetrics().horizontalAdvance(said) <= note->width());

        // A run that goes on past the limit: the line appears as the chart follows it.
        if (said.isEmpty() && points == 2000) {
            mnemra::State().EpochCount = epochs + 1;
            plot.FollowHistory();
            QVERIFY(note->isVisible());
            QVERIFY(note->text().endsWith(QStringLiteral("epochs after 19990 are not charted.")));
        }
    }

    // The SSE axis' numbers fit beside the plot in either locale: the designed fixed form for
    // a converging run, scientific form with the locale's mark for a diverging one; never cut,
    // never wider than a fifth of the chart. A diverging run read "49,999,999,999,999,994,139,0...".
    void valueLabelsFitBesideThePlot_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("top");
        QTest::addColumn<bool>("scientific");
        const QLocale c = QLocale::c(), german(QLocale::German, QLocale::Germany);
        QTest::newRow("converging") << c << 27.5 << false;
        QTest::newRow("converging, German") << german << 27.5 << false;
        QTest::newRow("diverging") << c << 4.86e19 << true;
        QTest::newRow("diverging, German") << german << 4.86e19 << true;
        QTest::newRow("three hundred digits, German") << german << 1.5e300 << true;
    }
    void valueLabelsFitBesideThePlot() {
        QFETCH(QLocale, locale);
        QFETCH(double, top);
        QFETCH(bool, scientific);
        const QLocale before;
        QLocale::setDefault(locale);
        HistoryOf({top, top / 2, top / 4, top / 8});
        PlotSSEdata plot;
        plot.show();
        QApplication::processEvents();
        QLocale::setDefault(before);
        const QStringList labels = plot.valueAxis()
                                       ? static_cast<QCategoryAxis*>(plot.valueAxis())->categoriesLabels()
                                       : QStringList();
        QVERIFY2(labels.size() >= 3, qPrintable(labels.join(' ')));
        const QFontMetricsF metrics(plot.valueAxis()->labelsFont());
        for (const QString& label : labels) {
            QVERIFY2(!label.contains(QChar(0x2026)), qPrintable(label));
            QVERIFY2(metrics.horizontalAdvance(label) <= plot.chart()->size().width() / 5, qPrintable(label));
            const double value = static_cast<QCategoryAxis*>(plot.valueAxis())->endValue(label);
            if (value == 0) continue;
            QCOMPARE(label.contains(QStringLiteral("E+")), scientific);
            // Exact to the digits shown: the text reads back as the value it stands at.
            const double read = locale.toDouble(QString(label).remove(locale.groupSeparator()));
            QVERIFY2(std::fabs(read - value) <= 0.005 * value, qPrintable(label));
            if (scientific) QVERIFY2(label.contains(locale.decimalPoint()), qPrintable(label));
        }
        // The tallest bar still reaches into the axis' top label's range.
        QVERIFY(plot.valueAxis()->max() >= top);
    }

    // After Continue, the epoch axis reads round numbers: here a run of 200 epochs continued
    // with a printout every 10000, which read 0, 4800200, 9800200, ...
    void continuedRunGetsRoundEpochs() {
        mnemra::State() = mnemra::PublicStuff();
        mnemra::PublicStuff& st = mnemra::State();
        st.SSEPointCount = 1001;
        st.SSEHistory(1, 1) = 0;
        st.SSEHistory(1, 2) = 50;
        for (int n = 2; n <= 1001; ++n) {
            st.SSEHistory(n, 1) = 200 + (n - 2) * 10000.0;
            st.SSEHistory(n, 2) = 40 - n / 100.0;
        }
        PlotSSEdata plot;
        plot.show();
        QApplication::processEvents();
        const QStringList shown = plot.categoryAxis()->categoriesLabels();
        QVERIFY2(shown.size() >= 3, qPrintable(shown.join(' ')));
        std::vector<long long> epochs;
        for (const QString& label : shown)
            epochs.push_back(label.toLongLong());
        const long long apart = epochs[1] - epochs[0];
        long long round = 1;
        while (round * 10 <= apart)
            round *= 10;
        QVERIFY2(apart == round || apart == 2 * round || apart == 5 * round, qPrintable(shown.join(' ')));
        for (std::size_t i = 0; i < epochs.size(); ++i) {
            QCOMPARE(epochs[i] % apart, 0LL);
            if (i > 0) QCOMPARE(epochs[i] - epochs[i - 1], apart);
            // Each label stands where its epoch lies between the printouts either side.
            const double at = plot.categoryAxis()->endValue(shown[qsizetype(i)]);
            const double expected = epochs[i] <= 200 ? epochs[i] / 200.0 : 1 + (epochs[i] - 200) / 10000.0;
            QVERIFY2(std::fabs(at - expected) < 1e-9, qPrintable(shown[qsizetype(i)]));
        }
    }

    // A logarithmic SSE axis on request (off by default): decades labelled, bars from the
    // lowest decade, an SSE of 0 marked on the bottom and named in a legend; the saved picture
    // shows what the screen shows.
    void logScaleOnRequest() {
        HistoryOf({250, 31.2, 0.8, 0.004, 0});
        PlotSSEdata plot;
        plot.show();
        QApplication::processEvents();
        auto* box = plot.get<QCheckBox>("LogScale");
        QVERIFY(!box->isChecked());
        QCOMPARE(plot.valueAxis()->min(), 0.0);
        QVERIFY(!plot.bars()->logScale());
        // Placed below the designed buttons, inside the window at its design size.
        QVERIFY(plot.twipsRect("LogScale").top() >= 7560 + 732);
        QVERIFY(plot.twipsRect("LogScale").bottom() < 8880);

        box->click();
        QApplication::processEvents();
        QVERIFY(plot.bars()->logScale());
        QCOMPARE(plot.valueAxis()->min(), -3.0);
        QCOMPARE(plot.valueAxis()->max(), 3.0);
        QCOMPARE(plot.valueAxis()->titleText(), QStringLiteral("Network SSE (logarithmic scale)"));
        QCOMPARE(static_cast<QCategoryAxis*>(plot.valueAxis())->categoriesLabels(),
                 (QStringList{"0.001", "0.01", "0.1", "1", "10", "100", "1000"}));
        const QRectF area = plot.chart()->plotArea();
        const auto atY = [&](double decade) { return area.bottom() - (decade + 3) / 6 * area.height(); };
        for (int row = 0; row < 4; ++row) {
            const QRectF bar = plot.bars()->barRect(row);
            QCOMPARE(bar.bottom(), area.bottom());
            QVERIFY(std::fabs(bar.top() - atY(std::log10(plot.barSet()->at(row)))) < 1e-6);
        }
        QCOMPARE(plot.bars()->barRect(4).height(), 0.0);
        // The zero's mark, on the screen and in the saved picture (twice the pixels).
        const QRectF zero = plot.bars()->barRect(4);
        const QPoint mark = QPointF(zero.center().x(), area.bottom() - 1.5).toPoint();
        const QImage shot = plot.chartView()->grab().toImage();
        const QPoint corner = plot.chartView()->mapFromScene(QPointF(0, 0));
        QCOMPARE(shot.pixelColor(mark + corner), QColor(60, 60, 60));
        QImage saved;
        QVERIFY(saved.loadFromData(charts::ChartPictureBytes(plot.chartView(), charts::PictureFormat::Png)));
        QCOMPARE(saved.pixelColor((mark + corner) * 2), QColor(60, 60, 60));
        // The legend's box in the top right corner of the plot, where no bar reaches.
        const QRect corner10 =
            QRectF(area.topRight() + QPointF(-12, 0), QSizeF(12, 30)).toRect().translated(corner);
        const auto dark = [&](const QImage& image) {
            for (int y = corner10.top(); y <= corner10.bottom(); ++y)
                for (int x = corner10.left(); x <= corner10.right(); ++x)
                    if (qGray(image.pixel(x, y)) < 80) return true;
            return false;
        };
        QVERIFY(dark(shot));

        box->click();
        QApplication::processEvents();
        QCOMPARE(plot.valueAxis()->min(), 0.0);
        QCOMPARE(plot.valueAxis()->titleText(), QStringLiteral("Network SSE"));
        QVERIFY(!plot.bars()->logScale());
        QVERIFY(!dark(plot.chartView()->grab().toImage()));
    }

    // The zero marks' legend covers no bar, on the screen and in the saved picture: along the top
    // of the plot where bars leave room, below the plot where every bar reaches the top decade (an
    // SSE that grows after a zero, as the Hebb rule's on orthogonal.net).
    void zeroLegendCoversNoBar_data() {
        QTest::addColumn<QList<double>>("sse");
        QTest::addColumn<bool>("insidePlot");
        QTest::newRow("falling to 0") << QList<double>{250, 31.2, 0.8, 0.004, 0} << true;
        QTest::newRow("0 then tall at the right")
            << QList<double>{40, 30, 20, 0, 0.01, 0.02, 90, 95, 99, 100, 100} << true;
        QTest::newRow("0 then all tall")
            << QList<double>{0, 90, 95, 99, 100, 100, 100, 100, 100, 100, 100} << false;
    }
    void zeroLegendCoversNoBar() {
        QFETCH(QList<double>, sse);
        QFETCH(bool, insidePlot);
        HistoryOf(sse);
        PlotSSEdata plot;
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        plot.get<QCheckBox>("LogScale")->click();
        QApplication::processEvents();
        const QRectF area = plot.chart()->plotArea();
        const QRectF legend = plot.bars()->zeroLegendRect();
        QVERIFY(!legend.isEmpty());
        for (int row = 0; row < plot.bars()->rows(); ++row)
            if (plot.barSet()->at(row) != 0)
                QVERIFY2(!legend.intersects(plot.bars()->barRect(row)), qPrintable(QString::number(row)));
        QCOMPARE(area.contains(legend), insidePlot);
        QCOMPARE(legend.bottom() < area.bottom(), insidePlot);
        QVERIFY(plot.chart()->rect().contains(legend));
        // Drawn where it is said to stand: its frame's top edge is dark on both pictures.
        const QPoint corner = plot.chartView()->mapFromScene(QPointF(0, 0));
        const QImage shot = plot.chartView()->grab().toImage();
        QImage saved;
        QVERIFY(saved.loadFromData(charts::ChartPictureBytes(plot.chartView(), charts::PictureFormat::Png)));
        for (const auto& [image, scale] : {std::pair{shot, 1}, std::pair{saved, 2}}) {
            // The frame's line, smoothed over two rows where it stands between them.
            int dark = 0;
            for (int x = qCeil(legend.left()) + 2; x < legend.right() - 2; ++x) {
                int darkest = 255;
                for (int y = qFloor(legend.top()) - 1; y <= qCeil(legend.top()) + 1; ++y)
                    darkest = std::min(darkest, qGray(image.pixel((QPoint(x, y) + corner) * scale)));
                dark += darkest < 160;
            }
            QVERIFY2(dark > legend.width() / 2, qPrintable(QString::number(dark)));
        }
    }

    // A chart on the logarithmic scale that follows a run stays on it, over the new decades.
    void logScaleFollowsTheHistory() {
        HistoryOf({100, 10});
        PlotSSEdata plot;
        plot.show();
        plot.get<QCheckBox>("LogScale")->click();
        QCOMPARE(plot.valueAxis()->min(), 1.0);
        QCOMPARE(plot.valueAxis()->max(), 2.0);
        mnemra::PublicStuff& st = mnemra::State();
        st.SSEPointCount = 3;
        st.SSEHistory(3, 1) = 20;
        st.SSEHistory(3, 2) = 0.001;
        plot.FollowHistory();
        QApplication::processEvents();
        QVERIFY(plot.bars()->logScale());
        QCOMPARE(plot.valueAxis()->min(), -3.0);
        QCOMPARE(plot.valueAxis()->max(), 2.0);
        QVERIFY(static_cast<QCategoryAxis*>(plot.valueAxis())
                    ->categoriesLabels()
                    .contains(QStringLiteral("0.001")));
        QCOMPARE(plot.bars()->barRect(2).bottom(), plot.chart()->plotArea().bottom());
    }

    void builtOncePerLoad() {
        auto& screens = shell::Screens::instance();
        screens.registerScreen("PlotSSEdata", [] { return new PlotSSEdata; });
        History(11);
        auto* first = static_cast<PlotSSEdata*>(screens.show("PlotSSEdata"));
        History(3);
        // Opening it again while it is open only brings it forward: the chart is unchanged.
        QCOMPARE(screens.show("PlotSSEdata"), first);
        QCOMPARE(first->barSet()->count(), 11);
        QPointer<PlotSSEdata> alive(first);
        QTest::mouseClick(first->get<QPushButton>("CloseThisForm"), Qt::LeftButton);
        QVERIFY(!screens.isLoaded("PlotSSEdata"));
        QTRY_VERIFY(alive.isNull());
        auto* second = static_cast<PlotSSEdata*>(screens.show("PlotSSEdata"));
        QCOMPARE(second->barSet()->count(), 3);
        screens.unload("PlotSSEdata");
    }
};

QTEST_MAIN(ChartTest)
#include "test_chart.moc"
