// The rules of a training run without any screen or display: both stop rules, the printout
// cadence, the SSE history and its cap, a continued run's first change, stopping by hand, and
// failures at the start and in the middle of an epoch.
#include "problems.h"
#include "training_run.h"

#include "failure.h"
#include "memory.h"
#include "network_state.h"

#include <QtTest>

#include <cmath>
#include <vector>

using training::TrainingRun;

namespace {

struct Rules {
    bool useMax = true;
    int maxEpochs = 100;
    bool useMin = false;
    double minSSE = 0.05;
    int print = 10;
    const char* rule = "Hebb";
    double rate = 0.1;
};

// A new network on the orthogonal problem, set up as the settings check leaves it.
void NewRun(const Rules& r) {
    fixtures::OrthogonalProblem();
    auto& s = mnemra::State();
    s.RebuildNetwork();
    s.UseMaxEpochs = r.useMax ? 1 : 0;
    s.MaxEpochs = r.maxEpochs;
    s.UseMinSSE = r.useMin ? 1 : 0;
    s.MinSSE = r.minSSE;
    s.PrintInterval = r.print;
    s.LearningRule = r.rule;
    s.LearningRate = r.rate;
    s.NewNetwork = 1;
}

std::vector<double> HistoryEpochs() {
    const auto& s = mnemra::State();
    std::vector<double> epochs;
    for (int n = 1; n <= s.SSEPointCount; ++n)
        epochs.push_back(s.SSEHistory(n, 1));
    return epochs;
}

} // namespace

class RunRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Delta at rate 1 on orthogonal unit inputs learns every pattern in one step: every epoch's
    // SSE is exactly 0. Delta at 0.5 halves each error per epoch: 0.3125, 0.078125, 0.01953125.
    void stopRules_data() {
        QTest::addColumn<bool>("useMax");
        QTest::addColumn<int>("maxEpochs");
        QTest::addColumn<bool>("useMin");
        QTest::addColumn<double>("minSSE");
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("epochs");
        QTest::newRow("maximum only") << true << 7 << false << 0.05 << 0.5 << 7;
        QTest::newRow("SSE equal to the minimum does not stop") << true << 5 << true << 0.0 << 1.0 << 5;
        QTest::newRow("minimum met first") << true << 100 << true << 0.05 << 0.5 << 3;
        QTest::newRow("maximum met first") << true << 2 << true << 0.05 << 0.5 << 2;
        QTest::newRow("at least one epoch although already below") << false << 0 << true << 100.0 << 0.5 << 1;
        QTest::newRow("minimum only") << false << 0 << true << 0.1 << 0.5 << 2;
    }
    void stopRules() {
        QFETCH(bool, useMax);
        QFETCH(int, maxEpochs);
        QFETCH(bool, useMin);
        QFETCH(double, minSSE);
        QFETCH(double, rate);
        QFETCH(int, epochs);
        NewRun({.useMax = useMax,
                .maxEpochs = maxEpochs,
                .useMin = useMin,
                .minSSE = minSSE,
                .print = 1,
                .rule = "Delta",
                .rate = rate});
        TrainingRun run(mnemra::State());
        QVERIFY(!run.Finished());
        int steps = 0;
        while (!run.Finished()) {
            run.Step();
            ++steps;
            QVERIFY(steps <= epochs);
        }
        QCOMPARE(steps, epochs);
        QCOMPARE(run.Epoch(), epochs);
        QCOMPARE(mnemra::State().EpochCount, epochs);
        QVERIFY(run.StopRuleMet());
        QVERIFY(!run.Failure());
        // An ended run makes no further epoch.
        run.Step();
        QCOMPARE(mnemra::State().EpochCount, epochs);
    }

    // Any rule text other than exactly "Hebb" trains with the Delta rule.
    void theRuleIsHebbOnlyWhenSpelledSo_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<double>("sse");
        QTest::newRow("Hebb") << "Hebb" << fixtures::OrthogonalHebbSSE(3, 0.5);
        QTest::newRow("hebb") << "hebb" << 1.25 * std::pow(0.25, 3);
        QTest::newRow("Delta") << "Delta" << 1.25 * std::pow(0.25, 3);
    }
    void theRuleIsHebbOnlyWhenSpelledSo() {
        QFETCH(QString, rule);
        QFETCH(double, sse);
        const std::string text = rule.toStdString();
        NewRun({.maxEpochs = 3, .rule = text.c_str(), .rate = 0.5});
        TrainingRun run(mnemra::State());
        run.RunToEnd();
        QCOMPARE(run.TotalSSE(), sse);
    }

    void printoutCadence_data() {
        QTest::addColumn<int>("print");
        QTest::addColumn<int>("maxEpochs");
        QTest::addColumn<std::vector<double>>("history");
        QTest::newRow("defaults") << 10 << 100
                                  << std::vector<double>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
        QTest::newRow("every epoch") << 1 << 3 << std::vector<double>{0, 1, 2, 3};
        QTest::newRow("not a divisor") << 7 << 20 << std::vector<double>{0, 7, 14};
        QTest::newRow("zero") << 0 << 20 << std::vector<double>{0};
        QTest::newRow("negative") << -3 << 20 << std::vector<double>{0};
        QTest::newRow("longer than the run") << 500 << 20 << std::vector<double>{0};
    }
    void printoutCadence() {
        QFETCH(int, print);
        QFETCH(int, maxEpochs);
        QFETCH(std::vector<double>, history);
        NewRun({.maxEpochs = maxEpochs, .print = print, .rate = 0.01});
        TrainingRun run(mnemra::State());
        std::vector<double> printed{0};
        while (!run.Finished()) {
            run.Step();
            if (run.PrintoutDue()) printed.push_back(run.Epoch());
        }
        QCOMPARE(printed, history);
        QCOMPARE(HistoryEpochs(), history);
        const auto& s = mnemra::State();
        QCOMPARE(s.SSEHistory(1, 2), 1.25); // the untrained network: the squared desired outputs
        for (int n = 2; n <= s.SSEPointCount; ++n)
            QCOMPARE(s.SSEHistory(n, 2), fixtures::OrthogonalHebbSSE(int(s.SSEHistory(n, 1)), 0.01));
    }

    // The change is shown from the second epoch of the whole training on, and is the fall of
    // the error: positive when it fell.
    void theChangeIsTheFallOfTheError() {
        NewRun({.maxEpochs = 3, .print = 1, .rule = "Delta", .rate = 0.5});
        TrainingRun run(mnemra::State());
        run.Step();
        QVERIFY(!run.ChangeShown());
        QCOMPARE(run.Change(), 0.0);
        const double first = run.TotalSSE();
        run.Step();
        QVERIFY(run.ChangeShown());
        QCOMPARE(run.Change(), first - run.TotalSSE());
        QVERIFY(run.Change() > 0);
    }

    void theHistoryStopsGrowingAtTwoThousandPoints() {
        NewRun({.maxEpochs = 2500, .print = 1, .rate = 0.0001});
        TrainingRun run(mnemra::State());
        run.RunToEnd();
        const auto& s = mnemra::State();
        QCOMPARE(s.EpochCount, 2500);
        QCOMPARE(s.SSEPointCount, std::int16_t(mnemra::MaxHistoryPoints));
        QCOMPARE(s.SSEHistory(1, 1), 0.0);
        QCOMPARE(s.SSEHistory(2000, 1), 1999.0);
        // Printouts go on after the history is full.
        QVERIFY(run.PrintoutDue());
        QCOMPARE(run.EpochsThisRun(), 2500);
    }

    // A continued run keeps the count and the history, numbers its epochs on, and measures its
    // first change against where the earlier run ended.
    void aContinuedRunGoesOnFromTheEarlierOne() {
        NewRun({.maxEpochs = 10, .print = 5, .rate = 0.01});
        auto& s = mnemra::State();
        TrainingRun(s).RunToEnd();
        const double after10 = s.TotalSSE;
        QCOMPARE(HistoryEpochs(), (std::vector<double>{0, 5, 10}));

        s.NewNetwork = 0;
        s.MaxEpochs = 13;
        s.PrintInterval = 1;
        TrainingRun more(s);
        more.Step();
        QCOMPARE(more.Epoch(), 11);
        QVERIFY(more.ChangeShown());
        QCOMPARE(more.Change(), after10 - s.TotalSSE);
        more.RunToEnd();
        QCOMPARE(more.EpochsThisRun(), 3);
        QCOMPARE(HistoryEpochs(), (std::vector<double>{0, 5, 10, 11, 12, 13}));
        QCOMPARE(s.TotalSSE, fixtures::OrthogonalHebbSSE(13, 0.01));

        // Starting again: a new count and a new history.
        s.NewNetwork = 1;
        mnemra::ResetConnections(s.Connections, 2, 1);
        s.MaxEpochs = 2;
        TrainingRun(s).RunToEnd();
        QCOMPARE(s.EpochCount, 2);
        QCOMPARE(HistoryEpochs(), (std::vector<double>{0, 1, 2}));
    }

    // A stop asked for by hand ends the run after the epoch under way, and never before its first.
    void aStopEndsTheRunAfterAtLeastOneEpoch() {
        NewRun({.useMax = false, .useMin = true, .minSSE = -1, .print = 1});
        TrainingRun run(mnemra::State());
        run.RequestStop();
        QVERIFY(!run.Finished());
        run.Step();
        QVERIFY(run.Finished());
        QVERIFY(!run.StopRuleMet());
        QCOMPARE(run.Epoch(), 1);
        run.Step();
        QCOMPARE(run.Epoch(), 1);
    }

    // Delta at rate 2 on inputs of 10: every error grows 399-fold per pattern step until the
    // arithmetic overflows in the middle of an epoch. The run ends with the failure; the state
    // stays as far as it got, with nothing infinite in it.
    void aFailureInTheMiddleOfAnEpochEndsTheRun() {
        auto& s = fixtures::OverflowingDeltaRun();
        TrainingRun run(s);
        run.RunToEnd();
        QVERIFY(run.Finished());
        QVERIFY(run.Failure());
        QCOMPARE(run.Failure()->number, int(mnemra::RunFailure::Overflow));
        QVERIFY(!run.StopRuleMet());
        QVERIFY(s.EpochCount > 1 && s.EpochCount < 5000);
        QCOMPARE(run.EpochsThisRun(), s.EpochCount);
        // Every finished epoch was printed; the failed one stored nothing.
        QCOMPARE(int(s.SSEPointCount), s.EpochCount);
        QCOMPARE(s.SSEHistory(s.SSEPointCount, 1), double(s.EpochCount - 1));
        for (int n = 1; n <= s.SSEPointCount; ++n)
            QVERIFY(std::isfinite(s.SSEHistory(n, 2)));
        QVERIFY(std::isfinite(s.TotalSSE));
        QVERIFY(std::isfinite(run.Change()));
        const int epochs = s.EpochCount;
        run.Step();
        QCOMPARE(s.EpochCount, epochs);
    }

    // A failure at the start (a count the 16-bit procedures cannot take) ends the run before
    // its first epoch.
    void aFailureAtTheStartEndsTheRunBeforeItsFirstEpoch() {
        NewRun({});
        auto& s = mnemra::State();
        s.NumPatterns = 40000;
        TrainingRun run(s);
        QVERIFY(run.Finished());
        QVERIFY(run.Failure());
        QCOMPARE(run.Failure()->number, int(mnemra::RunFailure::Overflow));
        run.Step();
        QCOMPARE(s.EpochCount, 0);
        QCOMPARE(run.EpochsThisRun(), 0);
    }
};

QTEST_APPLESS_MAIN(RunRulesTest)
#include "test_run_rules.moc"
