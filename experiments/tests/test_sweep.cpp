// Presentation, statistics and the sweep: the probe's bits at level 0, the exact facts of a
// memory with nothing left and of one Hebb-stored pattern, reproducible draws, the memory given
// left untouched, and the sweep's numbers against plain loops with the same draws.
#include "sweep.h"

#include "nearest_dots.h"
#include "nearest_dots_testing.h"

#include "failure.h"
#include "memory.h"
#include "problem_setup.h"
#include "shortest_double.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <sstream>

namespace {

using experiments::Damage;
using experiments::Draws;
using experiments::SweepSettings;

// The six damage kinds, looped over by the tests that must hold for every kind.
constexpr Damage AllKinds[] = {Damage::Flip,   Damage::Zero,           Damage::Noise,
                               Damage::Lesion, Damage::LesionSmallest, Damage::WeightNoise};

// Five training epochs unless asked otherwise; the training itself is the testing helper's.
void Trained(mnemra::PublicStuff& s, int nI, int nO, int patterns, int epochs = 5) {
    mnemra::testing::TrainSmallWholeNumberProblem(s, nI, nO, patterns, epochs);
}

// Compares as raw bytes, so -0.0 against 0.0 or a changed NaN shows where double equality would
// not; memcpy is skipped for an empty vector.
template <typename T> std::vector<unsigned char> Bytes(const std::vector<T>& v) {
    std::vector<unsigned char> b(v.size() * sizeof(T));
    if (!v.empty()) std::memcpy(b.data(), v.data(), b.size());
    return b;
}
// Takes the whole Stride() of every column from 0 to Upper2() inclusive, so column 0 is compared
// too.
template <typename T> std::vector<unsigned char> Bytes(const mnemra::Table2D<T>& t) {
    std::vector<unsigned char> b;
    for (int c = 0; c <= t.Upper2(); ++c) {
        const auto* p = reinterpret_cast<const unsigned char*>(t.Column(c));
        b.insert(b.end(), p, p + t.Stride() * sizeof(T));
    }
    return b;
}

TEST(Presentation, LevelZeroGivesTheProbesResponsesBitForBit) {
    mnemra::PublicStuff& s = mnemra::State();
    // The shared state is reset here and at the end, so this test neither sees nor leaves
    // another's memory.
    s = mnemra::PublicStuff();
    Trained(s, 40, 9, 6);
    for (const Damage damage : AllKinds) {
        // A new presenter for each kind, so each kind's level-0 damage starts from the memory as
        // trained.
        experiments::Presenter presenter(experiments::MemoryOf(s));
        Draws draws(77);
        std::vector<int> scratch;
        // Connection damages are applied once, before any pattern; at level 0 none may change a
        // bit.
        switch (damage) {
        case Damage::Lesion:
            experiments::LesionConnections(presenter.Connections(), 40, 9, 0.0, draws, scratch);
            break;
        case Damage::LesionSmallest:
            experiments::LesionSmallest(presenter.Connections(), 40, 9, 0.0,
                                        experiments::SmallestFirst(s.Connections, 40, 9));
            break;
        case Damage::WeightNoise:
            experiments::WeightNoise(presenter.Connections(), 40, 9, 0.0, draws);
            break;
        default:
            break;
        }
        for (int p = 1; p <= s.NumPatterns; ++p) {
            // Cue damages are applied per pattern, just before it is presented.
            if (damage == Damage::Flip) experiments::FlipCue(presenter.Cue(p), 0.0, draws, scratch);
            if (damage == Damage::Zero) experiments::ZeroCue(presenter.Cue(p), 0.0, draws, scratch);
            if (damage == Damage::Noise) experiments::NoiseCue(presenter.Cue(p), 0.0, draws);
            const mnemra::UnitArray& out = presenter.Present(p);
            // As the probe presents it: the record's own units through ComputeResponse.
            mnemra::ComputeResponse(mnemra::ProblemOf(s), s.Connections, s.InputUnits, s.OutputUnits,
                                    mnemra::Count16(p), mnemra::Count16(s.NumInputUnits),
                                    mnemra::Count16(s.NumOutputUnits));
            for (int k = 1; k <= s.NumOutputUnits; ++k) {
                const auto u = static_cast<std::size_t>(k);
                // The whole unit record is compared as bytes, not only its activity, so any field
                // filled differently shows.
                EXPECT_EQ(std::memcmp(&out[u], &s.OutputUnits[u], sizeof(mnemra::UnitRecord)), 0)
                    << experiments::DamageName(damage) << " pattern " << p << " unit " << k;
                // Response() is numbered from 0 while units are numbered from 1.
                EXPECT_EQ(presenter.Response()[u - 1], s.OutputUnits[u].Activity);
            }
        }
    }
    s = mnemra::PublicStuff();
}

TEST(Presentation, PatternsAndTablesOutsideTheCountsAreRefused) {
    mnemra::PublicStuff s;
    Trained(s, 5, 3, 4);
    experiments::Presenter presenter(experiments::MemoryOf(s));
    // Patterns are numbered 1 to NumPatterns; 0, -1 and one past the last throw RunFailure from
    // each of the three calls.
    for (const int p : {0, -1, 5}) {
        EXPECT_THROW(presenter.Cue(p), mnemra::RunFailure) << p;
        EXPECT_THROW(presenter.RestoreCue(p), mnemra::RunFailure) << p;
        EXPECT_THROW(presenter.Present(p), mnemra::RunFailure) << p;
    }
    EXPECT_NO_THROW(presenter.Present(4));
    // Counts that promise more than the tables hold.
    experiments::MemoryView tooMany = experiments::MemoryOf(s);
    // The view's counts are checked against its tables when the presenter is built, not at
    // presentation.
    tooMany.numPatterns = 5;
    EXPECT_THROW(experiments::Presenter{tooMany}, mnemra::RunFailure);
    experiments::MemoryView tooWide = experiments::MemoryOf(s);
    tooWide.numInputUnits = 6;
    EXPECT_THROW(experiments::Presenter{tooWide}, mnemra::RunFailure);
    experiments::MemoryView beyond16Bits = experiments::MemoryOf(s);
    // An output count of 40000 is refused at construction as well.
    beyond16Bits.numOutputUnits = 40000;
    EXPECT_THROW(experiments::Presenter{beyond16Bits}, mnemra::RunFailure);
}

// A zero vector on either side gives cosine 0 rather than a division by zero.
TEST(Statistics, CosineAndNearest) {
    struct Case {
        std::vector<double> a, b;
        double cosine;
    };
    // (1e200, 1e200) against (1e200, 0) must give the square root of 0.5 although 1e200 squared is
    // infinite; 4e-320 is subnormal and still gives 24/25.
    for (const Case& c :
         {Case{{1, 2, 3}, {2, 4, 6}, 1.0}, Case{{1, 2, 3}, {-1, -2, -3}, -1.0}, Case{{1, 0}, {0, 5}, 0.0},
          Case{{0, 0, 0}, {1, 2, 3}, 0.0}, Case{{1, 2, 3}, {0, 0, 0}, 0.0}, Case{{3, 4}, {4, 3}, 24.0 / 25.0},
          // Squares beyond the double range either way.
          Case{{1e200, 1e200}, {1e200, 0}, std::sqrt(0.5)}, Case{{1e-200, 3e-200}, {2e-200, 6e-200}, 1.0},
          Case{{1e300, -1e300}, {1e-300, 1e-300}, 0.0}, Case{{4e-320, 3e-320}, {3, 4}, 24.0 / 25.0}})
        EXPECT_NEAR(experiments::Cosine(c.a, c.b), c.cosine, 1e-15) << c.a[0] << " " << c.b[0];
    // Where nothing leaves the range, the scaled sums give the bits of the plain formula.
    const std::vector<double> a{0.3, -1.7, 2.9, 1e-3}, b{1.1, 0.2, -0.7, 5.0};
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t j = 0; j < a.size(); ++j) {
        ab += a[j] * b[j];
        aa += a[j] * a[j];
        bb += b[j] * b[j];
    }
    // The check is exact, so the scaling must not move a single bit when nothing leaves the range.
    EXPECT_EQ(experiments::Cosine(a, b), ab / (std::sqrt(aa) * std::sqrt(bb)));

