// The generators keep their promises: one-hot and Hadamard rows orthogonal, random values +-1,
// the chosen mean overlap, auto-association, one seed one problem, and a sentence for every
// request that cannot be made.
#include "analysis.h"
#include "generators.h"
#include "random_draws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace problems {
namespace {

Problem Made(const GenerateRequest& request) {
    auto made = Generate(request);
    if (auto* refusal = std::get_if<GenerateRefused>(&made))
        ADD_FAILURE() << "refused: " << WordGenerateRefusal(*refusal, {});
    return std::get<Problem>(made);
}

double Dot(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += a[i] * b[i];
    return sum;
}

// Each case checks three things: every value is coded as its kind promises, one-hot sides hold
// exactly one 1, and every pair of distinct patterns has a dot product of exactly 0.0 on both
// sides. Exact equality works because the values are small integers, so the sums of their products
// are exact in double.
TEST(Generators, OrthogonalKindsGiveExactlyOrthogonalPatternsOnBothSides) {
    struct Case {
        Generator kind;
        int inputs, outputs, patterns;
    };
    for (const Case& c : {Case{Generator::OneHot, 5, 3, 3}, Case{Generator::OneHot, 4, 9, 4},
                          Case{Generator::Hadamard, 8, 4, 4}, Case{Generator::Hadamard, 64, 16, 16},
                          Case{Generator::Hadamard, 1, 1, 1}}) {
        // Packs the kind and the input count into one trace number, kind times 1000 plus inputs,
        // so a failing case can be told apart; the packing stays unambiguous while inputs are
        // below 1000.
        SCOPED_TRACE(static_cast<int>(c.kind) * 1000 + c.inputs);
        const Problem problem = Made({c.kind, c.inputs, c.outputs, c.patterns});
        // ASSERT ends the case here, before the loops below index patterns by the requested count.
        ASSERT_TRUE(problem.Consistent());
        ASSERT_EQ(problem.PatternCount(), c.patterns);
        for (int p = 0; p < c.patterns; ++p) {
            const Pattern& a = problem.patterns[static_cast<std::size_t>(p)];
            // Pointers to the two vectors let the same value checks run over the input side and
            // then the output side.
            for (const auto* side : {&a.input, &a.output}) {
                int ones = 0;
                for (double v : *side) {
                    if (c.kind == Generator::OneHot) {
                        EXPECT_TRUE(v == 0.0 || v == 1.0) << v;
                        // The comparison adds 1 only for an exact 1.0, so `ones` counts the hot
                        // units.
                        ones += v == 1.0;
                    } else {
                        EXPECT_TRUE(v == 1.0 || v == -1.0) << v;
                    }
                }
                // One hot unit per side, together with the zero dot products below, means no two
                // patterns share a hot position.
                if (c.kind == Generator::OneHot) {
                    EXPECT_EQ(ones, 1);
                }
            }
            // Each unordered pair is checked once, with q after p. The Hadamard case of one unit
            // and one pattern has no pairs, so only its values are checked.
            for (int q = p + 1; q < c.patterns; ++q) {
                const Pattern& b = problem.patterns[static_cast<std::size_t>(q)];
                EXPECT_EQ(Dot(a.input, b.input), 0.0) << p << " " << q;
                EXPECT_EQ(Dot(a.output, b.output), 0.0) << p << " " << q;
            }
        }
        EXPECT_EQ(Judge(problem).kind, Learnability::Orthogonal);
    }
}

TEST(Generators, RandomValuesArePlusOrMinusOneBalancedAndFollowTheSeed) {
    const Problem a = Made({Generator::Random, 100, 50, 40, 7});
    int plus = 0, all = 0;
    for (const Pattern& p : a.patterns)
        for (const auto* side : {&p.input, &p.output})
            for (double v : *side) {
                ASSERT_TRUE(v == 1.0 || v == -1.0) << v;
                plus += v == 1.0;
                ++all;
            }
    // 100*40 + 50*40 = 6000 values. The standard deviation of the share of +1s is sqrt(0.25/6000),
    // about 0.0065, so 0.02 is about three standard deviations.
    EXPECT_NEAR(static_cast<double>(plus) / all, 0.5, 0.02);
    // The same seed must give the same bits, and the next line shows that a different seed does
    // not.
    EXPECT_TRUE(a.SameBits(Made({Generator::Random, 100, 50, 40, 7})));
    EXPECT_FALSE(a.SameBits(Made({Generator::Random, 100, 50, 40, 8})));
}

// Replays the experiments' generator from the same seed: first the inputs of every pattern, then
// the outputs of every pattern. Here that is 3*2 input draws, then 2*2 output draws.
TEST(Generators, RandomDrawsAreTheExperimentsDrawsInputsFirstPatternByPattern) {
    const Problem problem = Made({Generator::Random, 3, 2, 2, 12345});
    experiments::Draws draws(12345);
    // A draw of 0 maps to -1 and a draw of 1 maps to +1; the generator must use this same mapping
    // for the values to match.
    auto sign = [&] { return draws.Below(2) == 0 ? -1.0 : 1.0; };
    for (const Pattern& p : problem.patterns)
        for (double v : p.input)
            EXPECT_EQ(v, sign());
    for (const Pattern& p : problem.patterns)
        for (double v : p.output)
            EXPECT_EQ(v, sign());
}

// Averages the upper triangle of the cosine matrix, leaving out the diagonal of self-cosines. For
// 16 patterns that is 16*15/2 = 120 pairs.
double MeanInputCosine(const Problem& problem) {
    const auto cosines = InputCosines(problem);
    double sum = 0.0;
    int pairs = 0;
    for (std::size_t p = 0; p < cosines.size(); ++p)
        for (std::size_t q = p + 1; q < cosines.size(); ++q)
            sum += cosines[p][q], ++pairs;
    return sum / pairs;
}

// The mean cosine over all pairs of 16 patterns of 4096 units lies within 0.03 of the chosen
// overlap (its standard deviation there is below 0.01).
TEST(Generators, OverlapGivesTheChosenMeanCosineWithinTolerance) {
    // Five overlaps times three seeds gives 15 problems, each with 4096 input units.
    for (double overlap : {0.0, 0.2, 0.5, 0.8, 1.0})
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(overlap);
            // Positional fields: kind, inputs, outputs, patterns, seed, overlap.
            const Problem problem = Made({Generator::Overlap, 4096, 8, 16, seed, overlap});
            for (const Pattern& p : problem.patterns)
                for (double v : p.input)
                    ASSERT_TRUE(v == 1.0 || v == -1.0);
            EXPECT_NEAR(MeanInputCosine(problem), overlap, 0.03);
        }
}

