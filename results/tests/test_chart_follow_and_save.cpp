// The chart screen beyond its design: the two save buttons (CSV data and PNG or SVG picture,
// through the file dialog, failures said plainly, older files kept whole) and a chart that
// follows a run going on while it is open.
#include "plot_sse_data.h"
#include "scripted_dialogs.h"
#include "sse_history_fixture.h"

#include "dialogs.h"
#include "network_state.h"
#include "run_follower.h"
#include "training_progress.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChartView>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>

#include <algorithm>

using results::PlotSSEdata;
using shell::testing::ScriptedDialogs;

namespace {

// One more printout of a run: the point (epoch, sse) stored and announced.
void Printout(double epoch, double sse) {
    mnemra::PublicStuff& st = mnemra::State();
    ++st.SSEPointCount;
    st.SSEHistory(st.SSEPointCount, 1) = epoch;
    st.SSEHistory(st.SSEPointCount, 2) = sse;
    shell::TrainingProgress::instance().announceAdvanced();
}

// The value axis' labels as drawn: each label's text and the height of its middle in the
// chart, top to bottom.
QStringList ValueLabels(const PlotSSEdata& plot) {
    auto* axis = qobject_cast<QCategoryAxis*>(plot.valueAxis());
    return axis ? axis->categoriesLabels() : QStringList{};
}

QList<std::pair<QString, int>> DrawnValueLabels(const PlotSSEdata& plot) {
    const QStringList texts = ValueLabels(plot);
    QList<std::pair<QString, int>> drawn;
    for (QGraphicsItem* item : plot.chart()->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || !texts.contains(text->toPlainText())) continue;
        const QRectF at = plot.chart()->mapRectFromScene(text->sceneBoundingRect());
        drawn.append({text->toPlainText(), qRound(at.center().y())});
    }
    std::sort(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return drawn;
}

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class ChartFollowAndSaveTest : public QObject {
    Q_OBJECT

private slots:
    // The two buttons sit between the designed ones, which keep their places.
    void buttonsBesideTheDesign() {
        History(3);
        PlotSSEdata plot;
        QCOMPARE(plot.twipsRect("PrintThisGraph"), QRect(1440, 7560, 2292, 732));
        QCOMPARE(plot.twipsRect("CloseThisForm"), QRect(6960, 7560, 2292, 732));
        QCOMPARE(plot.get<QPushButton>("SaveGraphData")->accessibleName(), QStringLiteral("Save Data..."));
        QCOMPARE(plot.get<QPushButton>("SaveGraphPicture")->accessibleName(),
                 QStringLiteral("Save Picture..."));
        const QStringList names{"Label1",        "SSEgraph",         "PrintThisGraph",
                                "SaveGraphData", "SaveGraphPicture", "CloseThisForm"};
        for (const QString& a : names)
            for (const QString& b : names)
                if (a != b)
                    QVERIFY2(!plot.twipsRect(a).intersects(plot.twipsRect(b)), qPrintable(a + " " + b));
        plot.show();
        for (const QString& name : {QStringLiteral("SaveGraphData"), QStringLiteral("SaveGraphPicture")}) {
            auto* button = plot.get<QPushButton>(name);
            QVERIFY(button->isVisible());
            // The caption fits its button, on two lines if need be.
            QCOMPARE(button->text().simplified(), button->accessibleName());
            for (const QString& line : button->text().split(QLatin1Char('\n')))
                QVERIFY(button->fontMetrics().horizontalAdvance(line) < button->width() - 4);
            QVERIFY(button->text().count(QLatin1Char('\n')) <= 1);
        }
    }

    void saveData() {
        QTemporaryDir dir;
        History(3);
        PlotSSEdata plot;
        ScriptedDialogs dialogs;
        const QString path = dir.filePath(QStringLiteral("run.csv"));
        dialogs.savePaths = {path};
        QTest::mouseClick(plot.get<QPushButton>("SaveGraphData"), Qt::LeftButton);
        QCOMPARE(dialogs.saveRequests.size(), std::size_t(1));
        QCOMPARE(dialogs.saveRequests[0].title, QStringLiteral("Save Data"));
        QVERIFY(dialogs.saveRequests[0].suggestedPath.endsWith(QStringLiteral("/sse.csv")));
        QCOMPARE(dialogs.saveRequests[0].filters,
                 QStringList{QStringLiteral("Comma-separated values (*.csv)")});
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(ReadFile(path), QByteArray("epoch,sse\n0,7.5\n10,5\n20,2.5\n"));
        // The next dialog opens where the last file went.
        QTest::mouseClick(plot.get<QPushButton>("SaveGraphPicture"), Qt::LeftButton);
        QCOMPARE(dialogs.saveRequests.size(), std::size_t(2));
        QCOMPARE(dialogs.saveRequests[1].suggestedPath, dir.filePath(QStringLiteral("sse-chart.png")));
    }

    void cancelWritesNothing() {
        QTemporaryDir dir;
        History(3);
        PlotSSEdata plot;
        ScriptedDialogs dialogs; // no paths: every dialog is cancelled
        QDir::setCurrent(dir.path());
        plot.SaveGraphData_Click();
        plot.SaveGraphPicture_Click();
        QCOMPARE(dialogs.saveRequests.size(), std::size_t(2));
        QVERIFY(dialogs.messages.empty());
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void savePicture_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("png") << "chart.png";
        QTest::newRow("svg") << "chart.svg";
        QTest::newRow("PNG in capitals") << "CHART.PNG";
    }
    void savePicture() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        History(25);
        PlotSSEdata plot;
        plot.show();
        ScriptedDialogs dialogs;
        const QString path = dir.filePath(name);
        dialogs.savePaths = {path};
        QTest::mouseClick(plot.get<QPushButton>("SaveGraphPicture"), Qt::LeftButton);
        QCOMPARE(dialogs.saveRequests[0].title, QStringLiteral("Save Picture"));
        QCOMPARE(dialogs.saveRequests[0].filters,
                 QStringList({QStringLiteral("PNG picture (*.png)"), QStringLiteral("SVG picture (*.svg)")}));
        QVERIFY(dialogs.messages.empty());
        const QSize shown = plot.chartView()->viewport()->size();
        if (name.endsWith(QStringLiteral("svg"))) {
            QSvgRenderer svg(path);
            QVERIFY(svg.isValid());
            QCOMPARE(svg.viewBox().size(), shown);
        } else {
            QImage image;
            QVERIFY(image.load(path, "PNG"));
            QCOMPARE(image.size(), shown * 2);
        }
    }

