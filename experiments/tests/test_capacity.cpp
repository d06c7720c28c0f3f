// The capacity curve: the Hebb rule on random +-1 patterns follows 1 / sqrt(1 + (P - 1) / N), the
// Delta rule recalls independent patterns exactly, orthogonal pools are recalled by both, and the
// numbers follow the seed and are written so that they read back.
#include "capacity.h"

#include "failure.h"
#include "problem_setup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace experiments {
namespace {

// 20 trials of 64 inputs: the mean over 20 x P cosines lies within 0.03 of the curve (the
// cosines' standard deviation there is below 0.06, so the mean's is below 0.015).
TEST(Capacity, HebbOnRandomPatternsFollowsTheCurve) {
    CapacitySettings settings;
    settings.maxPatterns = 48;
    settings.trials = 20;
    settings.seed = 7;
    settings.rate = 1.0 / 64;
    settings.maxEpochs = 1;
    const auto points = RunRandomCapacity(64, 64, settings);
    ASSERT_EQ(points.size(), 96u);
    for (int p : {1, 4, 16, 32, 48}) {
        const CapacityPoint& hebb = points[2 * static_cast<std::size_t>(p - 1)];
        ASSERT_EQ(hebb.patterns, p);
        ASSERT_EQ(hebb.rule, CapacityRule::Hebb);
        EXPECT_NEAR(hebb.meanCosine, HebbCapacityCurve(p, 64), 0.03) << p;
    }
    EXPECT_NEAR(points[0].meanCosine, 1.0, 1e-12); // one pattern stored is recalled exactly
    EXPECT_NEAR(points[0].sdCosine, 0.0, 1e-12);
    EXPECT_GT(points[0].recalled, points[95].recalled - 1e-12);
}

TEST(Capacity, DeltaRecallsIndependentPatternsExactly) {
    CapacitySettings settings;
    settings.maxPatterns = 6;
    settings.trials = 3;
    settings.rate = 0.02;
    settings.maxEpochs = 500;
    const auto points = RunRandomCapacity(16, 32, settings);
    for (const CapacityPoint& point : points)
        if (point.rule == CapacityRule::Delta) {
            EXPECT_NEAR(point.meanCosine, 1.0, 1e-9) << point.patterns;
            EXPECT_EQ(point.recalled, 1.0) << point.patterns;
        }
}

TEST(Capacity, AProblemsOwnOrthogonalPatternsAreRecalledByBothRules) {
    mnemra::PublicStuff s;
    mnemra::testing::SetPatterns(s, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}, {{1, -1}, {-1, 1}, {1, 1}});
    CapacitySettings settings;
    settings.maxPatterns = 3;
    settings.rate = 1;
    settings.maxEpochs = 1;
    const auto points = RunCapacity(s.InputPatterns, s.DesiredOutputs, 4, 2, settings);
    ASSERT_EQ(points.size(), 6u);
    for (const CapacityPoint& point : points) {
        EXPECT_NEAR(point.meanCosine, 1.0, 1e-12);
        EXPECT_EQ(point.recalled, 1.0);
    }
    settings.maxPatterns = 4;
    EXPECT_TRUE(RunCapacity(s.InputPatterns, s.DesiredOutputs, 4, 2, settings).empty());
}

TEST(Capacity, TheSeedDecidesTheNumbersAndTheCsvReadsBack) {
    CapacitySettings settings;
    settings.maxPatterns = 5;
    settings.trials = 4;
    settings.seed = 3;
    settings.maxEpochs = 20;
    const auto a = RunRandomCapacity(10, 3, settings);
    const auto b = RunRandomCapacity(10, 3, settings);
    ASSERT_EQ(CapacityCsv(a), CapacityCsv(b));
    settings.seed = 4;
    EXPECT_NE(CapacityCsv(RunRandomCapacity(10, 3, settings)), CapacityCsv(a));
    std::istringstream csv(CapacityCsv(a));
    std::string line;
    std::getline(csv, line);
    EXPECT_EQ(line, "patterns,rule,mean_cosine,sd_cosine,recalled");
    for (const CapacityPoint& point : a) {
        ASSERT_TRUE(std::getline(csv, line));
        std::istringstream fields(line);
        std::string patterns, rule, mean, sd, recalled;
        std::getline(fields, patterns, ',');
        std::getline(fields, rule, ',');
        std::getline(fields, mean, ',');
        std::getline(fields, sd, ',');
        std::getline(fields, recalled, ',');
        EXPECT_EQ(std::stoi(patterns), point.patterns);
        EXPECT_EQ(rule, point.rule == CapacityRule::Hebb ? "hebb" : "delta");
        EXPECT_EQ(std::strtod(mean.c_str(), nullptr), point.meanCosine);
        EXPECT_EQ(std::strtod(sd.c_str(), nullptr), point.sdCosine);
        EXPECT_EQ(std::strtod(recalled.c_str(), nullptr), point.recalled);
    }
    EXPECT_FALSE(std::getline(csv, line));
}

