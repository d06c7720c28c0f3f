// The report screen: its design, the file-name and directory boxes, the overwrite question,
// and what the student is told when a save or a directory cannot be made. Every failure must
// leave an existing report as it was.
#include "atomic_save.h"
#include "dialogs.h"
#include "file_lists.h"
#include "network_state.h"
#include "problem_setup.h"
#include "save_results.h"
#include "screens.h"
#include "scripted_dialogs.h"
#include "test_report_fixture.h"
#include "training_progress.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using results::SaveResults;
using shell::Answer;
using shell::Icon;
using shell::Member;
using shell::testing::ScriptedDialogs;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares as empty; a
// check against OldReport therefore also fails if the file has vanished.
QByteArray ReadFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// True only if the file opened (it is created if missing) and every byte went out. A short write
// counts as failure, which saveOntoFullDisk relies on to notice that it could not set up its
// files.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// 35 characters of text plus "\r\r\n" make 38 bytes. That is the same "\r\r" line ending the
// report lines keep once MatchesGolden splits on '\n'.
const QByteArray OldReport = "an earlier report that must survive\r\r\n";

// ReportFileName in the shared state is a std::string, so the paths the cases put there directly
// pass through here, as UTF-8.
std::string Std(const QString& s) {
    return s.toStdString();
}
// Reads the name the screen chose back from the shared state. An empty result means no file is
// chosen, as cancelledNameForgetsTheFile expects.
QString ReportFileName() {
    return QString::fromStdString(mnemra::State().ReportFileName);
}

// A written report against an expected file; the date and time lines, which follow the clock
// and the system's settings, are compared by shape.
bool MatchesGolden(const QByteArray& actual, const char* golden, QByteArray* why) {
    // Splitting on '\n' alone leaves each line's "\r\r" in place. A final newline yields a
    // trailing empty element in both lists, so those elements still compare equal.
    const QList<QByteArray> a = actual.split('\n');
    // If the golden file is missing it reads as empty, which gives one element and so a line-count
    // failure rather than a silent pass.
    const QList<QByteArray> e =
        ReadFile(QStringLiteral(MNEMRA_TEST_DATA "/") + QLatin1String(golden)).split('\n');
    // The counts are checked first so the loop below can index e with a's indices.
    if (a.size() != e.size()) {
        *why = "line count " + QByteArray::number(a.size()) + " != " + QByteArray::number(e.size());
        return false;
    }
    // The date line only needs some non-blank text after its label, since its form follows the
    // system's settings.
    const QRegularExpression date(QStringLiteral("^Date Of Analysis: \\S.*\r\r$"));
    // Needs a group of one or two digits, a non-digit, two digits, a non-digit and two digits
    // anywhere on the line. For example, "Time Of Analysis: 9:05:07 PM\r\r" matches.
    const QRegularExpression time(QStringLiteral("^Time Of Analysis: .*\\d{1,2}\\D\\d{2}\\D\\d{2}.*\r\r$"));
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Converted with the local 8-bit codec because the date and time text comes from the
        // system's settings. The converted text is used only by the two patterns.
        const QString line = QString::fromLocal8Bit(a[i]);
        // The expected line picks the rule. A golden date or time line is checked by shape, and
        // every other line must be byte for byte the same.
        const bool ok = e[i].startsWith("Date Of Analysis: ")   ? date.match(line).hasMatch()
                        : e[i].startsWith("Time Of Analysis: ") ? time.match(line).hasMatch()
                                                                : a[i] == e[i];
        // The report is given as 1-based, with both lines percent-encoded but spaces kept. The
        // invisible endings then show, for example "%0D%0D" for "\r\r".
        if (!ok) {
            *why = "line " + QByteArray::number(i + 1) + ": " + a[i].toPercentEncoding(" ") + " expected " +
                   e[i].toPercentEncoding(" ");
            return false;
        }
    }
    return true;
}

} // namespace

// Before every case, and every data row, QtTest runs init, which trains the fixture network into
// the shared state again and moves the process into a fresh directory. The cases then drive the
// screen with ScriptedDialogs standing in for every input and message box.
class SaveResultsTest : public QObject {
    Q_OBJECT

    QTemporaryDir tmp_;
    // The current case's own directory under tmp_, also made the process's working directory by
    // init.
    QString dir_;

private slots:
    // The fixture is trained again for every case because some cases, such as the overflow and
    // long-report ones, change the shared network.
    void init() {
        TrainFixture();
        // Each case starts in a fresh directory, where the screen's lists open.
        dir_ = tmp_.path() + QStringLiteral("/") + QString::fromLatin1(QTest::currentTestFunction()) +
               QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        QVERIFY(QDir().mkpath(dir_));
        // The screen's lists open at the working directory, so this places them in the fresh
        // directory.
        QVERIFY(QDir::setCurrent(dir_));
    }
    // Leaves the temporary tree before tmp_ removes it on destruction, and puts a default
    // PublicStuff back into the shared state.
    void cleanupTestCase() {
        QDir::setCurrent(QDir::tempPath());
        mnemra::State() = mnemra::PublicStuff();
    }

