// The exploring screen: an undamaged cue shows the probe's numbers, a click on a cue value
// cycles it, every control leaves the trained memory as it was, refused boxes say why, and the
// curve's data and picture read back.
#include "explore_memory.h"
#include "print_target.h"
#include "scripted_dialogs.h"

#include "controls.h"
#include "curve_chart.h"
#include "memory.h"
#include "network_state.h"
#include "number_text.h"
#include "problem_setup.h"
#include "record_bytes.h"
#include "sweep_chart.h"
#include "weight_view.h"

#include <QChart>
#include <QChartView>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <cstring>

using explore::ExploreMemory;
using shell::Member;
using shell::testing::ScriptedDialogs;

namespace {

// The text of a printout written to a PDF, blanks and line ends made single blanks.
QString Printed(const QString& pdf) {
    // Runs the pdftotext tool in layout mode with its output sent to standard output ("-").
    // simplified() turns every run of blanks and line ends into one blank, so an expected phrase
    // still matches when the PDF breaks it across lines.
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // After 30 seconds this returns a marker that no expected phrase contains, so the check that
    // calls it fails and shows the marker instead of waiting forever.
    if (!text.waitForFinished(30000)) return QStringLiteral("<pdftotext did not finish>");
    return QString::fromUtf8(text.readAllStandardOutput()).simplified();
}

// Patterns of small whole numbers and a few epochs of the Delta rule: recalled well, not exactly.
void Trained(int nI, int nO, int patterns) {
    // Assigning a fresh PublicStuff to the shared record before training means each test starts
    // from a record that no earlier test has touched.
    mnemra::PublicStuff& s = mnemra::State();
    s = mnemra::PublicStuff();
    mnemra::testing::TrainSmallWholeNumberProblem(s, nI, nO, patterns, 4);
    // The curve printout's heading is checked to start with this file's name, and that check needs
    // the name to be non-empty.
    s.TrainingFileName = "explore.net";
}

// Compares the raw bytes rather than the values, because QCOMPARE on doubles allows a fuzzy
// tolerance. This demands the exact number the probe computed and also tells -0.0 apart from 0.0.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void Click(ExploreMemory& m, const QString& name) {
    // QAbstractButton::click emits its signals at once, so whatever the button does is finished
    // before the next line runs.
    m.get<QAbstractButton>(name)->click();
}

void Type(ExploreMemory& m, const char* box, const QString& text) {
    // Only sets the text; each test follows its entries with a button click.
    m.get<QLineEdit>(QString::fromLatin1(box))->setText(text);
}

} // namespace

class ExploreMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void anUndamagedCueShowsTheProbesNumbers() {
        // The memory has 12 input units, 5 output units and 4 stored patterns.
        Trained(12, 5, 4);
        ExploreMemory m(mnemra::State());
        m.resize(1100, 800);
        Type(m, "PatternBox", "3");
        Click(m, "PatternOK");
        mnemra::PublicStuff& s = mnemra::State();
        // The probe: ComputeResponse on the record's own units.
        mnemra::ComputeResponse(mnemra::ProblemOf(s), s.Connections, s.InputUnits, s.OutputUnits, 3, 12, 5);
        widgets::WeightView* view = m.view();
        QCOMPARE(view->layout().block, 1);
        // One response cell per output unit, so 5 cells.
        QCOMPARE(view->responseCells().size(), std::size_t(5));
        std::vector<double> response, desired;
        // The record's units and patterns are indexed from 1 and the view's cells from 0, hence k
        // - 1.
        for (int k = 1; k <= 5; ++k) {
            QVERIFY(SameBits(view->responseCells()[k - 1], s.OutputUnits[k].Activity));
            QCOMPARE(view->desiredCells()[k - 1], s.DesiredOutputs(k, 3));
            response.push_back(s.OutputUnits[k].Activity);
            desired.push_back(s.DesiredOutputs(k, 3));
        }
        for (int i = 1; i <= 12; ++i)
            QCOMPARE(view->inputCells()[i - 1], s.InputPatterns(i, 3));
        const double cosine = experiments::Cosine(response, desired);
        // The expected text is formatted with the default locale's 'g' form to 6 digits, so the
        // check holds whatever the decimal mark is.
        QCOMPARE(m.get<QLabel>("CosineText")->text(),
                 QStringLiteral("cosine(A, D): %1").arg(QLocale().toString(cosine, 'g', 6)));
        QCOMPARE(m.get<QLabel>("SseText")->text(),
                 QStringLiteral("pattern SSE: %1")
                     .arg(QLocale().toString(mnemra::PatternSSE(s.OutputUnits, 5), 'g', 6)));
        const auto nearest = experiments::Nearest(s.DesiredOutputs, 5, 4).Of(response, 3);
        QVERIFY(nearest.pattern);
        // Only the start of the label is checked; whatever follows the pattern number is left
        // free.
        QVERIFY(m.get<QLabel>("RecalledText")
                    ->text()
                    .startsWith(QStringLiteral("recalled as pattern %1").arg(*nearest.pattern)));
    }

    // The default amounts and levels in the student's decimal mark, and read back in it.
    void theDefaultsAreInTheStudentsDecimalMark() {
        Trained(8, 3, 2);
        const QLocale before;
        // The guard puts back the saved locale even when a failing QCOMPARE returns early, so
        // later tests keep the decimal mark they started with.
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        // German and French both use a comma as the decimal mark, which gives "0,1" and "0:1:0,1".
        for (const QLocale::Language language : {QLocale::German, QLocale::French}) {
            QLocale::setDefault(QLocale(language));
            ExploreMemory m(mnemra::State());
            QCOMPARE(m.get<QLineEdit>("WeightAmountBox")->text(), QStringLiteral("0,1"));
            QCOMPARE(m.get<QLineEdit>("LevelsBox")->text(), QStringLiteral("0:1:0,1"));
            // Reading "0,1" back as 0.1 under the same locale shows that the default text
            // round-trips.
            QCOMPARE(shell::TextToNumber(m.get<QLineEdit>("WeightAmountBox")->text()),
                     std::optional<double>(0.1));
        }
    }

    void aClickOnACueValueNegatesZeroesAndRestoresIt() {
        Trained(8, 3, 2);
        ExploreMemory m(mnemra::State());
        m.resize(1100, 800);
        m.show();
        // The view must be shown and exposed before a mouse click at a computed point can land on
        // the right slot.
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        Type(m, "PatternBox", "2");
        Click(m, "PatternOK");
        widgets::WeightView* view = m.view();
        // Unit 3 of pattern 2 is cue cell 2, counting from 0, which is the slot clicked below.
        const double stored = mnemra::State().InputPatterns(3, 2);
        // A stored zero would make the negated value and the zeroed value identical, and the cycle
        // could not be seen.
        QVERIFY(stored != 0);
        const QPoint at = view->layout().inputSlot(2).center().toPoint();
        // Three clicks in a row are expected to give the negated value, then zero, then the stored
        // value again.
        const double expected[] = {-stored, 0.0, stored};
        for (double value : expected) {
            QTest::mouseClick(view, Qt::LeftButton, {}, at);
            QCOMPARE(m.exploration()->Cue()[2], value);
            QCOMPARE(view->inputCells()[2], value);
            // The response shown is the response to the cue shown.
            mnemra::PublicStuff s = mnemra::State();
            s.InputPatterns(3, 2) = value;
            mnemra::ComputeResponse(mnemra::Problem{s.InputPatterns, s.DesiredOutputs, 0.0}, s.Connections,
                                    s.InputUnits, s.OutputUnits, 2, 8, 3);
            for (int k = 1; k <= 3; ++k)
                QVERIFY(SameBits(view->responseCells()[k - 1], s.OutputUnits[k].Activity));
        }
        // After the full cycle the shared record still holds the stored value, because the clicks
        // change only the exploration's cue.
        QCOMPARE(mnemra::State().InputPatterns(3, 2), stored);
    }

    void everyControlLeavesTheTrainedMemoryAsItWas() {
        Trained(10, 4, 3);
        // A byte snapshot of the whole record, compared again at the end once the screen has been
        // destroyed.
        const std::vector<unsigned char> before = mnemra::testing::RecordBytes(mnemra::State());
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        const QString pdf = dir.filePath("print.pdf");
        // Every print goes to the same PDF and overwrites it, so each Printed call reads the most
        // recent printout.
        shell::testing::SetPrintTarget([pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        });
        {
            // The screen lives in this inner block, so it is destroyed before the final comparison
            // and its teardown is covered by that check too.
            ExploreMemory m(mnemra::State());
            m.resize(1100, 800);
            m.show();
            QVERIFY(QTest::qWaitForWindowExposed(&m));
            // For each of the three cue kinds the test enters amount 0.5, applies it, draws again
            // and clicks cue unit 0. The last kind, 2, is the one the printout later names.
            for (int kind = 0; kind < 3; ++kind) {
                Click(m, Member("CueKind", kind));
                Type(m, "CueAmountBox", "0.5");
                Click(m, "PatternOK");
                Click(m, "NewDraw");
                QTest::mouseClick(m.view(), Qt::LeftButton, {},
                                  m.view()->layout().inputSlot(0).center().toPoint());
            }
            QCOMPARE(m.get<QLineEdit>("SeedBox")->text(), QStringLiteral("4"));
            for (int kind = 0; kind < 4; ++kind) {
                Click(m, Member("WeightKind", kind));
                // The amount counts for every damage but the removal of input units.
                QCOMPARE(m.get<QLineEdit>("WeightAmountBox")->isEnabled(), kind != 3);
                Type(m, "WeightAmountBox", "0.3");
                // A list with a range; the printout expects it to be written out in full as "2, 4,
                // 5".
                Type(m, "InputUnitsBox", "2, 4-5");
                Click(m, "DamageWeights");
                QVERIFY(m.exploration()->WeightsDamaged());
            }
            // The copy's weights are drawn, not the record's.
            QCOMPARE(m.view()->cells()[4].value, m.exploration()->Connections()(1, 2).Weight);
            QCOMPARE(m.exploration()->Connections()(1, 2).Weight, 0.0);
            // The printout says how its picture was made: the cue and every damage of the weights.
            Click(m, "PrintCue");
            // The expected text lists the four weight damages in the order kinds 0 to 3 were
            // applied, each with seed 4. Only the input-unit removal carries no amount.
            QVERIFY2(
                Printed(pdf).contains(QStringLiteral(
                    "cue: noise 0.5, seed 4, then changed by clicks; weights: lesion 0.3 (seed 4), then "
                    "lesion-smallest 0.3 (seed 4), then weight-noise 0.3 (seed 4), then input units 2, 4, 5 "
                    "removed")),
                qPrintable(Printed(pdf)));
            Click(m, "RestoreWeights");
            QVERIFY(!m.exploration()->WeightsDamaged());
            Click(m, "PrintCue");
            // After RestoreWeights the printout keeps the cue history but reports the weights as
            // trained.
            QVERIFY2(Printed(pdf).contains(QStringLiteral("then changed by clicks; weights as trained")),
                     qPrintable(Printed(pdf)));
            // With the default levels 0:1:0.1, each curve has 11 levels: 0, 0.1, and so on up to
            // 1.
            for (int kind : {0, 3}) {
                Click(m, Member("CurveKind", kind));
                Type(m, "TrialsBox", "3");
                Click(m, "DrawCurve");
                QCOMPARE(m.curve().size(), std::size_t(11));
            }
            const QString csv = dir.filePath("curve.csv"), png = dir.filePath("curve.png"),
                          svg = dir.filePath("curve.svg");
            // The scripted save dialog answers the three saves in order: the CSV for the data,
            // then the PNG and the SVG for the two picture saves.
            dialogs.savePaths = {csv, png, svg};
            Click(m, "SaveCurveData");
            Click(m, "SaveCurvePicture");
            Click(m, "SaveCurvePicture");
            Click(m, "PrintCurve");
            // No message box appeared; on failure the first message is shown.
            QVERIFY2(dialogs.messages.empty(),
                     dialogs.messages.empty() ? "" : qPrintable(dialogs.messages.front().text));
            const QString file =
                QFileInfo(QString::fromStdString(mnemra::State().TrainingFileName)).fileName();
            QVERIFY(!file.isEmpty());
            // The heading is checked against a lesion curve with 3 trials and seed 4, the settings
            // used for the comparison below.
            QVERIFY2(Printed(pdf).contains(
                         file + QStringLiteral(": lesion, levels 0:1:0.1, 3 trials a level, seed 4")),
                     qPrintable(Printed(pdf)));

            // The files read back: the curve of the trained memory, as drawn.
            experiments::SweepSettings settings;
            settings.damage = experiments::Damage::Lesion;
            settings.trials = 3;
            settings.seed = 4;
            QFile data(csv);
            QVERIFY(data.open(QIODevice::ReadOnly));
            // The saved CSV must equal, byte for byte, a sweep run afresh on the record's memory
            // with the same settings. This shows the curve comes from the trained weights, not
            // from the damaged or restored copy.
            QCOMPARE(data.readAll(),
                     QByteArray::fromStdString(experiments::SweepCsv(
                         settings.damage,
                         experiments::RunSweep(experiments::MemoryOf(mnemra::State()), settings))));
            QVERIFY(!QImage(png).isNull());
            QVERIFY(QSvgRenderer(svg).isValid());
            QVERIFY(QFileInfo(pdf).size() > 0);
            Click(m, "Command2");
        }
        // Clears the print target so no later test writes into this test's file.
        shell::testing::SetPrintTarget({});
        QVERIFY(before == mnemra::testing::RecordBytes(mnemra::State()));
    }

    // A curve of 10,001 levels is drawn as a curve of 11 is, but with a bounded number of bars and
    // points: one series a level made the chart so dear to lay out that every keystroke on the
    // screen waited seconds for it.
    void aCurveOfManyLevelsIsDrawnWithABoundedNumberOfSeries_data() {
        QTest::addColumn<int>("levels");
        QTest::addColumn<int>("bars");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<int>("points");
        // Up to 101 levels, every level has a bar and a marked point. For 102 levels, every other
        // level (0, 2, …, 100) gives 51 bars, and the last level, 101, adds one more: 52 in all.
        QTest::newRow("11 levels: a bar at each") << 11 << 11 << true << 11;
        QTest::newRow("101 levels: still a bar at each") << 101 << 101 << true << 101;
        QTest::newRow("102 levels: every other") << 102 << 52 << false << 102;
        // For 1001 levels, every tenth level (0 to 1000) gives 101 bars. For 10,001 levels both
        // the bars and the curve points are thinned, to 101 and 1001.
        QTest::newRow("1001 levels") << 1001 << 101 << false << 1001;
        QTest::newRow("10,001 levels") << 10001 << 101 << false << 1001;
    }
    void aCurveOfManyLevelsIsDrawnWithABoundedNumberOfSeries() {
        QFETCH(int, levels);
        QFETCH(int, bars);
        QFETCH(bool, marked);
        QFETCH(int, points);
        std::vector<experiments::SweepPoint> samples;
        for (int n = 0; n < levels; ++n) {
            experiments::SweepPoint p;
            // The levels are spread evenly, so the first is exactly 0 and the last, n = levels -
            // 1, is exactly 1.0.
            p.level = n / double(levels - 1);
            p.meanCosine = 1 - p.level;
            p.sdCosine = 0.1;
            p.recalled = 1 - p.level;
            samples.push_back(p);
        }
        const charts::SweepChart chart =
            charts::BuildSweepChart(experiments::Damage::Flip, samples, QGuiApplication::font());
        QCOMPARE(static_cast<int>(chart.bars.size()), bars);
        // Each bar is its own series; the other two series are the cosine curve and the recalled
        // curve.
        QCOMPARE(static_cast<int>(chart.chart->series().size()), bars + 2);
        QVERIFY(bars <= static_cast<int>(charts::MaxDeviationBars));
        // The ends always carry a bar and a point of each curve.
        QCOMPARE(chart.bars.front()->at(2).x(), 0.0);
        QCOMPARE(chart.bars.back()->at(2).x(), 1.0);
        QCOMPARE(chart.cosine->count(), points);
        QCOMPARE(chart.recalled->count(), points);
        QCOMPARE(chart.cosine->at(0).x(), 0.0);
        QCOMPARE(chart.cosine->at(points - 1).x(), 1.0);
        QCOMPARE(chart.cosine->pointsVisible(), marked);
        // The test owns the chart; QChart deletes the series it holds.
        delete chart.chart;
    }

    // Damage shows as weights gone or weakened: the damaged copy is drawn on the trained
    // memory's scale, not rescaled to its own survivors.
    void aDamagedCopyIsDrawnOnTheTrainedMemorysScale() {
        Trained(10, 4, 3);
        const mnemra::PublicStuff& s = mnemra::State();
        // The largest absolute weight of the trained record, over all 4 × 10 connections.
        double largest = 0;
        for (int k = 1; k <= 4; ++k)
            for (int i = 1; i <= 10; ++i)
                largest = std::max(largest, std::abs(s.Connections(k, i).Weight));
        ScriptedDialogs dialogs;
        ExploreMemory m(mnemra::State());
        QCOMPARE(m.view()->scale(), largest);
        Click(m, Member("WeightKind", 0));
        // Kind 0 is the lesion, and 0.95 is meant to remove nearly every weight.
        Type(m, "WeightAmountBox", "0.95");
        Click(m, "DamageWeights");
        double survivors = 0;
        for (int k = 1; k <= 4; ++k)
            for (int i = 1; i <= 10; ++i)
                survivors = std::max(survivors, std::abs(m.exploration()->Connections()(k, i).Weight));
        // If the largest weight survived, an unchanged scale would prove nothing, so this guard
        // fails the test instead.
        QVERIFY2(survivors < largest, "the damage left the largest weight: the test shows nothing");
        QCOMPARE(m.view()->scale(), largest);
        QVERIFY(dialogs.messages.empty());
    }

    // Cues from a test file: the stored patterns' inputs written out, in reverse order, so each
    // is recalled as the stored pattern it copies; the SSE of the final weights over them is
    // the training set's; the record stays as it was; a file of other sizes is refused.
    void aTestFileGivesCuesRecalledAsTheStoredPatterns() {
        Trained(6, 3, 3);
        const mnemra::PublicStuff& s = mnemra::State();
        QTemporaryDir folder;
        const QString path = folder.filePath("reversed.net");
        const QString wide = folder.filePath("wide.net");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QTextStream out(&f);
            // Writes the inputs of patterns 3, 2 and 1, then their desired outputs in the same
            // order, one comma-separated row per pattern.
            out << "3,0,6,3\n";
            for (const auto* t : {&s.InputPatterns, &s.DesiredOutputs})
                for (int p = 3; p >= 1; --p)
                    for (int u = 1; u <= (t == &s.InputPatterns ? 6 : 3); ++u)
                        out << (*t)(u, p) << (u == (t == &s.InputPatterns ? 6 : 3) ? "\n" : ",");
            QFile w(wide);
            QVERIFY(w.open(QIODevice::WriteOnly));
            // Rows of seven inputs, which the refusal message names, against a memory with 6 input
            // units.
            w.write("3,0,7,1\n1,1,1,1,1,1,1\n1,1,1\n");
        }
        const std::vector<unsigned char> before = mnemra::testing::RecordBytes(mnemra::State());
        ScriptedDialogs dialogs;
        // The open dialog answers with the wrong-sized file first, then the good one.
        dialogs.openPaths = {wide, path};
        ExploreMemory m(mnemra::State());
        const QString trainingSse = m.get<QLabel>("FinalSseText")->text();
        QVERIFY2(trainingSse.contains(QStringLiteral("training file")), qPrintable(trainingSse));
        Click(m, "TestFile");
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QVERIFY(dialogs.messages[0].text.contains(QStringLiteral("wide.net has 7 input")));
        QVERIFY(!m.exploration()->OnTestSet());
        Click(m, "TestFile");
        // Still one message: the second load is accepted without a message box.
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QVERIFY(m.exploration()->OnTestSet());
        const QString testSse = m.get<QLabel>("FinalSseText")->text();
        QVERIFY2(testSse.contains(QStringLiteral("reversed.net")), qPrintable(testSse));
        // The same patterns: the same SSE of the final weights.
        QCOMPARE(testSse.section(QLatin1Char(':'), -1), trainingSse.section(QLatin1Char(':'), -1));
        // The test file is in reverse order, so test pattern 1 copies stored pattern 3.
        for (int q = 1; q <= 3; ++q) {
            Type(m, "PatternBox", QString::number(q));
            Click(m, "PatternOK");
            const auto nearest = m.exploration()->Present().nearest;
            QVERIFY(nearest.has_value());
            QCOMPARE(m.get<QLabel>("RecalledText")->text(),
                     QStringLiteral("recalled as pattern %1").arg(*nearest));
        }
        // The test set holds 3 patterns, so 4 is refused with a second message.
        Type(m, "PatternBox", "4");
        Click(m, "PatternOK");
        QCOMPARE(dialogs.messages.size(), std::size_t(2));
        Click(m, "TrainingFile");
        QVERIFY(!m.exploration()->OnTestSet());
        // Going back to the training file brings back the exact SSE text shown at the start.
        QCOMPARE(m.get<QLabel>("FinalSseText")->text(), trainingSse);
        QVERIFY(mnemra::testing::RecordBytes(mnemra::State()) == before);
    }

    void refusedBoxesSayWhyAndChangeNothing() {
        Trained(10, 4, 3);
        ScriptedDialogs dialogs;
        ExploreMemory m(mnemra::State());
        const std::vector<double> cue(m.exploration()->Cue().begin(), m.exploration()->Cue().end());
        const struct {
            const char* box;
            const char* text;
            const char* button;
            const char* says;
        } cases[] = {
            {"PatternBox", "4", "PatternOK", "Please enter a pattern number from 1 to 3."},
            {"CueAmountBox", "1.5", "PatternOK", "Please enter an amount from 0 to 1"},
            {"SeedBox", "-1", "PatternOK", "Please enter a seed"},
            {"InputUnitsBox", "11", "DamageWeights", "Please list input units from 1 to 10"},
            {"LevelsBox", "0:1", "DrawCurve", "Please enter the levels as first:last:step"},
            {"LevelsBox", "0:2:0.5", "DrawCurve", "1"},
            {"TrialsBox", "0", "DrawCurve", "Please enter a number of trials"},
            {"SaveCurveData", "", "SaveCurveData", "There is no curve yet"},
        };
        // Kind 3 is chosen so that DamageWeights depends on the input-units box alone, because the
        // amount box is disabled for it.
        Click(m, Member("WeightKind", 3));
        for (const auto& c : cases) {
            const QString name = QString::fromLatin1(c.box);
            QString was;
            // SaveCurveData has no line edit, so nothing is typed and the refusal comes from the
            // lack of a curve.
            if (auto* box = m.findChild<QLineEdit*>(name)) {
                was = box->text();
                box->setText(QString::fromLatin1(c.text));
            }
            // Each case must raise exactly one message, with no damage, no curve and an unchanged
            // cue afterwards.
            dialogs.messages.clear();
            Click(m, QString::fromLatin1(c.button));
            QCOMPARE(dialogs.messages.size(), std::size_t(1));
            QVERIFY2(dialogs.messages.front().text.contains(QString::fromLatin1(c.says)),
                     qPrintable(dialogs.messages.front().text));
            QVERIFY(!m.exploration()->WeightsDamaged());
            QVERIFY(m.curve().empty());
            QCOMPARE(std::vector<double>(m.exploration()->Cue().begin(), m.exploration()->Cue().end()), cue);
            // Puts the box's text back, so each later case is refused for its own box alone.
            if (auto* box = m.findChild<QLineEdit*>(name)) box->setText(was);
        }
    }
};

QTEST_MAIN(ExploreMemoryTest)
#include "test_explore_memory.moc"