TEST(Capacity, RefusedSettingsSayWhy) {
    struct Case {
        void (*change)(CapacitySettings&);
        const char* refused; // the kind's name, or nothing
        const char* sentence;
    };
    const Case cases[] = {
        {[](CapacitySettings& s) { s.maxPatterns = 0; }, "max-patterns-out-of-range",
         "The largest number of patterns must be a whole number from 1 to 32767."},
        {[](CapacitySettings& s) { s.maxPatterns = 6; }, "pool-too-small",
         "The pool holds 5 patterns, fewer than the 6 asked for."},
        {[](CapacitySettings& s) { s.trials = 0; }, "trials-out-of-range",
         "The number of trials must be a whole number from 1 to 100000."},
        {[](CapacitySettings& s) { s.rate = -0.5; }, "rate-not-a-number",
         "The learning rate must be a number of at least 0."},
        {[](CapacitySettings& s) { s.maxEpochs = -1; }, "negative-epochs",
         "The maximum number of epochs cannot be negative."},
        {[](CapacitySettings& s) { s.maxEpochs = 0; }, "no-stop",
         "Without a maximum number of epochs the Delta rule needs a minimum SSE to stop at."},
        {[](CapacitySettings& s) { s.maxEpochs = 0, s.minSSE = 0.1; }, nullptr, nullptr},
    };
    mnemra::PublicStuff pool;
    mnemra::testing::SetPatterns(pool, {{1, 0}, {0, 1}, {1, 1}, {1, -1}, {0, 2}}, {{1}, {0}, {1}, {0}, {1}});
    for (const Case& c : cases) {
        CapacitySettings settings;
        settings.maxPatterns = 2;
        c.change(settings);
        const auto refused = CapacityRefusal(settings, 5);
        ASSERT_EQ(refused.has_value(), c.refused != nullptr) << (c.refused ? c.refused : "accepted");
        if (!refused) continue;
        EXPECT_STREQ(CapacityRefusedName(refused->kind), c.refused);
        EXPECT_EQ(WordCapacityRefusal(*refused, {}), c.sentence);
        // The run of that pool says the same refusal, and runs nothing.
        const auto outcome = RunCapacity(pool.InputPatterns, pool.DesiredOutputs, 2, 1, settings, {}, 2);
        ASSERT_TRUE(outcome.refused.has_value()) << c.refused;
        EXPECT_EQ(outcome.refused->kind, refused->kind);
        EXPECT_TRUE(outcome.points.empty());
    }
    CapacitySettings none;
    none.maxPatterns = 0;
    EXPECT_TRUE(RunRandomCapacity(4, 4, none).empty());
    EXPECT_EQ(RunRandomCapacity(4, 4, none, {}, 1).refused->kind,
              CapacityRefused::Kind::MaxPatternsOutOfRange);
}

// Every P of every trial is a unit of its own, shared among the threads: the bytes do not depend
// on how many there are, for random pools and for a problem's own patterns alike, and progress
// is told with a count that only grows and ends at the total.
TEST(Capacity, AnyNumberOfThreadsGivesTheSameBytes) {
    CapacitySettings settings;
    settings.maxPatterns = 9;
    settings.trials = 5;
    settings.seed = 11;
    settings.rate = 0.03;
    settings.maxEpochs = 40;
    const std::string one = CapacityCsv(RunRandomCapacity(14, 5, settings));
    mnemra::PublicStuff s;
    mnemra::testing::SetPatterns(s,
                                 {{1, -1, 1, 1, 0}, {1, 1, -1, 0, 1}, {0.5, -1, 1, 1, 1}, {-1, 1, 1, -1, 0}},
                                 {{1, 0}, {0, 1}, {1, 1}, {-1, 1}});
    CapacitySettings own = settings;
    own.maxPatterns = 4;
    const std::string ownOne = CapacityCsv(RunCapacity(s.InputPatterns, s.DesiredOutputs, 5, 2, own));
    for (const int threads : {1, 2, 3, 8}) {
        long long lastTold = 0, lastTotal = 0;
        const CapacityProgress told = [&](long long done, long long total) {
            EXPECT_GE(done, lastTold); // asked again with the same count while a unit runs long
            lastTold = done;
            lastTotal = total;
            return true;
        };
        const auto shared = RunRandomCapacity(14, 5, settings, told, threads);
        ASSERT_FALSE(shared.cancelled);
        EXPECT_EQ(CapacityCsv(shared.points), one) << threads << " threads";
        EXPECT_EQ(lastTold, 45);
        EXPECT_EQ(lastTotal, 45);
        lastTold = 0;
        const auto ownShared = RunCapacity(s.InputPatterns, s.DesiredOutputs, 5, 2, own, told, threads);
        ASSERT_FALSE(ownShared.cancelled);
        EXPECT_EQ(CapacityCsv(ownShared.points), ownOne) << threads << " threads";
    }
    // Stopped: cancelled, with nothing at all, on one thread or several.
    for (const int threads : {1, 3}) {
        const auto stopped = RunRandomCapacity(
            14, 5, settings, [](long long, long long) { return false; }, threads);
        EXPECT_TRUE(stopped.cancelled) << threads << " threads";
        EXPECT_TRUE(stopped.points.empty()) << threads << " threads";
    }
}

