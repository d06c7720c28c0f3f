// The start screen: loading training files by double-click, the summary, bad files, the
// linked drive/directory/file lists and the move to the training screen.
#include "dialogs.h"
#include "examples_folder.h"
#include "file_lists.h"
#include "lessons_link.h"
#include "network1.h"
#include "screens.h"
#include "scripted_dialogs.h"
#include "stand_in_screen.h"

#include "network_state.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace shell;
using shell::testing::ScriptedDialogs;
using start::Network1;

namespace {

// Reads the summary box OutputText(i), the member of the OutputText control array that the tests
// elsewhere name as "OutputText(1)".
QString SummaryText(Network1& n, int i) {
    return n.get<QLineEdit>(Member("OutputText", i))->text();
}

// Selecting the file first makes it the current item, so its rectangle, in viewport coordinates,
// gives the point to click. When selectFile fails, QVERIFY2 marks the test failed and returns from
// this helper only, so the caller's own checks still run.
void DoubleClick(Network1& n, const QString& name) {
    auto* files = n.get<FileList>("File1");
    QVERIFY2(files->selectFile(name), qPrintable(name));
    const QRect r = files->visualItemRect(files->currentItem());
    // A real double-click arrives as a click followed by the double-click.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, r.center());
}

// Makes a folder current and goes back to the one before however the test ends.
struct CurrentFolder {
    // Member order matters: before is declared first, so it takes the current path before
    // setCurrent changes it. When setCurrent fails, entered is false and the destructor still sets
    // before again.
    explicit CurrentFolder(const QString& folder)
        : before(QDir::currentPath()), entered(QDir::setCurrent(folder)) {}
    ~CurrentFolder() { QDir::setCurrent(before); }
    QString before;
    bool entered;
};

// Stands in for the desktop's viewer: keeps the addresses it was asked to open.
// The desktop's viewer, answered by the test: every page handed to it is recorded and taken.
class DesktopViewer {
public:
    // The lambda captures this and returns true for every page, so the button treats each page as
    // opened. That is why copying is deleted: a copy's opener would still point at the original
    // object.
    DesktopViewer() {
        SetPageOpener([this](const QUrl& page) {
            opened << page;
            return true;
        });
    }
    // Hands over an empty opener so the lambda, which holds this, is not left registered after the
    // object is gone.
    ~DesktopViewer() { SetPageOpener({}); }
    DesktopViewer(const DesktopViewer&) = delete;
    DesktopViewer& operator=(const DesktopViewer&) = delete;
    QList<QUrl> opened;
};

} // namespace

// Every test builds its own Network1 on the shared mnemra::State, which init resets, in a
// temporary folder that initTestCase fills and makes current.
class Network1Test : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The process's folder before the tests, set again in cleanupTestCase.
    QString startDir_;

