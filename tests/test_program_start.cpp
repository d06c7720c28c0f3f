// How the program starts and ends as a desktop starts it: Qt's own options on the command line
// (a launcher's -style, a script's -platform) are Qt's, not refused as the program's.
#include "qt_options.h"

#include <QProcess>
#include <QtTest>

class ProgramStartTest : public QObject {
    Q_OBJECT

private slots:
    void qtOptionsAreTakenOut_data() {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("qt");
        QTest::addColumn<QStringList>("program");
        QTest::newRow("none") << QStringList{"--lang", "de"} << QStringList{} << QStringList{"--lang", "de"};
        QTest::newRow("platform and style")
            << QStringList{"-platform", "offscreen", "--lang", "fr", "-style", "fusion"}
            << QStringList{"-platform", "offscreen", "-style", "fusion"} << QStringList{"--lang", "fr"};
        QTest::newRow("two dashes, equals")
            << QStringList{"--style=fusion", "--platform", "xcb", "--version"}
            << QStringList{"--style=fusion", "--platform", "xcb"} << QStringList{"--version"};
        QTest::newRow("flags and X11's")
            << QStringList{"-reverse", "-display", ":1", "-geometry", "800x600", "--help"}
            << QStringList{"-reverse", "-display", ":1", "-geometry", "800x600"} << QStringList{"--help"};
        // A value that is the program's own option name is still the value: Qt reads it so.
        QTest::newRow("value like an option") << QStringList{"-qwindowtitle", "--batch"}
                                              << QStringList{"-qwindowtitle", "--batch"} << QStringList{};
        // No value: the program refuses it as it refuses anything it does not know.
        QTest::newRow("missing value") << QStringList{"--version", "-platform"} << QStringList{}
                                       << QStringList{"--version", "-platform"};
        // Only Qt's own names, and -platform=x is not a form Qt reads.
        QTest::newRow("not Qt's") << QStringList{"-platforms", "x", "-platform=offscreen", "stylesheet"}
                                  << QStringList{}
                                  << QStringList{"-platforms", "x", "-platform=offscreen", "stylesheet"};
    }
    void qtOptionsAreTakenOut() {
        QFETCH(QStringList, given);
        QFETCH(QStringList, qt);
        QFETCH(QStringList, program);
        const app::QtOptionSplit split = app::SplitQtOptions(given);
        QCOMPARE(split.qt, qt);
        QCOMPARE(split.program, program);
    }

    // The program itself: Qt's options beside the program's are accepted, as a launcher gives them.
    void theProgramAcceptsQtsOptions() {
        QProcess program;
        program.start(QStringLiteral(MNEMRA_PROGRAM),
                      {"-platform", "offscreen", "-style", "fusion", "--version", "--lang", "de"});
        QVERIFY(program.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(program.exitCode() == 0, qPrintable(err));
        QVERIFY(err.isEmpty());
        QVERIFY(QString::fromLocal8Bit(program.readAllStandardOutput()).contains(QStringLiteral("MIT")));
        program.start(QStringLiteral(MNEMRA_PROGRAM), {"--lang", "fr", "-platform"});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 2);
    }
};

QTEST_GUILESS_MAIN(ProgramStartTest)
#include "test_program_start.moc"
