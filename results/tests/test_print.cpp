// Printing the probe text and the chart through the same code path as the default printer,
// into a PDF file that poppler reads back; and what the student hears when there is no printer.
#include "plot_sse_data.h"
#include "probe_network.h"

#include "dialogs.h"
#include "network_state.h"
#include "print_job.h"

#include <QChartView>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using results::PlotSSEdata;
using results::ProbeNetwork;

namespace {

void TinyNetwork() {
    mnemra::State() = mnemra::PublicStuff();
    mnemra::PublicStuff& st = mnemra::State();
    st.NumInputUnits = 2;
    st.NumOutputUnits = 2;
    st.NumPatterns = 2;
    st.InputPatterns.Allocate(2, 2);
    st.DesiredOutputs.Allocate(2, 2);
    st.InputPatterns(1, 1) = 1;
    st.InputPatterns(2, 2) = 1;
    st.DesiredOutputs(1, 1) = 0.5;
    st.DesiredOutputs(2, 2) = -0.25;
    st.RebuildNetwork();
    st.Connections(1, 1).Weight = 0.5;
    st.TrainingFileName = "tiny.net";
    st.SSEPointCount = 11;
    for (int n = 1; n <= 11; ++n) {
        st.SSEHistory(n, 1) = (n - 1) * 10;
        st.SSEHistory(n, 2) = 12.0 / n;
    }
}

QString Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Word {
    QString text;
    double yMin;
};

// Every word of the first page with its top edge, in reading order.
std::vector<Word> Words(const QString& pdf) {
    std::vector<Word> words;
    const QString html = Run("pdftotext", {"-bbox", "-l", "1", pdf, "-"});
    static const QRegularExpression word(R"re(<word xMin="[^"]*" yMin="([^"]*)"[^>]*>([^<]*)</word>)re");
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(2), m.captured(1).toDouble()});
    }
    return words;
}

double TopOf(const std::vector<Word>& words, const QString& text, int occurrence = 0) {
    for (const Word& w : words)
        if (w.text == text && occurrence-- == 0) return w.yMin;
    return -1;
}

// The font of every piece of text on the first page, as "mono 10 bold": Courier (or its
// metric twin) or not, size in points, bold or not.
QHash<QString, QString> TextFonts(const QString& pdf) {
    const QString xml = Run("pdftohtml", {"-xml", "-i", "-zoom", "1", "-stdout", "-f", "1", "-l", "1", pdf});
    static const QRegularExpression fontDef(R"re(<fontspec id="(\d+)" size="([^"]*)" family="([^"]*)")re");
    static const QRegularExpression text(R"re(<text [^>]*font="(\d+)">(<b>)?([^<]*))re");
    QHash<QString, QString> fontDefs, fonts;
    for (auto it = fontDef.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        const bool mono = m.captured(3).contains("Mono") || m.captured(3).contains("Courier");
        fontDefs[m.captured(1)] = (mono ? "mono " : "proportional ") + m.captured(2);
    }
    for (auto it = text.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        if (!fonts.contains(m.captured(3)))
            fonts[m.captured(3)] = fontDefs.value(m.captured(1)) + (m.captured(2).isEmpty() ? "" : " bold");
    }
    return fonts;
}

constexpr double MarginPoints = 72.0 * 10 / 25.4; // 10 mm

} // namespace

class PrintTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString pdf_;

