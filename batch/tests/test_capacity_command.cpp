// mnemra-razu --capacity: the command line, its refusals, and the CSV and chart it writes, which
// are the experiments library's curve for the same settings and the chart of it.
#include "capacity.h"
#include "capacity_chart.h"
#include "command_line.h"
#include "curve_chart.h"

#include "loader.h"
#include "physical_memory.h"
#include "sanitizer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <cstdint>
#include <set>

// Each slot below is one Qt Test case: the refusal cases only call the parser in-process, while
// the rest start the built program (MNEMRA_PROGRAM) with QProcess and check its exit status, its
// standard error and the files it leaves in a temporary directory.
class CapacityCommandTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a command line with a piece of the error message it must produce; only a
    // substring is matched, so a row can quote the part that names the fault and leave the rest of
    // the sentence free.
    void commandLinesThatAreRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("says");
        QTest::newRow("no pool") << QStringList{"--capacity", "--max-patterns", "4", "--capacity-csv",
                                                "c.csv"}
                                 << "--capacity needs the pool";
        // Naming a file with --batch and a random size with --inputs/--outputs together gets the
        // same message as naming neither, so the pool must come from exactly one of the two.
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
        // With --max-epochs 0 and no minimum SSE, training would have no stopping condition, so
        // the parser asks for a minimum SSE instead.
        QTest::newRow("no stop") << QStringList{"--capacity", "--inputs",       "4",    "--outputs",
                                                "4",          "--max-patterns", "4",    "--max-epochs",
                                                "0",          "--capacity-csv", "c.csv"}
                                 << "needs a minimum SSE";
        QTest::newRow("a chart of another kind")
            << QStringList{"--capacity", "--inputs",         "4",    "--outputs",
                           "4",          "--max-patterns",   "4",    "--capacity-csv",
                           "c.csv",      "--capacity-chart", "c.jpg"}
            << "--capacity-chart writes a .png or a .svg file, not \"c.jpg\".";
        QTest::newRow("a chart without an extension")
            << QStringList{"--capacity", "--inputs",
                           "4",          "--outputs",
                           "4",          "--max-patterns",
                           "4",          "--capacity-csv",
                           "c.csv",      "--capacity-chart=chart"}
            << "--capacity-chart writes a .png or a .svg file, not \"chart\".";
        // The CSV and chart paths are spelled differently ("c.svg" and "./c.svg") but name the
        // same file, so the comparison must go by the resolved path rather than by the text.
        QTest::newRow("the chart is the csv")
            << QStringList{"--capacity", "--inputs",         "4",      "--outputs",
                           "4",          "--max-patterns",   "4",      "--capacity-csv",
                           "c.svg",      "--capacity-chart", "./c.svg"}
            << "name one file";
        QTest::newRow("a negative rate")
            << QStringList{"--capacity", "--inputs", "4",  "--outputs",      "4",    "--max-patterns",
                           "4",          "--rate",   "-1", "--capacity-csv", "c.csv"}
            << "--rate needs a number of at least 0";
        QTest::newRow("a training option")
            << QStringList{"--capacity", "--inputs", "4", "--outputs", "4", "--rule", "hebb"}
            << "not \"--rule\"";
        // Shared prefix for the remaining rows; each adds only the option under test.
        const QStringList pool{"--capacity", "--inputs", "4", "--outputs", "4", "--max-patterns", "4"};
        // A value that starts with "--" is taken to be the next option, and the message shows the
        // --name=value spelling that would pass it as a value.
        QTest::newRow("the CSV's name missing before the next option")
            << pool + QStringList{"--capacity-csv", "--seed", "3"}
            << "--capacity-csv needs a value, not the option --seed (write --capacity-csv=--seed if that is "
               "the value).";
        QTest::newRow("the CSV on the standard output")
            << pool + QStringList{"--capacity-csv", "-"}
            << "--capacity-csv writes a file, not the standard output";
        QTest::newRow("part of an epoch")
            << pool + QStringList{"--max-epochs", "1.5", "--capacity-csv", "c.csv"}
            << "--max-epochs needs a whole number from 0 to 32767, not \"1.5\".";
        // 1e12 parses as a number but lies outside 0 to 32767, so it gets the range message rather
        // than the not-a-number one that 1e400 gets below.
        QTest::newRow("epochs beyond any")
            << pool + QStringList{"--max-epochs", "1e12", "--capacity-csv", "c.csv"}
            << "--max-epochs needs a whole number from 0 to 32767, not \"1e12\".";
        // 1e400 overflows a double, so it is reported as not a number at all.
        QTest::newRow("a rate beyond the doubles")
            << pool + QStringList{"--rate", "1e400", "--capacity-csv", "c.csv"}
            << "--rate needs a number, not \"1e400\".";
        QTest::newRow("trials of a fraction")
            << pool + QStringList{"--trials", "2.5", "--capacity-csv", "c.csv"}
            << "--trials needs a whole number from 1 to 100000, not \"2.5\".";
    }
    // Runs the parser only, so no files are touched; every row must come back as a usage error
    // whose text holds the expected fragment, and the full error is printed if it does not.
    void commandLinesThatAreRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, says);
        const batch::CommandLine line = batch::ParseCommandLine(arguments);
        QCOMPARE(line.action, batch::Action::UsageError);
        QVERIFY2(line.error.contains(says), qPrintable(line.error));
    }

    // The program's CSV is the library's curve for the same settings, for both kinds of pool.
    void theCsvIsTheLibrarysCurve() {
        // The program's output and the library's are compared byte for byte, so the program must
        // pass the same settings and seed to the same library call and format the CSV through
        // CapacityCsv.
        QTemporaryDir dir;
        const QString random = dir.filePath("random.csv");
        QProcess program;
        program.start(MNEMRA_PROGRAM,
                      {"--capacity", "--inputs", "12", "--outputs", "6", "--max-patterns", "5", "--trials",
                       "3", "--seed", "9", "--rate", "0.05", "--max-epochs", "30", "--capacity-csv", random});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(program.readAllStandardError(), QByteArray());
        // Only the settings given on the command line are set here; the rest keep
        // CapacitySettings' defaults, which the program must also use for the strings to match.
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

        // Second run: the pool comes from an example network file instead of random patterns, and
        // no rate, epochs or seed are given.
        const QString pool = dir.filePath("pool.csv");
        program.start(MNEMRA_PROGRAM, {"--capacity", "--batch", MNEMRA_EXAMPLES "/correlated.net",
                                       "--max-patterns", "3", "--capacity-csv", pool});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        mnemra::PublicStuff s;
        // LoadTrainingFile returning false is taken as success here, so the loaded inputs and
        // desired outputs feed RunCapacity just as the program's run did.
        QVERIFY(!mnemra::LoadTrainingFile(s, MNEMRA_EXAMPLES "/correlated.net"));
        experiments::CapacitySettings screen; // the training screen's rate and maximum
        screen.maxPatterns = 3;
        QFile poolFile(pool);
        QVERIFY(poolFile.open(QIODevice::ReadOnly));
        QCOMPARE(poolFile.readAll().toStdString(),
                 experiments::CapacityCsv(experiments::RunCapacity(
                     s.InputPatterns, s.DesiredOutputs, s.NumInputUnits, s.NumOutputUnits, screen)));
    }

    // The chart as PNG and as SVG, beside its CSV: both rules, the bars and the dashed curve, and
    // the bytes are the chart of the CSV's own points.
    void theChartIsWrittenAsPngOrSvg() {
        QTemporaryDir dir;
        // The SVG name ends in upper-case ".SVG", and the run below must still succeed, so the
        // extension check ignores case.
        const QString csv = dir.filePath("c.csv"), png = dir.filePath("c.png"), svg = dir.filePath("c.SVG");
        const QStringList run{"--capacity", "--inputs",     "32", "--outputs",      "16", "--max-patterns",
                              "40",         "--trials",     "4",  "--seed",         "5",  "--rate",
                              "0.02",       "--max-epochs", "30", "--capacity-csv", csv};
        QProcess program;
        program.start(MNEMRA_PROGRAM, run + QStringList{"--capacity-chart", png});
        QVERIFY(program.waitForFinished(120000));
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(program.readAllStandardError(), QByteArray());
        const QImage picture(png);
        QVERIFY(!picture.isNull());
        // The PNG is written at twice CapacityChartPixels in each dimension, and its corner pixel
        // must be the white background.
        QCOMPARE(picture.size(), 2 * charts::CapacityChartPixels());
        QCOMPARE(picture.pixelColor(2, 2), QColor(Qt::white));
        // Both rules' curves in their colours, and the dashed curve in black.
        std::set<QRgb> colours;
        // Every pixel's RGB value, with the alpha byte masked off by 0xffffff, is collected so
        // that each colour below only has to appear somewhere in the image.
        for (int x = 0; x < picture.width(); ++x)
            for (int y = 0; y < picture.height(); ++y)
                colours.insert(picture.pixel(x, y) & 0xffffff);
        for (const QColor colour : {charts::CurveBlue, charts::CurveOrange, QColor(Qt::black)})
            QVERIFY2(colours.count(colour.rgb() & 0xffffff), qPrintable(colour.name()));

        // The same run again, writing SVG; its CSV overwrites the first run's, which holds the
        // same bytes because the settings and seed are unchanged.
        program.start(MNEMRA_PROGRAM, run + QStringList{"--capacity-chart", svg});
        QVERIFY(program.waitForFinished(120000));
        QCOMPARE(program.exitCode(), 0);
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray drawing = file.readAll();
        QVERIFY(drawing.startsWith("<?xml"));
        // Besides starting with an XML declaration, the drawing must parse as a valid SVG.
        QVERIFY(QSvgRenderer(drawing).isValid());
        for (const char* text : {"How Many Patterns The Memory Holds (N = 32 Inputs)", "Hebb cosine",
                                 "Hebb recalled", "Delta cosine", "Delta recalled", "1/sqrt(1 + (P - 1)/N)",
                                 "what the Hebb rule gives on average for random", "one sd"})
            QVERIFY2(drawing.contains(text), text);
        // The dashed curve shows up in the SVG as a stroke dash pattern.
        QVERIFY(drawing.contains("stroke-dasharray"));
        QFile data(csv);
        QVERIFY(data.open(QIODevice::ReadOnly));
        experiments::CapacitySettings settings;
        settings.maxPatterns = 40;
        settings.trials = 4;
        settings.seed = 5;
        settings.rate = 0.02;
        settings.maxEpochs = 30;
        // The points are computed again here with the same settings, then checked twice: against
        // the CSV on disk and, through RenderCapacityChart, against the SVG bytes, so the chart
        // must be drawn from exactly those points.
        const auto points = experiments::RunRandomCapacity(32, 16, settings);
        QCOMPARE(data.readAll().toStdString(), experiments::CapacityCsv(points));
        QCOMPARE(charts::RenderCapacityChart(points, 32, true, charts::CapacityChartPixels(),
                                             charts::PictureFormat::Svg),
                 drawing);
    }

    // A chart that can never be saved leaves the CSV as it was, and the other way round.
    void theChartAndTheCsvAreSavedTogetherOrNotAtAll() {
        // Each of the three runs must fail with status 2, leave the old CSV's contents unchanged
        // and create no PNG, so nothing may be saved until both outputs are known to be writable.
        QTemporaryDir dir;
        const QString csv = dir.filePath("c.csv"), png = dir.filePath("c.png");
        // Directories named taken.png and taken.csv occupy those paths, so a file can never be
        // saved there.
        QVERIFY(QDir(dir.path()).mkdir("taken.png"));
        QVERIFY(QDir(dir.path()).mkdir("taken.csv"));
        // A known CSV is written first, so any overwrite by a failed run would show up as changed
        // contents.
        QFile old(csv);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old\n");
        old.close();
        const QStringList pool{"--capacity", "--batch", MNEMRA_EXAMPLES "/correlated.net", "--max-patterns",
                               "3"};
        for (const QStringList& outputs :
             {QStringList{"--capacity-csv", csv, "--capacity-chart", dir.filePath("taken.png")},
              QStringList{"--capacity-csv", dir.filePath("taken.csv"), "--capacity-chart", png},
              QStringList{"--capacity-csv", csv, "--capacity-chart", dir.filePath("no/c.svg")}}) {
            QProcess program;
            program.start(MNEMRA_PROGRAM, pool + outputs);
            QVERIFY(program.waitForFinished(60000));
            QCOMPARE(program.exitCode(), 2);
            QVERIFY(!program.readAllStandardError().isEmpty());
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("old\n"));
            old.close();
            QVERIFY(!QFile::exists(png));
        }
    }

    // Rows give the arguments, the expected exit status and a fragment of standard error; @DIR@
    // stands for the test's temporary directory, which is only known once each case runs.
    void exitStatuses_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("stderrHas");
        // xor.net holds 4 patterns, so asking for 5 is refused with status 2, as the message
        // states.
        QTest::newRow("more patterns than the file holds")
            << QStringList{"--capacity",     "--batch",    MNEMRA_EXAMPLES "/xor.net", "--max-patterns", "5",
                           "--capacity-csv", "@DIR@/c.csv"}
            << 2 << "The pool holds 4 patterns, fewer than the 5 asked for.";
        // A file that fails to load exits with 1, not 2, and the message names the file.
        QTest::newRow("a file that does not load")
            << QStringList{"--capacity", "--batch",        "@DIR@/none.net", "--max-patterns",
                           "1",          "--capacity-csv", "@DIR@/c.csv"}
            << 1 << "none.net";
        QTest::newRow("no such folder")
            << QStringList{"--capacity",     "--inputs",      "3", "--outputs", "3", "--max-patterns", "2",
                           "--capacity-csv", "@DIR@/no/c.csv"}
            << 2 << "does not exist; create it first.";
        // Measured before anything is allocated: each thread's network of 32767 x 32767
        // connections alone takes 17 GB (skipped on a machine that holds that much).
        QTest::newRow("larger than the machine")
            << QStringList{"--capacity", "--inputs",       "32767",      "--outputs",
                           "32767",      "--max-patterns", "32767",      "--trials",
                           "100000",     "--capacity-csv", "@DIR@/c.csv"}
            << 2 << "Out of memory error: this would hold about";
        // Standard error must report that /sys/c.csv cannot be saved, with status 2.
        QTest::newRow("an output that can never be written")
            << QStringList{"--capacity", "--inputs",       "3",         "--outputs", "3", "--max-patterns",
                           "2",          "--capacity-csv", "/sys/c.csv"}
            << 2 << "The output /sys/c.csv cannot be saved";
        // A rule that diverges is said in the experiment's words, with its rate, the size it
        // diverged at and the bound of those patterns, never as the training screen's error report.
        QTest::newRow("a diverging run")
            << QStringList{"--capacity", "--inputs", "50", "--outputs",    "5",    "--max-patterns",
                           "2",          "--rate",   "5",  "--max-epochs", "5000", "--capacity-csv",
                           "@DIR@/c.csv"}
            << 1
            << "mnemra-razu: The Delta rule at rate 5 diverged at P = 1 (50 inputs, 5 outputs): its error "
               "grew "
               "instead of shrinking. These patterns give the rate bound B = 2 / max ||x||^2 = 0.04; a rate "
               "of "
               "B / 4 or below, such as 0.01, is safe.";
        // No --rate is given, so the default of 0.1 is used, and with 64 inputs the run diverges
        // at the first size.
        QTest::newRow("the default rate on 64 inputs")
            << QStringList{"--capacity", "--inputs", "64", "--outputs",      "64",         "--max-patterns",
                           "24",         "--trials", "2",  "--capacity-csv", "@DIR@/c.csv"}
            << 1 << "The Delta rule at rate 0.1 diverged at P = 1 (64 inputs, 64 outputs)";
        // The Hebb rule's directions are measured without the rate; the Delta rule's weights overflow.
        QTest::newRow("an absurd rate")
            << QStringList{"--capacity",
                           "--batch",
                           MNEMRA_EXAMPLES "/digits.net",
                           "--max-patterns",
                           "2",
                           "--rate",
                           "1e308",
                           "--capacity-csv",
                           "@DIR@/c.csv"}
            << 1 << "The Delta rule at rate 1E+308 diverged at P = 1 (30 inputs, 30 outputs)";
    }
    // All rows share this runner; status 2 rows are also run with a capped address space, which
    // shows that the refusal comes before any large allocation.
    void exitStatuses() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, stderrHas);
        QTemporaryDir dir;
        // Puts the temporary directory's path in place of the @DIR@ placeholder in each argument.
        for (QString& a : arguments)
            a.replace(QStringLiteral("@DIR@"), dir.path());
        // These settings match the "larger than the machine" row, so the estimate below is the
        // memory that row would need.
        experiments::CapacitySettings largest;
        largest.maxPatterns = 32767;
        largest.trials = 100000;
        // That row expects an out-of-memory refusal, which cannot happen if the estimated bytes
        // fit in physical memory, so it is skipped on such machines.
        if (QByteArray(QTest::currentDataTag()) == "larger than the machine" &&
            experiments::CapacityMemoryBytes(32767, 32767, largest, true, 1) <= mnemra::PhysicalMemoryBytes())
            QSKIP("this machine holds a network of 32767 x 32767");
        QProcess program;
