// The weight view draws the record it is given, all of it: a view of a record other than the
// program's (a kept copy, a record of a test's own) must never put that record's weights
// beside the program's patterns, nor work out its response from them.
#include "weight_view.h"

#include "memory.h"
#include "network_state.h"
#include "problem_setup.h"

#include <QtTest>

namespace {

// Inputs, desired outputs and weights of one record; the program's record gets patterns of the
// same sizes that differ in every value, so that any value taken from it shows.
mnemra::PublicStuff OwnRecord() {
    mnemra::PublicStuff r;
    mnemra::testing::SetPatterns(r, {{1, 0, 2}, {0.5, 1, -1}}, {{1, -1}, {2, 0.25}});
    r.RebuildNetwork();
    for (int k = 1; k <= 2; ++k)
        for (int i = 1; i <= 3; ++i)
            r.Connections(k, i).Weight = 0.25 * k - 0.5 * i + 0.125;
    return r;
}

} // namespace

class WeightViewTest : public QObject {
    Q_OBJECT

private slots:
    void drawsTheRecordItIsGiven() {
        mnemra::PublicStuff own = OwnRecord();
        mnemra::PublicStuff& program = mnemra::State();
        program = mnemra::PublicStuff();
        mnemra::testing::SetPatterns(program, {{7, -3, 5}, {-4, 6, 9}}, {{8, 3}, {-5, 11}});
        program.RebuildNetwork();

        widgets::WeightView view(own);
        view.resize(400, 300);
        for (int p = 1; p <= 2; ++p) {
            view.setPattern(p);
            mnemra::UnitArray in(4), out(3);
            mnemra::ComputeResponse(mnemra::ProblemOf(own), own.Connections, in, out,
                                    static_cast<std::int16_t>(p), 3, 2);
            QCOMPARE(view.inputCells(), (std::vector<double>{own.InputPatterns(1, p), own.InputPatterns(2, p),
                                                             own.InputPatterns(3, p)}));
            QCOMPARE(view.desiredCells(),
                     (std::vector<double>{own.DesiredOutputs(1, p), own.DesiredOutputs(2, p)}));
            QCOMPARE(view.responseCells(), (std::vector<double>{out[1].Activity, out[2].Activity}));
            QVERIFY(view.responseProblem().isEmpty());
        }
        // The program's record is left as it was: the view presents nothing through its units.
        QCOMPARE(program.InputPatterns(1, 1), 7.0);
        QCOMPARE(program.OutputUnits[1].Activity, 0.0);
    }
};

QTEST_MAIN(WeightViewTest)
#include "test_weight_view.moc"