    mnemra::PublicStuff s;
    // Patterns 2 and 3 share their desired output: a response towards it names the first of them.
    mnemra::testing::SetPatterns(s, {{1}, {1}, {1}}, {{1, 0}, {0, 1}, {0, 1}});
    // Two outputs and three patterns, whose desired outputs are (1, 0), (0, 1) and (0, 1).
    const experiments::Nearest nearest(s.DesiredOutputs, 2, 3);
    struct Look {
        std::vector<double> response;
        int p;
        double cosine;
        std::optional<int> pattern;
    };
    // Of(r, p) gives the cosine to pattern p's output and, apart from it, the nearest pattern
    // whatever p is: {2, 1} with p = 2 has cosine 1/sqrt(5) yet names pattern 1; {1, 1} is as near
    // to (1, 0) as to (0, 1) and names none; a negative or zero response names none.
    for (const Look& l :
         {Look{{2, 1}, 1, 2 / std::sqrt(5.0), 1}, Look{{2, 1}, 2, 1 / std::sqrt(5.0), 1},
          Look{{1, 2}, 2, 2 / std::sqrt(5.0), 2}, Look{{1, 1}, 1, std::sqrt(0.5), std::nullopt},
          Look{{0, 0}, 1, 0.0, std::nullopt}, Look{{-1, -1}, 1, -std::sqrt(0.5), std::nullopt},
          Look{{3e200, 1e200}, 1, 3 / std::sqrt(10.0), 1},
          // Next to nothing towards pattern 1 (|r| = 7.1e-5 of |d| = 1): no recall; twice that is one.
          Look{{7e-5, 1e-5}, 1, 7 / std::sqrt(50.0), std::nullopt},
          Look{{14e-5, 2e-5}, 1, 7 / std::sqrt(50.0), 1}}) {
        const auto r = nearest.Of(l.response, l.p);
        EXPECT_NEAR(r.cosine, l.cosine, 1e-15);
        // The cosines of all patterns at once are the bits of the one cosine.
        const std::vector<double> d{s.DesiredOutputs(1, l.p), s.DesiredOutputs(2, l.p)};
        // Exact equality: the cosine from Nearest must be bit for bit that of Cosine on the same
        // two vectors.
        EXPECT_EQ(r.cosine, experiments::Cosine(l.response, d));
        EXPECT_EQ(r.pattern, l.pattern) << l.response[0] << "," << l.response[1];
    }
    // A tie names a pattern only when every pattern in it has the same desired output; it is then
    // the lowest numbered of them, and a cue of any of them is recalled.
    struct Tie {
        // The name of the case, printed when it fails.
        const char* what;
        std::vector<std::vector<double>> outputs;
        std::vector<double> response;
        std::optional<int> pattern;
        std::vector<int> recalledCues; // the cues p that r recalls
    };
    // In the case of a shared output nearest, the third output's cosine to (1, 0) is 1/sqrt(1 +
    // 1e-6), about 1 - 5e-7: close, yet not tied; outputs (1, 1) and (2, 2) point the same way but
    // differ, so no pattern is named.
    for (const Tie& t : {
             // Patterns 2 to 4 share (-1, 1): the response names 2, the lowest of them, and a cue
             // of any of the three is recalled.
             Tie{"three exemplars of one output after another",
                 {{1, -1}, {-1, 1}, {-1, 1}, {-1, 1}},
                 {-1, 1},
                 2,
                 {2, 3, 4}},
             Tie{"one output, its patterns apart", {{-1, 1}, {1, 1}, {-1, 1}}, {-2, 2}, 1, {1, 3}},
             Tie{"two outputs of one direction, not one vector", {{1, 1}, {2, 2}}, {1, 1}, std::nullopt, {}},
             Tie{"two same outputs and a third as near", {{1, 0}, {1, 0}, {0, 1}}, {1, 1}, std::nullopt, {}},
             Tie{"a shared output nearest, another close behind",
                 {{1, 0}, {1, 0}, {1, 1e-3}},
                 {1, 0},
                 1,
                 {1, 2}},
             Tie{"a zero output shared points nowhere", {{0, 0}, {0, 0}}, {1, 1}, std::nullopt, {}},
             Tie{"exemplars in 0/1 coding", {{0, 1}, {1, 0}, {0, 1}, {1, 0}}, {0.9, 0.1}, 2, {2, 4}},
         }) {
        // Each case gets its own state; every input is the single value 1, since only the outputs
        // matter to Nearest.
        mnemra::PublicStuff tied;
        std::vector<std::vector<double>> inputs(t.outputs.size(), std::vector<double>{1});
        mnemra::testing::SetPatterns(tied, inputs, t.outputs);
        const int patterns = static_cast<int>(t.outputs.size());
        const experiments::Nearest near(tied.DesiredOutputs, 2, patterns);
        // Only the pattern named is checked from this result, so the cue number passed is 0 and
        // its cosine is not looked at.
        const auto r = near.Of(t.response, 0);
        EXPECT_EQ(r.pattern, t.pattern) << t.what;
        // Recalls must be true for exactly the cues listed and false for every other pattern.
        for (int p = 1; p <= patterns; ++p)
            EXPECT_EQ(near.Recalls(r, p), std::count(t.recalledCues.begin(), t.recalledCues.end(), p) == 1)
                << t.what << ", cue " << p;
    }

