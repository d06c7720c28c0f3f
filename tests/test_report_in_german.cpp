// The report follows the screens' language, and batch mode writes the very same bytes for the
// same run in the same language: here in German, through the report screen and through
// RunBatch in one process with the German translations installed.
#include "screens_of_the_program.h"

#include "batch_mode.h"
#include "command_line.h"
#include "file_lists.h"
#include "form.h"
#include "screens.h"
#include "scripted_dialogs.h"
#include "wait_for_run.h"

#include "network_state.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTranslator>
#include <QtTest>

using namespace shell;

namespace {

// Returns an empty array when the file cannot be opened, so a missing report fails the later
// prefix and non-empty checks instead of stopping the test.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs pending events and then delivers deferred deletes, so screens closed with deleteLater are
// really gone before the next step looks for them.
void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Both the screens and batch mode write into one temporary directory that is also the working
// directory, so screen.txt and batch.txt come out of the same setup.
class ReportInGermanTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Kept so that cleanupTestCase can put the working directory back.
    QString startDir_;
    // A member so that it stays alive for as long as it is installed; it is removed only in
    // cleanupTestCase.
    QTranslator german_;

    // Looks a source string up in the Report translation context, so the labels the test searches
    // for are whatever the installed German file gives.
    static QString Report(const char* source) { return QCoreApplication::translate("Report", source); }

    // The date and time lines differ between two saves; the rest must not.
    static QString WithoutStamps(const QByteArray& report) {
        QString text = QString::fromUtf8(report);
        // Each label plus everything up to the next carriage return becomes the label followed by
        // an asterisk; escape keeps any special characters in the translated label literal.
        for (const char* label : {"Date Of Analysis: ", "Time Of Analysis: "})
            text.replace(
                QRegularExpression(QRegularExpression::escape(Report(label)) + QStringLiteral("[^\r]*")),
                Report(label) + QLatin1Char('*'));
        return text;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QVERIFY(QFile::copy(QStringLiteral(MNEMRA_CYCLE_DATA "/cycle.net"), dir_.filePath("cycle.net")));
        startDir_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir_.path()));
        QVERIFY(german_.load(QStringLiteral(MNEMRA_QM_DIR "/mnemra-razu_de.qm")));
        // The translations are in place before the screens are registered and any of them is
        // shown.
        QVERIFY(QCoreApplication::installTranslator(&german_));
        app::RegisterScreens();
    }
    void cleanupTestCase() {
        // Screens are unloaded and their deletion delivered while the translator is still
        // installed; only then is it removed and the old directory restored.
        Screens::instance().unloadAll();
        Settle();
        QCoreApplication::removeTranslator(&german_);
        QDir::setCurrent(startDir_);
    }

    void theScreensReportIsTheBatchReportInGerman() {
        // The headings are German, or there is nothing to compare.
        const QString title = Report("Distributed Associative Memory Program");
        // When the lookup gives back the English source, the German file lacks the heading and the
        // byte comparison below would prove nothing.
        QVERIFY2(title != QLatin1String("Distributed Associative Memory Program"), qPrintable(title));

        // Through the screens: load, train with the defaults, save every section.
        testing::ScriptedDialogs boxes;
        Screens& screens = Screens::instance();
        Form* start = screens.show(QStringLiteral("Network1"));
        auto* files = start->get<FileList>("File1");
        QVERIFY(files->selectFile(QStringLiteral("cycle.net")));
        const QPoint at = files->visualItemRect(files->currentItem()).center();
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, at);
        // A click then a double click on the centre of the selected row, as a user does; the
        // double click is what loads the file, as the next check shows.
        QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(QString::fromStdString(mnemra::State().TrainingFileName), QStringLiteral("cycle.net"));
        QTest::mouseClick(start->get<QPushButton>("NextPage"), Qt::LeftButton);
        Settle();
        QTest::mouseClick(screens.find(QStringLiteral("DistMem"))->get<QPushButton>("StartTraining"),
                          Qt::LeftButton);
        testing::WaitForRun();
        QCOMPARE(mnemra::State().EpochCount, 100);
        Form* save = screens.show(QStringLiteral("SaveResults"));
        // The scripted reply names the report, which lands as screen.txt in the working directory.
        boxes.replies = {QStringLiteral("screen")};
        QTest::mouseClick(save->get<QPushButton>("FileButton"), Qt::LeftButton);
        // All seven Check1 members, 0 through 6, are checked to match --sections all.
        for (int i = 0; i <= 6; ++i)
            save->get<QCheckBox>(Member(QStringLiteral("Check1"), i))->setChecked(true);
        QTest::mouseClick(save->get<QPushButton>("SaveFile"), Qt::LeftButton);
        QVERIFY2(boxes.messages.empty(),
                 boxes.messages.empty() ? "" : qPrintable(boxes.messages.back().text));
        const QByteArray fromScreen = ReadAll(dir_.filePath("screen.txt"));
        QVERIFY(fromScreen.startsWith(title.toUtf8()));
        QVERIFY(!fromScreen.contains("Distributed Associative Memory Program"));

        // Through batch mode, with the same defaults.
        const batch::CommandLine line =
            batch::ParseCommandLine({"--batch", dir_.filePath("cycle.net"), "--sections", "all", "--report",
                                     dir_.filePath("batch.txt")});
        QCOMPARE(line.action, batch::Action::Batch);
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        QCOMPARE(batch::RunBatch(line.options, mnemra::State(), outStream, errStream), 0);
        // Nothing may reach the error stream; the next check cuts the translated summary to its
        // first three space-separated words, in English cycle.net:, 100 and epochs, so the
        // run-dependent total SSE is not compared.
        QVERIFY2(err.isEmpty(), qPrintable(err));
        // Its line on the standard output is German too.
        QVERIFY2(out.startsWith(QCoreApplication::translate("Batch", "%1: %2 epochs, total SSE %3\n")
                                    .arg(QStringLiteral("cycle.net"), QStringLiteral("100"))
                                    .section(QLatin1Char(' '), 0, 2)),
                 qPrintable(out));

        const QByteArray fromBatch = ReadAll(dir_.filePath("batch.txt"));
        QVERIFY(!fromBatch.isEmpty());
        // Apart from the stamped date and time lines, both saves must match character for
        // character.
        QCOMPARE(WithoutStamps(fromBatch), WithoutStamps(fromScreen));
    }
};

} // namespace

// QTEST_MAIN rather than the guiless form, since the screens are widgets.
QTEST_MAIN(ReportInGermanTest)
#include "test_report_in_german.moc"
