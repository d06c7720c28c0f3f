// The search of a whole tree for the uninstaller: order, links, unreadable places.
#include "platform.h"
#include "public_module.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>

#include <mqueue.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace uninst;

namespace {

const QString ToolName = QStringLiteral("ST6UNST.EXE");

// A stand-in program: executable, writable by its owner only, in directories only its owner may
// write to, as an installed program would be.
void MakeFile(const QString& path) {
    const mode_t old = umask(022);
    QDir().mkpath(QFileInfo(path).absolutePath());
    umask(old);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write("stand-in\n");
    QVERIFY(chmod(QFile::encodeName(path).constData(), 0755) == 0);
}

void ChangeMode(const QString& path, int mode, int owner) {
    const QByteArray name = QFile::encodeName(path);
    QVERIFY2(chmod(name.constData(), static_cast<mode_t>(mode)) == 0, qPrintable(path));
    if (owner >= 0)
        QVERIFY2(lchown(name.constData(), static_cast<uid_t>(owner), static_cast<gid_t>(owner)) == 0,
                 qPrintable(path));
}

// Runs the search as an ordinary user: a super-user reads every directory, so only
// such a user meets an unreadable one.
QString SearchWithoutPrivileges(const QString& root, const QString& name) {
    if (geteuid() != 0) return FindFileInTree(root, name);
    int channel[2];
    if (pipe(channel) != 0) return QStringLiteral("<pipe failed>");
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const uid_t nobody = 65534;
        if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(2);
        const QByteArray found = FindFileInTree(root, name).toUtf8();
        if (write(channel[1], found.constData(), static_cast<size_t>(found.size())) < 0) _exit(3);
        _exit(0);
    }
    close(channel[1]);
    QByteArray found;
    char buffer[512];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        found.append(buffer, n);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return QStringLiteral("<child failed>");
    return QString::fromUtf8(found);
}

// A temporary tree that other users may enter.
struct OpenTree {
    QTemporaryDir dir;
    QString root;
    OpenTree() : root(dir.path() + QStringLiteral("/root")) {
        QDir().mkpath(root);
        chmod(QFile::encodeName(dir.path()).constData(), 0755);
        chmod(QFile::encodeName(root).constData(), 0755);
    }
};

} // namespace