    // A single stored pattern and a zero response: it points towards nothing stored.
    mnemra::PublicStuff one;
    mnemra::testing::SetPatterns(one, {{1}}, {{1, 1}});
    // With one pattern there is nothing to tie with, yet a zero response still names none.
    EXPECT_EQ(experiments::Nearest(one.DesiredOutputs, 2, 1).Of(std::vector<double>{0, 0}, 1).pattern,
              std::nullopt);
    // The floor is relative to the stored output, whatever its scale: outputs of 1e-200 are
    // recalled from a response of 1e-203 and not from one of 1e-205, outputs of 1e200 from 1e197.
    struct Scale {
        double desired, response;
        bool recalled;
    };
    // The response lies along pattern 1's output in each case, so the cosine is exactly 1 and only
    // the size decides: a ratio of 1e-3 is recalled, 1e-5 is not.
    for (const Scale& c :
         {Scale{1e-200, 1e-203, true}, Scale{1e-200, 1e-205, false}, Scale{1e200, 1e197, true},
          Scale{1e200, 1e195, false}, Scale{1e300, 1e-300, false}}) {
        mnemra::PublicStuff tiny;
        mnemra::testing::SetPatterns(tiny, {{1}, {1}}, {{c.desired, 0}, {0, c.desired}});
        const auto r =
            experiments::Nearest(tiny.DesiredOutputs, 2, 2).Of(std::vector<double>{c.response, 0}, 1);
        EXPECT_EQ(r.pattern.has_value(), c.recalled) << c.desired << " " << c.response;
        EXPECT_EQ(r.cosine, 1.0);
    }

    // Squared deviations from the mean 5 are 9, 1, 1, 1, 0, 0, 4 and 16, summing to 32, and the
    // sample sd divides by n - 1 = 7.
    const std::vector<double> values{2, 4, 4, 4, 5, 5, 7, 9};
    EXPECT_DOUBLE_EQ(experiments::Mean(values), 5.0);
    EXPECT_DOUBLE_EQ(experiments::SampleSd(values), std::sqrt(32.0 / 7.0));
    // A single value has sd 0 and no values a mean of 0, where the formulas would divide by zero.
    EXPECT_EQ(experiments::SampleSd(std::vector<double>{3.0}), 0.0);
    EXPECT_EQ(experiments::Mean(std::vector<double>{}), 0.0);
}