private slots:
    // Copies every data file into the temporary folder. UPPER.NET, a copy of small.net, checks
    // that an upper-case extension is listed. sub/inner.net gives the folder tests a folder
    // holding exactly one training file.
    void initTestCase() {
        startDir_ = QDir::currentPath();
        QVERIFY(dir_.isValid());
        for (const QString& f : QDir(MNEMRA_START_TEST_DATA).entryList(QDir::Files))
            QVERIFY(QFile::copy(QDir(MNEMRA_START_TEST_DATA).filePath(f), dir_.filePath(f)));
        QVERIFY(QFile::copy(dir_.filePath("small.net"), dir_.filePath("UPPER.NET")));
        QVERIFY(QDir(dir_.path()).mkdir("sub"));
        QVERIFY(QFile::copy(dir_.filePath("other.net"), dir_.filePath("sub/inner.net")));
        // Made current only after every file is in place, so each Network1 built by a test opens
        // its lists here.
        QVERIFY(QDir::setCurrent(dir_.path()));
    }
    void cleanupTestCase() { QDir::setCurrent(startDir_); }
    // Without this reset, a file loaded in one test would be the previous problem in the next;
    // aBadFirstFileShowsNoSummary needs TrainingFileName to be empty.
    void init() { mnemra::State() = mnemra::PublicStuff(); }

    // The folder "sub" and any non-training files stay out of the list. The order is
    // case-insensitive: "UPPER.NET" sorts after "small.net", whereas plain code order would put it
    // first.
    void listsStartAtTheCurrentDirectoryAndShowTrainingFilesOnly() {
        Network1 n;
        QCOMPARE(n.get<DirList>("Dir1")->path(), QDir(dir_.path()).canonicalPath());
        QStringList listed;
        auto* files = n.get<FileList>("File1");
        for (int i = 0; i < files->count(); ++i)
            listed << files->item(i)->text();
        QCOMPARE(listed, QStringList({"letters.net", "negative.net", "other.net", "short.net", "small.net",
                                      "UPPER.NET"}));
        // Before any load, the summary's labels, its boxes and NextPage are all hidden; the first
        // and last member of each array is checked.
        for (const char* hidden : {"NextPage", "Label8(0)", "Label8(4)", "OutputText(0)", "OutputText(3)"})
            QVERIFY2(n.control(hidden)->isHidden(), hidden);
    }

    // show() is needed because isVisible is true only for a shown window, and because the item's
    // rectangle needs real geometry.
    void doubleClickLoadsAndSummarises() {
        Network1 n;
        n.show();
        DoubleClick(n, "small.net");
        const mnemra::PublicStuff& s = mnemra::State();
        QCOMPARE(s.TrainingFileName, std::string("small.net"));
        QCOMPARE(SummaryText(n, 0), QStringLiteral("small.net"));
        QCOMPARE(SummaryText(n, 1), QStringLiteral("2")); // outputs
        QCOMPARE(SummaryText(n, 2), QStringLiteral("3")); // inputs
        QCOMPARE(SummaryText(n, 3), QStringLiteral("2")); // patterns
        QVERIFY(n.control("NextPage")->isVisible());
        QVERIFY(n.control("Label8(0)")->isVisible());
        QVERIFY(!n.control("OutputText(1)")->isEnabled());
        QCOMPARE(s.InputPatterns(3, 2), 1.0);
        QCOMPARE(s.DesiredOutputs(2, 2), 1.0);

        // A second file of other sizes replaces the problem and the summary.
        DoubleClick(n, "other.net");
        QCOMPARE(s.TrainingFileName, std::string("other.net"));
        QCOMPARE(SummaryText(n, 0), QStringLiteral("other.net"));
        QCOMPARE(SummaryText(n, 1), QStringLiteral("1"));
        QCOMPARE(SummaryText(n, 2), QStringLiteral("4"));
        QCOMPARE(SummaryText(n, 3), QStringLiteral("3"));
        QCOMPARE(s.DesiredOutputs(1, 2), -1.0);
    }

    void badFilesKeepThePreviousProblem_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected"); // a piece of the message
        QTest::newRow("letters") << "letters.net"
                                 << "x1";
        QTest::newRow("too short") << "short.net"
                                   << "ends";
        QTest::newRow("negative count") << "negative.net"
                                        << "negative";
    }
    // other.net is loaded first, so there is a previous problem. The bad file must then bring
    // exactly one warning naming it and leave the state, the summary and the list's choice on
    // other.net.
    void badFilesKeepThePreviousProblem() {
        QFETCH(QString, file);
        QFETCH(QString, expected);
        ScriptedDialogs boxes;
        Network1 n;
        n.show();
        DoubleClick(n, "other.net");
        QVERIFY(boxes.messages.empty());
        DoubleClick(n, file);
        QCOMPARE(boxes.messages.size(), std::size_t(1));
        const MessageRequest& m = boxes.messages.front();
        QVERIFY2(m.text.contains(file), qPrintable(m.text));
        QVERIFY2(m.text.contains(expected, Qt::CaseInsensitive), qPrintable(m.text));
        QCOMPARE(m.icon, Icon::Warning);
        const mnemra::PublicStuff& s = mnemra::State();
        QCOMPARE(s.TrainingFileName, std::string("other.net"));
        QCOMPARE(s.NumInputUnits, 4);
        QCOMPARE(s.NumPatterns, 3);
        QCOMPARE(SummaryText(n, 0), QStringLiteral("other.net"));
        QCOMPARE(SummaryText(n, 2), QStringLiteral("4"));
        // The list shows the loaded file chosen, not the one that failed.
        QCOMPARE(n.get<FileList>("File1")->fileName(), QStringLiteral("other.net"));
    }

    // The loaded file lies in another folder than the list shows: nothing stays chosen.
    void aBadFileInAnotherFolderLeavesNothingChosen() {
        // Unlike the test above, the folder shown here does not hold the loaded other.net, so the
        // choice cannot fall back to it.
        ScriptedDialogs boxes;
        Network1 n;
        n.show();
        DoubleClick(n, "other.net");
        QVERIFY(n.get<DirList>("Dir1")->setPath(dir_.filePath("sub")));
        QVERIFY(QFile::copy(dir_.filePath("letters.net"), dir_.filePath("sub/bad.net")));
        // bad.net was copied after the list had been read, so only a refresh shows it.
        n.get<FileList>("File1")->refresh();
        DoubleClick(n, "bad.net");
        QCOMPARE(boxes.messages.size(), std::size_t(1));
        QCOMPARE(mnemra::State().TrainingFileName, std::string("other.net"));
        QCOMPARE(n.get<FileList>("File1")->fileName(), QString());
        QVERIFY(n.get<FileList>("File1")->selectedItems().isEmpty());
        // changingDriveMovesBothLists, which runs later, expects sub to hold inner.net alone.
        QVERIFY(QFile::remove(dir_.filePath("sub/bad.net")));
    }

    // A file saved while the start screen stood behind another (the editor's Save, its Train
    // This Problem): listed when the screen comes back, and chosen once it is loaded, the choice
    // made before kept.
    void aFileSavedMeanwhileIsListedAndChosenWhenLoaded() {
        ScriptedDialogs boxes;
        Network1 n;
        n.show();
        DoubleClick(n, "other.net");
        const QString saved = dir_.filePath("saved meanwhile.net");
        QVERIFY(QFile::copy(dir_.filePath("small.net"), saved));
        auto* files = n.get<FileList>("File1");
        // Copying a file does not update the list by itself.
        QVERIFY(files->findItems("saved meanwhile.net", Qt::MatchExactly).isEmpty());
        n.activate();
        QCOMPARE(files->findItems("saved meanwhile.net", Qt::MatchExactly).size(), 1);
        QCOMPARE(files->fileName(), QStringLiteral("other.net"));
        QVERIFY(QFile::remove(saved));
        QVERIFY(QFile::copy(dir_.filePath("small.net"), dir_.filePath("trained from the editor.net")));
        // LoadFile gets a full path to a file the list has not shown yet; after the load, that
        // file is both listed and chosen.
        n.LoadFile(dir_.filePath("trained from the editor.net"));
        QCOMPARE(files->fileName(), QStringLiteral("trained from the editor.net"));
        QCOMPARE(SummaryText(n, 0), QStringLiteral("trained from the editor.net"));
        QVERIFY(boxes.messages.empty());
        QVERIFY(QFile::remove(dir_.filePath("trained from the editor.net")));
        files->refresh();
    }

    // No problem was loaded before, so the bad file leaves the screen as it was built: no
    // NextPage, no file name and nothing chosen.
    void aBadFirstFileShowsNoSummary() {
        ScriptedDialogs boxes;
        Network1 n;
        n.show();
        DoubleClick(n, "letters.net");
        QCOMPARE(boxes.messages.size(), std::size_t(1));
        QVERIFY(n.control("NextPage")->isHidden());
        QVERIFY(mnemra::State().TrainingFileName.empty());
        QVERIFY(n.get<FileList>("File1")->selectedItems().isEmpty());
    }

    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
    // test emits it itself to reach Drive1_Change.
    void changingDriveMovesBothLists() {
        Network1 n;
        auto* drive = n.get<DriveList>("Drive1");
        drive->setDrives({QDir::rootPath(), dir_.filePath("sub")});
        drive->setCurrentIndex(1);
        emit drive->activated(1);
        QCOMPARE(n.get<DirList>("Dir1")->path(), QDir(dir_.filePath("sub")).canonicalPath());
        QCOMPARE(n.get<FileList>("File1")->path(), QDir(dir_.filePath("sub")).canonicalPath());
        QCOMPARE(n.get<FileList>("File1")->count(), 1);
        QCOMPARE(n.get<FileList>("File1")->item(0)->text(), QStringLiteral("inner.net"));
    }

    // Emitting itemActivated does what a double-click or Enter on the folder's item would do.
    void directoryDoubleClickMovesTheFileList() {
        Network1 n;
        auto* dirs = n.get<DirList>("Dir1");
        const auto found = dirs->findItems("sub", Qt::MatchEndsWith);
        QCOMPARE(found.size(), 1);
        emit dirs->itemActivated(found.first());
        QCOMPARE(n.get<FileList>("File1")->path(), QDir(dir_.filePath("sub")).canonicalPath());
    }

    // setPath fails for a folder that does not exist; it shows one message naming the folder, and
    // both lists keep their earlier path and files.
    void anUnreadableFolderIsReportedAndTheListsStay() {
        ScriptedDialogs boxes;
        Network1 n;
        const QString before = n.get<DirList>("Dir1")->path();
        QVERIFY(!n.get<DirList>("Dir1")->setPath(dir_.filePath("missing")));
        QCOMPARE(boxes.messages.size(), std::size_t(1));
        QVERIFY(boxes.messages.front().text.contains("missing"));
        QCOMPARE(n.get<DirList>("Dir1")->path(), before);
        QVERIFY(n.get<FileList>("File1")->count() > 0);
    }

    // An installation keeps its examples in <prefix>/share/mnemra-razu/examples, found from the
    // program's own folder <prefix>/bin, wherever the prefix is.
    void examplesAreFoundBesideTheProgramsFolder() {
        // The result is empty while the examples folder is missing. A trailing slash on the bin
        // path gives the same folder, and an empty path gives an empty result.
        QTemporaryDir prefix;
        QVERIFY(QDir(prefix.path()).mkpath("bin"));
        QCOMPARE(ExamplesFolderBeside(prefix.filePath("bin")), QString());
        QVERIFY(QDir(prefix.path()).mkpath("share/mnemra-razu/examples"));
        QCOMPARE(ExamplesFolderBeside(prefix.filePath("bin")), prefix.filePath("share/mnemra-razu/examples"));
        QCOMPARE(ExamplesFolderBeside(prefix.filePath("bin/")),
                 prefix.filePath("share/mnemra-razu/examples"));
        QCOMPARE(ExamplesFolderBeside(QString()), QString());
    }

    // The lesson book lies in <prefix>/share/doc/mnemra-razu/lessons; only its first page counts.
    void lessonsAreFoundBesideTheProgramsFolder() {
        // An empty lessons folder gives no page; once README.md exists, its path is the answer.
        QTemporaryDir prefix;
        QVERIFY(QDir(prefix.path()).mkpath("bin"));
        QVERIFY(QDir(prefix.path()).mkpath("share/doc/mnemra-razu/lessons"));
        QCOMPARE(LessonsPageBeside(prefix.filePath("bin")), QString());
        QFile page(prefix.filePath("share/doc/mnemra-razu/lessons/README.md"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        QCOMPARE(LessonsPageBeside(prefix.filePath("bin")), page.fileName());
        QCOMPARE(LessonsPageBeside(QString()), QString());
    }

    // From the build folder, as from an installation, the button hands the first page to the
    // desktop and says nothing more.
    void theLessonsButtonOpensTheFirstPage() {
        // The viewer is declared before the screen, so it outlives it. The page checked is the
        // real book that the build or installation holds, not one made by the test.
        ScriptedDialogs boxes;
        DesktopViewer viewer;
        Network1 n;
        auto* button = n.get<QPushButton>("OpenLessons");
        QVERIFY(button->isVisible() || !n.isVisible());
        QVERIFY(button->isEnabled());
        button->click();
        QCOMPARE(viewer.opened.size(), 1);
        const QFileInfo page(viewer.opened.front().toLocalFile());
        QCOMPARE(page.fileName(), QStringLiteral("README.md"));
        QVERIFY2(page.isFile(), qPrintable(page.filePath()));
        QFile text(page.filePath());
        QVERIFY(text.open(QIODevice::ReadOnly));
        QVERIFY(text.readAll().contains("lesson"));
        QVERIFY(boxes.messages.empty());
    }

    // The desktop's opener is xdg-open: one that starts, finds only a terminal program and no
    // terminal, and gives up is no viewer, and the program's own sentence says where the pages
    // are; one that succeeds is left to show them.
    void theLessonsButtonSaysWhereThePagesAreWhenNoViewerOpensThem_data() {
        // Each row is the body of a shell script named xdg-open: one writes a not-found line to
        // stderr and exits with 3, the other exits with 0. told says whether the program's own
        // message must appear.
        QTest::addColumn<QByteArray>("opener");
        QTest::addColumn<bool>("told");
        QTest::newRow("no viewer") << QByteArray("echo 'x-terminal-emulator: not found' >&2\nexit 3\n")
                                   << true;
        QTest::newRow("a viewer") << QByteArray("exit 0\n") << false;
    }
    void theLessonsButtonSaysWhereThePagesAreWhenNoViewerOpensThem() {
        QFETCH(QByteArray, opener);
        QFETCH(bool, told);
        // The script goes first on PATH, so a lookup of xdg-open finds it before any other; it
        // needs the owner's execute permission for the shell to run it.
        QTemporaryDir bin;
        QFile script(bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n" + opener);
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
        ScriptedDialogs boxes;
        Network1 n;
        n.get<QPushButton>("OpenLessons")->click();
        // PATH is set back right after the click, before any check, so a failing QCOMPARE, which
        // returns at once, cannot leave the script on PATH.
        qputenv("PATH", path);
        QCOMPARE(boxes.messages.size(), std::size_t(told ? 1 : 0));
        if (told) {
            QVERIFY2(boxes.messages[0].text.startsWith(QStringLiteral("No program here opens the lessons.")),
                     qPrintable(boxes.messages[0].text));
            QVERIFY(boxes.messages[0].text.contains(QStringLiteral("README.md")));
        }
    }

    // Only the first row starts in the examples: a training file at home keeps the lists at home,
    // and an examples folder with no training file keeps them there as well.
    void listsBeginInTheExamplesOnlyWhenTheCurrentFolderHoldsNoTrainingFile_data() {
        QTest::addColumn<bool>("currentHasTrainingFile");
        QTest::addColumn<bool>("examplesInstalled");
        QTest::addColumn<bool>("startsInExamples");
        QTest::newRow("empty folder, examples installed") << false << true << true;
        QTest::newRow("folder with a training file") << true << true << false;
        QTest::newRow("no examples installed") << false << false << false;
    }
    void listsBeginInTheExamplesOnlyWhenTheCurrentFolderHoldsNoTrainingFile() {
        QFETCH(bool, currentHasTrainingFile);
        QFETCH(bool, examplesInstalled);
        QFETCH(bool, startsInExamples);
        // canonicalPath resolves links in the temporary path, so the expected paths match those
        // the lists report.
        QTemporaryDir place;
        QVERIFY(QDir(place.path()).mkpath("home/student"));
        QVERIFY(QDir(place.path()).mkpath("share/mnemra-razu/examples"));
        const QString home = QDir(place.filePath("home/student")).canonicalPath();
        const QString examples = QDir(place.filePath("share/mnemra-razu/examples")).canonicalPath();
        // Files that are not training files do not count.
        QVERIFY(QFile::copy(QDir(MNEMRA_START_TEST_DATA).filePath("small.net"), home + "/notes.txt"));
        if (currentHasTrainingFile) QVERIFY(QFile::copy(dir_.filePath("UPPER.NET"), home + "/MINE.NET"));
        if (examplesInstalled) QVERIFY(QFile::copy(dir_.filePath("small.net"), examples + "/small.net"));
        const CurrentFolder inHome(home);
        QVERIFY(inHome.entered);

        // The examples folder comes through the constructor, so the installed folder plays no part
        // here.
        Network1 n(examples);
        const QString expected = startsInExamples ? examples : home;
        QCOMPARE(n.get<DirList>("Dir1")->path(), expected);
        QCOMPARE(n.get<FileList>("File1")->path(), expected);
        // Opening the examples moves the lists only, never the process.
        QCOMPARE(QDir::currentPath(), home);
        if (!startsInExamples) return;

        // The student double-clicks an example and goes on as with any file.
        n.show();
        // The examples hold only small.net, copied when examplesInstalled is true.
        QCOMPARE(n.get<FileList>("File1")->count(), 1);
        DoubleClick(n, "small.net");
        QCOMPARE(mnemra::State().TrainingFileName, std::string("small.net"));
        QVERIFY(n.control("NextPage")->isVisible());
    }

    // A screen from the test library is registered as DistMem, so NextPage has a training screen
    // to open.
    void nextPageOpensTheTrainingScreenAndUnloadsItself() {
        Screens& screens = Screens::instance();
        shell::testing::StandInScreen::registerAs("DistMem");
        screens.registerScreen("Network1", [] { return new Network1; });
        // show returns the loaded Form; the factory registered just above makes it a Network1.
        auto* n = static_cast<Network1*>(screens.show("Network1"));
        DoubleClick(*n, "small.net");
        mnemra::State().NewNetwork = 0;
        QTest::mouseClick(n->get<QPushButton>("NextPage"), Qt::LeftButton);
        QCOMPARE(mnemra::State().NewNetwork, 1);
        QVERIFY(screens.isLoaded("DistMem"));
        QVERIFY(!screens.isLoaded("Network1"));
        QVERIFY(screens.find("DistMem")->isVisible());

        // A fresh start screen shows no summary.
        auto* again = static_cast<Network1*>(screens.show("Network1"));
        QVERIFY(again->control("NextPage")->isHidden());
        // Both DistMem and the new start screen are loaded, and Command2 unloads them all;
        // lastUnloaded fires once, when the last one goes.
        QSignalSpy ended(&screens, &Screens::lastUnloaded);
        QTest::mouseClick(again->get<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(ended.count(), 1);
        QVERIFY(screens.loadedNames().isEmpty());
    }
};

// QTEST_MAIN supplies main with the application object the widgets need, and runs the private
// slots in declaration order, which the removal of sub/bad.net relies on.
QTEST_MAIN(Network1Test)
#include "test_network1.moc"
