// The run driver without any screen: slices of at most a frame that hand the thread back to the
// event loop between them, every printout told within its slice, the end told once and last, a
// stop asked for, and failures at the start and in the middle of a run.
#include "problems.h"
#include "run_driver.h"

#include "failure.h"
#include "network_state.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using training::RunDriver;
using training::TrainingRun;

namespace {

// A new network on the orthogonal problem, as the settings check leaves it.
void NewRun(bool useMax, int maxEpochs, int print, const char* rule = "Hebb", double rate = 0.1) {
    fixtures::OrthogonalProblem();
    auto& s = mnemra::State();
    s.RebuildNetwork();
    s.UseMaxEpochs = useMax ? 1 : 0;
    s.MaxEpochs = maxEpochs;
    s.UseMinSSE = useMax ? 0 : 1;
    s.MinSSE = -1; // never met: only the maximum or a stop ends the run
    s.PrintInterval = print;
    s.LearningRule = rule;
    s.LearningRate = rate;
}

// What the driver told, in order, as "event:epoch".
struct Recorder : RunDriver::Display {
    std::vector<std::string> told;
    bool loopRanBetweenSlices = true; // every slice after the first found the marker handled
    bool markerPending = false;
    std::function<void(const TrainingRun&)> onPrintout;
    QEventLoop* loop = nullptr;
    QObject context; // a marker still waiting when the recorder goes, goes with it

    void Note(const char* event, int epoch) {
        told.push_back(std::string(event) + ":" + std::to_string(epoch));
    }
    void SliceStarting() override {
        if (markerPending) loopRanBetweenSlices = false;
        Note("slice", mnemra::State().EpochCount);
    }
    void Printout(const TrainingRun& run) override {
        Note("printout", run.Epoch());
        if (onPrintout) onPrintout(run);
    }
    void SliceEnded(const TrainingRun& run) override {
        Note("ended", run.Epoch());
        // Handled only if the thread goes back to the event loop before the next slice.
        markerPending = true;
        QTimer::singleShot(0, &context, [this] { markerPending = false; });
    }
    void Finished(const TrainingRun& run) override {
        Note("finished", run.Epoch());
        if (loop) loop->quit();
    }
    void Failed(const mnemra::RunFailure& failure) override {
        told.push_back("failed:" + failure.description);
        if (loop) loop->quit();
    }
};

// A clock that moves on by step milliseconds each time it is read.
RunDriver::Clock Ticking(qint64 step) {
    auto now = std::make_shared<qint64>(0);
    return [now, step] { return *now += step; };
}

void RunUntilTold(RunDriver& driver, Recorder& recorder) {
    if (!driver.UnderWay()) return;
    QEventLoop loop;
    recorder.loop = &loop;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit); // a driver that never ends fails below
    loop.exec();
    recorder.loop = nullptr;
}

} // namespace

class RunDriverTest : public QObject {
    Q_OBJECT

private slots:
    // Every epoch reads the clock once; at 5 ms an epoch a 16 ms slice makes 4 epochs.
    void slicesLastAtMostAFrameAndHandTheThreadBack_data() {
        QTest::addColumn<int>("maxEpochs");
        QTest::addColumn<int>("print");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("10 epochs, printing every 3")
            << 10 << 3 << QStringList{"slice:0", "printout:3", "ended:4",    "slice:4",  "printout:6",
                                      "ended:8", "slice:8",    "printout:9", "ended:10", "finished:10"};
        QTest::newRow("4 epochs, no printout") << 4 << 0 << QStringList{"slice:0", "ended:4", "finished:4"};
        QTest::newRow("1 epoch") << 1 << 1 << QStringList{"slice:0", "printout:1", "ended:1", "finished:1"};
    }
    void slicesLastAtMostAFrameAndHandTheThreadBack() {
        QFETCH(int, maxEpochs);
        QFETCH(int, print);
        QFETCH(QStringList, told);
        NewRun(true, maxEpochs, print);
        Recorder recorder;
        RunDriver driver(recorder, nullptr, 16, Ticking(5));
        QVERIFY(!driver.UnderWay());
        QCOMPARE(driver.Run(), nullptr);
        driver.Start(mnemra::State());
        QVERIFY(driver.UnderWay());
        QVERIFY(recorder.told.empty()); // the first slice comes from the event loop
        RunUntilTold(driver, recorder);
        QStringList seen;
        for (const auto& t : recorder.told)
            seen << QString::fromStdString(t);
        QCOMPARE(seen, told);
        QVERIFY(recorder.loopRanBetweenSlices);
        QVERIFY(!driver.UnderWay());
        QCOMPARE(driver.Slices(), int(told.filter(QRegularExpression("^slice:")).size()));
        QCOMPARE(driver.Run()->Epoch(), maxEpochs);
        QVERIFY(driver.Run()->StopRuleMet());
        QCOMPARE(mnemra::State().EpochCount, maxEpochs);
    }