class TreeSearchTest : public QObject {
    Q_OBJECT
private slots:
    void findsTheFirstInDepthFirstOrder_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in the root itself") << QStringList{ToolName} << ToolName;
        QTest::newRow("only deep down")
            << QStringList{"x/y/z/" + ToolName, "x/other.txt"} << "x/y/z/" + ToolName;
        QTest::newRow("first branch by name, whole depth first")
            << QStringList{"b/" + ToolName, "a/deep/" + ToolName} << "a/deep/" + ToolName;
        QTest::newRow("a directory's own file before its subdirectories")
            << QStringList{"a/sub/" + ToolName, "a/" + ToolName} << "a/" + ToolName;
        QTest::newRow("other spellings and names are other files")
            << QStringList{"st6unst.exe", "ST6UNST.EXE.bak", "x/St6UnSt.ExE"} << QString();
        QTest::newRow("a directory of that name is no file")
            << QStringList{ToolName + "/inside.txt"} << QString();
        QTest::newRow("empty tree") << QStringList{} << QString();
    }
    void findsTheFirstInDepthFirstOrder() {
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        for (const QString& file : files)
            MakeFile(dir.filePath(file));
        const QString found = FindFileInTree(dir.path(), ToolName);
        QCOMPARE(found, expected.isEmpty() ? QString() : dir.path() + "/" + expected);
    }

    void aRootWithATrailingSeparatorGivesNoDoubleSeparator() {
        QTemporaryDir dir;
        MakeFile(dir.filePath("a/" + ToolName));
        QCOMPARE(FindFileInTree(dir.path() + "/", ToolName), dir.path() + "/a/" + ToolName);
    }

    void missingRootOrNameFindsNothing() {
        QTemporaryDir dir;
        MakeFile(dir.filePath(ToolName));
        QCOMPARE(FindFileInTree(dir.filePath("missing"), ToolName), QString());
        QCOMPARE(FindFileInTree(dir.filePath(ToolName), ToolName), QString()); // a file as root
        QCOMPARE(FindFileInTree(QString(), ToolName), QString());
        QCOMPARE(FindFileInTree(dir.path(), QString()), QString());
    }

    void followsNoSymbolicLinks() {
        QTemporaryDir dir;
        const QString root = dir.filePath("root");
        MakeFile(dir.filePath("outside/" + ToolName));
        QDir().mkpath(root + "/loop");
        // A link back to the root would send a following search round for ever; a link out of the
        // tree would find a file that is not in it; a link named like the file is no file.
        QVERIFY(QFile::link(root, root + "/loop/back"));
        QVERIFY(QFile::link(dir.filePath("outside"), root + "/away"));
        QVERIFY(QFile::link(dir.filePath("outside/" + ToolName), root + "/" + ToolName));
        QCOMPARE(FindFileInTree(root, ToolName), QString());

        MakeFile(root + "/loop/z/" + ToolName);
        QCOMPARE(FindFileInTree(root, ToolName), root + "/loop/z/" + ToolName);
    }

    void skipsUnreadableDirectories() {
        OpenTree tree;
        MakeFile(tree.root + "/a-locked/" + ToolName);
        MakeFile(tree.root + "/b-open/" + ToolName);
        QVERIFY(chmod(QFile::encodeName(tree.root + "/a-locked").constData(), 0000) == 0);
        QVERIFY(chmod(QFile::encodeName(tree.root + "/b-open").constData(), 0755) == 0);
        QCOMPARE(SearchWithoutPrivileges(tree.root, ToolName), tree.root + "/b-open/" + ToolName);

        // Nothing readable holds it: found nothing, no failure.
        QVERIFY(QFile::remove(tree.root + "/b-open/" + ToolName));
        QCOMPARE(SearchWithoutPrivileges(tree.root, ToolName), QString());
        chmod(QFile::encodeName(tree.root + "/a-locked").constData(), 0755);
    }

    void skipsTheKernelViews() {
        // Both hold ordinary files of these names; a search that entered them would find one.
        QVERIFY(QFileInfo(QStringLiteral("/proc/self/status")).exists());
        QCOMPARE(FindFileInTree(QStringLiteral("/proc"), QStringLiteral("status")), QString());
        if (QFileInfo(QStringLiteral("/sys/kernel")).isDir())
            QCOMPARE(FindFileInTree(QStringLiteral("/sys"), QStringLiteral("uevent")), QString());
    }

    // What the search finds is started, typically by root. A match in a place where someone else
    // could have put it, or that someone else could have changed, is passed over; so is one this
    // user may not run. The search then goes on: a safe match in z/ after a refused one in a/.
    void takesOnlyWhatNobodyElseCouldHavePlaced_data() {
        QTest::addColumn<int>("dirMode");   // of a/
        QTest::addColumn<int>("dirOwner");  // -1: the test's own user
        QTest::addColumn<int>("fileMode");  // of a/ST6UNST.EXE
        QTest::addColumn<int>("fileOwner"); // -1: the test's own user
        QTest::addColumn<bool>("taken");    // true: a/ is found, false: z/
        QTest::addColumn<bool>("asRoot");   // changing owners, or a root-owned sticky directory, needs root
        const int nobody = 65534;
        QTest::newRow("a safe place") << 0755 << -1 << 0755 << -1 << true << false;
        QTest::newRow("directory writable by others") << 0757 << -1 << 0755 << -1 << false << false;
        QTest::newRow("directory writable by its group") << 0775 << -1 << 0755 << -1 << false << false;
        QTest::newRow("world-writable sticky directory of a user")
            << 01777 << nobody << 0755 << -1 << false << true;
        QTest::newRow("directory of another user") << 0755 << nobody << 0755 << -1 << false << true;
        QTest::newRow("root's sticky directory, root's file") << 01777 << 0 << 0755 << 0 << true << true;
        QTest::newRow("root's sticky directory, another user's file")
            << 01777 << 0 << 0755 << nobody << false << true;
        QTest::newRow("root's directory, another user's file")
            << 0755 << 0 << 0755 << nobody << false << true;
        QTest::newRow("file writable by others") << 0755 << -1 << 0757 << -1 << false << false;
        QTest::newRow("file writable by its group") << 0755 << -1 << 0775 << -1 << false << false;
        QTest::newRow("file not executable") << 0755 << -1 << 0644 << -1 << false << false;
    }
    void takesOnlyWhatNobodyElseCouldHavePlaced() {
        QFETCH(int, dirMode);
        QFETCH(int, dirOwner);
        QFETCH(int, fileMode);
        QFETCH(int, fileOwner);
        QFETCH(bool, taken);
        QFETCH(bool, asRoot);
        if (asRoot && geteuid() != 0) QSKIP("changing owners needs root");
        OpenTree tree;
        MakeFile(tree.root + "/a/" + ToolName);
        MakeFile(tree.root + "/z/" + ToolName);
        ChangeMode(tree.root + "/a/" + ToolName, fileMode, fileOwner);
        ChangeMode(tree.root + "/a", dirMode, dirOwner);
        QCOMPARE(FindFileInTree(tree.root, ToolName), tree.root + (taken ? "/a/" : "/z/") + ToolName);
        ChangeMode(tree.root + "/a", 0755, -1);
    }

    // A search root that others may write to is no safer than a directory inside the tree.
    void aRootOthersMayWriteToIsNotSearched() {
        OpenTree tree;
        MakeFile(tree.root + "/" + ToolName);
        ChangeMode(tree.root, 0777, -1);
        QCOMPARE(FindFileInTree(tree.root, ToolName), QString());
        ChangeMode(tree.root, 0755, -1);
        QCOMPARE(FindFileInTree(tree.root, ToolName), tree.root + "/" + ToolName);
    }

    // Network and pseudo file systems are not entered. The message queue file system stands in for
    // them: a queue appears there as a regular file with the owner and mode it was made with.
    void staysOnLocalFileSystems() {
        QVERIFY(!IsLocalFileSystem(QStringLiteral("/proc")));
        if (QFileInfo(QStringLiteral("/sys/kernel")).isDir())
            QVERIFY(!IsLocalFileSystem(QStringLiteral("/sys")));
        QTemporaryDir local;
        QVERIFY(IsLocalFileSystem(local.path()));

        if (geteuid() != 0) QSKIP("mounting a file system needs root");
        OpenTree tree;
        const QString queues = tree.root + "/queues";
        QVERIFY(QDir().mkpath(queues));
        if (mount("mqueue", QFile::encodeName(queues).constData(), "mqueue", 0, nullptr) != 0)
            QSKIP("cannot mount a message queue file system here");
        const auto unmount = qScopeGuard([&queues] { umount(QFile::encodeName(queues).constData()); });
        // A name of this run's own: the queues are shared by every process of the machine.
        const QString name = QStringLiteral("mnemra-search-%1").arg(getpid());
        const QByteArray queueName = "/" + name.toLatin1();
        const mqd_t queue = mq_open(queueName.constData(), O_CREAT | O_RDWR, 0755, nullptr);
        if (queue == mqd_t(-1)) QSKIP("cannot make a message queue here");
        const auto removeQueue = qScopeGuard([&] {
            mq_close(queue);
            mq_unlink(queueName.constData());
        });
        QVERIFY(QFileInfo(queues + "/" + name).isFile());
        QCOMPARE(FindFileInTree(tree.root, name), QString());
        MakeFile(tree.root + "/z/" + name);
        QCOMPARE(FindFileInTree(tree.root, name), tree.root + "/z/" + name);
    }

    void joinsWithoutDoublingTheSeparator_data() {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("expected");
        QTest::newRow("root") << "/"
                              << "/ST6UNST.LOG";
        QTest::newRow("plain") << "/opt/m r"
                               << "/opt/m r/ST6UNST.LOG";
        QTest::newRow("trailing separator") << "/opt/m/"
                                            << "/opt/m/ST6UNST.LOG";
    }
    void joinsWithoutDoublingTheSeparator() {
        QFETCH(QString, directory);
        QFETCH(QString, expected);
        QCOMPARE(JoinPath(directory, "ST6UNST.LOG"), expected);
    }
};

QTEST_GUILESS_MAIN(TreeSearchTest)
#include "test_tree_search.moc"
