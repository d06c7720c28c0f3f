// The weight view's "Last change": after an epoch the squares are the change the last learning
// step made (rate x desired x input of the last pattern for the Hebb rule), at a scale of their
// own, the strips show the pattern that step was for, and the choice on the screen switches
// between the weights and the change.
#include "examine_weights.h"

#include "loader.h"
#include "memory.h"
#include "network_state.h"
#include "weight_view.h"

#include <QRadioButton>
#include <QtTest>

using results::ExamineWeights;
using widgets::WeightView;

namespace {

// orthogonal.net trained for one epoch with rule at rate.
void OneEpoch(const std::string& rule, double rate) {
    mnemra::PublicStuff& s = mnemra::State();
    s = mnemra::PublicStuff();
    QVERIFY(!mnemra::LoadTrainingFile(s, MNEMRA_SOURCE_DIR "/examples/orthogonal.net"));
    s.TrainingFileName = "orthogonal.net";
    s.RebuildNetwork();
    s.LearningRule = rule;
    s.LearningRate = rate;
    s.NewNetwork = 1;
    s.EpochCount = 1;
    mnemra::TrainEpoch(s);
}

} // namespace

class LastChangeTest : public QObject {
    Q_OBJECT

private slots:
    void theLastStepIsDrawn_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<double>("rate");
        QTest::newRow("Hebb at 1") << "Hebb" << 1.0;
        QTest::newRow("Hebb at 0.3") << "Hebb" << 0.3;
        // The last pattern's input is no other pattern's: the Delta rule's error is then its
        // desired output, and its step the Hebb rule's.
        QTest::newRow("Delta at 0.25") << "Delta" << 0.25;
    }
    void theLastStepIsDrawn() {
        QFETCH(QString, rule);
        QFETCH(double, rate);
        OneEpoch(rule.toStdString(), rate);
        const mnemra::PublicStuff& s = mnemra::State();
        const int last = s.NumPatterns;
        QCOMPARE(last, 4);

        WeightView view(mnemra::State());
        view.resize(600, 400);
        view.setPattern(1);
        view.setShowChange(true);
        const auto& layout = view.layout();
        QCOMPARE(layout.block, 1);
        QCOMPARE(layout.cellsDown, s.NumInputUnits);
        QCOMPARE(layout.cellsAcross, s.NumOutputUnits);
        double largest = 0;
        for (int i = 1; i <= s.NumInputUnits; ++i)
            for (int k = 1; k <= s.NumOutputUnits; ++k) {
                const double expected = rate * s.DesiredOutputs(k, last) * s.InputPatterns(i, last);
                const auto& cell =
                    view.cells()[static_cast<std::size_t>(i - 1) * layout.cellsAcross + (k - 1)];
                QVERIFY2(cell.value == expected,
                         qPrintable(QStringLiteral("input %1, output %2: %3 against %4")
                                        .arg(i)
                                        .arg(k)
                                        .arg(cell.value)
                                        .arg(expected)));
                largest = std::max(largest, std::fabs(expected));
            }
        // Its own scale: the largest change, not the largest weight.
        QCOMPARE(view.scale(), largest);
        QVERIFY(view.scaleKey().startsWith(QStringLiteral("Last change, largest |change|: ")));
        // The strips show the step's pattern, not the one chosen.
        QCOMPARE(view.shownPattern(), last);
        QCOMPARE(view.pattern(), 1);
        for (int i = 1; i <= s.NumInputUnits; ++i)
            QCOMPARE(view.inputCells()[static_cast<std::size_t>(i - 1)], s.InputPatterns(i, last));
        QVERIFY(view.patternKey().startsWith(QStringLiteral("The last step was for pattern 4: ")));

        // Back to the weights: after one epoch of one-hot inputs each weight is one pattern's step.
        view.setShowChange(false);
        QCOMPARE(view.shownPattern(), 1);
        QCOMPARE(view.cells()[0].value, rate * s.DesiredOutputs(1, 1));
        QVERIFY(view.scaleKey().startsWith(QStringLiteral("Largest |weight|: ")));
    }

    void beforeAnyStepNothingIsChanged() {
        OneEpoch("Hebb", 1);
        mnemra::PublicStuff& s = mnemra::State();
        mnemra::ResetConnections(s.Connections, mnemra::Count16(s.NumInputUnits),
                                 mnemra::Count16(s.NumOutputUnits));
        s.EpochCount = 0;
        WeightView view(mnemra::State());
        view.resize(600, 400);
        view.setShowChange(true);
        QCOMPARE(view.scaleKey(), QStringLiteral("No learning step has been made yet."));
        QCOMPARE(view.shownPattern(), 0);
        QVERIFY(view.patternKey().isEmpty());
    }

    void theScreensChoiceSwitches() {
        OneEpoch("Hebb", 0.5);
        ExamineWeights screen;
        screen.show();
        auto* weights = screen.findChild<QRadioButton*>(QStringLiteral("ShowWeights"));
        auto* change = screen.findChild<QRadioButton*>(QStringLiteral("ShowChange"));
        QVERIFY(weights && change);
        QVERIFY(weights->isChecked());
        QVERIFY(!screen.view()->showChange());
        change->click();
        QVERIFY(screen.view()->showChange());
        QVERIFY(!weights->isChecked());
        // The status line names the change under the cursor.
        screen.view()->setCursorCell(3, 0);
        QCOMPARE(screen.StatusText(), QStringLiteral("input 4 to output 1: last change 0.5"));
        weights->click();
        QVERIFY(!screen.view()->showChange());
        screen.view()->setCursorCell(3, 0);
        QCOMPARE(screen.StatusText(), QStringLiteral("input 4 to output 1: 0.5"));
    }
};

QTEST_MAIN(LastChangeTest)
#include "test_last_change.moc"
