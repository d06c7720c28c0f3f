// mnemra-razu --capacity: the command line, its refusals, and the CSV it writes, which is the
// experiments library's curve for the same settings.
#include "capacity.h"
#include "command_line.h"

#include "loader.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class CapacityCommandTest : public QObject {
    Q_OBJECT

private slots:
    void commandLinesThatAreRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("says");
        QTest::newRow("no pool") << QStringList{"--capacity", "--max-patterns", "4", "--capacity-csv",
                                                "c.csv"}
                                 << "--capacity needs the pool";
        QTest::newRow("both pools") << QStringList{"--capacity", "--batch",        "a.net", "--inputs",
                                                   "4",          "--outputs",      "4",     "--max-patterns",
                                                   "4",          "--capacity-csv", "c.csv"}
                                    << "--capacity needs the pool";
        QTest::newRow("inputs alone")
            << QStringList{"--capacity", "--inputs", "4", "--max-patterns", "4", "--capacity-csv", "c.csv"}
            << "need both --inputs and --outputs";
        QTest::newRow("trials of a file")
            << QStringList{"--capacity",     "--batch", "a.net",          "--trials", "3",
                           "--max-patterns", "4",       "--capacity-csv", "c.csv"}
            << "--trials goes with random pools";
        QTest::newRow("no maximum") << QStringList{"--capacity", "--inputs",       "4",    "--outputs",
                                                   "4",          "--capacity-csv", "c.csv"}
                                    << "--capacity needs --max-patterns.";
        QTest::newRow("no csv") << QStringList{"--capacity", "--inputs",       "4", "--outputs",
                                               "4",          "--max-patterns", "4"}
                                << "--capacity needs --capacity-csv";
        QTest::newRow("no stop") << QStringList{"--capacity", "--inputs",       "4",    "--outputs",
                                                "4",          "--max-patterns", "4",    "--max-epochs",
                                                "0",          "--capacity-csv", "c.csv"}
                                 << "needs a minimum SSE";
        QTest::newRow("a chart") << QStringList{"--capacity", "--inputs",         "4",    "--outputs",
                                                "4",          "--max-patterns",   "4",    "--capacity-csv",
                                                "c.csv",      "--capacity-chart", "c.png"}
                                 << "--capacity-chart is not there yet";
        QTest::newRow("a negative rate")
            << QStringList{"--capacity", "--inputs", "4",  "--outputs",      "4",    "--max-patterns",
                           "4",          "--rate",   "-1", "--capacity-csv", "c.csv"}
            << "--rate needs a number of at least 0";
        QTest::newRow("a training option")
            << QStringList{"--capacity", "--inputs", "4", "--outputs", "4", "--rule", "hebb"}
            << "not \"--rule\"";
    }
    void commandLinesThatAreRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, says);
        const batch::CommandLine line = batch::ParseCommandLine(arguments);
        QCOMPARE(line.action, batch::Action::UsageError);
        QVERIFY2(line.error.contains(says), qPrintable(line.error));
    }

    // The program's CSV is the library's curve for the same settings, for both kinds of pool.
    void theCsvIsTheLibrarysCurve() {
        QTemporaryDir dir;
        const QString random = dir.filePath("random.csv");
        QProcess program;
        program.start(MNEMRA_PROGRAM,
                      {"--capacity", "--inputs", "12", "--outputs", "6", "--max-patterns", "5", "--trials",
                       "3", "--seed", "9", "--rate", "0.05", "--max-epochs", "30", "--capacity-csv", random});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(program.readAllStandardError(), QByteArray());
        experiments::CapacitySettings settings;
        settings.maxPatterns = 5;
        settings.trials = 3;
        settings.seed = 9;
        settings.rate = 0.05;
        settings.maxEpochs = 30;
        QFile file(random);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().toStdString(),
                 experiments::CapacityCsv(experiments::RunRandomCapacity(12, 6, settings)));

        const QString pool = dir.filePath("pool.csv");
        program.start(MNEMRA_PROGRAM, {"--capacity", "--batch", MNEMRA_EXAMPLES "/correlated.net",
                                       "--max-patterns", "3", "--capacity-csv", pool});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        mnemra::PublicStuff s;
        QVERIFY(!mnemra::LoadTrainingFile(s, MNEMRA_EXAMPLES "/correlated.net"));
        experiments::CapacitySettings screen; // the training screen's rate and maximum
        screen.maxPatterns = 3;
        QFile poolFile(pool);
        QVERIFY(poolFile.open(QIODevice::ReadOnly));
        QCOMPARE(poolFile.readAll().toStdString(),
                 experiments::CapacityCsv(experiments::RunCapacity(
                     s.InputPatterns, s.DesiredOutputs, s.NumInputUnits, s.NumOutputUnits, screen)));
    }

    void exitStatuses_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("stderrHas");
        QTest::newRow("more patterns than the file holds")
            << QStringList{"--capacity",     "--batch",    MNEMRA_EXAMPLES "/xor.net", "--max-patterns", "5",
                           "--capacity-csv", "@DIR@/c.csv"}
            << 2 << "The pool holds 4 patterns, fewer than the 5 asked for.";
        QTest::newRow("a file that does not load")
            << QStringList{"--capacity", "--batch",        "@DIR@/none.net", "--max-patterns",
                           "1",          "--capacity-csv", "@DIR@/c.csv"}
            << 1 << "none.net";
        QTest::newRow("no such folder")
            << QStringList{"--capacity",     "--inputs",      "3", "--outputs", "3", "--max-patterns", "2",
                           "--capacity-csv", "@DIR@/no/c.csv"}
            << 2 << "does not exist; create it first.";
        QTest::newRow("a diverging run")
            << QStringList{"--capacity", "--inputs", "50", "--outputs",    "5",    "--max-patterns",
                           "2",          "--rate",   "5",  "--max-epochs", "5000", "--capacity-csv",
                           "@DIR@/c.csv"}
            << 1 << "Overflow";
    }
    void exitStatuses() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, stderrHas);
        QTemporaryDir dir;
        for (QString& a : arguments)
            a.replace(QStringLiteral("@DIR@"), dir.path());
        QProcess program;
        program.start(MNEMRA_PROGRAM, arguments);
        QVERIFY(program.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(program.exitCode() == status, qPrintable(err));
        QVERIFY2(err.contains(stderrHas), qPrintable(err));
        QVERIFY(!QFile::exists(dir.filePath("c.csv")));
    }
};

QTEST_GUILESS_MAIN(CapacityCommandTest)
#include "test_capacity_command.moc"