// Runs run on a thread of its own and ends the test program with a failure when it has not
// returned within the seconds given: a run that does not hear its cancel would hang the suite.
void EndsWithin(int seconds, const char* what, const std::function<void()>& run) {
    std::promise<void> ended;
    std::future<void> end = ended.get_future();
    std::thread runner([&] {
        run();
        ended.set_value();
    });
    if (end.wait_for(std::chrono::seconds(seconds)) != std::future_status::ready) {
        std::fprintf(stderr, "FAILED: %s did not end within %d s\n", what, seconds);
        std::fflush(stderr);
        std::_Exit(1);
    }
    runner.join();
}

// Settings whose Delta rule never stops: no maximum of epochs and a minimum SSE the memory cannot
// reach.
CapacitySettings Endless(int maxPatterns, int trials) {
    CapacitySettings settings;
    settings.maxPatterns = maxPatterns;
    settings.trials = trials;
    settings.rate = 0.05;
    settings.maxEpochs = 0;
    settings.minSSE = 0.001;
    return settings;
}

// Four orthogonal +-1 inputs and, fifth, the first input again with another output: the first
// four are stored exactly, but no linear memory stores five, whatever its epochs.
void FiveThatCannotAllBeStored(mnemra::Table2D<double>& inputs, mnemra::Table2D<double>& desired) {
    const double rows[5][4] = {{1, 1, 1, 1}, {1, -1, 1, -1}, {1, 1, -1, -1}, {1, -1, -1, 1}, {1, 1, 1, 1}};
    const double outputs[5][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}, {-1, -1}};
    inputs.Allocate(4, 5);
    desired.Allocate(2, 5);
    for (int p = 1; p <= 5; ++p) {
        for (int i = 1; i <= 4; ++i)
            inputs(i, p) = rows[p - 1][i - 1];
        for (int k = 1; k <= 2; ++k)
            desired(k, p) = outputs[p - 1][k - 1];
    }
}

