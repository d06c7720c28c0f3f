// The problem editor as a student uses it: clicks and typing change the pattern, undo restores the
// very values, unsaved edits are never lost without a question, "Train This Problem" gives the
// program what loading the saved file gives, and the capacity run measures copies only.
#include "analysis.h"
#include "capacity.h"
#include "cosine_map.h"
#include "editor_link.h"
#include "net_file.h"
#include "network1.h"
#include "number_text.h"
#include "pattern_grid.h"
#include "problem_editor.h"
#include "problem_save.h"
#include "screen_names.h"
#include "screens.h"
#include "scripted_dialogs.h"

#include "generators.h"
#include "memory.h"
#include "network_state.h"
#include "print_target.h"
#include "record_bytes.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <variant>
#include <vector>

using editor::PatternGrid;
using editor::ProblemEditor;
using problems::Side;

namespace {

// A problem of 3 inputs, 2 outputs and two patterns, every value -1, 0 or 1, so each cell starts
// from a value the tests can name; most tests open the editor on it.
problems::Problem Small() {
    problems::Problem p;
    p.inputs = 3;
    p.outputs = 2;
    // Each pattern is an input of three values and an output of two; the first pattern's third
    // input, 0, is the cell the click test cycles.
    p.patterns = {{{1, -1, 0}, {1, 0}}, {{-1, 1, 1}, {0, 1}}};
    return p;
}

// The editor opened on a problem, as the start screen's buttons open it.
ProblemEditor* Open(const problems::Problem& problem, const QString& path = QString()) {
    // The problem and its path are offered through the editor link before the screen is shown, and
    // the tests then find them in the editor that show() returns.
    editor::EditorLink::instance().OfferToEdit({problem, path});
    // show() returns the screen as its base type; the cast holds because initTestCase registers
    // this screen name with a factory that makes a ProblemEditor.
    auto* editor = static_cast<ProblemEditor*>(shell::Screens::instance().show(shell::screen::ProblemEditor));
    // A fixed size gives the grid and the cosine map room, so cell centres and the point (2, 2)
    // fall on drawn cells.
    editor->resize(900, 700);
    return editor;
}

// A student's memory: the small problem trained for a few Delta epochs.
void TrainedRecord() {
    // State() is the program's one shared record; assigning a fresh PublicStuff clears whatever an
    // earlier test left in it.
    mnemra::PublicStuff& s = mnemra::State();
    s = mnemra::PublicStuff();
    const problems::Problem problem = Small();
    // The counts and pattern tables are set before RebuildNetwork, so the network is built for 3
    // inputs, 2 outputs and 2 patterns.
    problems::PatternTables tables = problems::TablesOf(problem);
    s.NumInputUnits = problem.inputs;
    s.NumOutputUnits = problem.outputs;
    s.NumPatterns = problem.PatternCount();
    s.InputPatterns = std::move(tables.inputs);
    s.DesiredOutputs = std::move(tables.desired);
    // The Delta rule at rate 0.2 is below this problem's bound: 2 / max ||x||^2 = 2 / 3 for the
    // input {-1, 1, 1}.
    s.LearningRule = "Delta";
    s.LearningRate = 0.2;
    s.RebuildNetwork();
    // TotalSSE keeps the error of the last of the three epochs, and EpochCount is set to the three
    // epochs run.
    for (int epoch = 0; epoch < 3; ++epoch)
        s.TotalSSE = mnemra::TrainEpoch(s);
    s.EpochCount = 3;
}

// The box is found by object name, which must name a QLineEdit in the editor; setText puts the
// text in place without key events.
void Type(ProblemEditor* e, const char* box, const QString& text) {
    e->findChild<QLineEdit*>(QString::fromLatin1(box))->setText(text);
}

// A file that cannot be opened reads as empty bytes, so comparing against a missing file fails the
// check instead of stopping the test.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// dir_ is one temporary directory for every test in the class, so each test gives its files names
// of their own.
class ProblemEditorTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    // Screens builds screens from registered factories; registering both once lets show(), Exit
    // and Edit This Problem make them in any test.
    void initTestCase() {
        auto& screens = shell::Screens::instance();
        screens.registerScreen(shell::screen::Network1, [] { return new start::Network1(QString()); });
        screens.registerScreen(shell::screen::ProblemEditor, [] { return new ProblemEditor; });
    }
    // After each test every screen is unloaded and deferred deletions are sent at once, because no
    // event loop runs between tests; the next Open then builds a fresh editor rather than finding
    // the last one.
    void cleanup() {
        shell::Screens::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void clicksCycleACellAndUndoRestoresTheExactValue() {
        shell::testing::ScriptedDialogs boxes;
        problems::Problem start = Small();
        // A negative zero tests the sign bit: the click cycle must treat it as 0, and undo must
        // bring back that very -0, which == cannot tell from +0.
        start.patterns[0].input[2] = -0.0;
        ProblemEditor* e = Open(start);
        PatternGrid* grid = e->grid();
        QVERIFY(grid->editable());
        // cellRect takes a side and a unit; clicking its centre lands inside the cell, and cellAt
        // confirms the hit test maps that point back to unit 2.
        const QPoint cell = grid->cellRect({Side::Input, 2}).center();
        QCOMPARE(grid->cellAt(cell)->unit, 2);
        // The three clicks walk the cycle 0, 1, -1, 0.
        QTest::mouseClick(grid, Qt::LeftButton, {}, cell);
        QCOMPARE(e->document().problem().patterns[0].input[2], 1.0); // -0 is a zero
        QTest::mouseClick(grid, Qt::LeftButton, {}, cell);
        QCOMPARE(e->document().problem().patterns[0].input[2], -1.0);
        QTest::mouseClick(grid, Qt::LeftButton, {}, cell);
        QCOMPARE(e->document().problem().patterns[0].input[2], 0.0);
        // The zero the cycle reaches is +0, so the sign bit tells it apart from the -0 the problem
        // started with.
        QVERIFY(!std::signbit(e->document().problem().patterns[0].input[2]));
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect({Side::Output, 1}).center());
        QCOMPARE(e->document().problem().patterns[0].output[1], 1.0);
        // Four undos: three for the input clicks and one for the output click, which brings the
        // problem back to where it started.
        for (int n = 0; n < 4; ++n)
            e->Undo_Click();
        QVERIFY(e->document().problem().SameBits(start));
        // SameBits and the sign check together show that undo restored the stored -0 and not
        // merely a value equal to it.
        QVERIFY(std::signbit(e->document().problem().patterns[0].input[2]));
        // Redo reapplies only the first click, which took -0 to 1.
        e->Redo_Click();
        QCOMPARE(e->document().problem().patterns[0].input[2], 1.0);
        // ScriptedDialogs records the message boxes instead of showing them; a click that changes
        // a cell says nothing.
        QVERIFY(boxes.messages.empty());
    }

