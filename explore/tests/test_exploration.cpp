// The exploring screen's core: an undamaged cue gives the probe's numbers bit for bit, a click
// cycles a value through negated, zeroed and original, the trained memory stays as it was
// whatever is done, and a cue recalled as another pattern says so.
#include "exploration.h"

#include "failure.h"
#include "least_squares.h"
#include "memory.h"
#include "problem.h"
#include "problem_setup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using experiments::Damage;
using explore::Exploration;
using explore::Mark;

// Starts from a fresh default record before training, because the tests share the one record
// State() returns and a problem left by an earlier test must not leak into the next.
void Trained(mnemra::PublicStuff& s, int nI, int nO, int patterns) {
    s = mnemra::PublicStuff();
    mnemra::testing::TrainSmallWholeNumberProblem(s, nI, nO, patterns, 4);
}

// Compares the two doubles' bytes rather than their values, so it is stricter than ==: 0.0 and
// -0.0 differ here, and any rounding difference between two ways of computing a number fails the
// test.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A byte snapshot of everything an exploration could write to: every connection record over both
// index ranges from 0, then every value of the input patterns and the desired outputs. Two equal
// snapshots mean nothing was written, even a write that leaves a value equal under ==.
std::vector<unsigned char> WeightBytes(const mnemra::PublicStuff& s) {
    std::vector<unsigned char> bytes;
    for (int i = 0; i <= s.Connections.Upper2(); ++i)
        for (int k = 0; k <= s.Connections.Upper1(); ++k) {
            const auto* c = reinterpret_cast<const unsigned char*>(&s.Connections(k, i));
            bytes.insert(bytes.end(), c, c + sizeof(mnemra::ConnectionRecord));
        }
    // The input table comes first and the desired outputs second, so both snapshots lay the bytes
    // out in the same order.
    for (const auto* t : {&s.InputPatterns, &s.DesiredOutputs})
        for (int p = 0; p <= t->Upper2(); ++p)
            for (int u = 0; u <= t->Upper1(); ++u) {
                const double v = (*t)(u, p);
                const auto* c = reinterpret_cast<const unsigned char*>(&v);
                bytes.insert(bytes.end(), c, c + sizeof v);
            }
    return bytes;
}

TEST(Exploration, AnUndamagedCueGivesTheProbesNumbersBitForBit) {
    mnemra::PublicStuff& s = mnemra::State();
    Trained(s, 12, 5, 4);
    Exploration e(experiments::MemoryOf(s));
    for (const Damage kind : {Damage::Flip, Damage::Zero, Damage::Noise})
        for (int p = 1; p <= s.NumPatterns; ++p) {
            // At amount 0 no value is flipped, zeroed or noised whatever the kind or seed, so each
            // kind must present the stored input exactly and match the probe bit for bit.
            e.DrawCue(p, kind, 0.0, 99);
            const Exploration::Recall r = e.Present();
            // The probe: ComputeResponse on the record's own units.
            mnemra::ComputeResponse(mnemra::ProblemOf(s), s.Connections, s.InputUnits, s.OutputUnits,
                                    mnemra::Count16(p), mnemra::Count16(s.NumInputUnits),
                                    mnemra::Count16(s.NumOutputUnits));
            // ASSERT rather than EXPECT: the loop below reads five entries of the response and
            // must not run on a shorter one.
            ASSERT_EQ(r.response.size(), 5u);
            std::vector<double> desired;
            for (int k = 1; k <= 5; ++k) {
                // The recall's vectors count from 0 and the record's units from 1, hence k - 1
                // against k.
                EXPECT_TRUE(SameBits(r.response[k - 1], s.OutputUnits[k].Activity)) << p << " " << k;
                EXPECT_EQ(r.desired[k - 1], s.DesiredOutputs(k, p));
                desired.push_back(s.DesiredOutputs(k, p));
            }
            EXPECT_TRUE(SameBits(r.sse, mnemra::PatternSSE(s.OutputUnits, 5)));
            EXPECT_TRUE(SameBits(r.cosine, experiments::Cosine(r.response, desired)));
            // The stored pattern the response is recalled as, worked out independently with the
            // same nearest search, so the exploration's choice must agree with it.
            const auto nearest = experiments::Nearest(s.DesiredOutputs, 5, s.NumPatterns).Of(r.response, p);
            EXPECT_EQ(r.nearest, nearest.pattern);
            for (int i = 1; i <= 12; ++i)
                EXPECT_EQ(e.Cue()[i - 1], s.InputPatterns(i, p));
        }
}