// A unit whose Delta rule never stops still hears a cancel, on one thread or several: whether the
// calling thread is in such a unit itself (asking progress again now and then) or waits for a
// helper that is (asking progress while it waits), the run ends cancelled with no points, and the
// count told never falls.
TEST(Capacity, AnyNumberOfThreadsHearsACancelWithinAUnitThatDoesNotEnd) {
    mnemra::Table2D<double> inputs, desired;
    FiveThatCannotAllBeStored(inputs, desired);
    enum class Pools { Random, Own, MadeWhileTheCallerSleeps };
    const struct {
        const char* name;
        Pools pools;
        int threads;
    } cases[] = {
        {"random pools, one thread", Pools::Random, 1},
        {"random pools, three threads", Pools::Random, 3},
        {"a problem's own patterns, one thread", Pools::Own, 1},
        {"a problem's own patterns, three threads", Pools::Own, 3},
        {"the endless unit on a helper, the caller waiting", Pools::MadeWhileTheCallerSleeps, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EndsWithin(20, c.name, [&] {
            const auto start = std::chrono::steady_clock::now();
            const std::thread::id caller = std::this_thread::get_id();
            long long last = 0;
            int asked = 0;
            const CapacityProgress progress = [&](long long done, long long total) {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                EXPECT_GE(done, last);
                EXPECT_LT(done, total);
                last = done;
                ++asked;
                return std::chrono::steady_clock::now() - start < std::chrono::milliseconds(300);
            };
            // The caller makes its first pool late, so that the helpers take the first units (the
            // endless P = 5 among them) and the caller runs out of units to take.
            bool slept = false;
            const CapacityPoolMaker late = [&](int, mnemra::Table2D<double>& in,
                                               mnemra::Table2D<double>& out) {
                if (std::this_thread::get_id() == caller && !slept) {
                    slept = true;
                    std::this_thread::sleep_for(std::chrono::milliseconds(200));
                }
                FiveThatCannotAllBeStored(in, out);
            };
            CapacityOutcome outcome;
            switch (c.pools) {
            case Pools::Random:
                outcome = RunRandomCapacity(4, 4, Endless(8, 2), progress, c.threads);
                break;
            case Pools::Own:
                outcome = RunCapacity(inputs, desired, 4, 2, Endless(5, 1), progress, c.threads);
                break;
            case Pools::MadeWhileTheCallerSleeps:
                outcome = RunMadeCapacity(4, 2, Endless(5, 1), late, progress, c.threads);
                break;
            }
            EXPECT_TRUE(outcome.cancelled);
            EXPECT_TRUE(outcome.points.empty());
            EXPECT_GT(asked, 0);
        });
    }
}

// A Step of a unit whose Delta rule never stops returns after a bounded number of epochs, keeping
// the unit's memory and epochs for the next Step; the unit is not counted done.
TEST(Capacity, AStepOfAUnitThatDoesNotEndReturns) {
    mnemra::Table2D<double> inputs, desired;
    FiveThatCannotAllBeStored(inputs, desired);
    EndsWithin(20, "the steps of an endless unit", [&] {
        CapacitySteps steps(inputs, desired, 4, 2, Endless(5, 1));
        const long long most = steps.EpochsAStep(5);
        long long before = 0;
        for (int step = 0; step < 4; ++step) {
            steps.Step();
            EXPECT_EQ(steps.Done(), 0);
            EXPECT_GT(steps.UnitEpochs(), before);
            EXPECT_LE(steps.UnitEpochs() - before, most);
            before = steps.UnitEpochs();
        }
        EXPECT_TRUE(steps.Points().empty());
    });
}

// A rule that diverges is marked at every P where it did, with no numbers there and the bound of
// the patterns it diverged on; the other rule is measured all the same. Above the bound the Delta
// rule's weights grow (overflowing, or moving further every epoch). Any number of threads marks
// the same points.
TEST(Capacity, ADivergingRuleIsMarkedWhereItDivergedAndTheOtherIsStillMeasured) {
    struct Case {
        const char* name;
        double rate;
        int epochs;
        int hebbFrom;  // the first P marked diverged, 0: none
        int deltaFrom; // likewise
    };
    // 64 inputs: the bound is 2 / 64 = 0.03125. At 0.1 a Delta step multiplies a pattern's error
    // by 1 - 6.4; with one pattern the weights reach only about 5.4^100, far from an overflow.
    const std::vector<Case> cases = {
        {"the training screen's rate", 0.1, 100, 0, 1},
        {"just below the bound, one pattern", 0.03, 100, 0, 0},
        {"an absurd rate overflows the Delta rule; the Hebb rule's directions need no rate", 1e308, 3, 0, 1},
        {"a quarter of the bound", SafeDeltaRate(2.0 / 64), 100, 0, 0},
    };
    CapacitySettings safe;
    safe.maxPatterns = 6;
    safe.trials = 2;
    safe.seed = 5;
    safe.rate = 0.01;
    const auto reference = RunRandomCapacity(64, 64, safe);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CapacitySettings settings = safe;
        settings.rate = c.rate;
        settings.maxEpochs = c.epochs;
        const auto points = RunRandomCapacity(64, 64, settings);
        ASSERT_EQ(points.size(), 12u);
        for (const CapacityPoint& point : points) {
            const int from = point.rule == CapacityRule::Hebb ? c.hebbFrom : c.deltaFrom;
            const bool expected = from > 0 && point.patterns >= from;
            EXPECT_EQ(point.diverged, expected) << point.patterns;
            if (point.diverged) {
                EXPECT_TRUE(std::isnan(point.meanCosine) && std::isnan(point.sdCosine) &&
                            std::isnan(point.recalled));
                EXPECT_DOUBLE_EQ(point.bound, 2.0 / 64);
            } else if (point.rule == CapacityRule::Hebb) {
                // The Hebb rule's cosines do not depend on its rate.
                const CapacityPoint& same = reference[2 * static_cast<std::size_t>(point.patterns - 1)];
                EXPECT_EQ(point.meanCosine, same.meanCosine);
                EXPECT_EQ(point.sdCosine, same.sdCosine);
                EXPECT_EQ(point.recalled, same.recalled);
            }
        }
        const auto first = FirstDivergence(points);
        EXPECT_EQ(first.has_value(), c.hebbFrom > 0 || c.deltaFrom > 0);
        if (c.hebbFrom > 0) {
            EXPECT_EQ(first->rule, CapacityRule::Hebb);
        }
        const auto delta = FirstDivergence(points, CapacityRule::Delta);
        EXPECT_EQ(delta ? delta->patterns : 0, c.deltaFrom);
        EXPECT_EQ(CapacityCsv(RunRandomCapacity(64, 64, settings, CapacityProgress(), 3).points),
                  CapacityCsv(points));
    }
    // A problem's own patterns: the bound said is that of the patterns stored when it diverged.
    mnemra::PublicStuff s;
    mnemra::testing::SetPatterns(s, {{1, 0, 0}, {0, 2, 0}, {0, 0, 1}}, {{1}, {1}, {1}});
    CapacitySettings own;
    own.maxPatterns = 3;
    own.rate = 0.9; // below 2 / 1, above 2 / 4
    own.maxEpochs = 50;
    const auto points = RunCapacity(s.InputPatterns, s.DesiredOutputs, 3, 1, own);
    const auto delta = FirstDivergence(points, CapacityRule::Delta);
    ASSERT_TRUE(delta);
    EXPECT_EQ(delta->patterns, 2);
    EXPECT_EQ(delta->bound, 0.5);
    EXPECT_FALSE(points[1].diverged); // Delta at P = 1
    EXPECT_NEAR(points[1].meanCosine, 1.0, 1e-12);
    EXPECT_FALSE(FirstDivergence(points, CapacityRule::Hebb));
    // The CSV writes a diverged point's numbers as no number.
    const std::string csv = CapacityCsv(points);
    EXPECT_NE(csv.find("\n2,delta,nan,nan,nan\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\n1,delta,1,0,1\n"), std::string::npos) << csv;
}

