// Installs the whole program into a temporary prefix, checks that everything a user expects is
// there, then runs the installed uninstaller's screens, answered here, and checks that every
// installed file went away and the files placed by hand stayed.
#include "messages.h"
#include "platform.h"
#include "uninstall_program.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace uninst;

namespace {

class Answers : public MessageSeam {
public:
    void showMessage(QWidget*, const QString&, const QString& text) override { shown << text; }
    // Asked only of a file found by searching the whole machine; the installed tool is never that.
    bool askYesNo(QWidget*, const QString&, const QString& text) override {
        asked << text;
        return false;
    }
    QStringList shown;
    QStringList asked;
};

// Every file, link and (with folders) folder under root, relative to it, sorted.
QStringList EntriesUnder(const QString& root, bool folders) {
    QStringList found;
    const QDir::Filters filters = QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot |
                                  (folders ? QDir::Dirs : QDir::Filters());
    QDirIterator it(root, filters, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (folders == it.fileInfo().isDir()) found << QDir(root).relativeFilePath(path);
    }
    found.sort();
    return found;
}

QStringList LogEntries(const QString& logPath, const QString& kind) {
    QFile file(logPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {QStringLiteral("(no log)")};
    QStringList entries;
    const QString head = kind + QLatin1Char(' ');
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(head.toUtf8())) entries << QFile::decodeName(line.mid(head.size()));
    return entries;
}

} // namespace

class InstallRoundTripTest : public QObject {
    Q_OBJECT

    QTemporaryDir top_;
    // A blank in the prefix: every path must reach the tools whole.
    QString prefix_ = top_.filePath(QStringLiteral("a prefix"));
    QString id_ = QStringLiteral(MNEMRA_APP_ID);

    QString at(const QString& relative) const { return prefix_ + QLatin1Char('/') + relative; }

    // cmake --install of the build folder into the prefix.
    bool install() const {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(MNEMRA_CMAKE_COMMAND),
                      {QStringLiteral("--install"), QStringLiteral(MNEMRA_BUILD_DIR),
                       QStringLiteral("--prefix"), prefix_});
        const bool finished = process.waitForFinished(120000);
        const bool ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        if (!ok) qWarning().noquote() << process.readAll();
        return ok;
    }

