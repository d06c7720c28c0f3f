// The input guard of a run: the screens that read or write what the run changes are greyed and
// deaf, the owner answers only through its passage and stops on Esc, and the examination
// screens and every dialog answer as always; released, everything is as it was.
#include "run_input_guard.h"

#include "stand_in_screen.h"
#include "training_progress.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using shell::testing::StandInScreen;
using training::RunInputGuard;

namespace {

// Counts the pointer moves that reach it.
class MoveCounter : public QWidget {
public:
    MoveCounter() { setMouseTracking(true); }
    int moves = 0;

protected:
    void mouseMoveEvent(QMouseEvent*) override { ++moves; }
};

// What reaching a screen means here: typing into its box and clicking its button.
bool Answers(StandInScreen& screen) {
    auto* box = screen.get<QLineEdit>("Probe");
    const QString before = box->text();
    const int pokes = screen.pokes;
    QTest::keyClicks(box, "x");
    QTest::mouseClick(screen.get<QPushButton>("Poke"), Qt::LeftButton);
    return box->text() == before + "x" && screen.pokes == pokes + 1;
}

struct Screens {
    StandInScreen owner{"Owner"};
    StandInScreen menu{"Menu"};   // reads and writes the memory: held back
    StandInScreen probe{"Probe"}; // only reads it: answers
    QWidget dialog;               // no screen: a message box, a file dialog
    int stops = 0;
    std::unique_ptr<RunInputGuard> guard;

    Screens() {
        shell::TrainingProgress::setAnswersDuringRun(&probe);
        for (QWidget* w : {static_cast<QWidget*>(&owner), static_cast<QWidget*>(&menu),
                           static_cast<QWidget*>(&probe), &dialog})
            w->show();
        guard = std::make_unique<RunInputGuard>(&owner, std::vector<QWidget*>{owner.get<QPushButton>("Poke")},
                                                [this] { ++stops; });
    }
};

} // namespace

class RunInputGuardTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheScreensThatChangeTheMemoryAreHeldBackAndGreyed() {
        Screens s;
        QVERIFY(!s.guard->Engaged());
        QVERIFY(Answers(s.menu));
        s.guard->Engage();
        QVERIFY(s.guard->Engaged());

        // The menu: shown disabled and deaf.
        QVERIFY(!s.menu.isEnabled());
        QVERIFY(!Answers(s.menu));
        QVERIFY(s.guard->HoldsBack(s.menu.get<QPushButton>("Poke")));
        // The examination screen and a dialog answer.
        QVERIFY(s.probe.isEnabled());
        QVERIFY(!s.guard->HoldsBack(&s.probe));
        QVERIFY(Answers(s.probe));
        QVERIFY(!s.guard->HoldsBack(&s.dialog));
        // The owner: enabled, but only its passage takes a click, and no key at all.
        QVERIFY(s.owner.isEnabled());
        const int pokes = s.owner.pokes;
        QTest::mouseClick(s.owner.get<QPushButton>("Poke"), Qt::LeftButton);
        QCOMPARE(s.owner.pokes, pokes + 1);
        QTest::keyClick(s.owner.get<QPushButton>("Poke"), Qt::Key_Space);
        QCOMPARE(s.owner.pokes, pokes + 1);
        QTest::keyClicks(s.owner.get<QLineEdit>("Probe"), "abc");
        QCOMPARE(s.owner.get<QLineEdit>("Probe")->text(), QString());
        QCOMPARE(s.stops, 0);

        s.guard->Release();
        QVERIFY(s.menu.isEnabled());
        QVERIFY(Answers(s.menu));
        QTest::keyClicks(s.owner.get<QLineEdit>("Probe"), "abc");
        QCOMPARE(s.owner.get<QLineEdit>("Probe")->text(), QString("abc"));
    }

    // Esc in a held-back screen asks the run to stop; in an answering one it is that screen's.
    void escapeStopsFromTheScreensHeldBack() {
        Screens s;
        s.guard->Engage();
        QTest::keyClick(s.owner.get<QLineEdit>("Probe"), Qt::Key_Escape);
        QCOMPARE(s.stops, 1);
        QTest::keyClick(&s.owner, Qt::Key_Escape);
        QCOMPARE(s.stops, 2);
        QTest::keyClick(s.probe.get<QLineEdit>("Probe"), Qt::Key_Escape);
        QTest::keyClick(&s.dialog, Qt::Key_Escape);
        QCOMPARE(s.stops, 2);
        s.guard->Release();
        QTest::keyClick(&s.owner, Qt::Key_Escape);
        QCOMPARE(s.stops, 2);
    }

    // Pointer moves (the readouts under the mouse) reach an answering screen; a screen shown
    // only after the run started is not greyed, yet held back all the same.
    void pointerMovesReachTheAnsweringScreensOnly() {
        Screens s;
        s.guard->Engage();
        StandInScreen late("Late");
        late.show();
        auto* probeView = new MoveCounter;
        probeView->setParent(&s.probe);
        auto* lateView = new MoveCounter;
        lateView->setParent(&late);
        for (QWidget* w : {static_cast<QWidget*>(probeView), static_cast<QWidget*>(lateView)}) {
            w->setGeometry(0, 0, 50, 50);
            w->show();
        }
        QVERIFY(late.isEnabled());
        for (int x = 1; x <= 5; ++x) {
            QMouseEvent move(QEvent::MouseMove, QPointF(x, x), QPointF(x, x), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(probeView, &move);
            QApplication::sendEvent(lateView, &move);
        }
        QCOMPARE(probeView->moves, 5);
        QCOMPARE(lateView->moves, 0);
        QVERIFY(!Answers(late));
        s.guard->Release();
        QVERIFY(Answers(late));
    }

    // A screen the program had disabled itself stays so; one deleted meanwhile is no trouble.
    void releaseGivesBackOnlyWhatItTook() {
        auto s = std::make_unique<Screens>();
        auto other = std::make_unique<StandInScreen>("Other");
        other->show();
        s->menu.setEnabled(false);
        s->guard->Engage();
        QVERIFY(!other->isEnabled());
        other.reset();
        s->guard->Release();
        QVERIFY(!s->menu.isEnabled());
        // Engaged twice, released twice: no filter left behind.
        s->guard->Engage();
        s->guard->Engage();
        s->guard->Release();
        s->guard->Release();
        QVERIFY(!s->guard->Engaged());
        QVERIFY(Answers(s->owner));
    }
};

QTEST_MAIN(RunInputGuardTest)
#include "test_run_input_guard.moc"