TEST(Exploration, AClickCyclesAValueThroughNegatedZeroedAndOriginal) {
    mnemra::PublicStuff& s = mnemra::State();
    Trained(s, 16, 3, 2);
    Exploration e(experiments::MemoryOf(s));
    // On the stored cue and on a drawn one: the cycle starts from the value as drawn.
    const struct {
        Damage kind;
        double amount;
    } cases[] = {{Damage::Flip, 0.0}, {Damage::Flip, 0.5}, {Damage::Noise, 0.3}};
    for (const auto& c : cases) {
        e.DrawCue(2, c.kind, c.amount, 7);
        const std::vector<double> drawn(e.Cue().begin(), e.Cue().end());
        const int unit = 4; // pattern 2's value there is (4 * 5 + 6) % 7 - 3 = 2, not 0
        // The value at unit 4 after each of four clicks. The fourth click shows that the cycle
        // wraps from original back to negated; with the drawn value 2, the sequence is -2, 0, 2,
        // -2.
        const double expected[] = {-drawn[unit - 1], 0.0, drawn[unit - 1], -drawn[unit - 1]};
        const Mark marks[] = {Mark::Negated, Mark::Zeroed, Mark::Original, Mark::Negated};
        for (int click = 0; click < 4; ++click) {
            e.CycleCueUnits(unit, unit);
            EXPECT_EQ(e.MarkOf(unit), marks[click]);
            for (int i = 1; i <= 16; ++i)
                EXPECT_EQ(e.Cue()[i - 1], i == unit ? expected[click] : drawn[i - 1]) << click << " " << i;
            // What is presented is the cue as shown.
            mnemra::UnitArray in(17), out(4);
            // The cue as shown is written into pattern 2 of copies of the record's tables, so the
            // probe sees the clicked cue while the record keeps its own patterns.
            mnemra::ConnectionTable w = s.Connections;
            mnemra::Table2D<double> cues = s.InputPatterns;
            for (int i = 1; i <= 16; ++i)
                cues(i, 2) = e.Cue()[i - 1];
            mnemra::ComputeResponse(mnemra::Problem{cues, s.DesiredOutputs, 0.0}, w, in, out, 2, 16, 3);
            const Exploration::Recall r = e.Present();
            for (int k = 1; k <= 3; ++k)
                EXPECT_TRUE(SameBits(r.response[k - 1], out[k].Activity));
        }
        // A new draw forgets the clicks.
        e.DrawCue(2, c.kind, c.amount, 7);
        EXPECT_EQ(e.MarkOf(unit), Mark::Original);
        EXPECT_EQ(std::vector<double>(e.Cue().begin(), e.Cue().end()), drawn);
    }
    // A block of units goes on together, to the next mark of its first unit.
    e.DrawCue(1, Damage::Flip, 0.0, 1);
    // One click puts unit 3 on Negated. The block click that follows moves units 3 to 6 to the
    // mark after unit 3's, Zeroed, so units 4 to 6 jump from Original straight to Zeroed.
    e.CycleCueUnits(3, 3);
    e.CycleCueUnits(3, 6);
    for (int u = 3; u <= 6; ++u) {
        EXPECT_EQ(e.MarkOf(u), Mark::Zeroed);
        EXPECT_EQ(e.Cue()[u - 1], 0.0);
    }
    // A unit outside the block keeps its mark.
    EXPECT_EQ(e.MarkOf(2), Mark::Original);
}

TEST(Exploration, TheTrainedMemoryStaysBitIdenticalWhateverIsDone) {
    mnemra::PublicStuff& s = mnemra::State();
    Trained(s, 10, 4, 3);
    // Taken before the exploration exists, so the comparison at the end covers its construction,
    // every damage and its destruction at the end of the block.
    const std::vector<unsigned char> before = WeightBytes(s);
    {
        Exploration e(experiments::MemoryOf(s));
        for (const Damage kind : {Damage::Flip, Damage::Zero, Damage::Noise}) {
            e.DrawCue(3, kind, 0.7, 5);
            e.CycleCueUnits(1, 10);
            e.Present();
        }
        for (const Damage kind : {Damage::Lesion, Damage::LesionSmallest, Damage::WeightNoise}) {
            // Each kind of weight damage is applied on top of the last, with no restore between
            // them, to push the damaged copy as far as it goes.
            e.DamageWeights(kind, 0.5, 11);
            EXPECT_TRUE(e.WeightsDamaged());
            e.Present();
        }
        const int units[] = {1, 2, 10};
        e.RemoveInputUnits(units);
        e.Present();
        e.RestoreWeights();
        e.Present();
    }
    EXPECT_EQ(WeightBytes(s), before);
}

