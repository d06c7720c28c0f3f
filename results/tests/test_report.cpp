// The results report, byte for byte: a small network trained to a known state, written with
// fixed clock readings and English settings, against expected files checked by hand.
//
// Fixture (report_fixture.net): 2 inputs, 2 outputs, 2 patterns; x1 = (1, 0), x2 = (0, .5);
// d1 = (1234.5, -.25), d2 = (.5, 0). Delta rule at rate .25 from zero weights. Only pattern 1
// reaches input 1, so W(1,1) moves a quarter of the way to 1234.5 each epoch: 308.625,
// 540.09375, 713.6953125 after three epochs; W(2,1) likewise towards -.25: -.14453125. Input 2
// sees .5 only in pattern 2: W(1,2) <- .9375 W(1,2) + .0625, giving .176025390625; W(2,2)
// stays 0, so pattern 2's second response and error are exactly 0 (+.00).
#include "failure.h"
#include "loader.h"
#include "memory.h"
#include "network_state.h"
#include "region_texts.h"
#include "report_writer.h"
#include "test_report_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <utility>
#include <vector>

using results::BuildResultsReport;
using results::ReportSections;

namespace {

const QDate FixedDate(2024, 3, 5);
const QTime FixedTime(14, 7, 9);
const QLocale English(QLocale::English, QLocale::UnitedStates);

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QByteArray Golden(const char* name) {
    return ReadFile(QStringLiteral(MNEMRA_TEST_DATA "/") + QLatin1String(name));
}

// Shows where two byte strings part, so a failure says more than "not equal".
QByteArray FirstDifference(const QByteArray& actual, const QByteArray& expected) {
    qsizetype i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i])
        ++i;
    const qsizetype from = std::max<qsizetype>(0, i - 40);
    return "at byte " + QByteArray::number(i) + "\nactual:   " + actual.mid(from, 80).toPercentEncoding(" ") +
           "\nexpected: " + expected.mid(from, 80).toPercentEncoding(" ");
}

} // namespace

class ReportTest : public QObject {
    Q_OBJECT

private slots:
    void init() { TrainFixture(); }
    void cleanupTestCase() { mnemra::State() = mnemra::PublicStuff(); }

    void fixtureIsTrainedAsWorkedOut() {
        const mnemra::PublicStuff& s = mnemra::State();
        QCOMPARE(s.Connections(1, 1).Weight, 713.6953125);
        QCOMPARE(s.Connections(2, 1).Weight, -0.14453125);
        QCOMPARE(s.Connections(1, 2).Weight, 0.176025390625);
        QCOMPARE(s.Connections(2, 2).Weight, 0.0);
        // Untrained: 1234.5^2 + .25^2 + .5^2.
        QCOMPARE(s.SSEHistory(1, 2), 1523990.5625);
    }

    void goldenFiles_data() {
        QTest::addColumn<ReportSections>("sections");
        QTest::addColumn<QString>("file");
        QTest::newRow("default sections") << results::DefaultReportSections() << "report_default.txt";
        QTest::newRow("all seven") << ReportSections{1, 1, 1, 1, 1, 1, 1} << "report_all.txt";
        QTest::newRow("none") << ReportSections{0, 0, 0, 0, 0, 0, 0} << "report_none.txt";
        // Only the value 1 selects a section; a greyed box (2) leaves it out.
        QTest::newRow("greyed boxes select nothing")
            << ReportSections{2, 2, 2, 2, 2, 2, 2} << "report_none.txt";
    }
    void goldenFiles() {
        QFETCH(ReportSections, sections);
        QFETCH(QString, file);
        const QByteArray expected = Golden(file.toLatin1().constData());
        QVERIFY(!expected.isEmpty());
        const QByteArray actual =
            BuildResultsReport(mnemra::State(), sections, FixedDate, FixedTime, English);
        QVERIFY2(actual == expected, FirstDifference(actual, expected).constData());
    }