private slots:
    void init() {
        TinyNetwork();
        pdf_ = dir_.filePath(QStringLiteral("%1.pdf").arg(QTest::currentTestFunction()));
        QFile::remove(pdf_);
        const QString file = pdf_;
        shell::PrintJob::SetTarget([file](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        });
    }
    void cleanup() {
        shell::PrintJob::SetTarget({});
        shell::PrintJob::SetDefaultPrinterLookup({});
    }

    void probePrintsHeadingThenBlocks() {
        shell::ScriptedDialogs dialogs;
        ProbeNetwork probe;
        probe.get<QPushButton>("PatternOK")->click();
        probe.get<QLineEdit>("PatternBox")->setText("2");
        probe.get<QPushButton>("PatternOK")->click();
        probe.get<QPushButton>("PrintResults")->click();
        QVERIFY(dialogs.messages.empty());

        // The lines in order, block of pattern 2 first.
        QStringList lines = Run("pdftotext", {"-layout", pdf_, "-"}).split(QLatin1Char(0x0A));
        for (QString& l : lines)
            l = l.simplified();
        lines.removeAll(QString());
        const QStringList expected = {"Results Of Testing Distributed Memory On tiny.net",
                                      "Pattern: 2 +.00 +1.00",
                                      "---------------",
                                      "Response (A): +.00 +.00",
                                      "Desired (D): +.00 -.25",
                                      "Error (D-A): +.00 -.25",
                                      "=============================================",
                                      "Pattern: 1 +1.00 +.00",
                                      "---------------",
                                      "Response (A): +.50 +.00",
                                      "Desired (D): +.50 +.00",
                                      "Error (D-A): +.00 +.00",
                                      "============================================="};
        QCOMPARE(lines.mid(0, expected.size()), expected);
        QCOMPARE(lines.size(), expected.size());

        // An empty line above the heading, one between heading and text, each line below the last.
        const auto words = Words(pdf_);
        const double heading = TopOf(words, "Results"), first = TopOf(words, "Pattern:"),
                     second = TopOf(words, "---------------");
        QVERIFY(heading > 0 && first > 0 && second > first);
        const double line = second - first;
        QVERIFY2(std::abs((heading - MarginPoints) - line) < 0.35 * line,
                 qPrintable(QString("heading at %1, line %2").arg(heading).arg(line)));
        QVERIFY2(std::abs((first - heading) - 2 * line) < 0.2 * line,
                 qPrintable(QString("heading %1, first %2, line %3").arg(heading).arg(first).arg(line)));
        QVERIFY(TopOf(words, "Pattern:", 1) > TopOf(words, "Error", 0));

        // Courier 10 throughout, bold for the heading only.
        const auto fonts = TextFonts(pdf_);
        QCOMPARE(fonts.value("Results Of Testing Distributed Memory On tiny.net"),
                 QStringLiteral("mono 10 bold"));
        QCOMPARE(fonts.value("---------------"), QStringLiteral("mono 10"));
        QCOMPARE(fonts.value("============================================="), QStringLiteral("mono 10"));
    }

    void emptyWindowPrintsOnlyTheHeading() {
        ProbeNetwork probe;
        probe.PrintResults_Click();
        QCOMPARE(Run("pdftotext", {"-layout", pdf_, "-"}).simplified(),
                 QStringLiteral("Results Of Testing Distributed Memory On tiny.net"));
    }

    void chartPrintsItsPictureAndLeavesItOnTheClipboard() {
        shell::ScriptedDialogs dialogs;
        QGuiApplication::clipboard()->setText("something else");
        PlotSSEdata plot;
        plot.show();
        plot.get<QPushButton>("PrintThisGraph")->click();
        QVERIFY(dialogs.messages.empty());
        const QImage onClipboard = QGuiApplication::clipboard()->image();
        QCOMPARE(onClipboard.size(), plot.chartView()->size());
        // The picture is the chart: its title bar region is white and it holds the bar grey.
        QVERIFY(onClipboard.pixelColor(2, 2) == QColor(Qt::white));
        bool grey = false;
        for (int x = 0; x < onClipboard.width() && !grey; ++x)
            grey = onClipboard.pixelColor(x, onClipboard.height() * 3 / 4) == QColor(200, 200, 200);
        QVERIFY(grey);
        // One picture on the page, at the chart's own pixel size.
        const QStringList rows = Run("pdfimages", {"-list", pdf_}).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 3); // two header rows, one image
        const QStringList cols = rows[2].simplified().split(' ');
        QCOMPARE(cols[3].toInt(), onClipboard.width());
        QCOMPARE(cols[4].toInt(), onClipboard.height());
        // At the page's corner (where the blank line stands), at the chart's own size: its
        // design rectangle in points (20 twips each).
        static const QRegularExpression image(
            R"re(<image top="(\d+)" left="(\d+)" width="(\d+)" height="(\d+)")re");
        const auto placed =
            image.match(Run("pdftohtml", {"-xml", "-zoom", "1", "-stdout", "-f", "1", "-l", "1", pdf_}));
        QVERIFY(placed.hasMatch());
        const QRect twips = plot.twipsRect("SSEgraph");
        QVERIFY(std::abs(placed.captured(1).toInt() - MarginPoints) <= 1);
        QVERIFY(std::abs(placed.captured(2).toInt() - MarginPoints) <= 1);
        QVERIFY(std::abs(placed.captured(3).toInt() - twips.width() / 20.0) <= 2);
        QVERIFY(std::abs(placed.captured(4).toInt() - twips.height() / 20.0) <= 2);
    }

    void noPrinterIsSaid_data() {
        QTest::addColumn<bool>("chart");
        QTest::newRow("probe") << false;
        QTest::newRow("chart") << true;
    }
    void noPrinterIsSaid() {
        QFETCH(bool, chart);
        shell::PrintJob::SetTarget({});
        shell::PrintJob::SetDefaultPrinterLookup([] { return QPrinterInfo(); });
        shell::ScriptedDialogs dialogs;
        if (chart) {
            PlotSSEdata plot;
            plot.PrintThisGraph_Click();
            QVERIFY(!QGuiApplication::clipboard()->image().isNull());
        } else {
            ProbeNetwork probe;
            probe.PrintResults_Click();
        }
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].icon, shell::Icon::Warning);
        QVERIFY(dialogs.messages[0].text.contains("No printer is installed"));
        QVERIFY(!QFile::exists(pdf_));
    }

    void failingJobIsSaid() {
        // A file that cannot be written stands for a printer that refuses the job.
        shell::PrintJob::SetTarget([](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName("/nonexistent-dir/for/sure/out.pdf");
        });
        shell::ScriptedDialogs dialogs;
        ProbeNetwork probe;
        probe.PrintResults_Click();
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].icon, shell::Icon::Warning);
        QVERIFY(dialogs.messages[0].text.contains("nothing was printed"));
    }
};

QTEST_MAIN(PrintTest)
#include "test_print.moc"