private slots:
    void initTestCase() {
        QVERIFY(top_.isValid());
        QVERIFY(install());
    }

    void installsWhatTheDesktopAndTheStudentNeed() {
        QStringList expected = {
            "bin/mnemra-razu",
            "share/applications/" + id_ + ".desktop",
            "share/metainfo/" + id_ + ".metainfo.xml",
            "share/icons/hicolor/scalable/apps/" + id_ + ".svg",
            "share/icons/hicolor/16x16/apps/" + id_ + ".png",
            "share/icons/hicolor/32x32/apps/" + id_ + ".png",
            "share/icons/hicolor/48x48/apps/" + id_ + ".png",
            "share/icons/hicolor/256x256/apps/" + id_ + ".png",
            "share/mnemra-razu/examples/README.md",
            "share/mnemra-razu/examples/orthogonal.net",
            "share/mnemra-razu/examples/correlated.net",
            "share/mnemra-razu/examples/xor.net",
            "share/mnemra-razu/examples/large.net",
            "share/man/man1/mnemra-razu.1.gz",
            "share/doc/mnemra-razu/copyright",
            "share/doc/mnemra-razu/changelog.gz",
            "share/mnemra-razu/examples/dependent.net",
            "share/mnemra-razu/translations/mnemra-razu_de.qm",
            "share/mnemra-razu/translations/mnemra-razu_fr.qm",
            "share/doc/mnemra-razu/lessons/README.md",
            "share/doc/mnemra-razu/lessons/01-orthogonal-hebb.md",
            "share/doc/mnemra-razu/lessons/pictures/orthogonal-hebb.png",
            "lib/mnemra-razu/uninstall",
            "lib/mnemra-razu/ST6UNST.EXE",
            "lib/mnemra-razu/ST6UNST.LOG",
        };
        if (MNEMRA_WITH_PYTHON)
            expected << "share/doc/mnemra-razu/notebooks/01-first-training.ipynb"
                     << "lib/python3/dist-packages/mnemra_razu/__init__.py";
        const QStringList installed = EntriesUnder(prefix_, false);
        for (const QString& file : expected)
            QVERIFY2(installed.contains(file), qPrintable(file + " missing from: " + installed.join(' ')));
        // Nothing but the program on the PATH: the uninstaller's plain name would clash with others.
        QCOMPARE(QDir(at("bin")).entryList(QDir::Files), QStringList{"mnemra-razu"});
        for (const char* program :
             {"bin/mnemra-razu", "lib/mnemra-razu/uninstall", "lib/mnemra-razu/ST6UNST.EXE"})
            QVERIFY2(QFileInfo(at(program)).isExecutable(), program);
        // The program finds the examples from its own folder.
        QVERIFY(QFileInfo(at("bin/../share/mnemra-razu/examples/xor.net")).isFile());
        // And its translations: the installed program speaks German when asked.
        QProcess german;
        german.start(at("bin/mnemra-razu"),
                     {QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("--batch")});
        QVERIFY(german.waitForFinished(60000));
        QCOMPARE(german.exitCode(), 2);
        const QString refusal = QString::fromUtf8(german.readAllStandardError());
        QVERIFY2(refusal.startsWith(QLatin1String("mnemra-razu: --batch ")) &&
                     !refusal.contains(QLatin1String("needs at least one training file")),
                 qPrintable(refusal));
    }

    // The installed book reads on its own: every page it lists and every picture a page shows is
    // beside it, and the numbers behind the pictures, which only the tests read, stay behind.
    void theLessonPagesFindTheirPagesAndPictures() {
        const QDir book(at(QStringLiteral("share/doc/mnemra-razu/lessons")));
        const QStringList pages = book.entryList({QStringLiteral("*.md")}, QDir::Files);
        QVERIFY2(pages.size() > 2, qPrintable(pages.join(' ')));
        const QRegularExpression link(QStringLiteral(R"(\]\(((?:pictures/)?[^)#:]+\.(?:md|png))\))"));
        for (const QString& page : pages) {
            QFile f(book.filePath(page));
            QVERIFY(f.open(QIODevice::ReadOnly));
            // A link quoted as code (the book's README shows the form) is no link.
            const QString text =
                QString::fromUtf8(f.readAll()).remove(QRegularExpression(QStringLiteral("`[^`]*`")));
            for (auto it = link.globalMatch(text); it.hasNext();) {
                const QString target = it.next().captured(1);
                QVERIFY2(QFileInfo(book.filePath(target)).isFile(), qPrintable(page + " links " + target));
            }
        }
        QVERIFY(book.entryList({QStringLiteral("*.csv")}, QDir::Files).isEmpty());
        QVERIFY(
            QDir(book.filePath(QStringLiteral("pictures"))).entryList({QStringLiteral("*.csv")}).isEmpty());
    }

    void theLogNamesEveryFileAndFolderOfTheInstallation() {
        const QString log = at("lib/mnemra-razu/ST6UNST.LOG");
        QStringList files = LogEntries(log, "file");
        // The log goes last of the files, once everything else is gone.
        QCOMPARE(files.last(), QStringLiteral("lib/mnemra-razu/ST6UNST.LOG"));
        files.sort();
        QCOMPARE(files, EntriesUnder(prefix_, false));
        // The prefix did not exist: every folder in it is the installation's, the deepest first.
        const QStringList folders = LogEntries(log, "folder");
        QStringList sorted = folders;
        sorted.sort();
        QCOMPARE(sorted, EntriesUnder(prefix_, true));
        QVERIFY(folders.indexOf("share/mnemra-razu/examples") < folders.indexOf("share/mnemra-razu"));
        QVERIFY(folders.indexOf("lib/mnemra-razu") < folders.indexOf("lib"));
        QCOMPARE(LogEntries(log, "root"), QStringList{"../.."});
    }

    // Every folder exists now, yet an install over the earlier one still owns the folders that one
    // created.
    void installingAgainKeepsTheFoldersInTheLog() {
        const QString log = at("lib/mnemra-razu/ST6UNST.LOG");
        const QStringList before = LogEntries(log, "folder");
        QVERIFY(!before.isEmpty());
        QVERIFY(install());
        QCOMPARE(LogEntries(log, "folder"), before);
    }

    void theUninstallerRemovesItAllButWhatWasPlacedByHand() {
        for (const char* own : {"notes.txt", "share/mnemra-razu/examples/my-own.net"}) {
            QFile file(at(own));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("placed by hand\n");
        }

        Answers answers;
        UninstallProgram program(Platform::forProgramDirectory(at("lib/mnemra-razu")), answers);
        program.run();
        QVERIFY(program.startScreen());
        QTest::mouseClick(program.startScreen()->get<QPushButton>("Yes"), Qt::LeftButton);
        QVERIFY2(answers.shown.isEmpty(), qPrintable(answers.shown.join(" | ")));
        QVERIFY2(answers.asked.isEmpty(), qPrintable(answers.asked.join(" | ")));
        QVERIFY(program.hasEnded());
        QCOMPARE(program.commandLine(), "\"" + at("lib/mnemra-razu/ST6UNST.EXE") + "\" -n \"" +
                                            at("lib/mnemra-razu/ST6UNST.LOG") + "\"");

        // The removal tool runs on its own; "bin" is the last folder it takes away.
        QTRY_VERIFY2_WITH_TIMEOUT(!QFileInfo::exists(at("bin")) && !QFileInfo::exists(at("lib")),
                                  qPrintable(EntriesUnder(prefix_, false).join(' ')), 30000);
        QCOMPARE(EntriesUnder(prefix_, false),
                 (QStringList{"notes.txt", "share/mnemra-razu/examples/my-own.net"}));
        QCOMPARE(EntriesUnder(prefix_, true),
                 (QStringList{"share", "share/mnemra-razu", "share/mnemra-razu/examples"}));
    }
};

QTEST_MAIN(InstallRoundTripTest)
#include "test_round_trip.moc"