// Every kernel set gives each pattern's sum the bits of one plain loop over the output units,
// whatever the count of patterns beside it (blocks of 16, 8 and the last 4).
TEST(Statistics, NearestDotsAreThePlainLoopsSums) {
    Draws draws(5);
    // Each pair is an output count n and a stride, the number of pattern sums; scaled holds output
    // k's stride values one after another.
    for (const auto& [n, stride] :
         {std::pair<std::size_t, std::size_t>{1, 4}, {3, 8}, {7, 20}, {100, 52}, {9, 64}}) {
        std::vector<double> rs(n), scaled(n * stride), dots(stride);
        // Gaussians scaled by 2^-20 to 2^19 spread the magnitudes, so a change in the order of the
        // additions would show in the last bits.
        for (double& r : rs)
            r = std::ldexp(draws.Gaussian(), static_cast<int>(draws.Below(40)) - 20);
        for (double& d : scaled)
            d = std::ldexp(draws.Gaussian(), static_cast<int>(draws.Below(40)) - 20);
        for (const bool portable : {false, true}) {
            // The portable kernels and the others are run on the same data.
            experiments::ForcePortableNearestDots(portable);
            experiments::NearestDots(rs.data(), scaled.data(), n, stride, dots.data());
            for (std::size_t q = 0; q < stride; ++q) {
                double sum = 0.0;
                // The sum is taken over k = 0, 1, ... in order, and EXPECT_EQ below demands
                // exactly its bits.
                for (std::size_t k = 0; k < n; ++k)
                    sum += rs[k] * scaled[k * stride + q];
                EXPECT_EQ(dots[q], sum) << n << " outputs, pattern " << q << (portable ? ", portable" : "");
            }
        }
        // Switched back so later tests run the default kernels.
        experiments::ForcePortableNearestDots(false);
    }
}

TEST(Sweep, LevelsReachTheLastExactly) {
    const std::vector<double> levels = experiments::SweepLevels(0, 1, 0.1);
    // Each level is the double its decimal text reads as: 0.3, not 3 x 0.1 (0.30000000000000004).
    EXPECT_EQ(levels, (std::vector<double>{0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0}));
    EXPECT_EQ(experiments::SweepLevels(0.05, 0.4, 0.05),
              (std::vector<double>{0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4}));
    EXPECT_EQ(experiments::SweepLevels(0.7, 1, 0.01)[3], 0.73);
    // The next level, 0.0045, lies past the last, 0.004, so the levels stop at 0.0035 and the last
    // is not added.
    EXPECT_EQ(experiments::SweepLevels(0.0015, 0.004, 0.001), (std::vector<double>{0.0015, 0.0025, 0.0035}));
    EXPECT_EQ(experiments::SweepLevels(2.5, 4, 0.5), (std::vector<double>{2.5, 3, 3.5, 4}));
    // Steps of 0.3 from 0.2 stop at 0.8, since 1.1 would pass 0.9.
    EXPECT_EQ(experiments::SweepLevels(0.2, 0.9, 0.3), (std::vector<double>{0.2, 0.5, 0.8}));
    // A first level equal to the last gives that one level.
    EXPECT_EQ(experiments::SweepLevels(0.5, 0.5, 0.1), (std::vector<double>{0.5}));
    EXPECT_EQ(experiments::SweepLevels(0, 0.3, 0.1).back(), 0.3);
}

TEST(Sweep, RefusesLevelsAndTrialsItCannotSweep) {
    struct Case {
        SweepSettings s;
        const char* refused; // the kind's name, or nothing
        const char* sentence = nullptr;
    };
    // Builds settings for a kind, its levels first:last:step and its trials, 20 unless given.
    auto with = [](Damage d, double first, double last, double step, int trials = 20) {
        SweepSettings s;
        s.damage = d;
        s.first = first;
        s.last = last;
        s.step = step;
        s.trials = trials;
        return s;
    };
    mnemra::PublicStuff trained;
    Trained(trained, 6, 3, 2);
    // From 0 to 1 by 1e-9 would be about a billion levels, far past the 10001 allowed;
    // weight-noise up to exactly 1000000 is accepted, 2000000 is not.
    for (const Case& c :
         {Case{with(Damage::Flip, 0, 1, 0.1), nullptr}, Case{with(Damage::Noise, 0, 3, 0.5), nullptr},
          Case{with(Damage::Flip, 0, 1.5, 0.5), "fraction-above-one",
               "The levels of flip are fractions: the last cannot be above 1."},
          Case{with(Damage::Lesion, -0.1, 1, 0.1), "first-negative", "The first level cannot be negative."},
          Case{with(Damage::Zero, 0.5, 0.2, 0.1), "last-below-first"},
          Case{with(Damage::Zero, 0, 1, 0), "step-not-positive"},
          Case{with(Damage::Zero, 0, 1, -0.1), "step-not-positive"},
          Case{with(Damage::Zero, 0, 1, NAN), "levels-not-finite", "The levels must be finite numbers."},
          Case{with(Damage::WeightNoise, 0, INFINITY, 1), "levels-not-finite"},
          Case{with(Damage::Flip, 0, 1, 1e-9), "too-many-levels", "A sweep takes at most 10001 levels."},
          Case{with(Damage::Flip, 0, 1, 0.1, 0), "trials-out-of-range",
               "The trials a level must be from 1 to 100000."},
          Case{with(Damage::Flip, 0, 1, 0.1, 1), nullptr},
          // Noise far beyond any curve only overflows the responses; up to a million rms it is swept.
          Case{with(Damage::Noise, 0, 1e308, 1e305), "noise-above-limit"},
          Case{with(Damage::WeightNoise, 0, 2e6, 1e4), "noise-above-limit",
               "The levels of weight-noise are multiples of the root mean square: the last cannot be above "
               "1000000."},
          Case{with(Damage::WeightNoise, 0, 1e6, 1e4), nullptr}}) {
        const auto refused = experiments::SweepRefusal(c.s);
        const std::string shown = std::string(experiments::DamageName(c.s.damage)) + " " +
                                  std::to_string(c.s.first) + ":" + std::to_string(c.s.last) + ":" +
                                  std::to_string(c.s.step);
        // A refusal is expected exactly where the case names one.
        ASSERT_EQ(refused.has_value(), c.refused != nullptr) << shown;
        if (!refused) continue;
        // The refusal's kind reads back as the short name the case gives.
        EXPECT_STREQ(experiments::SweepRefusedName(refused->kind), c.refused) << shown;
        if (c.sentence) {
            EXPECT_EQ(experiments::WordSweepRefusal(*refused, {}), c.sentence) << shown;
        }
        // The run says the same refusal, and runs nothing.
        const auto outcome = experiments::RunSweep(experiments::MemoryOf(trained), c.s, {}, 2);
        ASSERT_TRUE(outcome.refused.has_value()) << shown;
        EXPECT_EQ(outcome.refused->kind, refused->kind) << shown;
        EXPECT_TRUE(outcome.points.empty());
        EXPECT_FALSE(outcome.cancelled);
    }
}

