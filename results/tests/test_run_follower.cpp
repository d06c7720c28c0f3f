// Following a run: printouts that come faster than the view can be drawn are taken together, the
// first ones counted from the run's start, a view dear to draw is drawn less often, and the run's end is
// always drawn at once.
#include "run_follower.h"

#include "training_progress.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

using results::RunFollower;

class RunFollowerTest : public QObject {
    Q_OBJECT

private slots:
    void coalescesAndEnds() {
        int updates = 0;
        RunFollower follower(
            nullptr, [&] { ++updates; }, 300);
        auto& progress = shell::TrainingProgress::instance();
        progress.announceStarted();
        // The start counts as an update: the first printouts wait the interval, together.
        for (int n = 0; n < 10; ++n)
            progress.announceAdvanced();
        QCOMPARE(updates, 0);
        QTRY_COMPARE_WITH_TIMEOUT(updates, 1, 1000);
        for (int n = 0; n < 10; ++n)
            progress.announceAdvanced();
        QCOMPARE(updates, 1); // waiting, together
        QTRY_COMPARE_WITH_TIMEOUT(updates, 2, 1000);
        QTest::qWait(350);
        QCOMPARE(updates, 2); // nothing more came, nothing more drawn
        progress.announceAdvanced();
        QCOMPARE(updates, 3); // the interval has passed: at once again
        progress.announceAdvanced();
        progress.announceFinished();
        QCOMPARE(updates, 4); // the end at once, the waiting printout with it
        QTest::qWait(80);
        QCOMPARE(updates, 4);
        QCOMPARE(follower.updates(), 4);
    }

    // A view whose drawing takes 30 ms is brought up to date at most every 4 x 30 ms.
    void dearViewsAreDrawnLessOften() {
        QList<qint64> at;
        QElapsedTimer clock;
        clock.start();
        RunFollower* follower = nullptr;
        RunFollower f(
            nullptr,
            [&] {
                at << clock.elapsed();
                follower->reportDrawingCost(30);
            },
            1);
        follower = &f;
        auto& progress = shell::TrainingProgress::instance();
        progress.announceStarted();
        QElapsedTimer running;
        running.start();
        while (running.elapsed() < 400) {
            progress.announceAdvanced();
            QCoreApplication::processEvents();
            QThread::msleep(2);
        }
        progress.announceFinished();
        QVERIFY(at.size() >= 2);
        QVERIFY2(at.size() <= 5, qPrintable(QString::number(at.size())));
        for (int n = 1; n + 1 < at.size(); ++n)
            QVERIFY2(at[n] - at[n - 1] >= RunFollower::CostFactor * 30 * 9 / 10,
                     qPrintable(QString::number(at[n] - at[n - 1])));
    }
};

QTEST_MAIN(RunFollowerTest)
#include "test_run_follower.moc"
