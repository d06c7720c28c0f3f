// Training runs through the screen: printouts, the SSE history and its cap, both stop rules,
// continuing, stopping a run by hand, input held back during a run, and a run that diverges.
#include "dist_mem.h"
#include "error_report.h"
#include "fixtures.h"
#include "scripted_dialogs.h"
#include "staged_training.h"

#include "controls.h"
#include "dialogs.h"
#include "number_text.h"
#include "training_progress.h"
#include "wait_for_run.h"

#include "memory.h"
#include "network_state.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

using training::DistMem;

namespace {

const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);

QString Line(const DistMem& f, int index) {
    return f.get<shell::StatusLine>(shell::Member("Picture1", index))->text();
}
QColor Back(const DistMem& f, int index) {
    return f.get<shell::StatusLine>(shell::Member("Picture1", index))->backColor();
}

struct Settings {
    QString sweeps = "100";
    QString print = "10";
    QString rate = "0.10";
    QString minError = "0.05";
    bool useMax = true;
    bool useMin = false;
    bool delta = false;
};

void Apply(DistMem& f, const Settings& s) {
    f.get<QLineEdit>("SweepsBox")->setText(s.sweeps);
    f.get<QLineEdit>("PrintSweepsBox")->setText(s.print);
    f.get<QLineEdit>("LRateBox")->setText(s.rate);
    f.get<QLineEdit>("MinErrorBox")->setText(s.minError);
    f.get<QCheckBox>("Check1(0)")->setChecked(s.useMax);
    f.get<QCheckBox>("Check1(1)")->setChecked(s.useMin);
    f.get<QRadioButton>(s.delta ? "OptionDelta" : "OptionHebb")->click();
}

bool Locked(const DistMem& f) {
    for (const char* n :
         {"Check1(0)", "Check1(1)", "OptionHebb", "OptionDelta", "SweepsBox", "SweepsUpDown",
          "PrintSweepsBox", "PrintSweepsUpDown", "LRateBox", "LRateSlider", "MinErrorBox", "MinErrorSlider"})
        if (f.control(n)->isEnabled()) return false;
    return true;
}

// Presses the button and waits for the run it starts, if any, to end. The window has settled
// first (its activation arrived), as it has before a student's hand reaches a button.
void Press(DistMem& f, const char* button) {
    QCoreApplication::processEvents();
    QTest::mouseClick(f.get<QPushButton>(button), Qt::LeftButton);
    shell::testing::WaitForRun();
}

// Runs `during` once the run has made an epoch of its own (from inside the run's own event
// processing), and `stop` once it has made more, if it is still going. It watches the epochs
// rather than the clock: on a busy machine a timer can come due before the run's first slice.
void DuringRun(DistMem& f, std::function<void()> during, std::function<void()> stop) {
    const int before = mnemra::State().EpochCount;
    auto* watch = new QTimer(&f);
    watch->setInterval(5);
    auto seen = std::make_shared<int>(-1);
    QObject::connect(watch, &QTimer::timeout, &f, [&f, watch, seen, before, during, stop] {
        const int epochs = mnemra::State().EpochCount;
        if (!f.runUnderWay()) {
            if (*seen >= 0) watch->deleteLater(); // the run ended on its own after `during`
            return;
        }
        if (*seen < 0) {
            if (epochs > 0 && epochs != before) {
                *seen = epochs;
                during();
            }
        } else if (epochs > *seen) {
            watch->deleteLater();
            stop();
        }
    });
    watch->start();
}

} // namespace

class TrainingRunTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fixtures::RegisterScreens(); }
    void init() { fixtures::OrthogonalProblem(); }
    void cleanup() { fixtures::UnloadEverything(); }

    void defaultRunPrintsEveryTenEpochsAndEndsAtOneHundred() {
        auto& s = mnemra::State();
        shell::testing::ScriptedDialogs dialogs;
        DistMem f;
        f.show();
        Press(f, "StartTraining");
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(s.EpochCount, 100);
        QCOMPARE(s.MaxEpochs, 100);
        QCOMPARE(s.SSEPointCount, std::int16_t(11));
        QCOMPARE(s.SSEHistory(1, 1), 0.0);
        QCOMPARE(s.SSEHistory(1, 2), 1.25); // the untrained network: the squared desired outputs
        for (int n = 2; n <= 11; ++n) {
            const int epoch = (n - 1) * 10;
            QCOMPARE(s.SSEHistory(n, 1), double(epoch));
            QVERIFY(qAbs(s.SSEHistory(n, 2) - fixtures::OrthogonalHebbSSE(epoch, 0.1)) < 1e-9);
        }
        QCOMPARE(Line(f, 0), QString("Training: tiny.net"));
        QCOMPARE(Line(f, 1), QString("Epochs: 100"));
        QCOMPARE(Line(f, 2), "Total SSE: " + shell::StandardNumber(s.TotalSSE));
        QCOMPARE(Line(f, 2), QString("Total SSE: 101.25"));
        // Hebb overshoots: the error rose in the last epoch.
        QVERIFY(Line(f, 3).startsWith("Change in SSE: -"));
        QCOMPARE(Back(f, 2), Red); // 101.25 is not below 0.05
        QCOMPARE(Back(f, 3), f.palette().color(QPalette::Button));
        QVERIFY(!Locked(f));
        QVERIFY(f.get<QPushButton>("Continue")->isVisible());
        QVERIFY(f.get<QPushButton>("TestRecall")->isVisible());
        QVERIFY(f.get<QPushButton>("StopTraining")->isHidden());
        QVERIFY(f.get<QProgressBar>("EpochProgress")->isHidden());
        QCOMPARE(f.get<QProgressBar>("EpochProgress")->value(), 100);
        QVERIFY(!f.runUnderWay());
        // TestRecall opens the menu beside the screen.
        Press(f, "TestRecall");
        QVERIFY(shell::Screens::instance().find("TestDAM"));
        QVERIFY(f.isVisible());
    }

    void continuingMeasuresAgainstTheEarlierRun() {
        auto& s = mnemra::State();
        shell::testing::ScriptedDialogs dialogs;
        DistMem f;
        f.show();
        Press(f, "StartTraining");
        const double after100 = s.TotalSSE;
        const auto* bar = f.get<QProgressBar>("EpochProgress");

        // Fifty more: the bar runs 0..50, points every ten epochs from 110 to 150.
        Apply(f, {.sweeps = "50"});
        Press(f, "Continue");
        QCOMPARE(s.NewNetwork, std::int16_t(0));
        QCOMPARE(s.MaxEpochs, 150);
        QCOMPARE(s.EpochCount, 150);
        QCOMPARE(bar->maximum(), 50);
        QCOMPARE(bar->value(), 50);
        QCOMPARE(s.SSEPointCount, std::int16_t(16));
        QCOMPARE(s.SSEHistory(12, 1), 110.0);
        QCOMPARE(s.SSEHistory(16, 1), 150.0);
        QVERIFY(qAbs(s.TotalSSE - fixtures::OrthogonalHebbSSE(150, 0.1)) < 1e-9);
        QCOMPARE(Line(f, 0), QString("Training: tiny.net"));
        const double after150 = s.TotalSSE;
        QVERIFY(after150 != after100);

        // One more epoch, printed: its change is against epoch 150, not against zero.
        Apply(f, {.sweeps = "1", .print = "1"});
        Press(f, "Continue");
        QCOMPARE(s.EpochCount, 151);
        QCOMPARE(bar->maximum(), 1);
        QCOMPARE(s.SSEPointCount, std::int16_t(17));
        QCOMPARE(s.SSEHistory(17, 1), 151.0);
        QCOMPARE(Line(f, 3), "Change in SSE: " + shell::ScientificNumber(after150 - s.TotalSSE));
        QVERIFY(dialogs.messages.empty());

        // Start again: a new network, its count and history from the beginning.
        Apply(f, {});
        Press(f, "StartTraining");
        QCOMPARE(s.EpochCount, 100);
        QCOMPARE(s.SSEPointCount, std::int16_t(11));
    }

    // Another file's patterns on the same weights (as "Train On Another File, Keeping The
    // Weights" leaves them): the screen names that file as it comes back, and its run trains it.
    void aContinuedRunNamesTheFileItTrains() {
        auto& s = mnemra::State();
        shell::testing::ScriptedDialogs dialogs;
        DistMem f;
        f.show();
        Press(f, "StartTraining");
        QCOMPARE(Line(f, 0), QString("Training: tiny.net"));
        training::TrainingSet later = training::SetOf(s);
        later.name = "later.net";
        training::TakePatterns(s, later);
        f.activate(); // as the test screen brings it forward
        QCOMPARE(Line(f, 0), QString("Training: later.net"));
        Apply(f, {.sweeps = "10"});
        Press(f, "Continue");
        QCOMPARE(s.EpochCount, 110);
        QCOMPARE(Line(f, 0), QString("Training: later.net"));
        QVERIFY(dialogs.messages.empty());
    }

    // Start pressed after a run and refused: the three number lines and the weights are gone,
    // everything else stays as the run left it.
    void aRefusedStartClearsOnlyTheLinesAndTheWeights() {
        auto& s = mnemra::State();
        shell::testing::ScriptedDialogs dialogs;
        DistMem f;
        f.show();
        Press(f, "StartTraining");
        QCOMPARE(s.EpochCount, 100);
        const double total = s.TotalSSE;
        QVERIFY(s.Connections(1, 1).Weight != 0.0);

        Apply(f, {.rate = "-1"});
        Press(f, "StartTraining");
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].title, QString("Learning Rate"));
        QCOMPARE(Line(f, 0), QString("Training: tiny.net"));
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(Line(f, i), QString());
        QCOMPARE(s.Connections(1, 1).Weight, 0.0);
        QCOMPARE(s.Connections(1, 2).Weight, 0.0);
        QCOMPARE(s.EpochCount, 100);
        QCOMPARE(s.TotalSSE, total);
        QCOMPARE(s.SSEPointCount, std::int16_t(11));
        QCOMPARE(s.NewNetwork, std::int16_t(1));
        QVERIFY(!Locked(f));
        QVERIFY(f.get<QPushButton>("Continue")->isVisible());
        QVERIFY(f.get<QPushButton>("TestRecall")->isVisible());
    }

    void printingEveryEpochLeavesTheFirstChangeEmpty() {
        auto& s = mnemra::State();
        shell::testing::ScriptedDialogs dialogs;
        DistMem f;
        f.show();
        // One epoch of a new network: no change line, either at the printout or at the end.
        Apply(f, {.sweeps = "1", .print = "1"});
        Press(f, "StartTraining");
        QCOMPARE(s.EpochCount, 1);
        QCOMPARE(s.SSEPointCount, std::int16_t(2));
        QCOMPARE(s.SSEHistory(2, 1), 1.0);
        QCOMPARE(Line(f, 1), QString("Epochs: 1"));
        QCOMPARE(Line(f, 3), QString());

        // Every epoch printed: a point each, the change from epoch 2 on.
        Apply(f, {.sweeps = "3", .print = "1"});
        Press(f, "StartTraining");
        QCOMPARE(s.SSEPointCount, std::int16_t(4));
        QCOMPARE(Line(f, 3),
                 "Change in SSE: " + shell::ScientificNumber(s.SSEHistory(3, 2) - s.SSEHistory(4, 2)));
    }

    void noPrintoutsWhenTheIntervalIsNeverReached_data() {
        QTest::addColumn<QString>("print");
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-3";
        QTest::newRow("longer than the run") << "500";
    }
    void noPrintoutsWhenTheIntervalIsNeverReached() {
        QFETCH(QString, print);
        auto& s = mnemra::State();
        shell::testing::ScriptedDialogs dialogs;
        DistMem f;
        f.show();
        Apply(f, {.sweeps = "20", .print = print});
        Press(f, "StartTraining");
        QCOMPARE(s.EpochCount, 20);
        QCOMPARE(s.SSEPointCount, std::int16_t(1));
        QCOMPARE(Line(f, 1), QString("Epochs: 20"));
    }

    // Delta at rate 1 on orthogonal unit inputs learns every pattern in one step: every
    // epoch's SSE is exactly 0. Delta at 0.5 halves each error per epoch.
    void stopRules_data() {
        QTest::addColumn<QString>("sweeps");
        QTest::addColumn<bool>("useMax");
        QTest::addColumn<QString>("minError");
        QTest::addColumn<bool>("useMin");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<int>("epochs");
        QTest::addColumn<QColor>("box2");
        QTest::newRow("SSE equal to the minimum does not stop")
            << "5" << true << "0" << true << "1" << 5 << Red;
        QTest::newRow("minimum met first") << "100" << true << "0.05" << true << "0.5" << 3 << Green;
        QTest::newRow("maximum met first") << "2" << true << "0.05" << true << "0.5" << 2 << Red;
        QTest::newRow("at least one epoch although already below")
            << "0" << false << "100" << true << "0.5" << 1 << Green;
        QTest::newRow("green without the minimum rule")
            << "5" << true << "0.05" << false << "0.5" << 5 << Green;
    }
    void stopRules() {
        QFETCH(QString, sweeps);
        QFETCH(bool, useMax);
        QFETCH(QString, minError);
        QFETCH(bool, useMin);
        QFETCH(QString, rate);
        QFETCH(int, epochs);
        QFETCH(QColor, box2);
        auto& s = mnemra::State();
        shell::testing::ScriptedDialogs dialogs;
        DistMem f;
        f.show();
        Apply(f, {.sweeps = sweeps,
                  .print = "1",
                  .rate = rate,
                  .minError = minError,
                  .useMax = useMax,
                  .useMin = useMin,
                  .delta = true});
        Press(f, "StartTraining");
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(s.EpochCount, epochs);
        QCOMPARE(Back(f, 2), box2);
        QCOMPARE(Line(f, 3).isEmpty(), epochs == 1);
        QVERIFY(f.get<QPushButton>("Continue")->isVisible());
    }

    void historyStopsGrowingAtTwoThousandPoints() {
        auto& s = mnemra::State();
        shell::testing::ScriptedDialogs dialogs;
        DistMem f;
        f.show();
        Apply(f, {.sweeps = "2500", .print = "1", .rate = "0.001"});
        Press(f, "StartTraining");
        QCOMPARE(s.EpochCount, 2500);
        QCOMPARE(s.SSEPointCount, std::int16_t(2000));
        QCOMPARE(s.SSEHistory(2000, 1), 1999.0);
        QCOMPARE(s.SSEHistory(1999, 1), 1998.0);
        QCOMPARE(Line(f, 1), QString("Epochs: 2500"));
        QCOMPARE(Line(f, 2), "Total SSE: " + shell::StandardNumber(fixtures::OrthogonalHebbSSE(2500, 0.001)));
    }

    // A run whose only rule is an SSE below 0 never ends by itself: the stop button and Esc end
    // it after the epoch under way, with the display of an ordinary end.
    // While the memory is held (a report being made from it on another thread) nothing trains or
    // resets it: a start or a continuation does nothing, a run under way waits between its slices
    // and goes on once the hold ends.
    void aHeldMemoryIsNeitherTrainedNorReset() {
        auto& s = mnemra::State();
        auto& progress = shell::TrainingProgress::instance();
        shell::testing::ScriptedDialogs dialogs;
        DistMem f;
        f.show();
        Press(f, "StartTraining");
        const double weight = s.Connections(1, 1).Weight;
        QVERIFY(weight != 0.0);
        {
            const auto hold = progress.holdMemory();
            for (const char* button : {"StartTraining", "Continue"}) {
                Press(f, button);
                QVERIFY2(!f.runUnderWay(), button);
                QCOMPARE(s.EpochCount, 100);
                QCOMPARE(s.Connections(1, 1).Weight, weight);
            }
        }

        Apply(f, {.sweeps = "0", .print = "1", .minError = "0", .useMax = false, .useMin = true});
        std::optional<shell::TrainingProgress::MemoryHold> hold;
        int heldAt = -1, afterWaiting = -1;
        bool goingMeanwhile = false;
        DuringRun(
            f,
            [&] {
                hold.emplace(progress.holdMemory());
                heldAt = s.EpochCount;
                QTimer::singleShot(150, &f, [&] {
                    afterWaiting = s.EpochCount;
                    goingMeanwhile = f.runUnderWay();
                    hold.reset();
                });
            },
            [&f] { QTest::mouseClick(f.get<QPushButton>("StopTraining"), Qt::LeftButton); });
        Press(f, "StartTraining");
        QVERIFY(heldAt > 0);
        QCOMPARE(afterWaiting, heldAt);
        QVERIFY(goingMeanwhile);
        QVERIFY(s.EpochCount > heldAt);
        QVERIFY(!f.runUnderWay());
        QVERIFY(dialogs.messages.empty());
    }

    void aRunCanBeStopped_data() {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<int>("print");
        QTest::newRow("stop button") << false << 1;
        QTest::newRow("Esc") << true << 1;
        // Between printouts the lines keep the last printed epoch, not the one under way.
        QTest::newRow("stop button, a printout every 7 epochs") << false << 7;
    }
    void aRunCanBeStopped() {
        QFETCH(bool, escape);
        QFETCH(int, print);
        auto& s = mnemra::State();
        shell::testing::ScriptedDialogs dialogs;
        DistMem f;
        f.show();
        Apply(f, {.sweeps = "0",
                  .print = QString::number(print),
                  .minError = "0",
                  .useMax = false,
                  .useMin = true});
        bool stopShown = false, continueHidden = false, lockedMeanwhile = false;
        int epochsSeen = 0;
        QString lineSeen;
        auto stop = [&f, escape] {
            if (escape)
                QTest::keyClick(&f, Qt::Key_Escape);
            else
                QTest::mouseClick(f.get<QPushButton>("StopTraining"), Qt::LeftButton);
        };
        DuringRun(
            f,
            [&] {
                stopShown = f.get<QPushButton>("StopTraining")->isVisible();
                continueHidden = f.get<QPushButton>("Continue")->isHidden();
                lockedMeanwhile = Locked(f);
                epochsSeen = s.EpochCount;
                lineSeen = Line(f, 1);
            },
            stop);
        Press(f, "StartTraining");
        QVERIFY(stopShown);
        QVERIFY(continueHidden);
        QVERIFY(lockedMeanwhile);
        // Each printout is in place at once, whenever anyone looks.
        QVERIFY(epochsSeen >= print);
        QCOMPARE(lineSeen, "Epochs: " + QString::number(epochsSeen / print * print));
        QVERIFY(s.EpochCount > epochsSeen);
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(Line(f, 1), "Epochs: " + QString::number(s.EpochCount));
        QVERIFY(!Locked(f));
        QVERIFY(f.get<QPushButton>("Continue")->isVisible());
        QVERIFY(f.get<QPushButton>("TestRecall")->isVisible());
        QVERIFY(f.get<QPushButton>("StopTraining")->isHidden());
        QVERIFY(!f.runUnderWay());
        // Esc outside a run does nothing.
        const int epochs = s.EpochCount;
        QTest::keyClick(&f, Qt::Key_Escape);
        QCOMPARE(s.EpochCount, epochs);
    }

    void inputToOtherWindowsIsHeldBackDuringARun() {
        auto& s = mnemra::State();
        shell::testing::ScriptedDialogs dialogs;
        DistMem f;
        f.show();
        Press(f, "StartTraining");
        auto* menu = static_cast<shell::testing::StandInScreen*>(shell::Screens::instance().show("TestDAM"));
        auto* probe = menu->get<QLineEdit>("Probe");

        // A long continued run; meanwhile the menu is typed into and clicked, and Start pressed.
        Apply(f, {.sweeps = "0", .print = "1", .minError = "0", .useMax = false, .useMin = true});
        int epochsAtPoke = 0;
        DuringRun(
            f,
            [&] {
                epochsAtPoke = s.EpochCount;
                QTest::keyClicks(probe, "abc");
                QTest::mouseClick(menu->get<QPushButton>("Poke"), Qt::LeftButton);
                QTest::mouseClick(f.get<QPushButton>("StartTraining"), Qt::LeftButton);
                QTest::mouseClick(f.get<QPushButton>("Continue"), Qt::LeftButton);
            },
            [&f] { QTest::mouseClick(f.get<QPushButton>("StopTraining"), Qt::LeftButton); });
        Press(f, "Continue");
        QVERIFY(epochsAtPoke > 100);
        QCOMPARE(probe->text(), QString());
        QCOMPARE(menu->pokes, 0);
        QCOMPARE(s.NewNetwork, std::int16_t(0)); // Start never reached
        QVERIFY(s.EpochCount > epochsAtPoke);
        QVERIFY(dialogs.messages.empty());
        // After the run the menu takes input again.
        QTest::keyClicks(probe, "abc");
        QTest::mouseClick(menu->get<QPushButton>("Poke"), Qt::LeftButton);
        QCOMPARE(probe->text(), QString("abc"));
        QCOMPARE(menu->pokes, 1);
    }

    // Start Training is shown unusable while a run goes on, like the settings, and answers again
    // once the run has ended or failed.
    void startTrainingIsShownDisabledDuringARun() {
        shell::testing::ScriptedDialogs dialogs;
        DistMem f;
        f.show();
        auto* start = f.get<QPushButton>("StartTraining");
        QVERIFY(start->isEnabled());
        bool disabledMeanwhile = false;
        Apply(f, {.sweeps = "0", .print = "1", .minError = "0", .useMax = false, .useMin = true});
        DuringRun(
            f, [&] { disabledMeanwhile = !start->isEnabled() && start->isVisible(); },
            [&f] { QTest::mouseClick(f.get<QPushButton>("StopTraining"), Qt::LeftButton); });
        Press(f, "StartTraining");
        QVERIFY(disabledMeanwhile);
        QVERIFY(start->isEnabled());

        // A run that fails: enabled again once the report is read, to start from zero weights.
        fixtures::OverflowingProblem();
        DistMem g;
        g.show();
        Apply(g, {.sweeps = "5000", .print = "1", .rate = "2", .delta = true});
        Press(g, "StartTraining");
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QVERIFY(g.get<QPushButton>("StartTraining")->isEnabled());
    }

    // Exit or closing the window during a run: the epoch ends, then every screen is unloaded.
    void exitDuringARunEndsTheProgramCleanly_data() {
        QTest::addColumn<bool>("close");
        QTest::newRow("Exit button") << false;
        QTest::newRow("window closed") << true;
    }
    void exitDuringARunEndsTheProgramCleanly() {
        QFETCH(bool, close);
        auto& s = mnemra::State();
        shell::testing::ScriptedDialogs dialogs;
        auto& screens = shell::Screens::instance();
        QPointer<DistMem> f = static_cast<DistMem*>(screens.show("DistMem"));
        screens.show("TestDAM");
        QSignalSpy last(&screens, &shell::Screens::lastUnloaded);
        Apply(*f, {.sweeps = "0", .print = "1", .minError = "0", .useMax = false, .useMin = true});
        QTimer::singleShot(50, f, [f, close] {
            if (close)
                f->close();
            else
                QTest::mouseClick(f->get<QPushButton>("Command2"), Qt::LeftButton);
        });
        Press(*f, "StartTraining");
        QVERIFY(s.EpochCount > 0);
        QCOMPARE(last.count(), 1);
        QVERIFY(screens.loadedNames().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f.isNull());
        QVERIFY(dialogs.messages.empty());
    }

    // The screen taken away in the middle of a run (unloaded, or even deleted outright): the run
    // notices and returns without touching it again.
    void aRunOutlivesNoScreen_data() {
        QTest::addColumn<bool>("deleteOutright");
        QTest::newRow("unloaded") << false;
        QTest::newRow("deleted") << true;
    }
    void aRunOutlivesNoScreen() {
        QFETCH(bool, deleteOutright);
        auto& s = mnemra::State();
        shell::testing::ScriptedDialogs dialogs;
        auto& screens = shell::Screens::instance();
        // A screen the registry knows is only ever unloaded; one deleted outright is one it never loaded.
        QPointer<DistMem> f = deleteOutright ? new DistMem : static_cast<DistMem*>(screens.show("DistMem"));
        f->show();
        Apply(*f, {.sweeps = "0", .print = "1", .minError = "0", .useMax = false, .useMin = true});
        QTimer::singleShot(50, [f, deleteOutright] {
            if (deleteOutright)
                delete f.data();
            else
                shell::Screens::instance().unload("DistMem");
        });
        f->StartTraining_Click();
        shell::testing::WaitForRun();
        QVERIFY(s.EpochCount > 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f.isNull());
        QVERIFY(dialogs.messages.empty());
        // Input flows again: nothing is left filtering the application.
        auto* menu = static_cast<shell::testing::StandInScreen*>(screens.show("TestDAM"));
        QTest::keyClicks(menu->get<QLineEdit>("Probe"), "ok");
        QCOMPARE(menu->get<QLineEdit>("Probe")->text(), QString("ok"));
    }

    // Delta at rate 2 on inputs of 10: every error grows 399-fold per pattern step until the
    // arithmetic overflows. The run stops with the error report, nothing infinite is left, and
    // the student can lower the rate and train again from zero weights.
    void aDivergentRunEndsInTheErrorReport() {
        fixtures::OverflowingProblem();
        auto& s = mnemra::State();
        shell::testing::ScriptedDialogs dialogs;
        DistMem f;
        f.show();
        bool lockedWhileReported = false;
        dialogs.onMessage = [&](const shell::MessageRequest&) { lockedWhileReported = Locked(f); };
        Apply(f, {.sweeps = "5000", .print = "1", .rate = "2", .delta = true});
        Press(f, "StartTraining");
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        const QString report = dialogs.messages[0].text;
        QVERIFY2(report.startsWith("This version of the code has encountered an error."), qPrintable(report));
        QCOMPARE(dialogs.messages[0].icon, shell::Icon::None);
        QVERIFY(s.EpochCount > 1 && s.EpochCount < 5000);

        using fixtures::Finite;
        QVERIFY(Finite(s.TotalSSE));
        for (int n = 1; n <= s.SSEPointCount; ++n)
            QVERIFY(Finite(s.SSEHistory(n, 1)) && Finite(s.SSEHistory(n, 2)));
        QCOMPARE(s.SSEPointCount, std::int16_t(std::min(s.EpochCount, 2000))); // every finished epoch printed
        for (int k = 0; k <= s.NumOutputUnits; ++k) {
            const auto& u = s.OutputUnits[k];
            QVERIFY(Finite(u.NetInput) && Finite(u.Activity) && Finite(u.Error));
            for (int i = 0; i <= s.NumInputUnits; ++i)
                QVERIFY(Finite(s.Connections(k, i).Weight) && Finite(s.Connections(k, i).WeightChange));
        }
        for (const auto& u : s.InputUnits)
            QVERIFY(Finite(u.Activity));
        // The status lines show only finite numbers.
        for (int i = 1; i <= 3; ++i)
            QVERIFY(!Line(f, i).contains("inf", Qt::CaseInsensitive) &&
                    !Line(f, i).contains("nan", Qt::CaseInsensitive));
        QCOMPARE(Back(f, 3), Red); // the last printout: the error rose

        // The report is shown over the locked settings; once it is dismissed they are enabled
        // again. No Continue or Test Recall for a network that failed; the bar as it was.
        QVERIFY(lockedWhileReported);
        for (const char* n : {"Check1(0)", "Check1(1)", "OptionHebb", "OptionDelta", "SweepsBox",
                              "SweepsUpDown", "PrintSweepsBox", "PrintSweepsUpDown", "LRateBox",
                              "LRateSlider", "MinErrorBox", "MinErrorSlider"})
            QVERIFY2(f.control(n)->isEnabled(), n);
        QVERIFY(f.get<QPushButton>("Continue")->isHidden());
        QVERIFY(f.get<QPushButton>("TestRecall")->isHidden());
        QVERIFY(f.get<QPushButton>("StopTraining")->isHidden());
        QVERIFY(f.get<QProgressBar>("EpochProgress")->isVisible());
        QCOMPARE(f.get<QProgressBar>("EpochProgress")->value(), s.EpochCount);
        QVERIFY(!f.runUnderWay());

        // The student types a lower rate and fewer epochs and starts again: a new network from
        // zero weights trains to the end.
        for (const char* name : {"LRateBox", "SweepsBox"}) {
            auto* box = f.get<QLineEdit>(name);
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, name == QByteArray("LRateBox") ? "0.001" : "30");
        }
        QCOMPARE(f.get<QLineEdit>("LRateBox")->text(), QString("0.001"));
        QCOMPARE(f.get<QLineEdit>("SweepsBox")->text(), QString("30"));
        Press(f, "StartTraining");
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(s.EpochCount, 30);
        QCOMPARE(s.LearningRate, 0.001);
        QCOMPARE(s.SSEHistory(1, 2), 6.0); // the untrained network's error: the weights were zero
        QVERIFY(Finite(s.TotalSSE) && s.TotalSSE < 6.0);
        QVERIFY(!Locked(f));
        QVERIFY(f.get<QPushButton>("Continue")->isVisible());
        QVERIFY(f.get<QPushButton>("TestRecall")->isVisible());
    }
    // Views that follow a run hear of it: once at the start, at printouts only, once at the end
    // with the last printout already announced; a failed run ends its announcements too.
    void theRunIsAnnouncedToTheViewsThatFollowIt() {
        auto& progress = shell::TrainingProgress::instance();
        shell::testing::ScriptedDialogs dialogs;
        DistMem f;
        f.show();
        QSignalSpy started(&progress, &shell::TrainingProgress::started);
        QSignalSpy advanced(&progress, &shell::TrainingProgress::advanced);
        QSignalSpy finished(&progress, &shell::TrainingProgress::finished);
        int pointsAtLastAdvance = -1;
        auto connection = connect(&progress, &shell::TrainingProgress::advanced,
                                  [&] { pointsAtLastAdvance = mnemra::State().SSEPointCount; });
        Apply(f, {.sweeps = "30", .print = "40"}); // no printout in the whole run
        Press(f, "StartTraining");
        QCOMPARE(started.count(), 1);
        QCOMPARE(advanced.count(), 0);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!progress.running());

        Apply(f, {.sweeps = "30", .print = "10"});
        Press(f, "StartTraining");
        QCOMPARE(started.count(), 2);
        QVERIFY(advanced.count() >= 1 && advanced.count() <= 3); // coalesced per frame
        QCOMPARE(pointsAtLastAdvance, 4);                        // the last printout was told
        QCOMPARE(finished.count(), 2);

        // A run that fails: Delta at rate 2 on inputs of 10 overflows.
        fixtures::OverflowingProblem();
        DistMem g;
        g.show();
        Apply(g, {.sweeps = "5000", .print = "1", .rate = "2", .delta = true});
        Press(g, "StartTraining");
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(started.count(), 3);
        QCOMPARE(finished.count(), 3);
        QVERIFY(!progress.running());
        disconnect(connection);
    }
};

QTEST_MAIN(TrainingRunTest)
#include "test_training_run.moc"
