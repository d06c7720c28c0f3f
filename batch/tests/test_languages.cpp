// The program's language as a person sets it: English under C, C.UTF-8 and English locales,
// byte for byte as before; German and French through LANGUAGE, the locale or --lang, for the
// screens' texts, batch mode's messages, its report and --help.
#include "command_line.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

struct Run {
    int status = -1;
    QString out, err;
};

Run Program(const QStringList& arguments, const QStringList& environment, const QString& folder) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    for (const QString& setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(folder);
    program.start(QStringLiteral(MNEMRA_PROGRAM), arguments);
    if (!program.waitForFinished(120000)) return {};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class LanguagesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QTranslator german_, french_;

    QString Report() const { return dir_.filePath(QStringLiteral("key.txt")); }
    QStringList BatchRun() const {
        return {"--batch", QStringLiteral(MNEMRA_CYCLE_DATA "/cycle.net"), "--report", Report()};
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QVERIFY(german_.load(QStringLiteral(MNEMRA_QM_DIR "/mnemra-razu_de.qm")));
        QVERIFY(french_.load(QStringLiteral(MNEMRA_QM_DIR "/mnemra-razu_fr.qm")));
    }

    // English wherever the system asks for no other language: the help text as the code has it,
    // and the report as the expected file holds it.
    void englishUnchanged_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::newRow("nothing set") << QStringList{};
        QTest::newRow("C") << QStringList{"LC_ALL=C"};
        QTest::newRow("C.UTF-8") << QStringList{"LC_ALL=C.UTF-8"};
        QTest::newRow("en_US") << QStringList{"LANG=en_US.UTF-8"};
        QTest::newRow("LANGUAGE under C") << QStringList{"LC_ALL=C", "LANGUAGE=de"};
        // On a German machine the numbers and dates of the report follow its regional settings,
        // which are set apart here so that the words alone are compared.
        const QStringList cNumbers{"LC_NUMERIC=C.UTF-8", "LC_TIME=C.UTF-8"};
        QTest::newRow("LANGUAGE that puts English first")
            << QStringList{"LANGUAGE=en:de", "LANG=de_DE.UTF-8"} + cNumbers;
        QTest::newRow("--lang en on a German machine")
            << QStringList{"LANGUAGE=de", "LANG=de_DE.UTF-8"} + cNumbers;
    }
    void englishUnchanged() {
        QFETCH(QStringList, environment);
        const bool overridden =
            QString::fromLatin1(QTest::currentDataTag()).startsWith(QLatin1String("--lang"));
        const QStringList lang = overridden ? QStringList{"--lang", "en"} : QStringList{};
        const Run help = Program(QStringList{"--help"} + lang, environment, dir_.path());
        QCOMPARE(help.status, 0);
        QCOMPARE(help.out, batch::HelpText());

        QFile::remove(Report());
        const Run run =
            Program(BatchRun() + QStringList{"--sections", "all"} + lang, environment, dir_.path());
        QCOMPARE(run.status, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        QVERIFY2(run.out.startsWith(QLatin1String("cycle.net: 100 epochs, total SSE ")), qPrintable(run.out));
        // The expected file's date and time lines are compared by shape.
        QString got = QString::fromUtf8(ReadAll(Report()));
        QString want = QString::fromUtf8(ReadAll(QStringLiteral(MNEMRA_CYCLE_DATA "/cycle-report-all.txt")));
        static const QRegularExpression stamp(QStringLiteral("(Date|Time) Of Analysis: [^\r]*"));
        QVERIFY(!want.isEmpty());
        QCOMPARE(got.replace(stamp, QStringLiteral("\\1")), want.replace(stamp, QStringLiteral("\\1")));

        const Run refused = Program(QStringList{"--batch"} + lang, environment, dir_.path());
        QCOMPARE(refused.status, 2);
        QVERIFY2(
            refused.err.startsWith(QLatin1String("mnemra-razu: --batch needs at least one training file.\n")),
            qPrintable(refused.err));
    }

    // German or French from each of the ways of asking; the texts are the .qm files' own.
    void translated_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("language");
        QTest::newRow("--lang de") << QStringList{"--lang", "de"} << QStringList{"LC_ALL=C.UTF-8"} << "de";
        QTest::newRow("--lang=fr") << QStringList{"--lang=fr"} << QStringList{"LANGUAGE=de"} << "fr";
        QTest::newRow("LANGUAGE=de") << QStringList{} << QStringList{"LANGUAGE=de"} << "de";
        QTest::newRow("LANGUAGE=de under C.UTF-8")
            << QStringList{} << QStringList{"LANGUAGE=de", "LANG=C.UTF-8"} << "de";
        QTest::newRow("LANG=fr_FR.UTF-8") << QStringList{} << QStringList{"LANG=fr_FR.UTF-8"} << "fr";
        QTest::newRow("LC_MESSAGES before LANG")
            << QStringList{} << QStringList{"LC_MESSAGES=de_DE.UTF-8", "LANG=fr_FR.UTF-8"} << "de";
    }
    void translated() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(QString, language);
        const QTranslator& translator = language == QLatin1String("de") ? german_ : french_;
        auto tr = [&translator](const char* context, const char* source) {
            const QString text = translator.translate(context, source);
            return text.isEmpty() ? QString::fromLatin1(source) : text;
        };
        const QString title = tr("Report", "Distributed Associative Memory Program");
        QVERIFY2(title != QLatin1String("Distributed Associative Memory Program"),
                 "the heading is not translated");

        // The report's heading and the line on the standard output.
        QFile::remove(Report());
        const Run run = Program(BatchRun() + arguments, environment, dir_.path());
        QCOMPARE(run.status, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        const QString line = tr("Batch", "%1: %2 epochs, total SSE %3\n");
        QVERIFY2(line != QLatin1String("%1: %2 epochs, total SSE %3\n"), "the batch line is not translated");
        QVERIFY2(run.out.startsWith(
                     line.section(QStringLiteral("%3"), 0, 0).arg(QStringLiteral("cycle.net"), "100")),
                 qPrintable(run.out));
        const QString report = QString::fromUtf8(ReadAll(Report()));
        QVERIFY2(report.startsWith(title + QStringLiteral("\r\r\n")), qPrintable(report.left(200)));
        // The numbers keep their decimal point in batch mode, whatever the language.
        QVERIFY(report.contains(QLatin1String(".")));

        // A refused command line says why in the same language.
        const Run refused = Program(QStringList{"--batch"} + arguments, environment, dir_.path());
        QCOMPARE(refused.status, 2);
        QVERIFY2(refused.err.contains(tr("Batch", "--batch needs at least one training file.")),
                 qPrintable(refused.err));

        // Runs side by side: their lines in the language, the labels of their long CSV with a point
        // and English words, as files for other programs have always been written.
        const QString runs = dir_.filePath(QStringLiteral("runs.csv"));
        QFile::remove(runs);
        const Run compared = Program(QStringList{"--batch", QStringLiteral(MNEMRA_CYCLE_DATA "/cycle.net"),
                                                 "--compare", "--run", "delta:0.05", "--run", "hebb:0.5",
                                                 "--max-epochs", "1", "--sse-csv", runs} +
                                         arguments,
                                     environment, dir_.path());
        QCOMPARE(compared.status, 0);
        QVERIFY2(compared.err.isEmpty(), qPrintable(compared.err));
        const QByteArray labels = ReadAll(runs);
        QVERIFY2(labels.contains("\n1,\"Delta 0.05, 1 epoch\",") &&
                     labels.contains("\n2,\"Hebb 0.5, 1 epoch\","),
                 labels.constData());
        const QString runLine = tr("Batch", "%1: %2, total SSE %3\n");
        QVERIFY2(runLine != QLatin1String("%1: %2, total SSE %3\n"), "the run's line is not translated");
        QVERIFY2(compared.out.startsWith(
                     runLine.section(QStringLiteral("%3"), 0, 0)
                         .arg(QStringLiteral("cycle.net"), QStringLiteral("Delta 0.05, 1 epoch"))),
                 qPrintable(compared.out));

        // The capacity run too, whose charts need an application of their own: its line in the
        // language, its CSV headers in English.
        const QString csv = dir_.filePath(QStringLiteral("capacity.csv"));
        QFile::remove(csv);
        const Run capacity =
            Program(QStringList{"--capacity", "--inputs", "4", "--outputs", "4", "--max-patterns", "2",
                                "--trials", "1", "--capacity-csv", csv} +
                        arguments,
                    environment, dir_.path());
        QCOMPARE(capacity.status, 0);
        QVERIFY2(capacity.err.isEmpty(), qPrintable(capacity.err));
        const QString counted = tr("Batch", "%1: %2 pattern counts, hebb and delta");
        QVERIFY2(counted != QLatin1String("%1: %2 pattern counts, hebb and delta"),
                 "the line is not translated");
        QCOMPARE(capacity.out, counted.arg(QStringLiteral("capacity.csv")).arg(2) + QLatin1Char('\n'));
        QVERIFY(ReadAll(csv).startsWith("patterns,rule,mean_cosine,sd_cosine,recalled\n"));

        // And the help.
        const Run help = Program(QStringList{"--help"} + arguments, environment, dir_.path());
        QCOMPARE(help.status, 0);
        QVERIFY(help.out != batch::HelpText());
        QVERIFY2(help.out.contains(QLatin1String("--lang")), qPrintable(help.out));
    }

    void aLanguageOptionWithoutACodeIsAUsageError() {
        const Run run = Program({"--help", "--lang"}, {}, dir_.path());
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(QLatin1String("--lang needs a language code")), qPrintable(run.err));
        const Run twice = Program({"--help", "--lang", "de", "--lang=fr"}, {}, dir_.path());
        QCOMPARE(twice.status, 2);
    }
};

} // namespace

QTEST_MAIN(LanguagesTest)
#include "test_languages.moc"