// Diverged means weights that grow without end, never a bounded run that ends worse than zero
// weights: such a run is measured like any other, its numbers written, and marked as circling far
// from the least SSE. Runs that really grow are marked where they start to.
TEST(Capacity, OnlyWeightsThatGrowWithoutEndAreCalledDiverged) {
    struct Case {
        const char* name;
        int inputs, outputs, maxPatterns, trials;
        double rate;
        int epochs;
        int deltaFrom; // the first P marked diverged, 0: none
        int worseAt;   // the first P whose bounded weights end worse than zero weights, 0: none
    };
    const std::vector<Case> cases = {
        // 3 inputs: B = 2 / 3. From P = 4 the inputs are dependent and exact recall is gone; the
        // pattern-by-pattern steps leave a bounded remainder that can end above zero weights.
        {"three inputs, one output, far below the bound", 3, 1, 8, 20, 0.001, 100, 0, 2},
        // 50 inputs, B = 0.04: below it nothing grows, above it every pool does. Near P = N the
        // epochs' steps at 0.75 B leave the weights circling far from the least SSE.
        {"50 inputs, three quarters of the bound", 50, 20, 75, 3, 0.03, 200, 0, 56},
        {"50 inputs, above the bound", 50, 20, 6, 3, 0.05, 100, 1, 0},
        {"50 inputs, just above the bound", 50, 5, 3, 2, 0.0404, 200, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CapacitySettings settings;
        settings.maxPatterns = c.maxPatterns;
        settings.trials = c.trials;
        settings.seed = 1;
        settings.rate = c.rate;
        settings.maxEpochs = c.epochs;
        const auto points = RunRandomCapacity(c.inputs, c.outputs, settings, CapacityProgress(), 2).points;
        ASSERT_EQ(points.size(), 2u * static_cast<std::size_t>(c.maxPatterns));
        const auto diverged = FirstDivergence(points, CapacityRule::Delta);
        EXPECT_EQ(diverged ? diverged->patterns : 0, c.deltaFrom);
        EXPECT_FALSE(FirstDivergence(points, CapacityRule::Hebb));
        const auto worse = FirstWorseThanZeroWeights(points);
        EXPECT_EQ(worse ? worse->patterns : 0, c.worseAt);
        if (worse) {
            EXPECT_DOUBLE_EQ(worse->bound, 2.0 / c.inputs);
        }
        for (const CapacityPoint& point : points) {
            const bool grown =
                c.deltaFrom > 0 && point.rule == CapacityRule::Delta && point.patterns >= c.deltaFrom;
            EXPECT_EQ(point.diverged, grown) << point.patterns;
            EXPECT_EQ(std::isnan(point.meanCosine), grown) << point.patterns;
        }
        // No number is left out for a bounded run.
        EXPECT_EQ(CapacityCsv(points).find("nan") != std::string::npos, c.deltaFrom > 0);
    }
}

// At a rate up to the bound a Delta step never lengthens the difference between two sets of
// weights, so no bounded run is called diverged, whatever the patterns (more than the inputs
// included, where the weights circle), the rate up to B itself, and the epochs.
TEST(Capacity, NoRunAtARateUpToTheBoundIsCalledDiverged) {
    for (const int inputs : {2, 3, 5, 8})
        for (const double share : {0.05, 0.5, 0.9, 0.99, 1.0}) {
            SCOPED_TRACE(testing::Message() << inputs << " inputs, " << share << " B");
            CapacitySettings settings;
            settings.maxPatterns = 3 * inputs;
            settings.trials = 4;
            settings.seed = static_cast<std::uint64_t>(inputs);
            settings.rate = share * 2.0 / inputs;
            settings.maxEpochs = 300;
            const auto points = RunRandomCapacity(inputs, 2, settings);
            EXPECT_FALSE(FirstDivergence(points));
            for (const CapacityPoint& point : points)
                EXPECT_TRUE(std::isfinite(point.meanCosine) && std::isfinite(point.sdCosine))
                    << point.patterns;
        }
    // A problem's own patterns of unequal lengths: the bound is the longest input's.
    mnemra::PublicStuff s;
    mnemra::testing::SetPatterns(s, {{3, 0, 1}, {0, 1, 0}, {1, 1, 1}, {2, -1, 0}, {0.5, 0.5, -2}},
                                 {{1}, {-1}, {1}, {1}, {-1}});
    const double bound = DeltaRateBound(s.InputPatterns, 3, 5);
    CapacitySettings own;
    own.maxPatterns = 5;
    own.maxEpochs = 500;
    for (const double rate : {0.1 * bound, 0.97 * bound, bound}) {
        own.rate = rate;
        EXPECT_FALSE(FirstDivergence(RunCapacity(s.InputPatterns, s.DesiredOutputs, 3, 1, own))) << rate;
    }
    own.rate = 1.2 * bound;
    EXPECT_TRUE(FirstDivergence(RunCapacity(s.InputPatterns, s.DesiredOutputs, 3, 1, own)));
}

// Taken a unit at a time (the web page's worker has no threads and returns to its messages
// between units), the curve is the whole run's, bit for bit: the points' numbers, the diverged
// marks with their bounds, and the CSV, for random pools and a problem's own patterns, over
// several trials, seeds, a minimum-error stop and a Delta rate that diverges. The count of units
// done grows by at most one a step up to the total (a unit whose Delta rule runs long takes
// several), and no points are given before the end.
TEST(Capacity, StepByStepIsTheWholeRunsBits) {
    struct Case {
        const char* name;
        bool own; // a problem's own patterns, else random pools
        int inputs, outputs, maxPatterns, trials;
        std::uint64_t seed;
        double rate;
        int maxEpochs;
        std::optional<double> minSSE;
        bool severalSteps = false; // some unit's Delta epochs are more than one Step runs
    };
    const std::vector<Case> cases = {
        {"random pools, several trials", false, 14, 5, 9, 5, 11, 0.03, 40, std::nullopt},
        {"random pools, another seed", false, 14, 5, 9, 5, 12, 0.03, 40, std::nullopt},
        {"random pools, one trial, more patterns than inputs", false, 6, 3, 10, 1, 3, 0.05, 60, std::nullopt},
        {"random pools, a Delta rate that diverges", false, 64, 8, 6, 3, 5, 0.1, 100, std::nullopt},
        {"random pools, a minimum-error stop", false, 10, 4, 5, 4, 7, 0.02, 0, 0.5},
        {"a problem's own patterns", true, 5, 2, 4, 7, 1, 0.03, 40, std::nullopt},
        {"a problem's own patterns, a Delta rate that diverges", true, 5, 2, 4, 1, 1, 0.9, 50, std::nullopt},
        {"random pools, units of several steps", false, 32, 32, 16, 2, 9, 0.008, 600, std::nullopt, true},
        {"random pools, several steps to a minimum-error stop", false, 48, 40, 30, 1, 4, 0.005, 0, 1.0, true},
    };
    mnemra::PublicStuff s;
    mnemra::testing::SetPatterns(s,
                                 {{1, -1, 1, 1, 0}, {1, 1, -1, 0, 1}, {0.5, -1, 1, 1, 1}, {-1, 1, 1, -1, 0}},
                                 {{1, 0}, {0, 1}, {1, 1}, {-1, 1}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CapacitySettings settings;
        settings.maxPatterns = c.maxPatterns;
        settings.trials = c.trials;
        settings.seed = c.seed;
        settings.rate = c.rate;
        settings.maxEpochs = c.maxEpochs;
        settings.minSSE = c.minSSE;
        const std::vector<CapacityPoint> whole =
            c.own ? RunCapacity(s.InputPatterns, s.DesiredOutputs, c.inputs, c.outputs, settings)
                  : RunRandomCapacity(c.inputs, c.outputs, settings);
        const auto made = c.own ? std::make_unique<CapacitySteps>(s.InputPatterns, s.DesiredOutputs, c.inputs,
                                                                  c.outputs, settings)
                                : std::make_unique<CapacitySteps>(c.inputs, c.outputs, settings);
        CapacitySteps& steps = *made;
        const long long total = static_cast<long long>(c.maxPatterns) * (c.own ? 1 : c.trials);
        ASSERT_EQ(steps.Total(), total);
        long long stepsTaken = 0;
        for (long long done = 0; done < total; ++stepsTaken) {
            ASSERT_FALSE(steps.Finished());
            EXPECT_TRUE(steps.Points().empty());
            steps.Step();
            ASSERT_TRUE(steps.Done() == done || steps.Done() == done + 1)
                << steps.Done() << " after " << done;
            done = steps.Done();
        }
        EXPECT_EQ(stepsTaken > total, c.severalSteps) << stepsTaken << " steps";
        ASSERT_TRUE(steps.Finished());
        steps.Step(); // nothing more once finished
        EXPECT_EQ(steps.Done(), total);
        const std::vector<CapacityPoint> stepped = steps.Points();
        ASSERT_EQ(stepped.size(), whole.size());
        for (std::size_t k = 0; k < whole.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(stepped[k].patterns, whole[k].patterns);
            EXPECT_EQ(stepped[k].rule, whole[k].rule);
            EXPECT_EQ(stepped[k].diverged, whole[k].diverged);
            for (const auto field : {&CapacityPoint::meanCosine, &CapacityPoint::sdCosine,
                                     &CapacityPoint::recalled, &CapacityPoint::bound}) {
                const double a = stepped[k].*field, b = whole[k].*field;
                EXPECT_TRUE(std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)))
                    << a << " " << b;
            }
        }
        EXPECT_EQ(CapacityCsv(stepped), CapacityCsv(whole));
    }
    // The diverging cases above do diverge, so that their marks were compared.
    CapacitySettings diverging;
    diverging.maxPatterns = 6;
    diverging.trials = 3;
    diverging.seed = 5;
    diverging.rate = 0.1;
    CapacitySteps steps(64, 8, diverging);
    while (!steps.Finished())
        steps.Step();
    const auto delta = FirstDivergence(steps.Points(), CapacityRule::Delta);
    ASSERT_TRUE(delta);
    EXPECT_EQ(delta->patterns, 1);
    EXPECT_DOUBLE_EQ(delta->bound, 2.0 / 64);
}