    // Built on units of the caller's own with progress told, the report has the same bytes; the
    // progress ends at the counted steps, never goes back, and a false answer stops the report.
    void reportOnOwnUnitsWithProgress_data() { goldenFiles_data(); }
    void reportOnOwnUnitsWithProgress() {
        QFETCH(ReportSections, sections);
        QFETCH(QString, file);
        const QByteArray expected = Golden(file.toLatin1().constData());
        mnemra::PublicStuff& s = mnemra::State();
        // Units that tell whether anything wrote to them.
        for (auto* units : {&s.InputUnits, &s.OutputUnits})
            for (mnemra::UnitRecord& u : *units)
                u.Activity = -7;
        const mnemra::UnitArray stateInputs = s.InputUnits, stateOutputs = s.OutputUnits;
        mnemra::UnitArray inputs(s.InputUnits.size()), outputs(s.OutputUnits.size());
        std::vector<qint64> told;
        const auto actual = BuildResultsReport(s, inputs, outputs, sections, FixedDate, FixedTime, English,
                                               [&told](qint64 done) {
                                                   told.push_back(done);
                                                   return true;
                                               });
        QVERIFY(actual);
        QVERIFY2(*actual == expected, FirstDifference(*actual, expected).constData());
        const qint64 steps = results::ReportSteps(s, sections);
        QCOMPARE(told.empty() ? qint64(0) : told.back(), steps);
        QVERIFY(std::is_sorted(told.begin(), told.end()));
        // The state's units are as they were; the given ones hold the last pattern presented.
        for (std::size_t i = 0; i < stateInputs.size(); ++i)
            QCOMPARE(s.InputUnits[i].Activity, stateInputs[i].Activity);
        for (std::size_t k = 0; k < stateOutputs.size(); ++k)
            QCOMPARE(s.OutputUnits[k].Activity, stateOutputs[k].Activity);
        if (sections[2] == 1) QCOMPARE(inputs[2].Activity, 0.5);

        // Stopped at its first row, the report is not made.
        if (told.empty()) return;
        int asked = 0;
        const auto stopped = BuildResultsReport(s, inputs, outputs, sections, FixedDate, FixedTime, English,
                                                [&asked](qint64) { return ++asked < 1; });
        QVERIFY(!stopped);
        QCOMPARE(asked, 1);
    }

    // The sections stand in the order of the screen's column, not of the box indices: the
    // input patterns (box 0) come after the weight table (box 4).
    void sectionOrderFollowsTheColumn() {
        const QByteArray r =
            BuildResultsReport(mnemra::State(), {1, 0, 0, 0, 1, 0, 1}, FixedDate, FixedTime, English);
        const qsizetype weights = r.indexOf("Connection weights from");
        const qsizetype inputs = r.indexOf("The set of input patterns was:");
        const qsizetype history = r.indexOf("Network SSE as a function");
        QVERIFY(weights > 0);
        QVERIFY(inputs > weights);
        QVERIFY(history > inputs);
        QVERIFY(!r.contains("Network Responses To Each"));
        QVERIFY(!r.contains("Learning rule:"));
    }

    // History rows alone end in CR LF; the rule after them is a CR CR LF line again.
    void historyRowsEndInCrLf() {
        const QByteArray r =
            BuildResultsReport(mnemra::State(), {0, 0, 0, 0, 0, 0, 1}, FixedDate, FixedTime, English);
        QVERIFY(r.contains("Sweeps\tNetwork SSE\r\r\n0.00\t1.52E+06\r\n1.00\t"));
        QVERIFY(r.endsWith("3.00\t2.71E+05\r\n3.00\t2.71E+05\r\n" + QByteArray(45, '=') + "\r\r\n"));
        QCOMPARE(r.count("\t2.71E+05\r\n"), 2); // a repeated epoch is written again
    }

    // The report presents the patterns again, leaving the last one in the units; nothing it
    // reads changes.
    void reportLeavesTheMemoryAsItWas() {
        mnemra::PublicStuff& s = mnemra::State();
        const double sse = s.TotalSSE;
        const double w = s.Connections(1, 1).Weight;
        BuildResultsReport(s, results::DefaultReportSections(), FixedDate, FixedTime, English);
        QCOMPARE(s.TotalSSE, sse);
        QCOMPARE(s.Connections(1, 1).Weight, w);
        QCOMPARE(s.InputUnits[2].Activity, 0.5); // pattern 2 presented last
        QCOMPARE(s.OutputUnits[1].Activity, 0.0880126953125);
    }

