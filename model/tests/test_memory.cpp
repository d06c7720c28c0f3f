// The memory's arithmetic: hand-computed values, the edge cases the training run relies on,
// bit-identity of every fast path with the plain loops (which the reference loops are shown to
// be), and overflow that stops cleanly.
#include "failure.h"
#include "memory.h"
#include "memory_reference.h"
#include "network_state.h"
#include "problem_setup.h"
#include "worker_threads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ios>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "generic_kernels.h"

#ifdef MNEMRA_GENERIC_KERNELS
// True in the build that defines MNEMRA_GENERIC_KERNELS, where the initializer below switches to
// the generic kernels before any test runs; the thread test puts this choice back when it ends.
constexpr bool GenericBuild = true;
// The same tests once more on the kernels that machines without AVX2 run.
[[maybe_unused]] static const bool genericKernels = (mnemra::testing::UseGenericKernels(true), true);
#else
constexpr bool GenericBuild = false;
#endif

using namespace mnemra;

namespace {

// A problem in a state record: x[p][i], d[p][k] given 0-based, stored from index 1.
void SetProblem(PublicStuff& s, const std::vector<std::vector<double>>& x,
                const std::vector<std::vector<double>>& d, const char* rule, double rate) {
    // RebuildNetwork comes last so the units and connections are sized to the new counts; the
    // loader test shows connections keep their old size until a rebuild.
    mnemra::testing::SetPatterns(s, x, d);
    s.LearningRule = rule;
    s.LearningRate = rate;
    s.RebuildNetwork();
}

// ---- The plain loops, written out as a student would read them: the oracle for every field.
// ---- `checked` makes every operation stop on a non-finite result, as the memory must.
struct Plain {
    // Bound to the record the loops work on, usually a copy of the one the fast code trains, so
    // both start from the same bits.
    PublicStuff& s;
    // Off for the bit-identity tests of finite runs; on where the oracle must fail at the same
    // operation as the memory.
    bool checked = false;

