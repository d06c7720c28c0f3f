// Printing the probe text and the chart through the same code path as the default printer,
// into a PDF file that poppler reads back; and what the student hears when there is no printer.
#include "plot_sse_data.h"
#include "print_target.h"
#include "probe_network.h"
#include "scripted_dialogs.h"

#include "dialogs.h"
#include "network_state.h"
#include "print_job.h"
#include "problem_setup.h"

#include <QChartView>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <tuple>

using results::PlotSSEdata;
using results::ProbeNetwork;

namespace {

void TinyNetwork() {
    mnemra::State() = mnemra::PublicStuff();
    mnemra::PublicStuff& st = mnemra::State();
    mnemra::testing::SetPatterns(st, {{1, 0}, {0, 1}}, {{0.5, 0}, {0, -0.25}});
    st.RebuildNetwork();
    st.Connections(1, 1).Weight = 0.5;
    st.TrainingFileName = "tiny.net";
    st.SSEPointCount = 11;
    for (int n = 1; n <= 11; ++n) {
        st.SSEHistory(n, 1) = (n - 1) * 10;
        st.SSEHistory(n, 2) = 12.0 / n;
    }
}

// n input and n output units; input i of pattern 1 is i/100, the weights pass it straight
// through, and the desired output k is -k/100, so every value of a line differs from the next.
void WideNetwork(int n) {
    mnemra::State() = mnemra::PublicStuff();
    mnemra::PublicStuff& st = mnemra::State();
    mnemra::testing::SetPatterns(
        st, n, n, 1, [](int i, int) { return i / 100.0; }, [](int k, int) { return -k / 100.0; });
    st.RebuildNetwork();
    for (int i = 1; i <= n; ++i)
        st.Connections(i, i).Weight = 1;
    st.TrainingFileName = "wide.net";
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

struct PlacedWord {
    QString text;
    int page;
    double xMin, yMin, xMax, yMax;
};

// Every word of every page with its box in points, in reading order, and the pages' widths.
std::vector<PlacedWord> AllWords(const QString& pdf, std::vector<double>* pageWidths = nullptr) {
    std::vector<PlacedWord> words;
    const QString html = Run("pdftotext", {"-bbox", pdf, "-"});
    static const QRegularExpression box(
        R"re(xMin="([^"]*)" yMin="([^"]*)" xMax="([^"]*)" yMax="([^"]*)">([^<]*)<)re");
    const QStringList pages = html.split(QStringLiteral("<page width=\""));
    for (qsizetype page = 1; page < pages.size(); ++page) {
        if (pageWidths) pageWidths->push_back(pages[page].section(QLatin1Char('"'), 0, 0).toDouble());
        for (auto it = box.globalMatch(pages[page]); it.hasNext();) {
            const auto m = it.next();
            words.push_back({m.captured(5), int(page - 1), m.captured(1).toDouble(), m.captured(2).toDouble(),
                             m.captured(3).toDouble(), m.captured(4).toDouble()});
        }
    }
    // Line by line, left to right: pdftotext's own order follows the columns it finds.
    std::stable_sort(words.begin(), words.end(), [](const PlacedWord& a, const PlacedWord& b) {
        return std::make_tuple(a.page, std::lround(a.yMin), a.xMin) <
               std::make_tuple(b.page, std::lround(b.yMin), b.xMin);
    });
    return words;
}

// The first such word in reading order, or the last.
const PlacedWord* Find(const std::vector<PlacedWord>& words, const QString& text, bool last = false) {
    const PlacedWord* found = nullptr;
    for (const PlacedWord& w : words)
        if (w.text == text && (!found || last)) found = &w;
    return found;
}

// Where the chart's own text item with this text stands in the chart view, in pixels.
QRectF OnScreen(QChartView* view, const QString& text) {
    for (QGraphicsItem* item : view->scene()->items()) {
        auto* t = dynamic_cast<QGraphicsTextItem*>(item);
        if (t && t->isVisible() && t->toPlainText() == text)
            return view->mapFromScene(t->sceneBoundingRect()).boundingRect();
    }
    return {};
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
        shell::testing::SetPrintTarget([file](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        });
    }
    void cleanup() {
        shell::testing::SetPrintTarget({});
        shell::testing::SetDefaultPrinterLookup({});
    }

    void probePrintsHeadingThenBlocks() {
        shell::testing::ScriptedDialogs dialogs;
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

    // A line wider than the paper goes on in further lines, indented to the first value
    // column, with every value whole and on the columns of the line it continues.
    void probePrintoutKeepsEveryValue_data() {
        QTest::addColumn<int>("units");
        QTest::newRow("4 values a line") << 4;
        QTest::newRow("8 values a line") << 8;
        QTest::newRow("200 values a line") << 200;
    }
    void probePrintoutKeepsEveryValue() {
        QFETCH(int, units);
        WideNetwork(units);
        shell::testing::ScriptedDialogs dialogs;
        ProbeNetwork probe;
        probe.PatternOK_Click();
        probe.PrintResults_Click();
        QVERIFY(dialogs.messages.empty());

        std::vector<double> pageWidths;
        const std::vector<PlacedWord> words = AllWords(pdf_, &pageWidths);
        QVERIFY(!pageWidths.empty());
        QStringList printed;
        for (const PlacedWord& w : words)
            printed << w.text;
        const QString text =
            QStringLiteral("Results Of Testing Distributed Memory On wide.net\n") + probe.ResultsTextValue();
        QCOMPARE(printed, text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts));

        // Nothing beyond the right margin; each value on a column of the first one's grid.
        static const QRegularExpression value("^[+-]\\d*\\.\\d\\d$");
        std::vector<const PlacedWord*> values;
        for (const PlacedWord& w : words) {
            QVERIFY2(w.xMax <= pageWidths[w.page] - MarginPoints + 0.5,
                     qPrintable(QString("%1 ends at %2").arg(w.text).arg(w.xMax)));
            if (value.match(w.text).hasMatch()) values.push_back(&w);
        }
        QCOMPARE(int(values.size()), 4 * units);
        const double first = values[0]->xMin, tab = values[1]->xMin - values[0]->xMin;
        QVERIFY(tab > 0);
        int continued = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double column = (values[i]->xMin - first) / tab;
            QVERIFY2(column > -0.02 && std::abs(column - std::round(column)) < 0.02,
                     qPrintable(QString("%1 at %2").arg(values[i]->text).arg(values[i]->xMin)));
            if (i > 0 && values[i]->yMin > values[i - 1]->yMin + 1 && i % units != 0) {
                ++continued;
                QVERIFY2(std::abs(column) < 0.02, qPrintable(values[i]->text)); // the continuation's indent
            }
        }
        QCOMPARE(continued > 0, units > 8);
    }

