// The command line and the batch mode: the report equals the screens' (one expected file for
// both), the SSE history reads back from its CSV, failures leave existing files alone, several
// files get their own outputs, and the program's exit statuses without any display.
#include "batch_mode.h"
#include "command_line.h"
#include "folder_entries.h"
#include "option_table.h"

#include "network_state.h"
#include "physical_memory.h"
#include "sweep.h"
#include "sweep_chart.h"
#include "worker_threads.h"

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one. Checks that must tell the two apart use QFile::exists.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed open marks the test failed and returns from this helper only; the calling test function
// goes on with its next check.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The status stays -1 only if nothing assigned it, which Batch always does.
struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// Runs the command line in this process and maps the actions to the program's statuses: 2 for a
// usage error, 0 for help or version (with no output captured), and otherwise RunBatch's own
// status. RunBatch works on the shared mnemra::State(), so each call overwrites what later checks
// read, such as EpochCount.
Outcome Batch(const QStringList& arguments) {
    Outcome o;
    const batch::CommandLine line = batch::ParseCommandLine(arguments);
    if (line.action != batch::Action::Batch) {
        o.status = line.action == batch::Action::UsageError ? 2 : 0;
        o.err = line.error;
        return o;
    }
    // Both streams write into the Outcome's strings, so a test compares the exact text the program
    // would print.
    QTextStream out(&o.out), err(&o.err);
    o.status = batch::RunBatch(line.options, mnemra::State(), out, err);
    return o;
}

// Delta at rate 2 on inputs of 10 overflows within a few epochs.
const QByteArray Diverging = "2, 0, 2, 2\n10, 10\n10, -10\n1, 2\n-1, 0\n";

// Date and time lines compared by their shape only.
QString Stamped(const QByteArray& report) {
    // The regex takes everything on a date or time line up to its CR CR LF and turns it into a
    // '*'. Example: "Date Of Analysis: anything\r\r\n" becomes "Date Of Analysis: *\r\r\n", so two
    // reports made at different moments compare equal. Latin-1 maps every byte to one character,
    // so no byte is lost in the conversion.
    static const QRegularExpression stamp(QStringLiteral("(Date|Time) Of Analysis: [^\r]*\r\r\n"));
    QString text = QString::fromLatin1(report);
    text.replace(stamp, QStringLiteral("\\1 Of Analysis: *\r\r\n"));
    return text;
}

// The program as a user's shell starts it: every signal at its default, the arguments as bytes
// (a name need not be UTF-8), in folder, after setup (shell commands such as a ulimit) when
// given. Its standard output goes to a file, to /dev/full, nowhere (closed) or into a pipe whose
// reader is gone.
enum class StandardOutput { File, Full, Closed, ReaderGone };
// Raw waitpid status, decoded by callers with WIFEXITED, WEXITSTATUS, WIFSIGNALED and WTERMSIG. It
// stays -1 when the spawn failed or the pipe could not be made, and is set to -1 after a kill on
// timeout.
struct Ran {
    int status = -1; // as waitpid gives it
    QByteArray out;
    QByteArray err;
    qint64 milliseconds = 0;
};
// Output and error go to files in a scratch folder of their own, so they are read only after the
// program has ended and nothing blocks on a full pipe.
Ran RunProgram(const QByteArray& folder, const QByteArrayList& arguments, const QByteArray& setup = {},
               StandardOutput output = StandardOutput::File, const QByteArray& tmpdir = {}) {
    Ran ran;
    QTemporaryDir streams;
    const QByteArray outFile = QFile::encodeName(streams.filePath("out")),
                     errFile = QFile::encodeName(streams.filePath("err"));
    // The shell script changes to $MNEMRA_FOLDER and exits 99 if it cannot, then runs setup, then
    // execs "$@". "sh" fills $0 and the program with its arguments fill "$@". The folder comes
    // from the environment, so its bytes need no quoting inside the script.
    std::vector<QByteArray> words{"/bin/sh", "-c",
                                  "cd \"$MNEMRA_FOLDER\" || exit 99; " + setup + "\nexec \"$@\"", "sh",
                                  MNEMRA_PROGRAM};
    for (const QByteArray& a : arguments)
        words.push_back(a);
    std::vector<char*> argv;
    for (QByteArray& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    // Starts from this process's environment minus both display variables, so the program never
    // reaches a screen.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("MNEMRA_FOLDER", QFile::decodeName(folder));
    if (!tmpdir.isEmpty()) env.insert("TMPDIR", QFile::decodeName(tmpdir));
    std::vector<QByteArray> env8;
    for (const QString& e : env.toStringList())
        env8.push_back(QFile::encodeName(e));
    // The raw bytes are added after the entries Qt rebuilt from strings, so the folder's name
    // reaches the shell byte for byte even when it is not UTF-8.
    env8.push_back("MNEMRA_FOLDER=" + folder); // the bytes themselves, after Qt's copy
    std::vector<char*> envp;
    for (QByteArray& e : env8)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // -1 marks that no pipe was made, so the write end is closed later only when this case opened
    // one.
    int pipeEnds[2] = {-1, -1};
    switch (output) {
    case StandardOutput::File:
        // O_CREAT without O_TRUNC is enough, since the streams folder is new and empty.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.constData(), O_WRONLY | O_CREAT,
                                         0644);
        break;
    case StandardOutput::Full:
        // Every write to /dev/full fails with ENOSPC, which shows what happens when the program's
        // standard output cannot be written.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
        break;
    case StandardOutput::Closed:
        // The program starts with descriptor 1 closed; the rows expect "Bad file descriptor" from
        // its first write.
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
        break;
    case StandardOutput::ReaderGone:
        // The read end is closed before the spawn, so the program's first write to standard output
        // raises SIGPIPE, whose default action is restored below. If pipe fails, the default Ran
        // is returned with status -1.
        if (::pipe(pipeEnds) != 0) return ran;
        ::close(pipeEnds[0]);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        // The child's extra copy of the write end is closed after the dup2, so descriptor 1 is the
        // only one it holds.
        posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
        break;
    }
    // Standard error always goes to its file, whatever case was chosen for standard output.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.constData(), O_WRONLY | O_CREAT, 0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all;
    sigemptyset(&all);
    // The test runner may ignore or handle these signals, and a spawned child would inherit that.
    // Resetting them to default, with an empty mask, makes the program react to SIGPIPE or SIGXFSZ
    // as it would under a shell.
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ})
        sigaddset(&all, signalNumber);
    posix_spawnattr_setsigdefault(&attributes, &all);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    // Without these flags posix_spawn ignores the default set and the mask given above.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    // argv[0] is the path /bin/sh itself: posix_spawn does not search PATH.
    const int spawned = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // The parent's write end is closed whether the spawn worked or not, so the pipe has no writer
    // but the child.
    if (pipeEnds[1] >= 0) ::close(pipeEnds[1]);
    if (spawned != 0) return ran;
    int status = 0;
    pid_t ended = 0;
    // Polls with WNOHANG between short waits so Qt's event loop keeps running. After 120 seconds
    // the child is killed and reaped, and the status becomes -1.
    while ((ended = ::waitpid(pid, &status, WNOHANG)) == 0 && timer.elapsed() < 120000)
        QTest::qWait(20);
    if (ended == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        status = -1;
    }
    ran.milliseconds = timer.elapsed();
    ran.status = status;
    // The stream files are read only after the child has been reaped, so they hold everything it
    // wrote.
    ran.out = ReadAll(streams.filePath("out"));
    ran.err = ReadAll(streams.filePath("err"));
    return ran;
}

using batch::testing::EntryBytes;

// Opens by the path's own bytes with open(2), where QFile would go through a decoded name that may
// be another file. An unopenable path gives an empty array.
QByteArray ReadBytes(const QByteArray& path) {
    QByteArray bytes;
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0) return bytes;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, n);
    ::close(fd);
    return bytes;
}

// Truncates an existing file and expects the whole content to be taken by a single write, which
// holds for the small files written here.
void WriteBytes(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);
}

} // namespace

