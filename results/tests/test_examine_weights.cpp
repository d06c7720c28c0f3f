// The weight view: its design, the pattern chooser's checks, the status line under the mouse and
// the keyboard cursor, the drawing (colours and shapes, blocks for large networks), following a
// run while it goes on, and its printout.
#include "examine_weights.h"
#include "hinton_geometry.h"
#include "print_target.h"
#include "scripted_dialogs.h"

#include "controls.h"
#include "dialogs.h"
#include "least_squares.h"
#include "memory.h"
#include "network_state.h"
#include "number_text.h"
#include "print_job.h"
#include "problem.h"
#include "problem_setup.h"
#include "run_follower.h"
#include "training_progress.h"
#include "weight_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using results::ExamineWeights;
using shell::testing::ScriptedDialogs;
using widgets::WeightView;

namespace {

// outputs x inputs, patterns p: input i of pattern p is (i == p) - 0.5 * (i == p + 1), desired
// output k of pattern p is (k + p) % 3 - 1; weight (k, i) is 0.1 * k - 0.05 * i.
void Network(int outputs, int inputs, int patterns) {
    mnemra::PublicStuff& s = mnemra::State();
    s = mnemra::PublicStuff();
    mnemra::testing::SetPatterns(
        s, inputs, outputs, patterns, [](int i, int p) { return (i == p) - 0.5 * (i == p + 1); },
        [](int k, int p) { return (k + p) % 3 - 1; });
    s.RebuildNetwork();
    for (int k = 1; k <= outputs; ++k)
        for (int i = 1; i <= inputs; ++i)
            s.Connections(k, i).Weight = 0.1 * k - 0.05 * i;
    s.TrainingFileName = "weights.net";
}

int CountColour(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

} // namespace

class ExamineWeightsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { Network(3, 4, 2); }

    void screenAsDesigned() {
        ExamineWeights form;
        QCOMPARE(form.objectName(), QStringLiteral("ExamineWeights"));
        QCOMPARE(form.windowTitle(),
                 QStringLiteral("Distributed Memory Program -- Examine The Connection Weights"));
        QCOMPARE(form.clientWidthTwips(), 10650);
        QCOMPARE(form.clientHeightTwips(), 9090);
        QCOMPARE(form.twipsRect("WeightPicture"), QRect(255, 1380, 10140, 6180));
        QCOMPARE(form.get<QLineEdit>("PatternBox")->text(), QStringLiteral("1"));
        QCOMPARE(form.get<shell::UpDown>("PatternUpDown")->maximum(), 2);
        QCOMPARE(form.get<QPushButton>("PrintWeights")->text(), QStringLiteral("Print The Weights"));
        QCOMPARE(form.get<QPushButton>("Command2")->text(), QStringLiteral("Close Form"));
        QCOMPARE(form.get<QPushButton>("PrintWeights")->accessibleName(),
                 QStringLiteral("Print The Weights"));
        QCOMPARE(form.view()->pattern(), 1);
        form.show();
        QVERIFY(!form.horFormScroll()->isVisible());
        // Every control stays inside the client area.
        for (const QString& name : form.controlNames()) {
            const QRect r = form.twipsRect(name);
            QVERIFY2(r.right() <= 10650 && r.bottom() <= 9090 && r.left() >= 0, qPrintable(name));
        }
    }

