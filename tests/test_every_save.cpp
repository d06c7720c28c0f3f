// Every way the program saves a file (the report screen, the chart's Save Data and Save
// Picture, the degradation curve's, the batch mode, the problem editor's Save and its capacity
// curve's, batch mode's --generate and --capacity)
// against one table of what may stand at the chosen name: a file is created or replaced only as a regular
// file, at the end of its links, which stay links; a FIFO, a directory, a device or a link to one, a loop of
// links and a folder that does not exist are refused with the reason, and then nothing is created, replaced
// or left behind. No save but the editor's own (which writes training files) may go over the loaded
// training file, by any name.
#include "batch_mode.h"
#include "capacity_command.h"
#include "command_line.h"
#include "explore_memory.h"
#include "plot_sse_data.h"
#include "problem_editor.h"
#include "save_results.h"
#include "scripted_dialogs.h"
#include "training_progress.h"

#include "loader.h"
#include "network_state.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using shell::Answer;
using shell::testing::ScriptedDialogs;

namespace {

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// What a batch command wrote to its standard error when it failed; empty when it succeeded.
template <typename Command> QString CommandErrors(Command command) {
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int status = command(outStream, errStream);
    errStream.flush();
    return status == 0 ? QString() : err;
}

// One way of saving: the name it saves under, how its files begin, and the save itself,
// which returns the message the student or the script reads, empty on success.
struct Route {
    QString name;
    QByteArray begins;
    std::function<QString(const QString& path)> save;
};

// The network state every screen route saves from: a loaded problem with a short history.
void LoadProblem() {
    mnemra::State() = mnemra::PublicStuff();
    auto& s = mnemra::State();
    QVERIFY(!mnemra::LoadTrainingFile(s, MNEMRA_CYCLE_DATA "/cycle.net"));
    s.TrainingFileName = "cycle.net";
    s.RebuildNetwork();
    s.SSEPointCount = 3;
    for (int n = 1; n <= 3; ++n) {
        s.SSEHistory(n, 1) = 10 * (n - 1);
        s.SSEHistory(n, 2) = 4.0 / n;
    }
}

// The one warning a screen showed, or nothing.
QString Warning(const ScriptedDialogs& dialogs) {
    for (const shell::MessageRequest& m : dialogs.messages)
        if (m.icon == shell::Icon::Warning) return m.text;
    return QString();
}

Route ByName(const QString& route) {
    if (route == QStringLiteral("report screen")) {
        return {QStringLiteral("out.txt"), "Distributed Associative Memory Program", [](const QString& path) {
                    LoadProblem();
                    results::SaveResults form;
                    ScriptedDialogs dialogs;
                    dialogs.answers = {Answer::Yes}; // replace what is there
                    mnemra::State().ReportFileName = path.toStdString();
                    form.SaveFile_Click();
                    return Warning(dialogs);
                }};
    }
    if (route == QStringLiteral("Save Data") || route == QStringLiteral("Save Picture")) {
        const bool data = route == QStringLiteral("Save Data");
        return {data ? QStringLiteral("out.csv") : QStringLiteral("out.png"),
                data ? QByteArray("epoch,sse\n") : QByteArray("\x89PNG"), [data](const QString& path) {
                    LoadProblem();
                    results::PlotSSEdata plot;
                    ScriptedDialogs dialogs;
                    dialogs.savePaths = {path};
                    if (data)
                        plot.SaveGraphData_Click();
                    else
                        plot.SaveGraphPicture_Click();
                    return Warning(dialogs);
                }};
    }
    if (route == QStringLiteral("Save Curve Data") || route == QStringLiteral("Save Curve Picture")) {
        const bool data = route == QStringLiteral("Save Curve Data");
        return {data ? QStringLiteral("out.csv") : QStringLiteral("out.svg"),
                data ? QByteArray("damage,level,") : QByteArray("<?xml"), [data](const QString& path) {
                    LoadProblem();
                    explore::ExploreMemory screen(mnemra::State());
                    ScriptedDialogs dialogs;
                    screen.get<QLineEdit>("TrialsBox")->setText(QStringLiteral("1"));
                    screen.DrawCurve_Click();
                    dialogs.savePaths = {path};
                    if (data)
                        screen.SaveCurveData_Click();
                    else
                        screen.SaveCurvePicture_Click();
                    return Warning(dialogs);
                }};
    }
    if (route == QStringLiteral("problem editor")) {
        return {QStringLiteral("out.net"), "4,0,4,1\n", [](const QString& path) {
                    editor::ProblemEditor form; // a new problem: 4 inputs, 4 outputs, 1 pattern
                    ScriptedDialogs dialogs;
                    dialogs.savePaths = {path};
                    form.SaveProblem_Click();
                    return Warning(dialogs);
                }};
    }
    if (route == QStringLiteral("Save Capacity Data") || route == QStringLiteral("Save Capacity Picture")) {
        const bool data = route == QStringLiteral("Save Capacity Data");
        return {data ? QStringLiteral("out.csv") : QStringLiteral("out.svg"),
                data ? QByteArray("patterns,rule,") : QByteArray("<?xml"), [data](const QString& path) {
                    editor::ProblemEditor form; // a new problem: 4 inputs, 4 outputs, 1 pattern
                    ScriptedDialogs dialogs;
                    form.RunCapacity_Click();
                    dialogs.savePaths = {path};
                    if (data)
                        form.SaveCapacityData_Click();
                    else
                        form.SaveCapacityPicture_Click();
                    return Warning(dialogs);
                }};
    }
    if (route == QStringLiteral("batch capacity")) {
        // The chart is the output under test; its CSV goes to a folder of its own.
        return {QStringLiteral("out.svg"), "<?xml", [](const QString& path) {
                    QTemporaryDir elsewhere;
                    const auto line = batch::ParseCommandLine(
                        {"--capacity", "--inputs", "4", "--outputs", "2", "--max-patterns", "2", "--trials",
                         "2", "--capacity-csv", elsewhere.filePath("c.csv"), "--capacity-chart", path});
                    if (line.action != batch::Action::Capacity) return line.error;
                    return CommandErrors([&](QTextStream& out, QTextStream& err) {
                        return batch::RunCapacityCommand(line.capacity, out, err);
                    });
                }};
    }
    if (route == QStringLiteral("batch generate")) {
        return {QStringLiteral("out.net"), "4,0,4,1\n", [](const QString& path) {
                    const auto line =
                        batch::ParseCommandLine({"--generate", "onehot", "--inputs", "4", "--outputs", "4",
                                                 "--patterns", "1", "--out", path});
                    return CommandErrors([&](QTextStream& out, QTextStream& err) {
                        return batch::RunGenerate(line.generate, out, err);
                    });
                }};
    }
    if (route == QStringLiteral("batch --sse-csv") || route == QStringLiteral("batch --chart")) {
        // Trains the problem.net beside the output (the case makes it), which the same-file rows aim at.
        const QString option = route.mid(route.indexOf(QLatin1Char(' ')) + 1);
        return {option == QStringLiteral("--chart") ? QStringLiteral("out.png") : QStringLiteral("out.csv"),
                option == QStringLiteral("--chart") ? QByteArray("\x89PNG") : QByteArray("epoch,sse\n"),
                [option](const QString& path) {
                    const QString trainingFile =
                        QFileInfo(path).dir().filePath(QStringLiteral("problem.net"));
                    const auto line =
                        batch::ParseCommandLine({"--batch", trainingFile, "--max-epochs", "3", option, path});
                    if (line.action != batch::Action::Batch) return line.error;
                    return CommandErrors([&](QTextStream& out, QTextStream& err) {
                        return batch::RunBatch(line.options, mnemra::State(), out, err);
                    });
                }};
    }
    return {QStringLiteral("out.txt"), "Distributed Associative Memory Program", [](const QString& path) {
                const auto line = batch::ParseCommandLine(
                    {"--batch", MNEMRA_CYCLE_DATA "/cycle.net", "--max-epochs", "3", "--report", path});
                return CommandErrors([&](QTextStream& out, QTextStream& err) {
                    return batch::RunBatch(line.options, mnemra::State(), out, err);
                });
            }};
}

} // namespace

