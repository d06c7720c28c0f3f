// A curve's settings from the boxes a front end read: every refusal in the order the boxes are
// asked, and the settings of a request that passes.
#include "sweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <variant>

namespace {

using Kind = experiments::SweepRequestRefused::Kind;

experiments::SweepRequest Good() {
    return {experiments::Damage::Noise, 0.0, 2.0, 0.5, 4.0, 9};
}

} // namespace

TEST(SweepRequest, RefusedInTheOrderTheBoxesAreAsked) {
    struct Case {
        const char* what;
        experiments::SweepRequest request;
        Kind kind;
    };
    using Request = experiments::SweepRequest;
    const auto with = [](void (*change)(Request&)) {
        Request r = Good();
        change(r);
        return r;
    };
    const Case cases[] = {
        {"no step", with([](Request& r) { r.step.reset(); }), Kind::Levels},
        // Levels come before the trials and the seed, however wrong those are.
        {"no levels, no trials, no seed", with([](Request& r) {
             r.first.reset();
             r.trials.reset();
             r.seed.reset();
         }),
         Kind::Levels},
        {"no trials", with([](Request& r) { r.trials.reset(); }), Kind::Trials},
        {"a fraction of a trial", with([](Request& r) { r.trials = 2.5; }), Kind::Trials},
        {"no trial", with([](Request& r) { r.trials = 0; }), Kind::Trials},
        {"too many trials", with([](Request& r) { r.trials = experiments::MaxSweepTrials + 1.0; }),
         Kind::Trials},
        {"trials not a number", with([](Request& r) { r.trials = std::numeric_limits<double>::quiet_NaN(); }),
         Kind::Trials},
        // The trials come before the seed, and the seed before the levels' own checks.
        {"no seed, last below first", with([](Request& r) {
             r.seed.reset();
             r.last = -1.0;
         }),
         Kind::Seed},
        {"last below first", with([](Request& r) { r.last = -1.0; }), Kind::Settings},
        {"a step of nothing", with([](Request& r) { r.step = 0.0; }), Kind::Settings},
    };
    for (const Case& c : cases) {
        const auto got = experiments::SweepSettingsOf(c.request);
        const auto* refused = std::get_if<experiments::SweepRequestRefused>(&got);
        ASSERT_NE(refused, nullptr) << c.what;
        EXPECT_EQ(refused->kind, c.kind) << c.what;
        EXPECT_EQ(refused->settings.has_value(), c.kind == Kind::Settings) << c.what;
    }
    // The settings' own refusal is SweepRefusal's, with its numbers.
    const auto got = experiments::SweepSettingsOf(with([](Request& r) {
        r.first = 0.0;
        r.last = 2e6;
    }));
    const auto& refused = std::get<experiments::SweepRequestRefused>(got);
    EXPECT_EQ(refused.settings->kind, experiments::SweepRefused::Kind::NoiseAboveLimit);
    EXPECT_EQ(refused.settings->damage, experiments::Damage::Noise);
}

TEST(SweepRequest, APassingRequestGivesItsSettings) {
    const auto got = experiments::SweepSettingsOf(Good());
    const auto& s = std::get<experiments::SweepSettings>(got);
    EXPECT_EQ(s.damage, experiments::Damage::Noise);
    EXPECT_EQ(s.first, 0.0);
    EXPECT_EQ(s.last, 2.0);
    EXPECT_EQ(s.step, 0.5);
    EXPECT_EQ(s.trials, 4);
    EXPECT_EQ(s.seed, 9u);
    EXPECT_FALSE(experiments::SweepRefusal(s));
}