TEST(Generators, AutoAssociationCopiesEveryInputAsItsDesiredOutput) {
    for (Generator kind : {Generator::OneHot, Generator::Hadamard, Generator::Random, Generator::Overlap}) {
        // Positional fields: kind, 16 inputs, 16 outputs, 5 patterns, seed 3, overlap 0.4,
        // auto-associative. Outputs equal inputs here, so the auto-needs-same-sizes refusal does
        // not apply.
        GenerateRequest request{kind, 16, 16, 5, 3, 0.4, true};
        const Problem problem = Made(request);
        EXPECT_EQ(problem.outputs, 16);
        for (const Pattern& p : problem.patterns)
            EXPECT_EQ(p.output, p.input);
    }
}

// For each request, the refusal must have the given name and a sentence that contains the fragment
// and ends with a period. Generate must refuse with the very same sentence, so checking a request
// and making it agree.
TEST(Generators, ImpossibleRequestsAreRefusedWithOneSentence) {
    // NaN fails every ordered comparison. The NaN cases therefore check that overlap and noise are
    // refused whenever they are not within 0 to 1, and not only when they compare as below or
    // above the range.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        GenerateRequest request;
        const char* kind; // the refusal's name
        const char* says;
    };
    // The Exemplars cases fill the trailing fields in order: auto-associative, prototypes,
    // exemplars per prototype, noise. 200*200 = 40000 patterns exceeds 32767, while the 181*181 =
    // 32761 request after the loop fits.
    for (const Case& c : {
             Case{{Generator::Hadamard, 6, 8, 2}, "hadamard-not-power-of-two", "6 input units is not one"},
             Case{{Generator::Hadamard, 8, 12, 2}, "hadamard-not-power-of-two", "12 output units is not one"},
             Case{{Generator::Hadamard, 8, 8, 9},
                  "hadamard-too-few-rows",
                  "A Hadamard matrix of 8 input units has only 8 rows: 9 patterns cannot be made from it."},
             Case{{Generator::OneHot, 4, 8, 5},
                  "one-hot-too-few-units",
                  "5 patterns cannot be one-hot over 4 input units"},
             Case{{Generator::OneHot, 1, 8, 2}, "one-hot-too-few-units", "over 1 input unit."},
             Case{{Generator::OneHot, 8, 4, 5}, "one-hot-too-few-units", "over 4 output units"},
             Case{{Generator::Random, 8, 4, 5, 1, 0.0, true},
                  "auto-needs-same-sizes",
                  "as many output units as input units, not 4 for 8."},
             Case{{Generator::Overlap, 8, 4, 5, 1, 1.5}, "overlap-out-of-range", "from 0 to 1"},
             Case{{Generator::Overlap, 8, 4, 5, 1, -0.1}, "overlap-out-of-range", "from 0 to 1"},
             Case{{Generator::Overlap, 8, 4, 5, 1, nan}, "overlap-out-of-range", "from 0 to 1"},
             Case{{Generator::Random, 0, 4, 5},
                  "count-out-of-range",
                  "The number of input units must be a whole number from 1 to 32767."},
             Case{{Generator::Random, 4, 32768, 5}, "count-out-of-range", "output units must be"},
             Case{{Generator::Random, 4, 4, 0}, "count-out-of-range", "patterns must be"},
             Case{{Generator::Exemplars, 8, 4, 0, 1, 0.0, false, 0, 3, 0.1},
                  "count-out-of-range",
                  "prototypes must be"},
             Case{{Generator::Exemplars, 8, 4, 0, 1, 0.0, false, 3, 0, 0.1},
                  "count-out-of-range",
                  "exemplars of each prototype must be"},
             Case{{Generator::Exemplars, 8, 4, 0, 1, 0.0, false, 200, 200, 0.1},
                  "too-many-exemplars",
                  "200 prototypes with 200 exemplars each make more than 32767 patterns."},
             Case{{Generator::Exemplars, 8, 4, 0, 1, 0.0, false, 3, 3, 1.5},
                  "noise-out-of-range",
                  "noise must be a number from 0 to 1"},
             Case{{Generator::Exemplars, 8, 4, 0, 1, 0.0, false, 3, 3, nan},
                  "noise-out-of-range",
                  "noise must be a number from 0 to 1"},
             Case{{Generator::Exemplars, 8, 4, 0, 1, 0.0, true, 3, 3, 0.1},
                  "auto-needs-same-sizes",
                  "as many output units as input units"},
         }) {
        SCOPED_TRACE(c.says);
        const auto refusal = GenerateRefusal(c.request);
        ASSERT_TRUE(refusal.has_value());
        // The refusal's name is checked on its own, apart from the worded sentence.
        EXPECT_STREQ(GenerateRefusedName(refusal->kind), c.kind);
        const std::string sentence = WordGenerateRefusal(*refusal, {});
        EXPECT_NE(sentence.find(c.says), std::string::npos) << sentence;
        EXPECT_EQ(sentence.back(), '.');
        const auto made = Generate(c.request);
        ASSERT_TRUE(std::holds_alternative<GenerateRefused>(made));
        EXPECT_EQ(WordGenerateRefusal(std::get<GenerateRefused>(made), {}), sentence);
    }
    // One-hot and Hadamard outputs are not checked when the outputs are the inputs.
    EXPECT_FALSE(GenerateRefusal({Generator::Hadamard, 8, 8, 8, 1, 0.0, true}));
    // Exemplars read no pattern count, and only they have prototypes.
    EXPECT_FALSE(GenerateRefusal({Generator::Exemplars, 8, 4, 0, 1, 0.0, false, 181, 181, 0.1}));
    // Asking for prototypes with any kind other than Exemplars is refused rather than made.
    const auto prototypes = GeneratePrototypes({Generator::Random, 8, 4, 5});
    ASSERT_TRUE(std::holds_alternative<GenerateRefused>(prototypes));
    EXPECT_EQ(WordGenerateRefusal(std::get<GenerateRefused>(prototypes), {}),
              "Only exemplars have prototypes.");
}

