// mnemra-razu --generalisation: the command line, its refusals, and the CSV it writes, which is
// the theory library's curve for the same settings.
#include "command_line.h"
#include "generalisation.h"
#include "physical_memory.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class GeneralisationCommandTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a command line with a fragment that the parse error must contain. The check
    // is containment, so a row may give a whole sentence, part of one, or just the option's name.
    void commandLinesThatAreRefused_data() {
        // Kept as a list, the arguments are handed to the parser unchanged, with no program name
        // in front.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("says");
        QTest::newRow("no csv") << QStringList{"--generalisation"} << "needs --generalisation-csv";
        // Every row after the first starts from a line that already names the CSV. Each refusal
        // then comes from the one setting the row spoils, not from the missing
        // --generalisation-csv.
        const QStringList csv{"--generalisation", "--generalisation-csv", "g.csv"};
        // "2,x" fails as a list and as a range, so the message quotes the whole value back.
        QTest::newRow("counts that are no list") << (csv + QStringList{"--per-prototype", "2,x"})
                                                 << "--per-prototype is a list of whole numbers such as "
                                                    "2,4,8 or a range FIRST:LAST:STEP, not \"2,x\".";
        // A zero anywhere in the list is refused, even when the other counts are in range.
        QTest::newRow("a count of none")
            << (csv + QStringList{"--per-prototype", "0,4"})
            << "The exemplars per prototype must be whole numbers from 1 to 32767.";
        // 1:500:1 runs from 1 to 500 in steps of 1, which is 500 counts against the limit of 100.
        QTest::newRow("a range too long") << (csv + QStringList{"--per-prototype", "1:500:1"})
                                          << "A curve takes at most 100 numbers of exemplars per prototype.";
        // The generator's own refusal, in the editor's words.
        QTest::newRow("noise above 1")
            << (csv + QStringList{"--noise", "1.5"}) << "noise must be a number from 0 to 1";
        QTest::newRow("a negative rate")
            << (csv + QStringList{"--rate", "-1"}) << "--rate needs a number of at least 0";
        // Only the option's name is required in the message for a zero epoch count.
        QTest::newRow("no epochs") << (csv + QStringList{"--epochs", "0"}) << "--epochs";
        // "10" is neither 01 nor pm1, so the coding is refused even though it is a valid number.
        QTest::newRow("a coding of none") << (csv + QStringList{"--coding", "10"}) << "--coding is 01 or pm1";
        // --max-patterns belongs to another command and is refused beside --generalisation. The
        // message starts by naming the options that do go with it.
        QTest::newRow("a capacity option")
            << (csv + QStringList{"--max-patterns", "4"}) << "--generalisation goes with";
    }
    void commandLinesThatAreRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, says);
        // This is parsing alone, with no process started, so the rows run fast and touch no files.
        const batch::CommandLine line = batch::ParseCommandLine(arguments);
        QCOMPARE(line.action, batch::Action::UsageError);
        QVERIFY2(line.error.contains(says), qPrintable(line.error));
    }

    void settingsAreRead() {
        // The counts mix a range and a list: 2:8:3 expands to 2, 5 and 8, and ",12" adds 12,
        // giving the four counts checked below.
        const batch::CommandLine line = batch::ParseCommandLine({"--generalisation",
                                                                 "--inputs",
                                                                 "20",
                                                                 "--outputs",
                                                                 "3",
                                                                 "--prototypes",
                                                                 "5",
                                                                 "--per-prototype",
                                                                 "2:8:3,12",
                                                                 "--noise",
                                                                 "0.1",
                                                                 "--coding",
                                                                 "01",
                                                                 "--fresh",
                                                                 "4",
                                                                 "--rate",
                                                                 "0.02",
                                                                 "--epochs",
                                                                 "7",
                                                                 "--trials",
                                                                 "9",
                                                                 "--seed",
                                                                 "13",
                                                                 "--generalisation-csv",
                                                                 "g.csv"});
        QCOMPARE(line.action, batch::Action::Generalisation);
        // All the curve's settings come back in one theory struct, and the CSV path sits beside it
        // on the command line.
        const theory::GeneralisationSettings& s = line.generalisation.settings;
        QCOMPARE(s.inputs, 20);
        QCOMPARE(s.outputs, 3);
        QCOMPARE(s.prototypes, 5);
        QCOMPARE(s.perPrototype, (std::vector<int>{2, 5, 8, 12}));
        // QCOMPARE on doubles uses Qt's fuzzy comparison, so 0.1 and 0.02 need not be exact binary
        // values.
        QCOMPARE(s.noise, 0.1);
        // The "01" coding maps to ZeroOne.
        QCOMPARE(s.coding, problems::Coding::ZeroOne);
        QCOMPARE(s.fresh, 4);
        QCOMPARE(s.rate, 0.02);
        QCOMPARE(s.epochs, 7);
        QCOMPARE(s.trials, 9);
        // The seed is 64-bit unsigned, so the literal is widened to std::uint64_t for QCOMPARE to
        // match its types.
        QCOMPARE(s.seed, std::uint64_t{13});
        QCOMPARE(line.generalisation.csv, QStringLiteral("g.csv"));
    }

    // The program's CSV is the library's curve for the same settings, on whatever threads.
    void theCsvIsTheLibrarysCurve() {
        // The directory and the CSV in it are removed when dir goes out of scope.
        QTemporaryDir dir;
        const QString csv = dir.filePath("g.csv");
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The thread count is set only in the child's environment. The CSV is then compared with a
        // run in this process, so the result must not depend on the number of threads.
        environment.insert("MNEMRA_THREADS", "3");
        program.setProcessEnvironment(environment);
        program.start(MNEMRA_PROGRAM, {"--generalisation", "--inputs", "16", "--outputs", "4", "--prototypes",
                                       "3", "--per-prototype", "1,4,9", "--noise", "0.25", "--trials", "4",
                                       "--seed", "3", "--epochs", "20", "--generalisation-csv", csv});
        // This fails on a timeout or if the program cannot be started; it allows 60 seconds.
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.readAllStandardError(), QByteArray());
        QCOMPARE(program.exitCode(), 0);
        // The summary names the file by its name alone, not by the temporary directory's full
        // path.
        QCOMPARE(
            QString::fromUtf8(program.readAllStandardOutput()),
            QStringLiteral("g.csv: 3 numbers of exemplars per prototype, hebb, delta and least-squares\n"));
        // These settings mirror the command line. Fields left unset keep the struct's defaults,
        // and those must equal what the program uses when the options are absent, or the bytes
        // below differ.
        theory::GeneralisationSettings s;
        s.inputs = 16;
        s.outputs = 4;
        s.prototypes = 3;
        s.perPrototype = {1, 4, 9};
        s.noise = 0.25;
        s.trials = 4;
        s.seed = 3;
        s.epochs = 20;
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Byte-for-byte equality, formatting of every number included.
        QCOMPARE(file.readAll().toStdString(),
                 theory::GeneralisationCsv(theory::RunGeneralisation(s).points));
    }

    // Each row gives the arguments, the expected exit status and a fragment of standard error.
    // @DIR@ stands for the temporary directory made in the test slot.
    void exitStatuses_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("stderrHas");
        QTest::newRow("no such folder")
            << QStringList{"--generalisation", "--generalisation-csv", "@DIR@/no/g.csv"} << 2
            << "does not exist; create it first.";
        // These sizes are chosen so the program's memory estimate exceeds the machine and the run
        // is refused before anything is made.
        QTest::newRow("larger than the machine") << QStringList{"--generalisation",
                                                                "--inputs",
                                                                "32767",
                                                                "--outputs",
                                                                "32767",
                                                                "--prototypes",
                                                                "1",
                                                                "--per-prototype",
                                                                "30000",
                                                                "--fresh",
                                                                "1",
                                                                "--generalisation-csv",
                                                                "@DIR@/g.csv"}
                                                 << 2 << "Out of memory error: this would hold about";
    }
    void exitStatuses() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, stderrHas);
        QTemporaryDir dir;
        // Each @DIR@ becomes the directory's path before the program starts.
        for (QString& a : arguments)
            a.replace(QStringLiteral("@DIR@"), dir.path());
        // The same sizes as the row "larger than the machine", for the estimate below.
        theory::GeneralisationSettings largest;
        largest.inputs = largest.outputs = 32767;
        largest.prototypes = 1;
        largest.perPrototype = {30000};
        largest.fresh = 1;
        // That row is skipped when the estimate for these settings fits in physical memory, since
        // the program would then not refuse it.
        if (QByteArray(QTest::currentDataTag()) == "larger than the machine" &&
            theory::GeneralisationMemoryBytes(largest, 1) <= mnemra::PhysicalMemoryBytes())
            QSKIP("this machine holds a network of 32767 x 32767 twice");
        QProcess program;
        program.start(MNEMRA_PROGRAM, arguments);
        QVERIFY(program.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(program.exitCode() == status, qPrintable(err));
        QVERIFY2(err.contains(stderrHas), qPrintable(err));
        // Neither a missing folder nor an oversized request leaves a CSV behind.
        QVERIFY(!QFile::exists(dir.filePath("g.csv")));
    }

    // A Delta rate far above what the exemplars bear: said with their bound, and the curve is
    // written all the same, the Delta points as nan beside the other rules' numbers.
    void aDivergingDeltaRuleIsSaidAndWrittenAsNan() {
        QTemporaryDir dir;
        const QString csv = dir.filePath("g.csv");
        QProcess program;
        program.start(MNEMRA_PROGRAM,
                      {"--generalisation", "--inputs", "10", "--per-prototype", "3", "--rate", "5",
                       "--epochs", "3000", "--trials", "2", "--generalisation-csv", csv});
        QVERIFY(program.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        // Divergence is reported on standard error but does not fail the run: the exit status is
        // still 0.
        QVERIFY2(program.exitCode() == 0, qPrintable(err));
        QVERIFY2(
            err.contains(
                "The Delta rule diverged at 3 exemplars per prototype: the rate 5 is above the bound 0.2"),
            qPrintable(err));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is read whole so that rows can be searched without parsing the CSV.
        const QByteArray bytes = file.readAll();
        // With newlines on both sides, the match is a complete row: the Delta row for 3 exemplars
        // per prototype has nan in each of its four numeric columns.
        QVERIFY(bytes.contains("\n3,12,delta,nan,nan,nan,nan\n"));
        // The Hebb row at the same count still holds a number, starting with "0.".
        QVERIFY(bytes.contains("\n3,12,hebb,0."));
    }
};

// QTEST_MAIN supplies main(). The moc include below is needed because the class is declared in
// this .cpp with Q_OBJECT.
QTEST_MAIN(GeneralisationCommandTest)
#include "test_generalisation_command.moc"