// Settings the run refuses are refused when the steps are made, with the refusal's sentence, and
// tables that do not hold the sizes given are the caller's mistake.
TEST(Capacity, StepsRefuseWhatTheRunRefuses) {
    CapacitySettings noStop;
    noStop.maxPatterns = 3;
    noStop.maxEpochs = 0;
    try {
        CapacitySteps steps(4, 4, noStop);
        FAIL() << "no stop was taken";
    } catch (const mnemra::RunFailure& failure) {
        EXPECT_EQ(failure.number, mnemra::RunFailure::InvalidCall);
        EXPECT_EQ(failure.description, WordCapacityRefusal(*CapacityRefusal(noStop, 3), {}));
    }
    mnemra::PublicStuff s;
    mnemra::testing::SetPatterns(s, {{1, 0}, {0, 1}}, {{1}, {1}});
    CapacitySettings tooMany;
    tooMany.maxPatterns = 3;
    EXPECT_THROW(CapacitySteps(s.InputPatterns, s.DesiredOutputs, 2, 1, tooMany), mnemra::RunFailure);
    CapacitySettings fine;
    fine.maxPatterns = 2;
    EXPECT_THROW(CapacitySteps(s.InputPatterns, s.DesiredOutputs, 3, 1, fine), std::invalid_argument);
    EXPECT_THROW(CapacitySteps(-1, 2, fine), std::invalid_argument);
}