    // Text the student typed into the window without tabs: a long sentence breaks between
    // words, a word wider than the paper between characters; nothing is lost.
    void typedTextWiderThanThePageIsKept() {
        shell::testing::ScriptedDialogs dialogs;
        ProbeNetwork probe;
        QString sentence, word;
        for (int n = 1; n <= 60; ++n)
            sentence += QStringLiteral("word%1 ").arg(n);
        for (int n = 0; n < 250; ++n)
            word += QChar('a' + n % 26);
        probe.get<QPlainTextEdit>("ResultsText")->setPlainText(sentence.trimmed() + "\n" + word);
        probe.PrintResults_Click();
        QVERIFY(dialogs.messages.empty());
        std::vector<double> pageWidths;
        const auto words = AllWords(pdf_, &pageWidths);
        QString printed;
        QStringList sentenceWords;
        for (const PlacedWord& w : words) {
            QVERIFY2(w.xMax <= pageWidths[w.page] - MarginPoints + 0.5, qPrintable(w.text));
            if (w.text.startsWith("word"))
                sentenceWords << w.text;
            else if (w.text.startsWith("abc") || !printed.isEmpty())
                printed += w.text;
        }
        QCOMPARE(sentenceWords, sentence.split(' ', Qt::SkipEmptyParts));
        QCOMPARE(printed, word);
    }

    void emptyWindowPrintsOnlyTheHeading() {
        ProbeNetwork probe;
        probe.PrintResults_Click();
        QCOMPARE(Run("pdftotext", {"-layout", pdf_, "-"}).simplified(),
                 QStringLiteral("Results Of Testing Distributed Memory On tiny.net"));
    }

    void chartPrintsItsPictureAndLeavesItOnTheClipboard() {
        shell::testing::ScriptedDialogs dialogs;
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
        // The chart is drawn into the printer, not pasted as a picture: no image on the page,
        // its texts are text.
        const QStringList rows = Run("pdfimages", {"-list", pdf_}).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 2); // the two header rows only
        const auto words = AllWords(pdf_);
        const PlacedWord* title = Find(words, "Total");
        const PlacedWord* sweeps = Find(words, "Sweeps", true); // the axis title's, below the title's
        const PlacedWord* sse = Find(words, "SSE");
        QVERIFY(title && sweeps && sse);
        QVERIFY(Find(words, "Network"));

