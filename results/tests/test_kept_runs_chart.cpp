// Kept runs on the chart screen: the two buttons beside the design, a run kept with its exact
// history under the label the student accepts or edits, lines and a legend over the bars, the
// axes taking them in on either scale, at most eight, removed by their number, dropped for a
// problem of other sizes, a diverged run marked, and Save Data's choice between this run's CSV
// (the same bytes as ever) and all runs in one.
#include "plot_sse_data.h"
#include "print_target.h"
#include "scripted_dialogs.h"
#include "sse_history_fixture.h"

#include "kept_run_lines.h"
#include "kept_runs.h"
#include "network_state.h"
#include "sse_bars.h"
#include "sse_history_text.h"
#include "training_progress.h"

#include <QCategoryAxis>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using charts::KeptRunStore;
using results::PlotSSEdata;
using shell::testing::ScriptedDialogs;

namespace {

// A Delta run at 0.1 of 3 inputs, 2 outputs and 4 patterns whose history holds sse.
void Run(const QList<double>& sse, int epochs, int step = 10) {
    HistoryOf(sse, step);
    mnemra::PublicStuff& st = mnemra::State();
    st.NumInputUnits = 3;
    st.NumOutputUnits = 2;
    st.NumPatterns = 4;
    st.LearningRule = "Delta";
    st.LearningRate = 0.1;
    st.EpochCount = epochs;
}

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

class KeptRunsChartTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void init() {
        KeptRunStore::instance().clear();
        // No run of an earlier case diverged.
        shell::TrainingProgress::instance().announceStarted();
        shell::TrainingProgress::instance().announceFinished();
    }

    void buttonsBesideTheDesign() {
        Run({3, 2, 1}, 20);
        PlotSSEdata plot;
        plot.show();
        QCOMPARE(plot.twipsRect("PrintThisGraph"), QRect(1440, 7560, 2292, 732));
        QCOMPARE(plot.twipsRect("CloseThisForm"), QRect(6960, 7560, 2292, 732));
        QCOMPARE(plot.twipsRect("LogScale"), QRect(1440, 8400, 6000, 330));
        const QStringList names{"Label1",        "SSEgraph",         "PrintThisGraph",
                                "SaveGraphData", "SaveGraphPicture", "CloseThisForm",
                                "LogScale",      "KeepThisRun",      "RemoveKeptRun"};
        for (const QString& a : names)
            for (const QString& b : names)
                if (a != b)
                    QVERIFY2(!plot.twipsRect(a).intersects(plot.twipsRect(b)), qPrintable(a + " " + b));
        for (const QString& name : {QStringLiteral("KeepThisRun"), QStringLiteral("RemoveKeptRun")}) {
            auto* button = plot.get<QPushButton>(name);
            QVERIFY(button->isVisible());
            QVERIFY(plot.twipsRect(name).bottom() <= 9195);
            for (const QString& line : button->text().split(QLatin1Char('\n')))
                QVERIFY2(button->fontMetrics().horizontalAdvance(line) < button->width() - 4,
                         qPrintable(line));
        }
    }

    // The exact values and the label as accepted or edited; a cancel keeps nothing.
    void keepingARun() {
        Run({4.25, 0.1 + 0.2, 5e-324}, 20);
        PlotSSEdata plot;
        ScriptedDialogs boxes;
        boxes.replies = {QString(), QStringLiteral("  Delta 0.1, 20 epochs, my first  ")};
        plot.KeepThisRun_Click(); // cancelled
        QCOMPARE(KeptRunStore::instance().size(), 0);
        QCOMPARE(boxes.inputs.size(), std::size_t(1));
        QCOMPARE(boxes.inputs[0].defaultText, QStringLiteral("Delta 0.1, 20 epochs"));
        plot.KeepThisRun_Click();
        QCOMPARE(KeptRunStore::instance().size(), 1);
        const charts::KeptRun& run = KeptRunStore::instance().runs().front();
        QCOMPARE(run.label, QStringLiteral("Delta 0.1, 20 epochs, my first"));
        QCOMPARE(run.points.size(), std::size_t(3));
        QVERIFY(run.points[1].sse == 0.1 + 0.2);
        QVERIFY(run.points[2].sse == 5e-324);
        QCOMPARE(run.points[2].epoch, 20.0);
        QVERIFY(!run.divergedAt);

        // Drawn over the bars, one point a history point, named in the legend.
        charts::KeptRunLines* lines = plot.keptLines();
        QCOMPARE(lines->runs().size(), std::size_t(1));
        QCOMPARE(lines->currentLabel(), QStringLiteral("Delta 0.1, 20 epochs"));
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        const QPolygonF points = lines->linePoints(0);
        QCOMPARE(points.size(), 3);
        // The line's points stand where the bars of the same history end.
        for (int n = 0; n < 3; ++n) {
            const QRectF bar = plot.bars()->barRect(n);
            QVERIFY2(std::fabs(points[n].x() - bar.center().x()) < 0.01, qPrintable(QString::number(n)));
            QVERIFY2(std::fabs(points[n].y() - bar.top()) < 0.01, qPrintable(QString::number(n)));
        }
        QVERIFY(!lines->legendRect().isEmpty());
        QVERIFY(plot.chart()->plotArea().contains(lines->legendRect()));
    }