// dir_ is one temporary folder shared by every slot, so each test picks file names no other test
// uses or relies on.
class BatchTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    // Each row must be refused by ParseCommandLine as a usage error; the wording is checked in
    // refusalsNameTheOptionAndItsValue.
    void commandLinesThatAreNotUnderstood_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown option") << QStringList{"--frobnicate"};
        QTest::newRow("a file without --batch") << QStringList{"orthogonal.net"};
        QTest::newRow("an option without --batch") << QStringList{"--rate", "0.5"};
        QTest::newRow("--batch without a file") << QStringList{"--batch"};
        QTest::newRow("unknown option in a batch") << QStringList{"--batch", "a.net", "--speed", "2"};
        QTest::newRow("a value missing") << QStringList{"--batch", "a.net", "--rate"};
        // CNumber rejects group separators, so "0,5" is no number at all rather than 5.
        QTest::newRow("a locale's decimal comma") << QStringList{"--batch", "a.net", "--rate", "0,5"};
        // It looks like a thousands group, and was read as 2.
        QTest::newRow("a decimal comma before three digits")
            << QStringList{"--batch", "a.net", "--rate", "0,002"};
        QTest::newRow("a thousands separator") << QStringList{"--batch", "a.net", "--max-epochs", "1,000"};
        QTest::newRow("not a number") << QStringList{"--batch", "a.net", "--max-epochs", "many"};
        QTest::newRow("not finite") << QStringList{"--batch", "a.net", "--min-sse", "inf"};
        QTest::newRow("unknown rule") << QStringList{"--batch", "a.net", "--rule", "oja"};
        // The digits name the boxes 0 to 6, as "0123456" ticking all seven shows below, so 7 names
        // no box.
        QTest::newRow("section 7") << QStringList{"--batch", "a.net", "--sections", "127"};
        QTest::newRow("a section misspelt") << QStringList{"--batch", "a.net", "--sections", "input,general"};
        QTest::newRow("a section's design name")
            << QStringList{"--batch", "a.net", "--sections", "Check1(0)"};
        QTest::newRow("an empty section name")
            << QStringList{"--batch", "a.net", "--sections", "inputs,,errors"};
        QTest::newRow("digits among names") << QStringList{"--batch", "a.net", "--sections", "inputs,3"};
        QTest::newRow("names without commas")
            << QStringList{"--batch", "a.net", "--sections", "inputs errors"};
        QTest::newRow("chart of another kind") << QStringList{"--batch", "a.net", "--chart", "c.jpg"};
        QTest::newRow("an option twice") << QStringList{"--batch", "a.net", "--rate", "1", "--rate=2"};
        QTest::newRow("empty report name") << QStringList{"--batch", "a.net", "--report="};
        const QStringList sweep{"--batch", "a.net", "--sweep-csv", "s.csv", "--sweep"};
        QTest::newRow("unknown damage") << sweep + QStringList{"bend"};
        QTest::newRow("damage misspelt") << sweep + QStringList{"lesion_smallest"};
        // --levels takes FIRST:LAST:STEP, so two parts are too few.
        QTest::newRow("two levels") << sweep + QStringList{"flip", "--levels", "0:1"};
        QTest::newRow("a level not a number") << sweep + QStringList{"flip", "--levels", "0:x:0.1"};
        QTest::newRow("a fraction above 1") << sweep + QStringList{"lesion", "--levels", "0:1.5:0.5"};
        QTest::newRow("a step of 0") << sweep + QStringList{"noise", "--levels", "0:1:0"};
        QTest::newRow("levels backwards") << sweep + QStringList{"noise", "--levels", "1:0:0.1"};
        // --trials is a Whole with a least of 1, so 0 and 2.5 both fail before the sweep sees
        // them.
        QTest::newRow("no trials") << sweep + QStringList{"zero", "--trials", "0"};
        QTest::newRow("part of a trial") << sweep + QStringList{"zero", "--trials", "2.5"};
        QTest::newRow("a negative seed") << sweep + QStringList{"zero", "--seed", "-1"};
        // One more than 2^64 - 1, so toULongLong overflows and the CNumber path refuses a value
        // above 2^53.
        QTest::newRow("a seed beyond 64 bits")
            << sweep + QStringList{"zero", "--seed", "18446744073709551616"};
        QTest::newRow("a sweep without its CSV") << QStringList{"--batch", "a.net", "--sweep", "flip"};
        QTest::newRow("a sweep CSV without a sweep")
            << QStringList{"--batch", "a.net", "--sweep-csv", "s.csv"};
        QTest::newRow("a seed without a sweep") << QStringList{"--batch", "a.net", "--seed", "4"};
        const QStringList compare{"--batch", "a.net", "--compare"};
        QTest::newRow("a comparison of no run") << compare;
        QTest::newRow("a run without --compare") << QStringList{"--batch", "a.net", "--run", "hebb:0.1"};
        QTest::newRow("a run without its rate") << compare + QStringList{"--run", "hebb"};
        QTest::newRow("a run of no known rule") << compare + QStringList{"--run", "oja:0.1"};
        QTest::newRow("a run's rate not a number") << compare + QStringList{"--run", "delta:fast"};
        QTest::newRow("a run's rate with a comma") << compare + QStringList{"--run", "delta:0,5"};
        QTest::newRow("a run of three parts") << compare + QStringList{"--run", "delta:0.1:2"};
        QTest::newRow("a run named empty") << compare + QStringList{"--run="};
        QTest::newRow("a comparison with --rule")
            << compare + QStringList{"--run", "hebb:0.1", "--rule", "delta"};
        QTest::newRow("a comparison with --rate")
            << compare + QStringList{"--run", "hebb:0.1", "--rate", "1"};
        QTest::newRow("a comparison with a report")
            << compare + QStringList{"--run", "hebb:0.1", "--report", "r.txt"};
        QTest::newRow("--compare twice") << compare + QStringList{"--run", "hebb:0.1", "--compare"};
        // Builds runs delta:0.1 to delta:0.10 so that the comparison holds ten runs, a number the
        // parser refuses.
        QStringList ten = compare;
        for (int n = 1; n <= 10; ++n)
            ten << "--run" << QStringLiteral("delta:0.%1").arg(n);
        QTest::newRow("ten runs") << ten;
        QTest::newRow("a sweep chart without a sweep")
            << QStringList{"--batch", "a.net", "--sweep-chart", "s.png"};
        QTest::newRow("a sweep chart of another kind")
            << sweep + QStringList{"flip", "--sweep-chart", "s.jpg"};
        QTest::newRow("a test file without its CSV") << QStringList{"--batch", "a.net", "--test", "t.net"};
        QTest::newRow("a test CSV without its file")
            << QStringList{"--batch", "a.net", "--test-csv", "t.csv"};
        QTest::newRow("a stages CSV without later files")
            << QStringList{"--batch", "a.net", "--then-csv", "s.csv"};
        QTest::newRow("a later file without a name") << QStringList{"--batch", "a.net", "--then="};
        QTest::newRow("later files in a comparison")
            << QStringList{"--batch", "a.net", "--compare", "--run", "hebb:0.1", "--then", "b.net"};
        QTest::newRow("a test file in a comparison") << QStringList{
            "--batch", "a.net", "--compare", "--run", "hebb:0.1", "--test", "t.net", "--test-csv", "t.csv"};
    }
    // Only the action and a non-empty sentence are checked here; no row depends on the exact
    // wording.
    void commandLinesThatAreNotUnderstood() {
        QFETCH(QStringList, arguments);
        const auto line = batch::ParseCommandLine(arguments);
        QCOMPARE(line.action, batch::Action::UsageError);
        QVERIFY(!line.error.isEmpty());
    }

    // Each value is checked by the option table before anything else: the sentence names the
    // option and echoes the value as typed.
    void refusalsNameTheOptionAndItsValue_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("sentence");
        // The shared prefix of most rows; each row adds the options under test.
        const QStringList xor_{"--batch", "xor.net"};
        // A value missing never takes the option after it as a file name.
        QTest::newRow("the sweep CSV's name missing")
            << QStringList{"--batch", "correlated.net", "--sweep", "flip", "--sweep-csv", "--seed"}
            << "--sweep-csv needs a value, not the option --seed (write --sweep-csv=--seed if that is the "
               "value).";
        QTest::newRow("the report's name missing")
            << xor_ + QStringList{"--report", "--sections", "all"}
            << "--report needs a value, not the option --sections (write --report=--sections if that is the "
               "value).";
        QTest::newRow("the history's name missing") << xor_ + QStringList{"--sse-csv", "--rule", "delta"}
                                                    << "--sse-csv needs a value, not the option --rule";
        QTest::newRow("a rule missing")
            << xor_ + QStringList{"--rule", "--rate", "1"} << "--rule needs a value, not the option --rate";
        // --print is a Whole from 1 to 2147483647 (2^31 - 1), so 0, -1, 0.5 and 1e12 all fall
        // outside it or are not whole.
        QTest::newRow("no printout") << xor_ + QStringList{"--print", "0"}
                                     << "--print needs a whole number from 1 to 2147483647, not \"0\".";
        QTest::newRow("a printout before the start")
            << xor_ + QStringList{"--print", "-1"}
            << "--print needs a whole number from 1 to 2147483647, not \"-1\".";
        QTest::newRow("half a printout") << xor_ + QStringList{"--print", "0.5"}
                                         << "--print needs a whole number from 1 to 2147483647, not \"0.5\".";
        QTest::newRow("a printout beyond the count")
            << xor_ + QStringList{"--print", "1e12"}
            << "--print needs a whole number from 1 to 2147483647, not \"1e12\".";
        QTest::newRow("part of an epoch")
            << xor_ + QStringList{"--max-epochs", "1.5"}
            << "--max-epochs needs a whole number from 0 to 2147483647, not \"1.5\".";
        QTest::newRow("epochs beyond the count")
            << xor_ + QStringList{"--max-epochs=1e12"}
            << "--max-epochs needs a whole number from 0 to 2147483647, not \"1e12\".";
        // 1e400 overflows a double to infinity, which CNumber refuses as not finite.
        QTest::newRow("a rate beyond the doubles")
            << xor_ + QStringList{"--rate", "1e400"} << "--rate needs a number, not \"1e400\".";
        // An Output value of "-" is refused by its kind before any file check is made.
        QTest::newRow("the sweep CSV on the standard output")
            << xor_ + QStringList{"--sweep", "flip", "--sweep-csv", "-"}
            << "--sweep-csv writes a file, not the standard output; give it a file name.";
        QTest::newRow("the report on the standard output")
            << xor_ + QStringList{"--report=-"} << "--report writes a file, not the standard output";
        // A pair or triple of numbers is the command's own check, so its sentence quotes the whole
        // value after the option's name.
        QTest::newRow("levels echoed as typed")
            << xor_ + QStringList{"--sweep", "flip", "--sweep-csv", "s.csv", "--levels", "-0.1:1:0.1"}
            << "--levels -0.1:1:0.1: The first level cannot be negative.";
        // 0:1e308:1e305 is finite in every part, yet the sweep's own rule caps the last noise
        // level.
        QTest::newRow("a noise level no response survives")
            << xor_ + QStringList{"--sweep", "noise", "--sweep-csv", "s.csv", "--levels", "0:1e308:1e305"}
            << "--levels 0:1e308:1e305: The levels of noise are multiples of the root mean square: the last "
               "cannot be above 1000000.";
        QTest::newRow("part of a trial")
            << xor_ + QStringList{"--sweep", "flip", "--sweep-csv", "s.csv", "--trials", "1.5"}
            << "--trials needs a whole number from 1 to 100000, not \"1.5\".";
        // The course options through the same table: files read or written, never the next option.
        QTest::newRow("the test file missing before its CSV")
            << xor_ + QStringList{"--test", "--test-csv", "t.csv"}
            << "--test needs a value, not the option --test-csv (write --test=--test-csv if that is the "
               "value).";
        QTest::newRow("the test CSV's name missing")
            << xor_ + QStringList{"--test", "xor.net", "--test-csv", "--rule", "delta"}
            << "--test-csv needs a value, not the option --rule";
        QTest::newRow("the test CSV on the standard output")
            << xor_ + QStringList{"--test", "xor.net", "--test-csv", "-"}
            << "--test-csv writes a file, not the standard output; give it a file name.";
        QTest::newRow("a later file missing before the next")
            << xor_ + QStringList{"--then", "--then", "xor.net"}
            << "--then needs a value, not the option --then";
        QTest::newRow("a later file named by nothing")
            << xor_ + QStringList{"--then="} << "--then needs a file name.";
        QTest::newRow("the stages' CSV on the standard output")
            << xor_ + QStringList{"--then", "xor.net", "--then-csv=-"}
            << "--then-csv writes a file, not the standard output; give it a file name.";
        QTest::newRow("the stages' CSV given twice")
            << xor_ + QStringList{"--then", "xor.net", "--then-csv", "a.csv", "--then-csv", "b.csv"}
            << "--then-csv is given twice.";
        // "10.0000000000000001" reads as the double 10, but WrittenWhole sees the digit 1 after
        // the point and refuses it. A count must be whole as written, not only after rounding.
        QTest::newRow("a count whole only once rounded")
            << xor_ + QStringList{"--print", "10.0000000000000001"}
            << "--print needs a whole number from 1 to 2147483647, not \"10.0000000000000001\".";
        QTest::newRow("trials whole only once rounded")
            << xor_ + QStringList{"--sweep", "flip", "--sweep-csv", "s.csv", "--trials", "2.0000000000000001"}
            << "--trials needs a whole number from 1 to 100000, not \"2.0000000000000001\".";
        // The seed's toULongLong path fails on the point. CNumber gives 5.0, but WrittenWhole
        // refuses the trailing 1, so SeedRefusal is said.
        QTest::newRow("a seed whole only once rounded")
            << xor_ + QStringList{"--sweep", "flip", "--sweep-csv", "s.csv", "--seed", "5.0000000000000001"}
            << "--seed needs a whole number from 0 to 18446744073709551615, not \"5.0000000000000001\".";
        // A single-hyphen spelling of a known option is named as such rather than taken as a file;
        // the sentence offers ./-rate for a real file of that name.
        QTest::newRow("an option with one hyphen") << QStringList{"--batch", "xor.net", "-rate", "0.1"}
                                                   << "\"-rate\" is the option --rate with one hyphen; write "
                                                      "--rate, or ./-rate for a file of that name.";
        QTest::newRow("an option with one hyphen and its value")
            << QStringList{"--batch", "xor.net", "-report=r.txt"}
            << "\"-report=r.txt\" is the option --report with one hyphen";
        // A Flag given with =value is refused, and the value is quoted back.
        QTest::newRow("a flag with a value") << xor_ + QStringList{"--compare=yes", "--run", "hebb:1"}
                                             << "--compare takes no value, not \"yes\".";
        QTest::newRow("a language code missing") << QStringList{"--lang", "--batch", "xor.net"}
                                                 << "--lang needs a language code, such as de or fr.";
        QTest::newRow("a file before --batch")
            << QStringList{"xor.net", "--batch"} << "Unexpected argument \"xor.net\".";
        // A value pasted whole where a word belonged is quoted back cut, its end shown as cut.
        const QString pasted(100000, QLatin1Char('x'));
        const QString cut = QString(77, QLatin1Char('x')) + "...";
        QTest::newRow("a long number cut")
            << xor_ + QStringList{"--rate", pasted} << "--rate needs a number, not \"" + cut + "\".";
        QTest::newRow("a long rule cut")
            << xor_ + QStringList{"--rule=" + pasted} << "--rule is hebb or delta, not \"" + cut + "\".";
        QTest::newRow("a long whole number cut")
            << xor_ + QStringList{"--print", pasted}
            << "--print needs a whole number from 1 to 2147483647, not \"" + cut + "\".";
        QTest::newRow("a long seed cut")
            << xor_ + QStringList{"--sweep", "flip", "--sweep-csv", "s.csv", "--seed", pasted}
            << "--seed needs a whole number from 0 to 18446744073709551615, not \"" + cut + "\".";
        QTest::newRow("a long argument cut")
            << QStringList{pasted, "--batch"} << "Unexpected argument \"" + cut + "\".";
        QTest::newRow("a long flag value cut") << xor_ + QStringList{"--compare=" + pasted, "--run", "hebb:1"}
                                               << "--compare takes no value, not \"" + cut + "\".";
        // Eighty characters are quoted whole.
        QTest::newRow("eighty characters whole")
            << xor_ + QStringList{"--rate", QString(80, QLatin1Char('y'))}
            << "--rate needs a number, not \"" + QString(80, QLatin1Char('y')) + "\".";
        // The theory's options: the kind of update, and the predicted curve only where it is worked out.
        QTest::newRow("an update of no kind")
            << xor_ + QStringList{"--update", "batch"} << "--update is pattern or epoch, not \"batch\".";
        // --predicted-csv needs the Delta rule, whole-epoch updates and no later files; each row
        // breaks one of these and checks its sentence.
        const QStringList predicted{"--predicted-csv", "p.csv"};
        QTest::newRow("a predicted curve of the Hebb rule")
            << xor_ + predicted + QStringList{"--update", "epoch"}
            << "--predicted-csv: The predicted SSE is worked out for the Delta rule only.";
        QTest::newRow("a predicted curve pattern by pattern")
            << xor_ + predicted + QStringList{"--rule", "delta"}
            << "--predicted-csv: The predicted SSE is worked out for whole-epoch updates only.";
        QTest::newRow("a predicted curve after later files")
            << xor_ + predicted + QStringList{"--rule", "delta", "--update", "epoch", "--then", "b.net"}
            << "--predicted-csv: The predicted SSE starts from zero weights";
        // A least-squares sweep CSV is refused without --sweep, as the other sweep outputs are.
        QTest::newRow("a least-squares sweep without a sweep")
            << xor_ + QStringList{"--least-squares-sweep-csv", "l.csv"}
            << "--least-squares-sweep-csv goes with --sweep.";
        QTest::newRow("the least-squares memory in a comparison")
            << xor_ + QStringList{"--compare", "--run", "hebb:0.1", "--least-squares", "l.txt"}
            << "--least-squares does not go with --compare.";
    }
    // startsWith lets a row give only the start of a long sentence, for example without its last
    // clause.
    void refusalsNameTheOptionAndItsValue() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, sentence);
        const auto line = batch::ParseCommandLine(arguments);
        QCOMPARE(line.action, batch::Action::UsageError);
        QVERIFY2(line.error.startsWith(sentence), qPrintable(line.error));
    }

    // Whole numbers are read the same way in every command, the way numbers are: 1e1 is 10.
    void wholeNumbersAreReadAlikeEverywhere() {
        // 1e1 reads as 10 trials and 2e0 as 2 printouts. -0 is accepted as 0 maximum epochs with
        // its sign cleared, which the signbit check confirms.
        auto line = batch::ParseCommandLine({"--batch", "a.net", "--sweep", "flip", "--sweep-csv", "s.csv",
                                             "--trials", "1e1", "--print", "2e0", "--max-epochs", "-0"});
        QVERIFY2(line.action == batch::Action::Batch, qPrintable(line.error));
        QCOMPARE(line.options.sweep->trials, 10);
        QCOMPARE(line.options.print, 2.0);
        QCOMPARE(line.options.maxEpochs, 0.0);
        QVERIFY(!std::signbit(line.options.maxEpochs));
        line = batch::ParseCommandLine({"--capacity", "--inputs", "4", "--outputs", "4", "--max-patterns",
                                        "4", "--trials", "1e1", "--capacity-csv", "c.csv"});
        QVERIFY2(line.action == batch::Action::Capacity, qPrintable(line.error));
        QCOMPARE(line.capacity.settings.trials, 10);
        // A value that starts with "--" is taken after its '='.
        line = batch::ParseCommandLine({"--batch", "a.net", "--report=--x.txt"});
        QCOMPARE(line.action, batch::Action::Batch);
        QCOMPARE(line.options.report, QString("--x.txt"));
    }

    // A seed is written as every other whole number may be, and reaches 2^64 - 1 in digits.
    void seedsAreWrittenAsWholeNumbersAre_data() {
        // Example "2.50e1": WrittenWhole collects the digits "250", the point after 1, and
        // exponent 1, so whole = 2 and digit 2 is '0'. CNumber gives 25.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qulonglong>("seed");
        QTest::newRow("digits") << "42" << 42ULL;
        QTest::newRow("an exponent") << "1e3" << 1000ULL;
        QTest::newRow("a point") << "1.0" << 1ULL;
        QTest::newRow("a plus") << "+5" << 5ULL;
        QTest::newRow("an exponent past the point") << "2.50e1" << 25ULL;
        // Only the digits path reaches this value; a double cannot hold 2^64 - 1 exactly.
        QTest::newRow("the largest") << "18446744073709551615" << 18446744073709551615ULL;
    }
    // The same typed seed goes through a sweep and through --generate, so both commands must read
    // seeds with one reader.
    void seedsAreWrittenAsWholeNumbersAre() {
        QFETCH(QString, typed);
        QFETCH(qulonglong, seed);
        const auto line = batch::ParseCommandLine(
            {"--batch", "a.net", "--sweep", "flip", "--sweep-csv", "s.csv", "--seed", typed});
        QVERIFY2(line.action == batch::Action::Batch, qPrintable(line.error));
        QCOMPARE(line.options.sweep->seed, std::uint64_t(seed));
        const auto generate = batch::ParseCommandLine({"--generate", "random", "--inputs", "2", "--patterns",
                                                       "2", "--auto", "--out", "g.net", "--seed", typed});
        QVERIFY2(generate.action == batch::Action::Generate, qPrintable(generate.error));
        QCOMPARE(generate.generate.request.seed, std::uint64_t(seed));
    }

    // The environment's thread count and --lang are refused when they are none: the run would go
    // on in English, or on every core, without the student knowing why.
    void settingsOfTheEnvironmentThatAreNone_data() {
        // An empty value means the variable is removed, so only --lang is under test in that row.
        QTest::addColumn<QString>("threads"); // MNEMRA_THREADS; empty: unset
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("sentence");
        const QStringList run{"--batch", MNEMRA_CYCLE_DATA "/cycle.net", "--max-epochs", "1"};
        QTest::newRow("no threads") << "0" << run
                                    << "MNEMRA_THREADS is a whole number from 1 to 256, not \"0\".";
        QTest::newRow("threads not a number") << "abc" << run << "not \"abc\".";
        QTest::newRow("too many threads") << "257" << run << "not \"257\".";
        // The generate command reads MNEMRA_THREADS too. Its output path is in a folder that does
        // not exist, so nothing can be created either way.
        QTest::newRow("threads for a problem")
            << "-1" << QStringList{"--generate", "random", "--inputs",          "2", "--patterns", "2",
                                   "--auto",     "--out",  "/nonexistent/g.net"}
            << "not \"-1\".";
        QTest::newRow("a language with no texts")
            << "" << run + QStringList{"--lang", "xx"} << "--lang is en, de or fr, not \"xx\".";
    }
    void settingsOfTheEnvironmentThatAreNone() {
        QFETCH(QString, threads);
        QFETCH(QStringList, arguments);
        QFETCH(QString, sentence);
        // Runs the real program, since MNEMRA_THREADS is read from its environment and --lang
        // before the command line is parsed.
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (threads.isEmpty())
            env.remove("MNEMRA_THREADS");
        else
            env.insert("MNEMRA_THREADS", threads);
        program.setProcessEnvironment(env);
        program.start(MNEMRA_PROGRAM, arguments);
        QVERIFY(program.waitForFinished(60000));
        const QString err = QString::fromUtf8(program.readAllStandardError());
        // Both kinds of refusal exit with 2, with the program's name first on standard error and
        // nothing on standard output.
        QCOMPARE(program.exitCode(), 2);
        QVERIFY2(err.startsWith("mnemra-razu: ") && err.contains(sentence), qPrintable(err));
        QCOMPARE(program.readAllStandardOutput(), QByteArray());
    }

    // A file of no patterns has nothing to recall: its sweep is a failure that says so, not a
    // curve of 0 of 0 at every level.
    void aSweepOfNoPatternsIsRefused() {
        // A training file with no patterns; the sweep must fail with status 1.
        WriteFile(path("none.net"), "1,0,2,0\n");
        const QString csv = path("none-sweep.csv");
        const auto o =
            Batch({"--batch", path("none.net"), "--max-epochs", "1", "--sweep", "flip", "--sweep-csv", csv});
        QCOMPARE(o.status, 1);
        QVERIFY2(o.err.contains(
                     "none.net: The training file has no patterns: a sweep measures how many are recalled."),
                 qPrintable(o.err));
        // The sweep CSV is not created for a refused sweep.
        QVERIFY(!QFile::exists(csv));
    }

    // --lang takes a code in any case, as the environment's locale names are written.
    void languageCodesInAnyCase_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code");
        // The typed code is normalized: the language part is lowercased and the region uppercased,
        // a hyphen becomes '_', and a codeset such as .UTF-8 is kept.
        QTest::newRow("capitals") << "DE"
                                  << "de";
        QTest::newRow("a region with a hyphen") << "fr-fr"
                                                << "fr_FR";
        QTest::newRow("a locale name") << "De_de.UTF-8"
                                       << "de_DE.UTF-8";
        QTest::newRow("as the environment writes it") << "de_DE"
                                                      << "de_DE";
    }
    void languageCodesInAnyCase() {
        QFETCH(QString, typed);
        QFETCH(QString, code);
        QStringList arguments{"--batch", "a.net", "--lang", typed};
        const batch::LanguageOption language = batch::TakeLanguageOption(arguments);
        QVERIFY2(language.error.isEmpty(), qPrintable(language.error));
        QCOMPARE(language.code, code);
        // TakeLanguageOption removes --lang and its value from the list, so the rest parses as
        // though they were never there.
        QCOMPARE(arguments, (QStringList{"--batch", "a.net"}));
    }

    // --sections by the boxes' short names, by all, or by the digits of their indices.
    void sectionsByNameOrDigits_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QVector<int>>("ticked");
        // The vector's order is the order of the report boxes; each name sets exactly its own
        // slot.
        QTest::newRow("every name, in the boxes' order")
            << "inputs,general,responses,errors,weights,outputs,history" << QVector<int>{1, 1, 1, 1, 1, 1, 1};
        QTest::newRow("all") << "all" << QVector<int>{1, 1, 1, 1, 1, 1, 1};
        QTest::newRow("ALL in capitals") << "ALL" << QVector<int>{1, 1, 1, 1, 1, 1, 1};
        QTest::newRow("one name") << "history" << QVector<int>{0, 0, 0, 0, 0, 0, 1};
        QTest::newRow("names in another order") << "weights,inputs" << QVector<int>{1, 0, 0, 0, 1, 0, 0};
        // A name given twice ticks its box once, not twice.
        QTest::newRow("a name twice") << "errors,errors" << QVector<int>{0, 0, 0, 1, 0, 0, 0};
        QTest::newRow("spaces after commas") << "general, outputs" << QVector<int>{0, 1, 0, 0, 0, 1, 0};
        QTest::newRow("mixed case") << "Responses,Errors" << QVector<int>{0, 0, 1, 1, 0, 0, 0};
        QTest::newRow("all beside a name") << "inputs,all" << QVector<int>{1, 1, 1, 1, 1, 1, 1};
        QTest::newRow("the screen's defaults by name")
            << "general,responses,errors,weights" << QVector<int>{0, 1, 1, 1, 1, 0, 0};
        // Digits index the boxes directly: "06" ticks the first and the last.
        QTest::newRow("digits as before") << "06" << QVector<int>{1, 0, 0, 0, 0, 0, 1};
        QTest::newRow("every digit") << "0123456" << QVector<int>{1, 1, 1, 1, 1, 1, 1};
        // An empty value ticks no box, which differs from leaving the option out and getting the
        // defaults.
        QTest::newRow("nothing") << "" << QVector<int>{0, 0, 0, 0, 0, 0, 0};
    }
    void sectionsByNameOrDigits() {
        QFETCH(QString, value);
        QFETCH(QVector<int>, ticked);
        const auto line = batch::ParseCommandLine({"--batch", "a.net", "--sections", value});
        QVERIFY2(line.action == batch::Action::Batch, qPrintable(line.error));
        QCOMPARE(QVector<int>(line.options.sections.begin(), line.options.sections.end()), ticked);
    }

    // The names the help offers are the ones the parser reads, the defaults it states are the
    // screen's, and no design name of a control reaches the user.
    void helpNamesTheSectionsAsTheParserReadsThem() {
        const QString help = batch::HelpText();
        QVERIFY2(!help.contains("Check1"), qPrintable(help));
        QVERIFY2(help.contains("(default general,responses,errors,weights)"), qPrintable(help));
        // Each name from ReportSectionNames must appear in the help text and tick exactly one box
        // when given alone.
        for (const char* name : results::ReportSectionNames()) {
            QVERIFY2(help.contains(QString::fromLatin1(name)), name);
            const auto line = batch::ParseCommandLine({"--batch", "a.net", "--sections", name});
            QCOMPARE(line.action, batch::Action::Batch);
            QCOMPARE(std::count(line.options.sections.begin(), line.options.sections.end(), 1), 1);
        }
        const auto line =
            batch::ParseCommandLine({"--batch", "a.net", "--sections", "general,responses,errors,weights"});
        QCOMPARE(line.options.sections, results::DefaultReportSections());
    }

    // The manual page documents every option --help names, and no option the program does not
    // have; neither shows a design name.
    void theManualPageNamesEveryOption() {
        QFile page(MNEMRA_MANUAL_PAGE);
        QVERIFY(page.open(QIODevice::ReadOnly));
        // In the page's source a hyphen of an option is written "\-".
        const QString manual =
            QString::fromUtf8(page.readAll()).replace(QStringLiteral("\\-"), QStringLiteral("-"));
        // Matches "--" plus lowercase letters and hyphens ending in a letter, with no word
        // character or hyphen before it. So "--sweep-csv" counts, while "x--y" and a trailing
        // hyphen do not. An option of a single letter after "--" would never be found.
        const QRegularExpression option(QStringLiteral("(?<![\\w-])--[a-z][a-z-]*[a-z]"));
        auto optionsOf = [&option](const QString& text) {
            QSet<QString> found;
            for (auto it = option.globalMatch(text); it.hasNext();)
                found.insert(it.next().captured());
            return found;
        };
        const QSet<QString> inHelp = optionsOf(batch::HelpText());
        const QSet<QString> inManual = optionsOf(manual);
        // The table of options the commands are read by is the one list: --help and the manual
        // page name each of its options, and no other.
        const QStringList table = batch::OptionNames();
        QVERIFY(table.contains("--batch") && table.contains("--sections") &&
                table.contains("--capacity-chart"));
        // The check runs in both directions: every table name must appear in both texts, and every
        // name found in either text must be in the table.
        for (const QString& name : table) {
            QVERIFY2(inHelp.contains(name), qPrintable(name + " is not in --help"));
            QVERIFY2(inManual.contains(name), qPrintable(name + " is not in the manual page"));
        }
        for (const QString& name : inHelp)
            QVERIFY2(table.contains(name), qPrintable(name + " is in --help but not in the option table"));
        for (const QString& name : inManual)
            QVERIFY2(table.contains(name),
                     qPrintable(name + " is in the manual page but not in the option table"));
        QVERIFY(!manual.contains("Check1"));
        // The manual page is of this version.
        const QString version = batch::VersionText().section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(manual.section(QLatin1Char('\n'), 0, 0).contains('"' + version + '"'), qPrintable(version));
    }

    void commandLinesThatAreUnderstood() {
        // No arguments start the screens; --help and --version take no other arguments here.
        QCOMPARE(batch::ParseCommandLine({}).action, batch::Action::Screens);
        QCOMPARE(batch::ParseCommandLine({"--help"}).action, batch::Action::Help);
        QCOMPARE(batch::ParseCommandLine({"--version"}).action, batch::Action::Version);

        // The training screen's defaults.
        auto line = batch::ParseCommandLine({"--batch", "a.net"});
        QCOMPARE(line.action, batch::Action::Batch);
        // The rule is typed in lowercase and stored in the screen's capitalized spelling.
        QCOMPARE(line.options.rule, std::string("Hebb"));
        QCOMPARE(line.options.rate, 0.1);
        QCOMPARE(line.options.maxEpochs, 100.0);
        QCOMPARE(line.options.print, 10.0);
        QVERIFY(!line.options.minSSE);
        QCOMPARE(line.options.sections, results::DefaultReportSections());

        // One line gives every plain option: two files, =form for the rate, "06" for sections and
        // an upper-case .SVG chart extension.
        line = batch::ParseCommandLine(
            {"--batch",  "a.net",     "b.net",     "--rule",  "delta",   "--rate=1e-3", "--max-epochs",
             "0",        "--min-sse", "0.25",      "--print", "1",       "--sections",  "06",
             "--report", "r.txt",     "--sse-csv", "h.csv",   "--chart", "c.SVG"});
        QCOMPARE(line.action, batch::Action::Batch);
        const auto& o = line.options;
        QCOMPARE(o.files, (QStringList{"a.net", "b.net"}));
        QCOMPARE(o.rule, std::string("Delta"));
        QCOMPARE(o.rate, 0.001);
        QCOMPARE(o.maxEpochs, 0.0);
        QCOMPARE(*o.minSSE, 0.25);
        QCOMPARE(o.print, 1.0);
        QCOMPARE(o.sections, (results::ReportSections{1, 0, 0, 0, 0, 0, 1}));
        QCOMPARE(o.report, QString("r.txt"));
        QCOMPARE(o.sseCsv, QString("h.csv"));
        QCOMPARE(o.chart, QString("c.SVG"));
        QCOMPARE(o.update, mnemra::UpdateKind::Pattern);

        // An empty --sections gives the all-zero ReportSections, not the defaults.
        QVERIFY(batch::ParseCommandLine({"--batch", "a.net", "--sections", ""}).options.sections ==
                results::ReportSections{});
        QVERIFY(!o.sweep);

        // The theory's options, and the kind of update.
        line = batch::ParseCommandLine({"--batch",
                                        "a.net",
                                        "--rule",
                                        "delta",
                                        "--update",
                                        "EPOCH",
                                        "--least-squares",
                                        "l.txt",
                                        "--least-squares-csv",
                                        "w.csv",
                                        "--least-squares-responses",
                                        "y.csv",
                                        "--eigenvalues-csv",
                                        "e.csv",
                                        "--predicted-csv",
                                        "p.csv",
                                        "--sweep",
                                        "flip",
                                        "--sweep-csv",
                                        "s.csv",
                                        "--least-squares-sweep-csv",
                                        "ls.csv"});
        QVERIFY2(line.action == batch::Action::Batch, qPrintable(line.error));
        QCOMPARE(line.options.update, mnemra::UpdateKind::Epoch);
        QCOMPARE(line.options.leastSquares, QString("l.txt"));
        QCOMPARE(line.options.leastSquaresCsv, QString("w.csv"));
        QCOMPARE(line.options.leastSquaresResponses, QString("y.csv"));
        QCOMPARE(line.options.eigenvaluesCsv, QString("e.csv"));
        QCOMPARE(line.options.predictedCsv, QString("p.csv"));
        QCOMPARE(line.options.leastSquaresSweepCsv, QString("ls.csv"));

        // A sweep: its defaults, and every setting given.
        line = batch::ParseCommandLine({"--batch", "a.net", "--sweep", "flip", "--sweep-csv", "s.csv"});
        QCOMPARE(line.action, batch::Action::Batch);
        QVERIFY(line.options.sweep);
        QCOMPARE(line.options.sweep->damage, experiments::Damage::Flip);
        QCOMPARE(line.options.sweep->first, 0.0);
        QCOMPARE(line.options.sweep->last, 1.0);
        QCOMPARE(line.options.sweep->step, 0.1);
        QCOMPARE(line.options.sweep->trials, 20);
        QCOMPARE(line.options.sweep->seed, std::uint64_t{1});
        QCOMPARE(line.options.sweepCsv, QString("s.csv"));
        line =
            batch::ParseCommandLine({"--batch", "a.net", "--sweep=weight-noise", "--levels", "0.5:3:0.25",
                                     "--trials=7", "--seed", "18446744073709551615", "--sweep-csv", "w.csv"});
        QCOMPARE(line.action, batch::Action::Batch);
        QCOMPARE(line.options.sweep->damage, experiments::Damage::WeightNoise);
        QCOMPARE(line.options.sweep->first, 0.5);
        QCOMPARE(line.options.sweep->last, 3.0);
        QCOMPARE(line.options.sweep->step, 0.25);
        QCOMPARE(line.options.sweep->trials, 7);
        QCOMPARE(line.options.sweep->seed, std::uint64_t{18446744073709551615ULL});
    }

    void comparisonsTakeTheirRuns() {
        // A --run before --compare still counts, and the runs keep their order. "HEBB" matches in
        // any case, and "delta: 0.2" with a space is read because CNumber trims the value.
        const auto line =
            batch::ParseCommandLine({"--batch", "a.net", "--run", "HEBB:0.1", "--compare", "--run=delta:5e-2",
                                     "--max-epochs", "20", "--run", "delta: 0.2"});
        QCOMPARE(line.action, batch::Action::Batch);
        QVERIFY(line.options.compare);
        QVERIFY((line.options.runs ==
                 std::vector<batch::RunSetting>{{"Hebb", 0.1}, {"Delta", 0.05}, {"Delta", 0.2}}));
        QCOMPARE(line.options.maxEpochs, 20.0);
        QVERIFY(!batch::ParseCommandLine({"--batch", "a.net"}).options.compare);
        // A run may name its own kind of update; anything else there is refused.
        const auto kinds = batch::ParseCommandLine(
            {"--batch", "a.net", "--compare", "--run", "delta:0.1:epoch", "--run", "delta:0.1:pattern"});
        QCOMPARE(kinds.action, batch::Action::Batch);
        QVERIFY(kinds.options.runs.at(0).update == mnemra::UpdateKind::Epoch);
        QVERIFY(kinds.options.runs.at(1).update == mnemra::UpdateKind::Pattern);
        // An unknown update kind, a fourth part and an empty third part are all refused with the
        // one usage sentence.
        for (const char* wrong : {"delta:0.1:batch", "delta:0.1:epoch:2", "delta:0.1:"}) {
            const auto refused = batch::ParseCommandLine({"--batch", "a.net", "--compare", "--run", wrong});
            QCOMPARE(refused.action, batch::Action::UsageError);
            QVERIFY2(refused.error.contains(QStringLiteral("--run takes RULE:RATE[:pattern|epoch]")),
                     qPrintable(refused.error));
        }
        // Each run's settings as the training screen would check them.
        auto refused = line.options;
        refused.runs.push_back({"Delta", -1});
        QCOMPARE(batch::SettingsRefusal(refused).value_or(QString()),
                 QStringLiteral("Learning rate cannot be negative"));
    }

    // --compare with three runs: each run's rows of the long CSV are the rows of the same run
    // made alone, and the chart draws them.
    void aComparisonHoldsTheRowsOfEachRunAlone() {
        // Three runs at once against three single runs made with the same settings one by one.
        const QString file = MNEMRA_EXAMPLES "/correlated.net";
        const QStringList common{"--max-epochs", "40", "--print", "3"};
        const QList<QStringList> settings = {{"hebb", "0.1"}, {"delta", "0.05"}, {"delta", "0.2"}};
        const QString longCsv = path("compare.csv"), chart = path("compare.png");
        QStringList arguments{"--batch", file, "--compare", "--sse-csv", longCsv, "--chart", chart};
        for (const QStringList& s : settings)
            arguments << "--run" << s.join(':');
        const auto compared = Batch(arguments + common);
        QVERIFY2(compared.status == 0, qPrintable(compared.err));
        QVERIFY(compared.err.isEmpty());
        const QList<QByteArray> lines = ReadAll(longCsv).split('\n');
        QCOMPARE(lines.first(), QByteArray("run,label,epoch,sse"));
        QVERIFY(lines.last().isEmpty());
        // Drops the header and the empty element after the last LF, so rest holds data rows only.
        QList<QByteArray> rest = lines.mid(1, lines.size() - 2);
        const QStringList labels = {"Hebb 0.1, 40 epochs", "Delta 0.05, 40 epochs", "Delta 0.2, 40 epochs"};
        for (int r = 0; r < settings.size(); ++r) {
            const QString alone = path(QStringLiteral("alone%1.csv").arg(r));
            const auto single = Batch({"--batch", file, "--rule", settings[r][0], "--rate", settings[r][1],
                                       "--sse-csv", alone, "--max-epochs", "40", "--print", "3"});
            QCOMPARE(single.status, 0);
            QList<QByteArray> expected = ReadAll(alone).split('\n');
            expected = expected.mid(1, expected.size() - 2); // no header, no empty rest
            // 40 epochs printed every 3 give epoch 0 and 13 multiples of 3 up to 39: 14 rows.
            QCOMPARE(expected.size(), 14);                   // epoch 0, 3, ..., 39
            // Each long row is the run's 1-based number, its quoted label, then the single run's
            // row unchanged.
            const QByteArray prefix = QStringLiteral("%1,\"%2\",").arg(r + 1).arg(labels[r]).toUtf8();
            for (const QByteArray& row : expected) {
                QVERIFY(!rest.isEmpty());
                QCOMPARE(rest.takeFirst(), prefix + row);
            }
            QVERIFY2(compared.out.contains(QStringLiteral("correlated.net: %1, total SSE").arg(labels[r])),
                     qPrintable(compared.out));
        }
        // When every run's rows have been matched, nothing is left over.
        QVERIFY(rest.isEmpty());
        QVERIFY(!QImage(chart).isNull());
    }

    // Whole-epoch runs say so in their labels, pattern-by-pattern ones keep theirs, whether the
    // kind is the run's own or --update's; each run's rows are those of the same run alone.
    void aComparisonLabelsItsWholeEpochRuns() {
        const QString file = MNEMRA_EXAMPLES "/correlated.net";
        const QString csv = path("kinds.csv"), again = path("kinds-again.csv");
        const auto o = Batch({"--batch", file, "--compare", "--run", "delta:0.05", "--run",
                              "delta:0.05:epoch", "--max-epochs", "20", "--print", "5", "--sse-csv", csv});
        QVERIFY2(o.status == 0, qPrintable(o.err));
        const QString text = QString::fromUtf8(ReadAll(csv));
        // The first run's label has no "by whole epochs"; the second run's epoch kind comes from
        // its own :epoch.
        QVERIFY2(text.contains(QStringLiteral("\n1,\"Delta 0.05, 20 epochs\",0,")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\n2,\"Delta 0.05 by whole epochs, 20 epochs\",0,")),
                 qPrintable(text));
        QVERIFY(o.out.contains(
            QStringLiteral("correlated.net: Delta 0.05 by whole epochs, 20 epochs, total SSE")));
        // The same run by --update: the same rows, and a pattern run named so is unmarked.
        const auto u =
            Batch({"--batch", file, "--compare", "--run", "delta:0.05:pattern", "--run", "delta:0.05",
                   "--update", "epoch", "--max-epochs", "20", "--print", "5", "--sse-csv", again});
        QVERIFY2(u.status == 0, qPrintable(u.err));
        // Setting the kind through --update instead of the run must give the same bytes, labels
        // included.
        QCOMPARE(ReadAll(again), ReadAll(csv));
        // The whole-epoch rows are the whole-epoch run's alone.
        const QString alone = path("kinds-alone.csv");
        QCOMPARE(Batch({"--batch", file, "--rule", "delta", "--rate", "0.05", "--update", "epoch",
                        "--max-epochs", "20", "--print", "5", "--sse-csv", alone})
                     .status,
                 0);
        QList<QByteArray> rows = ReadAll(alone).split('\n');
        rows = rows.mid(1, rows.size() - 2);
        // Each whole-epoch row of the lone run must appear under the second run's label, ending
        // with its LF so that no row matches only a prefix.
        for (const QByteArray& row : rows)
            QVERIFY2(text.contains(QStringLiteral("\n2,\"Delta 0.05 by whole epochs, 20 epochs\",") +
                                   QString::fromUtf8(row) + QLatin1Char('\n')),
                     row.constData());
    }

    // A run that overflows is one of the comparison, marked as diverged where it did; the others
    // are as they would be alone.
    void aDivergedRunIsMarkedInAComparison() {
        // Diverging at rate 2 is expected to overflow while Hebb at 0.1 runs its full 100 epochs.
        const QString net = path("diverging-compare.net"), csv = path("diverging-compare.csv");
        WriteFile(net, Diverging);
        const auto o = Batch({"--batch", net, "--compare", "--run", "hebb:0.1", "--run", "delta:2",
                              "--sse-csv", csv, "--print", "1"});
        QVERIFY2(o.status == 0, qPrintable(o.err));
        const QString text = QString::fromUtf8(ReadAll(csv));
        // Captures the epoch the label names, so the rows of the history can be checked against
        // it.
        static const QRegularExpression diverged(
            QStringLiteral("\n2,\"Delta 2, diverged at epoch (\\d+)\",0,"));
        const auto match = diverged.match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        // The history ends with the last epoch before the overflow.
        const int epoch = match.captured(1).toInt();
        QVERIFY(epoch >= 1);
        const QString row = QStringLiteral("\n2,\"Delta 2, diverged at epoch %1\",%2,");
        // With --print 1 every epoch has a row: one at epoch - 1 and none at the epoch of the
        // overflow itself.
        QVERIFY(text.contains(row.arg(epoch).arg(epoch - 1)));
        QVERIFY(!text.contains(row.arg(epoch).arg(epoch)));
        QVERIFY(text.contains(QStringLiteral("\n1,\"Hebb 0.1, 100 epochs\",100,")));
        // Alone, the same run fails in that epoch.
        const auto alone = Batch({"--batch", net, "--rule", "delta", "--rate", "2", "--print", "1"});
        QCOMPARE(alone.status, 1);
        // The lone Delta run leaves the same epoch in the shared state's EpochCount as the
        // comparison's label names.
        QCOMPARE(mnemra::State().EpochCount, epoch);
    }

    // Settings the training screen would refuse are refused with its warning's sentence.
    void settingsTheScreenRefuses_data() {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("sentence");
        // What is no whole count of epochs or printouts is refused by the option table, naming
        // the option, before the screen's check.
        QTest::newRow("negative maximum")
            << QStringList{"--max-epochs", "-5"}
            << "--max-epochs needs a whole number from 0 to 2147483647, not \"-5\".";
        // 0.4 is not whole, so it is refused as written rather than rounded to 0.
        QTest::newRow("a maximum that rounds to none")
            << QStringList{"--max-epochs", "0.4"}
            << "--max-epochs needs a whole number from 0 to 2147483647, not \"0.4\".";
        // --max-epochs 0 alone leaves no way to stop, so the screen's own sentence is said.
        QTest::newRow("no stop rule") << QStringList{"--max-epochs", "0"}
                                      << "At least one box for method of ending training must be checked.";
        QTest::newRow("negative rate") << QStringList{"--rate", "-0.5"} << "Learning rate cannot be negative";
        // The screen's order: the first refusal that applies is the one said.
        QTest::newRow("stop rule before rate")
            << QStringList{"--rate", "-0.5", "--max-epochs", "0"}
            << "At least one box for method of ending training must be checked.";
        // A count beyond 32 bits is refused with the option's name (the screen's error report
        // said only "Overflow").
        QTest::newRow("printouts beyond 32 bits")
            << QStringList{"--print", "3e9"}
            << "--print needs a whole number from 1 to 2147483647, not \"3e9\".";
        QTest::newRow("maximum beyond 32 bits")
            << QStringList{"--max-epochs", "3e9"}
            << "--max-epochs needs a whole number from 0 to 2147483647, not \"3e9\".";
    }
    // Each row must end with status 2, its sentence, and no report file created.
    void settingsTheScreenRefuses() {
        QFETCH(QStringList, settings);
        QFETCH(QString, sentence);
        const QString report = path("refused.txt");
        const auto o =
            Batch(QStringList{"--batch", MNEMRA_CYCLE_DATA "/cycle.net", "--report", report} + settings);
        QCOMPARE(o.status, 2);
        QVERIFY2(o.err.contains(sentence), qPrintable(o.err));
        QVERIFY(!QFile::exists(report));
    }

    // The same expected file as the whole cycle through the screens: defaults, every section.
    void theReportIsTheScreensReport() {
        // All seven sections; the report file must equal the expected file of a whole run through
        // the screens, apart from date and time.
        const QString report = path("report.txt");
        const auto o =
            Batch({"--batch", MNEMRA_CYCLE_DATA "/cycle.net", "--sections", "0123456", "--report", report});
        QCOMPARE(o.status, 0);
        QVERIFY2(o.err.isEmpty(), qPrintable(o.err));
        // Standard output carries one line, with the total SSE formatted with 'g' and 15
        // significant digits.
        QCOMPARE(o.out,
                 QString("cycle.net: 100 epochs, total SSE %1\n").arg(mnemra::State().TotalSSE, 0, 'g', 15));
        const QByteArray got = ReadAll(report);
        const QByteArray want = ReadAll(MNEMRA_CYCLE_DATA "/cycle-report-all.txt");
        QVERIFY(!want.isEmpty());
        QVERIFY(got.contains("Date Of Analysis: ") && got.contains("Time Of Analysis: "));
        QCOMPARE(Stamped(got), Stamped(want));
    }

    void theHistoryReadsBackFromItsCsv() {
        // 57 epochs printed every 4 give 15 points, epochs 0 to 56.
        const QString csv = path("history.csv");
        const auto o = Batch({"--batch", MNEMRA_EXAMPLES "/correlated.net", "--rule", "delta", "--rate",
                              "0.3", "--max-epochs", "57", "--print", "4", "--sse-csv", csv});
        QCOMPARE(o.status, 0);
        const auto& s = mnemra::State();
        QCOMPARE(s.SSEPointCount, std::int16_t(15)); // epoch 0, then 4, 8, ..., 56
        const QList<QByteArray> lines = ReadAll(csv).split('\n');
        // Header, 15 points and the empty element after the final LF: 17 elements.
        QCOMPARE(lines.size(), s.SSEPointCount + 2); // header, points, the empty rest after the last LF
        QCOMPARE(lines.first(), QByteArray("epoch,sse"));
        QVERIFY(lines.last().isEmpty());
        for (int n = 1; n <= s.SSEPointCount; ++n) {
            const QList<QByteArray> fields = lines[n].split(',');
            QCOMPARE(fields.size(), 2);
            QCOMPARE(fields[0].toInt(), int(s.SSEHistory(n, 1)));
            double sse = 0;
            const auto [end, ec] =
                std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), sse);
            QVERIFY(ec == std::errc());
            QCOMPARE(end, fields[1].data() + fields[1].size());
            QVERIFY2(std::memcmp(&sse, &s.SSEHistory(n, 2), sizeof sse) == 0, fields[1].constData());
        }
    }

    // The sweep's CSV: one line a level, the numbers the experiments library gives for the
    // trained memory, the same bytes again for the same seed, and the memory as trained after it.
    void theSweepCsvFromTheCommandLine() {
        const QString csv = path("sweep.csv"), again = path("again.csv"), other = path("other.csv");
        const QStringList run{
            "--batch", MNEMRA_EXAMPLES "/correlated.net", "--rule", "delta", "--rate", "0.3", "--max-epochs",
            "50"};
        // A plain run first records the trained weights, so the sweep run can be checked to leave
        // the memory exactly as training left it.
        QCOMPARE(Batch(run).status, 0);
        const mnemra::ConnectionTable trained = mnemra::State().Connections;
        const auto o =
            Batch(run + QStringList{"--sweep", "flip", "--trials", "5", "--seed", "3", "--sweep-csv", csv});
        QCOMPARE(o.status, 0);
        QVERIFY2(o.err.isEmpty(), qPrintable(o.err));
        const auto& s = mnemra::State();
        // Both loops run to the counts inclusive, covering every stored connection, compared
        // bytewise.
        for (int i = 0; i <= s.NumInputUnits; ++i)
            for (int k = 0; k <= s.NumOutputUnits; ++k)
                QVERIFY(std::memcmp(&s.Connections(k, i), &trained(k, i), sizeof(mnemra::ConnectionRecord)) ==
                        0);

        experiments::SweepSettings settings;
        settings.trials = 5;
        settings.seed = 3;
        // The expected CSV comes from the experiments library, run on the memory the batch run
        // left behind with the same trials and seed.
        const QByteArray want = QByteArray::fromStdString(experiments::SweepCsv(
            experiments::Damage::Flip, experiments::RunSweep(experiments::MemoryOf(s), settings)));
        const QByteArray got = ReadAll(csv);
        QCOMPARE(got, want);
        const QList<QByteArray> lines = got.split('\n');
        // Levels 0, 0.1, ..., 1 are 11 lines, plus the header and the empty element after the last
        // LF.
        QCOMPARE(lines.size(), 13); // header, 11 levels, the empty rest after the last LF
        QCOMPARE(lines[0], QByteArray("damage,level,mean_cosine,sd_cosine,recalled"));
        // Learnt to a tiny SSE: undamaged, every cue is recalled, its response along its desired output.
        const QList<QByteArray> levelZero = lines[1].split(',');
        QCOMPARE(levelZero.size(), 5);
        QCOMPARE(levelZero[0] + ',' + levelZero[1], QByteArray("flip,0"));
        QVERIFY2(std::fabs(levelZero[2].toDouble() - 1.0) < 1e-9, lines[1].constData());
        QVERIFY2(levelZero[3].toDouble() < 1e-9, lines[1].constData());
        QCOMPARE(levelZero[4], QByteArray("1"));
        // The eleventh data line is the last level, 1.
        QVERIFY(lines[11].startsWith("flip,1,"));

        QCOMPARE(
            Batch(run + QStringList{"--sweep", "flip", "--trials", "5", "--seed", "3", "--sweep-csv", again})
                .status,
            0);
        // The same seed must give the same bytes; seed 4 must give different ones.
        QCOMPARE(ReadAll(again), got);
        QCOMPARE(
            Batch(run + QStringList{"--sweep", "flip", "--trials", "5", "--seed", "4", "--sweep-csv", other})
                .status,
            0);
        QVERIFY(ReadAll(other) != got);
    }

    // The sweep's chart, as the exploring screen draws it, beside its CSV; both or neither.
    void theSweepChartIsWrittenAsPngOrSvg() {
        // Lesion sweep with three trials; the chart is written as PNG, then as SVG.
        const QString png = path("curve.png"), svg = path("curve.svg"), csv = path("curve.csv");
        const QStringList run{"--batch",      MNEMRA_EXAMPLES "/correlated.net",
                              "--rule",       "delta",
                              "--rate",       "0.3",
                              "--max-epochs", "50",
                              "--sweep",      "lesion",
                              "--trials",     "3",
                              "--sweep-csv",  csv};
        auto o = Batch(run + QStringList{"--sweep-chart", png});
        QCOMPARE(o.status, 0);
        QVERIFY2(o.err.isEmpty(), qPrintable(o.err));
        const QImage picture(png);
        QVERIFY(!picture.isNull());
        // The PNG is drawn at twice SweepChartPixels in each direction.
        QCOMPARE(picture.size(), 2 * charts::SweepChartPixels());
        QCOMPARE(picture.pixelColor(2, 2), QColor(Qt::white));
        // The mean cosine's curve is drawn in its colour.
        bool curve = false;
        // Stops at the first pixel of the curve's colour; at least one must exist.
        for (int x = 0; x < picture.width() && !curve; ++x)
            for (int y = 0; y < picture.height() && !curve; ++y)
                curve = picture.pixelColor(x, y) == QColor(0, 114, 178);
        QVERIFY(curve);
        // The CSV is removed so that the SVG run must write it again, which the final check
        // confirms.
        QVERIFY(QFile::remove(csv));
        QCOMPARE(Batch(run + QStringList{"--sweep-chart", svg}).status, 0);
        const QByteArray drawing = ReadAll(svg);
        QVERIFY(drawing.startsWith("<?xml"));
        QSvgRenderer renderer(drawing);
        QVERIFY(renderer.isValid());
        QVERIFY(drawing.contains("Recall From A Damaged Memory (lesion)"));
        QVERIFY(drawing.contains("fraction recalled"));
        // The bytes are the chart of the CSV's points: the same sweep drawn again gives them.
        experiments::SweepSettings settings;
        settings.damage = experiments::Damage::Lesion;
        settings.trials = 3;
        const QByteArray again = charts::RenderSweepChart(
            settings.damage, experiments::RunSweep(experiments::MemoryOf(mnemra::State()), settings),
            charts::SweepChartPixels(), charts::PictureFormat::Svg);
        QCOMPARE(again, drawing);
        QVERIFY(QFile::exists(csv));
    }

    void theChartIsWrittenAsPngOrSvg() {
        const QString png = path("chart.png"), svg = path("chart.svg");
        QCOMPARE(Batch({"--batch", MNEMRA_CYCLE_DATA "/cycle.net", "--chart", png}).status, 0);
        QCOMPARE(Batch({"--batch", MNEMRA_CYCLE_DATA "/cycle.net", "--chart", svg}).status, 0);
        const QImage picture(png);
        // The PNG must be exactly twice 569 by 409 pixels.
        QCOMPARE(picture.size(), QSize(2 * 569, 2 * 409)); // twice the pixels, sharp in a document
        // White backdrop, grey bars.
        QCOMPARE(picture.pixelColor(2, 2), QColor(Qt::white));
        bool grey = false;
        for (int x = 0; x < picture.width() && !grey; ++x)
            for (int y = 0; y < picture.height() && !grey; ++y)
                grey = picture.pixelColor(x, y) == QColor(200, 200, 200);
        QVERIFY(grey);
        const QByteArray drawing = ReadAll(svg);
        QVERIFY(drawing.startsWith("<?xml"));
        QVERIFY(drawing.contains("<svg"));
        QVERIFY(drawing.contains("Total Sum Of Squared Error As A Function Of Training Sweeps"));
    }

    // A file that does not load and a run that fails: status 1, the reason on the error
    // stream, and the outputs that were there are left as they were.
    void failuresLeaveExistingFilesAlone_data() {
        QTest::addColumn<QByteArray>("training");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("reason");
        // A training file that does not load must fail with a message naming the file.
        QTest::newRow("bad file") << QByteArray("2, 0, 3, x\n") << QStringList{} << "bad.net";
        QTest::newRow("diverging run")
            << Diverging
            << QStringList{"--rule", "delta", "--rate", "2", "--max-epochs", "5000", "--print", "1"}
            << "This version of the code has encountered an error.";
    }
    void failuresLeaveExistingFilesAlone() {
        QFETCH(QByteArray, training);
        QFETCH(QStringList, settings);
        QFETCH(QString, reason);
        const QString net = path("bad.net");
        WriteFile(net, training);
        const QString report = path("old.txt"), csv = path("old.csv"), chart = path("old.png");
        // Every output already holds "keep me"; after the failure each must still hold it byte for
        // byte.
        for (const QString& p : {report, csv, chart})
            WriteFile(p, "keep me");
        const QString fresh = path("never.txt");
        auto o = Batch(QStringList{"--batch", net, "--report", report, "--sse-csv", csv, "--chart", chart} +
                       settings);
        QCOMPARE(o.status, 1);
        QVERIFY2(o.err.contains(reason), qPrintable(o.err));
        for (const QString& p : {report, csv, chart})
            QCOMPARE(ReadAll(p), QByteArray("keep me"));
        // A second run names a report that does not exist yet; a failed run must not create it.
        o = Batch(QStringList{"--batch", net, "--report", fresh} + settings);
        QCOMPARE(o.status, 1);
        QVERIFY(!QFile::exists(fresh));
    }

    // A network larger than the machine's physical memory is refused before it is built, as on
    // the training screen. The machine is made small here; the network asks for 1.5 MB.
    void aNetworkLargerThanTheMachineIsRefused() {
        const QString net = path("wide.net");
        WriteFile(net, "300, 0, 300, 0\n");
        // Pretends the machine has 1 MiB. The guard resets the pretence to 0 even when a check
        // returns early, so later tests see the real memory.
        mnemra::testing::PretendPhysicalMemory(std::uint64_t(1) << 20);
        const auto restore = qScopeGuard([] { mnemra::testing::PretendPhysicalMemory(0); });
        const auto o = Batch(QStringList{"--batch", net, "--report", path("wide.txt")});
        QCOMPARE(o.status, 1);
        QVERIFY2(o.err.contains(QStringLiteral("Out of memory")), qPrintable(o.err));
        // No connections are allocated, so the refusal comes before the network is built.
        QVERIFY(!mnemra::State().Connections.Allocated());
        QVERIFY(!QFile::exists(path("wide.txt")));
    }

    // Several files: each output carries the file's base name; one failing stops no other. At
    // rate 0.5 the Delta rule learns the examples and overflows on inputs of 10.
    // Later files learnt in turn on one memory, and a test file recalled with the final weights:
    // one-hot inputs and the Delta rule at rate 1 learn each pattern in one step, so every SSE
    // is known. A test file of other sizes fails the training file with a sentence.
    void aTestFileAndLaterFilesFromTheCommandLine() {
        WriteFile(path("a.net"), "1,0,2,1\n1,0\n1\n");
        WriteFile(path("b.net"), "1,0,2,1\n1,0\n-1\n");
        WriteFile(path("t.net"), "1,0,2,2\n1,0\n0,1\n1\n1\n");
        WriteFile(path("wide.net"), "1,0,3,1\n1,0,0\n1\n");
        const QStringList settings{"--rule", "delta", "--rate", "1", "--max-epochs", "1"};
        // One run with a later file, a stages CSV, a test file and a test CSV; settings make every
        // SSE exact.
        const auto o = Batch(QStringList{"--batch", path("a.net")} + settings +
                             QStringList{"--then", path("b.net"), "--then-csv", path("stages.csv"), "--test",
                                         path("t.net"), "--test-csv", path("test.csv")});
        QCOMPARE(o.status, 0);
        QVERIFY2(o.err.isEmpty(), qPrintable(o.err));
        // Each file by its name as given.
        // Marks no temporary folder's name holds: its random letters may be an A or a B.
        QByteArray stages = "stage,trained_file,tested_file,sse\n"
                            "1,{a},{a},0\n"
                            "1,{a},{b},4\n"
                            "2,{b},{a},4\n"
                            "2,{b},{b},0\n";
        // The placeholders become each file's path as given, encoded to bytes, as the CSV names
        // them.
        stages.replace("{a}", QFile::encodeName(path("a.net")))
            .replace("{b}", QFile::encodeName(path("b.net")));
        QCOMPARE(ReadAll(path("stages.csv")), stages);
        // The final weight is -1: (1, 0) answers -1 for 1, recalled as b.net's one pattern; (0, 1)
        // answers 0, recalled as none.
        QCOMPARE(ReadAll(path("test.csv")), QByteArray("pattern,sse,cosine,recalled_as\n"
                                                       "1,4,-1,1\n"
                                                       "2,1,0,0\n"));
        // The test file alone, on the memory of the training file alone.
        const auto alone = Batch(QStringList{"--batch", path("a.net")} + settings +
                                 QStringList{"--test", path("t.net"), "--test-csv", path("alone.csv")});
        QCOMPARE(alone.status, 0);
        QCOMPARE(ReadAll(path("alone.csv")), QByteArray("pattern,sse,cosine,recalled_as\n"
                                                        "1,0,1,1\n"
                                                        "2,1,0,0\n"));
        // A test file and a later file of the wrong size must both fail the training file with
        // status 1, and neither's CSV may be created.
        for (const QStringList& other :
             {QStringList{"--test", path("wide.net"), "--test-csv", path("wide.csv")},
              QStringList{"--then", path("wide.net"), "--then-csv", path("wide.csv")}}) {
            const auto refused = Batch(QStringList{"--batch", path("a.net")} + settings + other);
            QCOMPARE(refused.status, 1);
            QVERIFY2(refused.err.contains(
                         "wide.net has 3 input and 1 output units, the memory 2 input and 1 output"),
                     qPrintable(refused.err));
            QVERIFY(!QFile::exists(path("wide.csv")));
        }
        // Files read beside the training file are never written.
        const auto over = Batch(QStringList{"--batch", path("a.net")} + settings +
                                QStringList{"--test", path("t.net"), "--test-csv", path("t.net")});
        QCOMPARE(over.status, 2);
        QCOMPARE(ReadAll(path("t.net")), QByteArray("1,0,2,2\n1,0\n0,1\n1\n1\n"));
    }

    void severalFilesEachGetTheirOwnOutputs() {
        const QString net = path("diverging.net");
        WriteFile(net, Diverging);
        QDir(dir_.path()).mkdir("out");
        // Three training files; the middle one overflows at rate 0.5.
        const auto o = Batch({"--batch", MNEMRA_EXAMPLES "/orthogonal.net", net, MNEMRA_EXAMPLES "/xor.net",
                              "--rule", "delta", "--rate", "0.5", "--max-epochs", "500", "--report",
                              path("out/report.txt"), "--sse-csv", path("out/sse.csv")});
        // One failing file makes the status 1, yet the others still train and write their outputs.
        QCOMPARE(o.status, 1);
        QVERIFY(o.err.contains("diverging.net: "));
        QVERIFY(o.out.contains("orthogonal.net: 500 epochs"));
        QVERIFY(o.out.contains("xor.net: "));
        // Outputs get the training file's base name in front; the diverging file leaves no output
        // at all.
        const QStringList written = QDir(path("out")).entryList(QDir::Files, QDir::Name);
        QCOMPARE(written, (QStringList{"orthogonal-report.txt", "orthogonal-sse.csv", "xor-report.txt",
                                       "xor-sse.csv"}));
        QVERIFY(ReadAll(path("out/xor-report.txt")).contains("Results Of Training With File: xor.net\r\r\n"));
        // With several files the output keeps only its own name, prefixed with the file's base
        // name and the folder of the training file dropped. With false, the path is returned
        // unchanged.
        QCOMPARE(batch::OutputPath("r.txt", "/a/b/orthogonal.net", true), QString("orthogonal-r.txt"));
        QCOMPARE(batch::OutputPath("/x/r.txt", "o.net", false), QString("/x/r.txt"));
    }

    // Every output of the command line is checked before anything is trained: an output over
    // a training file, two outputs on one file, a folder that does not exist and a name that
    // can never be saved are refused with status 2, nothing is trained or written and no
    // folder is made. In the arguments IN stands for the case's folder.
    void outputsAreCheckedBeforeTraining_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("the report over its training file")
            << QStringList{"IN/xor.net", "--report", "IN/xor.net"}
            << "The output IN/xor.net is the training file IN/xor.net; give the output another name.";
        QTest::newRow("the training file by another name")
            << QStringList{"IN/xor.net", "--sse-csv", "IN/c1/../xor.net"}
            << "The output IN/c1/../xor.net is the training file IN/xor.net";
        QTest::newRow("a link to the training file")
            << QStringList{"IN/xor.net", "--report", "IN/link.txt"}
            << "The output IN/link.txt is the training file IN/xor.net";
        QTest::newRow("another training file of the list")
            << QStringList{"IN/xor.net", "IN/xor-r.txt", "--report", "IN/r.txt"}
            << "The output IN/xor-r.txt is the training file IN/xor-r.txt";
        QTest::newRow("two outputs on one file")
            << QStringList{"IN/xor.net", "--report", "IN/x.txt", "--sse-csv", "IN/x.txt"}
            << "The outputs IN/x.txt and IN/x.txt are one file; give them different names.";
        QTest::newRow("two training files of one base name")
            << QStringList{"IN/c1/xor.net", "IN/c2/xor.net", "--report", "IN/same.txt"}
            << "The output IN/xor-same.txt of IN/c1/xor.net and the output IN/xor-same.txt of "
               "IN/c2/xor.net are one file; give the training files different names.";
        QTest::newRow("one training file twice")
            << QStringList{"IN/xor.net", "IN/xor.net", "--report", "IN/r.txt"}
            << "The training file IN/xor.net is given twice; give it once.";
        QTest::newRow("one training file by two names")
            << QStringList{"IN/xor.net", "IN/c1/../xor.net", "--sse-csv", "IN/r.csv"}
            << "IN/xor.net and IN/c1/../xor.net are one training file; give it once.";
        QTest::newRow("a folder that does not exist")
            << QStringList{"IN/xor.net", "--report", "IN/keep.txt", "--chart", "IN/nodir/c.png"}
            << "The folder IN/nodir of the output IN/nodir/c.png does not exist; create it first.";
        QTest::newRow("a FIFO") << QStringList{"IN/xor.net", "--sse-csv", "IN/pipe"}
                                << "The output IN/pipe cannot be saved: It is a FIFO (named pipe), not a "
                                   "regular file.";
        QTest::newRow("the sweep CSV on the SSE history")
            << QStringList{"IN/xor.net", "--sse-csv",   "IN/x.csv", "--sweep",
                           "flip",       "--sweep-csv", "IN/x.csv"}
            << "The outputs IN/x.csv and IN/x.csv are one file; give them different names.";
        QTest::newRow("the sweep CSV in a folder that does not exist")
            << QStringList{"IN/xor.net", "--sweep", "lesion", "--sweep-csv", "IN/nodir/s.csv"}
            << "The folder IN/nodir of the output IN/nodir/s.csv does not exist; create it first.";
        QTest::newRow("the sweep chart in a folder that does not exist")
            << QStringList{"IN/xor.net", "--sweep",       "lesion",        "--sweep-csv",
                           "IN/s.csv",   "--sweep-chart", "IN/nodir/s.svg"}
            << "The folder IN/nodir of the output IN/nodir/s.svg does not exist; create it first.";
        QTest::newRow("the sweep chart on the sweep CSV")
            << QStringList{"IN/xor.net", "--sweep",       "zero",    "--sweep-csv",
                           "IN/s.png",   "--sweep-chart", "IN/s.png"}
            << "The outputs IN/s.png and IN/s.png are one file; give them different names.";
        QTest::newRow("a directory") << QStringList{"IN/xor.net", "--report", "IN/c1"}
                                     << "The output IN/c1 cannot be saved: A directory of that name exists.";
    }
    void outputsAreCheckedBeforeTraining() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, sentence);
        QTemporaryDir in;
        const QString root = in.path();
        // Every IN in the arguments and sentence becomes this case's temporary folder, so the
        // sentences hold real paths.
        arguments.replaceInStrings(QStringLiteral("IN"), root);
        sentence.replace(QStringLiteral("IN"), root);
        const QByteArray xor_ = ReadAll(MNEMRA_EXAMPLES "/xor.net");
        QVERIFY(QDir(root).mkpath("c1") && QDir(root).mkpath("c2"));
        for (const char* name : {"xor.net", "c1/xor.net", "c2/xor.net", "xor-r.txt"})
            WriteFile(in.filePath(name), xor_);
        WriteFile(in.filePath("keep.txt"), "KEEP");
        // link.txt is a relative symbolic link to xor.net, so writing through it would replace the
        // training file.
        QVERIFY(QFile::link("xor.net", in.filePath("link.txt")));
        // A FIFO in the folder, which an output must refuse rather than block on.
        QCOMPARE(::mkfifo(QFile::encodeName(in.filePath("pipe")).constData(), 0644), 0);
        // The listing taken before the run, hidden and system entries included, must be unchanged
        // after it.
        const QStringList before =
            QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

        // Resets the shared state so that an EpochCount of 0 afterwards shows nothing was trained.
        mnemra::State() = mnemra::PublicStuff();
        const auto o = Batch(QStringList{"--batch"} + arguments);
        QCOMPARE(o.status, 2);
        QVERIFY2(o.err.contains(sentence), qPrintable(o.err));
        // Exactly one line on standard error: the sentence, with no usage text after it.
        QCOMPARE(o.err.count('\n'), 1); // one sentence, no usage text
        QVERIFY(o.out.isEmpty());
        QCOMPARE(mnemra::State().EpochCount, 0); // nothing trained
        QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 before);
        for (const char* name : {"xor.net", "c1/xor.net", "c2/xor.net", "xor-r.txt"})
            QCOMPARE(ReadAll(in.filePath(name)), xor_);
        QCOMPARE(ReadAll(in.filePath("keep.txt")), QByteArray("KEEP"));
        // The link is still a link, not replaced by a regular file.
        QVERIFY(QFileInfo(in.filePath("link.txt")).isSymLink());
    }

    // The outputs of one training file are saved together: when the last cannot be written
    // after training (a file-size limit stands in for a full disk), the report before it is
    // not replaced, the CSV not created, no temporary is left, and the message says so.
    void theOutputsOfOneFileAreSavedTogether() {
        QTemporaryDir out;
        const QString report = out.filePath("r.txt"), csv = out.filePath("h.csv"),
                      chart = out.filePath("c.png");
        WriteFile(report, "KEEP");
        rlimit old{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
        // The run is in this process, so SIGXFSZ is ignored; a write over the limit then fails
        // with EFBIG instead of killing the test.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = 8192; // a report and a CSV fit, a chart picture does not
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const auto o = Batch({"--batch", MNEMRA_CYCLE_DATA "/cycle.net", "--report", report, "--sse-csv", csv,
                              "--chart", chart});
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(o.status, 1);
        QVERIFY2(o.err.contains(QStringLiteral("%1 could not be saved: %2; none of its outputs was written.")
                                    .arg(chart, QString::fromLocal8Bit(std::strerror(EFBIG)))),
                 qPrintable(o.err));
        QCOMPARE(ReadAll(report), QByteArray("KEEP"));
        // Only the old report remains: no CSV, no chart and no temporary file of the save.
        QCOMPARE(
            QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{"r.txt"});
        // Without the limit the same command writes all three.
        QCOMPARE(Batch({"--batch", MNEMRA_CYCLE_DATA "/cycle.net", "--report", report, "--sse-csv", csv,
                        "--chart", chart})
                     .status,
                 0);
        QVERIFY(ReadAll(report).startsWith("Distributed Associative Memory Program"));
        QVERIFY(ReadAll(csv).startsWith("epoch,sse\n"));
        QVERIFY(ReadAll(chart).startsWith("\x89PNG"));
    }

    // A history that stopped at its 2000 points is said once a file on the error stream; the
    // run is still a success and the history keeps its first 2000 points.
    void theHistoryLimitIsSaidOnce_data() {
        QTest::addColumn<QString>("maxEpochs");
        QTest::addColumn<QString>("said");
        // Printing every epoch, 2000 points cover epochs 0 to 1999; 2100 epochs go past that and
        // the note is said.
        QTest::newRow("the run went on")
            << "2100"
            << ": The history holds the first 2000 printouts; epochs after 1999 are "
               "not charted.\n";
        // 1999 epochs fill exactly the 2000 points, so nothing is said.
        QTest::newRow("the run ended at the last point") << "1999"
                                                         << "";
    }
    void theHistoryLimitIsSaidOnce() {
        QFETCH(QString, maxEpochs);
        QFETCH(QString, said);
        const QString csv = path("limit.csv");
        const QString net = MNEMRA_EXAMPLES "/orthogonal.net";
        const auto o = Batch({"--batch", net, "--rule", "delta", "--rate", "1", "--print", "1",
                              "--max-epochs", maxEpochs, "--sse-csv", csv});
        QCOMPARE(o.status, 0);
        // The note starts with the training file's path as given on the command line.
        QCOMPARE(o.err, said.isEmpty() ? QString() : net + said);
        QCOMPARE(mnemra::State().SSEPointCount, std::int16_t(2000));
        // Header plus 2000 data lines, each ended by an LF.
        QCOMPARE(ReadAll(csv).count('\n'), 2001);
    }

    // Whatever the environment (here none at all: no display, no runtime folder, no home, no
    // locale), a batch run that goes well writes nothing on the error stream; the history's
    // limit is the one line expected there.
    void quietOnSuccessInABareEnvironment_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("stderrIs");
        QTest::newRow("every output") << QStringList{} << QStringList{MNEMRA_CYCLE_DATA "/cycle.net",
                                                                      "--report",
                                                                      "r.txt",
                                                                      "--sse-csv",
                                                                      "h.csv",
                                                                      "--chart",
                                                                      "c.png"}
                                      << "";
        QTest::newRow("an SVG chart")
            << QStringList{} << QStringList{MNEMRA_EXAMPLES "/xor.net", "--chart", "c.svg"} << "";
        // A runtime folder Qt does not trust: not the user's own, or not private.
        QTest::newRow("the root folder as runtime folder")
            << QStringList{"XDG_RUNTIME_DIR=/"} << QStringList{MNEMRA_EXAMPLES "/xor.net", "--chart", "c.png"}
            << "";
        QTest::newRow("a runtime folder that does not exist")
            << QStringList{"XDG_RUNTIME_DIR=/nonexistent/run"}
            << QStringList{MNEMRA_EXAMPLES "/xor.net", "--report", "r.txt"} << "";
        // A TMPDIR that cannot hold the private runtime folder: one that does not exist, and one
        // nobody may make a folder in.
        QTest::newRow("a TMPDIR that does not exist")
            << QStringList{"TMPDIR=/nonexistent"}
            << QStringList{MNEMRA_EXAMPLES "/xor.net", "--chart", "c.png"} << "";
        QTest::newRow("TMPDIR in /proc") << QStringList{"TMPDIR=/proc"}
                                         << QStringList{MNEMRA_EXAMPLES "/xor.net", "--chart", "c.png"} << "";
        QTest::newRow("a relative TMPDIR")
            << QStringList{"TMPDIR=here"} << QStringList{MNEMRA_EXAMPLES "/xor.net", "--report", "r.txt"}
            << "";
        QTest::newRow("the history limit")
            << QStringList{} << QStringList{MNEMRA_EXAMPLES "/orthogonal.net",
                                            "--print",
                                            "1",
                                            "--max-epochs",
                                            "2001",
                                            "--chart",
                                            "c.png"}
            << MNEMRA_EXAMPLES "/orthogonal.net: The history holds the first 2000 printouts; epochs after "
                               "1999 are not charted.\n";
    }
    void quietOnSuccessInABareEnvironment() {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, arguments);
        QFETCH(QString, stderrIs);
        // As this user, and as one who may write nowhere but /tmp (when the test may switch to one).
        QStringList runAs{QString()};
        if (::geteuid() == 0 && QFileInfo::exists("/usr/bin/setpriv")) runAs << "nobody";
        const bool hadRuntimeRoot = QFileInfo::exists("/runtime-root");
        for (const QString& user : runAs) {
            QTemporaryDir work;
            // env -i starts the program with an empty environment plus only the row's variables.
            QStringList command{"/usr/bin/env", "-i"};
            if (!user.isEmpty()) {
                // The work folder is opened to every user, so nobody can write the outputs there.
                QVERIFY(
                    QFile::setPermissions(work.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                           QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                           QFileDevice::WriteOther | QFileDevice::ExeOther));
                command = QStringList{"/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup",
                                      "--clear-groups",   "/usr/bin/env",   "-i"};
            }
            QProcess program;
            program.setWorkingDirectory(work.path());
            program.start(command.first(),
                          command.mid(1) + environment + QStringList{MNEMRA_PROGRAM, "--batch"} + arguments);
            QVERIFY(program.waitForFinished(120000));
            const QString err = QString::fromLocal8Bit(program.readAllStandardError());
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            QVERIFY2(program.exitCode() == 0, qPrintable(user + ": " + err));
            QCOMPARE(err, stderrIs);
            // The last argument of every row names an output relative to the work folder, which
            // must exist and not be empty.
            QVERIFY(QFileInfo(work.filePath(arguments.last())).size() > 0);
            // Nothing is left behind: no runtime folder of Qt's own in / (nor one beside a relative
            // TMPDIR).
            QCOMPARE(QFileInfo::exists("/runtime-root"), hadRuntimeRoot);
            // A relative TMPDIR must not have led to a folder named "here" in the work folder.
            QVERIFY(!QFileInfo::exists(work.filePath("here")));
        }
    }

    // Every folder a private runtime folder could be made in read-only (each mounted so, where
    // the test may): the run goes well with nothing at all on the error stream, Qt's lines about
    // the runtime folder it lacks included.
    void quietWithEveryRuntimeFolderReadOnly() {
        if (::geteuid() != 0 || !QFileInfo::exists("/usr/bin/unshare")) QSKIP("needs root and unshare");
        const QString program = QFileInfo(MNEMRA_PROGRAM).absoluteFilePath();
        const QString examples = QFileInfo(MNEMRA_EXAMPLES).absoluteFilePath();
        // The three folders are mounted over below, so a program or data lying under them would
        // vanish from view.
        for (const QString& path : {program, examples, QCoreApplication::applicationDirPath()})
            if (path.startsWith("/tmp/") || path.startsWith("/var/tmp/") || path.startsWith("/dev/shm/"))
                QSKIP("the program lies in a folder the test mounts over");
        QTemporaryDir work(QCoreApplication::applicationDirPath() + "/read-only-runtime-XXXXXX");
        QVERIFY(work.isValid());
        QProcess run;
        // In a private mount namespace each candidate folder is covered by a read-only tmpfs, and
        // TMPDIR points at /proc, so no private runtime folder can be made. "$0" is the program,
        // "$@" its arguments.
        run.start("/usr/bin/unshare",
                  {"-m", "--propagation", "private", "/bin/sh", "-c",
                   "for d in /tmp /var/tmp /dev/shm; do mount -t tmpfs -o ro tmpfs $d || exit 97; done; "
                   "exec /usr/bin/env -i TMPDIR=/proc \"$0\" \"$@\"",
                   program, "--batch", examples + "/xor.net", "--report", work.filePath("r.txt"), "--chart",
                   work.filePath("c.png")});
        QVERIFY(run.waitForFinished(120000));
        const QString err = QString::fromLocal8Bit(run.readAllStandardError());
        // Exit 97 comes from a failed mount in the script; both it and an unshare failure skip
        // rather than fail.
        if (run.exitCode() == 97 || err.contains("unshare failed")) QSKIP("mounts are not allowed here");
        QVERIFY2(run.exitCode() == 0, qPrintable(err));
        QCOMPARE(err, QString());
        QVERIFY(QFileInfo(work.filePath("c.png")).size() > 0);
    }

    // The program itself, with no display at all.
    void exitStatusesOfTheProgram_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("stdoutHas");
        QTest::addColumn<QString>("stderrHas");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: mnemra-razu"
                                << "";
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "mnemra-razu 1."
                                   << "";
        QTest::newRow("--version names the licence")
            << QStringList{"--version"} << 0 << "Released under the MIT licence"
            << "";
        QTest::newRow("--version names the holder")
            << QStringList{"--version"} << 0 << "Copyright (c) 2026 The Mnemra-Razu developers"
            << "";
        // Usage errors print the usage on standard error and exit 2.
        QTest::newRow("unknown") << QStringList{"--colour"} << 2 << ""
                                 << "Usage: mnemra-razu";
        QTest::newRow("a stray argument") << QStringList{"stray"} << 2 << ""
                                          << "Usage: mnemra-razu";
        QTest::newRow("refused settings") << QStringList{"--batch", "x.net", "--rate", "-1"} << 2 << ""
                                          << "Learning rate cannot be negative";
        QTest::newRow("a sweep of no known damage")
            << QStringList{"--batch", "x.net", "--sweep", "bend", "--sweep-csv", "s.csv"} << 2 << ""
            << "--sweep is flip, zero, noise, lesion, lesion-smallest or weight-noise, not \"bend\".";
        QTest::newRow("a run of no known rule")
            << QStringList{"--batch", "x.net", "--compare", "--run", "oja:1"} << 2 << ""
            << "--run takes RULE:RATE[:pattern|epoch], hebb or delta and a number, not \"oja:1\".";
        QTest::newRow("a sweep chart without a sweep")
            << QStringList{"--batch", "x.net", "--sweep-chart", "s.svg"} << 2 << ""
            << "--sweep-chart goes with --sweep.";
        // A missing training file exits 1, and its name appears in the error.
        QTest::newRow("missing file") << QStringList{"--batch", "/nonexistent/x.net"} << 1 << ""
                                      << "x.net";
        // A sweep whose training diverges says so in the experiment's words, with the bound the
        // file's patterns give; a plain run keeps the training screen's error report.
        QTest::newRow("a sweep whose training diverges")
            << QStringList{"--batch",      MNEMRA_EXAMPLES "/large.net",
                           "--rule",       "delta",
                           "--rate",       "0.02",
                           "--max-epochs", "500",
                           "--sweep",      "flip",
                           "--sweep-csv",  QDir::tempPath() + "/mnemra-never-written-sweep.csv"}
            << 1 << ""
            << "large.net: The Delta rule at rate 0.02 diverged at P = 50 (200 inputs, 100 outputs): its "
               "error grew "
               "instead of shrinking. These patterns give the rate bound B = 2 / max ||x||^2 = 0.01; a rate "
               "of "
               "B / 4 or below, such as 0.0025, is safe.";
        QTest::newRow("a run that diverges") << QStringList{"--batch",      MNEMRA_EXAMPLES "/large.net",
                                                            "--rule",       "delta",
                                                            "--rate",       "0.02",
                                                            "--max-epochs", "500"}
                                             << 1 << ""
                                             << "Overflow";
        // With no display variables and no platform override, the screens exit 1 with one
        // sentence.
        QTest::newRow("the screens without a display")
            << QStringList{} << 1 << ""
            << "mnemra-razu: There is no display to show the screens on (DISPLAY is not set)";
        QTest::newRow("a run") << QStringList{"--batch", MNEMRA_CYCLE_DATA "/cycle.net", "--max-epochs", "3"}
                               << 0 << "cycle.net: 3 epochs"
                               << "";
    }
    void exitStatusesOfTheProgram() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, stdoutHas);
        QFETCH(QString, stderrHas);
        QProcess program;
        // QT_QPA_PLATFORM is removed too, so a platform set for the test runner cannot give the
        // program a display.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        program.setProcessEnvironment(env);
        program.start(MNEMRA_PROGRAM, arguments);
        QVERIFY(program.waitForFinished(60000));
        const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == status, qPrintable(out + err));
        QVERIFY2(out.contains(stdoutHas), qPrintable(out));
        QVERIFY2(err.contains(stderrHas), qPrintable(err));
    }

    // A display named that cannot be reached: a sentence and status 1, no abort, no core dump,
    // and none of Qt's own lines about its plugins.
    void theScreensWithADisplayOutOfReach() {
        // Searches from :9999 down to :9001 for a number with no X socket in /tmp/.X11-unix. If
        // every one exists, display stays empty.
        QString display;
        for (int n = 9999; n > 9000 && display.isEmpty(); --n)
            if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
                display = QStringLiteral(":%1").arg(n);
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        program.setProcessEnvironment(env);
        program.start(MNEMRA_PROGRAM, QStringList{});
        QVERIFY(program.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        // The whole error stream must be this one line; no plugin messages of Qt's may precede it.
        QCOMPARE(err,
                 "mnemra-razu: The display \"" + display +
                     "\" could not be reached to show the screens on; --batch, --generate and --capacity "
                     "need none.\n");
    }

    // The program refuses with status 2 and writes nothing at all, in a folder holding only the
    // training files, where a value swallowed would have become a file name.
    void refusedCommandLinesWriteNothing_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("a sweep CSV named --seed")
            << QStringList{"--batch", "xor.net", "--sweep", "flip", "--sweep-csv", "--seed"};
        QTest::newRow("a report named --sections")
            << QStringList{"--batch", "xor.net", "--report", "--sections", "all"};
        QTest::newRow("a history named --rule")
            << QStringList{"--batch", "xor.net", "--sse-csv", "--rule", "delta"};
        QTest::newRow("a problem named --auto")
            << QStringList{"--generate", "random", "--inputs", "4", "--patterns", "2", "--out", "--auto"};
        QTest::newRow("a capacity CSV named --seed")
            << QStringList{"--capacity", "--inputs",       "4",      "--outputs", "4", "--max-patterns",
                           "2",          "--capacity-csv", "--seed", "3"};
        QTest::newRow("a sweep CSV on the standard output")
            << QStringList{"--batch", "xor.net", "--sweep", "flip", "--sweep-csv", "-"};
        QTest::newRow("no printout") << QStringList{"--batch", "xor.net",   "--print",
                                                    "0",       "--sse-csv", "h.csv"};
        QTest::newRow("a language code missing")
            << QStringList{"--lang", "--batch", "xor.net", "--report", "r.txt"};
        QTest::newRow("an unsweepable level")
            << QStringList{"--batch",       "xor.net",     "--sweep", "noise",    "--levels",
                           "0:1e308:1e305", "--sweep-csv", "s.csv",   "--report", "r.txt"};
        QTest::newRow("an output in /sys")
            << QStringList{"--batch", "xor.net", "--report", "r.txt", "--sse-csv", "/sys/x.csv"};
    }
    // Status 2 within ten seconds, nothing on standard output, and the folder still holding only
    // xor.net.
    void refusedCommandLinesWriteNothing() {
        QFETCH(QStringList, arguments);
        QTemporaryDir work;
        WriteFile(work.filePath("xor.net"), ReadAll(MNEMRA_EXAMPLES "/xor.net"));
        QProcess program;
        program.setWorkingDirectory(work.path());
        QElapsedTimer timer;
        timer.start();
        program.start(MNEMRA_PROGRAM, arguments);
        QVERIFY(program.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 2, qPrintable(err));
        QVERIFY2(timer.elapsed() < 10000, "refused only after some work");
        QCOMPARE(program.readAllStandardOutput(), QByteArray());
        QVERIFY2(err.startsWith("mnemra-razu: "), qPrintable(err));
        QCOMPARE(QDir(work.path())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"xor.net"});
    }

    // A run cut short by Ctrl+C or a kill did not do its work: it ends by that signal (the shell
    // reads 130 or 143), never as a success, with no output written or begun and its private
    // runtime folder gone. The runs would never end by themselves (a minimum error xor.net never
    // reaches); on two threads the signal may reach a thread that trains rather than the one
    // that saves.
    void anInterruptedRunEndsByItsSignalAndLeavesNothing_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<int>("threads");
        QTest::addColumn<int>("files");
        QTest::newRow("Ctrl+C") << int(SIGINT) << 1 << 1;
        QTest::newRow("a kill") << int(SIGTERM) << 1 << 1;
        QTest::newRow("Ctrl+C, several files on two threads") << int(SIGINT) << 2 << 3;
        QTest::newRow("a kill, several files on two threads") << int(SIGTERM) << 2 << 3;
        QTest::newRow("the terminal closed") << int(SIGHUP) << 1 << 1;
        QTest::newRow("the terminal closed, several files on two threads") << int(SIGHUP) << 2 << 3;
    }
    void anInterruptedRunEndsByItsSignalAndLeavesNothing() {
        QFETCH(int, signalNumber);
        QFETCH(int, threads);
        QFETCH(int, files);
        QTemporaryDir tmp, outputs;
        QStringList arguments{MNEMRA_PROGRAM, "--batch"};
        for (int f = 0; f < files; ++f) {
            const QString file = outputs.filePath(QStringLiteral("xor%1.net").arg(f));
            WriteFile(file, ReadAll(MNEMRA_EXAMPLES "/xor.net"));
            arguments << file;
        }
        QVERIFY(QDir(outputs.path()).mkdir("out"));
        const QString out = outputs.filePath("out");
        // --max-epochs 0 turns off the epoch stop, as the refused "no stop rule" row shows, so
        // only --min-sse could end the run.
        arguments << QStringList{"--rule",    "delta",        "--rate",  "0.2",         "--max-epochs",
                                 "0",         "--min-sse",    "1e-300",  "--report",    out + "/r.txt",
                                 "--sse-csv", out + "/s.csv", "--chart", out + "/c.png"};
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The private runtime folder is made under this TMPDIR, where the test can watch it appear
        // and check that it is gone.
        env.insert("TMPDIR", tmp.path());
        // MNEMRA_THREADS sets the threads; with two, the signal may land on a training thread.
        env.insert("MNEMRA_THREADS", QString::number(threads));
        std::vector<QByteArray> argv8, env8;
        for (const QString& a : arguments)
            argv8.push_back(QFile::encodeName(a));
        for (const QString& e : env.toStringList())
            env8.push_back(QFile::encodeName(e));
        std::vector<char*> argvp, envp;
        for (QByteArray& a : argv8)
            argvp.push_back(a.data());
        for (QByteArray& e : env8)
            envp.push_back(e.data());
        argvp.push_back(nullptr);
        envp.push_back(nullptr);
        // As from a terminal: the signals start at their default, whatever the test runner holds.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t both;
        sigemptyset(&both);
        sigaddset(&both, SIGINT);
        sigaddset(&both, SIGTERM);
        sigaddset(&both, SIGHUP);
        posix_spawnattr_setsigdefault(&attributes, &both);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        pid_t pid = 0;
        QCOMPARE(posix_spawn(&pid, argvp[0], nullptr, &attributes, argvp.data(), envp.data()), 0);
        posix_spawnattr_destroy(&attributes);
        int status = 0;
        // The guard kills and reaps the child if a check returns before it has been reaped; pid 0
        // marks that it already was.
        const auto reap = qScopeGuard([&pid, &status] {
            if (pid != 0 && ::waitpid(pid, &status, WNOHANG) == 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
            }
        });
        // The runtime folder is made as the run begins; then it trains for a while.
        const QDir runtime(tmp.path());
        // Waits up to 30 seconds for the runtime folder, the sign that the run has started, then
        // lets it train 700 ms.
        QTRY_VERIFY_WITH_TIMEOUT(!runtime.entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty(), 30000);
        QTest::qWait(700);
        QCOMPARE(::waitpid(pid, &status, WNOHANG), 0); // still running: it never ends by itself
        QCOMPARE(::kill(pid, signalNumber), 0);
        QElapsedTimer waited;
        waited.start();
        pid_t ended = 0;
        while ((ended = ::waitpid(pid, &status, WNOHANG)) == 0 && waited.elapsed() < 30000)
            QTest::qWait(20);
        QCOMPARE(ended, pid);
        pid = 0;
        // A status of 0 is named on its own, then the end must be by the very signal sent.
        QVERIFY2(!(WIFEXITED(status) && WEXITSTATUS(status) == 0), "an interrupted run reported success");
        QVERIFY2(WIFSIGNALED(status), qPrintable(QStringLiteral("exit status %1").arg(WEXITSTATUS(status))));
        QCOMPARE(WTERMSIG(status), signalNumber);
        // Neither an output nor a temporary may be left in out, and the runtime folder must be
        // gone from TMPDIR.
        QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
        QCOMPARE(runtime.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // A signal that lands while a file's outputs are being saved ends the run once they are: the
    // outputs are there whole, and so is their line on the standard output. Every fsync of the
    // program is slowed down, so that the signal is sent while the first temporary is written.
    void aSignalDuringTheSaveKeepsTheSavedFilesLine_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("a kill") << int(SIGTERM);
        QTest::newRow("the terminal closed") << int(SIGHUP);
    }
    void aSignalDuringTheSaveKeepsTheSavedFilesLine() {
        QFETCH(int, signalNumber);
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("a preloaded library does not go with the address sanitizer");
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
        QSKIP("a preloaded library does not go with the address sanitizer");
#endif
#endif
        QTemporaryDir work;
        QVERIFY(QDir(work.path()).mkdir("out"));
        const QString out = work.filePath("out");
        const QByteArray program = MNEMRA_PROGRAM, net = MNEMRA_EXAMPLES "/xor.net",
                         report = QFile::encodeName(out + "/r.txt"), csv = QFile::encodeName(out + "/h.csv"),
                         said = QFile::encodeName(work.filePath("stdout.txt"));
        std::vector<QByteArray> words{program, "--batch",   net, "--max-epochs", "3", "--report",
                                      report,  "--sse-csv", csv};
        std::vector<char*> argv;
        for (QByteArray& w : words)
            argv.push_back(w.data());
        argv.push_back(nullptr);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Loads slow_fsync.so, so each fsync waits 1.5 seconds and the save lasts long enough to
        // be caught.
        env.insert("LD_PRELOAD", MNEMRA_SLOW_FSYNC);
        // The runtime folder goes under work, not out, so out's listing shows only the save's own
        // files.
        env.insert("TMPDIR", work.path());
        std::vector<QByteArray> env8;
        for (const QString& e : env.toStringList())
            env8.push_back(QFile::encodeName(e));
        std::vector<char*> envp;
        for (QByteArray& e : env8)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, said.constData(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t both;
        sigemptyset(&both);
        sigaddset(&both, SIGINT);
        sigaddset(&both, SIGTERM);
        sigaddset(&both, SIGHUP);
        posix_spawnattr_setsigdefault(&attributes, &both);
        // Only the three signals are reset here; the signal mask is inherited from this process.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        pid_t pid = 0;
        QCOMPARE(posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        int status = 0;
        const auto reap = qScopeGuard([&pid, &status] {
            if (pid != 0 && ::waitpid(pid, &status, WNOHANG) == 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
            }
        });
        // The save has begun when the first temporary is there.
        const QDir folder(out);
        // Any file in out, hidden ones included, means a temporary of the save exists. The wait
        // also stops if the program has ended early.
        QTRY_VERIFY_WITH_TIMEOUT(!folder.entryList(QDir::Files | QDir::Hidden).isEmpty() ||
                                     ::waitpid(pid, &status, WNOHANG) != 0,
                                 60000);
        QCOMPARE(::kill(pid, signalNumber), 0);
        QCOMPARE(::waitpid(pid, &status, 0), pid);
        pid = 0;
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber, "the run ended by the signal");
        // Both outputs are there under their final names, with no temporary left beside them.
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name), (QStringList{"h.csv", "r.txt"}));
        QVERIFY(ReadAll(out + "/h.csv").startsWith("epoch,sse\n"));
        // 19 is the length of "xor.net: 3 epochs, ", so the saved file's line reached standard
        // output before the signal ended the run.
        QCOMPARE(ReadAll(work.filePath("stdout.txt")).left(19), QByteArray("xor.net: 3 epochs, "));
    }

    // Several files on 1, 2 and 3 threads: the same bytes on both streams, the same status and the
    // same outputs, whichever file finishes first. Among the files one diverges, one cannot be
    // read, and a history runs past its limit, so that messages and notes of several files meet.
    void severalFilesGiveTheSameOnAnyNumberOfThreads_data() {
        QTest::addColumn<QStringList>("options"); // @name: an output in the run's own folder
        QTest::newRow("reports, histories and the history limit")
            << QStringList{"--rule",   "delta",  "--rate",     "0.5", "--max-epochs", "2001",  "--print", "1",
                           "--report", "@r.txt", "--sections", "all", "--sse-csv",    "@h.csv"};
        QTest::newRow("sweeps and charts") << QStringList{
            "--rule",  "delta", "--rate",   "0.3", "--max-epochs", "60",     "--chart",       "@c.svg",
            "--sweep", "flip",  "--trials", "4",   "--sweep-csv",  "@s.csv", "--sweep-chart", "@s.png"};
        QTest::newRow("comparisons") << QStringList{"--compare", "--run",        "hebb:0.1", "--run",
                                                    "delta:0.5", "--max-epochs", "30",       "--sse-csv",
                                                    "@runs.csv", "--chart",      "@runs.png"};
    }
    void severalFilesGiveTheSameOnAnyNumberOfThreads() {
        QFETCH(QStringList, options);
        QTemporaryDir work;
        // A diverging file and an unreadable one join four example files, so messages and notes of
        // several files meet.
        WriteFile(work.filePath("diverging.net"), Diverging);
        WriteFile(work.filePath("unreadable.net"), "2, 0, 2\n");
        const QStringList files{MNEMRA_EXAMPLES "/orthogonal.net", work.filePath("diverging.net"),
                                MNEMRA_EXAMPLES "/xor.net",        work.filePath("unreadable.net"),
                                MNEMRA_EXAMPLES "/large.net",      MNEMRA_EXAMPLES "/correlated.net"};
        struct Run {
            int status = -1;
            QByteArray out, err;
            std::map<QString, QString> outputs;
        };
        // Each thread count writes into its own folder t1, t2 or t3; an option starting with @
        // becomes a path inside it.
        auto run = [&](int threads) {
            Run r;
            const QString folder = QStringLiteral("t%1").arg(threads);
            QDir(work.path()).mkdir(folder);
            QStringList arguments{"--batch"};
            arguments << files;
            for (int n = 0; n < options.size(); ++n)
                arguments << (options[n].startsWith('@') ? work.filePath(folder + '/' + options[n].mid(1))
                                                         : options[n]);
            QProcess program;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("MNEMRA_THREADS", QString::number(threads));
            program.setProcessEnvironment(env);
            program.start(MNEMRA_PROGRAM, arguments);
            if (!program.waitForFinished(300000)) return r;
            // A crash gives -1, so it never equals the single-thread status.
            r.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
            r.out = program.readAllStandardOutput();
            r.err = program.readAllStandardError();
            const QDir written(work.filePath(folder));
            for (const QString& name : written.entryList(QDir::Files, QDir::Name))
                r.outputs[name] = Stamped(ReadAll(written.filePath(name)));
            return r;
        };
        const Run one = run(1);
        // Status 1 because two files fail; the readable files still report on standard output.
        QCOMPARE(one.status, 1);
        QVERIFY2(one.err.contains("unreadable.net: "), one.err.constData());
        QVERIFY2(one.out.contains("orthogonal.net: ") && one.out.contains("correlated.net: "),
                 one.out.constData());
        QVERIFY(one.outputs.size() >= 3);
        for (const int threads : {2, 3}) {
            const Run many = run(threads);
            QCOMPARE(many.status, one.status);
            // Output, error and every output file must be identical byte for byte, so the order of
            // lines cannot depend on which thread finishes first.
            QCOMPARE(many.out, one.out);
            QCOMPARE(many.err, one.err);
            QCOMPARE(many.outputs.size(), one.outputs.size());
            for (const auto& [name, bytes] : one.outputs) {
                QVERIFY2(many.outputs.count(name) == 1, qPrintable(name));
                QVERIFY2(many.outputs.at(name) == bytes, qPrintable(name));
            }
        }
    }

    // In the process: the last file's state ends in the program's record, bit for bit, on any
    // number of threads; and files whose networks cannot all be held at once still all train,
    // none waiting for ever for memory a later file holds.
    void severalFilesLeaveTheLastStateOnAnyNumberOfThreads_data() {
        QTest::addColumn<bool>("littleMemory");
        QTest::newRow("the machine's memory") << false;
        QTest::newRow("room for one large network at a time") << true;
    }
    void severalFilesLeaveTheLastStateOnAnyNumberOfThreads() {
        QFETCH(bool, littleMemory);
        const QString net = path("diverging-last.net");
        WriteFile(net, Diverging);
        const QStringList arguments{"--batch",
                                    MNEMRA_EXAMPLES "/large.net",
                                    MNEMRA_EXAMPLES "/xor.net",
                                    MNEMRA_EXAMPLES "/large.net",
                                    net,
                                    MNEMRA_EXAMPLES "/digits.net",
                                    "--rule",
                                    "delta",
                                    "--rate",
                                    "0.002",
                                    "--max-epochs",
                                    "40"};
        if (littleMemory)
            mnemra::testing::PretendPhysicalMemory(mnemra::TrainingMemoryBytes(200, 100, 50) * 3 / 2);
        // The guard resets the memory pretence and the worker threads to 0 even when a check
        // returns early.
        const auto restore = qScopeGuard([] {
            mnemra::testing::PretendPhysicalMemory(0);
            mnemra::SetWorkerThreads(0);
        });
        mnemra::SetWorkerThreads(1);
        const auto one = Batch(arguments);
        QCOMPARE(one.status, 0);
        // Five training files, one line each on standard output.
        QVERIFY2(one.out.count("\n") == 5, qPrintable(one.out));
        // A copy of the state left by the single-thread run, compared field by field with each
        // multi-thread run.
        const mnemra::PublicStuff last = mnemra::State();
        QCOMPARE(last.TrainingFileName, std::string("digits.net"));
        for (const int threads : {2, 3}) {
            // The state is cleared before each run, so matching fields must come from that run
            // alone.
            mnemra::State() = mnemra::PublicStuff();
            mnemra::SetWorkerThreads(threads);
            const auto many = Batch(arguments);
            QCOMPARE(many.status, one.status);
            QCOMPARE(many.out, one.out);
            QCOMPARE(many.err, one.err);
            const auto& s = mnemra::State();
            QCOMPARE(s.TrainingFileName, last.TrainingFileName);
            QCOMPARE(s.EpochCount, last.EpochCount);
            // TotalSSE is compared by its bytes, so even the sign of a zero or the last bit must
            // agree.
            QVERIFY(std::memcmp(&s.TotalSSE, &last.TotalSSE, sizeof(double)) == 0);
            QCOMPARE(s.SSEPointCount, last.SSEPointCount);
            QCOMPARE(s.NumInputUnits, last.NumInputUnits);
            QCOMPARE(s.NumOutputUnits, last.NumOutputUnits);
            for (int i = 0; i <= s.NumInputUnits; ++i)
                for (int k = 0; k <= s.NumOutputUnits; ++k)
                    QVERIFY(std::memcmp(&s.Connections(k, i), &last.Connections(k, i),
                                        sizeof(mnemra::ConnectionRecord)) == 0);
        }
    }

    // Names are bytes: a name that is not UTF-8 is loaded, saved, compared and shown by its own
    // bytes, never as the name Qt would make of it (each such byte as U+FFFD, which is another
    // file). Messages show such a byte as \xHH. The folder holds xor.net and the files named in
    // before (a training file's copy for .net, "precious" for the rest); after is all it holds
    // then.
    void namesAreTheirBytes_data() {
        QTest::addColumn<QByteArrayList>("before");
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("outHas");
        QTest::addColumn<QByteArray>("errHas");
        QTest::addColumn<QByteArrayList>("after");
        // What Qt makes of a byte that is not UTF-8. A file named with it stands beside the real
        // one, so an output written under Qt's name would show up in the listing.
        const QByteArray fffd = "\xef\xbf\xbd"; // U+FFFD in UTF-8
        QTest::newRow("a training file")
            << QByteArrayList{"x\xe9.net"} << QByteArrayList{"--batch", "x\xe9.net", "--report", "r.txt"} << 0
            << QByteArray("x\\xE9.net: ") << QByteArray() << QByteArrayList{"r.txt", "x\xe9.net", "xor.net"};
        QTest::newRow("a training file missing")
            << QByteArrayList{"m" + fffd + ".net"} << QByteArrayList{"--batch", "m\xe9.net"} << 1
            << QByteArray()
            << QByteArray("The training file \"m\\xE9.net\" could not be opened: No such file or directory.")
            << QByteArrayList{"m" + fffd + ".net", "xor.net"};
        // A test or later file is named as what it is, not as the training file.
        QTest::newRow("a test file missing")
            << QByteArrayList{}
            << QByteArrayList{"--batch", "xor.net", "--test", "t\xe9.net", "--test-csv", "t.csv"} << 1
            << QByteArray()
            << QByteArray(
                   "xor.net: The test file \"t\\xE9.net\" could not be opened: No such file or directory.")
            << QByteArrayList{"xor.net"};
        QTest::newRow("a later file missing")
            << QByteArrayList{}
            << QByteArrayList{"--batch", "xor.net", "--then", "l\xe9.net", "--report", "r.txt"} << 1
            << QByteArray()
            << QByteArray(
                   "xor.net: The later file \"l\\xE9.net\" could not be opened: No such file or directory.")
            << QByteArrayList{"xor.net"};
        QTest::newRow("a language not UTF-8")
            << QByteArrayList{}
            << QByteArrayList{"--batch", "xor.net", "--lang", "d\xe9", "--report", "r.txt"} << 2
            << QByteArray() << QByteArray("--lang is en, de or fr, not \"d\\xE9\".")
            << QByteArrayList{"xor.net"};
        // The report with \xFF is written while the U+FFFD file keeps its "precious" bytes.
        QTest::newRow("a report beside the name Qt would make of it")
            << QByteArrayList{"a" + fffd + ".txt"}
            << QByteArrayList{"--batch", "xor.net", "--report", "a\xff.txt"} << 0 << QByteArray("xor.net: ")
            << QByteArray() << QByteArrayList{"a" + fffd + ".txt", "a\xff.txt", "xor.net"};
        // Two outputs one byte apart are different files, not the same file under Qt's name.
        QTest::newRow("two outputs a byte apart")
            << QByteArrayList{}
            << QByteArrayList{"--batch", "xor.net", "--report", "a\xff.txt", "--sse-csv", "a\xfe.txt"} << 0
            << QByteArray("xor.net: ") << QByteArray() << QByteArrayList{"a\xfe.txt", "a\xff.txt", "xor.net"};
        // Each training file's output takes its own base name's bytes, as in t\xFE-h.csv.
        QTest::newRow("several training files a byte apart")
            << QByteArrayList{"t\xfe.net", "t\xff.net"}
            << QByteArrayList{"--batch", "t\xfe.net", "t\xff.net", "--sse-csv", "h.csv"} << 0
            << QByteArray("t\\xFE.net: ") << QByteArray()
            << QByteArrayList{"t\xfe-h.csv", "t\xfe.net", "t\xff-h.csv", "t\xff.net", "xor.net"};
        QTest::newRow("the report over the training file")
            << QByteArrayList{"x\xe9.net"} << QByteArrayList{"--batch", "x\xe9.net", "--report", "x\xe9.net"}
            << 2 << QByteArray() << QByteArray("The output x\\xE9.net is the training file x\\xE9.net;")
            << QByteArrayList{"x\xe9.net", "xor.net"};
        QTest::newRow("a folder that does not exist")
            << QByteArrayList{} << QByteArrayList{"--batch", "xor.net", "--report", "d\xe9/r.txt"} << 2
            << QByteArray() << QByteArray("/d\\xE9 of the output d\\xE9/r.txt does not exist")
            << QByteArrayList{"xor.net"};
        QTest::newRow("a problem generated")
            << QByteArrayList{"g" + fffd + ".net"}
            << QByteArrayList{"--generate", "random",     "--inputs", "3",     "--outputs",
                              "2",          "--patterns", "2",        "--out", "g\xff.net"}
            << 0 << QByteArray("g\\xFF.net: 2 patterns, 3 inputs, 2 outputs") << QByteArray()
            << QByteArrayList{"g" + fffd + ".net", "g\xff.net", "xor.net"};
        QTest::newRow("a capacity curve")
            << QByteArrayList{}
            << QByteArrayList{"--capacity", "--inputs",       "4",        "--outputs", "4", "--max-patterns",
                              "2",          "--capacity-csv", "c\xe9.csv"}
            << 0 << QByteArray("c\\xE9.csv: 2 pattern counts") << QByteArray()
            << QByteArrayList{"c\xe9.csv", "xor.net"};
        QTest::newRow("an option not UTF-8")
            << QByteArrayList{}
            << QByteArrayList{"--batch", "xor.net", "--rule",
                              "h\xe9"
                              "bb"}
            << 2 << QByteArray() << QByteArray("\"h\\xE9bb\"") << QByteArrayList{"xor.net"};
    }
    void namesAreTheirBytes() {
        QFETCH(QByteArrayList, before);
        QFETCH(QByteArrayList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, outHas);
        QFETCH(QByteArray, errHas);
        QFETCH(QByteArrayList, after);
        QTemporaryDir work;
        const QByteArray folder = QFile::encodeName(work.path());
        // Qt removes the folder by names it made of the bytes: the files go first, by their own.
        const auto empty = qScopeGuard([&folder] { batch::testing::UnlinkEntries(folder); });
        const QByteArray xor_ = ReadAll(MNEMRA_EXAMPLES "/xor.net");
        WriteBytes(folder + "/xor.net", xor_);
        for (const QByteArray& name : before)
            WriteBytes(folder + '/' + name, name.endsWith(".net") ? xor_ : QByteArray("precious"));
        const Ran ran = RunProgram(folder, arguments);
        QVERIFY2(WIFEXITED(ran.status) && WEXITSTATUS(ran.status) == status, ran.err.constData());
        QVERIFY2(ran.out.contains(outHas), ran.out.constData());
        QVERIFY2(ran.err.contains(errHas), ran.err.constData());
        // A row that expects nothing on standard error requires it to be empty, not merely to
        // contain the empty string.
        if (errHas.isEmpty()) QVERIFY2(ran.err.isEmpty(), ran.err.constData());
        // Sorted bytewise, the order EntryBytes uses, so the lists compare exactly.
        std::sort(after.begin(), after.end());
        QCOMPARE(EntryBytes(folder), after);
        for (const QByteArray& name : before)
            QCOMPARE(ReadBytes(folder + '/' + name), name.endsWith(".net") ? xor_ : QByteArray("precious"));
        // Every file the run created must have content.
        for (const QByteArray& name : after)
            if (!before.contains(name) && name != "xor.net")
                QVERIFY(!ReadBytes(folder + '/' + name).isEmpty());
    }

    // With --then the line on the standard output names the training file, not the last later
    // file trained on its memory: it is the name its outputs go by. The CSV of the stages names
    // each file as it was given, so that one name in two folders is two files.
    void theLineNamesTheTrainingFile_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("lines"); // how the lines begin, in order
        QTest::addColumn<QString>("csv");       // a CSV written, IN for the folder
        QTest::addColumn<QByteArray>("csvHas");
        const QStringList settings{"--rule", "delta", "--max-epochs", "5"};
        QTest::newRow("two files, a later one")
            << QStringList{"--batch", "IN/xor.net", "IN/c1/dependent.net"} + settings +
                   QStringList{"--then", "IN/c1/dependent.net", "--report", "IN/r.txt"}
            << QStringList{"xor.net: 10 epochs", "dependent.net: 10 epochs"} << "IN/xor-r.txt"
            << QByteArray("Results Of Training");
        QTest::newRow("one name in two folders")
            << QStringList{"--batch", "IN/c1/dependent.net"} + settings +
                   QStringList{"--then", "IN/c2/dependent.net", "--then-csv", "IN/t.csv"}
            << QStringList{"dependent.net: 10 epochs"} << "IN/t.csv"
            << QByteArray("2,IN/c2/dependent.net,IN/c1/dependent.net,");
        QTest::newRow("the training file first among the stages")
            << QStringList{"--batch", "IN/c1/dependent.net"} + settings +
                   QStringList{"--then", "IN/xor.net", "--then-csv", "IN/t.csv"}
            << QStringList{"dependent.net: 10 epochs"} << "IN/t.csv"
            << QByteArray("1,IN/c1/dependent.net,IN/xor.net,");
    }
    void theLineNamesTheTrainingFile() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, lines);
        QFETCH(QString, csv);
        QFETCH(QByteArray, csvHas);
        QTemporaryDir in;
        QVERIFY(QDir(in.path()).mkpath("c1") && QDir(in.path()).mkpath("c2"));
        WriteFile(in.filePath("xor.net"), ReadAll(MNEMRA_EXAMPLES "/xor.net"));
        for (const char* name : {"c1/dependent.net", "c2/dependent.net"})
            WriteFile(in.filePath(name), ReadAll(MNEMRA_EXAMPLES "/dependent.net"));
        arguments.replaceInStrings(QStringLiteral("IN"), in.path());
        csv.replace(QStringLiteral("IN"), in.path());
        // The expected CSV text gets the folder's path as encoded bytes, since it is compared
        // against raw file content.
        csvHas.replace("IN", QFile::encodeName(in.path()));
        const auto o = Batch(arguments);
        QVERIFY2(o.status == 0, qPrintable(o.err));
        // Empty elements are skipped, so the final LF does not add an empty line.
        const QStringList said = o.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(said.size(), lines.size());
        for (int n = 0; n < lines.size(); ++n)
            QVERIFY2(said[n].startsWith(lines[n]), qPrintable(o.out));
        QVERIFY2(ReadAll(csv).contains(csvHas), ReadAll(csv).constData());
    }

    // A request is measured against what the process may take, its limits included (ulimit -v,
    // ulimit -d), and refused at once with status 2 naming the limit and the options to reduce,
    // where the machine's memory alone let it start and fail long after.
    void theLimitsOfTheProcessAreMeasured_data() {
        QTest::addColumn<QByteArray>("setup");
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<QByteArray>("errHas");
        // ulimit -v takes kilobytes, so 1000000 is about a gigabyte of address space.
        const QByteArray gigabyte = "ulimit -v 1000000";
        QTest::newRow("a problem under an address-space limit")
            << gigabyte << QByteArrayList{"--generate", "random",     "--inputs", "8000",  "--outputs",
                                          "8000",       "--patterns", "10000",    "--out", "g.net"}
            << QByteArray("(ulimit -v) leaves ");
        QTest::newRow("a problem under a data limit")
            << QByteArray("ulimit -d 1000000")
            << QByteArrayList{"--generate", "random",     "--inputs", "8000",  "--outputs",
                              "8000",       "--patterns", "10000",    "--out", "g.net"}
            << QByteArray("(ulimit -d) leaves ");
        QTest::newRow("a capacity run under an address-space limit")
            << gigabyte << QByteArrayList{"--capacity",     "--inputs", "8000",           "--outputs", "8000",
                                          "--max-patterns", "10000",    "--capacity-csv", "c.csv"}
            << QByteArray("(ulimit -v) leaves ");
        QTest::newRow("a large capacity run under 4 GB")
            << QByteArray("ulimit -v 4000000")
            << QByteArrayList{"--capacity",     "--inputs",       "3000",     "--outputs", "3000",
                              "--max-patterns", "32767",          "--trials", "1",         "--rate",
                              "1e-5",           "--capacity-csv", "c.csv"}
            << QByteArray("(ulimit -v) leaves ");
    }
    void theLimitsOfTheProcessAreMeasured() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        // A sanitizer reserves terabytes of shadow memory when the program starts, which no
        // limit of a gigabyte or four admits: such a program cannot start at all.
        QSKIP("a limit on the address space or the data does not go with a sanitizer's shadow memory");