        // Below the blank line, at the size it has on the screen: every text stands where it
        // stands in the window, a point for every 1/72 inch of the screen.
        const double ptPerPixelX = 72.0 / plot.chartView()->logicalDpiX();
        const double ptPerPixelY = 72.0 / plot.chartView()->logicalDpiY();
        const QRectF titleOnScreen =
            OnScreen(plot.chartView(), "Total Sum Of Squared Error As A Function Of Training Sweeps");
        const QRectF sweepsOnScreen = OnScreen(plot.chartView(), "Sweeps Of Training");
        QVERIFY(titleOnScreen.isValid() && sweepsOnScreen.isValid());
        const double top = title->yMin - titleOnScreen.top() * ptPerPixelY;
        const double left = title->xMin - titleOnScreen.left() * ptPerPixelX;
        QFont blankLineFont(QStringLiteral("Liberation Sans"), 10);
        const double blankLine = QFontMetricsF(blankLineFont).lineSpacing() * 72.0 / 96.0;
        QVERIFY2(
            std::abs(top - (MarginPoints + blankLine)) < 4,
            qPrintable(
                QString("chart top at %1, margin %2, line %3").arg(top).arg(MarginPoints).arg(blankLine)));
        QVERIFY2(std::abs(left - MarginPoints) < 4, qPrintable(QString("chart left at %1").arg(left)));
        QVERIFY2(std::abs((sweeps->yMin - title->yMin) -
                          (sweepsOnScreen.top() - titleOnScreen.top()) * ptPerPixelY) < 3,
                 qPrintable(QString("sweeps %1, title %2").arg(sweeps->yMin).arg(title->yMin)));
        QVERIFY2(std::abs((sweeps->xMin - title->xMin) -
                          (sweepsOnScreen.left() - titleOnScreen.left()) * ptPerPixelX) < 3,
                 qPrintable(QString("sweeps %1, title %2").arg(sweeps->xMin).arg(title->xMin)));
        // The whole chart is on the page, inside the margins.
        const QRect twips = plot.twipsRect("SSEgraph");
        QVERIFY(top + twips.height() / 20.0 < 842 - MarginPoints);
    }

    // 2000 bars on paper are as wide as on the screen, a screen pixel each at the least: the
    // tall first bar (the untrained network) stands out as it does in the window.
    void thinBarsPrintAsWideAsOnTheScreen() {
        mnemra::PublicStuff& st = mnemra::State();
        st.SSEPointCount = 2000;
        for (int n = 1; n <= 2000; ++n) {
            st.SSEHistory(n, 1) = n - 1;
            st.SSEHistory(n, 2) = n == 1 ? 50000 : 10;
        }
        shell::testing::ScriptedDialogs dialogs;
        PlotSSEdata plot;
        plot.show();
        QApplication::processEvents();
        plot.PrintThisGraph_Click();
        QVERIFY(dialogs.messages.empty());
        // At 4 dots a point a screen pixel (3/4 point at 96 dpi) is 3 dots wide.
        const QString png = dir_.filePath("bars");
        QVERIFY(QProcess::execute("pdftoppm", {"-r", "288", "-gray", "-png", "-singlefile", pdf_, png}) == 0);
        const QImage page(png + ".png");
        QVERIFY(!page.isNull());
        // Where the plot lies on paper: the chart's corner (from where its title stands, as on
        // the screen) plus the plot's place in the window, a point for every 4/3 pixel.
        const auto words = AllWords(pdf_);
        const PlacedWord* title = Find(words, "Total");
        const QRectF titleOnScreen =
            OnScreen(plot.chartView(), "Total Sum Of Squared Error As A Function Of Training Sweeps");
        QVERIFY(title && titleOnScreen.isValid());
        const double perPixel = 72.0 / plot.chartView()->logicalDpiX();
        const QPointF corner(title->xMin - titleOnScreen.left() * perPixel,
                             title->yMin - titleOnScreen.top() * perPixel);
        const QRectF area = plot.chart()->plotArea();
        // A quarter down the plot only the first bar reaches: the widest dark run there.
        const int y = static_cast<int>((corner.y() + (area.top() + area.height() / 4) * perPixel) * 4);
        int widest = 0, run = 0;
        for (int x = static_cast<int>((corner.x() + area.left() * perPixel) * 4) + 2;
             x < static_cast<int>((corner.x() + area.right() * perPixel) * 4); ++x) {
            run = qGray(page.pixel(x, y)) < 235 ? run + 1 : 0;
            widest = std::max(widest, run);
        }
        QVERIFY2(widest >= 3, qPrintable(QString("the first bar is %1 dots wide").arg(widest)));
    }

    void noPrinterIsSaid_data() {
        QTest::addColumn<bool>("chart");
        QTest::newRow("probe") << false;
        QTest::newRow("chart") << true;
    }
    void noPrinterIsSaid() {
        QFETCH(bool, chart);
        shell::testing::SetPrintTarget({});
        shell::testing::SetDefaultPrinterLookup([] { return QPrinterInfo(); });
        shell::testing::ScriptedDialogs dialogs;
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
        shell::testing::SetPrintTarget([](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName("/nonexistent-dir/for/sure/out.pdf");
        });
        shell::testing::ScriptedDialogs dialogs;
        ProbeNetwork probe;
        probe.PrintResults_Click();
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].icon, shell::Icon::Warning);
        QVERIFY(dialogs.messages[0].text.contains("nothing was printed"));
    }
};

QTEST_MAIN(PrintTest)
#include "test_print.moc"
