// The runs kept for comparison: their labels, the store's limits and exact copies, dropping runs
// of other sizes, where a run's epochs stand on the chart and the long CSV that reads back to
// the very doubles kept.
#include "kept_runs.h"

#include "csv_fields.h"

#include <QScopeGuard>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <limits>
#include <set>

using namespace charts;

namespace {

// Builds a kept run from a label and points, moving the points in; the default sizes are 3 inputs,
// 2 outputs and 4 patterns, the same sizes RunOf gives for the state in
// runOfCopiesTheHistoryExactly.
KeptRun Run(const QString& label, std::vector<mnemra::SsePoint> points, ProblemSizes sizes = {3, 2, 4}) {
    KeptRun run;
    run.label = label;
    run.points = std::move(points);
    run.sizes = sizes;
    return run;
}

} // namespace

class KeptRunsTest : public QObject {
    Q_OBJECT

private slots:
    void labels_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("epochs");
        QTest::addColumn<int>("diverged"); // -1: did not
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        // Rates print in their shortest form, so 1.0 reads "1" and 2.0 reads "2"; one epoch takes
        // the singular; a divergence replaces the epoch count; de_DE gives a decimal comma and no
        // group separator for 1500.
        QTest::newRow("delta") << "Delta" << 0.1 << 200 << -1 << "C"
                               << "Delta 0.1, 200 epochs";
        QTest::newRow("hebb one epoch") << "Hebb" << 1.0 << 1 << -1 << "C"
                                        << "Hebb 1, 1 epoch";
        QTest::newRow("small rate") << "Delta" << 0.002 << 500 << -1 << "C"
                                    << "Delta 0.002, 500 epochs";
        QTest::newRow("diverged") << "Delta" << 2.0 << 7 << 7 << "C"
                                  << "Delta 2, diverged at epoch 7";
        QTest::newRow("decimal comma") << "Delta" << 0.05 << 1500 << -1 << "de_DE"
                                       << "Delta 0,05, 1500 epochs";
    }
    void labels() {
        QFETCH(QString, rule);
        QFETCH(double, rate);
        QFETCH(int, epochs);
        QFETCH(int, diverged);
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        // The table's -1 becomes no divergence; any other value becomes the epoch of divergence.
        const std::optional<std::int32_t> at =
            diverged < 0 ? std::nullopt : std::optional<std::int32_t>(diverged);
        QCOMPARE(KeptRunLabel(rule.toStdString(), rate, epochs, at, QLocale(locale)), expected);
    }

    // The labels in German and French through the program's own translation files, as the chart
    // screen says them and Save Data writes them; the English words batch mode's --compare keeps
    // stay English whatever translation is installed.
    void labelsInTheStudentsLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("epochs");
        QTest::addColumn<int>("diverged"); // -1: did not
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("english");
        QTest::newRow("de epochs") << "de" << 1500 << -1 << "Delta 0,05, 1500 Epochen"
                                   << "Delta 0.05, 1500 epochs";
        QTest::newRow("de one epoch") << "de" << 1 << -1 << "Delta 0,05, 1 Epoche"
                                      << "Delta 0.05, 1 epoch";
        QTest::newRow("de diverged") << "de" << 7 << 7 << "Delta 0,05, divergiert in Epoche 7"
                                     << "Delta 0.05, diverged at epoch 7";
        QTest::newRow("fr epochs") << "fr" << 200 << -1 << "Delta 0,05, 200 époques"
                                   << "Delta 0.05, 200 epochs";
        QTest::newRow("fr one epoch") << "fr" << 1 << -1 << "Delta 0,05, 1 époque"
                                      << "Delta 0.05, 1 epoch";
        QTest::newRow("fr diverged") << "fr" << 7 << 7 << "Delta 0,05, a divergé à l'époque 7"
                                     << "Delta 0.05, diverged at epoch 7";
    }
    void labelsInTheStudentsLanguage() {
        QFETCH(QString, language);
        QFETCH(int, epochs);
        QFETCH(int, diverged);
        QFETCH(QString, expected);
        QFETCH(QString, english);
        QTranslator translator;
        // The translation file must load, or the test fails rather than quietly comparing English
        // words.
        QVERIFY(translator.load(QStringLiteral(MNEMRA_QM_DIR "/mnemra-razu_%1.qm").arg(language)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The guard removes the translator on every way out, including a failed QCOMPARE returning
        // early, so later tests see no German or French.
        const auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        // Language and country together, so that 0.05 prints as 0,05.
        const QLocale region(language == QLatin1String("de") ? QLocale::German : QLocale::French,
                             language == QLatin1String("de") ? QLocale::Germany : QLocale::France);
        const std::optional<std::int32_t> at =
            diverged < 0 ? std::nullopt : std::optional<std::int32_t>(diverged);
        QCOMPARE(KeptRunLabel("Delta", 0.05, epochs, at, region), expected);

        // Keep This Run and Save Data take the label the chart shows.
        mnemra::PublicStuff st;
        // The smallest state that yields a run: one SSE point. SSEHistory counts rows from 1, with
        // column 1 holding the epoch and column 2 the SSE.
        st.LearningRule = "Delta";
        st.LearningRate = 0.05;
        st.EpochCount = epochs;
        st.SSEPointCount = 1;
        st.SSEHistory(1, 1) = 0;
        st.SSEHistory(1, 2) = 2.5;
        const KeptRun run = RunOf(st, at, region);
        QCOMPARE(run.label, expected);
        // The label holds a comma, so it is written quoted; the single run is numbered 1.
        QCOMPARE(LongSseCsv({run}),
                 QStringLiteral("run,label,epoch,sse\n1,\"%1\",0,2.5\n").arg(expected).toUtf8());

        // With the English words and the C locale, the label ignores the installed translator and
        // keeps the decimal point.
        QCOMPARE(RunOf(st, at, QLocale::c(), KeptRunWordsInEnglish()).label, english);
    }

    // The run made from a state: its label from the settings, its points bit for bit.
    void runOfCopiesTheHistoryExactly() {
        mnemra::PublicStuff st;
        st.NumInputUnits = 3;
        st.NumOutputUnits = 2;
        st.NumPatterns = 4;
        st.LearningRule = "Delta";
        st.LearningRate = 0.1;
        st.EpochCount = 20;
        // Values that show any rounding in the copy: 0.1 + 0.2, which is not 0.3; the next double
        // above 1; and the smallest subnormal.
        const std::vector<double> sse = {4.25, 0.1 + 0.2, std::nextafter(1.0, 2.0), 5e-324};
        st.SSEPointCount = static_cast<std::int16_t>(sse.size());
        for (int n = 1; n <= static_cast<int>(sse.size()); ++n) {
            // Epochs 0, 5, 10, 15 in rows 1 to 4.
            st.SSEHistory(n, 1) = (n - 1) * 5;
            st.SSEHistory(n, 2) = sse[static_cast<std::size_t>(n - 1)];
        }
        const KeptRun run = RunOf(st, std::nullopt, QLocale::c());
        QCOMPARE(run.label, QStringLiteral("Delta 0.1, 20 epochs"));
        QCOMPARE(run.points.size(), sse.size());
        for (std::size_t n = 0; n < sse.size(); ++n) {
            QCOMPARE(run.points[n].epoch, double(n * 5));
            // An exact == because QCOMPARE on doubles allows a fuzzy match.
            QVERIFY(run.points[n].sse == sse[n]);
        }
        QVERIFY(run.sizes == (ProblemSizes{3, 2, 4}));
        QVERIFY(!run.divergedAt);
        // The 21 converts to an optional divergence epoch, and the label names it in place of the
        // epoch count.
        const KeptRun diverged = RunOf(st, 21, QLocale::c());
        QCOMPARE(diverged.label, QStringLiteral("Delta 0.1, diverged at epoch 21"));
        QCOMPARE(diverged.divergedAt.value_or(0), 21);
    }

    void storeKeepsRemovesAndRenames() {
        KeptRunStore store;
        // A run with no points is refused.
        QVERIFY(!store.keep(Run("empty", {})));
        // Each run's one SSE equals its index, so later checks can tell which run ended up where.
        for (int n = 0; n < KeptRunStore::MaxRuns; ++n)
            QVERIFY(store.keep(Run(QString::number(n), {{0, double(n)}})));
        QVERIFY(store.full());
        // At MaxRuns the store refuses more, and its size stays the same.
        QVERIFY(!store.keep(Run("ninth", {{0, 9}})));
        QCOMPARE(store.size(), KeptRunStore::MaxRuns);

        // Indices out of range are refused at both ends.
        QVERIFY(!store.remove(-1));
        QVERIFY(!store.remove(KeptRunStore::MaxRuns));
        // Removing index 2 shifts the later runs down, so run "3" now stands at index 2.
        QVERIFY(store.remove(2));
        QCOMPARE(store.size(), KeptRunStore::MaxRuns - 1);
        QCOMPARE(store.runs()[2].label, QStringLiteral("3"));
        QCOMPARE(store.runs()[2].points.front().sse, 3.0);

        // Rename trims blanks at both ends.
        QVERIFY(store.rename(0, QStringLiteral("  Hebb at rate 0.1 ")));
        QCOMPARE(store.runs()[0].label, QStringLiteral("Hebb at rate 0.1"));
        // Blanks only keep the label there was.
        QVERIFY(store.rename(0, QStringLiteral("   ")));
        QCOMPARE(store.runs()[0].label, QStringLiteral("Hebb at rate 0.1"));
        // Renaming a missing index returns false.
        QVERIFY(!store.rename(99, QStringLiteral("x")));
    }

    void dropUnlike_data() {
        QTest::addColumn<int>("inputs");
        QTest::addColumn<int>("outputs");
        QTest::addColumn<int>("patterns");
        QTest::addColumn<int>("dropped");
        QTest::addColumn<QString>("note");
        // The store holds two runs of sizes {3, 2, 4} and one of {4, 2, 4}; each row gives the new
        // sizes, the number of runs that differ from them, and the note, singular for one.
        QTest::newRow("sizes of two runs")
            << 3 << 2 << 4 << 1 << "1 kept run was dropped: the new problem has other sizes.";
        QTest::newRow("sizes of one run")
            << 4 << 2 << 4 << 2 << "2 kept runs were dropped: the new problem has other sizes.";
        QTest::newRow("other patterns")
            << 3 << 2 << 5 << 3 << "3 kept runs were dropped: the new problem has other sizes.";
        QTest::newRow("other outputs")
            << 3 << 1 << 4 << 3 << "3 kept runs were dropped: the new problem has other sizes.";
    }
    void dropUnlike() {
        QFETCH(int, inputs);
        QFETCH(int, outputs);
        QFETCH(int, patterns);
        QFETCH(int, dropped);
        QFETCH(QString, note);
        KeptRunStore store;
        store.keep(Run("a", {{0, 1}}, {3, 2, 4}));
        store.keep(Run("b", {{0, 1}}, {3, 2, 4}));
        store.keep(Run("c", {{0, 1}}, {4, 2, 4}));
        // dropUnlike returns how many runs it removed, and only runs of exactly the new sizes
        // remain.
        QCOMPARE(store.dropUnlike({inputs, outputs, patterns}), dropped);
        QCOMPARE(store.size(), 3 - dropped);
        for (const KeptRun& run : store.runs())
            QVERIFY(run.sizes == (ProblemSizes{inputs, outputs, patterns}));
        QCOMPARE(DroppedRunsNote(dropped, QLocale::c()), note);
        // With nothing dropped the note is empty, whatever the default locale.
        QVERIFY(DroppedRunsNote(0).isEmpty());
    }

    void epochPosition_data() {
        QTest::addColumn<QList<double>>("rows");
        QTest::addColumn<double>("epoch");
        QTest::addColumn<double>("position");
        // Rows holds the printouts' epochs, and the position is a fractional row: 15 lies halfway
        // between rows 1 and 2, so 1.5.
        const QList<double> tens = {0, 10, 20, 30};
        QTest::newRow("on a row") << tens << 20.0 << 2.0;
        QTest::newRow("between rows") << tens << 15.0 << 1.5;
        // Past the end, the last step carries on: 3 + (50 - 30) / 10 = 5; before the first, 0 + (0
        // - 10) / 10 = -1.
        QTest::newRow("beyond the last") << tens << 50.0 << 5.0;
        QTest::newRow("before the first") << QList<double>{10, 20} << 0.0 << -1.0;
        // The last step here is 5, so 30 lies at 3 + (30 - 25) / 5 = 4.
        QTest::newRow("uneven last step") << QList<double>{0, 10, 20, 25} << 30.0 << 4.0;
        // With one row or none there is no step, and the epoch is its own position.
        QTest::newRow("one row") << QList<double>{0} << 3.0 << 3.0;
        QTest::newRow("no row") << QList<double>{} << 3.0 << 3.0;
        QTest::newRow("every epoch") << QList<double>{0, 1, 2} << 7.0 << 7.0;
    }
    void epochPosition() {
        QFETCH(QList<double>, rows);
        QFETCH(double, epoch);
        QFETCH(double, position);
        QCOMPARE(EpochPosition(std::vector<double>(rows.begin(), rows.end()), epoch), position);
    }

    // Every number reads back to the double kept, whatever it is; labels keep their commas and
    // quotes; runs are numbered in order.
    void longCsvReadsBack() {
        // The smallest subnormal, 1e308 and the double just below 1 test the limits of writing a
        // double as text.
        const double tiny = std::numeric_limits<double>::denorm_min();
        const std::vector<KeptRun> runs = {
            Run(QStringLiteral("Delta 0.1, 200 epochs"), {{0, 4.25}, {10, 0.1 + 0.2}, {20, tiny}}),
            Run(QStringLiteral("said \"Hebb\", twice"), {{0, 1e308}, {1, std::nextafter(1.0, 0.0)}}),
        };
        const QByteArray csv = LongSseCsv(runs);
        QVERIFY(csv.endsWith('\n'));
        QVERIFY(!csv.contains('\r'));
        // Splitting on the final newline leaves an empty last element, which is dropped.
        QList<QByteArray> lines = csv.split('\n');
        lines.removeLast();
        QCOMPARE(lines.front(), QByteArray("run,label,epoch,sse"));
        // A header, then one line for each point: 3 for the first run and 2 for the second.
        QCOMPARE(lines.size(), 1 + 3 + 2);
        int line = 1;
        for (std::size_t r = 0; r < runs.size(); ++r)
            for (const mnemra::SsePoint point : runs[r].points) {
                // CsvFields undoes the quoting, so the label with commas and doubled quotes must
                // come back whole.
                const QStringList fields = CsvFields(QString::fromUtf8(lines[line++]));
                QCOMPARE(fields.size(), 4);
                QCOMPARE(fields[0], QString::number(r + 1));
                QCOMPARE(fields[1], runs[r].label);
                // strtod reads the text back, and == demands the very double that was kept.
                QVERIFY(std::strtod(fields[2].toLatin1().constData(), nullptr) == point.epoch);
                QVERIFY(std::strtod(fields[3].toLatin1().constData(), nullptr) == point.sse);
            }
        // With no runs, only the header is written.
        QCOMPARE(LongSseCsv({}), QByteArray("run,label,epoch,sse\n"));
    }

    void paletteTellsEveryRunApart() {
        // If all MaxRuns colours land in the set, no two runs share a colour.
        std::set<QRgb> colours;
        for (int n = 0; n < KeptRunStore::MaxRuns; ++n) {
            const QColor colour = KeptRunColour(n);
            colours.insert(colour.rgb());
            // Apart from the bars' light grey fill.
            QVERIFY(colour != QColor(200, 200, 200));
        }
        QCOMPARE(int(colours.size()), KeptRunStore::MaxRuns);
        // The first run's colour is fixed.
        QCOMPARE(KeptRunColour(0), QColor(230, 159, 0));
    }
};

QTEST_MAIN(KeptRunsTest)
#include "test_kept_runs.moc"
