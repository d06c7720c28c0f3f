// The lesson book against the program as it is now: every page's commands run, every number
// it quotes still what the program gives, every picture's numbers still the program's. Pages
// made to go wrong show that each kind of staleness is caught.
#include "lesson_check.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList Check(const QString& page) {
    QTemporaryDir work;
    if (!work.isValid()) return {QStringLiteral("no temporary folder")};
    return lessons::CheckLessonPage(page, {QStringLiteral(MNEMRA_PROGRAM_DIR),
                                           QStringLiteral(MNEMRA_SOURCE_DIR "/examples"), work.path()});
}

} // namespace

class LessonsTest : public QObject {
    Q_OBJECT

private slots:
    void digitsShown_data() {
        QTest::addColumn<QString>("quoted");
        QTest::addColumn<double>("actual");
        QTest::addColumn<bool>("holds");
        QTest::newRow("two decimals, rounds to it") << "0.92" << 0.9201157 << true;
        QTest::newRow("two decimals, one off") << "0.93" << 0.9201157 << false;
        QTest::newRow("half a unit is in") << "0.5" << 0.54999 << true;
        QTest::newRow("past half a unit") << "0.5" << 0.5501 << false;
        QTest::newRow("whole number") << "21" << 21.0 << true;
        QTest::newRow("whole number, another") << "20" << 21.0 << false;
        QTest::newRow("exponent") << "1.1e-8" << 1.09905711406192e-08 << true;
        QTest::newRow("exponent, wrong power") << "1.1e-7" << 1.09905711406192e-08 << false;
        QTest::newRow("the report's zero") << "+.00" << 0.004 << true;
        QTest::newRow("negative") << "-0.34" << -0.3426189 << true;
        QTest::newRow("sign matters") << "0.34" << -0.3426189 << false;
        QTest::newRow("not a number") << "many" << 1.0 << false;
    }
    void digitsShown() {
        QFETCH(QString, quoted);
        QFETCH(double, actual);
        QFETCH(bool, holds);
        QCOMPARE(lessons::WithinDigitsShown(quoted, actual), holds);
    }

    // Each page of the book holds as written.
    void pages_data() {
        QTest::addColumn<QString>("page");
        const QDir book(QStringLiteral(MNEMRA_SOURCE_DIR "/docs/lessons"));
        const QStringList pages = book.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name);
        QVERIFY(pages.size() > 1);
        for (const QString& p : pages)
            if (p != QStringLiteral("README.md")) QTest::newRow(qPrintable(p)) << book.filePath(p);
    }
    void pages() {
        QFETCH(QString, page);
        // What a teacher looks for on every page, in the book's order.
        QFile f(page);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        qsizetype at = 0;
        for (const char* heading :
             {"\n## Goal\n", "\n```sh\n", "\n## Questions\n", "\n## Teacher's section: answers\n"}) {
            const qsizetype found = text.indexOf(QLatin1String(heading), at);
            QVERIFY2(
                found >= 0,
                qPrintable(QStringLiteral("no %1 after the earlier parts").arg(QString(heading).trimmed())));
            at = found;
        }
        const QStringList failures = Check(page);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // A page gone stale in one way fails with exactly that one fault.
    void stalePages_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("fault");
        QTest::newRow("a quoted SSE the program no longer gives") << "wrong-number.md"
                                                                  << "the page says 0.5";
        QTest::newRow("a CSV cell quoted wrong") << "wrong-cell.md"
                                                 << "the page says 4";
        QTest::newRow("a table cell quoted wrong") << "wrong-table.md"
                                                   << "the page says 0.91";
        QTest::newRow("a picture whose numbers changed") << "stale-picture.md"
                                                         << "stale.png is stale";
        QTest::newRow("a command the program refuses") << "refused-command.md"
                                                       << "status 2, not 0";
        QTest::newRow("a command no check runs") << "unchecked-command.md"
                                                 << "outside a ```sh block";
        QTest::newRow("a marker with nothing to check") << "no-number.md"
                                                        << "no number before it";
        QTest::newRow("an output no command wrote") << "missing-output.md"
                                                    << "wrote nowhere.csv";
    }
    void stalePages() {
        QFETCH(QString, page);
        QFETCH(QString, fault);
        const QStringList failures = Check(QStringLiteral(MNEMRA_LESSON_DATA "/") + page);
        QVERIFY2(failures.size() == 1 && failures[0].contains(fault),
                 qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // The book's links to the web page, read by the page's own reader of its address under node
    // (no second reader of the links here): each opens the page from the lessons' folder, names
    // an example the page holds and carries nothing the page ignores, and a curve it draws is one
    // of its page's sweep commands, a capacity curve it measures one of its --capacity commands. Pages with
    // bad links show that a fault is caught.
    void pageLinks_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("fault");
        QTest::newRow("the lesson book")
            << QStringLiteral(MNEMRA_SOURCE_DIR "/docs/lessons") << 0 << QString();
        QTest::newRow("an example the page does not hold")
            << QStringLiteral(MNEMRA_LESSON_DATA "/links") << 1
            << QStringLiteral(
                   "broken-link.md: line 3: ../mnemra-razu.html#example=missing.net&rule=delta&rate=0.1&"
                   "train=1: the page would ignore example=missing.net");
        QTest::newRow("a curve that no sweep command of its page makes")
            << QStringLiteral(MNEMRA_LESSON_DATA "/curve-links") << 1
            << QStringLiteral(
                   "other-curve.md: line 3: ../mnemra-razu.html#example=large.net&rule=delta&rate=0.002&"
                   "epochs=100&train=1&damage-seed=1&curve=flip&levels=0:1:0.02&trials=20: no --sweep "
                   "command of the page trains and sweeps as this link does");
        QTest::newRow("a capacity curve that no --capacity command of its page measures")
            << QStringLiteral(MNEMRA_LESSON_DATA "/capacity-links") << 1
            << QStringLiteral(
                   "other-capacity.md: line 3: ../mnemra-razu.html#capacity-pool=random&capacity-inputs=50&"
                   "capacity-outputs=20&capacity-seed=2&capacity-max=75&capacity-rate=0.01&capacity-epochs="
                   "200&"
                   "capacity-trials=10&capacity=1&view=capacity: no --capacity command of the page measures "
                   "as "
                   "this link does");
    }
    void pageLinks() {
        QFETCH(QString, folder);
        QFETCH(int, status);
        QFETCH(QString, fault);
        const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
        if (node.isEmpty()) QSKIP("node is not installed: the web page's tools read the links");
        if (!QFile::exists(QStringLiteral(MNEMRA_SOURCE_DIR "/web/node_modules/esbuild/package.json")))
            QSKIP("web/node_modules is not installed (cd web && npm ci): the page's reader is bundled by it");
        QProcess reader;
        reader.start(node, {QStringLiteral(MNEMRA_SOURCE_DIR "/web/tests/lesson-links.mjs"), folder});
        QVERIFY(reader.waitForFinished(120000));
        const QString out = QString::fromUtf8(reader.readAllStandardOutput());
        const QString err = QString::fromUtf8(reader.readAllStandardError());
        QVERIFY2(reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == status,
                 qPrintable(QStringLiteral("status %1\n%2%3").arg(reader.exitCode()).arg(out, err)));
        if (!fault.isEmpty())
            QVERIFY2(out.contains(fault), qPrintable(out + err));
        else
            QVERIFY2(out.isEmpty(), qPrintable(out));
    }
};

QTEST_GUILESS_MAIN(LessonsTest)
#include "test_lessons.moc"
