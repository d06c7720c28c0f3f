// The post-training menu: its two lists, the screen moves and NewNetwork, and how the program
// ends through it. The other screens are stand-ins that count their loads and activations.
#include "dialogs.h"
#include "screens.h"
#include "scripted_dialogs.h"
#include "stand_in_screen.h"
#include "test_dam.h"

#include "network_state.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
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
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, list->viewport()->height() - 3));
}

TestDAM* OpenMenu() {
    Screens& s = Screens::instance();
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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StandInScreen::resetCounts();
        mnemra::State() = mnemra::PublicStuff();
    }

    void listsInOrderWithNothingSelected() {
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
        QCOMPARE(boxes.messages.size(), std::size_t(1));
        QCOMPARE(boxes.messages[0].text, QStringLiteral("No method for continuing has been selected!"));
        QCOMPARE(boxes.messages[0].title, QStringLiteral("Mnemra Razu"));
        QCOMPARE(boxes.messages[0].buttons, Buttons::Ok);
        QVERIFY(Screens::instance().isLoaded("TestDAM"));
        QCOMPARE(mnemra::State().NewNetwork, 0);
        QCOMPARE(Screens::instance().loadedNames(), QStringList({"DistMem", "TestDAM"}));
    }

    void continueChoicesSetTheFlagAndShowTheTrainingScreen_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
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
        QCOMPARE(StandInScreen::loads()["DistMem"], 1); // the same training screen, not a new one
        QVERIFY(StandInScreen::activations()["DistMem"] > activations);
    }

    void newProblemGoesBackToAFreshStartScreen() {
        TestDAM* m = OpenMenu();
        mnemra::State().NewNetwork = 0;
        DoubleClickRow(m->get<QListWidget>("ContinueList"), 2);
        QCOMPARE(mnemra::State().NewNetwork, 0);
        QCOMPARE(Screens::instance().loadedNames(), QStringList({"Network1"}));
        QCOMPARE(StandInScreen::loads()["Network1"], 1);
    }

    void testChoicesOpenTheirScreensOnceEach() {
        TestDAM* m = OpenMenu();
        auto* list = m->get<QListWidget>("TestList");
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
        QSignalSpy ended(&Screens::instance(), &Screens::lastUnloaded);
        QTest::mouseClick(m->get<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(ended.count(), 1);
        QVERIFY(Screens::instance().loadedNames().isEmpty());
    }

    void anOpenChartKeepsTheProgramAliveUntilItCloses() {
        TestDAM* m = OpenMenu();
        DoubleClickRow(m->get<QListWidget>("TestList"), 2);
        QSignalSpy ended(&Screens::instance(), &Screens::lastUnloaded);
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
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(Screens::instance().isLoaded("SaveResults"));
    }
};

QTEST_MAIN(TestDAMTest)
#include "test_test_dam.moc"
