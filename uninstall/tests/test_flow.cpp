// The uninstall program from the question to the start of the uninstaller, with stand-in directories.
#include "platform.h"
#include "uninstall_program.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace uninst;

namespace {

// The exact spelling the program looks for; the flow tests show a lower-case name is listed but
// never started.
const QString ToolName = QStringLiteral("ST6UNST.EXE");
#ifdef _WIN32
const QString Advice =
    QStringLiteral("Please try using the add/remove programs option in the control panel.");
#else
// No control panel here: the advice names the package manager and the installation folder.
const QString Advice = QStringLiteral("Please try using the package manager, or remove the program's files "
                                      "from its installation folder by hand.");
#endif
// Lines are joined with \r, and every failure text ends with the platform's advice.
const QString LogMissing = QStringLiteral("The installation log file is not in the expected location.\r"
                                          "Uninstall cannot run.\r") +
                           Advice;
const QString ToolMissing = QStringLiteral("A necessary executable file cannot be found.\r"
                                           "Uninstall cannot run.\r") +
                            Advice;
const QString CannotRun = QStringLiteral("Error - Uninstall cannot run.\r") + Advice;

struct Message {
    QString title;
    QString text;
    QString status; // the status line of the screen behind the message while it is shown
};

// Answers the program's messages without a dialog. Each record keeps the text of its parent
// screen's Label2 at that moment, which shows which state the program was in behind the message.
class RecordedMessages : public MessageSeam {
public:
    void showMessage(QWidget* parent, const QString& title, const QString& text) override {
        // A message without a parent records an empty status.
        const auto* status = parent ? parent->findChild<QLabel*>(QStringLiteral("Label2")) : nullptr;
        shown.push_back({title, text, status ? status->text() : QString()});
    }
    // Scripted answers are used in order, each one once.
    bool askYesNo(QWidget* parent, const QString& title, const QString& text) override {
        const auto* status = parent ? parent->findChild<QLabel*>(QStringLiteral("Label2")) : nullptr;
        questions.push_back({title, text, status ? status->text() : QString()});
        // Unscripted questions are answered No, the default button.
        if (answers.empty()) return false;
        const bool yes = answers.front();
        answers.erase(answers.begin());
        return yes;
    }
    std::vector<Message> shown;
    std::vector<Message> questions;
    std::vector<bool> answers;
};

// One call to the process starter: what it was asked to start and with which arguments.
struct Start {
    QString program;
    QStringList arguments;
};

// Fails the calling test, not the program, when the file cannot be written.
void MakeFile(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write("stand-in\n");
    file.close();
    // Executable and writable by its owner only, as an installed program is: the search of the
    // whole machine takes nothing else.
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
}

// A machine in a temporary directory: the program's directory, the system directory and the tree the
// whole search walks.
struct Machine {
    // Members are initialised in declaration order, so dir must stay first: the three paths are
    // built from it, and it deletes the whole tree when the Machine goes.
    QTemporaryDir dir;
    QString programDir = dir.filePath("program");
    QString systemDir = dir.filePath("system");
    QString searchRoot = dir.filePath("tree");
    // Every start the program asks for is recorded here; starterWorks is what the starter reports,
    // so false makes each start fail.
    std::vector<Start> starts;
    bool starterWorks = true;
    RecordedMessages messages;

    Machine() {
        QDir().mkpath(programDir);
        QDir().mkpath(systemDir);
        QDir().mkpath(searchRoot);
    }
    QString logPath() const { return programDir + "/ST6UNST.LOG"; }

