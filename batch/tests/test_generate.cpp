// mnemra-razu --generate: the command line, the refusals with their one sentence, and the file
// it writes, which loads back as the very problem the generator makes.
#include "command_line.h"
#include "generate_command.h"
#include "net_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The result of one run of the program. A status of -1 marks a timeout or an abnormal end, so it
// never equals an expected exit code.
struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// The program itself, so that its exit status and streams are what a shell sees.
Outcome Program(const QStringList& arguments) {
    Outcome o;
    QProcess program;
    program.start(MNEMRA_PROGRAM, arguments);
    // On a timeout, the empty streams and the -1 status are returned as they are.
    if (!program.waitForFinished(60000)) return o;
    // A crash gives NormalExit false, and exitCode() would not be meaningful then, so -1 is used
    // instead.
    o.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    // Both streams are read after the program has finished, so nothing is left unread.
    o.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    o.err = QString::fromLocal8Bit(program.readAllStandardError());
    return o;
}

} // namespace

// Covers the --generate command both as parsed in this process and as run as a separate program.
class GenerateTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives arguments and a fragment the parse error must contain. The matching slot also
    // requires every error to end with a full stop.
    void commandLinesThatAreRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("says");
        // A complete set of sizes and output file, so that a row fails only for what it adds in
        // front.
        const QStringList rest = {"--inputs", "8", "--outputs", "4", "--patterns", "3", "--out", "x.net"};
        QTest::newRow("no such kind")
            << (QStringList{"--generate", "zigzag"} + rest)
            << "--generate is onehot, hadamard, random, overlap:F (F a number from 0 to 1) or exemplars";
        QTest::newRow("an overlap that is no number")
            << (QStringList{"--generate", "overlap:half"} + rest) << "not \"overlap:half\"";
        QTest::newRow("an overlap above 1")
            << (QStringList{"--generate", "overlap:1.5"} + rest) << "from 0 to 1";
        // 6 is not a power of two, so no Hadamard rows of that width exist.
        QTest::newRow("Hadamard rows of 6 units")
            << QStringList{"--generate", "hadamard",   "--inputs", "6",     "--outputs",
                           "4",          "--patterns", "2",        "--out", "x.net"}
            << "Hadamard rows need a number of units that is a power of two, and 6 input units is not one.";
        // One-hot patterns need a distinct unit each, so 4 patterns over 3 inputs cannot be made.
        QTest::newRow("more one-hot patterns than inputs")
            << QStringList{"--generate", "onehot",     "--inputs", "3",     "--outputs",
                           "8",          "--patterns", "4",        "--out", "x.net"}
            << "4 patterns cannot be one-hot over 3 input units.";
        // --auto asks for outputs equal to inputs, and 8 outputs against 3 inputs contradict it.
        QTest::newRow("auto with other outputs")
            << QStringList{"--generate", "random", "--inputs", "3",     "--outputs", "8",
                           "--patterns", "4",      "--auto",   "--out", "x.net"}
            << "as many output units as input units";
        QTest::newRow("no outputs") << QStringList{"--generate", "random", "--inputs", "3",
                                                   "--patterns", "4",      "--out",    "x.net"}
                                    << "--generate needs --outputs, or --auto";
        QTest::newRow("no file") << QStringList{"--generate", "random", "--inputs",   "3",
                                                "--outputs",  "3",      "--patterns", "4"}
                                 << "--generate needs --out.";
        QTest::newRow("zero patterns")
            << QStringList{"--generate", "random",     "--inputs", "3",     "--outputs",
                           "3",          "--patterns", "0",        "--out", "x.net"}
            << "--patterns needs a whole number from 1 to 32767, not \"0\".";
        QTest::newRow("too many inputs")
            << QStringList{"--generate", "random",     "--inputs", "32768", "--outputs",
                           "3",          "--patterns", "1",        "--out", "x.net"}
            << "--inputs needs a whole number from 1 to 32767";
        // A training option is refused by name, quoted back in the message.
        QTest::newRow("a training option")
            << (QStringList{"--generate", "random", "--rate", "0.1"} + rest) << "not \"--rate\"";
        // --batch and --generate each choose a command, and the second one seen is the one
        // refused.
        QTest::newRow("with --batch")
            << (QStringList{"--batch", "a.net", "--generate", "random"} + rest) << "not \"--batch\".";
        QTest::newRow("a seed below zero")
            << (QStringList{"--generate", "random", "--seed", "-1"} + rest) << "--seed needs a whole number";
        QTest::newRow("twice") << (QStringList{"--generate", "random", "--generate", "onehot"} + rest)
                               << "--generate is given twice.";
        // Exemplar rows start from this base and add only some of prototypes, per-prototype and
        // noise, to show which are required.
        const QStringList exemplars{"--generate", "exemplars", "--inputs", "8",
                                    "--outputs",  "2",         "--out",    "e.net"};
        QTest::newRow("exemplars without prototypes")
            << (exemplars + QStringList{"--per-prototype", "3", "--noise", "0.1"})
            << "--generate needs --prototypes.";
        QTest::newRow("exemplars without noise")
            << (exemplars + QStringList{"--prototypes", "2", "--per-prototype", "3"})
            << "--generate needs --noise.";
        // With exemplars the pattern count follows from prototypes times per-prototype (3 × 4
        // gives 12 further on), so --patterns is refused.
        QTest::newRow("exemplars counted by patterns")
            << (exemplars +
                QStringList{"--prototypes", "2", "--per-prototype", "3", "--noise", "0.1", "--patterns", "6"})
            << "leave out --patterns.";
        QTest::newRow("exemplars' noise above 1")
            << (exemplars + QStringList{"--prototypes", "2", "--per-prototype", "3", "--noise", "1.5"})
            << "noise must be a number from 0 to 1";
        QTest::newRow("prototypes of random patterns")
            << (QStringList{"--generate", "random", "--prototypes-out", "p.net"} + rest)
            << "--prototypes-out goes with --generate exemplars.";
        QTest::newRow("a coding of another kind")
            << (QStringList{"--generate", "random", "--coding", "bipolar"} + rest) << "--coding is 01 or pm1";
        // A value missing never takes the next option as its value (nor as the file written).
        QTest::newRow("the file name missing before --auto")
            << QStringList{"--generate", "random", "--inputs", "3", "--patterns", "4", "--out", "--auto"}
            << "--out needs a value, not the option --auto (write --out=--auto if that is the value).";
        QTest::newRow("a count missing before the next option")
            << QStringList{"--generate", "random", "--inputs", "--outputs", "3",
                           "--patterns", "4",      "--out",    "x.net"}
            << "--inputs needs a value, not the option --outputs";
        // "-" is taken as the standard output and refused; a file name is required.
        QTest::newRow("the standard output")
            << QStringList{"--generate", "random",     "--inputs", "3",     "--outputs",
                           "3",          "--patterns", "4",        "--out", "-"}
            << "--out writes a file, not the standard output; give it a file name.";
        // Counts must be whole: 2.5 is refused with the value quoted back.
        QTest::newRow("part of a pattern")
            << QStringList{"--generate", "random",     "--inputs", "3",     "--outputs",
                           "3",          "--patterns", "2.5",      "--out", "x.net"}
            << "--patterns needs a whole number from 1 to 32767, not \"2.5\".";
        // 1e12 is read as a number but lies beyond 32767. Compare 1e1 below, which is accepted as
        // 10.
        QTest::newRow("a count beyond any")
            << QStringList{"--generate", "random",     "--inputs", "1e12",  "--outputs",
                           "3",          "--patterns", "4",        "--out", "x.net"}
            << "--inputs needs a whole number from 1 to 32767, not \"1e12\".";
        QTest::newRow("part of a prototype")
            << (exemplars + QStringList{"--prototypes", "2.5", "--per-prototype", "3", "--noise", "0.1"})
            << "--prototypes needs a whole number from 1 to 32767, not \"2.5\".";
        // A per-prototype count of 0 is below the range of 1 to 32767.
        QTest::newRow("no exemplars of each")
            << (exemplars + QStringList{"--prototypes", "2", "--per-prototype", "0", "--noise", "0.1"})
            << "--per-prototype needs a whole number from 1 to 32767, not \"0\".";
        QTest::newRow("the noise missing before the next option")
            << (exemplars +
                QStringList{"--prototypes", "2", "--per-prototype", "3", "--noise", "--seed", "4"})
            << "--noise needs a value, not the option --seed";
        QTest::newRow("the prototypes on the standard output")
            << (exemplars + QStringList{"--prototypes", "2", "--per-prototype", "3", "--noise", "0.1",
                                        "--prototypes-out", "-"})
            << "--prototypes-out writes a file, not the standard output; give it a file name.";
        QTest::newRow("the prototypes' name missing")
            << (exemplars + QStringList{"--prototypes", "2", "--per-prototype", "3", "--noise", "0.1",
                                        "--prototypes-out", "--auto"})
            << "--prototypes-out needs a value, not the option --auto";
        // --auto is a flag, and giving it a value through '=' is refused.
        QTest::newRow("a flag with a value") << (QStringList{"--generate", "random", "--auto=yes"} + rest)
                                             << "--auto takes no value, not \"yes\".";
    }
    void commandLinesThatAreRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, says);
        const batch::CommandLine line = batch::ParseCommandLine(arguments);
        QCOMPARE(line.action, batch::Action::UsageError);
        QVERIFY2(line.error.contains(says), qPrintable(line.error));
        // Every refusal is one sentence ending with a full stop.
        QVERIFY2(line.error.endsWith(QLatin1Char('.')), qPrintable(line.error));
    }

    void commandLinesThatAreUnderstood() {
        // This mixes the "--name=value" and "--name value" forms. The seed is the largest 64-bit
        // unsigned value, and --auto takes the 16 outputs from the inputs.
        auto line = batch::ParseCommandLine({"--generate=overlap:0.25", "--inputs", "16", "--patterns=5",
                                             "--seed", "18446744073709551615", "--auto", "--out", "o.net"});
        QCOMPARE(line.action, batch::Action::Generate);
        const problems::GenerateRequest& r = line.generate.request;
        QCOMPARE(r.kind, problems::Generator::Overlap);
        QCOMPARE(r.overlap, 0.25);
        QCOMPARE(r.inputs, 16);
        QCOMPARE(r.outputs, 16);
        QCOMPARE(r.patterns, 5);
        QCOMPARE(r.seed, std::uint64_t(18446744073709551615ULL));
        QVERIFY(r.autoAssociative);
        QCOMPARE(line.generate.out, QStringLiteral("o.net"));
        // No --seed is given here, so the seed defaults to 1, and without --auto the request is
        // hetero-associative.
        line = batch::ParseCommandLine({"--generate", "hadamard", "--inputs", "8", "--outputs", "4",
                                        "--patterns", "4", "--out", "h.net"});
        QCOMPARE(line.action, batch::Action::Generate);
        QCOMPARE(line.generate.request.seed, std::uint64_t(1));
        QVERIFY(!line.generate.request.autoAssociative);
        // Whole numbers are read alike in every command: 1e1 is 10; a value that starts with "--"
        // is taken when written after its '='.
        line = batch::ParseCommandLine(
            {"--generate", "random", "--inputs", "1e1", "--outputs=4", "--patterns", "3", "--out=--auto"});
        // The count is read as a whole number after its exponent: 1e1 gives 10. "--out=--auto"
        // makes "--auto" the file name instead of setting the flag.
        QCOMPARE(line.action, batch::Action::Generate);
        QCOMPARE(line.generate.request.inputs, 10);
        QCOMPARE(line.generate.out, QString("--auto"));
        QVERIFY(!line.generate.request.autoAssociative);
    }

    // The program writes what the generator makes, byte for byte as the problem's writer, and
    // the file loads back to the same bits.
    void theFileIsTheGeneratorsProblem() {
        QTemporaryDir dir;
        const QString path = dir.filePath("random.net");
        // The real program is run so that its status and streams are checked as a shell would see
        // them.
        const Outcome o = Program({"--generate", "random", "--inputs", "12", "--outputs", "5", "--patterns",
                                   "7", "--seed", "42", "--out", path});
        QVERIFY2(o.status == 0, qPrintable(o.err));
        QCOMPARE(o.err, QString());
        // The summary names the file without its directory, followed by the three counts.
        QCOMPARE(o.out, QStringLiteral("random.net: 7 patterns, 12 inputs, 5 outputs\n"));
        // In this brace order the request holds kind, inputs, outputs, patterns and seed, the same
        // values as the command line.
        auto made = problems::Generate({problems::Generator::Random, 12, 5, 7, 42});
        // Generate returns a variant that holds a Problem on success.
        QVERIFY(std::holds_alternative<problems::Problem>(made));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file must be exactly the problem's own NetText, byte for byte.
        QCOMPARE(file.readAll().toStdString(), problems::NetText(std::get<problems::Problem>(made)));
        auto loaded = problems::LoadProblem(path.toStdString());
        QVERIFY(std::holds_alternative<problems::Problem>(loaded));
        // Loading the file back gives the same bits as the generated problem.
        QVERIFY(std::get<problems::Problem>(loaded).SameBits(std::get<problems::Problem>(made)));
    }

    // A count of one is said in the singular, each count on its own.
    void aCountOfOneIsSingular() {
        QTemporaryDir dir;
        const Outcome o = Program({"--generate", "random", "--inputs", "6", "--outputs", "1", "--patterns",
                                   "1", "--seed", "3", "--out", dir.filePath("one.net")});
        QVERIFY2(o.status == 0, qPrintable(o.err));
        // "pattern" and "output" are singular for their count of 1, while "inputs" stays plural
        // for 6.
        QCOMPARE(o.out, QStringLiteral("one.net: 1 pattern, 6 inputs, 1 output\n"));
    }

    // Exemplars and their prototypes are written together, each the generator's problem; 0/1
    // coding writes the same draws with 0 for -1.
    void exemplarsAndTheirPrototypesAreWrittenTogether() {
        QTemporaryDir dir;
        // Two files in the same directory: the exemplars and the prototypes behind them.
        const QString exemplars = dir.filePath("ex.net"), prototypes = dir.filePath("protos.net");
        const Outcome o = Program(
            {"--generate",       "exemplars", "--inputs", "16",     "--outputs", "4", "--prototypes", "3",
             "--per-prototype",  "4",         "--noise",  "0.2",    "--seed",    "9", "--coding",     "01",
             "--prototypes-out", prototypes,  "--out",    exemplars});
        QVERIFY2(o.status == 0, qPrintable(o.err));
        // 3 prototypes with 4 exemplars each give the 12 patterns of ex.net, and protos.net holds
        // the 3 prototypes.
        QCOMPARE(o.out, QStringLiteral("ex.net: 12 patterns, 16 inputs, 4 outputs\n"
                                       "protos.net: 3 patterns, 16 inputs, 4 outputs\n"));
        // The patterns field is 0 because exemplars are counted by prototypes and per-prototype
        // instead.
        problems::GenerateRequest r{problems::Generator::Exemplars, 16, 4, 0, 9};
        r.prototypes = 3;
        r.perPrototype = 4;
        r.noise = 0.2;
        r.coding = problems::Coding::ZeroOne;
        // Both outputs come from the same request, each compared with its own generator call.
        for (const auto& [path, made] : {std::pair{exemplars, problems::Generate(r)},
                                         std::pair{prototypes, problems::GeneratePrototypes(r)}}) {
            QVERIFY(std::holds_alternative<problems::Problem>(made));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll().toStdString(), problems::NetText(std::get<problems::Problem>(made)));
        }
        // One output over the other is refused before anything is written.
        const Outcome same =
            Program({"--generate", "exemplars", "--inputs", "16", "--outputs", "4", "--prototypes", "3",
                     "--per-prototype", "4", "--noise", "0.2", "--prototypes-out", dir.filePath("one.net"),
                     "--out", dir.filePath("one.net")});
        // Giving both outputs the same path ends with status 2, and no file of that name is left.
        QCOMPARE(same.status, 2);
        QVERIFY(!QFile::exists(dir.filePath("one.net")));
    }

    // Each row gives arguments, the exit status and a fragment of standard error. @DIR@ becomes
    // the temporary directory in the test slot.
    void exitStatusesOfTheProgram_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("stderrHas");
        // Sizes for the rows whose kind and output come first.
        const QStringList sizes = {"--inputs", "8", "--outputs", "8", "--patterns", "4"};
        QTest::newRow("impossible") << (QStringList{"--generate", "hadamard", "--inputs", "6", "--outputs",
                                                    "8", "--patterns", "2", "--out", "@DIR@/h.net"})
                                    << 2 << "is not one.";
        QTest::newRow("no such folder")
            << (QStringList{"--generate", "onehot", "--out", "@DIR@/no/h.net"} + sizes) << 2
            << "does not exist; create it first.";
        // The temporary directory itself as the output path, which exists as a directory.
        QTest::newRow("a directory") << (QStringList{"--generate", "onehot", "--out", "@DIR@"} + sizes) << 2
                                     << "cannot be saved: A directory of that name exists.";
        // Measured before anything is made: no machine holds 32767 x 65534 values as a problem.
        QTest::newRow("larger than the machine")
            << QStringList{"--generate", "random",     "--inputs", "32767", "--outputs",
                           "32767",      "--patterns", "32767",    "--out", "@DIR@/h.net"}
            << 2 << "Out of memory error: this would hold about";
        // read-only.net is made by the test slot with only owner-read permission before each row.
        QTest::newRow("an existing file that may not be written")
            << (QStringList{"--generate", "onehot", "--out", "@DIR@/read-only.net"} + sizes) << 2
            << "cannot be saved: Permission denied.";
        // The empty fragment is contained in any stderr, so this row checks only the status and
        // that h.net exists.
        QTest::newRow("written") << (QStringList{"--generate", "onehot", "--out", "@DIR@/h.net"} + sizes) << 0
                                 << "";
    }
    void exitStatusesOfTheProgram() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, stderrHas);
        QTemporaryDir dir;
        // Each @DIR@ becomes the directory's path.
        for (QString& a : arguments)
            a.replace(QStringLiteral("@DIR@"), dir.path());
        {
            // read-only.net is made for every row, and its contents are checked after the run, so
            // no row may overwrite it.
            QFile readOnly(dir.filePath("read-only.net"));
            QVERIFY(readOnly.open(QIODevice::WriteOnly));
            readOnly.write("KEEP");
        }
        // With only the owner able to read it, the program's save to this file is refused with
        // Permission denied.
        QVERIFY(QFile::setPermissions(dir.filePath("read-only.net"), QFileDevice::ReadOwner));
        // Root bypasses file permissions, so the permission row cannot fail as expected there and
        // is skipped.
        if (::geteuid() == 0 &&
            QByteArray(QTest::currentDataTag()) == "an existing file that may not be written")
            QSKIP("root may write any file");
        QElapsedTimer timer;
        timer.start();
        const Outcome o = Program(arguments);
        // A refusal comes before any work, for a request of the largest sizes too.
        if (status == 2) QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY2(o.status == status, qPrintable(o.out + o.err));
        QVERIFY2(o.err.contains(stderrHas), qPrintable(o.err));
        // Nothing is written when the request is refused.
        QCOMPARE(QFile::exists(dir.filePath("h.net")), status == 0);
        // The read-only file keeps its four bytes in every row.
        QFile kept(dir.filePath("read-only.net"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("KEEP"));
    }

    // Ctrl+C ends --generate as it ends every command, by its signal, even when the parent
    // started it with the signal ignored (as a script in the background does): the problem is
    // written whole or not at all. The request is large enough to take a while.
    void anInterruptionEndsItEvenWhenIgnoredByTheParent() {
        // posix_spawn is used here instead of QProcess so that the child starts with SIGINT
        // ignored, as it inherits across exec.
        QTemporaryDir dir;
        // encodeName gives the path in the file system's own encoding for the raw argv.
        const QByteArray out = QFile::encodeName(dir.filePath("big.net"));
        std::vector<QByteArray> words{QByteArray(MNEMRA_PROGRAM),
                                      "--generate",
                                      "random",
                                      "--inputs",
                                      "32767",
                                      "--outputs",
                                      "32767",
                                      "--patterns",
                                      "600",
                                      "--out",
                                      out};
        // argv points into the QByteArrays in words, which must outlive the spawn, and ends with
        // nullptr as execve requires.
        std::vector<char*> argv;
        for (QByteArray& w : words)
            argv.push_back(w.data());
        argv.push_back(nullptr);
        // SIGINT is ignored only around the spawn and restored right after, so this test process
        // keeps its own handling.
        const auto previous = std::signal(SIGINT, SIG_IGN); // inherited by the child as ignored
        pid_t pid = 0;
        const int spawned = ::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
        std::signal(SIGINT, previous);
        QCOMPARE(spawned, 0);
        int status = 0;
        // If the test ends early, by failure or skip, while the child still runs, it is killed and
        // reaped, so no 32767-wide generator is left running.
        const auto reap = qScopeGuard([&] {
            if (pid != 0 && ::waitpid(pid, &status, WNOHANG) == 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
            }
        });
        // The handler is the program's own once it is set: SigCgt holds SIGINT's bit.
        auto caught = [pid] {
            // /proc/PID/status is Linux-specific. Its SigCgt line is a hexadecimal mask with bit
            // (signal − 1) set for each caught signal.
            QFile file(QStringLiteral("/proc/%1/status").arg(pid));
            if (!file.open(QIODevice::ReadOnly)) return false;
            for (const QByteArray& line : file.readAll().split('\n'))
                if (line.startsWith("SigCgt:"))
                    return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGINT - 1) & 1) != 0;
            return false;
        };
        // This waits up to 20 seconds until the child has installed its SIGINT handler, or has
        // already exited.
        QTRY_VERIFY_WITH_TIMEOUT(caught() || ::waitpid(pid, &status, WNOHANG) != 0, 20000);
        // A child that finished first cannot be interrupted. Setting pid to 0 keeps the guard from
        // waiting on it again.
        if (::waitpid(pid, &status, WNOHANG) != 0) {
            pid = 0;
            QSKIP("the problem was made before it could be interrupted");
        }
        // The signal is sent only once the handler is in place, so the program's own handling is
        // tested, not the ignored disposition.
        QCOMPARE(::kill(pid, SIGINT), 0);
        QCOMPARE(::waitpid(pid, &status, 0), pid);
        // The child has been reaped, so the guard must not touch this pid.
        pid = 0;
        // An exit status of 0 means the save completed before the signal took effect.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) QSKIP("the problem was saved as the signal came");
        QVERIFY2(WIFSIGNALED(status), qPrintable(QStringLiteral("exit status %1").arg(WEXITSTATUS(status))));
        // The program must end by SIGINT itself, not by an exit code, despite having started with
        // SIGINT ignored.
        QCOMPARE(WTERMSIG(status), SIGINT);
        // Nothing half made: the problem whole (the save was under way) or no file at all.
        const QStringList left =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QVERIFY2(left.isEmpty() || left == QStringList{"big.net"}, qPrintable(left.join(' ')));
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(GenerateTest)
#include "test_generate.moc"