    void drawsTheMatrixAndThePattern() {
        ExamineWeights form;
        WeightView* view = form.view();
        // One row per input unit, as the report's weight table.
        QCOMPARE(view->layout().cellsDown, 4);
        QCOMPARE(view->layout().cellsAcross, 3);
        QVERIFY(!view->layout().aggregated());
        QCOMPARE(view->scale(), 0.3 - 0.05); // the largest |weight|, output 3 input 1
        QCOMPARE(view->cells()[0].value, 0.1 - 0.05);
        QCOMPARE(view->cells()[9].value, 0.1 - 0.2); // input 4, output 1
        // Pattern 1: inputs 1, -0.5, 0, 0; response k = w(k,1) - 0.5 w(k,2); desired (k+1)%3-1.
        QCOMPARE(view->inputCells(), (std::vector<double>{1, -0.5, 0, 0}));
        for (int k = 1; k <= 3; ++k) {
            const double w1 = 0.1 * k - 0.05, w2 = 0.1 * k - 0.1;
            QCOMPARE(view->responseCells()[k - 1], w1 * 1 + w2 * -0.5);
            QCOMPARE(view->desiredCells()[k - 1], double((k + 1) % 3 - 1));
        }
        // The state's units are the training run's: the view leaves them alone.
        QCOMPARE(mnemra::State().OutputUnits[1].Activity, 0.0);

        form.show();
        const QImage picture = view->grab().toImage();
        // Positive weights filled blue; the one negative weight (output 1, input 4) and the
        // negative input and desired values outlined vermilion, not filled.
        QVERIFY(CountColour(picture, WeightView::PositiveColour()) > 1000);
        const int outline = CountColour(picture, WeightView::NegativeColour());
        QVERIFY(outline > 100);
        const widgets::HintonLayout& l = view->layout();
        const QRectF negative = widgets::HintonSquare(l.matrixSlot(3, 0), -0.1, view->scale());
        QCOMPARE(picture.pixelColor(negative.center().toPoint()), QColor(236, 236, 236));
        QCOMPARE(picture.pixelColor(QPoint(int(negative.left()) + 1, int(negative.center().y()))),
                 WeightView::NegativeColour());
        QCOMPARE(picture.pixelColor(l.matrixSlot(0, 2).center().toPoint()), WeightView::PositiveColour());
    }

    // Beside the weights and their last change, the least-squares memory of the same patterns:
    // its weights, its responses, and how far the trained weights lie from it; the record stays.
    void drawsTheLeastSquaresMemoryAndTheDistanceToIt() {
        ExamineWeights form;
        form.show();
        WeightView* view = form.view();
        auto* distance = form.get<QLabel>("DistanceText");
        QVERIFY(distance->text().isEmpty());
        const mnemra::PublicStuff& s = mnemra::State();
        const double trained = s.Connections(1, 1).Weight;
        const theory::LeastSquaresMemory best = theory::LeastSquares(problems::ProblemOf(s));

        form.get<QRadioButton>("ShowLeastSquares")->click();
        QVERIFY(!view->showChange());
        // One row per input unit, a column per output unit.
        for (int i = 1; i <= 4; ++i)
            for (int k = 1; k <= 3; ++k)
                QCOMPARE(view->cells()[std::size_t((i - 1) * 3 + (k - 1))].value, best.Weight(k, i));
        QCOMPARE(view->inputCells(), (std::vector<double>{1, -0.5, 0, 0}));
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(view->responseCells()[k - 1], best.responses[std::size_t(k - 1)]);
            QCOMPARE(view->desiredCells()[k - 1], double((k + 1) % 3 - 1));
        }
        // Two independent patterns: the least-squares memory recalls both exactly.
        QVERIFY(std::abs(best.sse) < 1e-24);
        double squares = 0;
        for (int k = 1; k <= 3; ++k)
            for (int i = 1; i <= 4; ++i)
                squares += std::pow(0.1 * k - 0.05 * i - best.Weight(k, i), 2);
        QCOMPARE(distance->text(), QStringLiteral("Distance of the trained weights to the least squares: ") +
                                       shell::SixDigits(std::sqrt(squares)));
        QCOMPARE(s.Connections(1, 1).Weight, trained);