    // Counts of 0 keep their sections' headings and rules but write no rows.
    void emptyCounts_data() {
        QTest::addColumn<int>("patterns");
        QTest::addColumn<int>("inputs");
        QTest::addColumn<int>("outputs");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray rule = QByteArray(45, '=') + "\r\r\n";
        const QByteArray single = QByteArray(15, '-') + "\r\r\n";
        QTest::newRow("no output units")
            << 2 << 2 << 0
            << QByteArray("Connection weights from input units (rows) to output units (columns):\r\r\n" +
                          single + "\t\r\r\nINP 1\t\r\r\nINP 2\t\r\r\n" + rule);
        QTest::newRow("no patterns") << 0 << 2 << 2
                                     << QByteArray("Network Responses To Each Input Pattern:\r\r\n" + single +
                                                   rule);
        // The largest count: a pattern counter as narrow as the count never got past it.
        QTest::newRow("the largest count of patterns")
            << 32767 << 0 << 0
            << QByteArray("Pattern 32766\t\r\r\nPattern 32767\t\r\r\n" + rule +
                          "After training, sum of squared error was: ");
    }
    void emptyCounts() {
        QFETCH(int, patterns);
        QFETCH(int, inputs);
        QFETCH(int, outputs);
        QFETCH(QByteArray, expected);
        mnemra::PublicStuff& s = mnemra::State();
        s = mnemra::PublicStuff();
        s.NumPatterns = patterns;
        s.NumInputUnits = inputs;
        s.NumOutputUnits = outputs;
        s.InputPatterns.Allocate(inputs, patterns);
        s.DesiredOutputs.Allocate(outputs, patterns);
        s.RebuildNetwork();
        const QByteArray r = BuildResultsReport(s, {1, 1, 1, 1, 1, 1, 0}, FixedDate, FixedTime, English);
        QVERIFY2(r.contains(expected), r.constData());
        QCOMPARE(r.count("Pattern "), patterns * 4); // responses, errors, inputs, outputs
    }

    // A response that overflows stops the report with the model's failure; nothing is made up.
    void overflowingResponseFails() {
        mnemra::PublicStuff& s = mnemra::State();
        s.Connections(1, 1).Weight = 1e308;
        s.Connections(1, 2).Weight = 1e308;
        s.InputPatterns(1, 1) = 10;
        bool failed = false;
        try {
            BuildResultsReport(s, results::DefaultReportSections(), FixedDate, FixedTime, English);
        } catch (const mnemra::RunFailure& failure) {
            failed = failure.number == mnemra::RunFailure::Overflow;
        }
        QVERIFY(failed);
    }

    // Date and time follow the locale: a short date, a time with seconds, no time zone.
    void dateAndTimeTexts_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("timePattern");
        QTest::newRow("English") << English << "3/5/24"
                                 << R"(^2:07:09\sPM$)";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "05.03.24"
                                << "^14:07:09$";
        QTest::newRow("C") << QLocale::c() << QLocale::c().toString(FixedDate, QLocale::ShortFormat)
                           << "^14:07:09$";
    }
    void dateAndTimeTexts() {
        QFETCH(QLocale, locale);
        QFETCH(QString, date);
        QFETCH(QString, timePattern);
        QCOMPARE(results::ReportDateText(FixedDate, locale), date);
        const QString time = results::ReportTimeText(FixedTime, locale);
        QVERIFY2(QRegularExpression(timePattern).match(time).hasMatch(), qPrintable(time));
    }

    // The engine's regions (the page's) write the report's date and time as the desktop does
    // under the locale of each: the single digits, noon, midnight and the years around 2000.
    void regionDateAndTimeTextsAreTheLocales() {
        const std::pair<const char*, QLocale> regions[] = {{"en", English},
                                                           {"de", QLocale(QLocale::German, QLocale::Germany)},
                                                           {"fr", QLocale(QLocale::French, QLocale::France)}};
        const QDate dates[] = {FixedDate, QDate(2026, 12, 31), QDate(2000, 1, 9), QDate(1999, 10, 1)};
        const QTime times[] = {FixedTime, QTime(0, 0, 0), QTime(12, 0, 5), QTime(9, 5, 3), QTime(23, 59, 59)};
        for (const auto& [language, locale] : regions) {
            const auto region = text::RegionOf(language);
            QVERIFY(region);
            for (const QDate& d : dates)
                QCOMPARE(QString::fromStdString(
                             text::DateText({d.year(), d.month(), d.day()}, region->datePattern)),
                         results::ReportDateText(d, locale));
            for (const QTime& t : times)
                QCOMPARE(QString::fromStdString(
                             text::TimeText({t.hour(), t.minute(), t.second()}, region->timePattern)),
                         results::ReportTimeText(t, locale));
        }
        QVERIFY(!text::RegionOf("it"));
    }
};

QTEST_GUILESS_MAIN(ReportTest)
#include "test_report.moc"