    // The starter captures this, so the Machine must outlive the program it builds.
    std::unique_ptr<UninstallProgram> program() {
        ProcessStarter starter = [this](const QString& program, const QStringList& arguments) {
            starts.push_back({program, arguments});
            return starterWorks;
        };
        return std::make_unique<UninstallProgram>(Platform(systemDir, searchRoot, programDir, starter),
                                                  messages);
    }
};

// Confirms the question the way a user does.
void PressYes(UninstallProgram& program) {
    // run shows the start screen; the tests check the outcome straight after the click, so
    // everything up to the start or the end happens within it.
    program.run();
    QVERIFY(program.startScreen());
    QTest::mouseClick(program.startScreen()->get<QPushButton>("Yes"), Qt::LeftButton);
}

// Runs up to NotFound: a log, no uninstaller anywhere.
std::unique_ptr<UninstallProgram> reachNotFound(Machine& machine) {
    // A log but no uninstaller in the system directory or the tree, so Yes ends on NotFound.
    MakeFile(machine.logPath());
    auto program = machine.program();
    PressYes(*program);
    return program;
}

} // namespace

class UninstallFlowTest : public QObject {
    Q_OBJECT
private slots:
    // Row one has the tool in both places and takes the system one without asking. In row two the
    // system directory holds only a lower-case name, which does not count, so the tree's a/b copy
    // is found, asked about and started.
    void startsTheUninstallerFoundAutomatically_data() {
        QTest::addColumn<QStringList>("systemFiles");
        QTest::addColumn<QStringList>("treeFiles");
        QTest::addColumn<QString>("expected"); // relative to the machine's directory
        QTest::addColumn<bool>("asked");       // found by the search of the whole machine: asked first
        QTest::newRow("in the system directory, preferred to the tree")
            << QStringList{ToolName} << QStringList{"sub/" + ToolName} << "system/" + ToolName << false;
        QTest::newRow("only in a subdirectory of the tree")
            << QStringList{"st6unst.exe"} << QStringList{"a/b/" + ToolName} << "tree/a/b/" + ToolName << true;
    }
    void startsTheUninstallerFoundAutomatically() {
        QFETCH(QStringList, systemFiles);
        QFETCH(QStringList, treeFiles);
        QFETCH(QString, expected);
        QFETCH(bool, asked);
        Machine machine;
        // The one Yes answers the question when there is one and goes unused otherwise.
        machine.messages.answers = {true};
        MakeFile(machine.logPath());
        for (const QString& file : systemFiles)
            MakeFile(machine.systemDir + "/" + file);
        for (const QString& file : treeFiles)
            MakeFile(machine.searchRoot + "/" + file);
        auto program = machine.program();
        QSignalSpy ended(program.get(), &UninstallProgram::ended);
        PressYes(*program);

        const QString exePath = machine.dir.filePath(expected);
        QCOMPARE(machine.starts.size(), size_t(1));
        QCOMPARE(machine.starts[0].program, exePath);
        // The log path goes as an argument of its own after -n; commandLine quotes both paths.
        QCOMPARE(machine.starts[0].arguments, (QStringList{"-n", machine.logPath()}));
        QCOMPARE(program->commandLine(), "\"" + exePath + "\" -n \"" + machine.logPath() + "\"");
        QVERIFY(machine.messages.shown.empty());
        QCOMPARE(machine.messages.questions.size(), size_t(asked ? 1 : 0));
        // Found without NotFound, so it was never shown and all three screens are gone once the
        // program ends.
        QCOMPARE(program->module().NotFoundShown, qint16(0));
        QVERIFY(program->hasEnded());
        QCOMPARE(ended.count(), 1);
        QVERIFY(!program->startScreen() && !program->uninstallScreen() && !program->notFoundScreen());
    }