    // With the real clock a run of many cheap epochs takes more than one slice and still ends.
    void theRealClockEndsTheRun() {
        NewRun(true, 20000, 1);
        Recorder recorder;
        RunDriver driver(recorder);
        driver.Start(mnemra::State());
        RunUntilTold(driver, recorder);
        QCOMPARE(recorder.told.back(), std::string("finished:20000"));
        QVERIFY(driver.Slices() >= 1);
        QCOMPARE(mnemra::State().EpochCount, 20000);
    }

    // Asked to stop within a slice, the run ends after the epoch under way; a run that has not
    // started, or has ended, ignores the request.
    void aStopEndsTheRunAfterTheEpochUnderWay() {
        NewRun(false, 0, 1);
        Recorder recorder;
        RunDriver driver(recorder, nullptr, 16, Ticking(1));
        driver.RequestStop(); // nothing under way
        recorder.onPrintout = [&driver](const TrainingRun& run) {
            if (run.Epoch() == 3) driver.RequestStop();
        };
        driver.Start(mnemra::State());
        RunUntilTold(driver, recorder);
        QCOMPARE(recorder.told.back(), std::string("finished:3"));
        QVERIFY(!driver.Run()->StopRuleMet());
        QCOMPARE(mnemra::State().EpochCount, 3);
        driver.RequestStop();
        QCOMPARE(mnemra::State().EpochCount, 3);

        // A stop asked for between slices ends the run in the next slice's first epoch.
        NewRun(false, 0, 0);
        recorder.told.clear();
        recorder.onPrintout = nullptr;
        driver.Start(mnemra::State());
        driver.RequestStop();
        RunUntilTold(driver, recorder);
        QCOMPARE(recorder.told, (std::vector<std::string>{"slice:0", "ended:1", "finished:1"}));
    }

    // Abandoned (its screen going away), the driver tells nothing more.
    void anAbandonedRunTellsNothing() {
        NewRun(true, 1000, 1);
        Recorder recorder;
        RunDriver driver(recorder, nullptr, 16, Ticking(5));
        driver.Start(mnemra::State());
        driver.Abandon();
        QVERIFY(!driver.UnderWay());
        QCoreApplication::processEvents();
        QVERIFY(recorder.told.empty());
        QCOMPARE(mnemra::State().EpochCount, 0);
    }

    // While the memory is held (read by work on another thread) the run makes no epoch and
    // stays under way; Resume lets it go on to its end. A Resume with nothing waiting does nothing.
    void aHeldRunWaitsUntilResumed() {
        NewRun(true, 5, 1);
        Recorder recorder;
        RunDriver driver(recorder, nullptr, 16, Ticking(1));
        bool held = true;
        driver.SetHold([&held] { return held; });
        driver.Start(mnemra::State());
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        QVERIFY(driver.UnderWay());
        QVERIFY(recorder.told.empty());
        QCOMPARE(mnemra::State().EpochCount, 0);

        driver.Resume(); // still held: it looks again and waits again
        QCoreApplication::processEvents();
        QVERIFY(recorder.told.empty());

        held = false;
        driver.Resume();
        RunUntilTold(driver, recorder);
        QCOMPARE(recorder.told.back(), std::string("finished:5"));
        QVERIFY(!driver.UnderWay());
        driver.Resume();
        QCoreApplication::processEvents();
        QCOMPARE(mnemra::State().EpochCount, 5);
    }

    void aFailureAtTheStartIsToldBeforeStartReturns() {
        NewRun(true, 10, 1);
        mnemra::State().NumPatterns = 40000; // beyond the 16-bit procedures
        Recorder recorder;
        RunDriver driver(recorder);
        driver.Start(mnemra::State());
        QCOMPARE(recorder.told, std::vector<std::string>{"failed:Overflow"});
        QVERIFY(!driver.UnderWay());
        QCoreApplication::processEvents();
        QCOMPARE(recorder.told.size(), std::size_t(1));
        QCOMPARE(mnemra::State().EpochCount, 0);
    }

    // Delta at rate 2 on inputs of 10 overflows after some epochs: every finished epoch was
    // told, the failure last, and nothing after it.
    void aFailureInTheMiddleEndsTheRun() {
        auto& s = fixtures::OverflowingDeltaRun();
        Recorder recorder;
        RunDriver driver(recorder, nullptr, 16, Ticking(1));
        driver.Start(s);
        RunUntilTold(driver, recorder);
        QCOMPARE(recorder.told.back(), std::string("failed:Overflow"));
        QVERIFY(!driver.UnderWay());
        int printouts = 0;
        for (const auto& t : recorder.told)
            printouts += t.rfind("printout:", 0) == 0;
        QCOMPARE(printouts, s.EpochCount - 1); // the failed epoch printed nothing
        QVERIFY(std::find(recorder.told.begin(), recorder.told.end(),
                          "finished:" + std::to_string(s.EpochCount)) == recorder.told.end());
    }
};

QTEST_GUILESS_MAIN(RunDriverTest)
#include "test_run_driver.moc"