TEST(Exploration, DamagedWeightsAreTheLibrarysDamageOnACopyAndRestoreUndoesThem) {
    mnemra::PublicStuff& s = mnemra::State();
    Trained(s, 10, 4, 3);
    Exploration e(experiments::MemoryOf(s));
    e.DrawCue(2, Damage::Flip, 0.0, 1);
    const Exploration::Recall undamaged = e.Present();
    for (const Damage kind : {Damage::Lesion, Damage::LesionSmallest, Damage::WeightNoise}) {
        // Restoring first makes each kind start from the trained weights, so it can be matched
        // against the library's damage done once on a fresh copy.
        e.RestoreWeights();
        e.DamageWeights(kind, 0.4, 3);
        mnemra::ConnectionTable copy = s.Connections;
        // Seeded with 3, the seed passed to DamageWeights, so the library draws the same random
        // numbers as the exploration did.
        experiments::Draws draws(3);
        std::vector<int> scratch;
        if (kind == Damage::Lesion) experiments::LesionConnections(copy, 10, 4, 0.4, draws, scratch);
        if (kind == Damage::LesionSmallest)
            experiments::LesionSmallest(copy, 10, 4, 0.4, experiments::SmallestFirst(copy, 10, 4));
        if (kind == Damage::WeightNoise) experiments::WeightNoise(copy, 10, 4, 0.4, draws);
        int changed = 0;
        for (int i = 1; i <= 10; ++i)
            for (int k = 1; k <= 4; ++k) {
                EXPECT_TRUE(SameBits(e.Connections()(k, i).Weight, copy(k, i).Weight));
                changed += e.Connections()(k, i).Weight != s.Connections(k, i).Weight;
            }
        // At least one weight must have changed at amount 0.4; otherwise the bit-for-bit match
        // above would hold with no damage done at all.
        EXPECT_GT(changed, 0) << experiments::DamageName(kind);
    }
    // Every connection of every input unit gone: a zero response, cosine 0, recalled as none.
    std::vector<int> all;
    for (int i = 1; i <= 10; ++i)
        all.push_back(i);
    e.RemoveInputUnits(all);
    const Exploration::Recall gone = e.Present();
    EXPECT_EQ(gone.response, std::vector<double>(4, 0.0));
    EXPECT_EQ(gone.cosine, 0.0);
    EXPECT_FALSE(gone.nearest);
    EXPECT_FALSE(gone.recalledOwn());
    e.RestoreWeights();
    EXPECT_FALSE(e.WeightsDamaged());
    // After the restore the copy is the trained weights again, so the recall must equal the one
    // made before any damage, bit for bit.
    const Exploration::Recall again = e.Present();
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(SameBits(again.response[k], undamaged.response[k]));
}

TEST(Exploration, ACueRecalledAsAnotherPatternSaysWhich) {
    // One-hot inputs stored by the Hebb rule at rate 1: the weights are the desired outputs, and
    // pattern 3's output is pattern 1's negated.
    mnemra::PublicStuff& s = mnemra::State();
    s = mnemra::PublicStuff();
    mnemra::testing::SetPatterns(s, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{1, 0}, {0, 1}, {-1, 0}});
    s.RebuildNetwork();
    s.LearningRule = "Hebb";
    s.LearningRate = 1.0;
    mnemra::TrainEpoch(s);
    Exploration e(experiments::MemoryOf(s));
    // The cue (1, 0, 0) meets weights equal to the desired outputs and gives (1, 0), pattern 1's
    // own output: cosine 1, SSE 0.
    e.DrawCue(1, Damage::Flip, 0.0, 1);
    Exploration::Recall r = e.Present();
    EXPECT_EQ(r.nearest, 1);
    EXPECT_TRUE(r.recalledOwn());
    EXPECT_EQ(r.cosine, 1.0);
    EXPECT_EQ(r.sse, 0.0);
    // The cue (-1, 0, 0) gives (-1, 0), pattern 3's output. The cosine with the desired (1, 0) is
    // -1, and the SSE is (-1 - 1)^2 + 0^2 = 4.
    e.CycleCueUnits(1, 1); // negated
    r = e.Present();
    EXPECT_EQ(r.nearest, 3);
    EXPECT_FALSE(r.recalledOwn());
    EXPECT_EQ(r.cosine, -1.0);
    EXPECT_EQ(r.sse, 4.0);
    // The cue (0, 0, 0) gives (0, 0). The SSE is 1^2 + 0^2 = 1, and no pattern is nearest.
    e.CycleCueUnits(1, 1); // zeroed: nothing comes back
    r = e.Present();
    EXPECT_FALSE(r.nearest);
    EXPECT_EQ(r.sse, 1.0);
}