// A minimum-error stop is judged on the SSE of the weights after the epoch. At rate 1 / ||x||^2 a
// pattern's own error is zero right after its own step, so the SSE summed during an epoch is small
// long before the memory has learnt: stopped on it, 64 x 64 with 8 patterns ended at a mean
// cosine of 0.971; stopped on the final weights it recalls every pattern as without the stop.
TEST(Capacity, TheMinimumErrorStopReadsTheFinalWeights) {
    CapacitySettings settings;
    settings.maxPatterns = 8;
    settings.trials = 10;
    settings.seed = 3;
    settings.rate = 0.015625;
    settings.maxEpochs = 300;
    settings.minSSE = 0.000001;
    const auto stopped = RunRandomCapacity(64, 64, settings);
    settings.minSSE.reset();
    const auto full = RunRandomCapacity(64, 64, settings);
    for (const int p : {4, 8}) {
        const CapacityPoint& delta = stopped[2 * static_cast<std::size_t>(p - 1) + 1];
        ASSERT_EQ(delta.rule, CapacityRule::Delta);
        EXPECT_GT(delta.meanCosine, 0.99999) << p;
        EXPECT_EQ(delta.recalled, 1.0) << p;
        EXPECT_NEAR(delta.meanCosine, full[2 * static_cast<std::size_t>(p - 1) + 1].meanCosine, 1e-5) << p;
    }
}

