// A whole training cycle through the real screens, as a student walks it: load a file, train,
// probe, save a report, chart, continue, retrain, change problem, and the two ways out.
#include "print_target.h"
#include "screens_of_the_program.h"
#include "scripted_dialogs.h"

#include "dialogs.h"
#include "error_report_text.h"
#include "explore_memory.h"
#include "file_lists.h"
#include "form.h"
#include "kept_run_lines.h"
#include "kept_runs.h"
#include "plot_sse_data.h"
#include "print_job.h"
#include "screens.h"
#include "training_progress.h"
#include "wait_for_run.h"
#include "weight_view.h"

#include "network_state.h"

#include <QBarSet>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <QChartView>

using namespace shell;
using shell::testing::ScriptedDialogs;

namespace {

Form* Screen(const char* name) {
    Form* f = Screens::instance().find(QString::fromLatin1(name));
    if (!f) qWarning("screen %s is not loaded", name);
    return f;
}

void Click(const char* screen, const char* button) {
    Form* f = Screen(screen);
    QVERIFY2(f, screen);
    auto* b = f->get<QPushButton>(QString::fromLatin1(button));
    QVERIFY2(b && b->isVisible() && b->isEnabled(), button);
    QTest::mouseClick(b, Qt::LeftButton);
    // A training run goes on from the event loop; the next step of the cycle follows its end.
    shell::testing::WaitForRun();
}

void DoubleClickRow(QListWidget* list, int row) {
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

void Choose(const char* list, int row) {
    Form* menu = Screen("TestDAM");
    QVERIFY(menu);
    DoubleClickRow(menu->get<QListWidget>(QString::fromLatin1(list)), row);
}

void LoadFile(const QString& name) {
    Form* start = Screen("Network1");
    QVERIFY(start);
    auto* files = start->get<FileList>("File1");
    QVERIFY2(files->selectFile(name), qPrintable(name));
    const QPoint at = files->visualItemRect(files->currentItem()).center();
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, at);
}

void SetText(const char* screen, const char* box, const QString& text) {
    Form* f = Screen(screen);
    QVERIFY(f);
    f->get<QLineEdit>(QString::fromLatin1(box))->setText(text);
}

std::vector<double> HistoryEpochs() {
    const mnemra::PublicStuff& s = mnemra::State();
    std::vector<double> epochs;
    for (int n = 1; n <= s.SSEPointCount; ++n)
        epochs.push_back(s.SSEHistory(n, 1));
    return epochs;
}

void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

} // namespace

class TrainingCycleTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString startDir_;

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        for (const char* f : {"cycle.net", "other-sizes.net"})
            QVERIFY(QFile::copy(QStringLiteral(MNEMRA_CYCLE_DATA "/") + f, dir_.filePath(f)));
        // The Delta rule at rate 2 on inputs of 10 overflows within a few epochs.
        QFile diverging(dir_.filePath("diverging.net"));
        QVERIFY(diverging.open(QIODevice::WriteOnly));
        diverging.write("2, 0, 2, 2\n10, 10\n10, -10\n1, 2\n-1, 0\n");
        diverging.close();
        startDir_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir_.path()));
        // Nothing in this test may reach a real printer.
        shell::testing::SetPrintTarget([this](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(dir_.filePath("printout.pdf"));
        });
        app::RegisterScreens();
    }
    void cleanupTestCase() {
        shell::testing::SetPrintTarget({});
        QDir::setCurrent(startDir_);
    }

    void theTypicalRoadAndBeyond() {
        ScriptedDialogs boxes;
        Screens& screens = Screens::instance();
        mnemra::PublicStuff& s = mnemra::State();

        // 1. The start screen loads a training file.
        screens.show("Network1");
        LoadFile("cycle.net");
        QCOMPARE(s.TrainingFileName, std::string("cycle.net"));
        QCOMPARE(s.NumPatterns, 3);
        Click("Network1", "NextPage");
        Settle();
        QVERIFY(!screens.isLoaded("Network1"));
        QVERIFY(screens.isLoaded("DistMem"));
        Screen("DistMem")->activate();

        // 2. Start Training with the defaults: Hebb, 0.10, 100 epochs, a printout every 10.
        QCOMPARE(int(s.Connections.Upper1()), 2);
        QCOMPARE(int(s.Connections.Upper2()), 3);
        Click("DistMem", "StartTraining");
        QCOMPARE(s.EpochCount, 100);
        QCOMPARE(s.SSEPointCount, 11);
        QCOMPARE(s.LearningRule, std::string("Hebb"));
        // Orthogonal unit inputs under Hebb: every weight is 100 x 0.1 x its desired output.
        QVERIFY(qFuzzyCompare(s.Connections(1, 1).Weight, 10.0));
        QCOMPARE(s.Connections(2, 1).Weight, 0.0);
        QVERIFY(boxes.messages.empty());

        // The student clicking from another screen back to this one does not throw the trained
        // network away; only the program bringing the screen forward for a new network does.
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(screens.show("TestDAM"), &activation);
        QCoreApplication::sendEvent(Screen("DistMem"), &activation);
        QVERIFY(qFuzzyCompare(s.Connections(1, 1).Weight, 10.0));
        QVERIFY(Screen("DistMem")->control("Picture1(2)")->isVisible());

        // 3. Test Recall opens the menu, the training screen stays behind it.
        Click("DistMem", "TestRecall");
        QVERIFY(screens.isLoaded("TestDAM"));
        QVERIFY(Screen("DistMem")->isVisible());

        // 4. Probe two patterns: the newest block stands on top.
        Choose("TestList", 0);
        QVERIFY(screens.isLoaded("ProbeNetwork"));
        SetText("ProbeNetwork", "PatternBox", "1");
        Click("ProbeNetwork", "PatternOK");
        SetText("ProbeNetwork", "PatternBox", "3");
        Click("ProbeNetwork", "PatternOK");
        const QString probe = Screen("ProbeNetwork")->get<QPlainTextEdit>("ResultsText")->toPlainText();
        QVERIFY2(probe.startsWith("Pattern: 3\t+.00\t+.00\t+1.00\t"), qPrintable(probe));
        QVERIFY(probe.indexOf("Pattern: 1\t") > probe.indexOf("Pattern: 3\t"));
        QVERIFY(probe.contains("Response (A):\t+10.00\t+10.00\t"));
        QVERIFY(probe.contains("Error  (D-A):\t-9.00\t-9.00\t"));

        // 5. Save a report with every section and compare it with the expected file.
        Choose("TestList", 1);
        QVERIFY(screens.isLoaded("SaveResults"));
        boxes.replies = {QStringLiteral("report")};
        Click("SaveResults", "FileButton");
        QCOMPARE(QString::fromStdString(s.ReportFileName), JoinPath(QDir::currentPath(), "report.txt"));
        for (int i = 0; i <= 6; ++i)
            Screen("SaveResults")->get<QCheckBox>(Member("Check1", i))->setChecked(true);
        Click("SaveResults", "SaveFile");
        QVERIFY2(boxes.messages.empty(),
                 boxes.messages.empty() ? "" : qPrintable(boxes.messages.back().text));
        const QByteArray report = ReadAll(dir_.filePath("report.txt"));
        const QString goldenPath = QStringLiteral(MNEMRA_CYCLE_DATA "/cycle-report-all.txt");
        // After a deliberate change of the report, MNEMRA_WRITE_GOLDEN=1 writes the new
        // expected file for review.
        if (qEnvironmentVariableIsSet("MNEMRA_WRITE_GOLDEN"))
            QVERIFY(QFile::copy(dir_.filePath("report.txt"), goldenPath));
        const QByteArray golden = ReadAll(goldenPath);
        QVERIFY(!golden.isEmpty());
        // The date and time lines are compared by their shape.
        static const QRegularExpression stamp(QStringLiteral("(Date|Time) Of Analysis: [^\r]*\r\r\n"));
        QString got = QString::fromLatin1(report), want = QString::fromLatin1(golden);
        QVERIFY(got.contains(QRegularExpression("Date Of Analysis: [^\r]*\\d\\d[^\r]*\r\r\n")));
        QVERIFY(got.contains(QRegularExpression("Time Of Analysis: \\d{1,2}.\\d\\d.\\d\\d[^\r]*\r\r\n")));
        got.replace(stamp, QStringLiteral("\\1 Of Analysis: *\r\r\n"));
        want.replace(stamp, QStringLiteral("\\1 Of Analysis: *\r\r\n"));
        QCOMPARE(got, want);

        // 6. The chart shows one bar per history point.
        Choose("TestList", 2);
        QVERIFY(screens.isLoaded("PlotSSEdata"));
        auto* chart = static_cast<results::PlotSSEdata*>(Screen("PlotSSEdata"));
        QVERIFY(chart->chartView()->isVisible());
        QCOMPARE(chart->barSet()->count(), 11);
        Click("PlotSSEdata", "CloseThisForm");
        Settle();

        // 7. Keep the weights and continue: epochs and history go on.
        Choose("ContinueList", 1);
        Settle();
        QVERIFY(!screens.isLoaded("TestDAM"));
        QCOMPARE(s.NewNetwork, 0);
        const double weightBefore = s.Connections(1, 1).Weight;
        QVERIFY(weightBefore != 0.0); // activation kept the network
        SetText("DistMem", "SweepsBox", "50");
        Click("DistMem", "Continue");
        QCOMPARE(s.EpochCount, 150);
        QCOMPARE(s.SSEPointCount, 16);
        QCOMPARE(HistoryEpochs().back(), 150.0);
        QCOMPARE(HistoryEpochs()[11], 110.0);

        // 8. Reset the weights and train again: a new history from epoch 0.
        Click("DistMem", "TestRecall");
        Choose("ContinueList", 0);
        Settle();
        QCOMPARE(s.NewNetwork, 1);
        QCOMPARE(s.Connections(1, 1).Weight, 0.0); // rebuilt on activation
        SetText("DistMem", "SweepsBox", "100");
        Click("DistMem", "StartTraining");
        QCOMPARE(s.EpochCount, 100);
        QCOMPARE(s.SSEPointCount, 11);

        // 9. A new problem of other sizes: the arrays are rebuilt and the chart shows the new run.
        Click("DistMem", "TestRecall");
        Choose("ContinueList", 2);
        Settle();
        // The examination screens stay open beside the new start screen until closed.
        QCOMPARE(screens.loadedNames(), QStringList({"Network1", "ProbeNetwork", "SaveResults"}));
        Click("ProbeNetwork", "Command2");
        Click("SaveResults", "Command2");
        Settle();
        QCOMPARE(screens.loadedNames(), QStringList({"Network1"}));
        LoadFile("other-sizes.net");
        Click("Network1", "NextPage");
        Settle();
        Screen("DistMem")->activate();
        QCOMPARE(int(s.OutputUnits.size()), 2);
        QCOMPARE(int(s.InputUnits.size()), 5);
        SetText("DistMem", "PrintSweepsBox", "25");
        Click("DistMem", "StartTraining");
        QCOMPARE(s.SSEPointCount, 5);
        Click("DistMem", "TestRecall");
        Choose("TestList", 2);
        chart = static_cast<results::PlotSSEdata*>(Screen("PlotSSEdata"));
        QCOMPARE(chart->barSet()->count(), 5);

        // 10. Exit Program with the chart open: the chart keeps the program alive.
        QSignalSpy ended(&screens, &Screens::lastUnloaded);
        Click("TestDAM", "Command2");
        Settle();
        QCOMPARE(ended.count(), 0);
        QCOMPARE(screens.loadedNames(), QStringList({"PlotSSEdata"}));
        Click("PlotSSEdata", "CloseThisForm");
        Settle();
        QCOMPARE(ended.count(), 1);
        QVERIFY(boxes.messages.empty());
    }

    void exitOnTheTrainingScreenEndsEverythingAtOnce() {
        Screens& screens = Screens::instance();
        screens.show("Network1");
        LoadFile("cycle.net");
        Click("Network1", "NextPage");
        Settle();
        Click("DistMem", "StartTraining");
        Click("DistMem", "TestRecall");
        Choose("TestList", 0);
        QSignalSpy ended(&screens, &Screens::lastUnloaded);
        Click("DistMem", "Command2");
        Settle();
        QVERIFY(screens.loadedNames().isEmpty());
        QVERIFY(ended.count() >= 1);
    }

    // The training screen's close box with the menu open puts the screen away as it stands, so
    // that keeping the weights continues from its settings; as the last window it asks first.
    void closingTheTrainingScreenKeepsTheWayToContinue() {
        ScriptedDialogs boxes;
        Screens& screens = Screens::instance();
        mnemra::PublicStuff& s = mnemra::State();
        screens.show("Network1");
        LoadFile("cycle.net");
        Click("Network1", "NextPage");
        Settle();
        Screen("DistMem")->activate();
        Screen("DistMem")->get<QRadioButton>("OptionDelta")->setChecked(true);
        SetText("DistMem", "LRateBox", "0.2");
        SetText("DistMem", "SweepsBox", "30");
        Click("DistMem", "StartTraining");
        QCOMPARE(s.EpochCount, 30);
        const double trained = s.Connections(1, 1).Weight;
        QVERIFY(trained != 0.0);
        Click("DistMem", "TestRecall");

        Screen("DistMem")->close(); // the window's close box
        Settle();
        QVERIFY(boxes.messages.empty()); // the menu is still there: nothing ends, nothing to ask
        QVERIFY(screens.isLoaded("DistMem"));
        QVERIFY(screens.isPutAway("DistMem"));
        QVERIFY(!Screen("DistMem")->isVisible());

        Choose("ContinueList", 1);
        Settle();
        QVERIFY(Screen("DistMem")->isVisible());
        QVERIFY(!screens.isPutAway("DistMem"));
        QCOMPARE(s.Connections(1, 1).Weight, trained);
        QVERIFY(Screen("DistMem")->get<QRadioButton>("OptionDelta")->isChecked());
        QCOMPARE(Screen("DistMem")->get<QLineEdit>("LRateBox")->text(), QStringLiteral("0.2"));
        QVERIFY(Screen("DistMem")->control("Picture1(1)")->isVisible());
        Click("DistMem", "Continue");
        QCOMPARE(s.EpochCount, 60);
        QCOMPARE(s.LearningRule, std::string("Delta"));

        // Put away behind the menu, then the menu closed: nothing is left to come back through.
        Click("DistMem", "TestRecall");
        Screen("DistMem")->close();
        QSignalSpy ended(&screens, &Screens::lastUnloaded);
        Screen("TestDAM")->close();
        Settle();
        QCOMPARE(ended.count(), 1);
        QVERIFY(screens.loadedNames().isEmpty());

        // The training screen alone: its close box asks, and No keeps everything.
        screens.show("Network1");
        LoadFile("cycle.net");
        Click("Network1", "NextPage");
        Settle();
        Click("DistMem", "StartTraining");
        boxes.answers = {Answer::No};
        Screen("DistMem")->close();
        Settle();
        QCOMPARE(boxes.messages.size(), std::size_t(1));
        QCOMPARE(boxes.messages.back().buttons, Buttons::YesNo);
        QCOMPARE(boxes.messages.back().defaultButton, Answer::No);
        QVERIFY(boxes.messages.back().text.contains("ends the program"));
        QVERIFY(Screen("DistMem") && Screen("DistMem")->isVisible());
        QCOMPARE(ended.count(), 1);
        boxes.answers = {Answer::Yes};
        Screen("DistMem")->close();
        Settle();
        QCOMPARE(ended.count(), 2);
        QVERIFY(screens.loadedNames().isEmpty());
    }

    // The chart and the weight view left open while training goes on: each follows the run and
    // ends showing what a fresh screen would.
    void openViewsFollowTheRun() {
        ScriptedDialogs boxes;
        Screens& screens = Screens::instance();
        mnemra::PublicStuff& s = mnemra::State();
        screens.show("Network1");
        LoadFile("cycle.net");
        Click("Network1", "NextPage");
        Settle();
        Click("DistMem", "StartTraining");
        Click("DistMem", "TestRecall");
        Choose("TestList", 2);
        Choose("TestList", 3);
        QVERIFY(screens.isLoaded("ExamineWeights"));
        auto* weights = Screen("ExamineWeights")->findChild<widgets::WeightView*>();
        QVERIFY(weights);
        auto barsOf = [] { return static_cast<results::PlotSSEdata*>(Screen("PlotSSEdata"))->barSet(); };
        QCOMPARE(barsOf()->count(), 11);

        auto matches = [&] {
            for (int n = 1; n <= s.SSEPointCount; ++n)
                if (barsOf()->at(n - 1) != s.SSEHistory(n, 2)) return false;
            const std::vector<widgets::HintonCell>& cells = weights->cells();
            for (int k = 1; k <= s.NumOutputUnits; ++k)
                for (int i = 1; i <= s.NumInputUnits; ++i)
                    if (cells[static_cast<std::size_t>((i - 1) * s.NumOutputUnits + k - 1)].value !=
                        s.Connections(k, i).Weight)
                        return false;
            return barsOf()->count() == s.SSEPointCount;
        };

        // Keep the weights and continue, printing every epoch.
        Choose("ContinueList", 1);
        Settle();
        QSignalSpy advanced(&TrainingProgress::instance(), &TrainingProgress::advanced);
        SetText("DistMem", "SweepsBox", "300");
        SetText("DistMem", "PrintSweepsBox", "1");
        Click("DistMem", "Continue");
        QCOMPARE(s.EpochCount, 400);
        QCOMPARE(s.SSEPointCount, 11 + 300);
        QVERIFY(advanced.count() >= 1);
        QVERIFY(matches());
        QVERIFY(Screen("PlotSSEdata")->isVisible() && Screen("ExamineWeights")->isVisible());

        // Reset and train again: the chart starts over with the new history.
        Click("DistMem", "TestRecall");
        Choose("ContinueList", 0);
        Settle();
        SetText("DistMem", "SweepsBox", "30");
        SetText("DistMem", "PrintSweepsBox", "10");
        Click("DistMem", "StartTraining");
        QCOMPARE(s.SSEPointCount, 4);
        QVERIFY(matches());
        QVERIFY(boxes.messages.empty());
        screens.unloadAll();
        Settle();
    }
    // A run that overflows: the chart names it as diverged in the epoch the error report ended,
    // and a kept copy of it says so; the next run's start forgets it.
    void aRunThatOverflowsIsMarkedAsDiverged() {
        ScriptedDialogs boxes;
        Screens& screens = Screens::instance();
        const mnemra::PublicStuff& s = mnemra::State();
        charts::KeptRunStore::instance().clear();
        screens.show("Network1");
        LoadFile("diverging.net");
        Click("Network1", "NextPage");
        Settle();
        Screen("DistMem")->get<QRadioButton>(QStringLiteral("OptionDelta"))->click();
        SetText("DistMem", "LRateBox", "2");
        SetText("DistMem", "PrintSweepsBox", "1");
        Click("DistMem", "StartTraining");
        QCOMPARE(boxes.messages.size(), std::size_t(1));
        QCOMPARE(boxes.messages[0].text, training::ErrorReportText(6, "Overflow", ""));
        const int epoch = s.EpochCount;
        QVERIFY(epoch >= 1 && epoch < 100);
        QCOMPARE(TrainingProgress::instance().divergedAt().value_or(-1), epoch);
        screens.show("PlotSSEdata");
        auto* chart = static_cast<results::PlotSSEdata*>(Screen("PlotSSEdata"));
        QCOMPARE(chart->CurrentRunLabel(), QStringLiteral("Delta 2, diverged at epoch %1").arg(epoch));
        boxes.replies = {chart->CurrentRunLabel()};
        chart->KeepThisRun_Click();
        QCOMPARE(charts::KeptRunStore::instance().size(), 1);
        QCOMPARE(charts::KeptRunStore::instance().runs()[0].divergedAt.value_or(-1), epoch);
        // The history ends before the epoch that overflowed.
        QCOMPARE(charts::KeptRunStore::instance().runs()[0].points.back().epoch, double(epoch - 1));

        SetText("DistMem", "LRateBox", "0.01");
        Click("DistMem", "StartTraining");
        QVERIFY(!TrainingProgress::instance().divergedAt());
        QCOMPARE(chart->CurrentRunLabel(), QStringLiteral("Delta 0.01, 100 epochs"));
        QCOMPARE(chart->keptLines()->runs().size(), std::size_t(1));
        charts::KeptRunStore::instance().clear();
        screens.unloadAll();
        Settle();
    }

    // The examination screens left open while the student turns to a new problem: from the load
    // until a run on it goes on, each says that there is no trained network for it and refuses to
    // probe, draw, print or save with that sentence; from the new run's first printout they show
    // the new network. The old network is the smaller one, which the report once read out of range.
    void examinationScreensNeverShowAnotherProblemsNetwork() {
        ScriptedDialogs boxes;
        Screens& screens = Screens::instance();
        mnemra::PublicStuff& s = mnemra::State();
        screens.show("Network1");
        LoadFile("other-sizes.net");
        Click("Network1", "NextPage");
        Settle();
        Screen("DistMem")->activate();
        Click("DistMem", "StartTraining");
        Click("DistMem", "TestRecall");
        const QStringList examination = {"ProbeNetwork", "SaveResults", "PlotSSEdata", "ExamineWeights",
                                         "ExploreMemory"};
        for (int item = 0; item < examination.size(); ++item)
            Choose("TestList", item);
        auto notice = [](const QString& screen) {
            return Screen(qPrintable(screen))->get<QLabel>("NetworkNotice");
        };
        for (const QString& name : examination) {
            QVERIFY2(screens.isLoaded(name), qPrintable(name));
            QVERIFY2(!notice(name)->isVisible(), qPrintable(name));
        }
        auto* chart = static_cast<results::PlotSSEdata*>(Screen("PlotSSEdata"));
        auto* weights = Screen("ExamineWeights")->findChild<widgets::WeightView*>();
        QVERIFY(weights && weights->isVisible() && chart->chartView()->isVisible());
        SetText("ProbeNetwork", "PatternBox", "1");
        Click("ProbeNetwork", "PatternOK");
        auto probeText = [] {
            return Screen("ProbeNetwork")->get<QPlainTextEdit>("ResultsText")->toPlainText();
        };
        const QString oldProbe = probeText();
        QVERIFY(oldProbe.startsWith("Pattern: 1\t"));
        // The exploring screen's curve drawn on the old network.
        auto* explore = static_cast<explore::ExploreMemory*>(Screen("ExploreMemory"));
        auto* memoryPicture = explore->findChild<widgets::WeightView*>();
        QVERIFY(memoryPicture && memoryPicture->isVisible());
        SetText("ExploreMemory", "TrialsBox", "2");
        Click("ExploreMemory", "DrawCurve");
        QVERIFY(!explore->curve().empty());
        QVERIFY(boxes.messages.empty());
        SetText("ExploreMemory", "PatternBox", "1");
        Click("ExploreMemory", "PatternOK");
        const QString oldRecall = explore->RecallText();
        QVERIFY(!oldRecall.trimmed().isEmpty());
        boxes.replies = {QStringLiteral("new-problem")};
        Click("SaveResults", "FileButton");
        const QString reportPath = dir_.filePath("new-problem.txt");
        QCOMPARE(QString::fromStdString(s.ReportFileName), reportPath);

        // A new problem, with the four screens still open.
        Choose("ContinueList", 2);
        Settle();
        LoadFile("cycle.net");
        QCOMPARE(s.TrainingFileName, std::string("cycle.net"));
        const QString sentence =
            QStringLiteral("There is no trained network for cycle.net: train the network on it first.");
        for (const QString& name : examination) {
            QVERIFY2(notice(name)->isVisible(), qPrintable(name));
            QCOMPARE(notice(name)->text(), sentence);
        }
        QVERIFY(!chart->chartView()->isVisible());
        QVERIFY(!weights->isVisible());
        QVERIFY(!memoryPicture->isVisible());
        // The old network's curve is neither shown nor kept to be saved or printed.
        QVERIFY(explore->curve().empty());
        QVERIFY(!explore->control("CurveChart")->isVisible());

        struct Action {
            const char* screen;
            const char* button;
        };
        const QString printout = dir_.filePath("printout.pdf");
        QFile::remove(printout);
        for (const Action& a :
             {Action{"ProbeNetwork", "PatternOK"}, Action{"ProbeNetwork", "PrintResults"},
              Action{"SaveResults", "SaveFile"}, Action{"PlotSSEdata", "PrintThisGraph"},
              Action{"PlotSSEdata", "SaveGraphData"}, Action{"PlotSSEdata", "SaveGraphPicture"},
              Action{"ExamineWeights", "PatternOK"}, Action{"ExamineWeights", "PrintWeights"},
              Action{"ExploreMemory", "PatternOK"}, Action{"ExploreMemory", "DamageWeights"},
              Action{"ExploreMemory", "RestoreWeights"}, Action{"ExploreMemory", "DrawCurve"},
              Action{"ExploreMemory", "SaveCurveData"}, Action{"ExploreMemory", "SaveCurvePicture"},
              Action{"ExploreMemory", "PrintCurve"}, Action{"ExploreMemory", "PrintCue"}}) {
            boxes.messages.clear();
            Click(a.screen, a.button);
            QVERIFY2(boxes.messages.size() == 1, a.button);
            QCOMPARE(boxes.messages.back().text, sentence);
        }
        QVERIFY(boxes.saveRequests.empty());
        QVERIFY(!QFile::exists(reportPath));
        QVERIFY(!QFile::exists(printout));
        QCOMPARE(probeText(), oldProbe);
        QCOMPARE(explore->RecallText(), oldRecall);
        QVERIFY(explore->curve().empty());

        // The new problem trained: from the run's first printout the views show it.
        Click("Network1", "NextPage");
        Settle();
        Screen("DistMem")->activate();
        int printouts = 0;
        bool shownAtFirstPrintout = false;
        const auto follow = connect(&TrainingProgress::instance(), &TrainingProgress::advanced, this, [&] {
            if (printouts++ > 0) return;
            shownAtFirstPrintout = chart->chartView()->isVisible() && weights->isVisible();
            for (const QString& name : examination)
                shownAtFirstPrintout = shownAtFirstPrintout && !notice(name)->isVisible();
        });
        boxes.messages.clear();
        Click("DistMem", "StartTraining");
        disconnect(follow);
        QVERIFY(printouts >= 1);
        QVERIFY(shownAtFirstPrintout);
        QCOMPARE(s.EpochCount, 100);
        QCOMPARE(chart->barSet()->count(), int(s.SSEPointCount));
        for (int n = 1; n <= s.SSEPointCount; ++n)
            QCOMPARE(chart->barSet()->at(n - 1), s.SSEHistory(n, 2));
        QCOMPARE(weights->cells().size(), std::size_t(6));
        for (const widgets::HintonCell& cell : weights->cells())
            QVERIFY(cell.value == 0.0 || qFuzzyCompare(cell.value, 10.0));

        // The exploring screen works on the new network again.
        QVERIFY(memoryPicture->isVisible());
        SetText("ExploreMemory", "PatternBox", "3");
        Click("ExploreMemory", "PatternOK");
        QVERIFY(boxes.messages.empty());
        QVERIFY(explore->RecallText() != oldRecall);

        SetText("ProbeNetwork", "PatternBox", "3");
        Click("ProbeNetwork", "PatternOK");
        QVERIFY2(probeText().startsWith("Pattern: 3\t+.00\t+.00\t+1.00\t"), qPrintable(probeText()));
        QVERIFY(probeText().contains("Response (A):\t+10.00\t+10.00\t"));
        Click("SaveResults", "SaveFile");
        QVERIFY2(boxes.messages.empty(),
                 boxes.messages.empty() ? "" : qPrintable(boxes.messages.back().text));
        const QByteArray report = ReadAll(reportPath);
        QVERIFY(report.contains("Results Of Training With File: cycle.net\r\r\n"));
        QVERIFY(report.contains("Training completed after 100 epochs\r\r\n"));
        QVERIFY(report.contains("INP 3\t+10.00\t+10.00\t\r\r\n"));
        screens.unloadAll();
        Settle();
    }
};

QTEST_MAIN(TrainingCycleTest)
#include "test_training_cycle.moc"
