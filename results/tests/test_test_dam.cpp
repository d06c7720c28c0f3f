// The post-training menu: its two lists, the screen moves and NewNetwork, and how the program
// ends through it. The other screens are stand-ins that count their loads and activations.
#include "dialogs.h"
#include "screens.h"
#include "scripted_dialogs.h"
#include "stand_in_screen.h"
#include "test_dam.h"

#include "forgetting_line.h"
#include "kept_runs.h"
#include "loader.h"
#include "network_state.h"
#include "training_progress.h"
#include "training_run.h"
#include "training_settings.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace shell;
using results::TestDAM;
using shell::testing::ScriptedDialogs;

namespace {

using shell::testing::StandInScreen;

void RegisterStandIns() {
    for (const char* name : {"DistMem", "Network1", "ProbeNetwork", "SaveResults", "PlotSSEdata",
                             "ExamineWeights", "ExploreMemory"})
        StandInScreen::registerAs(QString::fromLatin1(name));
    Screens::instance().registerScreen("TestDAM", [] { return new TestDAM; });
}

// Press on the item (which selects it), then the double-click, as a mouse delivers them.
void DoubleClickRow(QListWidget* list, int row) {
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

void DoubleClickEmpty(QListWidget* list) {
    // Double-clicks near the bottom-left corner of the viewport, where the tests expect no item,
    // so nothing is selected.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, list->viewport()->height() - 3));
}

TestDAM* OpenMenu() {
    Screens& s = Screens::instance();
    // The training screen is loaded first, so the menu opens the way it does after a run and the
    // tests can check that DistMem is shown again or unloaded.
    s.show("DistMem");
    return static_cast<TestDAM*>(s.show("TestDAM"));
}

} // namespace

class TestDAMTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterStandIns(); }
    void init() {
        Screens::instance().unloadAll();
        // Screens unloaded with deleteLater are destroyed now, before the counts are reset, so
        // they can't count against the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StandInScreen::resetCounts();
        // Puts the global state back to a default-constructed PublicStuff for every test.
        mnemra::State() = mnemra::PublicStuff();
    }

    void listsInOrderWithNothingSelected() {
        // Built directly, not through Screens, so only the lists and controls are checked here.
        TestDAM m;
        auto items = [](QListWidget* l) {
            QStringList texts;
            for (int i = 0; i < l->count(); ++i)
                texts << l->item(i)->text();
            return texts;
        };
        QCOMPARE(items(m.get<QListWidget>("TestList")),
                 QStringList({"Probe Network Responses To Selected Patterns", "Save Summary As A Text File",
                              "Plot SSE By Sweeps", "Examine The Weights", "Explore The Memory"}));
        QCOMPARE(items(m.get<QListWidget>("ContinueList")),
                 QStringList({"Reset Weights And Train Again", "Keep Current Weights And Continue Training",
                              "Train A New Network On A New Problem"}));
        m.show();
        // The menu opens on the ways of examining the network, and the focus picks no item.
        QCOMPARE(m.focusWidget(), m.get<QListWidget>("TestList"));
        // ListIndex returns -1 when no item is selected.
        QCOMPARE(TestDAM::ListIndex(m.get<QListWidget>("TestList")), -1);
        QCOMPARE(TestDAM::ListIndex(m.get<QListWidget>("ContinueList")), -1);
        QVERIFY(m.control("ExcelProgressBar")->isHidden());
        QVERIFY(m.get<QLabel>("FeedBackLabel")->text().isEmpty());
    }

    void nothingSelectedGivesTheSameMessageForBothLists_data() {
        QTest::addColumn<QString>("list");
        QTest::newRow("continue") << "ContinueList";
        QTest::newRow("test") << "TestList";
    }
    void nothingSelectedGivesTheSameMessageForBothLists() {
        QFETCH(QString, list);
        ScriptedDialogs boxes;
        TestDAM* m = OpenMenu();
        mnemra::State().NewNetwork = 0;
        DoubleClickEmpty(m->get<QListWidget>(list));
        // Exactly one message box is shown, and its text, title and buttons are all fixed.
        QCOMPARE(boxes.messages.size(), std::size_t(1));
        QCOMPARE(boxes.messages[0].text, QStringLiteral("No method for continuing has been selected!"));
        QCOMPARE(boxes.messages[0].title, QStringLiteral("Mnemra Razu"));
        QCOMPARE(boxes.messages[0].buttons, Buttons::Ok);
        QVERIFY(Screens::instance().isLoaded("TestDAM"));
        // The flag is untouched and no screen is loaded or unloaded.
        QCOMPARE(mnemra::State().NewNetwork, 0);
        QCOMPARE(Screens::instance().loadedNames(), QStringList({"DistMem", "TestDAM"}));
    }

    void continueChoicesSetTheFlagAndShowTheTrainingScreen_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // Reset always leaves NewNetwork at 1 and keep always leaves it at 0, whatever it was
        // before.
        QTest::newRow("reset, from 0") << 0 << 0 << 1;
        QTest::newRow("reset, from 1") << 0 << 1 << 1;
        QTest::newRow("keep, from 1") << 1 << 1 << 0;
        QTest::newRow("keep, from 0") << 1 << 0 << 0;
    }
    void continueChoicesSetTheFlagAndShowTheTrainingScreen() {
        QFETCH(int, row);
        QFETCH(int, before);
        QFETCH(int, after);
        TestDAM* m = OpenMenu();
        mnemra::State().NewNetwork = static_cast<std::int16_t>(before);
        const int activations = StandInScreen::activations()["DistMem"];
        DoubleClickRow(m->get<QListWidget>("ContinueList"), row);
        QCOMPARE(mnemra::State().NewNetwork, after);
        QVERIFY(!Screens::instance().isLoaded("TestDAM"));
        QVERIFY(Screens::instance().find("DistMem")->isVisible());
        // The training screen already loaded by OpenMenu is activated again, not loaded a second
        // time.
        QCOMPARE(StandInScreen::loads()["DistMem"], 1); // the same training screen, not a new one
        QVERIFY(StandInScreen::activations()["DistMem"] > activations);
    }

    // Another file of the same sizes takes the loaded one's place with the weights kept; the
    // earlier file's SSE of the final weights is a kept run on the chart, a point at every
    // printout, until the weights are reset. Other sizes are refused; a full chart says so.
    void trainOnAnotherFileKeepsTheWeightsAndFollowsTheEarlierFile() {
        QTemporaryDir folder;
        auto write = [&](const char* name, const char* text) {
            QFile f(folder.filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        };
        write("first.net", "1,0,2,1\n1,0\n1\n");
        // second.net differs from first.net only in its last line. After loading it the test
        // expects desired output -1 where first.net gave 1.
        write("second.net", "1,0,2,1\n1,0\n-1\n");
        // Has 3 inputs where the loaded network has 2, so it must be refused.
        write("wide.net", "1,0,3,1\n1,0,0\n1\n");
        mnemra::PublicStuff& s = mnemra::State();
        // LoadTrainingFile returns nothing on success, so a value here is a failure.
        QVERIFY(!mnemra::LoadTrainingFile(s, folder.filePath("first.net").toStdString()));
        s.TrainingFileName = "first.net";
        // Loaded from a folder of its own: the file dialog opens there, not in the current folder.
        shell::TrainingProgress::instance().announceProblemLoaded(folder.filePath("first.net"));
        QVERIFY(QDir::currentPath() != folder.path());
        // NewNetwork 1 with RebuildNetwork gives the run freshly set weights.
        s.NewNetwork = 1;
        s.RebuildNetwork();
        training::TrainingSettings delta;
        delta.rule = training::Rule::Delta;
        delta.rate = 1.0;
        delta.maxEpochs = 1;
        delta.printInterval = 1;
        // Delta rule at rate 1 for a single epoch, printing every epoch, so each run adds one
        // printout.
        training::ApplyTrainingSettings(delta, s);
        // Trained after that load, as the training screen's run would announce it.
        shell::TrainingProgress::instance().announceStarted();
        training::TrainingRun(s).RunToEnd();
        shell::TrainingProgress::instance().announceFinished();
        // After that single epoch the test expects a weight of 1.0, which the second file then has
        // to keep.
        QCOMPARE(s.Connections(1, 1).Weight, 1.0);
        // The kept-run store is a singleton, so it is emptied to count only the run that this
        // button makes.
        charts::KeptRunStore::instance().clear();

        ScriptedDialogs dialogs;
        // The scripted open dialog hands back these paths in turn: the too-wide file first, then
        // second.net.
        dialogs.openPaths = {folder.filePath("wide.net"), folder.filePath("second.net")};
        TestDAM* m = OpenMenu();
        QTest::mouseClick(m->get<QPushButton>("TrainOnAnotherFile"), Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QVERIFY(dialogs.messages[0].text.contains(QStringLiteral("wide.net has 3 input")));
        // The first file dialog was pointed at the folder the problem was loaded from.
        QCOMPARE(dialogs.openRequests.at(0).suggestedPath, folder.path());
        // The refused file changes nothing: the loaded file name stays.
        QCOMPARE(s.TrainingFileName, std::string("first.net"));
        QTest::mouseClick(m->get<QPushButton>("TrainOnAnotherFile"), Qt::LeftButton);
        // The accepted file adds no message box.
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(s.TrainingFileName, std::string("second.net"));
        QCOMPARE(s.DesiredOutputs(1, 1), -1.0);
        // The weights are kept, NewNetwork is 0, and the menu gives way to the training screen.
        QCOMPARE(s.Connections(1, 1).Weight, 1.0);
        QCOMPARE(s.NewNetwork, 0);
        QVERIFY(!Screens::instance().isLoaded("TestDAM"));
        QVERIFY(Screens::instance().find("DistMem")->isVisible());
        const auto& runs = charts::KeptRunStore::instance().runs();
        QCOMPARE(runs.size(), std::size_t(1));
        QCOMPARE(runs[0].label, QStringLiteral("SSE of the final weights on first.net"));
        // One point so far: the final weights score an SSE of 0 on first.net at epoch 1.
        QCOMPARE(runs[0].points.size(), std::size_t(1));
        QCOMPARE(runs[0].points[0].epoch, 1.0);
        QCOMPARE(runs[0].points[0].sse, 0.0);

        // Continued on the second file: the first is forgotten, (1 - (-1))^2 = 4.
        training::ApplyTrainingSettings(delta, s);
        training::TrainingRun(s).RunToEnd();
        training::ForgettingLine::instance().Measure(s);
        QCOMPARE(runs[0].points.size(), std::size_t(2));
        QCOMPARE(runs[0].points[1].epoch, 2.0);
        QCOMPARE(runs[0].points[1].sse, 4.0);
        // Reset weights: the line ends where it was.
        s.NewNetwork = 1;
        training::ApplyTrainingSettings(delta, s);
        training::TrainingRun(s).RunToEnd();
        training::ForgettingLine::instance().Measure(s);
        QVERIFY(!training::ForgettingLine::instance().Following());
        // After the reset, no point is added and the forgetting line stops following.
        QCOMPARE(runs[0].points.size(), std::size_t(2));

        // A full chart: the file is still taken, and the student told why no line is drawn.
        while (!charts::KeptRunStore::instance().full())
            charts::KeptRunStore::instance().keep(runs[0]);
        dialogs.openPaths = {folder.filePath("first.net")};
        m = OpenMenu();
        QTest::mouseClick(m->get<QPushButton>("TrainOnAnotherFile"), Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), std::size_t(2));
        // The second message is informational. The file is still loaded, but no forgetting line is
        // followed.
        QCOMPARE(dialogs.messages[1].icon, shell::Icon::Information);
        QCOMPARE(s.TrainingFileName, std::string("first.net"));
        QVERIFY(!training::ForgettingLine::instance().Following());
        // Leaves the singleton store empty for the tests that follow.
        charts::KeptRunStore::instance().clear();
    }

    void newProblemGoesBackToAFreshStartScreen() {
        TestDAM* m = OpenMenu();
        mnemra::State().NewNetwork = 0;
        DoubleClickRow(m->get<QListWidget>("ContinueList"), 2);
        QCOMPARE(mnemra::State().NewNetwork, 0);
        // The new-problem choice unloads every screen, the menu and DistMem included, and loads
        // only a fresh Network1, leaving NewNetwork as it was.
        QCOMPARE(Screens::instance().loadedNames(), QStringList({"Network1"}));
        QCOMPARE(StandInScreen::loads()["Network1"], 1);
    }

    void testChoicesOpenTheirScreensOnceEach() {
        TestDAM* m = OpenMenu();
        auto* list = m->get<QListWidget>("TestList");
        // Rows 0, 2, 3 and 4 are chosen more than once, to show that choosing again doesn't load a
        // screen a second time.
        for (int row : {0, 1, 2, 2, 3, 0, 3, 4, 4})
            DoubleClickRow(list, row);
        // Every item shows without scrolling.
        for (int row = 0; row < list->count(); ++row)
            QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(row))));
        QCOMPARE(StandInScreen::loads()["ProbeNetwork"], 1);
        QCOMPARE(StandInScreen::loads()["SaveResults"], 1);
        QCOMPARE(StandInScreen::loads()["PlotSSEdata"], 1);
        QCOMPARE(StandInScreen::loads()["ExamineWeights"], 1);
        QCOMPARE(StandInScreen::loads()["ExploreMemory"], 1);
        // The loaded names come back in alphabetical order, with each examining screen loaded
        // once.
        QCOMPARE(Screens::instance().loadedNames(),
                 QStringList({"DistMem", "ExamineWeights", "ExploreMemory", "PlotSSEdata", "ProbeNetwork",
                              "SaveResults", "TestDAM"}));
        // A continue choice leaves them open.
        DoubleClickRow(m->get<QListWidget>("ContinueList"), 1);
        QVERIFY(Screens::instance().isLoaded("PlotSSEdata"));
        QVERIFY(Screens::instance().isLoaded("ProbeNetwork"));
    }

    void exitProgramEndsTheProgramWhenNothingElseIsOpen() {
        TestDAM* m = OpenMenu();
        // lastUnloaded is the signal that ends the program once no screen is left.
        QSignalSpy ended(&Screens::instance(), &Screens::lastUnloaded);
        QTest::mouseClick(m->get<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(ended.count(), 1);
        QVERIFY(Screens::instance().loadedNames().isEmpty());
    }

    void anOpenChartKeepsTheProgramAliveUntilItCloses() {
        TestDAM* m = OpenMenu();
        DoubleClickRow(m->get<QListWidget>("TestList"), 2);
        QSignalSpy ended(&Screens::instance(), &Screens::lastUnloaded);
        // An open chart screen stays loaded, so the program is not ended yet; closing that window
        // unloads the last screen and emits the signal.
        QTest::mouseClick(m->get<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(ended.count(), 0);
        QCOMPARE(Screens::instance().loadedNames(), QStringList({"PlotSSEdata"}));
        Screens::instance().find("PlotSSEdata")->close(); // the window's close box
        QCOMPARE(ended.count(), 1);
    }

    void enterActsLikeADoubleClick() {
        TestDAM* m = OpenMenu();
        auto* list = m->get<QListWidget>("TestList");
        list->setFocus();
        list->setCurrentRow(1);
        list->item(1)->setSelected(true);
        // Return on the selected item opens its screen, just as a double-click would.
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(Screens::instance().isLoaded("SaveResults"));
    }
};

QTEST_MAIN(TestDAMTest)
#include "test_test_dam.moc"
