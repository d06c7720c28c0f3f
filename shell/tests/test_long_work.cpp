// Long work on a thread of its own: the windows go on painting, a progress dialog comes up after
// its delay and can cancel the work, and what the work throws reaches the caller.
#include "long_work.h"

#include "failure.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <atomic>
#include <thread>

using shell::RunWithProgress;
using shell::WorkProgress;

namespace {

QProgressDialog* ShownDialog() {
    return qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
}

// Work that counts to total, a step at a time, until cancelled or let go.
struct SteppedWork {
    std::atomic<bool> letGo{false};
    std::atomic<qint64> reached{0};
    void operator()(WorkProgress& progress, qint64 total) {
        progress.setTotal(total);
        for (qint64 i = 1; i <= total && !progress.cancelled(); ++i) {
            progress.setDone(i);
            reached = i;
            while (i == total / 2 && !letGo && !progress.cancelled())
                std::this_thread::yield();
        }
    }
};

} // namespace

class LongWorkTest : public QObject {
    Q_OBJECT

private slots:
    // The work waits half-way until this thread lets it go from a timer: the event loop runs
    // while it works, and the dialog it shows is modal, titled and labelled as asked.
    void theWindowsGoOnWhileTheWorkRuns() {
        QWidget window;
        window.show();
        SteppedWork work;
        int ticks = 0;
        QString title, label;
        int halfWay = -1;
        QTimer tick;
        connect(&tick, &QTimer::timeout, this, [&] {
            ++ticks;
            QProgressDialog* dialog = ShownDialog();
            if (!dialog || work.reached < 50) return;
            // The bar follows the work within a few of its reads, a second at most.
            if (dialog->value() != 500 && ticks < 100) return;
            title = dialog->windowTitle();
            label = dialog->labelText();
            halfWay = dialog->value();
            work.letGo = true;
        });
        tick.start(10);
        const bool finished = RunWithProgress(
            &window, QStringLiteral("Saving"), QStringLiteral("Making it..."),
            [&work](WorkProgress& progress) { work(progress, 100); }, 0);
        QVERIFY(finished);
        QCOMPARE(work.reached.load(), qint64(100));
        QVERIFY(ticks >= 1);
        QCOMPARE(title, QStringLiteral("Saving"));
        QCOMPARE(label, QStringLiteral("Making it..."));
        // A thousandth a step of the bar: half-way is 500 of 1000.
        QCOMPARE(halfWay, 500);
        // Gone with the work.
        QVERIFY(!ShownDialog());
    }

    void cancelStopsTheWorkAndSaysSo() {
        SteppedWork work;
        QTimer tick;
        connect(&tick, &QTimer::timeout, this, [&] {
            if (QProgressDialog* dialog = ShownDialog())
                if (auto* cancel = dialog->findChild<QPushButton*>()) cancel->click();
        });
        tick.start(10);
        const bool finished = RunWithProgress(
            nullptr, QStringLiteral("Saving"), QStringLiteral("Making it..."),
            [&work](WorkProgress& progress) { work(progress, 100); }, 0);
        QVERIFY(!finished);
        QCOMPARE(work.reached.load(), qint64(50));
        QVERIFY(!ShownDialog());
    }

    // Quick work shows nothing; an exception thrown on the work's thread is thrown here.
    void aFailureOfTheWorkReachesTheCaller() {
        for (const int delay : {0, 5000}) {
            bool caught = false;
            try {
                RunWithProgress(
                    nullptr, QStringLiteral("Saving"), QStringLiteral("Making it..."),
                    [](WorkProgress&) { throw mnemra::RunFailure(mnemra::RunFailure::Overflow, "Overflow"); },
                    delay);
            } catch (const mnemra::RunFailure& failure) {
                caught = failure.description == "Overflow";
            }
            QVERIFY(caught);
        }
        int runs = 0;
        QVERIFY(RunWithProgress(nullptr, QStringLiteral("Saving"), QStringLiteral("Making it..."),
                                [&runs](WorkProgress&) { ++runs; }));
        QCOMPARE(runs, 1);
        QVERIFY(!ShownDialog());
    }
};

QTEST_MAIN(LongWorkTest)
#include "test_long_work.moc"