class EverySaveTest : public QObject {
    Q_OBJECT

private slots:
    void specialFilesAndLinks_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("reason"); // empty: saved; DIR stands for the case's folder
        const QList<std::pair<const char*, const char*>> situations = {
            {"a new name", ""},
            {"an existing file", ""},
            {"a link to a file", ""},
            {"a link that leads nowhere yet", ""},
            {"a FIFO", "It is a FIFO (named pipe), not a regular file"},
            {"a directory", "A directory of that name exists"},
            {"a link to a directory", "It leads to DIR/folder, which is a directory, not a regular file"},
            {"a link to /dev/null", "It leads to /dev/null, which is a character device, not a regular file"},
            {"a loop of links", "LOOP"},
            {"a folder that does not exist", "MISSING"},
        };
        for (const char* route : {"report screen", "Save Data", "Save Picture", "Save Curve Data",
                                  "Save Curve Picture", "batch mode", "problem editor", "batch generate",
                                  "Save Capacity Data", "Save Capacity Picture", "batch capacity"}) {
            for (const auto& [situation, reason] : situations) {
                QString why = QString::fromLatin1(reason);
                if (why == QStringLiteral("LOOP")) why = QString::fromLocal8Bit(std::strerror(ELOOP));
                // The batch mode names the folder before it trains; a screen's save says it has none.
                if (why == QStringLiteral("MISSING"))
                    why = QString::fromLatin1(route).startsWith(QStringLiteral("batch"))
                              ? QStringLiteral("The folder DIR/gone of the output DIR/gone/NAME does not "
                                               "exist; create it first.")
                              : QStringLiteral("No such directory");
                QTest::addRow("%s: %s", route, situation) << route << situation << why;
            }
        }
    }
    void specialFilesAndLinks() {
        QFETCH(QString, route);
        QFETCH(QString, situation);
        QFETCH(QString, reason);
        const Route r = ByName(route);
        QTemporaryDir dir;
        const QString folder = dir.path();
        const QString path = folder + QLatin1Char('/') + r.name;
        const QString end = folder + QStringLiteral("/real-") + r.name; // where a link leads
        QVERIFY(QDir(folder).mkdir(QStringLiteral("folder")));
        QString target = path; // the file a save writes
        QString saveAt = path; // the name the student gives
        if (situation == QStringLiteral("an existing file")) {
            QVERIFY(WriteFile(path, "old"));
        } else if (situation == QStringLiteral("a link to a file")) {
            QVERIFY(WriteFile(end, "old"));
            QVERIFY(QFile::link(QStringLiteral("real-") + r.name, path));
            target = end;
        } else if (situation == QStringLiteral("a link that leads nowhere yet")) {
            QVERIFY(QFile::link(end, path));
            target = end;
        } else if (situation == QStringLiteral("a FIFO")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        } else if (situation == QStringLiteral("a directory")) {
            QVERIFY(QDir(folder).mkdir(r.name));
        } else if (situation == QStringLiteral("a link to a directory")) {
            QVERIFY(QFile::link(folder + QStringLiteral("/folder"), path));
        } else if (situation == QStringLiteral("a link to /dev/null")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
        } else if (situation == QStringLiteral("a loop of links")) {
            QVERIFY(QFile::link(r.name + QStringLiteral(".2"), path));
            QVERIFY(QFile::link(r.name, path + QStringLiteral(".2")));
        } else if (situation == QStringLiteral("a folder that does not exist")) {
            saveAt = folder + QStringLiteral("/gone/") + r.name;
        }
        const auto entries = [&folder] {
            return QDir(folder).entryList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        };
        const QStringList before = entries();
        struct stat nameBefore {};
        const bool named = ::lstat(QFile::encodeName(path).constData(), &nameBefore) == 0;

        const QString message = r.save(saveAt);

        if (reason.isEmpty()) {
            QVERIFY2(message.isEmpty(), qPrintable(message));
            QVERIFY2(ReadFile(target).startsWith(r.begins), qPrintable(target));
            if (target != path) QVERIFY(QFileInfo(path).isSymLink());
            // The new file and nothing else: no temporary is left beside it.
            QStringList expected = before;
            if (!expected.contains(QFileInfo(target).fileName())) expected << QFileInfo(target).fileName();
            expected.sort();
            QCOMPARE(entries(), expected);
            return;
        }
        reason.replace(QStringLiteral("DIR"), folder);
        reason.replace(QStringLiteral("NAME"), r.name);
        QVERIFY2(message.contains(reason), qPrintable(message + QStringLiteral(" / ") + reason));
        QVERIFY2(message.contains(saveAt), qPrintable(message));
        QCOMPARE(entries(), before);
        if (named) {
            struct stat nameAfter {};
            QCOMPARE(::lstat(QFile::encodeName(path).constData(), &nameAfter), 0);
            QCOMPARE(nameAfter.st_mode & S_IFMT, nameBefore.st_mode & S_IFMT);
            QCOMPARE(nameAfter.st_ino, nameBefore.st_ino);
        }
        struct stat null {};
        QCOMPARE(::stat("/dev/null", &null), 0);
        QVERIFY(S_ISCHR(null.st_mode));
    }

    // No save writes over the training file the student loaded, whatever name leads to it: the
    // screens say so in their message box, batch mode before it trains, and the file, its folder
    // and its links stay as they were.
    void noSaveOverTheLoadedTrainingFile_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("name"); // how the output names the training file
        QTest::addColumn<QString>("reason");
        const QString screen = QStringLiteral("It is the loaded training file DIR/problem.net; give the file "
                                              "another name");
        const QString batchMode =
            QStringLiteral("The output SAVEAT is the training file DIR/problem.net; give "
                           "the output another name.");
        for (const char* route :
             {"report screen", "Save Data", "Save Picture", "Save Curve Data", "Save Curve Picture",
              "Save Capacity Data", "Save Capacity Picture", "batch --sse-csv", "batch --chart"}) {
            QString reason =
                QString::fromLatin1(route).startsWith(QStringLiteral("batch")) ? batchMode : screen;
            if (route == QStringLiteral("report screen"))
                reason.replace(QStringLiteral("the file"), QStringLiteral("the report"));
            for (const char* name : {"by its path", "through a link", "through a hard link"}) {
                // A chart is named .png or .svg: the training file's own name is refused before
                // any file is looked at.
                const bool chartByItsPath =
                    route == QStringLiteral("batch --chart") && name == QStringLiteral("by its path");
                QTest::addRow("%s: %s", route, name)
                    << route << name
                    << (chartByItsPath
                            ? QStringLiteral("--chart writes a .png or a .svg file, not \"SAVEAT\".")
                            : reason);
            }
        }
    }
    void noSaveOverTheLoadedTrainingFile() {
        QFETCH(QString, route);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        const Route r = ByName(route);
        QTemporaryDir dir;
        const QString folder = dir.path();
        const QString trainingFile = folder + QStringLiteral("/problem.net");
        const QByteArray problem = ReadFile(MNEMRA_CYCLE_DATA "/cycle.net");
        QVERIFY(WriteFile(trainingFile, problem));
        QString saveAt = trainingFile;
        if (name == QStringLiteral("through a link")) {
            saveAt = folder + QStringLiteral("/link-") + r.name;
            QVERIFY(QFile::link(QStringLiteral("problem.net"), saveAt));
        } else if (name == QStringLiteral("through a hard link")) {
            saveAt = folder + QStringLiteral("/hard-") + r.name;
            QCOMPARE(
                ::link(QFile::encodeName(trainingFile).constData(), QFile::encodeName(saveAt).constData()),
                0);
        }
        // As the start screen leaves it after loading the file and a run on it.
        shell::TrainingProgress& progress = shell::TrainingProgress::instance();
        progress.announceProblemLoaded(trainingFile);
        progress.announceStarted();
        progress.announceFinished();
        const auto forget = qScopeGuard([&progress] {
            progress.announceProblemLoaded(QString());
            progress.announceStarted();
            progress.announceFinished();
        });
        const auto entries = [&folder] {
            return QDir(folder).entryList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        };
        const QStringList before = entries();
        struct stat fileBefore {};
        QCOMPARE(::stat(QFile::encodeName(trainingFile).constData(), &fileBefore), 0);

        const QString message = r.save(saveAt);

        reason.replace(QStringLiteral("DIR"), folder);
        reason.replace(QStringLiteral("SAVEAT"), saveAt);
        QVERIFY2(message.contains(reason), qPrintable(message + QStringLiteral(" / ") + reason));
        QVERIFY2(message.contains(saveAt), qPrintable(message));
        QCOMPARE(ReadFile(trainingFile), problem);
        QCOMPARE(entries(), before);
        struct stat fileAfter {};
        QCOMPARE(::stat(QFile::encodeName(trainingFile).constData(), &fileAfter), 0);
        QCOMPARE(fileAfter.st_ino, fileBefore.st_ino);
        if (name == QStringLiteral("through a link")) QVERIFY(QFileInfo(saveAt).isSymLink());
    }
};

QTEST_MAIN(EverySaveTest)
#include "test_every_save.moc"