    // Throws the same failure number and text the memory's overflow carries, so RunUntilFailure
    // can check both sides alike; with checked off it only passes the value through.
    double Check(double v) const {
        if (checked && !std::isfinite(v)) throw RunFailure(RunFailure::Overflow, "Overflow");
        return v;
    }
    // Writes pattern p into the input activities and clears every net input. It then adds weight
    // times activity into each output, inputs in the outer loop. The fast paths must reproduce
    // this summation order, since floating-point addition in another order gives other bits. Each
    // product and each sum is checked on its own.
    void Response(int p) {
        for (int i = 1; i <= s.NumInputUnits; ++i)
            s.InputUnits[i].Activity = s.InputPatterns(i, p);
        for (int k = 1; k <= s.NumOutputUnits; ++k)
            s.OutputUnits[k].NetInput = 0;
        for (int i = 1; i <= s.NumInputUnits; ++i)
            for (int k = 1; k <= s.NumOutputUnits; ++k)
                s.OutputUnits[k].NetInput = Check(
                    Check(s.Connections(k, i).Weight * s.InputUnits[i].Activity) + s.OutputUnits[k].NetInput);
        // A linear unit: activity equals net input and the error is desired minus activity, e.g.
        // desired 3 and net 2 give error 1.
        for (int k = 1; k <= s.NumOutputUnits; ++k) {
            s.OutputUnits[k].Activity = s.OutputUnits[k].NetInput;
            s.OutputUnits[k].Error = Check(s.DesiredOutputs(k, p) - s.OutputUnits[k].Activity);
        }
    }
    // Two passes: every change is computed from rate times input activity times output activity,
    // rate and input multiplied first, before any weight is updated. The single-operation overflow
    // test relies on this, since a failing weight finds all changes already stored.
    void Changes() {
        for (int i = 1; i <= s.NumInputUnits; ++i)
            for (int k = 1; k <= s.NumOutputUnits; ++k)
                s.Connections(k, i).WeightChange =
                    Check(Check(s.LearningRate * s.InputUnits[i].Activity) * s.OutputUnits[k].Activity);
        for (int i = 1; i <= s.NumInputUnits; ++i)
            for (int k = 1; k <= s.NumOutputUnits; ++k)
                s.Connections(k, i).Weight =
                    Check(s.Connections(k, i).Weight + s.Connections(k, i).WeightChange);
    }
    // Output activity becomes the desired value, so the change is rate·x(i)·d(k) whatever the
    // weights; net input and error keep the values of the last response.
    void Hebb(int p) {
        for (int i = 1; i <= s.NumInputUnits; ++i)
            s.InputUnits[i].Activity = s.InputPatterns(i, p);
        for (int k = 1; k <= s.NumOutputUnits; ++k)
            s.OutputUnits[k].Activity = s.DesiredOutputs(k, p);
        Changes();
    }
    // After a response, output activity is replaced by the error, so the same Changes pass gives
    // rate·x(i)·e(k).
    void Delta(int p) {
        Response(p);
        for (int k = 1; k <= s.NumOutputUnits; ++k)
            s.OutputUnits[k].Activity = s.OutputUnits[k].Error;
        Changes();
    }
    // Sums outputs from 1 upward, checking each square before it is added, e.g. errors 1 and -4
    // give 1 + 16 = 17.
    double SSE() {
        double sum = 0;
        for (int k = 1; k <= s.NumOutputUnits; ++k)
            sum = Check(sum + Check(s.OutputUnits[k].Error * s.OutputUnits[k].Error));
        return sum;
    }
    // Learns each pattern and then responds to it again, so the epoch's SSE measures each pattern
    // just after its own update. Any rule string other than exactly "Hebb" takes the Delta branch,
    // and zero patterns give 0.
    double Epoch() {
        s.TotalSSE = 0;
        for (int p = 1; p <= s.NumPatterns; ++p) {
            if (s.LearningRule == "Hebb")
                Hebb(p);
            else
                Delta(p);
            Response(p);
            s.TotalSSE = Check(s.TotalSSE + SSE());
        }
        return s.TotalSSE;
    }
};

// Bitwise rather than ==, so -0 and +0 count as different and so do two NaNs with different
// payloads.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every field the memory writes, compared bit for bit; reports the first difference.
::testing::AssertionResult SameMemory(const PublicStuff& a, const PublicStuff& b) {
    // TotalSSE first, then every connection, then both unit arrays; the message names the first
    // difference found.
    if (!SameBits(a.TotalSSE, b.TotalSSE))
        return ::testing::AssertionFailure() << "TotalSSE " << a.TotalSSE << " vs " << b.TotalSSE;
    // Loops start at 0, so index 0, which the plain loops never write, must also stay equal.
    for (int i = 0; i <= a.NumInputUnits; ++i)
        for (int k = 0; k <= a.NumOutputUnits; ++k) {
            const auto& x = a.Connections(k, i);
            const auto& y = b.Connections(k, i);
            if (!SameBits(x.Weight, y.Weight) || !SameBits(x.WeightChange, y.WeightChange))
                return ::testing::AssertionFailure()
                       << "connection (" << k << ", " << i << "): " << x.Weight << "/" << x.WeightChange
                       << " vs " << y.Weight << "/" << y.WeightChange;
        }
    // Input and output arrays are paired so one loop compares both; sizes are compared before any
    // element is read.
    const UnitArray* arrays[2][2] = {{&a.InputUnits, &b.InputUnits}, {&a.OutputUnits, &b.OutputUnits}};
    for (auto& pair : arrays) {
        if (pair[0]->size() != pair[1]->size())
            return ::testing::AssertionFailure() << "unit array sizes differ";
        for (std::size_t j = 0; j < pair[0]->size(); ++j) {
            const UnitRecord& x = (*pair[0])[j];
            const UnitRecord& y = (*pair[1])[j];
            if (!SameBits(x.NetInput, y.NetInput) || !SameBits(x.Activity, y.Activity) ||
                !SameBits(x.Error, y.Error))
                return ::testing::AssertionFailure()
                       << (pair[0] == &a.InputUnits ? "input" : "output") << " unit " << j << ": "
                       << x.NetInput << "/" << x.Activity << "/" << x.Error << " vs " << y.NetInput << "/"
                       << y.Activity << "/" << y.Error;
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult AllFinite(const PublicStuff& s) {
    // Same coverage as SameMemory, index 0 and every unit record included: after a failed run no
    // infinity or NaN may have been stored.
    for (int i = 0; i <= s.NumInputUnits; ++i)
        for (int k = 0; k <= s.NumOutputUnits; ++k)
            if (!std::isfinite(s.Connections(k, i).Weight) ||
                !std::isfinite(s.Connections(k, i).WeightChange))
                return ::testing::AssertionFailure() << "connection (" << k << ", " << i << ") not finite";
    for (const UnitArray* units : {&s.InputUnits, &s.OutputUnits})
        for (const UnitRecord& u : *units)
            if (!std::isfinite(u.NetInput) || !std::isfinite(u.Activity) || !std::isfinite(u.Error))
                return ::testing::AssertionFailure() << "a unit field is not finite";
    if (!std::isfinite(s.TotalSSE)) return ::testing::AssertionFailure() << "TotalSSE not finite";
    return ::testing::AssertionSuccess();
}

// The five operations read the patterns and the rate from the program's one state record.
class MemoryOps : public ::testing::Test {
protected:
    // A reference to the program's one state record, so each test fills it anew through Use,
    // FillRandom or FillHostile, and the operations read it through ProblemOf.
    PublicStuff& s = State();
    void Use(const std::vector<std::vector<double>>& x, const std::vector<std::vector<double>>& d,
             const char* rule, double rate) {
        SetProblem(s, x, d, rule, rate);
    }
    // Count16 turns a count into the 16-bit form the operations take; it fails with Overflow
    // outside 0 to 32767.
    std::int16_t nI() const { return Count16(s.NumInputUnits); }
    std::int16_t nO() const { return Count16(s.NumOutputUnits); }
};

TEST_F(MemoryOps, HandComputedResponseAndBothRules) {
    // Two inputs, two outputs, one pattern x = (1, 2), d = (3, -1), rate 0.5.
    Use({{1, 2}}, {{3, -1}}, "Hebb", 0.5);
    s.Connections(1, 1).Weight = 1;
    s.Connections(2, 1).Weight = -1;
    s.Connections(1, 2).Weight = 0.5;
    s.Connections(2, 2).Weight = 2;
    // The response reads pattern 1 through ProblemOf: its inputs times the weights set above.
    ComputeResponse(ProblemOf(s), s.Connections, s.InputUnits, s.OutputUnits, 1, nI(), nO());
    // net1 = 1*1 + 0.5*2 = 2, net2 = -1*1 + 2*2 = 3
    EXPECT_EQ(s.OutputUnits[1].NetInput, 2);
    EXPECT_EQ(s.OutputUnits[2].Activity, 3);
    EXPECT_EQ(s.OutputUnits[1].Error, 1);
    EXPECT_EQ(s.OutputUnits[2].Error, -4);
    EXPECT_EQ(PatternSSE(s.OutputUnits, nO()), 17);
    EXPECT_EQ(s.InputUnits[2].Activity, 2);

    // Hebb: dW(k, i) = 0.5 * x(i) * d(k); Activity becomes d, NetInput and Error stay.
    HebbLearning(ProblemOf(s), s.InputUnits, s.OutputUnits, s.Connections, 1, nI(), nO());
    // Worked: change(1,1) = 0.5·1·3 = 1.5 and the weight becomes 1 + 1.5 = 2.5; weight(1,2) = 0.5
    // + 0.5·2·3 = 3.5; weight(2,1) = -1 + 0.5·1·(-1) = -1.5.
    EXPECT_EQ(s.Connections(1, 1).WeightChange, 1.5);
    EXPECT_EQ(s.Connections(2, 2).WeightChange, -1);
    EXPECT_EQ(s.Connections(1, 2).Weight, 3.5);
    EXPECT_EQ(s.Connections(2, 1).Weight, -1.5);
    EXPECT_EQ(s.OutputUnits[1].Activity, 3);
    EXPECT_EQ(s.OutputUnits[2].NetInput, 3);
    EXPECT_EQ(s.OutputUnits[2].Error, -4);

    // Delta from W = (2.5, 3.5; -1.5, 1): net = (9.5, 0.5), e = (-6.5, -1.5), dW = 0.5 x(i) e(k).
    DeltaLearning(ProblemOf(s), s.InputUnits, s.OutputUnits, s.Connections, 1, nI(), nO());
    EXPECT_EQ(s.OutputUnits[1].NetInput, 9.5);
    EXPECT_EQ(s.OutputUnits[1].Activity, -6.5);
    EXPECT_EQ(s.OutputUnits[2].Error, -1.5);
    // Change(1,2) = 0.5·2·(-6.5) = -6.5, so the weight goes from 3.5 to -3; weight(2,1) = -1.5 +
    // 0.5·1·(-1.5) = -2.25.
    EXPECT_EQ(s.Connections(1, 2).WeightChange, -6.5);
    EXPECT_EQ(s.Connections(1, 2).Weight, -3);
    EXPECT_EQ(s.Connections(2, 1).Weight, -2.25);

    // With all weights zero the response is 0 and each error is the desired value: 3² + (-1)² =
    // 10.
    ResetConnections(s.Connections, nI(), nO());
    for (int i = 1; i <= 2; ++i)
        for (int k = 1; k <= 2; ++k) {
            EXPECT_EQ(s.Connections(k, i).Weight, 0);
            EXPECT_EQ(s.Connections(k, i).WeightChange, 0);
        }
    EXPECT_EQ(s.OutputUnits[1].Activity, -6.5) << "reset leaves the units alone";
    ComputeResponse(ProblemOf(s), s.Connections, s.InputUnits, s.OutputUnits, 1, nI(), nO());
    EXPECT_EQ(PatternSSE(s.OutputUnits, nO()), 10)
        << "after a reset the SSE is the sum of squared desired outputs";
}

TEST_F(MemoryOps, RateZeroChangesNoWeightUnderEitherRule) {
    for (const char* rule : {"Hebb", "Delta"}) {
        // Use rebuilds the network on every turn, so the Delta pass starts afresh rather than from
        // the record the Hebb pass left.
        Use({{1, -2, 0.5}, {3, 1, 1}}, {{1, 2}, {-1, 4}}, rule, 0.0);
        s.Connections(1, 2).Weight = 0.25;
        s.Connections(2, 3).Weight = -4;
        const PublicStuff before = s;
        for (int epoch = 0; epoch < 3; ++epoch)
            TrainEpoch(s);
        for (int i = 1; i <= 3; ++i)
            for (int k = 1; k <= 2; ++k) {
                EXPECT_EQ(s.Connections(k, i).Weight, before.Connections(k, i).Weight) << rule;
                // Each change is 0 times something, a zero of either sign, which EXPECT_EQ
                // accepts; adding it leaves every weight as set.
                EXPECT_EQ(s.Connections(k, i).WeightChange, 0) << rule;
            }
    }
}

TEST_F(MemoryOps, HebbEpochsGrowWeightsLinearly) {
    const std::vector<std::vector<double>> x = {{1, 0, 1}, {0, 1, 1}, {1, 1, 0}};
    const std::vector<std::vector<double>> d = {{1, 0}, {0, 1}, {1, 1}};
    Use(x, d, "Hebb", 0.125);
    // The Hebb change ignores the weights and the response, so each epoch adds the same rate·Σp
    // x·d to every weight and seven epochs add seven times that. EXPECT_DOUBLE_EQ allows for the
    // other order of the additions.
    const int n = 7;
    for (int e = 0; e < n; ++e)
        TrainEpoch(s);
    for (int i = 1; i <= 3; ++i)
        for (int k = 1; k <= 2; ++k) {
            double sum = 0;
            for (int p = 0; p < 3; ++p)
                sum += x[p][i - 1] * d[p][k - 1];
            EXPECT_DOUBLE_EQ(s.Connections(k, i).Weight, n * 0.125 * sum) << k << "," << i;
        }
}

TEST_F(MemoryOps, OrthogonalPatternsUnderBothRules) {
    const std::vector<std::vector<double>> x = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const std::vector<std::vector<double>> d = {{0.5, -1}, {2, 0.25}, {-3, 1}};
    double sumSquares = 0;
    for (auto& row : d)
        for (double v : row)
            sumSquares += v * v;

    // With unit-vector inputs, pattern p after its Hebb step meets weight column p equal to d(p),
    // so the first epoch's SSE is 0. The second epoch makes each response 2·d, e.g. output 1 of
    // pattern 2 is 2·2 = 4.
    Use(x, d, "Hebb", 1.0);
    EXPECT_EQ(TrainEpoch(s), 0);
    EXPECT_EQ(s.TotalSSE, 0);
    EXPECT_EQ(TrainEpoch(s), sumSquares) << "every response is twice its desired value";
    ComputeResponse(ProblemOf(s), s.Connections, s.InputUnits, s.OutputUnits, 2, nI(), nO());
    EXPECT_EQ(s.OutputUnits[1].Activity, 4);

    // Delta from zero weights: the first error is d itself and the change sets the column to d
    // exactly, so every SSE is 0 and from epoch 2 every error and change is 0.
    Use(x, d, "Delta", 1.0);
    for (int e = 1; e <= 4; ++e) {
        EXPECT_EQ(TrainEpoch(s), 0) << "epoch " << e;
        if (e >= 2) {
            for (int i = 1; i <= 3; ++i)
                for (int k = 1; k <= 2; ++k)
                    EXPECT_EQ(s.Connections(k, i).WeightChange, 0);
        }
    }
}

TEST_F(MemoryOps, EmptyDimensionsDoNothing) {
    // 0 output units: every SSE 0; 0 input units: responses 0 and errors equal the desired output.
    Use({{1, 2}, {3, 4}}, {{}, {}}, "Delta", 0.1);
    EXPECT_EQ(s.NumOutputUnits, 0);
    EXPECT_EQ(TrainEpoch(s), 0);
    EXPECT_EQ(UntrainedSSE(s), 0);
    EXPECT_EQ(PatternSSE(s.OutputUnits, 0), 0);

    // No inputs means a net input of 0 under any weights, so each error is the desired value and
    // both rules give 1 + 4 + 9 + 0.25 every epoch.
    Use({{}, {}}, {{1, -2}, {3, 0.5}}, "Hebb", 0.1);
    EXPECT_EQ(s.NumInputUnits, 0);
    ComputeResponse(ProblemOf(s), s.Connections, s.InputUnits, s.OutputUnits, 2, 0, nO());
    EXPECT_EQ(s.OutputUnits[1].Activity, 0);
    EXPECT_EQ(s.OutputUnits[1].Error, 3);
    EXPECT_EQ(s.OutputUnits[2].Error, 0.5);
    EXPECT_EQ(TrainEpoch(s), 1 + 4 + 9 + 0.25);
    s.LearningRule = "Delta";
    EXPECT_EQ(TrainEpoch(s), 1 + 4 + 9 + 0.25);

    Use({}, {}, "Delta", 0.1);
    EXPECT_EQ(s.NumPatterns, 0);
    // TrainEpoch must reset TotalSSE even when no pattern runs.
    s.TotalSSE = 99;
    EXPECT_EQ(TrainEpoch(s), 0);
    EXPECT_EQ(s.TotalSSE, 0);
}

TEST_F(MemoryOps, BadCountsAndPatternNumbersAreRefusedNotRead) {
    Use({{1, 2}}, {{3}}, "Delta", 0.1);
    // Catches RunFailure and checks its number; a call that returns counts as a failure of the
    // test.
    auto expectFailure = [](auto call, int number) {
        try {
            call();
            ADD_FAILURE() << "no failure";
        } catch (const RunFailure& f) {
            EXPECT_EQ(f.number, number);
        }
    };
    // One pattern, two inputs, one output: pattern 2, three inputs and pattern 0 all lie outside
    // the tables and must be refused.
    expectFailure([&] { ComputeResponse(ProblemOf(s), s.Connections, s.InputUnits, s.OutputUnits, 2, 2, 1); },
                  RunFailure::SubscriptOutOfRange);
    expectFailure([&] { ComputeResponse(ProblemOf(s), s.Connections, s.InputUnits, s.OutputUnits, 1, 3, 1); },
                  RunFailure::SubscriptOutOfRange);
    expectFailure([&] { HebbLearning(ProblemOf(s), s.InputUnits, s.OutputUnits, s.Connections, 0, 2, 1); },
                  RunFailure::SubscriptOutOfRange);
    expectFailure([&] { Count16(32768); }, RunFailure::Overflow);
    expectFailure([&] { Count16(-1); }, RunFailure::Overflow);
    EXPECT_EQ(Count16(32767), 32767);
}

// ---- Bit-identity of the fused epoch with the plain sequence.

struct RandomCase {
    // Sizes of one random problem; the rule string goes straight into LearningRule.
    int inputs, outputs, patterns;
    const char* rule;
    double rate;
    bool binary; // 0/1 patterns (many zero inputs) or general values
};

// Draws every input, then every desired value, from the caller's generator, so a case's values
// depend on the cases drawn before it with the same generator. Binary cases make about half of all
// inputs zero.
void FillRandom(PublicStuff& s, const RandomCase& c, std::mt19937_64& rng) {
    std::uniform_real_distribution<double> value(-2.0, 2.0);
    std::bernoulli_distribution bit(0.5);
    std::vector<std::vector<double>> x(c.patterns, std::vector<double>(c.inputs));
    std::vector<std::vector<double>> d(c.patterns, std::vector<double>(c.outputs));
    for (auto& row : x)
        for (double& v : row)
            v = c.binary ? (bit(rng) ? 1.0 : 0.0) : value(rng);
    for (auto& row : d)
        for (double& v : row)
            v = c.binary ? (bit(rng) ? 1.0 : 0.0) : value(rng);
    SetProblem(s, x, d, c.rule, c.rate);
}

TEST(TrainEpoch, BitIdenticalToThePlainSequence) {
    const RandomCase cases[] = {
        {1, 1, 1, "Delta", 0.3, false},
        {3, 5, 2, "Delta", 0.1, false},
        {7, 3, 9, "Delta", 0.05, true},
        {8, 8, 4, "Delta", 0.125, true},
        {13, 17, 5, "Delta", 0.07, false},
        {33, 31, 11, "Delta", 0.01, true},
        {64, 65, 3, "Delta", 0.015, true},
        {3, 5, 2, "Hebb", 0.1, false},
        {7, 3, 9, "Hebb", 0.05, true},
        {13, 17, 5, "Hebb", 0.07, false},
        {33, 31, 11, "Hebb", 0.01, true},
        {64, 65, 3, "Hebb", 0.015, false},
        {9, 4, 6, "hebb", 0.05, false}, // not exactly "Hebb": the Delta rule
        // tables beyond the cache, taken a block of output units at a time
        {300, 517, 5, "Delta", 0.002, true},
        {301, 520, 3, "Hebb", 0.001, false},
        {1200, 301, 4, "Delta", 0.0005, false},
    };
    // A fixed seed makes every case, and any failure, repeat on each run.
    std::mt19937_64 rng(20240611);
    for (const RandomCase& c : cases) {
        PublicStuff fused;
        FillRandom(fused, c, rng);
        // Copied after RebuildNetwork so the fast and plain runs start from the same bits.
        PublicStuff plain = fused;
        Plain reference{plain};
        // The untrained SSE responds to every pattern without learning; the plain sum adds the
        // pattern SSEs in pattern order.
        const double untrained = UntrainedSSE(fused);
        double plainUntrained = 0;
        for (int p = 1; p <= plain.NumPatterns; ++p) {
            reference.Response(p);
            plainUntrained += reference.SSE();
        }
        ASSERT_TRUE(SameBits(untrained, plainUntrained));
        // Six epochs, each compared in result and in every written field, so a difference is
        // caught in the epoch it first appears.
        for (int epoch = 1; epoch <= 6; ++epoch) {
            const double got = TrainEpoch(fused);
            const double want = reference.Epoch();
            ASSERT_TRUE(SameBits(got, want))
                << c.inputs << "x" << c.outputs << "x" << c.patterns << " " << c.rule;
            ASSERT_TRUE(SameMemory(fused, plain))
                << c.inputs << "x" << c.outputs << "x" << c.patterns << " " << c.rule << " epoch " << epoch;
        }
    }
}

TEST_F(MemoryOps, SingleOperationsBitIdenticalToThePlainLoops) {
    std::mt19937_64 rng(7);
    for (const char* rule : {"Hebb", "Delta"}) {
        FillRandom(s, RandomCase{11, 9, 4, rule, 0.09, false}, rng);
        PublicStuff plain = s;
        Plain reference{plain};
        for (int round = 0; round < 3; ++round)
            for (int p = 1; p <= 4; ++p) {
                // For each pattern, learning and then a response run, three rounds in all, each
                // compared right after it runs, so a fast single operation that differs is found
                // at once.
                if (rule[0] == 'H') {
                    HebbLearning(ProblemOf(s), s.InputUnits, s.OutputUnits, s.Connections, p, nI(), nO());
                    reference.Hebb(p);
                } else {
                    DeltaLearning(ProblemOf(s), s.InputUnits, s.OutputUnits, s.Connections, p, nI(), nO());
                    reference.Delta(p);
                }
                ASSERT_TRUE(SameMemory(s, plain)) << rule << " learning, pattern " << p;
                ComputeResponse(ProblemOf(s), s.Connections, s.InputUnits, s.OutputUnits, p, nI(), nO());
                reference.Response(p);
                ASSERT_TRUE(SameMemory(s, plain)) << rule << " response, pattern " << p;
                ASSERT_TRUE(SameBits(PatternSSE(s.OutputUnits, nO()), reference.SSE()));
            }
    }
}

// ---- Overflow: the run stops with Overflow, nothing non-finite is stored, and the state is
// ---- where the plain sequence stops.

// Runs epochs on both records until the plain one fails; returns the epoch of the failure.
std::optional<int> RunUntilFailure(PublicStuff& fused, PublicStuff& plain, int maxEpochs) {
    // Checked, so the plain run fails at the first non-finite result, where the memory must fail
    // too.
    Plain reference{plain, true};
    for (int epoch = 1; epoch <= maxEpochs; ++epoch) {
        bool plainFailed = false;
        bool fusedFailed = false;
        // The plain run goes first on its own record; the caller compares both records after
        // either fails.
        try {
            reference.Epoch();
        } catch (const RunFailure& f) {
            plainFailed = true;
        }
        try {
            TrainEpoch(fused);
        } catch (const RunFailure& f) {
            EXPECT_EQ(f.number, RunFailure::Overflow);
            EXPECT_EQ(f.description, "Overflow");
            fusedFailed = true;
        }
        // Both must fail in the same epoch; the epoch is returned once either fails, and nullopt
        // when all maxEpochs run through.
        EXPECT_EQ(plainFailed, fusedFailed) << "epoch " << epoch;
        if (plainFailed || fusedFailed) return epoch;
    }
    return std::nullopt;
}

TEST(TrainEpoch, DivergentDeltaRunEndsInOverflowWithEverythingFinite) {
    // A rate far above 2 / |x|^2 makes errors and weights grow every epoch.
    const RandomCase cases[] = {{1, 1, 1, "Delta", 3.0, false},
                                {4, 3, 2, "Delta", 1.5, false},
                                {9, 7, 5, "Delta", 0.9, true},
                                {16, 16, 4, "Delta", 2.0, false}};
    std::mt19937_64 rng(99);
    for (const RandomCase& c : cases) {
        PublicStuff fused;
        FillRandom(fused, c, rng);
        fused.InputPatterns(1, 1) = 1.5; // at least one non-zero input
        PublicStuff plain = fused;
        // Each case must overflow within 5000 epochs.
        const auto failedAt = RunUntilFailure(fused, plain, 5000);
        ASSERT_TRUE(failedAt.has_value()) << c.inputs << "x" << c.outputs;
        EXPECT_TRUE(AllFinite(fused));
        EXPECT_TRUE(SameMemory(fused, plain))
            << c.inputs << "x" << c.outputs << " failed in epoch " << *failedAt;
    }
}

// Blocks of output units on 1, 2 or 3 threads, the fused sweeps, and the path the sizes choose,
// on both kernel sets: every weight and every SSE is the plain sequence's, bit for bit. Runs
// that diverge until they fail stop at the same element with the same state on any number of
// threads (the blocked path never takes an epoch that can fail; the fused path then does).
TEST(TrainEpoch, SameBitsOnAnyNumberOfThreadsAndEveryPath) {
    using mnemra::testing::EpochPathForTests;
    // Sizes from 5x3 up to 300x517 under both rules.
    const RandomCase cases[] = {
        {13, 17, 5, "Delta", 0.07, false}, {33, 31, 11, "Hebb", 0.01, true},
        {64, 65, 3, "Delta", 0.015, true}, {7, 40, 9, "Delta", 0.05, true},
        {5, 3, 4, "Hebb", 0.05, false},    {300, 517, 5, "Delta", 0.002, true},
    };
    const RandomCase diverging[] = {{9, 7, 5, "Delta", 0.9, true}, {16, 16, 4, "Delta", 2.0, false}};
    // Three paths by three thread counts by two kernel sets: 18 settings, each run on the same
    // problems.
    for (const auto path :
         {EpochPathForTests::Blocked, EpochPathForTests::Fused, EpochPathForTests::Automatic})
        for (const int threads : {1, 2, 3})
            for (const bool generic : {false, true}) {
                mnemra::testing::UseEpochPath(path);
                mnemra::SetWorkerThreads(threads);
                mnemra::testing::UseGenericKernels(generic);
                const std::string where = "path " + std::to_string(static_cast<int>(path)) + ", " +
                                          std::to_string(threads) + " threads" + (generic ? ", generic" : "");
                // Seeded anew for each setting, so every setting trains the same problems and any
                // difference comes from the setting alone.
                std::mt19937_64 rng(31);
                for (const RandomCase& c : cases) {
                    PublicStuff s;
                    FillRandom(s, c, rng);
                    PublicStuff plain = s;
                    Plain reference{plain};
                    for (int epoch = 1; epoch <= 4; ++epoch) {
                        ASSERT_TRUE(SameBits(TrainEpoch(s), reference.Epoch()))
                            << c.inputs << "x" << c.outputs << "x" << c.patterns << " " << where;
                        ASSERT_TRUE(SameMemory(s, plain))
                            << c.inputs << "x" << c.outputs << "x" << c.patterns << " " << where;
                    }
                }
                // The diverging runs must fail in the same epoch as the plain loops and leave the
                // same record, whatever the thread count or path.
                std::mt19937_64 wild(99);
                for (const RandomCase& c : diverging) {
                    PublicStuff s;
                    FillRandom(s, c, wild);
                    s.InputPatterns(1, 1) = 1.5;
                    PublicStuff plain = s;
                    const auto failedAt = RunUntilFailure(s, plain, 5000);
                    ASSERT_TRUE(failedAt.has_value()) << c.inputs << "x" << c.outputs << " " << where;
                    EXPECT_TRUE(SameMemory(s, plain)) << c.inputs << "x" << c.outputs << " " << where;
                }
            }
    // Tests after this one then run with the automatic path, thread count 0 and this build's
    // kernel choice.
    mnemra::testing::UseEpochPath(EpochPathForTests::Automatic);
    mnemra::SetWorkerThreads(0);
    mnemra::testing::UseGenericKernels(GenericBuild);
}

TEST(TrainEpoch, OverflowInEveryKindOfStep) {
    // A quarter of the largest double: small multiples of it pass the top of the range, e.g. rate
    // big times input 8 is twice the largest double.
    const double big = std::numeric_limits<double>::max() / 4;
    struct Case {
        const char* name;
        const char* rule;
        double rate;
        double weight; // every starting weight
        double input;  // every input value
        double desired;
    };
    const Case cases[] = {
        {"rate times input", "Hebb", big, 0, 8, 1},
        {"weight change", "Hebb", 1e200, 0, 1, 1e200},
        {"weight plus change", "Hebb", 1, big * 3, 1, big},
        {"net input", "Delta", 0, big, 1, 0},
        {"error", "Delta", 0, big, 1, -big * 2},
        {"squared error", "Delta", 0, 0, 1, 1e160},
        {"total SSE", "Hebb", 0, 0, 1, 1e154},
        {"delta change", "Delta", 1e300, 0, 1, 1e10},
    };
    for (const Case& c : cases) {
        PublicStuff fused;
        // Two patterns: the second has input 2 zero and its second desired value negated, so the
        // two patterns pull the weights differently.
        SetProblem(fused, {{c.input, c.input, c.input}, {c.input, 0, c.input}},
                   {{c.desired, c.desired}, {c.desired, -c.desired}}, c.rule, c.rate);
        for (int i = 1; i <= 3; ++i)
            for (int k = 1; k <= 2; ++k)
                fused.Connections(k, i).Weight = c.weight;
        PublicStuff plain = fused;
        const auto failedAt = RunUntilFailure(fused, plain, 3);
        // Each case must overflow within three epochs, store nothing non-finite and stop with the
        // record the plain loops leave.
        EXPECT_TRUE(failedAt.has_value()) << c.name;
        EXPECT_TRUE(AllFinite(fused)) << c.name;
        EXPECT_TRUE(SameMemory(fused, plain)) << c.name;
    }
}

TEST(TrainEpoch, TroubleAfterOrdinaryPatterns) {
    // The first pattern runs on the fast path; the trouble of the second one must leave the units,
    // the weights and the partial TotalSSE exactly where the plain sequence stops.
    struct Case {
        const char* name;
        const char* rule;
        double rate;
        std::vector<std::vector<double>> x, d;
    };
    // The first pattern of each case is ordinary and the second brings the trouble, e.g. rate 1e10
    // times input 1e300 is 1e310, past the largest double.
    const Case cases[] = {
        {"Hebb: rate times input", "Hebb", 1e10, {{1, 1}, {1e300, 1}}, {{1, 1}, {1, 1}}},
        {"Hebb: response after the step", "Hebb", 1e-50, {{1, 1}, {1e200, 1}}, {{1, 0.5}, {1e150, 1}}},
        {"Delta: rate times error", "Delta", 10, {{1, 1}, {1e300, 1}}, {{1, 1}, {1, 1}}},
        {"Delta: response after the step", "Delta", 1e-50, {{1}, {1e200}}, {{1}, {1}}},
        {"Delta: squared error", "Delta", 0, {{1}, {1}}, {{1}, {1e200}}},
    };
    for (const Case& c : cases) {
        PublicStuff fused;
        SetProblem(fused, c.x, c.d, c.rule, c.rate);
        PublicStuff plain = fused;
        const auto failedAt = RunUntilFailure(fused, plain, 3);
        EXPECT_TRUE(failedAt.has_value()) << c.name;
        EXPECT_TRUE(AllFinite(fused)) << c.name;
        EXPECT_TRUE(SameMemory(fused, plain)) << c.name;
    }
}

// ---- Hostile values: zeros of both signs, subnormals, magnitudes near the top of the double
// ---- range, rates of every size. Whether the fast path vouches for a step, hands it to the
// ---- checked loops, or fails, every field must end as the plain sequence leaves it.

double HostileValue(std::mt19937_64& rng, bool calm = false) {
    // With calm set, returns a plain value in [-2, 2). Otherwise one draw picks a kind: zero,
    // negative zero, subnormal, smallest subnormal, near 1e300, near 1e150, or plain for the other
    // four in ten.
    std::uniform_real_distribution<double> u(-2.0, 2.0);
    if (calm) return u(rng);
    switch (rng() % 10) {
    case 0:
        return 0.0;
    case 1:
        return -0.0;
    case 2:
        // Scaling a value below 2 by 2^-1060 leaves its magnitude below the smallest normal
        // double, 2^-1022.
        return std::ldexp(u(rng), -1060); // subnormal
    case 3:
        return (rng() & 1) ? std::numeric_limits<double>::denorm_min()
                           : -std::numeric_limits<double>::denorm_min();
    case 4:
        // Two such values multiplied pass the largest double, about 1.8e308.
        return u(rng) * 1e300;
    case 5:
        return u(rng) * 1e150;
    default:
        return u(rng);
    }
}

void FillHostile(PublicStuff& s, std::mt19937_64& rng) {
    // The rates include negative zero, a subnormal, a huge one and a negative one.
    const double rates[] = {0.1, -0.0, 1e-310, 1e200, 1.9, -0.5};
    // Inputs and outputs may be 0; there is always at least 1 pattern, which
    // HostileValuesInSingleOperations needs for its pattern draw.
    const int inputs = static_cast<int>(rng() % 40);
    const int outputs = static_cast<int>(rng() % 40);
    const int patterns = 1 + static_cast<int>(rng() % 4);
    // Ordinary patterns first, so that trouble often comes in the middle of an epoch.
    const int firstHostile = 1 + static_cast<int>(rng() % static_cast<unsigned>(patterns + 1));
    // Both tables use this generator; the unit index is ignored and the pattern number decides
    // calm or hostile.
    const auto value = [&rng, firstHostile](int, int p) { return HostileValue(rng, p < firstHostile); };
    mnemra::testing::SetPatterns(s, inputs, outputs, patterns, value, value);
    s.LearningRule = (rng() & 1) ? "Hebb" : "Delta";
    s.LearningRate = rates[rng() % std::size(rates)];
    s.RebuildNetwork();
    // One record in four also starts from hostile weights instead of the rebuilt ones.
    if (rng() % 4 == 0)
        for (int i = 1; i <= s.NumInputUnits; ++i)
            for (int k = 1; k <= s.NumOutputUnits; ++k)
                s.Connections(k, i).Weight = HostileValue(rng);
}

TEST(TrainEpoch, HostileValuesEndExactlyWhereThePlainSequenceEnds) {
    std::mt19937_64 rng(4711);
    for (int round = 0; round < 400; ++round) {
        PublicStuff fused;
        FillHostile(fused, rng);
        PublicStuff plain = fused;
        Plain reference{plain, true};
        const std::string name =
            std::to_string(fused.NumInputUnits) + "x" + std::to_string(fused.NumOutputUnits) + "x" +
            std::to_string(fused.NumPatterns) + " " + fused.LearningRule + " round " + std::to_string(round);
        // The untrained SSE may itself overflow; then both sides must fail, the record must still
        // match, and no training follows.
        std::optional<double> untrained, plainUntrained;
        try {
            untrained = UntrainedSSE(fused);
        } catch (const RunFailure&) {
        }
        try {
            double sum = 0;
            for (int p = 1; p <= plain.NumPatterns; ++p) {
                reference.Response(p);
                // Added through Check so the plain sum fails where the memory's does.
                sum = reference.Check(sum + reference.SSE());
            }
            plainUntrained = sum;
        } catch (const RunFailure&) {
        }
        ASSERT_EQ(untrained.has_value(), plainUntrained.has_value()) << name;
        ASSERT_TRUE(!untrained || SameBits(*untrained, *plainUntrained)) << name;
        ASSERT_TRUE(SameMemory(fused, plain)) << name << " untrained";
        if (!untrained) continue;
        const auto failedAt = RunUntilFailure(fused, plain, 6);
        ASSERT_TRUE(SameMemory(fused, plain)) << name << (failedAt ? " failed" : " ran through");
        ASSERT_TRUE(AllFinite(fused)) << name;
    }
}

TEST_F(MemoryOps, HostileValuesInSingleOperations) {
    std::mt19937_64 rng(1234);
    for (int round = 0; round < 400; ++round) {
        FillHostile(s, rng);
        // Output units start from arbitrary values too, so each operation must leave the unit
        // fields it does not write exactly as they were.
        for (UnitRecord& u : s.OutputUnits)
            u = UnitRecord{HostileValue(rng), HostileValue(rng), HostileValue(rng)};
        PublicStuff plain = s;
        Plain reference{plain, true};
        for (int step = 0; step < 10; ++step) {
            const int op = static_cast<int>(rng() % 3);
            // FillHostile makes at least one pattern, so the modulo never divides by 0.
            const std::int16_t p =
                static_cast<std::int16_t>(1 + rng() % static_cast<unsigned>(s.NumPatterns));
            bool failed = false;
            bool plainFailed = false;
            try {
                if (op == 0)
                    HebbLearning(ProblemOf(s), s.InputUnits, s.OutputUnits, s.Connections, p, nI(), nO());
                else if (op == 1)
                    DeltaLearning(ProblemOf(s), s.InputUnits, s.OutputUnits, s.Connections, p, nI(), nO());
                else
                    ComputeResponse(ProblemOf(s), s.Connections, s.InputUnits, s.OutputUnits, p, nI(), nO());
            } catch (const RunFailure& f) {
                EXPECT_EQ(f.number, RunFailure::Overflow);
                failed = true;
            }
            try {
                if (op == 0)
                    reference.Hebb(p);
                else if (op == 1)
                    reference.Delta(p);
                else
                    reference.Response(p);
            } catch (const RunFailure&) {
                plainFailed = true;
            }
            ASSERT_EQ(failed, plainFailed) << "round " << round << " operation " << op;
            ASSERT_TRUE(SameMemory(s, plain)) << "round " << round << " operation " << op;
            // Stops at the first failure; the record was compared just above, where both had
            // stopped.
            if (failed) break;
        }
    }
}

TEST_F(MemoryOps, SingleOperationOverflowKeepsWhatWasWritten) {
    // Three quarters of the largest double: one is finite, two are past the range.
    const double big = std::numeric_limits<double>::max() * 0.75;
    Use({{1, 1}}, {{big, big, big}}, "Hebb", 1.0);
    for (int i = 1; i <= 2; ++i)
        for (int k = 1; k <= 3; ++k)
            s.Connections(k, i).Weight = (k == 2 && i == 1) ? big : 1.0;
    PublicStuff plain = s;
    EXPECT_THROW(HebbLearning(ProblemOf(s), s.InputUnits, s.OutputUnits, s.Connections, 1, nI(), nO()),
                 RunFailure);
    Plain reference{plain, true};
    EXPECT_THROW(reference.Hebb(1), RunFailure);
    EXPECT_TRUE(AllFinite(s));
    EXPECT_TRUE(SameMemory(s, plain));
    EXPECT_EQ(s.Connections(1, 1).Weight, 1.0 + big) << "the weight before the failing one was written";
    EXPECT_EQ(s.Connections(2, 1).Weight, big) << "the failing weight keeps its old value";
    EXPECT_EQ(s.Connections(3, 2).WeightChange, big) << "every change was computed before the weights";
}

// ---- The same bits on every processor: epochs on patterns built without any library random
// ---- numbers, compared with what an x86-64 machine (AVX2 and plain kernels alike) computed.
// ---- Run again for 64-bit ARM under qemu-aarch64, they show that the portable kernels agree.

// FNV-1a over the bits of every field the memory writes.
std::uint64_t Fingerprint(const PublicStuff& s) {
    // The FNV-1a 64-bit offset basis; each byte is xored in, then the hash is multiplied by the
    // FNV prime. Bytes go in memory order, so the hash depends on byte order as well as on the
    // values.
    std::uint64_t h = 0xcbf29ce484222325ULL;
    auto add = [&h](double v) {
        unsigned char bytes[sizeof v];
        std::memcpy(bytes, &v, sizeof v);
        for (unsigned char b : bytes)
            h = (h ^ b) * 0x100000001b3ULL;
    };
    // The same fields that SameMemory compares, in the same order.
    add(s.TotalSSE);
    for (int i = 0; i <= s.NumInputUnits; ++i)
        for (int k = 0; k <= s.NumOutputUnits; ++k) {
            add(s.Connections(k, i).Weight);
            add(s.Connections(k, i).WeightChange);
        }
    for (const UnitArray* units : {&s.InputUnits, &s.OutputUnits})
        for (const UnitRecord& u : *units) {
            add(u.NetInput);
            add(u.Activity);
            add(u.Error);
        }
    return h;
}

TEST(TrainEpoch, SameBitsOnEveryProcessor) {
    struct Case {
        int inputs, outputs, patterns;
        const char* rule;
        double rate;
        double sse;                // TotalSSE after the third epoch
        std::uint64_t fingerprint; // of the whole memory after it
    };
    const Case cases[] = {
        // few output units (register sweeps), many (column sweeps), a table beyond the cache (blocks)
        {5, 3, 4, "Delta", 0.05, 0x1.addeadbda5143p+2, 0xf9547ef520e8376bULL},
        {5, 3, 4, "Hebb", 0.05, 0x1.a8b0befae147bp+2, 0xc57026755d0d8723ULL},
        {40, 70, 6, "Delta", 0.01, 0x1.a191915aa2894p+7, 0x8dcb05f7cef296efULL},
        {40, 70, 6, "Hebb", 0.01, 0x1.940b1105e9ad2p+7, 0x6df459b417c717d7ULL},
        {520, 301, 3, "Delta", 0.001, 0x1.92e5172f18e4fp+8, 0x816ba6fb250ec5f9ULL},
        {520, 301, 3, "Hebb", 0.001, 0x1.829661c3eb84ap+8, 0xdde7ab7c2c8ab3e8ULL},
    };
    for (const Case& c : cases) {
        // Small dyadic values, one in nineteen inputs exactly zero, so that the zero-input skips run too.
        std::vector<std::vector<double>> x(c.patterns, std::vector<double>(c.inputs));
        std::vector<std::vector<double>> d(c.patterns, std::vector<double>(c.outputs));
        for (int p = 0; p < c.patterns; ++p) {
            // Integer arithmetic only: e.g. i = 0, p = 0 gives (0 - 9)/16 = -0.5625, and a
            // remainder of 9 gives 0. Inputs span -9/16 to 9/16 and desired values -11/8 to 11/8,
            // all exact in binary.
            for (int i = 0; i < c.inputs; ++i)
                x[p][i] = ((i * 37 + p * 101) % 19 - 9) / 16.0;
            for (int k = 0; k < c.outputs; ++k)
                d[p][k] = ((k * 53 + p * 29) % 23 - 11) / 8.0;
        }
        PublicStuff s;
        SetProblem(s, x, d, c.rule, c.rate);
        PublicStuff plain = s;
        Plain reference{plain};
        for (int epoch = 1; epoch <= 3; ++epoch) {
            TrainEpoch(s);
            reference.Epoch();
        }
        // The fast run must first match the plain loops on this machine; the constants then tie
        // both to the recorded results.
        ASSERT_TRUE(SameMemory(s, plain))
            << c.inputs << "x" << c.outputs << "x" << c.patterns << " " << c.rule;
        EXPECT_TRUE(SameBits(s.TotalSSE, c.sse))
            << c.inputs << "x" << c.outputs << "x" << c.patterns << " " << c.rule << ": " << std::hexfloat
            << s.TotalSSE << " vs " << c.sse;
        EXPECT_EQ(Fingerprint(s), c.fingerprint) << c.inputs << "x" << c.outputs << "x" << c.patterns << " "
                                                 << c.rule << ": 0x" << std::hex << Fingerprint(s);
    }
}

// ---- The reference loops (memory_reference.h) are the plain loops above, failures included:
// ---- so every comparison with Plain in this file holds the fast paths to the reference.

TEST(Reference, IsThePlainSequenceEvenWhereItFails) {
    // The same hostile problems as above, but here the reference functions, not the fast ones, are
    // held to the Plain oracle; they take the connections before the units.
    std::mt19937_64 rng(99);
    for (int round = 0; round < 400; ++round) {
        PublicStuff s;
        FillHostile(s, rng);
        for (UnitRecord& u : s.OutputUnits)
            u = UnitRecord{HostileValue(rng), HostileValue(rng), HostileValue(rng)};
        PublicStuff plain = s;
        Plain oracle{plain, true};
        const Problem problem = ProblemOf(s);
        const int nI = s.NumInputUnits;
        const int nO = s.NumOutputUnits;
        for (int step = 0; step < 10; ++step) {
            // Op 3 takes the SSE of whatever the outputs hold, including the hostile values
            // written into them directly.
            const int op = static_cast<int>(rng() % 4);
            const int p = 1 + static_cast<int>(rng() % static_cast<unsigned>(s.NumPatterns));
            std::optional<double> sse, plainSSE;
            bool failed = false;
            bool plainFailed = false;
            try {
                if (op == 0)
                    reference::HebbLearning(problem, s.Connections, s.InputUnits, s.OutputUnits, p, nI, nO);
                else if (op == 1)
                    reference::DeltaLearning(problem, s.Connections, s.InputUnits, s.OutputUnits, p, nI, nO);
                else if (op == 2)
                    reference::ComputeResponse(problem, s.Connections, s.InputUnits, s.OutputUnits, p, nI,
                                               nO);
                else
                    sse = reference::PatternSSE(s.OutputUnits, nO);
            } catch (const RunFailure& f) {
                EXPECT_EQ(f.number, RunFailure::Overflow);
                failed = true;
            }
            try {
                if (op == 0)
                    oracle.Hebb(p);
                else if (op == 1)
                    oracle.Delta(p);
                else if (op == 2)
                    oracle.Response(p);
                else
                    plainSSE = oracle.SSE();
            } catch (const RunFailure&) {
                plainFailed = true;
            }
            ASSERT_EQ(failed, plainFailed) << "round " << round << " operation " << op;
            ASSERT_TRUE(SameMemory(s, plain)) << "round " << round << " operation " << op;
            // Compared only when the reference returned an SSE; the oracle then returned one too,
            // since the failure flags matched.
            ASSERT_TRUE(!sse || SameBits(*sse, *plainSSE)) << "round " << round;
            if (failed) break;
        }
    }
}

// Each kind of step that can overflow, alone: the reference stops where the plain loops stop.
TEST(Reference, StopsAtTheFirstOverflowOfEachKind) {
    const double big = std::numeric_limits<double>::max() * 0.75;
    struct Case {
        const char* what;
        std::vector<double> x, d;
        double weight; // every weight
        double rate;
        int op; // 0 Hebb, 1 Delta, 2 response, 3 SSE after a response
    };
    // Worked: 1.2e154 squared is 1.44e308, still finite, but two of them add to 2.88e308, past the
    // largest double; big times input 4 is three times the largest.
    const Case cases[] = {
        {"net input sum of finite products", {1, 1}, {0, 0}, big, 0.1, 2},
        {"product of weight and input", {4, 1}, {0, 0}, big, 0.1, 2},
        {"error", {1, 0}, {-big, 0}, big, 0.1, 2},
        {"scaled input", {big, 1}, {1, 1}, 0, 4.0, 0},
        {"weight change", {1, 1}, {big, 1}, 0, 4.0, 0},
        {"new weight", {1, 1}, {big, 1}, big, 1.0, 0},
        {"delta change from a large error", {1, 1}, {big, 0}, 0, 4.0, 1},
        {"squared error", {1, 0}, {1e200, 0}, 0, 0.1, 3},
        {"sum of squared errors", {1, 0}, {1.2e154, 1.2e154}, 0, 0.1, 3},
    };
    for (const Case& c : cases) {
        PublicStuff s;
        // The rule string does not matter here: op alone picks which reference function runs.
        SetProblem(s, {c.x}, {c.d}, "Delta", c.rate);
        for (int i = 1; i <= s.NumInputUnits; ++i)
            for (int k = 1; k <= s.NumOutputUnits; ++k)
                s.Connections(k, i).Weight = c.weight;
        PublicStuff plain = s;
        Plain oracle{plain, true};
        const Problem problem = ProblemOf(s);
        const int nI = s.NumInputUnits;
        const int nO = s.NumOutputUnits;
        auto run = [&] {
            if (c.op == 0)
                reference::HebbLearning(problem, s.Connections, s.InputUnits, s.OutputUnits, 1, nI, nO);
            if (c.op == 1)
                reference::DeltaLearning(problem, s.Connections, s.InputUnits, s.OutputUnits, 1, nI, nO);
            // Ops 2 and 3 both start with a response; op 3 then takes the SSE of its errors.
            if (c.op >= 2)
                reference::ComputeResponse(problem, s.Connections, s.InputUnits, s.OutputUnits, 1, nI, nO);
            if (c.op == 3) reference::PatternSSE(s.OutputUnits, nO);
        };
        auto runPlain = [&] {
            if (c.op == 0) oracle.Hebb(1);
            if (c.op == 1) oracle.Delta(1);
            if (c.op >= 2) oracle.Response(1);
            if (c.op == 3) oracle.SSE();
        };
        // The oracle runs first to show the case overflows at all; otherwise the reference's
        // failure would prove nothing.
        EXPECT_THROW(runPlain(), RunFailure) << c.what << ": the case does not overflow";
        EXPECT_THROW(run(), RunFailure) << c.what;
        EXPECT_TRUE(AllFinite(s)) << c.what;
        EXPECT_TRUE(SameMemory(s, plain)) << c.what;
    }
}

// ---- An explicit problem: the operations work on a record of their own and never read or
// ---- write the program's one state record.

TEST(ExplicitProblem, SingleOperationsLeaveTheProgramStateAlone) {
    std::mt19937_64 rng(31);
    // Fills the global record and keeps a copy. Every operation below works on a local record
    // through its own Problem, and the global must end with the same bits.
    FillRandom(State(), RandomCase{3, 2, 2, "Delta", 0.5, false}, rng);
    const PublicStuff global = State();
    for (const char* rule : {"Hebb", "Delta"}) {
        PublicStuff s;
        FillRandom(s, RandomCase{12, 7, 3, rule, 0.07, false}, rng);
        PublicStuff plain = s;
        Plain reference{plain};
        const Problem problem = ProblemOf(s);
        const auto nI = Count16(s.NumInputUnits);
        const auto nO = Count16(s.NumOutputUnits);
        for (int round = 0; round < 2; ++round)
            for (std::int16_t p = 1; p <= 3; ++p) {
                if (rule[0] == 'H') {
                    HebbLearning(problem, s.InputUnits, s.OutputUnits, s.Connections, p, nI, nO);
                    reference.Hebb(p);
                } else {
                    DeltaLearning(problem, s.InputUnits, s.OutputUnits, s.Connections, p, nI, nO);
                    reference.Delta(p);
                }
                ComputeResponse(problem, s.Connections, s.InputUnits, s.OutputUnits, p, nI, nO);
                reference.Response(p);
                ASSERT_TRUE(SameMemory(s, plain)) << rule << " pattern " << p;
            }
    }
    EXPECT_TRUE(SameMemory(State(), global)) << "the program's state record was touched";
}

} // namespace