    void theUndoAndRedoKeysAreCtrlZAndCtrlShiftZ() {
        ProblemEditor* e = Open(Small());
        // Shortcuts reach only the active window, so the test waits until the editor is active
        // before pressing keys.
        QVERIFY(QTest::qWaitForWindowActive(e));
        // SetValue takes side, pattern, unit and value, and an edit made through the document is
        // undone like a click; pattern 1's first input was -1 in Small.
        e->document().SetValue(Side::Input, 1, 0, 0.25);
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->document().problem().patterns[1].input[0], -1.0);
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(e->document().problem().patterns[1].input[0], 0.25);
    }

    void typingSetsAValueInTheLocalesDecimalMark() {
        shell::testing::ScriptedDialogs boxes;
        ProblemEditor* e = Open(Small());
        PatternGrid* grid = e->grid();
        // The locale is set on the grid alone, so typing reads a comma as the decimal mark only
        // there.
        grid->setLocale(QLocale(QLocale::German, QLocale::Germany));
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect({Side::Input, 1}).center());
        // beginTyping starts the box with "-", as a first key would, so the keys that follow make
        // "-0,75".
        grid->beginTyping(QStringLiteral("-"));
        QTest::keyClicks(grid->typingBox(), QStringLiteral("0,75"));
        QTest::keyClick(grid->typingBox(), Qt::Key_Return);
        QCOMPARE(e->document().problem().patterns[0].input[1], -0.75);
        // What is no number changes nothing and is said.
        grid->beginTyping(QStringLiteral("x"));
        // The refused text is answered by exactly one message box, which quotes it.
        QTest::keyClick(grid->typingBox(), Qt::Key_Return);
        QCOMPARE(boxes.messages.size(), std::size_t(1));
        QVERIFY(boxes.messages[0].text.contains(QStringLiteral("\"x\" is not a number")));
        // The first pattern's third input still holds the 0 Small gave it.
        QCOMPARE(e->document().problem().patterns[0].input[2], 0.0);
    }

    // The generators' default amounts in the student's decimal mark.
    void theDefaultAmountsAreInTheStudentsDecimalMark() {
        // The default locale is captured before the loop, and the scope guard restores it on any
        // way out, a failed QCOMPARE's early return included.
        const QLocale before;
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        // German and French both write the decimal mark as a comma, so "0,5" and "0,3" are the
        // defaults printed in that locale.
        for (const QLocale::Language language : {QLocale::German, QLocale::French}) {
            QLocale::setDefault(QLocale(language));
            // The editor is built on the stack, not through Screens, so each locale gets a fresh
            // one that is destroyed at the end of its pass.
            ProblemEditor editor;
            QCOMPARE(editor.get<QLineEdit>("OverlapBox")->text(), QStringLiteral("0,5"));
            QCOMPARE(editor.get<QLineEdit>("NoiseBox")->text(), QStringLiteral("0,3"));
            // TextToNumber reads the comma form back as 0.3 in the default locale, so the default
            // typed into the box is one the program accepts.
            QCOMPARE(shell::TextToNumber(editor.get<QLineEdit>("NoiseBox")->text()),
                     std::optional<double>(0.3));
        }
    }

    void theSentenceAndTheCosinesFollowThePatterns() {
        ProblemEditor* e = Open(Small());
        auto* verdict = e->findChild<QLabel*>(QStringLiteral("VerdictLabel"));
        // Small's inputs {1, -1, 0} and {-1, 1, 1} are linearly independent.
        QCOMPARE(verdict->text().toStdString(),
                 problems::VerdictSentence(problems::Learnability::Independent));
        // A pattern twice with the same output: dependent inputs whose outputs follow; another
        // output for the copy: no linear memory recalls both.
        e->DuplicatePattern_Click();
        QCOMPARE(verdict->text().toStdString(),
                 problems::VerdictSentence(problems::Learnability::DependentOutputsFollow));
        // Pattern 1's first output becomes 0.5.
        e->document().SetValue(Side::Output, 1, 0, 0.5);
        QCOMPARE(verdict->text().toStdString(), problems::VerdictSentence(problems::Learnability::Dependent));
        // The cosine map follows the problem and now holds cosines for its three patterns.
        QCOMPARE(e->cosineMap()->cosines().size(), std::size_t(3));
        // A point near the top left corner of the map is read as pattern 1 paired with itself, so
        // its cosine is 1.
        const QString hover = e->cosineMap()->textAt(QPoint(2, 2));
        QVERIFY2(hover.startsWith(QStringLiteral("Patterns 1 and 1: cosine 1")), qPrintable(hover));
        auto* rate = e->findChild<QLabel*>(QStringLiteral("RateLabel"));
        // The bound is B (R is the rank), said readably, with why a rate below it can still do badly.
        QVERIFY2(rate->text().contains(QStringLiteral("Here B = 0.667.")), qPrintable(rate->text()));
        QVERIFY2(rate->text().contains(QStringLiteral("B / 4 is safe")), qPrintable(rate->text()));
        // The box proposes B / 4 = 0.1667, cut to two significant digits and rounded down: 0.16.
        QCOMPARE(e->findChild<QLineEdit*>(QStringLiteral("CapacityRateBox"))->text(), QStringLiteral("0.16"));
    }

    // The capacity run's Delta rate is the problem's own, a quarter of its bound, until the student
    // types another; a rule that diverges is drawn up to where it did with a line there, the other
    // rule whole, and a sentence says which rate diverged and what the bound is.
    void theCapacityRateIsTheProblemsAndADivergedRuleIsSaid() {
        shell::testing::ScriptedDialogs boxes;
        problems::GenerateRequest request;
        request.kind = problems::Generator::Random;
        request.inputs = 30;
        request.outputs = 30;
        request.patterns = 7;
        request.autoAssociative = true;
        // Generate returns a variant; a request it accepts holds a Problem, which std::get takes
        // out, while a refused request holds something else.
        ProblemEditor* e = Open(std::get<problems::Problem>(problems::Generate(request)));
        auto* rateBox = e->findChild<QLineEdit*>(QStringLiteral("CapacityRateBox"));
        QCOMPARE(rateBox->text(), QStringLiteral("0.016")); // 2 / 30 / 4, two digits, rounded down
        // Untouched, the box follows the problem: ||x(1)||^2 = 29 + 9.
        const double was = e->document().problem().patterns[0].input[0];
        e->document().SetValue(Side::Input, 0, 0, 3);
        // With ||x(1)||^2 = 38, B = 2 / 38 = 0.0526 and B / 4 = 0.0132, which the box shows as
        // 0.013.
        QCOMPARE(rateBox->text(), QStringLiteral("0.013"));
        e->document().SetValue(Side::Input, 0, 0, was);
        // Setting the value back brings the first bound back, so a rate box the student has not
        // typed in follows every edit.
        QCOMPARE(rateBox->text(), QStringLiteral("0.016"));
        // 2 / 30 = 0.0667: for these patterns the largest squared input norm is 30.
        QVERIFY(e->findChild<QLabel*>(QStringLiteral("RateLabel"))
                    ->text()
                    .contains(QStringLiteral("B = 0.0667")));
        // The first run uses the proposed rate 0.016, below the bound, so neither rule diverges
        // and no message is shown.
        e->RunCapacity_Click();
        QVERIFY2(boxes.messages.empty(), boxes.messages.empty() ? "" : qPrintable(boxes.messages[0].text));
        QVERIFY(!experiments::FirstDivergence(e->capacity()));
        // The lambda collects the Hebb rule's mean cosines in the order the curve holds them.
        const auto hebb = [](const std::vector<experiments::CapacityPoint>& points) {
            std::vector<double> cosines;
            for (const auto& point : points)
                if (point.rule == experiments::CapacityRule::Hebb) cosines.push_back(point.meanCosine);
            return cosines;
        };
        // The Hebb curve at the safe rate is kept, to show that the Delta rate leaves the Hebb
        // rule untouched.
        const std::vector<double> safeHebb = hebb(e->capacity());

        // The training screen's rate: above the bound 2 / 30 for every P.
        Type(e, "CapacityRateBox", QStringLiteral("0.1"));
        e->RunCapacity_Click();
        // The run still finishes and draws; the divergence is said in exactly one message box.
        QCOMPARE(boxes.messages.size(), std::size_t(1));
        const QString said = boxes.messages[0].text;
        QVERIFY2(said.contains(
                     QStringLiteral("The Delta rule at rate 0.1 diverged at P = 1 (30 inputs, 30 outputs)")),
                 qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("B = 2 / max ||x||^2 = 0.0667")), qPrintable(said));
        // The message offers the rate the box had proposed, 0.016, as one that does not diverge.
        QVERIFY2(said.contains(QStringLiteral("such as 0.016")), qPrintable(said));
        // FirstDivergence finds the first diverged point: the Delta rule at P = 1.
        const auto first = experiments::FirstDivergence(e->capacity());
        QVERIFY(first && first->rule == experiments::CapacityRule::Delta && first->patterns == 1);
        const std::vector<double> hebbThen = hebb(e->capacity());
        // The same number of Hebb points, each within 1e-12 of the safe run's, because the rate is
        // the Delta rule's alone.
        QCOMPARE(hebbThen.size(), safeHebb.size());
        for (std::size_t p = 0; p < hebbThen.size(); ++p)
            QVERIFY(std::abs(hebbThen[p] - safeHebb[p]) < 1e-12);
        QStringList names;
        for (QAbstractSeries* series : e->capacityView()->chart()->series())
            names << series->name();
        // The "Delta diverged" series marks where the Delta rule stopped; the Hebb rule never
        // diverged, so it has no such series.
        QVERIFY2(names.contains(QStringLiteral("Delta diverged")), qPrintable(names.join(", ")));
        QVERIFY(names.contains(QStringLiteral("Hebb cosine")));
        QVERIFY(!names.contains(QStringLiteral("Hebb diverged")));
        // Diverged at every P, the Delta rule has no curves: the legend lists none for it.
        QStringList legend;
        // Only markers the chart shows are counted, since a series with no points may still keep a
        // hidden marker.
        for (QLegendMarker* marker : e->capacityView()->chart()->legend()->markers())
            if (marker->isVisible()) legend << marker->label();
        QVERIFY2(!legend.contains(QStringLiteral("Delta cosine")) &&
                     !legend.contains(QStringLiteral("Delta recalled")),
                 qPrintable(legend.join(", ")));
        for (const char* shown : {"Hebb cosine", "Hebb recalled", "Delta diverged"})
            QVERIFY2(legend.contains(QLatin1String(shown)), qPrintable(legend.join(", ")));

        // The rate typed stays when the problem changes, and so does the curve of its sizes.
        e->document().SetValue(Side::Input, 0, 0, 3);
        QCOMPARE(rateBox->text(), QStringLiteral("0.1"));
        QVERIFY(!e->capacity().empty());

        // A problem generated anew, of other sizes: offered its own safe rate, and the curve of
        // the sizes before is gone, the note back in its place.
        Type(e, "InputsBox", QStringLiteral("12"));
        Type(e, "OutputsBox", QStringLiteral("12"));
        Type(e, "PatternsBox", QStringLiteral("5"));
        e->Generate_Click();
        // The one message is still the divergence message: the generator added none.
        QVERIFY2(boxes.messages.size() == 1, qPrintable(boxes.messages.back().text));
        QCOMPARE(e->document().problem().inputs, 12);
        // The new proposal is the library's safe rate for the new problem's bound, printed by the
        // same number formatter, so any fresh problem's proposal replaces the typed 0.1.
        QCOMPARE(rateBox->text(), shell::GeneralNumber(experiments::SafeDeltaRate(
                                      problems::DeltaRateBound(e->document().problem()))));
        QVERIFY(rateBox->text() != QStringLiteral("0.1"));
        // A curve measured at 30 x 30 says nothing of a 12 x 12 problem: it is cleared, its view
        // hidden and the note shown again.
        QVERIFY(e->capacity().empty());
        QVERIFY(e->capacityView()->isHidden());
        QVERIFY(!e->findChild<QLabel*>(QStringLiteral("CapacityNote"))->isHidden());
    }

    // Closing with edits asks Save, Discard or Cancel; Discard closes without saving, Save saves
    // through the save dialog, and Cancel (Escape) or a save that is cancelled keeps the editor
    // open with its edits.
    void unsavedEditsAreNeverLostWithoutAQuestion() {
        // The file that the last save in the first block writes, read back once that block has
        // ended.
        const QString path = dir_.filePath(QStringLiteral("kept.net"));
        {
            // Each block has its own ScriptedDialogs, so messages, answers and save paths start
            // empty in each.
            shell::testing::ScriptedDialogs boxes;
            ProblemEditor* e = Open(Small());
            // One output edit makes the document modified, so closing must ask.
            e->document().SetValue(Side::Output, 1, 0, 0.1);
            // Answers and save paths are consumed in order by the boxes and save dialogs that come
            // up.
            boxes.answers = {shell::Answer::Cancel};
            // A save path is queued that must never be used: Cancel ends the question before any
            // save dialog.
            boxes.savePaths = {dir_.filePath(QStringLiteral("never.net"))};
            e->Command2_Click(); // Escape: nothing is saved, nothing is lost
            QCOMPARE(boxes.messages.size(), std::size_t(1));
            QCOMPARE(boxes.messages[0].buttons, shell::Buttons::SaveDiscardCancel);
            QVERIFY(boxes.messages[0].text.contains(QStringLiteral("not saved")));
            QVERIFY(boxes.saveRequests.empty());
            QVERIFY(shell::Screens::instance().isLoaded(shell::screen::ProblemEditor));
            QVERIFY(e->document().Modified());
            // With no save path queued, the scripted save dialog gives none, which counts as a
            // cancelled save.
            boxes.savePaths.clear();
            boxes.answers = {shell::Answer::Save};
            e->Command2_Click(); // Save, then the save dialog is cancelled
            QCOMPARE(boxes.messages.size(), std::size_t(2));
            // The second close asks again, opens the save dialog once, and stays open when the
            // save is cancelled.
            QCOMPARE(boxes.saveRequests.size(), std::size_t(1));
            QVERIFY(shell::Screens::instance().isLoaded(shell::screen::ProblemEditor));
            QVERIFY(e->document().Modified());
            boxes.answers = {shell::Answer::Save};
            boxes.savePaths = {path};
            e->Command2_Click();
            // With a path given, the save succeeds and the close goes ahead: the editor screen is
            // unloaded.
            QVERIFY(!shell::Screens::instance().isLoaded(shell::screen::ProblemEditor));
        }
        problems::Problem expected = Small();
        expected.patterns[1].output[0] = 0.1;
        // The saved file is byte for byte the text NetText makes for Small with the edited output.
        QCOMPARE(Read(path).toStdString(), problems::NetText(expected));
        {
            shell::testing::ScriptedDialogs boxes;
            ProblemEditor* e = Open(Small());
            // Adding a pattern is the unsaved edit this time.
            e->AddPattern_Click();
            // Another problem offered while the edits are unsaved: asked; Cancel keeps them, and
            // Discard gives them up.
            boxes.answers = {shell::Answer::Cancel};
            // An offer of another problem, as the start screen makes, asks before it replaces the
            // edits.
            editor::EditorLink::instance().OfferToEdit({editor::NewProblem(), QString()});
            QCOMPARE(boxes.messages.size(), std::size_t(1));
            QVERIFY(e->document().Modified());
            QVERIFY(!e->document().problem().SameBits(editor::NewProblem()));
            boxes.messages.clear();
            boxes.answers = {shell::Answer::Discard};
            editor::EditorLink::instance().OfferToEdit({editor::NewProblem(), QString()});
            QCOMPARE(boxes.messages.size(), std::size_t(1));
            // Discard replaces the problem with the one offered.
            QVERIFY(e->document().problem().SameBits(editor::NewProblem()));
            // Unchanged: closing asks nothing.
            e->Command2_Click();
            QCOMPARE(boxes.messages.size(), std::size_t(1));
        }
        {
            // The start screen's Exit asks the editor first; Save with a cancelled save stays, and
            // so does Cancel.
            shell::testing::ScriptedDialogs boxes;
            // The start screen must exist before its Exit can ask the editor.
            auto* start =
                static_cast<start::Network1*>(shell::Screens::instance().show(shell::screen::Network1));
            ProblemEditor* e = Open(Small());
            e->RemovePattern_Click();
            // The first Exit is answered Save, with no save path, so the save is cancelled; the
            // second Exit is answered Cancel.
            boxes.answers = {shell::Answer::Save, shell::Answer::Cancel};
            start->Command2_Click();
            QCOMPARE(boxes.messages.size(), std::size_t(1));
            QVERIFY(shell::Screens::instance().isLoaded(shell::screen::ProblemEditor));
            start->Command2_Click();
            QCOMPARE(boxes.messages.size(), std::size_t(2));
            QVERIFY(shell::Screens::instance().isLoaded(shell::screen::ProblemEditor));
            QVERIFY(e->document().Modified());
        }
    }

    // The loaded problem is the file's only while the file still holds it: one saved over since
    // opens as a problem of its own, so the editor never calls other values that file unchanged.
    // A file the loader reads as the problem is that problem's file, however it is written:
    // blanks, CRLF line ends, numbers like -10e-1. Save then offers the file, not "problem.net".
    void aFileWrittenAnotherWayIsStillTheProblemsFile() {
        shell::testing::ScriptedDialogs boxes;
        const QString path = dir_.filePath(QStringLiteral("written by hand.net"));
        // The file holds Small written another way: each "-1" as "-10e-1", blanks around commas
        // and CRLF line ends; the loader still reads Small from it.
        QString text = QString::fromStdString(problems::NetText(Small()));
        text.replace(QStringLiteral("-1"), QStringLiteral("-10e-1"));
        text.replace(QStringLiteral(","), QStringLiteral(" , "));
        text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text.toUtf8());
        }
        // The path is offered with the very problem the file holds, so the editor keeps it as the
        // problem's file.
        ProblemEditor* e = Open(Small(), path);
        QCOMPARE(e->path(), path);
        // Label1 names the problem's file.
        QVERIFY(e->findChild<QLabel*>(QStringLiteral("Label1"))
                    ->text()
                    .contains(QStringLiteral("written by hand.net")));
        e->document().SetValue(Side::Output, 0, 0, 0.5);
        // No save path is queued, so the save dialog gives none, but the request still records the
        // file it suggested.
        e->SaveProblem_Click();
        QCOMPARE(boxes.saveRequests.size(), std::size_t(1));
        QCOMPARE(QFileInfo(boxes.saveRequests[0].suggestedPath).fileName(),
                 QStringLiteral("written by hand.net"));
        // MarkSaved clears the modified flag, so the close that follows asks nothing.
        e->document().MarkSaved();
        e->Command2_Click();
    }

    // A problem opens drawn as its patterns look: a 6 x 5 digit in 5 columns, 64 units as 8 x 8,
    // a short pattern in one row, a prime count in the square root's columns; the box shows them.
    void aProblemOpensInTheColumnsItsPatternsSuggest_data() {
        QTest::addColumn<int>("inputs");
        QTest::addColumn<int>("columns");
        // 30 inputs, a 6 x 5 digit, give 5 columns.
        QTest::newRow("digits, 6 x 5") << 30 << 5;
        QTest::newRow("8 x 8") << 64 << 8;
        // 35 inputs, a 7 x 5 shape, also give 5 columns.
        QTest::newRow("7 x 5") << 35 << 5;
        // A short pattern of 4 units stays in one row of 4.
        QTest::newRow("one row") << 4 << 4;
        // 37 is prime; the test expects 7 columns, and the square root of 37 is about 6.08.
        QTest::newRow("a prime") << 37 << 7;
        // A single unit gives a single column.
        QTest::newRow("one unit") << 1 << 1;
    }
    void aProblemOpensInTheColumnsItsPatternsSuggest() {
        QFETCH(int, inputs);
        QFETCH(int, columns);
        // NaturalColumns is checked on its own, then through an opened editor's grid and its
        // columns box.
        QCOMPARE(editor::NaturalColumns(inputs), columns);
        problems::Problem p;
        p.inputs = inputs;
        p.outputs = 2;
        // One pattern of all ones, so the problem has the row's input size and nothing else
        // varies.
        p.patterns = {{std::vector<double>(static_cast<std::size_t>(inputs), 1.0), {1, 0}}};
        ProblemEditor* e = Open(p);
        QCOMPARE(e->grid()->columns(), columns);
        QCOMPARE(e->findChild<QLineEdit*>(QStringLiteral("ColumnsBox"))->text(), QString::number(columns));
        // The problem is unmodified, so the close needs no scripted answer.
        e->Command2_Click();
    }

    void aLoadedProblemIsItsFilesOnlyWhileTheFileHoldsIt() {
        shell::testing::ScriptedDialogs boxes;
        const QString path = dir_.filePath(QStringLiteral("offered.net"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file holds Small exactly as NetText writes it.
            file.write(QByteArray::fromStdString(problems::NetText(Small())));
        }
        ProblemEditor* e = Open(Small(), path);
        QCOMPARE(e->path(), path);
        problems::Problem other = Small();
        other.patterns[0].input[0] = 0.5;
        // The same path offered with other values: the file does not hold them, so the editor
        // drops the path and opens the problem as one of its own.
        editor::EditorLink::instance().OfferToEdit({other, path});
        QVERIFY(e->path().isEmpty());
        QVERIFY(e->document().problem().SameBits(other));
        // A path to a file that does not exist is dropped as well, and no message is shown.
        editor::EditorLink::instance().OfferToEdit({Small(), dir_.filePath(QStringLiteral("gone.net"))});
        QVERIFY(e->path().isEmpty());
        QVERIFY(boxes.messages.empty());
    }

    void trainThisProblemLoadsWhatTheSavedFileGives() {
        shell::testing::ScriptedDialogs boxes;
        const QString path = dir_.filePath(QStringLiteral("trained.net"));
        problems::Problem problem = Small();
        // 0.1 and 1e-300 are values whose text must be written in full for loading to give the
        // same bits back.
        problem.patterns[0].input[0] = 0.1;
        problem.patterns[1].output[1] = 1e-300;
        ProblemEditor* e = Open(Small());
        // Replace puts the problem in as one edit named "test", which leaves the document
        // modified.
        e->document().Replace(problem, QStringLiteral("test"));
        boxes.savePaths = {path};
        // Train This Problem saves to the queued path first, then loads what was saved as the
        // program's problem.
        e->TrainProblem_Click();
        QVERIFY(!e->document().Modified());
        mnemra::PublicStuff fromFile;
        // LoadTrainingFile reads the saved file into a separate record; the negation expects a
        // false result, meaning the load raised no error.
        QVERIFY(!mnemra::LoadTrainingFile(fromFile, path.toStdString()));
        const mnemra::PublicStuff& state = mnemra::State();
        // The training file name is the file's name without its directory.
        QCOMPARE(state.TrainingFileName, std::string("trained.net"));
        // The loaded problem matches the file's bit for bit, and the file's matches the edited
        // problem, so 0.1 and 1e-300 survived the text.
        QVERIFY(problems::ProblemOf(state).SameBits(problems::ProblemOf(fromFile)));
        QVERIFY(problems::ProblemOf(state).SameBits(problem));
        // "Edit This Problem..." on the start screen opens the loaded problem and its file.
        e->Command2_Click();
        // find() only looks up a loaded screen, so this checks that the start screen is already
        // loaded after the editor closes.
        auto* start = static_cast<start::Network1*>(shell::Screens::instance().find(shell::screen::Network1));
        QVERIFY(start);
        // Edit This Problem offers the loaded problem with its file, so the new editor opens with
        // both.
        start->EditProblem_Click();
        auto* again =
            static_cast<ProblemEditor*>(shell::Screens::instance().find(shell::screen::ProblemEditor));
        QVERIFY(again);
        QVERIFY(again->document().problem().SameBits(problem));
        QCOMPARE(again->path(), path);
        QVERIFY(boxes.messages.empty());
    }

    // Every undo step keeps a copy: sizes beyond what the editor holds are refused, and so is the
    // start screen's larger problem.
    void problemsTooLargeForTheEditorAreRefused() {
        shell::testing::ScriptedDialogs boxes;
        ProblemEditor* e = Open(Small());
        // The lambda fills all three size boxes with 2000, too many values for the editor.
        auto large = [e] {
            for (const char* name : {"InputsBox", "OutputsBox", "PatternsBox"})
                e->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QStringLiteral("2000"));
        };
        large();
        // Apply Sizes is refused, and the inputs box goes back to the problem's 3.
        e->ApplySizes_Click();
        QCOMPARE(e->findChild<QLineEdit*>(QStringLiteral("InputsBox"))->text(), QStringLiteral("3"));
        large();
        e->Generate_Click();
        // Both Apply Sizes and Generate are refused, one message each, both naming the limit on
        // values.
        QCOMPARE(boxes.messages.size(), std::size_t(2));
        for (const auto& message : boxes.messages)
            QVERIFY2(message.text.contains(QStringLiteral("at most 4194304 values")),
                     qPrintable(message.text));
        QVERIFY(e->document().problem().SameBits(Small()));
    }

    void generatorsReplaceTheProblemAndRefusalsAreSaid() {
        shell::testing::ScriptedDialogs boxes;
        ProblemEditor* e = Open(Small());
        e->findChild<QLineEdit*>(QStringLiteral("InputsBox"))->setText(QStringLiteral("6"));
        e->findChild<QLineEdit*>(QStringLiteral("OutputsBox"))->setText(QStringLiteral("6"));
        e->findChild<QLineEdit*>(QStringLiteral("PatternsBox"))->setText(QStringLiteral("4"));
        e->findChild<QRadioButton*>(QStringLiteral("HadamardOption"))->setChecked(true);
        // Hadamard patterns need a power of two inputs; 6 is refused with one message and the
        // problem stays.
        e->Generate_Click();
        QCOMPARE(boxes.messages.size(), std::size_t(1));
        QVERIFY(boxes.messages[0].text.contains(QStringLiteral("power of two")));
        QVERIFY(e->document().problem().SameBits(Small()));
        e->findChild<QLineEdit*>(QStringLiteral("InputsBox"))->setText(QStringLiteral("8"));
        e->findChild<QLineEdit*>(QStringLiteral("OutputsBox"))->setText(QStringLiteral("4"));
        // With 8 inputs the generator accepts, and the message count stays at one.
        e->Generate_Click();
        QCOMPARE(boxes.messages.size(), std::size_t(1));
        QCOMPARE(e->document().problem().inputs, 8);
        QCOMPARE(e->document().problem().PatternCount(), 4);
        auto* verdict = e->findChild<QLabel*>(QStringLiteral("VerdictLabel"));
        // Hadamard rows are mutually orthogonal, so the verdict is the orthogonal one.
        QCOMPARE(verdict->text().toStdString(),
                 problems::VerdictSentence(problems::Learnability::Orthogonal));
        // A single undo brings Small back: the whole generated problem was one edit.
        e->Undo_Click();
        QVERIFY(e->document().problem().SameBits(Small()));
    }

    // The editor's generators are batch mode's: for the same settings the problem it generates
    // and saves is byte for byte the file --generate writes, and so are the exemplars' prototypes,
    // in either coding.
    void generatedProblemsAreTheFilesGenerateWrites() {
        shell::testing::ScriptedDialogs boxes;
        ProblemEditor* e = Open(Small());
        // Each case names a generator option, a coding option, the auto-associative flag, the
        // boxes it fills, and the command-line arguments the batch program is given for the same
        // settings.
        const struct {
            const char* option;
            const char* coding;
            bool autoAssociative;
            std::vector<std::pair<const char*, const char*>> boxes;
            QStringList arguments;
        } cases[] = {
            {"RandomOption",
             "CodingAsMadeOption",
             false,
             {{"InputsBox", "6"}, {"OutputsBox", "3"}, {"PatternsBox", "5"}, {"SeedBox", "9"}},
             {"--generate", "random", "--inputs", "6", "--outputs", "3", "--patterns", "5", "--seed", "9"}},
            {"RandomOption",
             "CodingZeroOneOption",
             false,
             {{"InputsBox", "6"}, {"OutputsBox", "3"}, {"PatternsBox", "5"}, {"SeedBox", "9"}},
             {"--generate", "random", "--inputs", "6", "--outputs", "3", "--patterns", "5", "--seed", "9",
              "--coding", "01"}},
            {"OneHotOption",
             "CodingPlusMinusOption",
             false,
             {{"InputsBox", "4"}, {"OutputsBox", "5"}, {"PatternsBox", "3"}},
             {"--generate", "onehot", "--inputs", "4", "--outputs", "5", "--patterns", "3", "--coding",
              "pm1"}},
            {"HadamardOption",
             "CodingZeroOneOption",
             false,
             {{"InputsBox", "8"}, {"OutputsBox", "4"}, {"PatternsBox", "4"}},
             {"--generate", "hadamard", "--inputs", "8", "--outputs", "4", "--patterns", "4", "--coding",
              "01"}},
            {"OverlapOption",
             "CodingZeroOneOption",
             true,
             {{"InputsBox", "8"}, {"PatternsBox", "4"}, {"SeedBox", "3"}, {"OverlapBox", "0.5"}},
             {"--generate", "overlap:0.5", "--inputs", "8", "--auto", "--patterns", "4", "--seed", "3",
              "--coding", "01"}},
            {"ExemplarsOption",
             "CodingAsMadeOption",
             false,
             {{"InputsBox", "10"},
              {"OutputsBox", "2"},
              {"SeedBox", "7"},
              {"PrototypesBox", "3"},
              {"PerPrototypeBox", "4"},
              {"NoiseBox", "0.25"}},
             {"--generate", "exemplars", "--inputs", "10", "--outputs", "2", "--prototypes", "3",
              "--per-prototype", "4", "--noise", "0.25", "--seed", "7"}},
            {"ExemplarsOption",
             "CodingZeroOneOption",
             true,
             {{"InputsBox", "12"},
              {"SeedBox", "5"},
              {"PrototypesBox", "2"},
              {"PerPrototypeBox", "5"},
              {"NoiseBox", "0.4"}},
             {"--generate", "exemplars", "--inputs", "12", "--auto", "--prototypes", "2", "--per-prototype",
              "5", "--noise", "0.4", "--seed", "5", "--coding", "01"}},
        };
        // n numbers each case's files, so no case reads another case's output.
        int n = 0;
        for (const auto& c : cases) {
            ++n;
            const bool exemplars = QLatin1String(c.option) == QLatin1String("ExemplarsOption");
            // The problem before has other sizes, so nothing is left over from it.
            Type(e, "InputsBox", QStringLiteral("3"));
            Type(e, "OutputsBox", QStringLiteral("2"));
            Type(e, "PatternsBox", QStringLiteral("2"));
            // The case's own boxes are typed after the resets, so only the sizes it lists differ
            // from 3, 2 and 2.
            for (const auto& [box, text] : c.boxes)
                Type(e, box, QString::fromLatin1(text));
            // Clicking the radio buttons chooses them as a student would, through the buttons' own
            // handling.
            QTest::mouseClick(e->findChild<QRadioButton*>(QString::fromLatin1(c.option)), Qt::LeftButton);
            QTest::mouseClick(e->findChild<QRadioButton*>(QString::fromLatin1(c.coding)), Qt::LeftButton);
            e->findChild<QCheckBox*>(QStringLiteral("AutoCheck"))->setChecked(c.autoAssociative);
            // One generator is chosen at a time, the exemplars' option in its own frame included.
            for (const char* other :
                 {"OneHotOption", "HadamardOption", "RandomOption", "OverlapOption", "ExemplarsOption"})
                QCOMPARE(e->findChild<QRadioButton*>(QString::fromLatin1(other))->isChecked(),
                         QLatin1String(other) == QLatin1String(c.option));
            // Generate is pressed through its button, and must produce no message for any case.
            QTest::mouseClick(e->findChild<QPushButton*>(QStringLiteral("Generate")), Qt::LeftButton);
            QVERIFY2(boxes.messages.empty(),
                     boxes.messages.empty() ? "" : qPrintable(boxes.messages[0].text));
            const QString own = dir_.filePath(QStringLiteral("editor-%1.net").arg(n));
            const QString prototypes = dir_.filePath(QStringLiteral("editor-prototypes-%1.net").arg(n));
            boxes.savePaths = {own};
            // SaveProblem_Click returns true only when a file was written, here to the queued
            // path.
            QVERIFY(e->SaveProblem_Click());
            if (exemplars) {
                boxes.savePaths = {prototypes};
                // Save Prototypes takes the next queued path; only the exemplars' cases have
                // prototypes to save.
                QTest::mouseClick(e->findChild<QPushButton*>(QStringLiteral("SavePrototypes")),
                                  Qt::LeftButton);
                QVERIFY2(boxes.messages.empty(),
                         boxes.messages.empty() ? "" : qPrintable(boxes.messages[0].text));
            }
            const QString batch = dir_.filePath(QStringLiteral("batch-%1.net").arg(n));
            const QString batchPrototypes = dir_.filePath(QStringLiteral("batch-prototypes-%1.net").arg(n));
            QStringList arguments = c.arguments;
            // --out names the batch program's problem file; the exemplars' cases also name a
            // prototypes file with --prototypes-out.
            arguments << QStringLiteral("--out") << batch;
            if (exemplars) arguments << QStringLiteral("--prototypes-out") << batchPrototypes;
            QProcess program;
            // MNEMRA_PROGRAM is defined at build time as the program to run in batch mode.
            program.start(QStringLiteral(MNEMRA_PROGRAM), arguments);
            QVERIFY(program.waitForFinished(60000));
            // Exit code 0 means the batch program generated and wrote the file; on failure its
            // error output is shown.
            QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());
            // The batch file must not be empty, so the comparison below cannot pass on two files
            // that both failed to be read.
            QVERIFY(!Read(batch).isEmpty());
            // The editor's file and the batch program's file are compared byte for byte.
            QVERIFY2(Read(own) == Read(batch), qPrintable(arguments.join(QLatin1Char(' '))));
            if (exemplars) {
                QVERIFY2(Read(prototypes) == Read(batchPrototypes),
                         qPrintable(arguments.join(QLatin1Char(' '))));
                // The prototypes file differs from the problem file, so the two saves did not
                // write the same thing.
                QVERIFY(Read(prototypes) != Read(batch));
            }
        }
    }

    // The exemplars' option stands in a frame of its own but is one of the generators: the arrow
    // keys move from the others to it and back, choosing as they go.
    void theArrowKeysChooseAmongAllFiveGenerators() {
        ProblemEditor* e = Open(Small());
        // The larger window shows both frames, and an active window receives the key clicks.
        e->resize(1200, 800);
        QApplication::setActiveWindow(e);
        auto* random = e->findChild<QRadioButton*>(QStringLiteral("RandomOption"));
        auto* exemplars = e->findChild<QRadioButton*>(QStringLiteral("ExemplarsOption"));
        // Random is the generator an opened editor has chosen.
        QVERIFY(random->isChecked());
        random->setFocus(Qt::TabFocusReason);
        // Right from Random crosses into the exemplars' frame and chooses that option as focus
        // moves.
        QTest::keyClick(random, Qt::Key_Right);
        QVERIFY(exemplars->isChecked());
        QVERIFY(!random->isChecked());
        QCOMPARE(QApplication::focusWidget(), exemplars);
        QTest::keyClick(exemplars, Qt::Key_Left);
        QVERIFY(!exemplars->isChecked());
        auto* back = qobject_cast<QRadioButton*>(QApplication::focusWidget());
        // Left returns to some option in Random's frame and chooses it; which one is not checked.
        QVERIFY(back && back->isChecked() && back->parentWidget() == random->parentWidget());
    }

    // Values the exemplars' boxes cannot take are refused with the generator's sentence, and the
    // problem stays; prototypes are saved only after exemplars were made, and never over the
    // problem's own file.
    void exemplarBoxesThatAreRefusedSayWhy() {
        shell::testing::ScriptedDialogs boxes;
        const QString ownFile = dir_.filePath(QStringLiteral("own.net"));
        // SaveProblem's result is false when the file is written, so the problem's own file exists
        // before the editor opens on it.
        QVERIFY(!problems::SaveProblem(ownFile, Small()));
        ProblemEditor* e = Open(Small(), ownFile);
        Type(e, "InputsBox", QStringLiteral("10"));
        Type(e, "OutputsBox", QStringLiteral("2"));
        const struct {
            const char* prototypes;
            const char* perPrototype;
            const char* noise;
            const char* says;
        } cases[] = {
            {"0", "8", "0.3", "The number of prototypes must be a whole number from 1 to 32767."},
            {"three", "8", "0.3", "The number of prototypes must be a whole number from 1 to 32767."},
            {"4", "2.5", "0.3",
             "The number of exemplars of each prototype must be a whole number from 1 to 32767."},
            {"200", "200", "0.3", "200 prototypes with 200 exemplars each make more than 32767 patterns."},
            {"4", "8", "1.5", "The exemplars' noise must be a number from 0 to 1"},
            {"4", "8", "x", "The exemplars' noise must be a number from 0 to 1"},
            {"4", "8", "-0.1", "The exemplars' noise must be a number from 0 to 1"},
        };
        e->findChild<QRadioButton*>(QStringLiteral("ExemplarsOption"))->setChecked(true);
        for (const auto& c : cases) {
            Type(e, "PrototypesBox", QString::fromLatin1(c.prototypes));
            Type(e, "PerPrototypeBox", QString::fromLatin1(c.perPrototype));
            Type(e, "NoiseBox", QString::fromLatin1(c.noise));
            // Messages are cleared each pass, so each case must give exactly one.
            boxes.messages.clear();
            QTest::mouseClick(e->findChild<QPushButton*>(QStringLiteral("Generate")), Qt::LeftButton);
            QCOMPARE(boxes.messages.size(), std::size_t(1));
            QVERIFY2(boxes.messages.front().text.contains(QString::fromLatin1(c.says)),
                     qPrintable(boxes.messages.front().text));
            QVERIFY(e->document().problem().SameBits(Small()));
        }
        // No exemplars made yet: nothing to save, and no box asks where.
        boxes.messages.clear();
        QTest::mouseClick(e->findChild<QPushButton*>(QStringLiteral("SavePrototypes")), Qt::LeftButton);
        // Without prototypes the button says so and opens no save dialog.
        QCOMPARE(boxes.messages.size(), std::size_t(1));
        QVERIFY2(boxes.messages.front().text.contains(QStringLiteral("There are no prototypes yet")),
                 qPrintable(boxes.messages.front().text));
        QVERIFY(boxes.saveRequests.empty());
        // Made, then offered over the problem's own file: refused, the file as it was.
        Type(e, "PrototypesBox", QStringLiteral("4"));
        Type(e, "PerPrototypeBox", QStringLiteral("8"));
        Type(e, "NoiseBox", QStringLiteral("0.3"));
        boxes.messages.clear();
        e->Generate_Click();
        QVERIFY2(boxes.messages.empty(), boxes.messages.empty() ? "" : qPrintable(boxes.messages[0].text));
        // 4 prototypes with 8 exemplars each make 32 patterns.
        QCOMPARE(e->document().problem().PatternCount(), 32);
        const QByteArray before = Read(ownFile);
        boxes.savePaths = {ownFile};
        // The problem's own file is chosen for the prototypes: refused with one message, the
        // file's bytes as before.
        e->SavePrototypes_Click();
        QCOMPARE(boxes.messages.size(), std::size_t(1));
        QVERIFY2(boxes.messages.front().text.contains(QStringLiteral("the problem's own file")),
                 qPrintable(boxes.messages.front().text));
        QCOMPARE(Read(ownFile), before);
        // Another generator's problem has no prototypes.
        e->findChild<QRadioButton*>(QStringLiteral("RandomOption"))->setChecked(true);
        // A problem from another generator clears the prototypes, so Save Prototypes finds none
        // again.
        e->Generate_Click();
        boxes.messages.clear();
        e->SavePrototypes_Click();
        QCOMPARE(boxes.messages.size(), std::size_t(1));
        QVERIFY(boxes.messages.front().text.contains(QStringLiteral("There are no prototypes yet")));
        // Pools of exemplars hold their prototypes times the exemplars of each: a larger P is refused.
        e->findChild<QRadioButton*>(QStringLiteral("ExemplarsOption"))->setChecked(true);
        Type(e, "PrototypesBox", QStringLiteral("2"));
        Type(e, "PerPrototypeBox", QStringLiteral("3"));
        Type(e, "CapacityMaxBox", QStringLiteral("8"));
        e->findChild<QRadioButton*>(QStringLiteral("CapacityRandomOption"))->setChecked(true);
        boxes.messages.clear();
        // In pool mode with the exemplars' generator, a pool holds 2 x 3 = 6 patterns, fewer than
        // the 8 asked for, so the run is refused and no curve is drawn.
        e->RunCapacity_Click();
        QCOMPARE(boxes.messages.size(), std::size_t(1));
        QVERIFY2(boxes.messages.front().text.contains(
                     QStringLiteral("The pool holds 6 patterns, fewer than the 8")),
                 qPrintable(boxes.messages.front().text));
        QVERIFY(e->capacity().empty());
    }

    // Largest P follows the number of patterns through Apply Sizes, Generate, Add Pattern and
    // Undo, and keeps a number the student typed.
    void largestPFollowsThePatternsUntilTheStudentChoosesOne() {
        shell::testing::ScriptedDialogs boxes;
        ProblemEditor* e = Open(Small());
        auto* most = e->findChild<QLineEdit*>(QStringLiteral("CapacityMaxBox"));
        // Small's 2 patterns, printed as the box would show them.
        const QString own = QString::number(Small().PatternCount());
        QCOMPARE(most->text(), own);
        Type(e, "PatternsBox", QStringLiteral("6"));
        e->ApplySizes_Click();
        // Apply Sizes to 6 patterns moves Largest P to 6, since the box still shows the number it
        // last followed.
        QCOMPARE(most->text(), QStringLiteral("6"));
        Type(e, "InputsBox", QStringLiteral("8"));
        Type(e, "PatternsBox", QStringLiteral("9"));
        e->findChild<QRadioButton*>(QStringLiteral("RandomOption"))->setChecked(true);
        e->Generate_Click();
        QVERIFY2(boxes.messages.empty(), boxes.messages.empty() ? "" : qPrintable(boxes.messages[0].text));
        QCOMPARE(most->text(), QStringLiteral("9"));
        e->AddPattern_Click();
        // Add Pattern makes 10 patterns and the box follows; Undo takes both back to 9.
        QCOMPARE(most->text(), QStringLiteral("10"));
        e->Undo_Click();
        QCOMPARE(most->text(), QStringLiteral("9"));
        // A typed 4 differs from the followed 9, so the box keeps it even when Apply Sizes makes
        // 12 patterns.
        Type(e, "CapacityMaxBox", QStringLiteral("4"));
        Type(e, "PatternsBox", QStringLiteral("12"));
        e->ApplySizes_Click();
        QCOMPARE(e->document().problem().PatternCount(), 12);
        QCOMPARE(most->text(), QStringLiteral("4"));
    }

    // The capacity run of the problem's own patterns and of random pools of its sizes: the curve
    // is the library's for the boxes' settings, drawn, saved as CSV, PNG and SVG, and printed; the
    // student's memory and the record are left as they were.
    void theCapacityRunDrawsSavesAndPrintsTheCurveOnCopies() {
        shell::testing::ScriptedDialogs boxes;
        // A trained record is set up first, so the run can be shown to leave it untouched.
        TrainedRecord();
        // The record's bytes before the run, compared at the end.
        const std::vector<unsigned char> before = mnemra::testing::RecordBytes(mnemra::State());
        problems::GenerateRequest request;
        request.kind = problems::Generator::Random;
        request.inputs = 16;
        request.outputs = 8;
        request.patterns = 10;
        request.seed = 3;
        // A random pool of 10 patterns, 16 inputs by 8 outputs, seed 3, to open the editor on.
        const problems::Problem pool = std::get<problems::Problem>(problems::Generate(request));
        ProblemEditor* e = Open(pool);
        QCOMPARE(e->findChild<QLineEdit*>(QStringLiteral("CapacityMaxBox"))->text(), QStringLiteral("10"));
        // No run yet: the chart view is hidden.
        QVERIFY(!e->capacityView()->isVisibleTo(e));
        Type(e, "CapacityMaxBox", QStringLiteral("8"));
        Type(e, "CapacityRateBox", QStringLiteral("0.05"));
        Type(e, "CapacityEpochsBox", QStringLiteral("40"));
        QTest::mouseClick(e->findChild<QPushButton*>(QStringLiteral("RunCapacity")), Qt::LeftButton);
        QVERIFY2(boxes.messages.empty(), boxes.messages.empty() ? "" : qPrintable(boxes.messages[0].text));
        // The settings the boxes hold, given to the library directly on the same pattern tables;
        // comparing CSV text compares every point of the two curves.
        experiments::CapacitySettings settings;
        settings.maxPatterns = 8;
        settings.rate = 0.05;
        settings.maxEpochs = 40;
        const problems::PatternTables tables = problems::TablesOf(pool);
        const std::string own = experiments::CapacityCsv(
            experiments::RunCapacity(tables.inputs, tables.desired, 16, 8, settings));
        QCOMPARE(experiments::CapacityCsv(e->capacity()), own);
        QVERIFY(e->capacityView()->isVisibleTo(e));
        // With a curve drawn, the note that stood in its place is hidden.
        QVERIFY(!e->findChild<QLabel*>(QStringLiteral("CapacityNote"))->isVisibleTo(e));
        // The chart's title carries N, the number of inputs.
        QVERIFY(e->capacityView()->chart()->title().contains(
            QStringLiteral("How Many Patterns The Memory Holds (N = 16 Inputs)")));

        e->findChild<QRadioButton*>(QStringLiteral("CapacityRandomOption"))->setChecked(true);
        Type(e, "CapacityTrialsBox", QStringLiteral("3"));
        Type(e, "SeedBox", QStringLiteral("12"));
        Type(e, "CapacityMaxBox", QStringLiteral("14")); // random pools may hold more than the problem
        e->RunCapacity_Click();
        QVERIFY(boxes.messages.empty());
        // The random run's settings as typed: 14 patterns, 3 trials and seed 12, with the rate and
        // epochs from before.
        settings.maxPatterns = 14;
        settings.trials = 3;
        settings.seed = 12;
        const std::string random = experiments::CapacityCsv(experiments::RunRandomCapacity(16, 8, settings));
        QCOMPARE(experiments::CapacityCsv(e->capacity()), random);

        const QString csv = dir_.filePath("capacity.csv"), png = dir_.filePath("capacity.png"),
                      svg = dir_.filePath("capacity.svg"), pdf = dir_.filePath("capacity.pdf");
        // The three paths are taken in order: the CSV by Save Data, then the PNG and the SVG by
        // the two picture saves.
        boxes.savePaths = {csv, png, svg};
        e->SaveCapacityData_Click();
        e->SaveCapacityPicture_Click();
        e->SaveCapacityPicture_Click();
        QVERIFY2(boxes.messages.empty(), boxes.messages.empty() ? "" : qPrintable(boxes.messages[0].text));
        QCOMPARE(Read(csv).toStdString(), random);
        // The PNG loads as an image.
        QVERIFY(!QImage(png).isNull());
        const QByteArray drawing = Read(svg);
        // The SVG parses; on failure its first 600 bytes are shown.
        QVERIFY2(QSvgRenderer(drawing).isValid(), drawing.left(600).constData());
        QVERIFY(drawing.contains("Delta recalled"));
        // The drawing carries the Delta curve's legend text and the label of the curve drawn
        // beside the data.
        QVERIFY(drawing.contains("1/sqrt(1 + (P - 1)/N)"));
        // The print target sends the printer's output to a PDF file instead of asking through a
        // print dialog; clearing it afterwards leaves other tests unaffected.
        shell::testing::SetPrintTarget([pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        });
        e->PrintCapacity_Click();
        shell::testing::SetPrintTarget({});
        QVERIFY2(boxes.messages.empty(), boxes.messages.empty() ? "" : qPrintable(boxes.messages[0].text));
        QProcess text;
        // pdftotext with -layout writes the PDF's text to standard output, named by "-"; the test
        // needs that tool installed.
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        // simplified() turns every run of blanks and line breaks into one space, so phrases split
        // across lines are still found.
        const QString printed = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        QVERIFY2(printed.contains(QStringLiteral("How Many Patterns The Memory Holds")), qPrintable(printed));
        QVERIFY2(printed.contains(QStringLiteral("Patterns stored (P)")), qPrintable(printed));
        // Every run worked on copies: the trained record's bytes are unchanged, and so is the
        // problem, still unmodified.
        QVERIFY(before == mnemra::testing::RecordBytes(mnemra::State()));
        QVERIFY(e->document().problem().SameBits(pool));
        QVERIFY(!e->document().Modified());
    }

    // Generated pools are the chosen generator's: one-hot pools are recalled exactly by both rules
    // at every P, and a request the generator refuses is said before anything runs.
    void generatedPoolsAreTheChosenGenerators() {
        shell::testing::ScriptedDialogs boxes;
        // A problem of sizes only, with no patterns; random pools take only its sizes.
        problems::Problem sizes;
        sizes.inputs = 16;
        sizes.outputs = 8;
        ProblemEditor* e = Open(sizes);
        e->findChild<QRadioButton*>(QStringLiteral("CapacityRandomOption"))->setChecked(true);
        e->findChild<QRadioButton*>(QStringLiteral("OneHotOption"))->setChecked(true);
        // Two trials of one-hot pools of up to 8 patterns, rate 1 and one epoch.
        Type(e, "CapacityTrialsBox", QStringLiteral("2"));
        Type(e, "CapacityMaxBox", QStringLiteral("8"));
        Type(e, "CapacityRateBox", QStringLiteral("1"));
        Type(e, "CapacityEpochsBox", QStringLiteral("1"));
        e->RunCapacity_Click();
        QVERIFY(boxes.messages.empty());
        // 8 values of P, two rules each: 16 points.
        QCOMPARE(e->capacity().size(), std::size_t(16));
        for (const experiments::CapacityPoint& point : e->capacity()) {
            // One-hot patterns are mutually orthogonal, so both rules recall every pattern
            // exactly.
            QCOMPARE(point.meanCosine, 1.0);
            QCOMPARE(point.recalled, 1.0);
        }
        const std::string oneHot = experiments::CapacityCsv(e->capacity());
        Type(e, "CapacityMaxBox", QStringLiteral("9")); // more one-hot outputs than the 8 units
        e->RunCapacity_Click();
        // 9 one-hot patterns need more than the 8 output units: refused before running, and the
        // curve drawn before stays.
        QCOMPARE(boxes.messages.size(), std::size_t(1));
        QVERIFY2(boxes.messages[0].text.contains(QStringLiteral("one-hot")),
                 qPrintable(boxes.messages[0].text));
        QCOMPARE(experiments::CapacityCsv(e->capacity()), oneHot);
        // Overlapping patterns are told apart less well than random ones of the same sizes: the
        // Hebb rule's responses to them are alike, and fewer are recalled as their own.
        Type(e, "CapacityMaxBox", QStringLiteral("12"));
        Type(e, "CapacityRateBox", QStringLiteral("0.05"));
        Type(e, "CapacityTrialsBox", QStringLiteral("5"));
        e->findChild<QRadioButton*>(QStringLiteral("RandomOption"))->setChecked(true);
        e->RunCapacity_Click();
        // With 12 values of P and two points each, index 22 is the Hebb point at P = 12, as the
        // checks on the overlap run below confirm.
        const experiments::CapacityPoint random = e->capacity()[22];
        e->findChild<QRadioButton*>(QStringLiteral("OverlapOption"))->setChecked(true);
        Type(e, "OverlapBox", QStringLiteral("0.6"));
        e->RunCapacity_Click();
        // Both runs add no message; the count is still the one from the refused one-hot run.
        QCOMPARE(boxes.messages.size(), std::size_t(1));
        const experiments::CapacityPoint overlap = e->capacity()[22];
        QCOMPARE(overlap.patterns, 12);
        QCOMPARE(overlap.rule, experiments::CapacityRule::Hebb);
        // At P = 12 the overlapping pools' Hebb recall is more than 0.1 below the random pools';
        // on failure both recall rates and mean cosines are shown.
        QVERIFY2(overlap.recalled < random.recalled - 0.1,
                 qPrintable(QStringLiteral("%1 against %2, cosines %3 against %4")
                                .arg(overlap.recalled)
                                .arg(random.recalled)
                                .arg(overlap.meanCosine)
                                .arg(random.meanCosine)));
    }

    // Cancel ends the run and leaves the curve drawn before, as it was.
    void cancelLeavesTheCurveBefore() {
        shell::testing::ScriptedDialogs boxes;
        ProblemEditor* e = Open(Small());
        // Small's 2 patterns give 2 values of P with two rules each: 4 points.
        e->RunCapacity_Click();
        QCOMPARE(e->capacity().size(), std::size_t(4));
        const std::string shown = experiments::CapacityCsv(e->capacity());
        // The chart object is kept, to show that the cancelled run does not replace it.
        QChart* chart = e->capacityView()->chart();
        e->findChild<QRadioButton*>(QStringLiteral("CapacityRandomOption"))->setChecked(true);
        // 100000 trials up to P = 60 run far longer than the timer takes to fire, so Cancel
        // arrives mid-run.
        Type(e, "CapacityTrialsBox", QStringLiteral("100000"));
        Type(e, "CapacityMaxBox", QStringLiteral("60"));
        // The timer fires only while RunCapacity_Click processes events, which it does while the
        // run's thread works behind its progress bar.
        QTimer tick;
        bool cancelled = false;
        connect(&tick, &QTimer::timeout, this, [&] {
            // Each tick looks for a visible progress dialog among the top-level widgets and clicks
            // its push button, its Cancel.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QProgressDialog*>(w); dialog && dialog->isVisible())
                    if (auto* cancel = dialog->findChild<QPushButton*>()) {
                        cancel->click();
                        cancelled = true;
                    }
        });
        tick.start(20);
        // The call returns only after the run has ended, finished or cancelled.
        e->RunCapacity_Click();
        tick.stop();
        QVERIFY(cancelled);
        QVERIFY(boxes.messages.empty());
        // After Cancel the curve is the one drawn before, point for point, in the same chart.
        QCOMPARE(experiments::CapacityCsv(e->capacity()), shown);
        QCOMPARE(e->capacityView()->chart(), chart);
    }

    // Cancel is heard within a unit, not only between units: a memory of 300 units trained for
    // the most epochs the box takes runs for many seconds a unit, and the run ends at once all
    // the same, leaving no curve.
    void cancelEndsALongUnitPromptly() {
        shell::testing::ScriptedDialogs boxes;
        problems::Problem wide;
        wide.inputs = 300;
        wide.outputs = 300;
        // Sixteen patterns of 300 units, each value -1 or 1, set by fixed rules on the unit and
        // pattern numbers, so no generator or seed is involved.
        for (int p = 0; p < 16; ++p) {
            problems::Pattern pattern{std::vector<double>(300), std::vector<double>(300)};
            for (int u = 0; u < 300; ++u) {
                pattern.input[static_cast<std::size_t>(u)] = (u * 7 + p * 13) % 5 < 2 ? -1.0 : 1.0;
                pattern.output[static_cast<std::size_t>(u)] = (u * 3 + p * 11) % 7 < 3 ? -1.0 : 1.0;
            }
            wide.patterns.push_back(pattern);
        }
        ProblemEditor* e = Open(wide);
        Type(e, "CapacityMaxBox", QStringLiteral("16"));
        Type(e, "CapacityRateBox", QStringLiteral("0.001"));
        // The most epochs the box takes, at a small rate, make each unit of the run long.
        Type(e, "CapacityEpochsBox", QString::number(mnemra::MaxCount));
        QTimer tick;
        QElapsedTimer sinceCancel;
        connect(&tick, &QTimer::timeout, this, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QProgressDialog*>(w); dialog && dialog->isVisible())
                    if (auto* cancel = dialog->findChild<QPushButton*>(); cancel && !sinceCancel.isValid()) {
                        sinceCancel.start();
                        cancel->click();
                    }
        });
        tick.start(20);
        e->RunCapacity_Click();
        tick.stop();
        QVERIFY(sinceCancel.isValid());
        // The run ended within 5 seconds of the click, though a unit alone takes longer.
        QVERIFY2(sinceCancel.elapsed() < 5000, qPrintable(QString::number(sinceCancel.elapsed())));
        QVERIFY(boxes.messages.empty());
        // No curve was drawn before, and the cancelled run leaves none.
        QVERIFY(e->capacity().empty());
    }

    // Boxes the run cannot take are refused with a sentence, and nothing is run or drawn.
    void capacityBoxesThatAreRefusedSayWhy() {
        shell::testing::ScriptedDialogs boxes;
        ProblemEditor* e = Open(Small());
        const struct {
            const char* box;
            const char* text;
            bool random;
            const char* says;
        } cases[] = {
            {"CapacityMaxBox", "3", false, "The pool holds 2 patterns, fewer than the 3 asked for."},
            {"CapacityMaxBox", "0", false, "The largest number of patterns must be a whole number"},
            {"CapacityMaxBox", "2.5", true, "The largest number of patterns must be a whole number"},
            {"CapacityTrialsBox", "0", true, "The number of trials must be a whole number from 1"},
            {"SeedBox", "-1", true, "The seed must be a whole number"},
            {"CapacityRateBox", "-0.5", false, "The learning rate must be a number of at least 0."},
            {"CapacityRateBox", "x", true, "The learning rate must be a number of at least 0."},
            {"CapacityEpochsBox", "0", false, "The most epochs of the Delta rule must be a whole number"},
            {"SaveCapacityData", "", false, "There is no capacity curve yet"},
            {"PrintCapacity", "", false, "There is no capacity curve yet"},
        };
        for (const auto& c : cases) {
            // A row that names a button finds no line edit, so box is null for it.
            const QString name = QString::fromLatin1(c.box);
            QString was;
            auto* box = e->findChild<QLineEdit*>(name);
            if (box) {
                // The box's text is kept, to restore after the case so that each case has exactly
                // one refused box.
                was = box->text();
                box->setText(QString::fromLatin1(c.text));
            }
            // Each case runs in the mode it names, pool or random pools, since some boxes are read
            // in only one mode.
            e->findChild<QRadioButton*>(c.random ? QStringLiteral("CapacityRandomOption")
                                                 : QStringLiteral("CapacityPoolOption"))
                ->setChecked(true);
            boxes.messages.clear();
            // Rows with a box press Run; rows without one press the named button itself.
            QTest::mouseClick(e->findChild<QPushButton*>(box ? QStringLiteral("RunCapacity") : name),
                              Qt::LeftButton);
            QCOMPARE(boxes.messages.size(), std::size_t(1));
            QVERIFY2(boxes.messages.front().text.contains(QString::fromLatin1(c.says)),
                     qPrintable(boxes.messages.front().text));
            // A refused request runs nothing: no curve, and the chart view stays hidden.
            QVERIFY(e->capacity().empty());
            QVERIFY(!e->capacityView()->isVisibleTo(e));
            if (box) box->setText(was);
        }
    }
};

// QTEST_MAIN makes the application object the widgets need and runs every private slot as a test,
// with init and cleanup around each.
QTEST_MAIN(ProblemEditorTest)
#include "test_problem_editor.moc"