TEST(Sweep, NothingLeftRecallsNothing) {
    mnemra::PublicStuff s;
    Trained(s, 12, 5, 4);
    experiments::Presenter presenter(experiments::MemoryOf(s));
    // Input units 1 to 12, every one, so every connection is zeroed and each output activity must
    // be 0.0.
    std::vector<int> all(12);
    std::iota(all.begin(), all.end(), 1);
    experiments::RemoveInputUnits(presenter.Connections(), 5, all);
    const experiments::Nearest nearest(s.DesiredOutputs, 5, 4);
    for (int p = 1; p <= 4; ++p) {
        const mnemra::UnitArray& out = presenter.Present(p);
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(out[static_cast<std::size_t>(k)].Activity, 0.0);
        // A zero response has cosine 0 and names no pattern.
        const auto r = nearest.Of(presenter.Response(), p);
        EXPECT_EQ(r.cosine, 0.0);
        EXPECT_EQ(r.pattern, std::nullopt);
    }
    SweepSettings settings;
    settings.damage = Damage::Lesion;
    // Lesion level 1.0 is both first and last, so the sweep has one point; with every connection
    // gone all cosines are 0, their sd 0 and none recalled.
    settings.first = settings.last = 1.0;
    settings.trials = 3;
    // Without a callback RunSweep returns the points themselves.
    const auto points = experiments::RunSweep(experiments::MemoryOf(s), settings);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].meanCosine, 0.0);
    EXPECT_EQ(points[0].sdCosine, 0.0);
    EXPECT_EQ(points[0].recalled, 0.0);
}

// The checks rely on the response being a multiple of the stored desired output with the sign of
// the cue's overlap with the stored input, so its cosine is +1 or -1 to within 1e-12.
TEST(Sweep, OneHebbPatternIsRecalledFromEveryCueThatOverlapsIt) {
    mnemra::PublicStuff s;
    const int nI = 16, nO = 6;
    mnemra::testing::SetPatterns(
        s, nI, nO, 1, [](int i, int) { return (i * 7) % 5 - 2.0 + 0.25 * i; },
        [](int k, int) { return k % 3 - 1.0 + 0.5 * k; });
    // The network is rebuilt for the patterns set, then one Hebb epoch at rate 0.3 stores the one
    // pattern.
    s.RebuildNetwork();
    s.LearningRule = "Hebb";
    s.LearningRate = 0.3;
    mnemra::TrainEpoch(s);

    experiments::Presenter presenter(experiments::MemoryOf(s));
    const experiments::Nearest nearest(s.DesiredOutputs, nO, 1);
    std::vector<int> scratch;
    int positive = 0, negative = 0;
    for (const Damage damage : {Damage::Flip, Damage::Zero, Damage::Noise}) {
        for (int trial = 0; trial < 200; ++trial) {
            // Each kind and trial has its own seed, the kind's number taking the place of the
            // level argument.
            Draws draws(experiments::TrialSeed(5, static_cast<std::uint64_t>(damage), trial));
            // Ten levels repeat: 0, 1/9, ..., 1 for flip and zero, and up to 3 for noise.
            const double a = (trial % 10) / 9.0 * (damage == Damage::Noise ? 3.0 : 1.0);
            // The cue is restored first, so damage from the trial before does not pile up.
            presenter.RestoreCue(1);
            const std::span<double> cue = presenter.Cue(1);
            if (damage == Damage::Flip) experiments::FlipCue(cue, a, draws, scratch);
            if (damage == Damage::Zero) experiments::ZeroCue(cue, a, draws, scratch);
            if (damage == Damage::Noise) experiments::NoiseCue(cue, a, draws);
            // The cue span is numbered from 0 and the stored input from 1.
            double overlap = 0.0;
            for (int i = 1; i <= nI; ++i)
                overlap += cue[static_cast<std::size_t>(i - 1)] * s.InputPatterns(i, 1);
            presenter.Present(1);
            const auto r = nearest.Of(presenter.Response(), 1);
            // An overlap within 1e-9 of zero checks nothing; a cue zeroed throughout, for one,
            // leaves no direction.
            if (overlap > 1e-9) {
                ++positive;
                EXPECT_NEAR(r.cosine, 1.0, 1e-12) << experiments::DamageName(damage) << " a = " << a;
                EXPECT_EQ(r.pattern, 1);
            } else if (overlap < -1e-9) {
                ++negative;
                EXPECT_NEAR(r.cosine, -1.0, 1e-12);
                // A response pointing away from the stored output names no pattern.
                EXPECT_EQ(r.pattern, std::nullopt);
            }
        }
    }
    // Both sides were met, so the check above was not vacuous.
    EXPECT_GT(positive, 100);
    EXPECT_GT(negative, 10);
}

