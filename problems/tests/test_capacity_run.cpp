// The capacity run every front end asks for: each way of running it gives the experiment's own
// bits, and its refusals come in the editor's order, before anything runs.
#include "capacity_run.h"

#include "generators.h"
#include "problem.h"
#include "random_draws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <variant>
#include <vector>

namespace {

experiments::CapacitySettings Settings(int most, int trials) {
    experiments::CapacitySettings s;
    s.maxPatterns = most;
    s.trials = trials;
    s.seed = 7;
    s.rate = 0.05;
    s.maxEpochs = 20;
    return s;
}

// A double's bits (std::bit_cast is missing from WebAssembly's standard library here).
std::uint64_t Bits(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Equal to the bit, NaNs of diverged points included.
void ExpectSameBits(const std::vector<experiments::CapacityPoint>& a,
                    const std::vector<experiments::CapacityPoint>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].patterns, b[i].patterns);
        EXPECT_EQ(a[i].rule, b[i].rule);
        EXPECT_EQ(a[i].diverged, b[i].diverged);
        EXPECT_EQ(Bits(a[i].meanCosine), Bits(b[i].meanCosine));
        EXPECT_EQ(Bits(a[i].sdCosine), Bits(b[i].sdCosine));
        EXPECT_EQ(Bits(a[i].recalled), Bits(b[i].recalled));
    }
}

std::vector<experiments::CapacityPoint> Stepped(const problems::CapacityRun& run) {
    const auto steps = problems::CapacityRunSteps(run);
    while (!steps->Finished())
        steps->Step();
    return steps->Points();
}

const experiments::CapacityProgress Quiet = [](long long, long long) { return true; };

} // namespace

TEST(CapacityRun, EveryWayOfRunningGivesTheExperimentsBits) {
    // A problem's own patterns, as batch mode and the page take them from a file.
    problems::GenerateRequest made;
    made.kind = problems::Generator::Random;
    made.inputs = 12;
    made.outputs = 5;
    made.patterns = 9;
    made.seed = 3;
    const problems::PatternTables tables =
        problems::TablesOf(std::get<problems::Problem>(problems::Generate(made)));
    const auto settings = Settings(9, 1);
    const problems::CapacityRun own =
        problems::CapacityRunOfPatterns(tables.inputs, tables.desired, 12, 5, 9, settings);
    const auto expected = experiments::RunCapacity(tables.inputs, tables.desired, 12, 5, settings);
    ExpectSameBits(problems::RunCapacity(own, Quiet, 2).points, expected);
    ExpectSameBits(Stepped(own), expected);

    // Random +-1 pools, as batch mode and the page draw them.
    const auto randomSettings = Settings(8, 3);
    const problems::CapacityRun signs = problems::CapacityRunOfRandomSigns(10, 4, randomSettings);
    const auto drawn = experiments::RunRandomCapacity(10, 4, randomSettings);
    ExpectSameBits(problems::RunCapacity(signs, Quiet, 3).points, drawn);
    ExpectSameBits(Stepped(signs), drawn);

    // A generator's pools, as the editor makes them: trial t from the seed TrialSeed(seed, 0, t).
    problems::GenerateRequest overlap;
    overlap.kind = problems::Generator::Overlap;
    overlap.overlap = 0.3;
    overlap.seed = 11;
    const problems::CapacityRun generated = problems::CapacityRunOfGenerator(overlap, 10, 4, Settings(6, 2));
    EXPECT_EQ(generated.settings.seed, 11u);
    const experiments::CapacityPoolMaker make = [&](int trial, mnemra::Table2D<double>& in,
                                                    mnemra::Table2D<double>& out) {
        problems::GenerateRequest r = generated.generator;
        r.seed = experiments::TrialSeed(11, 0, static_cast<std::uint64_t>(trial));
        problems::PatternTables t = problems::TablesOf(std::get<problems::Problem>(problems::Generate(r)));
        in = std::move(t.inputs);
        out = std::move(t.desired);
    };
    ExpectSameBits(problems::RunCapacity(generated, Quiet, 2).points,
                   experiments::RunMadeCapacity(10, 4, generated.settings, make, Quiet, 1).points);
    EXPECT_THROW(problems::CapacityRunSteps(generated), std::invalid_argument);
}

TEST(CapacityRun, RefusalsComeBeforeAnythingRunsInTheEditorsOrder) {
    // Exemplars: the generator's refusal of its pool first, then the pool's size against the
    // largest P.
    problems::GenerateRequest exemplars;
    exemplars.kind = problems::Generator::Exemplars;
    exemplars.prototypes = 2;
    exemplars.perPrototype = 3;
    exemplars.noise = 2; // beyond 0..1
    auto refusal =
        problems::CapacityRunRefusal(problems::CapacityRunOfGenerator(exemplars, 8, 2, Settings(4, 1)));
    ASSERT_TRUE(refusal);
    ASSERT_TRUE(std::holds_alternative<problems::GenerateRefused>(*refusal));
    EXPECT_EQ(std::get<problems::GenerateRefused>(*refusal).kind,
              problems::GenerateRefused::Kind::NoiseOutOfRange);
    exemplars.noise = 0.1;
    refusal = problems::CapacityRunRefusal(problems::CapacityRunOfGenerator(exemplars, 8, 2, Settings(7, 1)));
    ASSERT_TRUE(refusal);
    const auto& small = std::get<experiments::CapacityRefused>(*refusal);
    EXPECT_EQ(small.kind, experiments::CapacityRefused::Kind::PoolTooSmall);
    EXPECT_EQ(small.pool, 6);
    EXPECT_FALSE(
        problems::CapacityRunRefusal(problems::CapacityRunOfGenerator(exemplars, 8, 2, Settings(6, 1))));

    // A generator that cannot make the pool at all (one-hot over too few units) is refused by
    // the generator, after the settings pass.
    problems::GenerateRequest oneHot;
    oneHot.kind = problems::Generator::OneHot;
    refusal = problems::CapacityRunRefusal(problems::CapacityRunOfGenerator(oneHot, 3, 3, Settings(5, 1)));
    ASSERT_TRUE(refusal);
    EXPECT_EQ(std::get<problems::GenerateRefused>(*refusal).kind,
              problems::GenerateRefused::Kind::OneHotTooFewUnits);

    // A problem's own patterns: fewer than the largest P.
    mnemra::Table2D<double> in(4, 3), out(2, 3);
    refusal = problems::CapacityRunRefusal(problems::CapacityRunOfPatterns(in, out, 4, 2, 3, Settings(5, 1)));
    ASSERT_TRUE(refusal);
    EXPECT_EQ(std::get<experiments::CapacityRefused>(*refusal).kind,
              experiments::CapacityRefused::Kind::PoolTooSmall);
    EXPECT_FALSE(
        problems::CapacityRunRefusal(problems::CapacityRunOfPatterns(in, out, 4, 2, 3, Settings(3, 1))));
}