Problem PrototypesMade(const GenerateRequest& request) {
    auto made = GeneratePrototypes(request);
    if (auto* refusal = std::get_if<GenerateRefused>(&made))
        ADD_FAILURE() << "refused: " << WordGenerateRefusal(*refusal, {});
    return std::get<Problem>(made);
}

// Positional fields give 64 inputs, 8 outputs, a pattern count of 0 (exemplars ignore it) and seed
// 5.
TEST(Generators, ExemplarsAreNoisyCopiesOfTheirPrototypeWithItsDesiredOutput) {
    GenerateRequest r{Generator::Exemplars, 64, 8, 0, 5};
    r.prototypes = 3;
    r.perPrototype = 4;
    r.noise = 0.25;
    const Problem exemplars = Made(r);
    const Problem prototypes = PrototypesMade(r);
    // 3 prototypes with 4 exemplars each gives 12 exemplars, stored by prototype: exemplar e of
    // prototype k sits at index k*4 + e.
    ASSERT_EQ(exemplars.PatternCount(), 12);
    ASSERT_EQ(prototypes.PatternCount(), 3);
    ASSERT_TRUE(exemplars.Consistent() && prototypes.Consistent());
    int flipped = 0;
    for (int k = 0; k < 3; ++k)
        for (int e = 0; e < 4; ++e) {
            const Pattern& x = exemplars.patterns[static_cast<std::size_t>(k * 4 + e)];
            const Pattern& proto = prototypes.patterns[static_cast<std::size_t>(k)];
            EXPECT_EQ(x.output, proto.output);
            for (std::size_t u = 0; u < 64; ++u) {
                ASSERT_EQ(std::fabs(x.input[u]), 1.0);
                // Any unit that differs from the prototype must be its exact negation, and such
                // units are counted for the noise check below.
                if (x.input[u] != proto.input[u]) {
                    EXPECT_EQ(x.input[u], -proto.input[u]);
                    ++flipped;
                }
            }
        }
    // 768 values each negated with chance 0.25: 192 expected, sd 12.
    EXPECT_NEAR(flipped, 192, 48);
    // No noise: every exemplar is its prototype; all noise: its negation.
    r.noise = 0.0;
    // With noise 0 every exemplar must equal its prototype on both sides; with noise 1 every input
    // unit is negated.
    const Problem clean = Made(r);
    r.noise = 1.0;
    const Problem negated = Made(r);
    for (int i = 0; i < 12; ++i) {
        // i/4 maps exemplar i back to its prototype, for example exemplar 9 to prototype 2.
        const Pattern& proto = prototypes.patterns[static_cast<std::size_t>(i / 4)];
        EXPECT_EQ(clean.patterns[static_cast<std::size_t>(i)], proto);
        for (std::size_t u = 0; u < 64; ++u)
            EXPECT_EQ(negated.patterns[static_cast<std::size_t>(i)].input[u], -proto.input[u]);
    }
    // The prototypes do not depend on the exemplars' number or noise: the same test file.
    r.perPrototype = 9;
    // Raising the exemplar count to 9 must leave the prototypes unchanged.
    EXPECT_EQ(PrototypesMade(r), prototypes);
    // Auto-associative: every exemplar's desired output is itself, a prototype's too.
    r.outputs = 64;
    r.autoAssociative = true;
    r.noise = 0.25;
    for (const Problem& p : {Made(r), PrototypesMade(r)})
        for (const Pattern& pattern : p.patterns)
            EXPECT_EQ(pattern.output, pattern.input);
}