    void designAsDrawn() {
        // One report and one network file. Only the .txt one should appear in the list, which
        // shows its filter.
        WriteFile(dir_ + QStringLiteral("/a.txt"), "x");
        WriteFile(dir_ + QStringLiteral("/b.net"), "x");
        SaveResults form;
        QCOMPARE(form.windowTitle(),
                 QStringLiteral("Save Results To A Text File -- Orvane Neural Network Code"));
        QCOMPARE(form.clientWidthTwips(), 10515);
        QCOMPARE(form.clientHeightTwips(), 9000);
        // Outer minus client is 10635 - 10515 = 120 twips across and 9405 - 9000 = 405 down, taken
        // up by the frame and title bar.
        QCOMPARE(form.outerWidthTwips(), 10635);
        QCOMPARE(form.outerHeightTwips(), 9405);
        QCOMPARE(form.twipsRect(QStringLiteral("Corner")).size(), QSize(390, 390));
        QVERIFY(form.horFormScroll()->isHidden());
        QVERIFY(form.verFormScroll()->isHidden());

        // index is the box's place in the Check1 array, not its place on screen. Index 0, "Input
        // Patterns", sits fifth.
        struct Box {
            int index;
            const char* caption;
            int top;
            bool ticked;
        };
        // Top to bottom, in the order of the report's sections.
        const Box boxes[] = {{1, "General Information (Training info etc.)", 2640, true},
                             {2, "Network Responses", 3075, true},
                             {3, "Network Errors", 3510, true},
                             {4, "Connection Weights", 3930, true},
                             {0, "Input Patterns", 4365, false},
                             {5, "Output Patterns", 4800, false},
                             {6, "Network SSE As A Function Of Sweeps", 5280, false}};
        // Every box shares left 5400, width 3615 and height 495. The tops step by about 435 twips,
        // from 2640 down to 5280.
        for (const Box& b : boxes) {
            // Member builds array names of the form "Check1(1)", the same form the tab-order list
            // below uses.
            const QString name = Member(QStringLiteral("Check1"), b.index);
            auto* box = form.get<QCheckBox>(name);
            QCOMPARE(box->text(), QLatin1String(b.caption));
            QCOMPARE(box->accessibleName(), QLatin1String(b.caption));
            QCOMPARE(box->isChecked(), b.ticked);
            QCOMPARE(form.twipsRect(name), QRect(5400, b.top, 3615, 495));
        }
        // The four ticked boxes must agree with the section set a report uses by default.
        QCOMPARE(form.sections(), results::DefaultReportSections());
        QCOMPARE(form.twipsRect(QStringLiteral("File1")), QRect(2400, 3600, 2295, 1845));
        QCOMPARE(form.twipsRect(QStringLiteral("SaveFile")), QRect(7440, 6480, 2292, 732));
        QCOMPARE(form.get<QPushButton>(QStringLiteral("Command2"))->text(), QStringLiteral("Close"));
        QVERIFY(form.get<QLabel>(QStringLiteral("FileNameLabel"))->text().isEmpty());

        // The lists open at the current directory and show reports only.
        auto* files = form.get<shell::FileList>(QStringLiteral("File1"));
        QCOMPARE(form.get<shell::DirList>(QStringLiteral("Dir1"))->path(), QDir(dir_).absolutePath());
        QCOMPARE(files->path(), QDir(dir_).absolutePath());
        QCOMPARE(files->count(), 1);
        QCOMPARE(files->item(0)->text(), QStringLiteral("a.txt"));

        // Tab order as designed, over the controls that take focus (labels and the hidden
        // layout controls do not).
        const QStringList expected = {"File1",     "Dir1",      "Drive1",     "Command2",  "SaveFile",
                                      "Check1(1)", "Check1(2)", "Check1(3)",  "Check1(4)", "Check1(0)",
                                      "Check1(5)", "DirButton", "FileButton", "Check1(6)"};
        // The focus chain is circular and holds inner widgets as well. The guard of 1000 stops the
        // walk if it never gathers all the names.
        QStringList chain;
        QWidget* w = form.control(QStringLiteral("File1"));
        for (int guard = 0; guard < 1000 && chain.size() < expected.size();
             ++guard, w = w->nextInFocusChain()) {
            const QString name = w->objectName();
            // A widget is kept only if it takes tab focus, is itself the form's control of that
            // name (not some inner part), and has not been seen on an earlier turn of the circle.
            if ((w->focusPolicy() & Qt::TabFocus) && form.control(name) == w && !chain.contains(name))
                chain << name;
        }
        QCOMPARE(chain, expected);
    }