    void failuresSaySoAndKeepTheOldFile_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said");
        QTest::newRow("data into a missing directory")
            << "SaveGraphData"
            << "gone/run.csv"
            << "The SSE data could not be saved to %1: No such directory.";
        QTest::newRow("picture into a missing directory")
            << "SaveGraphPicture"
            << "gone/chart.svg"
            << "The picture could not be saved to %1: No such directory.";
        QTest::newRow("picture of no known kind")
            << "SaveGraphPicture"
            << "chart.gif"
            << "The picture could not be saved to %1: the name must end in .png or .svg.";
        QTest::newRow("data onto a directory")
            << "SaveGraphData"
            << "folder.csv"
            << "The SSE data could not be saved to %1: A directory of that name exists.";
    }
    void failuresSaySoAndKeepTheOldFile() {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(QString, said);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.csv")));
        History(3);
        PlotSSEdata plot;
        ScriptedDialogs dialogs;
        const QString path = dir.filePath(name);
        if (!name.contains(QLatin1Char('/')) && !name.startsWith(QStringLiteral("folder")))
            QVERIFY(WriteFile(path, "older"));
        dialogs.savePaths = {path};
        QTest::mouseClick(plot.get<QPushButton>(button), Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].text, said.arg(path));
        QCOMPARE(dialogs.messages[0].icon, shell::Icon::Warning);
        if (QFileInfo(path).isFile()) QCOMPARE(ReadFile(path), QByteArray("older"));
    }

    // A continued run with the chart open: each printout's point joins the chart, the axes
    // grow with it, and the chart ends as a fresh one of the whole history would be.
    void followsAContinuedRun() {
        History(11);
        mnemra::State().NewNetwork = 0;
        PlotSSEdata plot;
        plot.show();
        auto& progress = shell::TrainingProgress::instance();
        progress.announceStarted();
        for (int n = 1; n <= 30; ++n)
            Printout(100 + 10 * n, 30.0 + n); // rising above the old top
        // Printouts that come faster than the chart is drawn are taken together.
        QVERIFY(plot.follower()->updates() < 30);
        progress.announceFinished();
        QCOMPARE(plot.barSet()->count(), 41);
        QCOMPARE(plot.RowLabels().size(), 41);
        QCOMPARE(plot.RowLabels().back(), QStringLiteral("400"));
        QCOMPARE(plot.barSet()->at(40), 60.0);
        QVERIFY(plot.valueAxis()->max() >= 60.0);
        QVERIFY(plot.categoryAxis()->max() > 40 - 0.5);
        PlotSSEdata fresh;
        QCOMPARE(plot.RowLabels(), fresh.RowLabels());
        for (int n = 0; n < 41; ++n)
            QCOMPARE(plot.barSet()->at(n), fresh.barSet()->at(n));
        QCOMPARE(plot.categoryAxis()->categoriesLabels(), fresh.categoryAxis()->categoriesLabels());
        QCOMPARE(plot.valueAxis()->max(), fresh.valueAxis()->max());
    }

    // A diverging run: the SSE grows by orders of magnitude from printout to printout. While the
    // run still goes on, the value axis names the values the bars reach, at the heights a chart
    // built afresh from the same history gives them, not the labels of a lower top bunched at
    // the bottom.
    void valueAxisFollowsADivergingRun() {
        History(5);
        mnemra::State().NewNetwork = 0;
        PlotSSEdata plot;
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        auto& progress = shell::TrainingProgress::instance();
        progress.announceStarted();
        double sse = 1e3;
        for (int n = 1; n <= 12; ++n, sse *= 1e4) {
            Printout(40 + 10 * n, sse);
            QTRY_COMPARE(plot.barSet()->count(), 5 + n);
            // As drawn in the frame after the printout, before the run's next slice.
            const auto drawn = DrawnValueLabels(plot);
            PlotSSEdata fresh;
            fresh.resize(plot.size());
            fresh.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fresh));
            QTRY_COMPARE(fresh.chart()->plotArea(), plot.chart()->plotArea());
            QCOMPARE(ValueLabels(plot), ValueLabels(fresh));
            QCOMPARE(plot.valueAxis()->max(), fresh.valueAxis()->max());
            QCOMPARE(drawn.size(), ValueLabels(plot).size());
            QCOMPARE(drawn, DrawnValueLabels(fresh));
        }
        progress.announceFinished();
    }

    // While the run still goes on, each printout reaches the chart within a frame or so.
    void drawnDuringTheRun() {
        History(5);
        mnemra::State().NewNetwork = 0;
        PlotSSEdata plot;
        plot.show();
        auto& progress = shell::TrainingProgress::instance();
        progress.announceStarted();
        for (int n = 1; n <= 3; ++n) {
            Printout(40 + 10 * n, 1.0 / n);
            QTRY_COMPARE(plot.barSet()->count(), 5 + n);
            QCOMPARE(plot.barSet()->at(4 + n), 1.0 / n);
        }
        progress.announceFinished();
    }

    // Training a new network with the chart open starts the chart again with the new history.
    void followsANewRun() {
        History(11);
        PlotSSEdata plot;
        mnemra::PublicStuff& st = mnemra::State();
        st.NewNetwork = 1;
        auto& progress = shell::TrainingProgress::instance();
        progress.announceStarted();
        st.SSEPointCount = 0;
        for (int n = 0; n <= 11; ++n)
            Printout(10 * n, 1.0 / (n + 1)); // the same epochs as before, other errors
        progress.announceFinished();
        QCOMPARE(plot.barSet()->count(), 12);
        for (int n = 0; n < 12; ++n)
            QCOMPARE(plot.barSet()->at(n), 1.0 / (n + 1));
    }

    // The full 2000 points: once the history is full, printouts add nothing and the chart stays.
    void fullHistoryStays() {
        History(1990, 1);
        PlotSSEdata plot;
        for (int n = 0; n < 20; ++n) {
            mnemra::PublicStuff& st = mnemra::State();
            if (st.SSEPointCount < 2000) {
                Printout(1990 + n, 0.5);
            } else {
                shell::TrainingProgress::instance().announceAdvanced();
            }
        }
        shell::TrainingProgress::instance().announceFinished();
        QCOMPARE(plot.barSet()->count(), 2000);
        QCOMPARE(plot.RowLabels().back(), QStringLiteral("1999"));
    }
};

QTEST_MAIN(ChartFollowAndSaveTest)
#include "test_chart_follow_and_save.moc"