// Each kind is swept twice with seed 2026 and once with 2027, comparing the CSV text.
TEST(Sweep, TheSameSeedGivesTheSameBytesAndAnotherSeedOtherDraws) {
    mnemra::PublicStuff s;
    Trained(s, 20, 6, 5);
    for (const Damage damage : AllKinds) {
        SweepSettings settings;
        settings.damage = damage;
        settings.trials = 4;
        settings.seed = 2026;
        // Kinds whose levels are not fractions are swept to 2 in steps of 0.5.
        if (!experiments::LevelIsFraction(damage)) settings.last = 2.0, settings.step = 0.5;
        const std::string first =
            experiments::SweepCsv(damage, experiments::RunSweep(experiments::MemoryOf(s), settings));
        const std::string again =
            experiments::SweepCsv(damage, experiments::RunSweep(experiments::MemoryOf(s), settings));
        EXPECT_EQ(first, again) << experiments::DamageName(damage);
        settings.seed = 2027;
        const std::string other =
            experiments::SweepCsv(damage, experiments::RunSweep(experiments::MemoryOf(s), settings));
        // Removing the smallest weights first draws nothing; every other kind draws.
        if (damage == Damage::LesionSmallest)
            EXPECT_EQ(first, other);
        else
            EXPECT_NE(first, other) << experiments::DamageName(damage);
    }
}

// One thread's CSV is the reference; 2, 3, 8 and 100 threads must give the same text for every
// kind.
TEST(Sweep, AnyNumberOfThreadsGivesTheSameBytes) {
    mnemra::PublicStuff s;
    Trained(s, 24, 7, 6);
    for (const Damage damage : AllKinds) {
        SweepSettings settings;
        settings.damage = damage;
        settings.trials = 5;
        settings.seed = 31;
        if (!experiments::LevelIsFraction(damage)) settings.last = 2.0, settings.step = 0.25;
        const std::string one =
            experiments::SweepCsv(damage, experiments::RunSweep(experiments::MemoryOf(s), settings));
        for (const int threads : {2, 3, 8, 100}) {
            long long lastTold = 0;
            const auto shared = experiments::RunSweep(
                experiments::MemoryOf(s), settings,
                [&](long long done, long long) {
                    EXPECT_GE(done, lastTold); // asked again with the same count while a trial runs long
                    lastTold = done;
                    return true;
                },
                threads);
            ASSERT_FALSE(shared.cancelled);
            EXPECT_EQ(experiments::SweepCsv(damage, shared.points), one)
                << experiments::DamageName(damage) << " on " << threads << " threads";
        }
    }
    // Stopped on several threads: cancelled, with nothing.
    SweepSettings settings;
    // Default settings with 50 trials a level, and a callback that asks to stop at once: the
    // outcome is cancelled and holds no points.
    settings.trials = 50;
    const auto stopped = experiments::RunSweep(
        experiments::MemoryOf(s), settings, [](long long, long long) { return false; }, 4);
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_TRUE(stopped.points.empty());
}

TEST(Sweep, TakenTrialByTrialGivesTheBytesOfOneRun) {
    for (const Damage damage : AllKinds) {
        mnemra::PublicStuff s;
        Trained(s, 24, 7, 6);
        SweepSettings settings;
        settings.damage = damage;
        settings.trials = 4;
        settings.seed = 7;
        if (!experiments::LevelIsFraction(damage)) settings.last = 2.0, settings.step = 0.5;
        // The reference is one RunSweep on 3 threads.
        const std::string whole = experiments::SweepCsv(
            damage, experiments::RunSweep(experiments::MemoryOf(s), settings, {}, 3).points);
        experiments::SweepSteps steps(experiments::MemoryOf(s), settings);
        // The memory changes after the steps began: they go on with the copy they took.
        s.Connections(1, 1).Weight += 100.0;
        // The total is the count of levels times the trials a level.
        ASSERT_EQ(steps.Total(),
                  static_cast<long long>(
                      experiments::SweepLevels(settings.first, settings.last, settings.step).size()) *
                      settings.trials);
        // Each Step advances the sweep; the points appear only once Finished is true, and must
        // then equal the single run's.
        while (!steps.Finished()) {
            EXPECT_TRUE(steps.Points().empty()) << "no curve before the last trial";
            steps.Step();
        }
        EXPECT_EQ(experiments::SweepCsv(damage, steps.Points()), whole) << experiments::DamageName(damage);
    }
    mnemra::PublicStuff s;
    Trained(s, 4, 2, 2);
    SweepSettings refused;
    // Zero trials: SweepSteps throws RunFailure at construction, where RunSweep returns a refusal
    // instead.
    refused.trials = 0;
    EXPECT_THROW(experiments::SweepSteps(experiments::MemoryOf(s), refused), mnemra::RunFailure);
}

TEST(Sweep, TheMemoryAndTheRecordGivenAreLeftAsTheyWere) {
    mnemra::PublicStuff& s = mnemra::State();
    // The shared state, reset here and at the end.
    s = mnemra::PublicStuff();
    Trained(s, 15, 4, 5);
    // Byte images of every table and unit array, and the total SSE, taken before any sweep.
    const auto connections = Bytes(s.Connections);
    const auto inputs = Bytes(s.InputPatterns);
    const auto desired = Bytes(s.DesiredOutputs);
    const auto inputUnits = Bytes(s.InputUnits);
    const auto outputUnits = Bytes(s.OutputUnits);
    const double totalSSE = s.TotalSSE;
    for (const Damage damage : AllKinds) {
        SweepSettings settings;
        settings.damage = damage;
        settings.trials = 3;
        // Each kind's sweep must return points and leave every byte as it was.
        ASSERT_FALSE(experiments::RunSweep(experiments::MemoryOf(s), settings).empty());
        EXPECT_EQ(Bytes(s.Connections), connections) << experiments::DamageName(damage);
        EXPECT_EQ(Bytes(s.InputPatterns), inputs);
        EXPECT_EQ(Bytes(s.DesiredOutputs), desired);
        EXPECT_EQ(Bytes(s.InputUnits), inputUnits);
        EXPECT_EQ(Bytes(s.OutputUnits), outputUnits);
        EXPECT_EQ(s.TotalSSE, totalSSE);
    }
    s = mnemra::PublicStuff();
}