    // The search of the whole machine may find a file someone else placed: it shows where and
    // asks, on the uninstall screen, before starting anything. No leaves the choice to NotFound.
    void aFileFoundOnTheMachineIsStartedOnlyAfterYes_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes starts it") << true;
        QTest::newRow("No leads to NotFound") << false;
    }
    void aFileFoundOnTheMachineIsStartedOnlyAfterYes() {
        QFETCH(bool, yes);
        Machine machine;
        machine.messages.answers = {yes};
        MakeFile(machine.logPath());
        const QString found = machine.searchRoot + "/a/" + ToolName;
        MakeFile(found);
        auto program = machine.program();
        PressYes(*program);
        QCOMPARE(machine.messages.questions.size(), size_t(1));
        const Message& q = machine.messages.questions[0];
        // The question is asked while the uninstall screen's status still reads the log check.
        QCOMPARE(q.title, QStringLiteral("uninstall"));
        QCOMPARE(q.text, ToolName + " was found at:\r" + found + "\rStart it to uninstall Mnemra Razu?");
        QCOMPARE(q.status, QStringLiteral("Checking for ST6UNST.LOG..."));
        QVERIFY(machine.messages.shown.empty());
        if (yes) {
            QCOMPARE(machine.starts.size(), size_t(1));
            QCOMPARE(machine.starts[0].program, found);
            QVERIFY(program->hasEnded());
        } else {
            QVERIFY(machine.starts.empty());
            QVERIFY(!program->hasEnded());
            QVERIFY(program->notFoundScreen() && program->notFoundScreen()->isVisible());
        }
    }

    // A file of the right name that another user could have planted is not even offered.
    void aPlantedFileIsNeitherOfferedNorStarted() {
        Machine machine;
        machine.messages.answers = {true};
        MakeFile(machine.logPath());
        const QString planted = machine.searchRoot + "/shared/" + ToolName;
        MakeFile(planted);
        // The folder's permissions are opened up so its file counts as one another user could have
        // placed; they are set back after the checks.
        QVERIFY(QFile::setPermissions(machine.searchRoot + "/shared", QFile::Permissions(0x7777)));
        auto program = machine.program();
        PressYes(*program);
        // Not offered, not started: the program goes on to NotFound as if nothing had been found.
        QVERIFY(machine.messages.questions.empty());
        QVERIFY(machine.starts.empty());
        QVERIFY(program->notFoundScreen());
        QFile::setPermissions(machine.searchRoot + "/shared", QFile::Permissions(0x7755));
    }

    // The tool lies where it would be found, yet without the log nothing starts: LogMissing is
    // shown over the log check and the program ends.
    void withoutTheLogNothingIsSearched() {
        Machine machine;
        MakeFile(machine.systemDir + "/" + ToolName);
        auto program = machine.program();
        PressYes(*program);
        QCOMPARE(machine.messages.shown.size(), size_t(1));
        QCOMPARE(machine.messages.shown[0].title, QStringLiteral("uninstall"));
        QCOMPARE(machine.messages.shown[0].text, LogMissing);
        QCOMPARE(machine.messages.shown[0].status, QStringLiteral("Checking for ST6UNST.LOG..."));
        QVERIFY(machine.starts.empty());
        QVERIFY(program->hasEnded());

        // With nothing to find either, a search would have led to NotFound.
        Machine bare;
        auto second = bare.program();
        PressYes(*second);
        QCOMPARE(bare.messages.shown.size(), size_t(1));
        QCOMPARE(bare.messages.shown[0].text, LogMissing);
        QCOMPARE(second->module().NotFoundShown, qint16(0));
    }

    // Uninstall is hidden but kept, Start is gone, NotFoundShown counts one showing, File1 filters
    // on the exact tool name, and Uninstall's status stays at the log check.
    void notFoundTakesOverWhenNothingIsFound() {
        Machine machine;
        auto program = reachNotFound(machine);
        QVERIFY(!program->hasEnded());
        QVERIFY(program->notFoundScreen() && program->notFoundScreen()->isVisible());
        QVERIFY(program->uninstallScreen() && !program->uninstallScreen()->isVisible());
        QVERIFY(!program->startScreen());
        QCOMPARE(program->module().NotFoundShown, qint16(1));
        QCOMPARE(program->notFoundScreen()->get<FileList>("File1")->pattern(), ToolName);
        QCOMPARE(program->uninstallScreen()->get<QLabel>("Label2")->text(),
                 QStringLiteral("Checking for ST6UNST.LOG..."));
        QVERIFY(machine.messages.shown.empty());
    }

    // A listed name reaches the box but starts nothing unless it is spelled exactly; rows with
    // readme.txt list nothing because readme.txt and the log do not match.
    void choosingADirectoryByHand_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("shownName"); // in ExecutableText afterwards
        QTest::addColumn<bool>("starts");
        QTest::newRow("without it: nothing happens")
            << QStringList{"readme.txt", "ST6UNST.LOG"} << "File not found." << false;
        QTest::newRow("with it: starts at once") << QStringList{"readme.txt", ToolName} << ToolName << true;
        QTest::newRow("lower case: listed, not started")
            << QStringList{"st6unst.exe"} << "st6unst.exe" << false;
        QTest::newRow("both spellings: the exact one wins")
            << QStringList{"st6unst.exe", ToolName} << ToolName << true;
    }
    void choosingADirectoryByHand() {
        QFETCH(QStringList, files);
        QFETCH(QString, shownName);
        QFETCH(bool, starts);
        Machine machine;
        auto program = reachNotFound(machine);
        NotFoundScreen* screen = program->notFoundScreen();
        QVERIFY(screen);
        // Blanks and quotes in the folder name show the chosen path reaches the starter unaltered.
        const QString chosen = machine.dir.filePath("by hand \"quoted\"");
        for (const QString& file : files)
            MakeFile(chosen + "/" + file);

        // Double-clicking an entry of Dir1 makes it the path, as a user chooses a directory.
        screen->get<DirList>("Dir1")->setPath(machine.dir.path());
        const auto entries = screen->get<DirList>("Dir1")->findItems("by hand \"quoted\"", Qt::MatchExactly);
        QCOMPARE(entries.size(), 1);
        emit screen->get<DirList>("Dir1")->itemActivated(entries[0]);

        QVERIFY(machine.messages.shown.empty());
        if (!starts) {
            QCOMPARE(screen->get<DirList>("Dir1")->path(), chosen);
            QCOMPARE(screen->get<QLineEdit>("ExecutableText")->text(), shownName);
            // Only the non-starting rows get here: row one lists nothing, the lower-case row lists
            // its one file.
            QCOMPARE(screen->get<FileList>("File1")->count(), files.contains("readme.txt") ? 0 : 1);
            QVERIFY(machine.starts.empty());
            QVERIFY(!program->hasEnded());
            QCOMPARE(program->notFoundScreen(), screen);
            return;
        }
        QCOMPARE(machine.starts.size(), size_t(1));
        QCOMPARE(machine.starts[0].program, chosen + "/" + ToolName);
        QCOMPARE(machine.starts[0].arguments, (QStringList{"-n", machine.logPath()}));
        // A start by hand also records that a file was chosen and its full path.
        QCOMPARE(program->module().ExeChosen, qint16(1));
        QCOMPARE(program->module().ExePath, chosen + "/" + ToolName);
        QVERIFY(program->hasEnded());
        QVERIFY(!program->notFoundScreen());
    }

    // Only a lower-case file, so the double click replaces the typed text with its name and starts
    // nothing.
    void doubleClickingAFileShowsItsName() {
        Machine machine;
        auto program = reachNotFound(machine);
        NotFoundScreen* screen = program->notFoundScreen();
        MakeFile(machine.dir.filePath("lower/st6unst.exe"));
        screen->get<DirList>("Dir1")->setPath(machine.dir.filePath("lower"));
        screen->get<QLineEdit>("ExecutableText")->setText("typed");
        // Lays out the list so that the item's rectangle is known before the clicks.
        screen->get<FileList>("File1")->doItemsLayout();
        const QRect first =
            screen->get<FileList>("File1")->visualItemRect(screen->get<FileList>("File1")->item(0));
        // A double click is a press and release followed by the double-click press.
        QTest::mouseClick(screen->get<FileList>("File1")->viewport(), Qt::LeftButton, {}, first.center());
        QTest::mouseDClick(screen->get<FileList>("File1")->viewport(), Qt::LeftButton, {}, first.center());
        QCOMPARE(screen->get<QLineEdit>("ExecutableText")->text(), QStringLiteral("st6unst.exe"));
        QVERIFY(machine.starts.empty());
    }

    void continueGivesUp_data() {
        QTest::addColumn<bool>("byFrame");
        QTest::newRow("Continue pressed") << false;
        QTest::newRow("window closed") << true;
    }
    // Continue and the window frame end the same way, whatever name the box holds: ToolMissing
    // over a status reading File Not Found., nothing chosen, nothing started.
    void continueGivesUp() {
        QFETCH(bool, byFrame);
        Machine machine;
        auto program = reachNotFound(machine);
        NotFoundScreen* screen = program->notFoundScreen();
        // Whatever the text box claims, giving up is giving up.
        screen->get<QLineEdit>("ExecutableText")->setText(ToolName);
        if (byFrame)
            screen->close();
        else
            QTest::mouseClick(screen->get<QPushButton>("Continue"), Qt::LeftButton);
        QCOMPARE(machine.messages.shown.size(), size_t(1));
        QCOMPARE(machine.messages.shown[0].title, QStringLiteral("uninstall"));
        QCOMPARE(machine.messages.shown[0].text, ToolMissing);
        QCOMPARE(machine.messages.shown[0].status, QStringLiteral("File Not Found."));
        QCOMPARE(program->module().ExeChosen, qint16(0));
        QVERIFY(machine.starts.empty());
        QVERIFY(program->hasEnded());
    }

    // A late activation of the uninstall screen must neither show a message nor end the program
    // while NotFound is up.
    void aStaleActivationIsNoReturnFromNotFound() {
        Machine machine;
        auto program = reachNotFound(machine);
        // The window manager may still deliver the activation of Uninstall's first showing after it
        // was hidden again for NotFound.
        emit program->uninstallScreen()->activated();
        QVERIFY(machine.messages.shown.empty());
        QVERIFY(!program->hasEnded());
        QVERIFY(program->notFoundScreen());
    }

    void aFailedStartTakesTheErrorPath_data() {
        QTest::addColumn<bool>("byHand");
        QTest::newRow("found automatically") << false;
        QTest::newRow("chosen by hand") << true;
    }
    // With a failing starter there is exactly one attempt, then CannotRun, the end, and no screens
    // left. By hand, setting Dir1 to the folder that holds the tool is enough to start it.
    void aFailedStartTakesTheErrorPath() {
        QFETCH(bool, byHand);
        Machine machine;
        machine.starterWorks = false;
        MakeFile(machine.logPath());
        if (!byHand) MakeFile(machine.systemDir + "/" + ToolName);
        auto program = machine.program();
        PressYes(*program);
        if (byHand) {
            MakeFile(machine.dir.filePath("here/" + ToolName));
            program->notFoundScreen()->get<DirList>("Dir1")->setPath(machine.dir.filePath("here"));
        }
        QCOMPARE(machine.starts.size(), size_t(1));
        QCOMPARE(machine.messages.shown.size(), size_t(1));
        QCOMPARE(machine.messages.shown[0].title, QStringLiteral("uninstall"));
        QCOMPARE(machine.messages.shown[0].text, CannotRun);
        QVERIFY(program->hasEnded());
        QVERIFY(!program->uninstallScreen() && !program->notFoundScreen());
    }

    void cancelEndsAtOnce_data() {
        QTest::addColumn<bool>("byFrame");
        QTest::newRow("Cancel pressed") << false;
        QTest::newRow("window closed") << true;
    }
    // Cancel ends at once even with log and tool in place: no uninstall screen, no start, no
    // message.
    void cancelEndsAtOnce() {
        QFETCH(bool, byFrame);
        Machine machine;
        MakeFile(machine.logPath());
        MakeFile(machine.systemDir + "/" + ToolName);
        auto program = machine.program();
        program->run();
        if (byFrame)
            program->startScreen()->close();
        else
            QTest::mouseClick(program->startScreen()->get<QPushButton>("Cancel"), Qt::LeftButton);
        QVERIFY(program->hasEnded());
        QVERIFY(!program->uninstallScreen());
        QVERIFY(machine.starts.empty());
        QVERIFY(machine.messages.shown.empty());
    }

    // Drive1's first entry carries "/"; choosing it and signalling the change moves Dir1 and File1
    // to "/".
    void aDriveChangeMovesTheDirectoryList() {
        Machine machine;
        auto program = reachNotFound(machine);
        NotFoundScreen* screen = program->notFoundScreen();
        QVERIFY(screen->get<DriveList>("Drive1")->count() > 0);
        QCOMPARE(screen->get<DriveList>("Drive1")->itemData(0).toString(), QStringLiteral("/"));
        screen->get<DirList>("Dir1")->setPath(machine.dir.path());
        screen->get<DriveList>("Drive1")->setCurrentIndex(0);
        emit screen->get<DriveList>("Drive1")->changed();
        QCOMPARE(screen->get<DirList>("Dir1")->path(), QStringLiteral("/"));
        QCOMPARE(screen->get<FileList>("File1")->path(), QStringLiteral("/"));
    }

    // An installation under any prefix keeps its removal tool beside the uninstaller, so the
    // system directory follows the uninstaller wherever it lies.
    void theSystemDirectoryIsFoundFromTheProgramsOwnDirectory() {
#ifndef _WIN32
        // For either prefix the system directory is the program's own directory.
        for (const QString& programDir : {QStringLiteral("/opt/x/lib/mnemra-razu"),
                                          QStringLiteral("/home/someone/.local/lib/mnemra-razu")}) {
            const Platform platform = Platform::forProgramDirectory(programDir);
            QCOMPARE(platform.programDirectory(), programDir);
            QCOMPARE(platform.systemDirectory(), programDir);
        }
#endif
    }

    // The real starter and a stand-in uninstaller that records what it was given.
    void blanksAndQuotesArriveAsThreeArguments() {
        Machine machine;
        const QString weird = machine.dir.filePath("a b \"c\" 'd'");
        const QString programDir = weird + "/program dir";
        const QString systemDir = weird + "/system dir";
        const QString record = machine.dir.filePath("arguments.bin");
        QDir().mkpath(programDir);
        QDir().mkpath(systemDir);
        MakeFile(programDir + "/ST6UNST.LOG");
        const QString exePath = systemDir + "/" + ToolName;
        {
            QFile script(exePath);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\nprintf '%s\\0' \"$0\" \"$@\" > '" + QFile::encodeName(record) +
                         ".part'\n"
                         "mv '" +
                         QFile::encodeName(record) + ".part' '" + QFile::encodeName(record) + "'\n");
            script.close();
            QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        UninstallProgram program(Platform(systemDir, machine.searchRoot, programDir, &StartDetached),
                                 machine.messages);
        PressYes(program);
        QVERIFY(machine.messages.shown.empty());
        QVERIFY(program.hasEnded());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Splitting on NUL leaves one empty piece after the last terminator.
        QList<QByteArray> arguments = file.readAll().split('\0');
        QCOMPARE(arguments.takeLast(), QByteArray()); // after the last terminator
        const QByteArray log = QFile::encodeName(programDir + "/ST6UNST.LOG");
        // Exactly three arguments arrive, blanks and quotes intact: the tool's own path, -n and
        // the log.
        QCOMPARE(arguments, (QList<QByteArray>{QFile::encodeName(exePath), "-n", log}));
    }
};

// Creates the application the widgets need and runs each private slot as a test.
QTEST_MAIN(UninstallFlowTest)
#include "test_flow.moc"