    // The saved picture and the clipboard's copy of a printout show the kept run's line.
    void picturesShowTheKeptRuns() {
        Run({3, 2, 1}, 20);
        PlotSSEdata plot;
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        ScriptedDialogs boxes;
        const auto orange = [](const QImage& image) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += image.pixelColor(x, y) == charts::KeptRunColour(0);
            return n;
        };
        const QString before = dir_.filePath("before.png"), after = dir_.filePath("after.png");
        boxes.savePaths = {before};
        plot.SaveGraphPicture_Click();
        QCOMPARE(orange(QImage(before)), 0);
        boxes.replies = {QStringLiteral("Delta 0.1, 20 epochs")};
        Run({30, 20, 10}, 20);
        plot.KeepThisRun_Click();
        Run({3, 2, 1}, 20);
        plot.FollowHistory();
        boxes.savePaths = {after};
        plot.SaveGraphPicture_Click();
        QVERIFY(boxes.messages.empty());
        QVERIFY(orange(QImage(after)) > 50);
        shell::testing::SetPrintTarget([this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir_.filePath("printout.pdf"));
        });
        plot.PrintThisGraph_Click();
        shell::testing::SetPrintTarget({});
        QVERIFY(orange(QGuiApplication::clipboard()->image()) > 50);
    }

    // A kept run higher and longer than the current one widens the axes, on either scale.
    void theAxesTakeInTheKeptRuns() {
        Run({100, 50, 20, 10, 5}, 40);
        PlotSSEdata plot;
        ScriptedDialogs boxes;
        boxes.replies = {QStringLiteral("long")};
        plot.KeepThisRun_Click();
        Run({8, 4}, 10);
        plot.FollowHistory();
        QVERIFY(plot.valueAxis()->max() >= 100);
        QVERIFY(plot.categoryAxis()->max() >= 4.5);
        // The epochs are marked on past the last bar, as far as the longer line runs: its last
        // point, epoch 40, stands at row 4, where the labels carry on in steps of 10.
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        double furthest = 0;
        for (const QString& label : plot.categoryAxis()->categoriesLabels()) {
            const double at = plot.categoryAxis()->endValue(label);
            QCOMPARE(label.trimmed(), QString::number(at * 10));
            furthest = std::max(furthest, at);
        }
        QVERIFY2(furthest >= 3 && furthest <= 4, qPrintable(QString::number(furthest)));
        plot.get<QCheckBox>(QStringLiteral("LogScale"))->setChecked(true);
        QVERIFY(plot.valueAxis()->max() >= 2); // the decade of 100
        QVERIFY(plot.bars()->logScale());
    }

    void atMostEightAndRemovedByNumber() {
        Run({3, 2, 1}, 20);
        PlotSSEdata plot;
        ScriptedDialogs boxes;
        for (int n = 1; n <= 9; ++n)
            boxes.replies.push_back(QStringLiteral("run %1").arg(n));
        for (int n = 1; n <= 9; ++n) {
            Run({3, 2, double(n)}, 20);
            plot.KeepThisRun_Click();
        }
        QCOMPARE(KeptRunStore::instance().size(), 8);
        QCOMPARE(boxes.messages.size(), std::size_t(1));
        QVERIFY(boxes.messages[0].text.contains(QStringLiteral("8 runs at the most")));

        boxes.replies = {QStringLiteral("3"), QStringLiteral("9"), QStringLiteral("x"), QString()};
        plot.RemoveKeptRun_Click();
        QCOMPARE(KeptRunStore::instance().size(), 7);
        QCOMPARE(KeptRunStore::instance().runs()[2].label, QStringLiteral("run 4"));
        QCOMPARE(plot.keptLines()->runs().size(), std::size_t(7));
        plot.RemoveKeptRun_Click();
        QCOMPARE(boxes.messages.back().text, QStringLiteral("There is no kept run 9."));
        plot.RemoveKeptRun_Click();
        QCOMPARE(boxes.messages.back().text, QStringLiteral("There is no kept run x."));
        plot.RemoveKeptRun_Click(); // cancelled
        QCOMPARE(KeptRunStore::instance().size(), 7);
    }

    // The same run kept again would draw the same line twice under two names: it is said where
    // it is kept, and nothing is asked. Another run of the same sizes, or the same run after it
    // went on, is kept.
    void theSameRunIsKeptOnce() {
        Run({3, 2, 1}, 20);
        PlotSSEdata plot;
        ScriptedDialogs boxes;
        boxes.replies = {QStringLiteral("first"), QStringLiteral("other"), QStringLiteral("longer")};
        plot.KeepThisRun_Click();
        plot.KeepThisRun_Click();
        QCOMPARE(KeptRunStore::instance().size(), 1);
        QCOMPARE(boxes.inputs.size(), std::size_t(1));
        QCOMPARE(boxes.messages.size(), std::size_t(1));
        QCOMPARE(boxes.messages[0].text, QStringLiteral("This run is kept already, as run 1 of the legend."));
        Run({3, 2, 1.5}, 20);
        plot.KeepThisRun_Click();
        Run({3, 2, 1, 0.5}, 30);
        plot.KeepThisRun_Click();
        QCOMPARE(KeptRunStore::instance().size(), 3);
        Run({3, 2, 1.5}, 20);
        plot.KeepThisRun_Click();
        QCOMPARE(boxes.messages.back().text,
                 QStringLiteral("This run is kept already, as run 2 of the legend."));
        QCOMPARE(KeptRunStore::instance().size(), 3);
    }

    void aDivergedRunIsMarked() {
        Run({3, 2, 1e300}, 23);
        shell::TrainingProgress::instance().announceStarted();
        shell::TrainingProgress::instance().announceDiverged(23);
        shell::TrainingProgress::instance().announceFinished();
        PlotSSEdata plot;
        QCOMPARE(plot.CurrentRunLabel(), QStringLiteral("Delta 0.1, diverged at epoch 23"));
        ScriptedDialogs boxes;
        boxes.replies = {QStringLiteral("Delta 0.1, diverged at epoch 23")};
        plot.KeepThisRun_Click();
        QCOMPARE(KeptRunStore::instance().runs().front().divergedAt.value_or(0), 23);
        // The next run's start forgets it.
        shell::TrainingProgress::instance().announceStarted();
        shell::TrainingProgress::instance().announceFinished();
        QCOMPARE(plot.CurrentRunLabel(), QStringLiteral("Delta 0.1, 23 epochs"));
    }

    void droppedForAProblemOfOtherSizes() {
        Run({3, 2, 1}, 20);
        {
            PlotSSEdata plot;
            ScriptedDialogs boxes;
            boxes.replies = {QStringLiteral("a"), QStringLiteral("b")};
            plot.KeepThisRun_Click();
            Run({3, 2, 0.5}, 20);
            plot.KeepThisRun_Click();
        }
        // The same sizes: they stay.
        Run({5, 4}, 10);
        {
            PlotSSEdata plot;
            QCOMPARE(KeptRunStore::instance().size(), 2);
            QVERIFY(plot.get<QLabel>(QStringLiteral("HistoryLimitNote"))->isHidden());
        }
        Run({5, 4}, 10);
        mnemra::State().NumInputUnits = 7;
        PlotSSEdata plot;
        QCOMPARE(KeptRunStore::instance().size(), 0);
        auto* note = plot.get<QLabel>(QStringLiteral("HistoryLimitNote"));
        QCOMPARE(note->text(), QStringLiteral("2 kept runs were dropped: the new problem has other sizes."));
        QVERIFY(!note->isHidden());
    }

    // Without kept runs nothing is asked and the CSV is this run's as ever; with them the
    // student chooses, and this run alone is still the same bytes.
    void saveDataOffersThisRunOrAll() {
        Run({4.25, 0.1 + 0.2, 1.0 / 3}, 20);
        PlotSSEdata plot;
        ScriptedDialogs boxes;
        const QString alone = dir_.filePath("alone.csv"), all = dir_.filePath("all.csv"),
                      still = dir_.filePath("still.csv");
        boxes.savePaths = {alone};
        plot.SaveGraphData_Click();
        QVERIFY(boxes.messages.empty());
        QCOMPARE(ReadFile(alone), charts::SseHistoryCsv(mnemra::State()));

        boxes.replies = {QStringLiteral("first")};
        plot.KeepThisRun_Click();
        Run({2, 1}, 10);
        plot.FollowHistory();
        boxes.answers = {shell::Answer::Yes, shell::Answer::No};
        boxes.savePaths = {all, still};
        plot.SaveGraphData_Click();
        QCOMPARE(boxes.messages.size(), std::size_t(1));
        QCOMPARE(boxes.messages[0].buttons, shell::Buttons::YesNoCancel);
        const QByteArray expected = "run,label,epoch,sse\n"
                                    "1,\"first\",0,4.25\n"
                                    "1,\"first\",10,0.30000000000000004\n"
                                    "1,\"first\",20,0.3333333333333333\n"
                                    "2,\"Delta 0.1, 10 epochs\",0,2\n"
                                    "2,\"Delta 0.1, 10 epochs\",10,1\n";
        QCOMPARE(ReadFile(all), expected);
        plot.SaveGraphData_Click();
        QCOMPARE(ReadFile(still), charts::SseHistoryCsv(mnemra::State()));
        QCOMPARE(ReadFile(still), QByteArray("epoch,sse\n0,2\n10,1\n"));

        // Escape on the question is Cancel: no file dialog opens and nothing is written.
        const std::size_t dialogsBefore = boxes.saveRequests.size();
        boxes.answers = {shell::Answer::Cancel};
        boxes.savePaths = {dir_.filePath("never.csv")};
        plot.SaveGraphData_Click();
        QCOMPARE(boxes.saveRequests.size(), dialogsBefore);
        QVERIFY(!QFile::exists(dir_.filePath("never.csv")));
    }
};

QTEST_MAIN(KeptRunsChartTest)
#include "test_kept_runs_chart.moc"