TEST(Exploration, ACueRecalledAsTheFirstOfItsSharedOutputIsItsOwn) {
    // Patterns 2 and 3 share one desired output, as the exemplars of one prototype do: pattern 3
    // is recalled as pattern 2, the first of them, and that is its own output, not a miss.
    mnemra::PublicStuff& s = mnemra::State();
    s = mnemra::PublicStuff();
    mnemra::testing::SetPatterns(s, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{1, 0}, {0, 1}, {0, 1}});
    s.RebuildNetwork();
    s.LearningRule = "Hebb";
    s.LearningRate = 1.0;
    mnemra::TrainEpoch(s);
    Exploration e(experiments::MemoryOf(s));
    // Pattern 3's response (0, 1) equals both pattern 2's and pattern 3's outputs. The nearest
    // search names pattern 2, the first of them, yet recalledOwn still holds.
    e.DrawCue(3, Damage::Flip, 0.0, 1);
    Exploration::Recall r = e.Present();
    EXPECT_EQ(r.nearest, 2);
    EXPECT_TRUE(r.recalledOwn());
    e.DrawCue(2, Damage::Flip, 0.0, 1);
    EXPECT_TRUE(e.Present().recalledOwn());
}

TEST(Exploration, AmountsAndUnitListsAreReadOrRefused) {
    const struct {
        Damage kind;
        double amount;
        bool refused;
    } amounts[] = {{Damage::Flip, 0, false},         {Damage::Flip, 1, false},
                   {Damage::Flip, 1.01, true},       {Damage::Zero, -0.1, true},
                   {Damage::Noise, 3, false},        {Damage::Noise, -1, true},
                   {Damage::WeightNoise, NAN, true}, {Damage::WeightNoise, INFINITY, true},
                   {Damage::Lesion, 0.5, false},     {Damage::LesionSmallest, 2, true}};
    // The table shows the ranges: the fractions for Flip, Zero, Lesion and LesionSmallest must lie
    // in 0..1, and the noise multiples must not be negative. NaN and infinity are refused for
    // every kind shown.
    for (const auto& c : amounts)
        EXPECT_EQ(explore::AmountRefusal(c.kind, c.amount).has_value(), c.refused)
            << experiments::DamageName(c.kind) << " " << c.amount;

    const struct {
        const char* text;
        std::optional<std::vector<int>> units;
    } lists[] = {{"3", std::vector<int>{3}},   {" 3, 5-7 8", std::vector<int>{3, 5, 6, 7, 8}},
                 {"1-1", std::vector<int>{1}}, {"", std::nullopt},
                 {" , ", std::nullopt},        {"0", std::nullopt},
                 {"9", std::nullopt},          {"7-9", std::nullopt},
                 {"5-3", std::nullopt},        {"2x", std::nullopt},
                 {"-2", std::nullopt},         {"99999999999999999999", std::nullopt}};
    // Units are separated by commas or spaces, and a-b is an inclusive range. Empty text, 0, a
    // unit beyond 8, a descending range, trailing letters, a leading minus and a number too large
    // to read are all refused.
    for (const auto& c : lists)
        EXPECT_EQ(explore::InputUnitsOf(c.text, 8), c.units) << c.text;
}