// Replays the draw order: 2*5 prototype inputs, then 2*3 prototype outputs, then one Unit draw for
// each input unit of each exemplar, prototype by prototype and exemplar by exemplar. A draw below
// 0.4 negates that unit.
TEST(Generators, ExemplarDrawsAreTheExperimentsDrawsInTheDocumentedOrder) {
    GenerateRequest r{Generator::Exemplars, 5, 3, 0, 77};
    r.prototypes = 2;
    r.perPrototype = 3;
    r.noise = 0.4;
    experiments::Draws draws(77);
    auto sign = [&] { return draws.Below(2) == 0 ? -1.0 : 1.0; };
    std::vector<std::vector<double>> in(2, std::vector<double>(5)), out(2, std::vector<double>(3));
    for (auto& v : in)
        for (double& x : v)
            x = sign();
    for (auto& v : out)
        for (double& x : v)
            x = sign();
    const Problem made = Made(r);
    for (int k = 0; k < 2; ++k)
        for (int e = 0; e < 3; ++e) {
            const Pattern& x = made.patterns[static_cast<std::size_t>(k * 3 + e)];
            for (std::size_t u = 0; u < 5; ++u) {
                const double proto = in[static_cast<std::size_t>(k)][u];
                // Unit is drawn inside the loop, so the loop order k, e, u must match the
                // generator's order draw for draw.
                EXPECT_EQ(x.input[u], draws.Unit() < 0.4 ? -proto : proto) << k << " " << e << " " << u;
            }
            // Outputs take no noise: each exemplar's output is its prototype's drawn output.
            EXPECT_EQ(x.output, out[static_cast<std::size_t>(k)]);
        }
}