// The sweep again in plain loops: the same trial generators and choices of units, the rest
// (damage, response, cosine, nearest, mean, sd) written out here.
struct PlainPoint {
    // Mean and sample sd of the own-pattern cosines, and the fraction of presentations recalled.
    double mean, sd, recalled;
};
PlainPoint PlainSweepLevel(const mnemra::PublicStuff& s, Damage damage, double a, std::size_t level,
                           int trials, std::uint64_t seed) {
    const int nI = s.NumInputUnits, nO = s.NumOutputUnits, P = s.NumPatterns;
    std::vector<double> cosines;
    int recalled = 0;
    for (int t = 0; t < trials; ++t) {
        // The trial seed the sweep uses for this level index and trial, so the same draws come out
        // in the same order: a lesion's choice first, then one flip choice per pattern.
        Draws draws(experiments::TrialSeed(seed, level, static_cast<std::uint64_t>(t)));
        // A fresh copy of the weights each trial, numbered from 1, so one trial's lesions never
        // reach the next.
        std::vector<std::vector<double>> w(static_cast<std::size_t>(nO + 1),
                                           std::vector<double>(static_cast<std::size_t>(nI + 1)));
        for (int k = 1; k <= nO; ++k)
            for (int i = 1; i <= nI; ++i)
                w[k][i] = s.Connections(k, i).Weight;
        if (damage == Damage::Lesion) {
            std::vector<int> chosen;
            // std::round rounds half away from zero, as DamagedCount does, and a stays within 0..1
            // in the test below.
            experiments::ChooseWithoutReplacement(draws, nI * nO, static_cast<int>(std::round(a * nI * nO)),
                                                  chosen);
            for (const int c : chosen)
                w[c % nO + 1][c / nO + 1] = 0.0;
        }
        for (int p = 1; p <= P; ++p) {
            std::vector<double> x(static_cast<std::size_t>(nI + 1));
            for (int i = 1; i <= nI; ++i)
                x[i] = s.InputPatterns(i, p);
            // Only flip is written out among the cue damages, as only flip and lesion are
            // compared.
            if (damage == Damage::Flip) {
                std::vector<int> chosen;
                experiments::ChooseWithoutReplacement(draws, nI, static_cast<int>(std::round(a * nI)),
                                                      chosen);
                for (const int c : chosen)
                    x[c + 1] = -x[c + 1];
            }
            std::vector<double> y(static_cast<std::size_t>(nO + 1), 0.0);
            // The response is the weighted sum alone.
            for (int i = 1; i <= nI; ++i)
                for (int k = 1; k <= nO; ++k)
                    y[k] += w[k][i] * x[i];
            // Starting best at 0 means a cosine must exceed 0 by more than 1e-12 to name a
            // pattern.
            double best = 0.0, own = 0.0;
            int bestQ = 0, atBest = 0;
            for (int q = 1; q <= P; ++q) {
                double yd = 0.0, yy = 0.0, dd = 0.0;
                for (int k = 1; k <= nO; ++k) {
                    yd += y[k] * s.DesiredOutputs(k, q);
                    yy += y[k] * y[k];
                    dd += s.DesiredOutputs(k, q) * s.DesiredOutputs(k, q);
                }
                const double c = (yy == 0.0 || dd == 0.0) ? 0.0 : yd / (std::sqrt(yy) * std::sqrt(dd));
                if (q == p) own = c;
                // A cosine within 1e-12 of the best counts as a tie; the bestQ != 0 guard keeps
                // cosines tied at 0, before any pattern is named, from counting.
                if (c > best + 1e-12) {
                    best = c;
                    bestQ = q;
                    atBest = 1;
                } else if (std::fabs(c - best) <= 1e-12 && bestQ != 0) {
                    ++atBest;
                }
            }
            cosines.push_back(own);
            // Recalled only when p alone is nearest.
            recalled += bestQ == p && atBest == 1;
        }
    }
    double sum = 0.0;
    for (const double c : cosines)
        sum += c;
    const double mean = sum / static_cast<double>(cosines.size());
    double squares = 0.0;
    for (const double c : cosines)
        squares += (c - mean) * (c - mean);
    // The sample sd divides by the count less one; there are trials x patterns cosines, 35 in the
    // test below.
    return {mean, std::sqrt(squares / static_cast<double>(cosines.size() - 1)),
            static_cast<double>(recalled) / static_cast<double>(cosines.size())};
}