TEST(Exploration, ATestSetsCuesMeetTheWeightsAsDamagedAndAreRecalledAsStoredPatterns) {
    mnemra::PublicStuff s;
    Trained(s, 12, 5, 4);
    const std::vector<unsigned char> before = WeightBytes(s);
    // The test set: the stored patterns' inputs in reverse order, with their desired outputs.
    mnemra::PublicStuff test;
    mnemra::testing::Rows inputs, desired;
    // The test file holds the stored patterns in reverse order, so test pattern q is stored
    // pattern 5 - q, found at stored[4 - q].
    for (int p = 4; p >= 1; --p) {
        inputs.emplace_back();
        desired.emplace_back();
        for (int i = 1; i <= 12; ++i)
            inputs.back().push_back(s.InputPatterns(i, p));
        for (int k = 1; k <= 5; ++k)
            desired.back().push_back(s.DesiredOutputs(k, p));
    }
    mnemra::testing::SetPatterns(test, inputs, desired);
    const experiments::PatternSetView view{test.InputPatterns, test.DesiredOutputs, 12, 5, 4};
    Exploration e(experiments::MemoryOf(s));
    std::vector<Exploration::Recall> stored;
    for (int p = 1; p <= 4; ++p) {
        e.DrawCue(p, Damage::Flip, 0.0, 1);
        stored.push_back(e.Present());
    }
    // The final SSE over the cue patterns, checked against the record's UntrainedSSE before the
    // source changes.
    const double storedFinal = e.FinalSse();
    EXPECT_EQ(storedFinal, mnemra::UntrainedSSE(s));
    e.UseTestSet(view);
    EXPECT_TRUE(e.OnTestSet());
    EXPECT_EQ(e.CuePatterns(), 4);
    // Switching to the test file moves the cue to its first pattern.
    EXPECT_EQ(e.Pattern(), 1);
    // The same inputs in another order: the same final SSE, the same recalls, named in the
    // training set's numbers.
    EXPECT_EQ(e.FinalSse(), storedFinal);
    for (int q = 1; q <= 4; ++q) {
        e.DrawCue(q, Damage::Flip, 0.0, 1);
        const Exploration::Recall r = e.Present();
        const Exploration::Recall& own = stored[static_cast<std::size_t>(4 - q)];
        EXPECT_TRUE(r.fromTestSet);
        // A test cue is never counted as recalling its own pattern, even when its response is
        // exactly the one the stored pattern gave.
        EXPECT_FALSE(r.recalledOwn());
        EXPECT_EQ(r.response, own.response);
        EXPECT_EQ(r.desired, own.desired);
        EXPECT_EQ(r.sse, own.sse);
        EXPECT_EQ(r.cosine, own.cosine);
        EXPECT_EQ(r.nearest, own.nearest);
    }
    // Damage to the weights reaches the test cues too, and goes with Restore.
    e.DamageWeights(Damage::Lesion, 1.0, 3);
    e.DrawCue(2, Damage::Flip, 0.0, 1);
    EXPECT_EQ(e.Present().response, std::vector<double>(5, 0.0));
    e.RestoreWeights();
    // Test pattern 2 is stored pattern 3, whose undamaged recall is stored[2].
    EXPECT_EQ(e.Present().response, stored[2].response);
    // A test pattern beyond the test set, or a test set of other sizes, is refused.
    EXPECT_THROW(e.DrawCue(5, Damage::Flip, 0.0, 1), mnemra::RunFailure);
    mnemra::PublicStuff wider;
    mnemra::testing::SetPatterns(wider, {std::vector<double>(13, 1.0)}, {std::vector<double>(5, 1.0)});
    // A test file with 13 inputs against the memory's 12 is refused, and the test file already in
    // use stays in use.
    EXPECT_THROW(e.UseTestSet({wider.InputPatterns, wider.DesiredOutputs, 13, 5, 1}), mnemra::RunFailure);
    EXPECT_TRUE(e.OnTestSet());
    e.UseTrainingSet();
    EXPECT_FALSE(e.OnTestSet());
    EXPECT_EQ(e.CuePatterns(), 4);
    // Present is called with no new draw and answers as stored pattern 1, so going back to the
    // training file also puts the cue back on pattern 1.
    EXPECT_EQ(e.Present().response, stored[0].response);
    EXPECT_EQ(WeightBytes(s), before);
}

} // namespace

namespace {

// More patterns than inputs: no linear memory recalls them all, and the least-squares memory is
// the best one can do.
void Overloaded(mnemra::PublicStuff& s) {
    // Three inputs against five patterns: at most three input vectors can be independent, so some
    // patterns cannot all be recalled exactly.
    Trained(s, 3, 2, 5);
}

} // namespace