// Exact ties in the cosines stay ties whatever the rate: the Hebb rule's weights are the rate
// times whole sums, and rounding of those products once decided ties differently at different
// rates (random +-1, 50 inputs, 20 outputs, 75 patterns: recalled 0.895 at rate 0.01 against
// 0.912 at 0.03 at one P, with the same cosines). The cosines are the same bits too: rounding of
// rate x sums once gave responses that are zero a tiny length and a cosine of +-1 (4 inputs,
// 2 outputs, 20 pools, P = 7: 0.61309 at rate 0.1 against 0.61814 at 0.0123).
TEST(Capacity, TheHebbRulesCosinesAndRecallDoNotDependOnTheRate) {
    CapacitySettings small;
    small.maxPatterns = 12;
    small.trials = 20;
    small.seed = 1;
    small.maxEpochs = 1;
    small.rate = 0.1;
    const auto fast = RunRandomCapacity(4, 2, small);
    small.rate = 0.0123;
    const auto slow = RunRandomCapacity(4, 2, small);
    ASSERT_EQ(fast.size(), slow.size());
    for (std::size_t at = 0; at < fast.size(); at += 2) {
        ASSERT_EQ(fast[at].rule, CapacityRule::Hebb);
        EXPECT_EQ(fast[at].meanCosine, slow[at].meanCosine) << "P " << fast[at].patterns;
        EXPECT_EQ(fast[at].sdCosine, slow[at].sdCosine) << "P " << fast[at].patterns;
        EXPECT_EQ(fast[at].recalled, slow[at].recalled) << "P " << fast[at].patterns;
    }
    // Three patterns and their negated inputs with the same outputs: at P = 6 the Hebb weights are
    // exactly zero, so is every response, and so is its cosine, at any rate.
    mnemra::PublicStuff s;
    mnemra::testing::SetPatterns(
        s, {{1, 1, 1, 1}, {1, 1, -1, 1}, {1, -1, 1, -1}, {-1, -1, -1, -1}, {-1, -1, 1, -1}, {-1, 1, -1, 1}},
        {{1, 1}, {1, -1}, {-1, 1}, {1, 1}, {1, -1}, {-1, 1}});
    CapacitySettings own;
    own.maxPatterns = 6;
    own.maxEpochs = 1;
    for (const double rate : {0.1, 0.0123, 0.3}) {
        own.rate = rate;
        const auto points = RunCapacity(s.InputPatterns, s.DesiredOutputs, 4, 2, own);
        const CapacityPoint& hebb = points[2 * 5];
        ASSERT_EQ(hebb.patterns, 6);
        EXPECT_EQ(hebb.meanCosine, 0.0) << rate;
        EXPECT_EQ(hebb.sdCosine, 0.0) << rate;
        EXPECT_EQ(hebb.recalled, 0.0) << rate;
    }

    CapacitySettings settings;
    settings.maxPatterns = 75;
    settings.trials = 3;
    settings.seed = 1;
    settings.maxEpochs = 1;
    settings.rate = 0.01;
    const auto reference = RunRandomCapacity(50, 20, settings);
    for (const double rate : {0.03, 0.1, 0.7, 3.0}) {
        settings.rate = rate;
        const auto points = RunRandomCapacity(50, 20, settings);
        for (std::size_t at = 0; at < points.size(); at += 2) {
            ASSERT_EQ(points[at].recalled, reference[at].recalled)
                << "rate " << rate << ", P " << points[at].patterns;
        }
    }
}

// The rate the capacity run proposes: a quarter of the bound, rounded down to two significant
// digits, written as the decimal it is.
TEST(Capacity, TheSafeRateIsAQuarterOfTheBoundRoundedDown) {
    struct Case {
        double bound, rate;
    };
    for (const Case& c : std::vector<Case>{{2.0 / 30, 0.016},
                                           {2.0 / 64, 0.0078},
                                           {2.0 / 50, 0.01},
                                           {2.0 / 20, 0.025},
                                           {2.0 / 200, 0.0025},
                                           {8.0, 2.0},
                                           {2e6, 500000},
                                           {std::numeric_limits<double>::infinity(), 0.1}})
        EXPECT_EQ(SafeDeltaRate(c.bound), c.rate) << c.bound;
    for (double bound = 1e-300; bound < 1e300; bound *= 7.3) {
        const double rate = SafeDeltaRate(bound);
        EXPECT_LE(rate, bound / 4) << bound;
        EXPECT_GT(rate, bound / 4 * 0.9) << bound;
    }
    EXPECT_GT(SafeDeltaRate(8e-322), 0.0);
    EXPECT_LE(SafeDeltaRate(8e-322), 2e-322);
    // The bound of a table: 2 / max ||x||^2 over the patterns counted, scaled against overflow.
    mnemra::PublicStuff s;
    mnemra::testing::SetPatterns(s, {{1, 1, 0, 0}, {0.5, 0, 0, 0}, {1, 1, 1, 1}, {0, 0, 0, 0}},
                                 {{1}, {1}, {1}, {1}});
    EXPECT_DOUBLE_EQ(DeltaRateBound(s.InputPatterns, 4, 2), 1.0);
    EXPECT_EQ(DeltaRateBound(s.InputPatterns, 4, 3), 0.5);
    mnemra::testing::SetPatterns(s, {{0, 0}, {3e160, 4e160}}, {{1}, {1}});
    EXPECT_EQ(DeltaRateBound(s.InputPatterns, 2, 1), std::numeric_limits<double>::infinity());
    EXPECT_NEAR(DeltaRateBound(s.InputPatterns, 2, 2), 8e-322, 1e-323);
}

} // namespace
} // namespace experiments