    // ".txt" is added unless the name already ends in lowercase ".txt". So "REPORT.TXT" gets a
    // second extension, and the three letters "txt" cannot hold the four-character ".txt".
    void fileNameBox_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("extension added") << "report"
                                         << "report.txt";
        QTest::newRow("case-sensitive test") << "REPORT.TXT"
                                             << "REPORT.TXT.txt";
        QTest::newRow("already .txt") << "notes.txt"
                                      << "notes.txt";
        QTest::newRow("shorter than four") << "txt"
                                           << "txt.txt";
    }
    void fileNameBox() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        SaveResults form;
        // replies answer the input boxes in order and answers the message boxes. inputs and
        // messages record every box that was asked, for checking afterwards.
        ScriptedDialogs dialogs;
        dialogs.replies = {typed};
        form.get<QPushButton>(QStringLiteral("FileButton"))->click();
        QCOMPARE(dialogs.inputs.size(), std::size_t(1));
        QCOMPARE(dialogs.inputs[0].prompt, QStringLiteral("Enter name of file to save:"));
        QCOMPARE(dialogs.inputs[0].title, QStringLiteral("Name File"));
        QVERIFY(dialogs.inputs[0].defaultText.isEmpty());
        QCOMPARE(form.get<QLabel>(QStringLiteral("FileNameLabel"))->text(), shown);
        // The chosen path is the file list's directory, a "/", and the name as shown in the label.
        QCOMPARE(ReportFileName(), QDir(dir_).absolutePath() + QStringLiteral("/") + shown);
        QVERIFY(!QFile::exists(ReportFileName())); // nothing is created yet
    }

    // At the root the separator is not doubled.
    void nameAtTheRoot() {
        SaveResults form;
        ScriptedDialogs dialogs;
        // Moving the directory list also moves the file list, as the next check shows.
        QVERIFY(form.get<shell::DirList>(QStringLiteral("Dir1"))->setPath(QStringLiteral("/")));
        QCOMPARE(form.get<shell::FileList>(QStringLiteral("File1"))->path(), QStringLiteral("/"));
        dialogs.replies = {QStringLiteral("r")};
        form.FileButton_Click();
        // "/" joined with "r.txt" must give "/r.txt", not "//r.txt".
        QCOMPARE(ReportFileName(), QStringLiteral("/r.txt"));
    }

    // Cancelling after a choice keeps the label but forgets the file: a save then does nothing.
    void cancelledNameForgetsTheFile() {
        SaveResults form;
        ScriptedDialogs dialogs;
        // The null QString second reply stands for Cancel on the second name box.
        dialogs.replies = {QStringLiteral("first"), QString()};
        form.FileButton_Click();
        form.FileButton_Click();
        QCOMPARE(form.get<QLabel>(QStringLiteral("FileNameLabel"))->text(), QStringLiteral("first.txt"));
        QVERIFY(ReportFileName().isEmpty());
        // With no file chosen, a save asks nothing and writes nothing. Hidden entries are counted
        // too, so even a dot-file would show.
        form.SaveFile_Click();
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(QDir(dir_).entryList(QDir::Files | QDir::Hidden).size(), 0);
    }

    // A new file is written without a question, as the report of the default sections; the
    // next press asks, since the file now exists.
    void newFileThenOverwriteQuestion() {
        SaveResults form;
        ScriptedDialogs dialogs;
        dialogs.replies = {QStringLiteral("run")};
        form.FileButton_Click();
        // The file does not exist yet, so no question is asked before writing.
        form.get<QPushButton>(QStringLiteral("SaveFile"))->click();
        QVERIFY(dialogs.messages.empty());
        QByteArray why;
        QVERIFY2(MatchesGolden(ReadFile(dir_ + QStringLiteral("/run.txt")), "report_default.txt", &why),
                 why.constData());
        // The new report joins the list.
        QCOMPARE(form.get<shell::FileList>(QStringLiteral("File1"))->fileName(), QStringLiteral("run.txt"));

        // The same press now finds run.txt, so the overwrite question comes before any write.
        form.SaveFile_Click();
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        const shell::MessageRequest& q = dialogs.messages[0];
        QCOMPARE(q.text, QStringLiteral("File already exists -- overwrite it?"));
        QCOMPARE(q.title, QStringLiteral("Pre-existing Filename"));
        QCOMPARE(q.icon, Icon::Question);
        QCOMPARE(q.buttons, shell::Buttons::YesNo);
        // No is the default, so pressing Enter keeps the file.
        QCOMPARE(q.defaultButton, Answer::No);
    }

    // A listed file, clicked; No keeps it untouched, Yes replaces it whole (never appends).
    void overwriteListedFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("answer");
        QTest::newRow("No keeps the file") << "old.txt" << int(Answer::No);
        QTest::newRow("Yes replaces it") << "old.txt" << int(Answer::Yes);
        // Names beginning with a dot are left out of the list, so this row types ".old" instead of
        // clicking.
        QTest::newRow("hidden file asks too, No") << ".old.txt" << int(Answer::No);
    }
    void overwriteListedFile() {
        QFETCH(QString, name);
        QFETCH(int, answer);
        const QString path = dir_ + QStringLiteral("/") + name;
        // Longer than the report, so that an append or a partial overwrite would show.
        const QByteArray old = OldReport.repeated(100);
        QVERIFY(WriteFile(path, old));
        SaveResults form;
        ScriptedDialogs dialogs;
        dialogs.answers = {Answer(answer)};
        if (name.startsWith(QLatin1Char('.'))) {
            // Hidden files are not listed; the student types the name.
            dialogs.replies = {QStringLiteral(".old")};
            form.FileButton_Click();
        } else {
            auto* files = form.get<shell::FileList>(QStringLiteral("File1"));
            // Selecting alone is not enough: a real click at the item's centre is what fills the
            // label and the chosen name.
            QVERIFY(files->selectFile(name));
            const QRect r = files->visualItemRect(files->currentItem());
            QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, r.center());
            QCOMPARE(form.get<QLabel>(QStringLiteral("FileNameLabel"))->text(), name);
        }
        QCOMPARE(ReportFileName(), QDir(dir_).absolutePath() + QStringLiteral("/") + name);
        form.SaveFile_Click();
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].title, QStringLiteral("Pre-existing Filename"));
        // No must leave all 3800 bytes as they were. Yes must leave exactly the default report.
        if (Answer(answer) == Answer::No) {
            QCOMPARE(ReadFile(path), old);
        } else {
            QByteArray why;
            QVERIFY2(MatchesGolden(ReadFile(path), "report_default.txt", &why), why.constData());
        }
    }

    // The choice outlives the screen: the next visit saves there at once, default sections.
    void choiceKeptAcrossVisits() {
        {
            // The first screen is destroyed at the closing brace. Only the chosen name lives on,
            // in the shared state.
            SaveResults first;
            ScriptedDialogs dialogs;
            dialogs.replies = {QStringLiteral("kept")};
            first.FileButton_Click();
            // Ticking the SSE section shows that kept.txt was written with the first screen's
            // ticks.
            first.get<QCheckBox>(Member(QStringLiteral("Check1"), 6))->setChecked(true);
            first.SaveFile_Click();
        }
        QVERIFY(ReadFile(dir_ + QStringLiteral("/kept.txt")).contains("Network SSE as a function"));
        SaveResults second;
        // A new screen starts with an empty label and default ticks even though the name from
        // before is still chosen.
        QVERIFY(second.get<QLabel>(QStringLiteral("FileNameLabel"))->text().isEmpty());
        QCOMPARE(second.sections(), results::DefaultReportSections());
        ScriptedDialogs dialogs;
        // kept.txt exists by now, so the save asks. Yes lets it rewrite with default sections,
        // which drops the SSE section.
        dialogs.answers = {Answer::Yes};
        second.SaveFile_Click();
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QByteArray why;
        QVERIFY2(MatchesGolden(ReadFile(dir_ + QStringLiteral("/kept.txt")), "report_default.txt", &why),
                 why.constData());
    }

    // A save that fails says where and why, once, and leaves an existing report alone.
    void saveFailures_data() {
        QTest::addColumn<QString>("target"); // relative to the case's directory
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing directory") << "gone/r.txt"
                                           << "No such directory";
        QTest::newRow("path through a file") << "plain.txt/r.txt"
                                             << "Not a directory";
        QTest::newRow("a directory of that name") << "folder.txt"
                                                  << "A directory of that name exists";
    }
    void saveFailures() {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        // plain.txt gives the second row a file to pass through, and folder.txt gives the third a
        // directory with the report's name.
        QVERIFY(WriteFile(dir_ + QStringLiteral("/plain.txt"), OldReport));
        QVERIFY(QDir(dir_).mkdir(QStringLiteral("folder.txt")));
        SaveResults form;
        ScriptedDialogs dialogs;
        // Yes is queued, yet only one message may come. Even for folder.txt the warning comes
        // without the overwrite question.
        dialogs.answers = {Answer::Yes};
        const QString path = dir_ + QStringLiteral("/") + target;
        // The path is set straight into the shared state, so names the file box would not produce
        // can be tried.
        mnemra::State().ReportFileName = Std(path);
        form.SaveFile_Click();
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        const shell::MessageRequest& m = dialogs.messages[0];
        QCOMPARE(m.icon, Icon::Warning);
        QCOMPARE(m.buttons, shell::Buttons::Ok);
        QVERIFY2(m.text.contains(path) && m.text.contains(reason), qPrintable(m.text));
        QCOMPARE(ReadFile(dir_ + QStringLiteral("/plain.txt")), OldReport);
        QVERIFY(QFileInfo(dir_ + QStringLiteral("/folder.txt")).isDir());
    }

    // Only a regular file is ever replaced. A FIFO, a socket or a device named like the report,
    // or a link that leads to one, is refused at once with a message naming what it is; nothing
    // is asked, and the special file stays what it was.
    void specialFilesAreNeverReplaced_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason"); // DIR stands for the case's directory
        QTest::newRow("FIFO") << "fifo"
                              << "It is a FIFO (named pipe), not a regular file";
        QTest::newRow("socket") << "socket"
                                << "It is a socket, not a regular file";
        QTest::newRow("device node") << "device"
                                     << "It is a character device, not a regular file";
        QTest::newRow("link to a FIFO")
            << "link to fifo"
            << "It leads to DIR/pipe, which is a FIFO (named pipe), not a regular file";
        QTest::newRow("link to /dev/null")
            << "link to null"
            << "It leads to /dev/null, which is a character device, not a regular file";
        QTest::newRow("link to a directory")
            << "link to directory"
            << "It leads to DIR/folder, which is a directory, not a regular file";
    }
    void specialFilesAreNeverReplaced() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // The placeholder DIR in the reason becomes this case's directory, for example "DIR/pipe"
        // becomes dir_ + "/pipe".
        reason.replace(QStringLiteral("DIR"), dir_);
        const QString path = dir_ + QStringLiteral("/r.txt");
        // The POSIX calls below need the path in the file system's 8-bit encoding.
        const QByteArray name = QFile::encodeName(path);
        const QByteArray pipe = QFile::encodeName(dir_ + QStringLiteral("/pipe"));
        int sock = -1;
        // The guard closes the socket however the case ends, including an early return from a
        // failed QVERIFY or QCOMPARE.
        const auto closeSocket = qScopeGuard([&sock] {
            if (sock >= 0) ::close(sock);
        });
        if (kind == QStringLiteral("fifo")) {
            QCOMPARE(::mkfifo(name.constData(), 0644), 0);
        } else if (kind == QStringLiteral("socket")) {
            sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // The address was zero-filled, so a path strictly shorter than sun_path keeps a
            // terminating zero after the copy.
            QVERIFY(std::size_t(name.size()) < sizeof address.sun_path);
            std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
            // Binding creates the socket file at the report's path.
            QCOMPARE(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        } else if (kind == QStringLiteral("device")) {
            // The null device's numbers, made in the test's own directory.
            if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("making a device node needs root");
        } else if (kind == QStringLiteral("link to fifo")) {
            QCOMPARE(::mkfifo(pipe.constData(), 0644), 0);
            // The relative target "pipe" resolves against the link's own directory, so the message
            // must still name DIR/pipe in full.
            QVERIFY(QFile::link(QStringLiteral("pipe"), path)); // relative, as links often are
        } else if (kind == QStringLiteral("link to null")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
        } else {
            QVERIFY(QDir(dir_).mkdir(QStringLiteral("folder")));
            QVERIFY(QFile::link(dir_ + QStringLiteral("/folder"), path));
        }
        struct stat before {};
        // lstat records the name itself, the link or the special file, not what a link leads to.
        QCOMPARE(::lstat(name.constData(), &before), 0);
        struct stat nullBefore {};
        // /dev/null is recorded as well, so the link-to-null row can prove the real device was not
        // touched.
        QCOMPARE(::stat("/dev/null", &nullBefore), 0);

        SaveResults form;
        ScriptedDialogs dialogs;
        dialogs.answers = {Answer::Yes};
        mnemra::State().ReportFileName = Std(path);
        form.SaveFile_Click();
        // One message and no question: the queued Yes stays unused.
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        const shell::MessageRequest& m = dialogs.messages[0];
        QCOMPARE(m.icon, Icon::Warning);
        QCOMPARE(m.text, QStringLiteral("The report could not be saved to %1: %2.").arg(path, reason));

        struct stat after {};
        QCOMPARE(::lstat(name.constData(), &after), 0);
        // The same type and inode show that the name was not replaced, for example by renaming a
        // new file over it.
        QCOMPARE(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
        QCOMPARE(after.st_ino, before.st_ino);
        struct stat nullAfter {};
        QCOMPARE(::stat("/dev/null", &nullAfter), 0);
        QVERIFY(S_ISCHR(nullAfter.st_mode));
        // Deleting and recreating the device would give a new inode, which this comparison would
        // catch.
        QCOMPARE(nullAfter.st_ino, nullBefore.st_ino);
        // Nothing was left beside it either.
        QCOMPARE(
            QDir(dir_).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QStringLiteral("r.txt.")),
            QStringList());
    }

    // A link that leads nowhere yet is a name that is taken: the overwrite question comes
    // first, and only Yes writes, at the name the link leads to; the link stays a link.
    void danglingLinkIsAskedAbout_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("No writes nothing") << int(Answer::No);
        QTest::newRow("Yes writes where the link leads") << int(Answer::Yes);
    }
    void danglingLinkIsAskedAbout() {
        QFETCH(int, answer);
        const QString path = dir_ + QStringLiteral("/r.txt");
        // The elsewhere directory exists but new.txt does not, so the link at r.txt leads nowhere.
        const QString end = dir_ + QStringLiteral("/elsewhere/new.txt");
        QVERIFY(QDir(dir_).mkdir(QStringLiteral("elsewhere")));
        QVERIFY(QFile::link(end, path));
        SaveResults form;
        ScriptedDialogs dialogs;
        dialogs.answers = {Answer(answer)};
        mnemra::State().ReportFileName = Std(path);
        form.SaveFile_Click();
        // The single message must be the overwrite question, since a link that leads nowhere still
        // takes the name.
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].text, QStringLiteral("File already exists -- overwrite it?"));
        // After either answer the name remains a link to the same absolute target.
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(QFileInfo(path).symLinkTarget(), end);
        if (Answer(answer) == Answer::No) {
            // No leaves the link's target uncreated.
            QVERIFY(!QFileInfo::exists(end));
        } else {
            QByteArray why;
            QVERIFY2(MatchesGolden(ReadFile(end), "report_default.txt", &why), why.constData());
        }
    }

    // A link to a report: the report it leads to is replaced, and the link stays.
    void linkToAReportReplacesTheReport() {
        const QString path = dir_ + QStringLiteral("/r.txt");
        const QString end = dir_ + QStringLiteral("/real.txt");
        QVERIFY(WriteFile(end, OldReport));
        // A relative target, resolved beside the link.
        QVERIFY(QFile::link(QStringLiteral("real.txt"), path));
        SaveResults form;
        ScriptedDialogs dialogs;
        dialogs.answers = {Answer::Yes};
        mnemra::State().ReportFileName = Std(path);
        form.SaveFile_Click();
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        // The write went through the link, so the link itself was not replaced by a plain file.
        QVERIFY(QFileInfo(path).isSymLink());
        QByteArray why;
        QVERIFY2(MatchesGolden(ReadFile(end), "report_default.txt", &why), why.constData());
    }

    // A directory the program may not write to. Root writes anywhere, so as root the save runs
    // in a child process that has given up root first.
    void saveIntoReadOnlyDirectory() {
        const QString locked = dir_ + QStringLiteral("/locked");
        QVERIFY(QDir().mkdir(locked));
        const QString path = locked + QStringLiteral("/old.txt");
        QVERIFY(WriteFile(path, OldReport));
        // Read and search are given to everyone and write to no one, so old.txt can be reached but
        // not replaced.
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther |
                                                  QFileDevice::ReadGroup | QFileDevice::ExeGroup));
        // Write is given back to the owner however the case ends, so tmp_ can delete the tree.
        const auto unlock = qScopeGuard([&locked] {
            QFile::setPermissions(locked, QFile::permissions(locked) | QFileDevice::WriteOwner);
        });
        // Each directory from dir_ up to tmp_'s own path is opened to others, so a child running
        // as another user can reach the locked directory. The loop stops once absolutePath walks
        // above tmp_.
        for (QString d = dir_; d.startsWith(tmp_.path()); d = QFileInfo(d).absolutePath())
            QFile::setPermissions(d, QFile::permissions(d) | QFileDevice::ExeOther | QFileDevice::ReadOther);
        QString reason;
        if (::geteuid() != 0) {
            // SaveFile yields a reason only on failure. An empty string therefore stands for
            // success and would fail the check below.
            reason = shell::SaveFile(path, "new").value_or(QString());
        } else {
            int fds[2];
            QVERIFY(::pipe(fds) == 0);
            const pid_t child = ::fork();
            if (child == 0) {
                ::close(fds[0]);
                // Exit code 2 means root could not be given up, 3 means the reason did not fully
                // reach the pipe, and 0 means it did.
                int code = 2;
                // setgid comes first because once setuid drops root, changing the group is no
                // longer allowed.
                if (::setgid(65534) == 0 && ::setuid(65534) == 0) {
                    const QByteArray r = shell::SaveFile(path, "new").value_or(QString()).toUtf8();
                    code = ::write(fds[1], r.constData(), static_cast<size_t>(r.size())) == r.size() ? 0 : 3;
                }
                ::_exit(code);
            }
            ::close(fds[1]);
            QByteArray got;
            char buffer[256];
            // The loop reads until end of file. That end arrives only because the parent closed
            // its own write end first, and the child's closes when it exits.
            for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
                got.append(buffer, n);
            ::close(fds[0]);
            int status = 0;
            ::waitpid(child, &status, 0);
            // Only code 2 skips. Any other failure of the child fails the case.
            if (WIFEXITED(status) && WEXITSTATUS(status) == 2) QSKIP("cannot give up root in this container");
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            reason = QString::fromUtf8(got);
        }
        QVERIFY2(reason.contains(QStringLiteral("Permission denied")), qPrintable(reason));
        QCOMPARE(ReadFile(path), OldReport);
    }

    // A full disk: a small file system filled to the last block.
    void saveOntoFullDisk() {
        if (::geteuid() != 0) QSKIP("mounting a small file system needs root");
        const QString mountPoint = dir_ + QStringLiteral("/small");
        QVERIFY(QDir().mkdir(mountPoint));
        // 64k gives a small tmpfs that fills quickly.
        if (::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("cannot mount a tmpfs here");
        // Unmounted however the case ends, so a failure leaves no mount behind.
        const auto unmount =
            qScopeGuard([&mountPoint] { ::umount(QFile::encodeName(mountPoint).constData()); });
        const QString path = mountPoint + QStringLiteral("/old.txt");
        // old.txt is written before the filler, so it already exists when the space runs out.
        bool filled = WriteFile(path, OldReport);
        {
            QFile filler(mountPoint + QStringLiteral("/filler"));
            // Unbuffered writes reach the file system one by one, so the first refused 1024-byte
            // block ends the loop while the disk is full.
            filled = filled && filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
            const QByteArray block(1024, 'x');
            while (filled && filler.write(block) == block.size()) {
            }
        }
        // filled stays true if both files opened and old.txt was fully written. The filler loop
        // ending never clears it.
        if (filled) {
            SaveResults form;
            ScriptedDialogs dialogs;
            dialogs.answers = {Answer::Yes};
            mnemra::State().ReportFileName = Std(path);
            form.SaveFile_Click();
            // Yes answers the question for the existing old.txt, and the second message is the
            // failure.
            QCOMPARE(dialogs.messages.size(), std::size_t(2)); // the question, then the failure
            const shell::MessageRequest& m = dialogs.messages[1];
            QVERIFY2(m.text.contains(path) && m.text.contains(QStringLiteral("No space left on device")),
                     qPrintable(m.text));
            QCOMPARE(m.icon, Icon::Warning);
            QCOMPARE(ReadFile(path), OldReport);
            // No temporary file is left behind.
            QCOMPARE(QDir(mountPoint).entryList(QDir::Files | QDir::Hidden).size(), 2);
        }
        QVERIFY(filled);
    }

    // A report that cannot be computed is not written and the old one stays.
    void overflowKeepsTheOldReport() {
        const QString path = dir_ + QStringLiteral("/old.txt");
        QVERIFY(WriteFile(path, OldReport));
        // A weight of 1e308 times an input of 10 gives 1e309, beyond the largest double.
        mnemra::State().Connections(1, 1).Weight = 1e308;
        mnemra::State().InputPatterns(1, 1) = 10;
        SaveResults form;
        ScriptedDialogs dialogs;
        dialogs.answers = {Answer::Yes};
        mnemra::State().ReportFileName = Std(path);
        form.SaveFile_Click();
        // The overwrite question comes first, then the warning that no report could be made.
        QCOMPARE(dialogs.messages.size(), std::size_t(2));
        QCOMPARE(dialogs.messages[1].icon, Icon::Warning);
        QCOMPARE(ReadFile(path), OldReport);
    }

    // A report that takes seconds is made with a progress dialog up, the memory held meanwhile
    // and the windows answering; Cancel writes nothing and the old report stays.
    void aLongReportShowsProgressAndCancelWritesNothing() {
        mnemra::PublicStuff& s = mnemra::State();
        // 4000 by 4000 is sixteen million weights.
        const int units = 4000; // sixteen million weights: seconds of numbers to write, on any machine
        mnemra::testing::SetPatterns(
            s, units, units, 2, [](int i, int p) { return (i + p) % 3 - 1.0; },
            [](int k, int p) { return (k * p) % 5 - 2.0; });
        s.RebuildNetwork();
        const QString path = dir_ + QStringLiteral("/large.txt");
        QVERIFY(WriteFile(path, OldReport));
        SaveResults form;
        // The form is shown so the progress dialog has a visible window to be modal over.
        form.show();
        ScriptedDialogs dialogs;
        dialogs.answers = {Answer::Yes};
        s.ReportFileName = Std(path);
        bool held = false;
        QString label;
        QTimer watch;
        // Every 20 ms while the save runs, the timer looks for a modal progress dialog. Once
        // found, it records whether memory is held and what the label says, then presses the
        // dialog's button to cancel.
        connect(&watch, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            held = shell::TrainingProgress::instance().memoryHeld();
            label = dialog->labelText();
            if (auto* cancel = dialog->findChild<QPushButton*>()) cancel->click();
        });
        watch.start(20);
        form.SaveFile_Click();
        // The label names the network file the fixture was loaded from, not the report's path.
        QCOMPARE(label, QStringLiteral("Making the report of report_fixture.net..."));
        QVERIFY(held);
        // After the cancel the memory is released again.
        QVERIFY(!shell::TrainingProgress::instance().memoryHeld());
        QCOMPARE(dialogs.messages.size(), std::size_t(1)); // the overwrite question alone
        QCOMPARE(ReadFile(path), OldReport);
    }

    void createDirectory() {
        SaveResults form;
        ScriptedDialogs dialogs;
        // The first reply names the file, and the second names the new directory.
        dialogs.replies = {QStringLiteral("chosen"), QStringLiteral("reports")};
        form.FileButton_Click();
        const QString chosen = ReportFileName();
        form.get<QPushButton>(QStringLiteral("DirButton"))->click();
        QCOMPARE(dialogs.inputs[1].prompt, QStringLiteral("Enter name of directory:"));
        QCOMPARE(dialogs.inputs[1].title, QStringLiteral("Create Directory"));
        const QString created = QDir(dir_).absolutePath() + QStringLiteral("/reports");
        QVERIFY(QFileInfo(created).isDir());
        // Creating the directory also moves the working directory and both lists into it.
        QCOMPARE(QDir::currentPath(), created);
        QCOMPARE(form.get<shell::DirList>(QStringLiteral("Dir1"))->path(), created);
        QCOMPARE(form.get<shell::FileList>(QStringLiteral("File1"))->path(), created);
        QCOMPARE(ReportFileName(), chosen); // the chosen file stays where it was chosen
        QVERIFY(dialogs.messages.empty());
    }

    void directoryFailures_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("exists") << "there"
                                << "A directory of that name exists";
        QTest::newRow("a file of that name") << "file.txt"
                                             << "A file of that name exists";
        QTest::newRow("a path, not a name") << "x/y"
                                            << "not a valid directory name";
        QTest::newRow("parent") << ".."
                                << "not a valid directory name";
        // 300 characters is longer than Linux allows for a single name, so the system's "File name
        // too long" reaches the message.
        QTest::newRow("too long") << QString(300, QLatin1Char('n')) << "File name too long";
    }
    void directoryFailures() {
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        QVERIFY(QDir(dir_).mkdir(QStringLiteral("there")));
        QVERIFY(WriteFile(dir_ + QStringLiteral("/file.txt"), OldReport));
        SaveResults form;
        ScriptedDialogs dialogs;
        dialogs.replies = {typed};
        form.DirButton_Click();
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].icon, Icon::Warning);
        // The message must give the reason and the directory the new one was to be made in.
        QVERIFY2(dialogs.messages[0].text.contains(reason) && dialogs.messages[0].text.contains(dir_),
                 qPrintable(dialogs.messages[0].text));
        // After any failure the working directory and the file list stay where they were.
        QCOMPARE(QDir::currentPath(), QDir(dir_).absolutePath());
        QCOMPARE(form.get<shell::FileList>(QStringLiteral("File1"))->path(), QDir(dir_).absolutePath());
    }

    void cancelledDirectoryDoesNothing() {
        SaveResults form;
        ScriptedDialogs dialogs;
        // With no reply queued, the single name box is answered as if cancelled, and nothing is
        // made.
        form.DirButton_Click();
        QCOMPARE(dialogs.inputs.size(), std::size_t(1));
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(QDir(dir_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 0);
    }

    // A drive or directory that cannot be read is reported; the lists stay where they were
    // and keep working.
    void unreadableDriveOrDirectory() {
        QVERIFY(QDir(dir_).mkdir(QStringLiteral("sub")));
        SaveResults form;
        ScriptedDialogs dialogs;
        // A path that does not exist stands for a drive that cannot be read.
        form.Drive1_Change(dir_ + QStringLiteral("/no-such-drive"));
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].icon, Icon::Warning);
        QVERIFY2(dialogs.messages[0].text.contains(QStringLiteral("no-such-drive")),
                 qPrintable(dialogs.messages[0].text));
        auto* dir = form.get<shell::DirList>(QStringLiteral("Dir1"));
        auto* files = form.get<shell::FileList>(QStringLiteral("File1"));
        QCOMPARE(dir->path(), QDir(dir_).absolutePath());
        QCOMPARE(files->path(), QDir(dir_).absolutePath());
        // The directory list still drives the file list after the failure.
        QVERIFY(dir->setPath(dir_ + QStringLiteral("/sub")));
        QCOMPARE(files->path(), QDir(dir_).absolutePath() + QStringLiteral("/sub"));
    }

    void closeUnloads() {
        // The screen is registered by name so that Screens creates it and can later report whether
        // it is loaded.
        shell::Screens::instance().registerScreen(QStringLiteral("SaveResults"),
                                                  [] { return new SaveResults; });
        auto* form = shell::Screens::instance().show(QStringLiteral("SaveResults"));
        QVERIFY(form);
        // Close should unload the screen, not just hide it.
        qobject_cast<SaveResults*>(form)->get<QPushButton>(QStringLiteral("Command2"))->click();
        QVERIFY(!shell::Screens::instance().isLoaded(QStringLiteral("SaveResults")));
    }
};

// QTEST_MAIN builds the application object the widgets need and runs every private slot in turn.
QTEST_MAIN(SaveResultsTest)
#include "test_save_results.moc"