// A coding must keep the positions of the +1s from the default request and replace every other
// value with the coding's low value. Only the values change, not the draws.
TEST(Generators, CodingRewritesEveryGeneratorsValuesFromTheSameDraws) {
    GenerateRequest exemplars{Generator::Exemplars, 16, 4, 0, 3};
    exemplars.prototypes = 2;
    exemplars.perPrototype = 3;
    exemplars.noise = 0.3;
    for (const GenerateRequest& base :
         {GenerateRequest{Generator::OneHot, 6, 4, 4}, GenerateRequest{Generator::Hadamard, 8, 4, 4},
          GenerateRequest{Generator::Random, 16, 8, 5, 9},
          GenerateRequest{Generator::Overlap, 16, 8, 5, 9, 0.5},
          GenerateRequest{Generator::Random, 16, 16, 5, 9, 0.0, true}, exemplars}) {
        SCOPED_TRACE(static_cast<int>(base.kind));
        const Problem asMade = Made(base);
        for (const Coding coding : {Coding::ZeroOne, Coding::PlusMinusOne}) {
            GenerateRequest r = base;
            r.coding = coding;
            const Problem coded = Made(r);
            ASSERT_EQ(coded.PatternCount(), asMade.PatternCount());
            // ZeroOne writes 0 for every value that is not 1, and PlusMinusOne writes -1. A
            // one-hot 0 therefore becomes -1 under PlusMinusOne.
            const double low = coding == Coding::ZeroOne ? 0.0 : -1.0;
            for (std::size_t p = 0; p < coded.patterns.size(); ++p)
                for (const auto side : {&Pattern::input, &Pattern::output}) {
                    const auto& made = asMade.patterns[p].*side;
                    const auto& values = coded.patterns[p].*side;
                    for (std::size_t u = 0; u < values.size(); ++u)
                        EXPECT_EQ(values[u], made[u] == 1.0 ? 1.0 : low) << p << " " << u;
                }
            // The prototypes of an exemplars request must take the same coding as the exemplars.
            if (base.kind == Generator::Exemplars) {
                const Problem prototypes = PrototypesMade(r);
                for (const Pattern& p : prototypes.patterns)
                    for (const double v : p.input)
                        EXPECT_TRUE(v == 1.0 || v == low);
            }
        }
    }
}

} // namespace
} // namespace problems

// Exemplars are not counted by --patterns: their measure is that of the K x E exemplars and the K
// prototypes made beside them, so a request far beyond the machine is refused before it is made.
TEST(Generators, ExemplarsAreMeasuredByTheirPrototypesAndExemplars) {
    problems::GenerateRequest exemplars;
    exemplars.kind = problems::Generator::Exemplars;
    exemplars.inputs = 32767;
    exemplars.outputs = 32767;
    exemplars.prototypes = 100;
    exemplars.perPrototype = 300;
    exemplars.noise = 0.1;
    problems::GenerateRequest random = exemplars;
    random.kind = problems::Generator::Random;
    // 100 prototypes times 300 exemplars plus the 100 prototypes gives 30100 patterns. A Random
    // request of that count must be measured the same.
    random.patterns = 100 * 300 + 100;
    EXPECT_EQ(problems::GenerateMemoryBytes(exemplars), problems::GenerateMemoryBytes(random));
    // 16 << 30 bytes is 16 GiB; the estimate must exceed it, so the request is measured without
    // being made.
    EXPECT_GT(problems::GenerateMemoryBytes(exemplars), std::uint64_t{16} << 30);
}