        form.get<QRadioButton>("ShowWeights")->click();
        QCOMPARE(view->cells()[0].value, trained);
    }

    void patternChooser_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("shown");    // the pattern drawn afterwards
        QTest::addColumn<QString>("said"); // the warning, or empty
        QTest::newRow("the second pattern") << "2" << 2 << "";
        QTest::newRow("written with a leading zero") << "02" << 2 << "";
        QTest::newRow("a half rounds to even") << "2.5" << 2 << "";
        QTest::newRow("rounded up") << "1.6" << 2 << "";
        QTest::newRow("row 0 is no pattern") << "0" << 1 << "Please enter a pattern number from 1 to 2.";
        QTest::newRow("beyond the last") << "3" << 1 << "Please enter a pattern number from 1 to 2.";
        QTest::newRow("negative") << "-1" << 1 << "Please enter a pattern number from 1 to 2.";
        QTest::newRow("not a number") << "two" << 1 << "Please enter a pattern number from 1 to 2.";
        QTest::newRow("empty") << "" << 1 << "Please enter a pattern number from 1 to 2.";
    }
    void patternChooser() {
        QFETCH(QString, typed);
        QFETCH(int, shown);
        QFETCH(QString, said);
        ExamineWeights form;
        ScriptedDialogs dialogs;
        form.get<QLineEdit>("PatternBox")->setText(typed);
        QTest::mouseClick(form.get<QPushButton>("PatternOK"), Qt::LeftButton);
        QCOMPARE(form.view()->pattern(), shown);
        if (said.isEmpty()) {
            QVERIFY(dialogs.messages.empty());
        } else {
            // The box shows the pattern drawn again, not the refused text.
            QCOMPARE(form.get<QLineEdit>("PatternBox")->text(), QString::number(shown));
            QCOMPARE(form.get<shell::UpDown>("PatternUpDown")->value(), shown);
            QCOMPARE(dialogs.messages.size(), std::size_t(1));
            QCOMPARE(dialogs.messages[0].text, said);
            QCOMPARE(dialogs.messages[0].title, QStringLiteral("Pattern Number"));
            QCOMPARE(dialogs.messages[0].icon, shell::Icon::Warning);
        }
    }

    void noPatterns() {
        Network(2, 2, 0);
        ExamineWeights form;
        ScriptedDialogs dialogs;
        QCOMPARE(form.view()->pattern(), 0);
        QVERIFY(form.view()->inputCells().empty());
        form.PatternOK_Click();
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].text,
                 QStringLiteral("There are no patterns to present: the training file holds none."));
    }

    void spinControlShowsItsPattern() {
        ExamineWeights form;
        form.get<shell::UpDown>("PatternUpDown")->stepUp();
        QCOMPARE(form.get<QLineEdit>("PatternBox")->text(), QStringLiteral("2"));
        QCOMPARE(form.view()->pattern(), 2);
        QCOMPARE(form.view()->inputCells(), (std::vector<double>{0, 1, -0.5, 0}));
    }

    void statusLineFollowsMouseAndKeyboard() {
        ExamineWeights form;
        form.show();
        WeightView* view = form.view();
        QCOMPARE(form.StatusText(), QStringLiteral("input 1 to output 1: 0.05"));
        const widgets::HintonLayout l = view->layout();
        QTest::mouseMove(view, l.matrixSlot(1, 2).center().toPoint());
        QCOMPARE(form.StatusText(), QStringLiteral("input 2 to output 3: 0.2"));
        QTest::mouseClick(view, Qt::LeftButton, {}, l.matrixSlot(3, 0).center().toPoint());
        QCOMPARE(view->cursorRow(), 3);
        QCOMPARE(view->cursorColumn(), 0);
        QCOMPARE(form.StatusText(), QStringLiteral("input 4 to output 1: -0.1"));
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(form.StatusText(), QStringLiteral("input 4 to output 2: 0"));
        QTest::keyClick(view, Qt::Key_Down); // stays at the edge
        QTest::keyClick(view, Qt::Key_Up);
        QCOMPARE(form.StatusText(), QStringLiteral("input 3 to output 2: 0.05"));
        QTest::keyClick(view, Qt::Key_End);
        QTest::keyClick(view, Qt::Key_PageUp);
        QCOMPARE(form.StatusText(), QStringLiteral("input 1 to output 3: 0.25"));
        QTest::keyClick(view, Qt::Key_Home);
        QTest::keyClick(view, Qt::Key_PageDown);
        QCOMPARE(form.StatusText(), QStringLiteral("input 4 to output 1: -0.1"));
    }

    // The pattern's cells answer as the weights do: an input's value, an output's response
    // and desired value, under the mouse or after a click.
    void readsOutThePatternCells() {
        ExamineWeights form;
        form.show();
        WeightView* view = form.view();
        const widgets::HintonLayout l = view->layout();
        // Pattern 1: inputs 1, -0.5, 0, 0; desired (k + 1) % 3 - 1.
        QTest::mouseMove(view, l.inputSlot(1).center().toPoint());
        QCOMPARE(form.StatusText(), QStringLiteral("input 2: -0.5"));
        const double response3 = (0.3 - 0.05) * 1 + (0.3 - 0.1) * -0.5;
        const QString output3 =
            QStringLiteral("output 3: response %1, desired 0").arg(QLocale().toString(response3, 'g', 6));
        QTest::mouseMove(view, l.responseSlot(2).center().toPoint());
        QCOMPARE(form.StatusText(), output3);
        QTest::mouseMove(view, l.desiredSlot(2).center().toPoint());
        QCOMPARE(form.StatusText(), output3);
        QTest::mouseClick(view, Qt::LeftButton, {}, l.inputSlot(0).center().toPoint());
        QCOMPARE(form.StatusText(), QStringLiteral("input 1: 1"));
        // Picked, it stays named when the mouse leaves; the keyboard moves on to the weights.
        QTest::mouseMove(view, QPoint(1, 1));
        QCOMPARE(form.StatusText(), QStringLiteral("input 1: 1"));
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(form.StatusText(), QStringLiteral("input 1 to output 2: 0.15"));
        // Nothing to read where nothing is drawn.
        QCOMPARE(view->textAt(l.rowNumbers.center()), QString());
    }

    // Enlarged or maximised, the drawing grows with the window: larger square cells, the
    // controls below kept at the bottom, the chooser in the middle; back at the design size,
    // everything is where it was designed.
    void growsWithTheWindow() {
        ExamineWeights form;
        form.show();
        const double designed = form.view()->layout().cell;
        const QRect box = form.twipsRect("PatternBox"), close = form.twipsRect("Command2");
        form.resizeClientTwips(10650 + 9000, 9090 + 6000);
        QApplication::processEvents();
        QCOMPARE(form.twipsRect("WeightPicture"), QRect(255, 1380, 10140 + 9000, 6180 + 6000));
        QCOMPARE(form.twipsRect("Command2"), close.translated(9000, 6000));
        QCOMPARE(form.twipsRect("PatternBox"), box.translated(4500, 0));
        QCOMPARE(form.view()->size(), QSize(form.toPixelsX(10140 + 9000), form.toPixelsY(6180 + 6000)));
        const widgets::HintonLayout& l = form.view()->layout();
        QVERIFY2(l.cell > designed * 1.8, qPrintable(QString("%1 then %2").arg(designed).arg(l.cell)));
        QVERIFY(
            QRectF(form.view()->rect()).contains(l.matrix | l.desiredRow | l.rowNumbers | l.columnNumbers));
        form.resizeClientTwips(10650, 9090);
        QApplication::processEvents();
        QCOMPARE(form.twipsRect("WeightPicture"), QRect(255, 1380, 10140, 6180));
        QCOMPARE(form.twipsRect("Command2"), close);
        QCOMPARE(form.view()->layout().cell, designed);
    }

    // The key's numbers: as designed while the line fits the view, else in scientific form in
    // the locale's decimal mark, never cut.
    void keyNumbersFitTheView_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("scale"); // the texts it may be, the longest first
        const QLocale c = QLocale::c(), german(QLocale::German, QLocale::Germany);
        QTest::newRow("wide") << c << 1200 << QStringList{"4.86386E+19"};
        QTest::newRow("wide, German") << german << 1200 << QStringList{"4,86386E+19"};
        QTest::newRow("narrow") << c << 440 << QStringList{"4.86E+19", "4.9E+19", "5E+19"};
        QTest::newRow("narrow, German") << german << 440 << QStringList{"4,86E+19", "4,9E+19", "5E+19"};
    }
    void keyNumbersFitTheView() {
        QFETCH(QLocale, locale);
        QFETCH(int, width);
        QFETCH(QStringList, scale);
        const QLocale before;
        QLocale::setDefault(locale);
        mnemra::State().Connections(2, 3).Weight = -4.8638622208e19;
        WeightView view(mnemra::State());
        view.resize(width, 400);
        view.setPattern(1);
        const QString key = view.scaleKey();
        const QString pattern = view.patternKey();
        QLocale::setDefault(before);
        QVERIFY2(key.startsWith(QStringLiteral("Largest |weight|: ")) &&
                     key.endsWith(QStringLiteral(" (a full square).")),
                 qPrintable(key));
        QVERIFY2(scale.contains(key.section(QLatin1Char(' '), 2, 2)), qPrintable(key));
        QVERIFY(view.fontMetrics().horizontalAdvance(key) < width);
        // The pattern's line is longer: it fits from the view's design width (676 px) on.
        if (width >= 676) QVERIFY(view.fontMetrics().horizontalAdvance(pattern) <= width - 12);
        QVERIFY(!pattern.contains(QChar(0x2026)));
    }

    // A network too large for one cell per connection: blocks that keep their largest weight,
    // and a status line that says so.
    void largeNetworkInBlocks() {
        Network(300, 500, 3);
        mnemra::State().Connections(123, 456).Weight = -99;
        ExamineWeights form;
        form.show();
        WeightView* view = form.view();
        const widgets::HintonLayout& l = view->layout();
        QVERIFY(l.aggregated());
        QVERIFY(l.cell >= widgets::MinCellPixels);
        QCOMPARE(view->scale(), 99.0);
        const int r = (456 - 1) / l.block, c = (123 - 1) / l.block;
        view->setCursorCell(r, c);
        const auto [firstIn, lastIn] = l.inputsOf(r);
        const auto [firstOut, lastOut] = l.outputsOf(c);
        QCOMPARE(form.StatusText(),
                 QStringLiteral("input 456 to output 123: -99  (the largest |weight| of inputs "
                                "%1 to %2 and outputs %3 to %4)")
                     .arg(firstIn)
                     .arg(lastIn)
                     .arg(firstOut)
                     .arg(lastOut));
        QCOMPARE(view->inputCells().size(), std::size_t(l.cellsDown));
        QCOMPARE(view->responseCells().size(), std::size_t(l.cellsAcross));
    }

    // A square stands for the same units wherever the memory is drawn: the weight view at its
    // design size and maximised, and the exploring screen's smaller drawing, all use one block.
    void aSquareStandsForTheSameUnitsAtEverySize_data() {
        QTest::addColumn<int>("outputs");
        QTest::addColumn<int>("inputs");
        QTest::newRow("digits' size") << 10 << 30;
        QTest::newRow("100 x 100") << 100 << 100;
        QTest::newRow("300 x 500") << 300 << 500;
        QTest::newRow("1000 x 2000") << 1000 << 2000;
    }
    void aSquareStandsForTheSameUnitsAtEverySize() {
        QFETCH(int, outputs);
        QFETCH(int, inputs);
        Network(outputs, inputs, 3);
        ExamineWeights form;
        form.show();
        const int designed = form.view()->layout().block;
        WeightView explored(mnemra::State());
        explored.resize(int(widgets::BlockRoomWidth), int(widgets::BlockRoomHeight));
        QCOMPARE(explored.layout().block, designed);
        form.resize(1920, 1050);
        QApplication::processEvents();
        QCOMPARE(form.view()->layout().block, designed);
        QVERIFY(form.view()->layout().cell >= widgets::MinCellPixels);
        QVERIFY(explored.layout().cell >= widgets::MinCellPixels);
    }

    // Continuing a run with the screen open: every printout the run announces is drawn, and the
    // screen shows the weights the run left.
    void followsARun() {
        Network(3, 4, 2);
        mnemra::PublicStuff& s = mnemra::State();
        s.LearningRule = "Delta";
        s.LearningRate = 0.2;
        ExamineWeights form;
        form.show();
        WeightView* view = form.view();
        const double before = view->cells()[0].value;
        int painted = 0;
        auto& progress = shell::TrainingProgress::instance();
        progress.announceStarted();
        for (int epoch = 1; epoch <= 5; ++epoch) {
            mnemra::TrainEpoch(s);
            progress.announceAdvanced();
            // Drawn within a frame or so: what the view draws is the state's weights.
            QTRY_COMPARE(view->cells()[0].value, s.Connections(1, 1).Weight);
            QCOMPARE(view->cells()[10].value, s.Connections(2, 4).Weight);
            ++painted;
        }
        // Printouts close together are drawn together; the end of the run is drawn at once.
        const int updates = form.follower()->updates();
        for (int epoch = 6; epoch <= 9; ++epoch) {
            mnemra::TrainEpoch(s);
            progress.announceAdvanced();
        }
        progress.announceFinished();
        QVERIFY(form.follower()->updates() - updates <= 2);
        QCOMPARE(view->cells()[0].value, s.Connections(1, 1).Weight);
        QVERIFY(view->cells()[0].value != before);
        QCOMPARE(view->scale(), widgets::LargestMagnitude(view->cells()));
        // The response column is the response to the trained weights.
        mnemra::UnitArray in(5), out(4);
        mnemra::ComputeResponse(mnemra::ProblemOf(s), s.Connections, in, out, 1, 4, 3);
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(view->responseCells()[k - 1], out[k].Activity);
        QCOMPARE(painted, 5);
    }

    // A new problem loaded but the network not yet rebuilt: the view draws the table it has.
    void sizesAheadOfTheTable() {
        ExamineWeights form;
        form.show();
        mnemra::State().NumInputUnits = 40;
        mnemra::State().NumOutputUnits = 30;
        mnemra::State().NumPatterns = 5;
        form.view()->refresh();
        QCOMPARE(form.view()->layout().cellsAcross, 3);
        QCOMPARE(form.view()->layout().cellsDown, 4);
        form.view()->grab(); // draws without reading outside the tables
        QCOMPARE(form.view()->inputCells().size(), std::size_t(4));
    }

    void printsUnderAHeading() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("weights.pdf"));
        shell::testing::SetPrintTarget([pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        });
        ExamineWeights form;
        ScriptedDialogs dialogs;
        form.show();
        form.PrintWeights_Click();
        shell::testing::SetPrintTarget({});
        QVERIFY(dialogs.messages.empty());
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        QVERIFY(bytes.contains("/Image"));
    }

    // A view enlarged with its window prints at most as large as at its design size: all of it
    // on the page, not cut at the paper's edge.
    void enlargedViewPrintsWithinThePage() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("weights.pdf"));
        shell::testing::SetPrintTarget([pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        });
        ExamineWeights form;
        ScriptedDialogs dialogs;
        form.show();
        form.resizeClientTwips(10650 + 12000, 9090 + 6000);
        QApplication::processEvents();
        QVERIFY(form.view()->width() > 1400);
        form.PrintWeights_Click();
        shell::testing::SetPrintTarget({});
        QVERIFY(dialogs.messages.empty());
        const QString png = dir.filePath(QStringLiteral("page"));
        QVERIFY(QProcess::execute("pdftoppm", {"-r", "72", "-gray", "-png", "-singlefile", pdf, png}) == 0);
        const QImage page(png + ".png");
        QVERIFY(!page.isNull());
        // The rightmost mark of the picture: the drawing's grey slots and squares.
        int right = -1;
        for (int x = 0; x < page.width(); ++x)
            for (int y = page.height() / 8; y < page.height() / 2; ++y)
                if (qGray(page.pixel(x, y)) < 245) right = x;
        const double designed = 10140 / 20.0; // points: 20 twips a point
        const double margin = 72 * 10 / 25.4;
        QVERIFY2(right > 0 && right <= margin + designed + 2, qPrintable(QString::number(right)));
        QVERIFY(right < page.width() - margin);
    }

    void noPrinterSaysSo() {
        shell::testing::SetPrintTarget({});
        shell::testing::SetDefaultPrinterLookup([] { return QPrinterInfo(); });
        ExamineWeights form;
        ScriptedDialogs dialogs;
        form.PrintWeights_Click();
        shell::testing::SetDefaultPrinterLookup({});
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].icon, shell::Icon::Warning);
        QVERIFY(dialogs.messages[0].text.contains(QStringLiteral("nothing was printed")));
    }
};

QTEST_MAIN(ExamineWeightsTest)
#include "test_examine_weights.moc"