#endif
        QFETCH(QByteArray, setup);
        QFETCH(QByteArrayList, arguments);
        QFETCH(QByteArray, errHas);
        QTemporaryDir work;
        const QByteArray folder = QFile::encodeName(work.path());
        const Ran ran = RunProgram(folder, arguments, setup);
        // The refusal is a usage error, status 2, said before any work, with the limit named and
        // the advice to raise it.
        QVERIFY2(WIFEXITED(ran.status) && WEXITSTATUS(ran.status) == 2, ran.err.constData());
        QVERIFY2(ran.err.startsWith("mnemra-razu: Out of memory error: this would hold about "),
                 ran.err.constData());
        QVERIFY2(ran.err.contains(errHas), ran.err.constData());
        QVERIFY2(ran.err.contains(", or raise the limit."), ran.err.constData());
        QVERIFY2(ran.milliseconds < 10000, "refused only after some work");
        // The folder stays empty: no output is begun for a request refused on memory.
        QCOMPARE(EntryBytes(folder), QByteArrayList());
    }

    // The terminal's other endings meet a run as Ctrl+C does: a reader of the standard output
    // that is gone (SIGPIPE) and a file-size limit reached (SIGXFSZ) end it by that signal once the
    // save under way is done or undone, with no temporary and no runtime folder left. A standard
    // output that cannot be written is an error, never a success with the lines lost. The folder
    // holds a.net and b.net; after is all it holds then.
    void theEndsOfTheStandardOutput_data() {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<QByteArray>("setup");
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("signalNumber"); // 0: it exits with status
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("errHas");
        QTest::addColumn<QByteArrayList>("after");
        const QByteArrayList two{"--batch", "a.net", "b.net", "--report", "r.txt", "--sse-csv", "s.csv"};
        // a's outputs are saved before its line meets the gone reader. SIGPIPE then ends the run,
        // so b's outputs are never made.
        QTest::newRow("the reader gone")
            << two << QByteArray() << int(StandardOutput::ReaderGone) << int(SIGPIPE) << 0 << QByteArray()
            << QByteArrayList{"a-r.txt", "a-s.csv", "a.net", "b.net"};
        // The report exceeds a one-block file-size limit, so SIGXFSZ ends the run after its save
        // is undone, leaving no report.
        QTest::newRow("a file-size limit")
            << QByteArrayList{"--batch", "a.net", "--report", "r.txt"} << QByteArray("ulimit -f 1")
            << int(StandardOutput::File) << int(SIGXFSZ) << 0 << QByteArray("r.txt could not be saved: ")
            << QByteArrayList{"a.net", "b.net"};
        // Every output is written, yet the lost lines on standard output make the status 1.
        QTest::newRow("a full standard output")
            << two << QByteArray() << int(StandardOutput::Full) << 0 << 1
            << QByteArray("mnemra-razu: The standard output could not be written: No space left on device.\n")
            << QByteArrayList{"a-r.txt", "a-s.csv", "a.net", "b-r.txt", "b-s.csv", "b.net"};
        QTest::newRow("a closed standard output")
            << two << QByteArray() << int(StandardOutput::Closed) << 0 << 1
            << QByteArray("mnemra-razu: The standard output could not be written: Bad file descriptor.\n")
            << QByteArrayList{"a-r.txt", "a-s.csv", "a.net", "b-r.txt", "b-s.csv", "b.net"};
        // A run that already failed keeps status 1, and the standard output's failure is also
        // said.
        QTest::newRow("a run that failed, the output full")
            << QByteArrayList{"--batch", "a.net", "missing.net", "--report", "r.txt"} << QByteArray()
            << int(StandardOutput::Full) << 0 << 1 << QByteArray("The standard output could not be written")
            << QByteArrayList{"a-r.txt", "a.net", "b.net"};
        // --help on a full output exits 1 too, not 0.
        QTest::newRow("help on a full output")
            << QByteArrayList{"--help"} << QByteArray() << int(StandardOutput::Full) << 0 << 1
            << QByteArray("The standard output could not be written") << QByteArrayList{"a.net", "b.net"};
        QTest::newRow("a problem generated, the output closed")
            << QByteArrayList{"--generate", "random",     "--inputs", "3",     "--outputs",
                              "2",          "--patterns", "2",        "--out", "g.net"}
            << QByteArray() << int(StandardOutput::Closed) << 0 << 1
            << QByteArray("The standard output could not be written")
            << QByteArrayList{"a.net", "b.net", "g.net"};
    }
    void theEndsOfTheStandardOutput() {
        QFETCH(QByteArrayList, arguments);
        QFETCH(QByteArray, setup);
        QFETCH(int, output);
        QFETCH(int, signalNumber);
        QFETCH(int, status);
        QFETCH(QByteArray, errHas);
        QFETCH(QByteArrayList, after);
        // runtime is the TMPDIR, so its listing at the end shows whether the private runtime
        // folder was removed.
        QTemporaryDir work, runtime;
        const QByteArray folder = QFile::encodeName(work.path());
        for (const char* name : {"a.net", "b.net"})
            WriteBytes(folder + '/' + name, ReadAll(MNEMRA_EXAMPLES "/xor.net"));
        const Ran ran =
            RunProgram(folder, arguments, setup, StandardOutput(output), QFile::encodeName(runtime.path()));
        if (signalNumber != 0) {
            QVERIFY2(
                WIFSIGNALED(ran.status) && WTERMSIG(ran.status) == signalNumber,
                qPrintable(QStringLiteral("status %1: %2").arg(ran.status).arg(QString::fromUtf8(ran.err))));
        } else {
            QVERIFY2(WIFEXITED(ran.status) && WEXITSTATUS(ran.status) == status, ran.err.constData());
        }
        QVERIFY2(ran.err.contains(errHas), ran.err.constData());
        // The folder must hold exactly the expected names: no temporary and no output beyond them.
        QCOMPARE(EntryBytes(folder), after);
        for (const QByteArray& name : after)
            QVERIFY(!ReadBytes(folder + '/' + name).isEmpty());
        QCOMPARE(EntryBytes(QFile::encodeName(runtime.path())), QByteArrayList());
    }
};

// QTEST_MAIN makes a QApplication-based main that runs every private slot of BatchTest in order.
QTEST_MAIN(BatchTest)
#include "test_batch.moc"