TEST(ExploredWeights, TheTrainedWeightsAreExploredAsTheyStandUntilTheLeastSquaresAreAskedFor) {
    mnemra::PublicStuff& s = mnemra::State();
    Overloaded(s);
    explore::ExploredWeights weights;
    const experiments::MemoryView trained = experiments::MemoryOf(s);
    // The same address shows that the trained memory is handed back as it stands, not copied,
    // while the least-squares memory is not asked for.
    EXPECT_EQ(&weights.Of(trained).connections, &s.Connections);

    const std::vector<unsigned char> before = WeightBytes(s);
    weights.SetLeastSquares(true);
    const experiments::MemoryView best = weights.Of(trained);
    const theory::LeastSquaresMemory expected = theory::LeastSquares(problems::ProblemOf(s));
    ASSERT_EQ(best.numInputUnits, 3);
    ASSERT_EQ(best.numOutputUnits, 2);
    ASSERT_EQ(best.numPatterns, 5);
    EXPECT_TRUE(explore::SamePatterns(best, trained));
    for (int k = 1; k <= 2; ++k)
        for (int i = 1; i <= 3; ++i)
            EXPECT_TRUE(SameBits(best.connections(k, i).Weight, expected.Weight(k, i))) << k << " " << i;
    // Explored, it gives the least SSE any linear memory reaches, which lies above zero here and
    // below the trained weights' SSE.
    Exploration e(best);
    // DOUBLE_EQ, not bit equality: the exploration's SSE and the least-squares one are summed by
    // different code.
    EXPECT_DOUBLE_EQ(e.FinalSse(), expected.sse);
    EXPECT_GT(expected.sse, 0.0);
    EXPECT_LE(expected.sse, Exploration(trained).FinalSse());
    // The record is read, never written.
    EXPECT_EQ(WeightBytes(s), before);
}

TEST(ExploredWeights, TheLeastSquaresFollowThePatternsNotTheWeights) {
    mnemra::PublicStuff& s = mnemra::State();
    Overloaded(s);
    explore::ExploredWeights weights;
    weights.SetLeastSquares(true);
    const mnemra::ConnectionTable* first = &weights.Of(experiments::MemoryOf(s)).connections;
    const double w = weights.Of(experiments::MemoryOf(s)).connections(1, 1).Weight;
    // A run goes on: other weights, the same patterns, the same least-squares memory.
    s.Connections(1, 1).Weight += 1.0;
    // The same table at the same address, with the same weight, after the record's weight changed:
    // the least-squares memory is kept while the patterns are unchanged, and is not worked out
    // again.
    EXPECT_EQ(&weights.Of(experiments::MemoryOf(s)).connections, first);
    EXPECT_TRUE(SameBits(weights.Of(experiments::MemoryOf(s)).connections(1, 1).Weight, w));
    // Another desired output: worked out again.
    s.DesiredOutputs(1, 1) += 1.0;
    const experiments::MemoryView again = weights.Of(experiments::MemoryOf(s));
    EXPECT_TRUE(explore::SamePatterns(again, experiments::MemoryOf(s)));
    const theory::LeastSquaresMemory expected = theory::LeastSquares(problems::ProblemOf(s));
    EXPECT_TRUE(SameBits(again.connections(1, 1).Weight, expected.Weight(1, 1)));
}

TEST(ExploredWeights, TheDistanceIsZeroAtTheLeastSquaresAndTheirLengthFromZeroWeights) {
    mnemra::PublicStuff& s = mnemra::State();
    Overloaded(s);
    explore::ExploredWeights weights;
    const theory::LeastSquaresMemory best = theory::LeastSquares(problems::ProblemOf(s));
    // With the record holding exactly the least-squares weights, the distance is exactly 0.
    theory::CopyWeights(best, s.Connections);
    EXPECT_EQ(weights.Distance(experiments::MemoryOf(s)), 0.0);
    double length = 0.0;
    for (int k = 1; k <= 2; ++k)
        for (int i = 1; i <= 3; ++i) {
            length += best.Weight(k, i) * best.Weight(k, i);
            s.Connections(k, i).Weight = 0.0;
        }
    // With all weights zeroed, the distance is the Euclidean length of the least-squares weights,
    // the square root of the sum of their squares.
    EXPECT_DOUBLE_EQ(weights.Distance(experiments::MemoryOf(s)), std::sqrt(length));
}