#if !MNEMRA_ADDRESS_SANITIZER
        // A refusal comes before any work: with the address space capped far below what the run
        // would hold, a program that allocated first would fail in another way.
        if (status == 2)
            program.setChildProcessModifier([] {
                // Soft and hard limits of 4 << 30 bytes (4 GiB) on the child's address space, set
                // after fork and before the program starts.
                const rlimit cap{std::uint64_t{4} << 30, std::uint64_t{4} << 30};
                ::setrlimit(RLIMIT_AS, &cap);
            });
#endif
        program.start(MNEMRA_PROGRAM, arguments);
        QVERIFY(program.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        // On a wrong status the program's standard error is printed to explain it.
        QVERIFY2(program.exitCode() == status, qPrintable(err));
        QVERIFY2(err.contains(stderrHas), qPrintable(err));
        // Standard error must not contain the phrase "version of windows", whatever the status.
        QVERIFY2(!err.contains(QStringLiteral("version of windows")), qPrintable(err));
        // No row may leave a CSV behind, whichever way the run ends.
        QVERIFY(!QFile::exists(dir.filePath("c.csv")));
    }

    // A run is said to diverge only when its weights grow without end. A bounded Delta rule that
    // ends worse than zero weights is written like any other (no "nan" in the CSV, status 0),
    // with a sentence saying what the rate does; a run whose weights grow writes nothing.
    void onlyGrowingWeightsDiverge_data() {
        // Rows optionally generate a pool file first, then run --capacity; status 0 rows expect
        // the bounded-but-worse sentence, and status 1 rows expect a divergence.
        QTest::addColumn<QStringList>("generate");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("stderrHas");
        const QStringList none;
        // Shared tail of the bounded-case sentence; %1 is filled with each row's bound B.
        const QString circling = QStringLiteral(
            "pattern by pattern at this rate the weights circle without settling, away from the least SSE "
            "(which is never above that of zero weights). A smaller rate, with enough epochs, circles nearer "
            "it; these patterns give the rate bound B = 2 / max ||x||^2 = %1.");
        // 4 prototypes with 8 noisy exemplars each: B = 0.5, and 0.12 is the rate proposed for it.
        QTest::newRow("noisy exemplars at a quarter of the bound")
            << QStringList{"--generate",      "exemplars", "--inputs",     "4",
                           "--outputs",       "4",         "--prototypes", "4",
                           "--per-prototype", "8",         "--noise",      "0.2",
                           "--seed",          "1",         "--out",        "@DIR@/ex4.net"}
            << QStringList{"--capacity", "--batch", "@DIR@/ex4.net",  "--max-patterns", "32",
                           "--rate",     "0.12",    "--capacity-csv", "@DIR@/c.csv"}
            << 0
            << QStringLiteral(
                   "mnemra-razu: The Delta rule at rate 0.12 stayed bounded, but at P = 24 (4 inputs, "
                   "4 outputs) its final weights give a larger error than zero weights do: ") +
                   circling.arg(QStringLiteral("0.5"));
        // With 3 inputs the bound 0.667 gives max ||x||^2 = 2 / 0.667 ≈ 3, and 0.001 is far below
        // it, yet at P = 2 the final weights still give more error than zero weights.
        QTest::newRow("three inputs at a rate far below the bound")
            << none << QStringList{"--capacity", "--inputs",       "3",          "--outputs",
                                   "1",          "--max-patterns", "8",          "--rate",
                                   "0.001",      "--capacity-csv", "@DIR@/c.csv"}
            << 0
            << QStringLiteral(
                   "mnemra-razu: The Delta rule at rate 0.001 stayed bounded, but at P = 2 (3 inputs, "
                   "1 output) its final weights give a larger error than zero weights do: ") +
                   circling.arg(QStringLiteral("0.667"));
        // 0.03 is three quarters of B = 0.04, so the weights stay bounded, but from P = 55 the
        // final error exceeds that of zero weights.
        QTest::newRow("lesson 7's pools at three quarters of the bound")
            << none << QStringList{"--capacity", "--inputs",       "50",  "--outputs",
                                   "20",         "--max-patterns", "75",  "--trials",
                                   "10",         "--seed",         "1",   "--rate",
                                   "0.03",       "--max-epochs",   "200", "--capacity-csv",
                                   "@DIR@/c.csv"}
            << 0
            << QStringLiteral(
                   "mnemra-razu: The Delta rule at rate 0.03 stayed bounded, but at P = 55 (50 inputs, "
                   "20 outputs) its final weights give a larger error than zero weights do: ") +
                   circling.arg(QStringLiteral("0.04"));
        // Same pools at 0.05, above B = 0.04, so the weights grow and the run is reported as
        // diverging at P = 1.
        QTest::newRow("lesson 7's pools above the bound")
            << none << QStringList{"--capacity", "--inputs",       "50",  "--outputs",
                                   "20",         "--max-patterns", "5",   "--trials",
                                   "2",          "--seed",         "1",   "--rate",
                                   "0.05",       "--max-epochs",   "200", "--capacity-csv",
                                   "@DIR@/c.csv"}
            << 1 << QStringLiteral("The Delta rule at rate 0.05 diverged at P = 1 (50 inputs, 20 outputs)");
    }
    void onlyGrowingWeightsDiverge() {
        QFETCH(QStringList, generate);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, stderrHas);
        QTemporaryDir dir;
        // Both the generate and the capacity arguments may name @DIR@, so both lists are
        // rewritten.
        for (QStringList* list : {&generate, &arguments})
            for (QString& a : *list)
                a.replace(QStringLiteral("@DIR@"), dir.path());
        QProcess program;
        // Rows with a generate command first write their pool file into the temporary directory,
        // and that step must succeed.
        if (!generate.isEmpty()) {
            program.start(MNEMRA_PROGRAM, generate);
            QVERIFY(program.waitForFinished(60000));
            QCOMPARE(program.exitCode(), 0);
        }
        program.start(MNEMRA_PROGRAM, arguments);
        QVERIFY(program.waitForFinished(120000));
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(program.exitCode() == status, qPrintable(err));
        QVERIFY2(err.contains(stderrHas), qPrintable(err));
        // "diverged" appears in standard error exactly when the status is non-zero, so a bounded
        // run's warning must never use that word.
        QCOMPARE(err.contains(QStringLiteral("diverged")), status != 0);
        QFile csv(dir.filePath("c.csv"));
        // A CSV is written only for status 0, and when written it must hold no "nan", since
        // bounded runs have finite numbers.
        QCOMPARE(csv.exists(), status == 0);
        if (status == 0) {
            QVERIFY(csv.open(QIODevice::ReadOnly));
            const QByteArray written = csv.readAll();
            QVERIFY2(!written.contains("nan"), written.constData());
        }
    }
};

// Generates main, which runs each private slot in declaration order, each _data slot feeding its
// test's rows.
QTEST_MAIN(CapacityCommandTest)
#include "test_capacity_command.moc"