TEST(Sweep, AgreesWithPlainLoopsOnTheSameDraws) {
    mnemra::PublicStuff s;
    // 8 inputs, 4 outputs, 5 patterns and 3 epochs.
    Trained(s, 8, 4, 5, 3);
    // Lesions put back what the trial before zeroed: a mistake there piles damage up.
    for (const Damage damage : {Damage::Flip, Damage::Lesion}) {
        SweepSettings settings;
        settings.damage = damage;
        // Steps of 0.125 are exact in binary, so levels 0 to 1 make 9 points and level l is
        // exactly 0.125 x l.
        settings.step = 0.125;
        settings.trials = 7;
        settings.seed = 99;
        const auto points = experiments::RunSweep(experiments::MemoryOf(s), settings);
        ASSERT_EQ(points.size(), 9u);
        bool someRecalled = false, someMissed = false;
        for (std::size_t l = 0; l < points.size(); ++l) {
            // The level index l is the seed argument, as in the sweep.
            const PlainPoint plain = PlainSweepLevel(s, damage, 0.125 * static_cast<double>(l), l, 7, 99);
            EXPECT_EQ(points[l].level, 0.125 * static_cast<double>(l));
            // The sums may be formed in another order, so cosines agree to 1e-12; the recalled
            // fraction must match exactly.
            EXPECT_NEAR(points[l].meanCosine, plain.mean, 1e-12)
                << experiments::DamageName(damage) << " level " << l;
            EXPECT_NEAR(points[l].sdCosine, plain.sd, 1e-12)
                << experiments::DamageName(damage) << " level " << l;
            EXPECT_EQ(points[l].recalled, plain.recalled)
                << experiments::DamageName(damage) << " level " << l;
            someRecalled |= points[l].recalled > 0;
            someMissed |= points[l].recalled < 1;
        }
        // The case is one where recall varies with the level.
        EXPECT_TRUE(someRecalled && someMissed);
    }
}

TEST(Sweep, TellsItsProgressAndStopsWhenTold) {
    mnemra::PublicStuff s;
    Trained(s, 10, 4, 3);
    SweepSettings settings;
    settings.damage = Damage::Zero;
    settings.trials = 3;
    settings.seed = 8;
    // Default levels with 3 trials a level: the progress test below expects 33 trials in all, so
    // 11 levels.
    const auto plain = experiments::RunSweep(experiments::MemoryOf(s), settings);

    std::vector<long long> told;
    const auto followed =
        experiments::RunSweep(experiments::MemoryOf(s), settings, [&](long long done, long long total) {
            EXPECT_EQ(total, 33);
            told.push_back(done);
            return true;
        });
    ASSERT_FALSE(followed.cancelled);
    EXPECT_EQ(experiments::SweepCsv(Damage::Zero, followed.points),
              experiments::SweepCsv(Damage::Zero, plain));
    ASSERT_EQ(told.size(), 33u);
    // The callback is told each trial once, in order, from 1 to 33.
    for (std::size_t n = 0; n < told.size(); ++n)
        EXPECT_EQ(told[n], static_cast<long long>(n) + 1);

    int calls = 0;
    // Returning false on the fifth call stops the sweep: it is cancelled and there is no sixth
    // call.
    EXPECT_TRUE(experiments::RunSweep(experiments::MemoryOf(s), settings, [&](long long, long long) {
                    return ++calls < 5;
                }).cancelled);
    EXPECT_EQ(calls, 5);

    // On a copy taken before the memory changes, the sweep is the one of the memory as copied.
    const experiments::MemoryCopy copy = experiments::CopyOf(experiments::MemoryOf(s));
    mnemra::TrainEpoch(s);
    EXPECT_EQ(experiments::SweepCsv(Damage::Zero, experiments::RunSweep(copy.View(), settings)),
              experiments::SweepCsv(Damage::Zero, plain));
    EXPECT_NE(experiments::SweepCsv(Damage::Zero, experiments::RunSweep(experiments::MemoryOf(s), settings)),
              experiments::SweepCsv(Damage::Zero, plain));
}

TEST(Sweep, CsvReadsBackToTheSameDoubles) {
    // Fields are level, mean cosine, sd and recalled; 0.1 + 0.2 and 1/3 need all 17 digits, and
    // -2.5e-300 and 123456789.125 reach far in both directions.
    const std::vector<experiments::SweepPoint> points{
        {0.0, 1.0, 0.0, 1.0}, {0.1, 0.1 + 0.2, 1.0 / 3.0, 0.95}, {1.0, -2.5e-300, 123456789.125, 0.0}};
    const std::string csv = experiments::SweepCsv(Damage::WeightNoise, points);
    // Lines end with a bare newline.
    EXPECT_EQ(csv.find('\r'), std::string::npos);
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "damage,level,mean_cosine,sd_cosine,recalled");
    // The first data line: 0 and 1 are written without a decimal point or trailing zeros.
    EXPECT_EQ(csv.substr(csv.find('\n') + 1, csv.find('\n', csv.find('\n') + 1) - csv.find('\n') - 1),
              "weight-noise,0,1,0,1");
    for (const auto& point : points) {
        ASSERT_TRUE(std::getline(in, line));
        std::vector<double> read;
        std::istringstream fields(line);
        std::string field;
        // The first field is the kind's name.
        std::getline(fields, field, ',');
        EXPECT_EQ(field, "weight-noise");
        while (std::getline(fields, field, ',')) {
            const double v = mnemra::ReadDouble(field);
            // Each field must be the shortest text that reads back to its double.
            EXPECT_EQ(mnemra::ShortestDouble(v), field) << "not the shortest text of a number";
            read.push_back(v);
        }
        EXPECT_EQ(read, (std::vector<double>{point.level, point.meanCosine, point.sdCosine, point.recalled}));
    }
    // No line past the last point, and the text ends with a newline.
    EXPECT_FALSE(std::getline(in, line));
    EXPECT_EQ(csv.back(), '\n');
}

} // namespace
