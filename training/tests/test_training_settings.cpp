// The settings as a value: the defaults, the one check with its warnings, safe values and
// failures in the screen's order, and what the record takes from an accepted or refused check.
#include "training_settings.h"

#include "settings_check.h"

#include "failure.h"
#include "network_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <variant>

namespace {

using training::BoxReading;
using training::SettingsEntry;
using training::SettingsWarning;
using training::TrainingSettings;

using Setting = SettingsWarning::Setting;

// A reading with no number that is not blank stands for typed text that could not be read as a
// number. Blank is the empty box. Both become a type-mismatch failure wherever the check reads
// them, except that a blank minimum box is accepted.
const BoxReading NotANumber{std::nullopt, false};
const BoxReading Blank{std::nullopt, true};
const double Infinity = std::numeric_limits<double>::infinity();

// Each case starts from the default entry, which the first test shows is accepted. So any refusal
// or failure a case gets comes from its own change alone.
SettingsEntry Entry(const std::function<void(SettingsEntry&)>& change) {
    SettingsEntry e = training::DefaultEntry();
    change(e);
    return e;
}

// The value type's defaults and the check of the default entry are compared one field at a time. A
// change to one side alone fails here.
TEST(TrainingSettings, TheDefaultsAreTheScreensAndTheirEntryIsAccepted) {
    const TrainingSettings d;
    EXPECT_EQ(d.rule, training::Rule::Hebb);
    EXPECT_EQ(d.rate, 0.1);
    EXPECT_TRUE(d.useMaxEpochs);
    EXPECT_EQ(d.maxEpochs, 100);
    EXPECT_FALSE(d.useMinSSE);
    // The minimum keeps a value of 0.05 even though its stop is off by default.
    EXPECT_EQ(d.minSSE, std::optional<double>(0.05));
    EXPECT_EQ(d.printInterval, 10);

    // An epoch count of 0 is what a new network passes; see the last test.
    const auto verdict = training::CheckTrainingSettings(training::DefaultEntry(), 0);
    const auto* accepted = std::get_if<TrainingSettings>(&verdict);
    ASSERT_NE(accepted, nullptr);
    EXPECT_EQ(accepted->rule, d.rule);
    EXPECT_EQ(accepted->rate, d.rate);
    EXPECT_EQ(accepted->useMaxEpochs, d.useMaxEpochs);
    EXPECT_EQ(accepted->maxEpochs, d.maxEpochs);
    EXPECT_EQ(accepted->useMinSSE, d.useMinSSE);
    EXPECT_EQ(accepted->minSSE, d.minSSE);
    EXPECT_EQ(accepted->printInterval, d.printInterval);
}

TEST(TrainingSettings, RuleNamesAreTheRecordsTexts) {
    EXPECT_STREQ(training::RuleName(training::Rule::Hebb), "Hebb");
    EXPECT_STREQ(training::RuleName(training::Rule::Delta), "Delta");
}

// A reading has a number only when the whole text parses. It is blank only for the empty string.
TEST(TrainingSettings, BoxTextsAreReadAsTheScreenReadsThem) {
    EXPECT_EQ(training::BoxReadingFromText("0.25").number, std::optional<double>(0.25));
    EXPECT_FALSE(training::BoxReadingFromText("0.25").blank);
    EXPECT_FALSE(training::BoxReadingFromText("ten").number);
    EXPECT_FALSE(training::BoxReadingFromText("ten").blank);
    EXPECT_TRUE(training::BoxReadingFromText("").blank);
    // Blanks alone are typed text that is no number, not an empty box.
    EXPECT_FALSE(training::BoxReadingFromText("  ").blank);
    EXPECT_FALSE(training::BoxReadingFromText("  ").number);
}

// Each case's name becomes the test's name. The safe value is the number the worded warning gives
// back for the setting it names.
struct WarningCase {
    const char* name;
    std::function<void(SettingsEntry&)> change;
    const char* title;
    const char* sentence;
    Setting setting;
    double safeValue;
};

const char* const MaxTitle = "Maximum Epochs";
const char* const MaxText = "Maximum number of training epochs must be greater than zero.";
const char* const StopTitle = "No stopping method set";
const char* const StopText = "At least one box for method of ending training must be checked.";
const char* const RateTitle = "Learning Rate";
const char* const RateText = "Learning rate cannot be negative";

class Warnings : public testing::TestWithParam<WarningCase> {};

// The check's refusal carries no text of its own; Worded turns it into the title, sentence,
// setting and safe value the screen shows.
TEST_P(Warnings, RefuseWithTheScreensWarningAndSafeValue) {
    const WarningCase& c = GetParam();
    const auto verdict = training::CheckTrainingSettings(Entry(c.change), 0);
    const auto* refused = std::get_if<training::SettingsRefused>(&verdict);
    ASSERT_NE(refused, nullptr);
    const SettingsWarning worded = training::Worded(*refused);
    const SettingsWarning* warning = &worded;
    EXPECT_STREQ(warning->title, c.title);
    EXPECT_STREQ(warning->sentence, c.sentence);
    EXPECT_EQ(warning->setting, c.setting);
    EXPECT_EQ(warning->safeValue, c.safeValue);
}

INSTANTIATE_TEST_SUITE_P(
    Check, Warnings,
    testing::Values(WarningCase{"NoEpochs", [](SettingsEntry& e) { e.maxEpochs = BoxReading::Of(0); },
                                MaxTitle, MaxText, Setting::MaxEpochs, 1},
                    WarningCase{"NegativeEpochs", [](SettingsEntry& e) { e.maxEpochs = BoxReading::Of(-5); },
                                MaxTitle, MaxText, Setting::MaxEpochs, 1},
                    WarningCase{"EpochsThatRoundToNone",
                                [](SettingsEntry& e) {
                                    // With the minimum stop on as well, the rounded zero maximum
                                    // is the only thing left to refuse.
                                    e.maxEpochs = BoxReading::Of(0.3);
                                    e.useMinSSE = true;
                                },
                                MaxTitle, MaxText, Setting::MaxEpochs, 1},
                    WarningCase{"AHalfRoundsToEvenNone",
                                [](SettingsEntry& e) { e.maxEpochs = BoxReading::Of(0.5); }, MaxTitle,
                                MaxText, Setting::MaxEpochs, 1},
                    WarningCase{"NoStoppingMethod", [](SettingsEntry& e) { e.useMaxEpochs = false; },
                                StopTitle, StopText, Setting::StopRules, 0},
                    WarningCase{"NegativeRate", [](SettingsEntry& e) { e.rate = BoxReading::Of(-0.5); },
                                RateTitle, RateText, Setting::Rate, 0.1},
                    // The order of the screen: the first refusal that applies is the one shown, and a box
                    // read later is not read at all.
                    WarningCase{"EpochsBeforeARateThatIsNoNumber",
                                [](SettingsEntry& e) {
                                    // The zero maximum is refused first, so the rate box that
                                    // holds no number never becomes a type-mismatch failure.
                                    e.maxEpochs = BoxReading::Of(0);
                                    e.rate = NotANumber;
                                },
                                MaxTitle, MaxText, Setting::MaxEpochs, 1},
                    WarningCase{"StopRulesBeforeARateThatIsNoNumber",
                                [](SettingsEntry& e) {
                                    // The stop rules are checked before the rate is read.
                                    e.useMaxEpochs = false;
                                    e.rate = NotANumber;
                                },
                                StopTitle, StopText, Setting::StopRules, 0},
                    WarningCase{"EpochsBeforeStopRules",
                                [](SettingsEntry& e) {
                                    // The maximum stop stays on from the defaults, so the negative
                                    // maximum is what gets refused.
                                    e.maxEpochs = BoxReading::Of(-1);
                                    e.useMinSSE = false;
                                },
                                MaxTitle, MaxText, Setting::MaxEpochs, 1},
                    WarningCase{"RateBeforeAPrintIntervalThatIsNoNumber",
                                [](SettingsEntry& e) {
                                    // The rate is read and refused before the printout interval,
                                    // so that box's bad text is never reached.
                                    e.rate = BoxReading::Of(-1);
                                    e.printInterval = NotANumber;
                                },
                                RateTitle, RateText, Setting::Rate, 0.1}),
    [](const testing::TestParamInfo<WarningCase>& info) { return std::string(info.param.name); });

// epochsSoFar is passed straight to the check. number and description must match the RunFailure
// the check returns in place of settings or a refusal.
struct FailureCase {
    const char* name;
    std::function<void(SettingsEntry&)> change;
    std::int32_t epochsSoFar;
    int number;
    const char* description;
};

class Failures : public testing::TestWithParam<FailureCase> {};

TEST_P(Failures, AreTheErrorReportsFailure) {
    const FailureCase& c = GetParam();
    const auto verdict = training::CheckTrainingSettings(Entry(c.change), c.epochsSoFar);
    const auto* failure = std::get_if<mnemra::RunFailure>(&verdict);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->number, c.number);
    EXPECT_EQ(failure->description, c.description);
}

// These are RunFailure's own codes, so the expected numbers follow any change to them.
constexpr int Mismatch = mnemra::RunFailure::TypeMismatch;
constexpr int Overflow = mnemra::RunFailure::Overflow;

// Infinity in any box, and anything past the 32-bit maximum of 2147483647 in an integer box, fail
// as overflow; 3e9 is past it. The continued case overflows only through the sum: 2147483000 +
// 1000 is 2147484000.
INSTANTIATE_TEST_SUITE_P(
    Check, Failures,
    testing::Values(
        FailureCase{"EpochsNoNumber", [](SettingsEntry& e) { e.maxEpochs = NotANumber; }, 0, Mismatch,
                    "Type mismatch"},
        // Read whatever its check box says, and before the stop rules are looked at.
        FailureCase{"EpochsNoNumberWithTheMaximumOff",
                    [](SettingsEntry& e) {
                        // The maximum's bad text fails even though its stop is off and no stop
                        // rule is left. So a failure in a box read earlier wins over the stop-rule
                        // warning.
                        e.useMaxEpochs = false;
                        e.maxEpochs = NotANumber;
                    },
                    0, Mismatch, "Type mismatch"},
        FailureCase{"EpochsEmpty", [](SettingsEntry& e) { e.maxEpochs = Blank; }, 0, Mismatch,
                    "Type mismatch"},
        FailureCase{"RateNoNumber", [](SettingsEntry& e) { e.rate = NotANumber; }, 0, Mismatch,
                    "Type mismatch"},
        FailureCase{"PrintNoNumber", [](SettingsEntry& e) { e.printInterval = NotANumber; }, 0, Mismatch,
                    "Type mismatch"},
        FailureCase{"MinimumNoNumber", [](SettingsEntry& e) { e.minSSE = NotANumber; }, 0, Mismatch,
                    "Type mismatch"},
        FailureCase{"RateBeyondADouble", [](SettingsEntry& e) { e.rate = BoxReading::Of(Infinity); }, 0,
                    Overflow, "Overflow"},
        FailureCase{"EpochsBeyondADouble", [](SettingsEntry& e) { e.maxEpochs = BoxReading::Of(Infinity); },
                    0, Overflow, "Overflow"},
        FailureCase{"MinimumBeyondADouble", [](SettingsEntry& e) { e.minSSE = BoxReading::Of(-Infinity); }, 0,
                    Overflow, "Overflow"},
        FailureCase{"PrintBeyond32Bits", [](SettingsEntry& e) { e.printInterval = BoxReading::Of(3e9); }, 0,
                    Overflow, "Overflow"},
        FailureCase{"EpochsBeyond32Bits", [](SettingsEntry& e) { e.maxEpochs = BoxReading::Of(3e9); }, 0,
                    Overflow, "Overflow"},
        // A continued run's maximum counts the epochs already made.
        FailureCase{"ContinuedEpochsBeyond32Bits",
                    [](SettingsEntry& e) { e.maxEpochs = BoxReading::Of(2147483000); }, 1000, Overflow,
                    "Overflow"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// With its stop off, a maximum of 3e9 is not an overflow. Unlike text that is no number, its size
// is checked only when the maximum is used.
TEST(TrainingSettings, EdgeSettingsAreAccepted) {
    // Zero epochs with only the minimum-error stop, a rate of 0, an empty minimum box, a
    // maximum beyond 32 bits that is not used, a printout interval that rounds halves to even.
    const auto verdict = training::CheckTrainingSettings(Entry([](SettingsEntry& e) {
                                                             e.useMaxEpochs = false;
                                                             e.useMinSSE = true;
                                                             e.maxEpochs = BoxReading::Of(3e9);
                                                             e.rate = BoxReading::Of(0);
                                                             // An empty minimum is accepted as no value, while an
                                                             // empty maximum fails.
                                                             e.minSSE = Blank;
                                                             // 2.5 rounds half to even, to 2.
                                                             e.printInterval = BoxReading::Of(2.5);
                                                         }),
                                                         0);
    const auto* accepted = std::get_if<TrainingSettings>(&verdict);
    ASSERT_NE(accepted, nullptr);
    EXPECT_FALSE(accepted->useMaxEpochs);
    EXPECT_TRUE(accepted->useMinSSE);
    EXPECT_EQ(accepted->rate, 0.0);
    EXPECT_FALSE(accepted->minSSE);
    EXPECT_EQ(accepted->printInterval, 2);
    // A zero or negative interval is no refusal: such a run prints nothing.
    EXPECT_TRUE(std::holds_alternative<TrainingSettings>(training::CheckTrainingSettings(
        Entry([](SettingsEntry& e) { e.printInterval = BoxReading::Of(-3); }), 0)));
}

// The record's maximum, minimum, rate and rule start from marker values (42, 2.0, 5, "Hebb"). A
// test can then tell a field that was written from one that was left alone.
mnemra::PublicStuff Record(std::int16_t newNetwork, std::int32_t epochCount) {
    mnemra::PublicStuff r;
    r.NewNetwork = newNetwork;
    r.EpochCount = epochCount;
    r.MaxEpochs = 42;
    r.MinSSE = 2.0;
    r.LearningRate = 5;
    r.LearningRule = "Hebb";
    return r;
}

// The entry is checked against the record's own epochs so far, as the screen would check it. If
// the check does not accept, the expectation fails and std::get throws std::bad_variant_access.
TrainingSettings Accepted(const SettingsEntry& entry, const mnemra::PublicStuff& record) {
    const auto verdict = training::CheckTrainingSettings(entry, training::EpochsSoFar(record));
    EXPECT_TRUE(std::holds_alternative<TrainingSettings>(verdict));
    return std::get<TrainingSettings>(verdict);
}

// box is the typed maximum. The two expected numbers are what the record stores and what
// EpochsBeforeMaximum reports for it.
struct MaximumCase {
    const char* name;
    std::int16_t newNetwork;
    std::int32_t epochCount;
    double box;
    std::int32_t maxEpochs;     // what the record takes
    std::int32_t beforeMaximum; // the progress bar's length
};

class Maximum : public testing::TestWithParam<MaximumCase> {};

TEST_P(Maximum, TheRecordTakesTheBoxAndAContinuedRunAddsItsEpochs) {
    const MaximumCase& c = GetParam();
    mnemra::PublicStuff r = Record(c.newNetwork, c.epochCount);
    const SettingsEntry entry = Entry([&](SettingsEntry& e) { e.maxEpochs = BoxReading::Of(c.box); });
    training::ApplyTrainingSettings(Accepted(entry, r), r);
    EXPECT_EQ(r.MaxEpochs, c.maxEpochs);
    // In every case the length equals the stored maximum minus EpochsSoFar. For a new network the
    // record's count is ignored: with a count of 100 the length is still the full 100.
    EXPECT_EQ(training::EpochsBeforeMaximum(r), std::optional<std::int32_t>(c.beforeMaximum));
}

// Continued after 100 with 50 gives 150 stored and a length of 150 − 100 = 50. After 101 with
// 100.5 the sum 201.5 rounds to the even 202, and the length is 202 − 101 = 101. For a new
// network, 100.5 rounds to the even 100.
INSTANTIATE_TEST_SUITE_P(
    Apply, Maximum,
    testing::Values(MaximumCase{"NewNetwork", 1, 100, 100, 100, 100},
                    MaximumCase{"NewNetworkRoundsHalvesToEven", 1, 0, 100.5, 100, 100},
                    MaximumCase{"ContinuedAfter100", 0, 100, 50, 150, 50},
                    // The sum is rounded, not the box: 101.5 + 100 is 201.5, which rounds to 202.
                    MaximumCase{"ContinuedRoundsTheSum", 0, 100, 101.5, 202, 102},
                    MaximumCase{"ContinuedAfterAnOddCount", 0, 101, 100.5, 202, 101}),
    [](const testing::TestParamInfo<MaximumCase>& info) { return std::string(info.param.name); });

// The two stop flags go into the record as 1 or 0, and the rule goes in as its name text.
TEST(TrainingSettings, ApplyCopiesEverySettingIntoTheRecord) {
    mnemra::PublicStuff r = Record(1, 0);
    const SettingsEntry entry = Entry([](SettingsEntry& e) {
        e.rule = training::Rule::Delta;
        e.rate = BoxReading::Of(0.25);
        e.useMinSSE = true;
        e.minSSE = BoxReading::Of(0.02);
        e.printInterval = BoxReading::Of(3);
        e.maxEpochs = BoxReading::Of(7);
    });
    training::ApplyTrainingSettings(Accepted(entry, r), r);
    EXPECT_EQ(r.LearningRule, "Delta");
    EXPECT_EQ(r.LearningRate, 0.25);
    EXPECT_EQ(r.UseMaxEpochs, 1);
    EXPECT_EQ(r.MaxEpochs, 7);
    EXPECT_EQ(r.UseMinSSE, 1);
    EXPECT_EQ(r.MinSSE, 0.02);
    EXPECT_EQ(r.PrintInterval, 3);
}

// With its stop off, the maximum is not written, so the marker 42 stays and there is no
// progress-bar length. A blank minimum leaves the marker 2.0 as well.
TEST(TrainingSettings, ApplyLeavesTheUnusedMaximumAndAnEmptyMinimumAlone) {
    mnemra::PublicStuff r = Record(1, 0);
    const SettingsEntry entry = Entry([](SettingsEntry& e) {
        e.useMaxEpochs = false;
        e.useMinSSE = true;
        e.minSSE = Blank;
    });
    training::ApplyTrainingSettings(Accepted(entry, r), r);
    EXPECT_EQ(r.UseMaxEpochs, 0);
    EXPECT_EQ(r.MaxEpochs, 42);
    EXPECT_EQ(r.MinSSE, 2.0);
    EXPECT_EQ(training::EpochsBeforeMaximum(r), std::nullopt);
    // The minimum is taken with its stop off, too: the end of a run colours its line by it.
    const SettingsEntry off = Entry([](SettingsEntry& e) { e.minSSE = BoxReading::Of(0.5); });
    training::ApplyTrainingSettings(Accepted(off, r), r);
    EXPECT_EQ(r.UseMinSSE, 0);
    EXPECT_EQ(r.MinSSE, 0.5);
}

// The settings are accepted with no epochs so far. Applied to a record with 100000 epochs,
// 2147483000 + 100000 passes the 32-bit maximum. The throw comes before any field is written, so
// even the maximum stop flag the settings turn on stays 0.
TEST(TrainingSettings, ApplyOfSettingsThatDoNotFitTheRecordWritesNothing) {
    // Accepted for a new network, applied to a continued one whose count makes it overflow.
    const TrainingSettings settings =
        Accepted(Entry([](SettingsEntry& e) { e.maxEpochs = BoxReading::Of(2147483000); }), Record(1, 0));
    mnemra::PublicStuff r = Record(0, 100000);
    EXPECT_THROW(training::ApplyTrainingSettings(settings, r), mnemra::RunFailure);
    EXPECT_EQ(r.MaxEpochs, 42);
    EXPECT_EQ(r.LearningRate, 5.0);
    EXPECT_EQ(r.UseMaxEpochs, 0);
}

// rateAfter is the record's rate after the refusal: 0.1 for a rate warning, and the marker 5
// otherwise.
struct RefusalCase {
    const char* name;
    std::function<void(SettingsEntry&)> change;
    double rateAfter;
};

class Refusals : public testing::TestWithParam<RefusalCase> {};

// The record's stop flags and printout interval are set away from what the entry holds, so a
// written field shows as a change.
TEST_P(Refusals, TheRecordKeepsOnlyTheStopFlagsAndTheSafeRate) {
    const RefusalCase& c = GetParam();
    mnemra::PublicStuff r = Record(1, 0);
    r.UseMaxEpochs = 0;
    r.UseMinSSE = 0;
    r.PrintInterval = 9;
    const SettingsEntry entry = Entry([&](SettingsEntry& e) {
        e.useMinSSE = true;
        e.minSSE = BoxReading::Of(0.7);
        e.printInterval = BoxReading::Of(4);
        c.change(e);
    });
    const auto verdict = training::CheckTrainingSettings(entry, 0);
    ASSERT_FALSE(std::holds_alternative<TrainingSettings>(verdict));
    // ApplyRefusal also takes the failure cases' verdicts. There it writes only the stop flags
    // too: the valid rate of 0.3 in the minimum case is not taken.
    training::ApplyRefusal(entry, verdict, r);
    // Only the maximum-epochs case turns that stop's flag on in the entry, which is the default;
    // the expectation follows the entry either way.
    EXPECT_EQ(r.UseMaxEpochs, entry.useMaxEpochs ? 1 : 0);
    EXPECT_EQ(r.UseMinSSE, 1);
    EXPECT_EQ(r.LearningRate, c.rateAfter);
    EXPECT_EQ(r.MaxEpochs, 42);
    EXPECT_EQ(r.MinSSE, 2.0);
    EXPECT_EQ(r.PrintInterval, 9);
    EXPECT_EQ(r.LearningRule, "Hebb");
}

INSTANTIATE_TEST_SUITE_P(
    Check, Refusals,
    testing::Values(RefusalCase{"Epochs", [](SettingsEntry& e) { e.maxEpochs = BoxReading::Of(0); }, 5},
                    RefusalCase{"NegativeRate", [](SettingsEntry& e) { e.rate = BoxReading::Of(-2); }, 0.1},
                    RefusalCase{"MinimumNoNumber",
                                [](SettingsEntry& e) {
                                    e.rate = BoxReading::Of(0.3);
                                    e.minSSE = NotANumber;
                                },
                                5},
                    RefusalCase{"MaximumOverflow",
                                [](SettingsEntry& e) { e.maxEpochs = BoxReading::Of(3e9); }, 5}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// The record's count counts only when NewNetwork is 0. A new network starts from 0 whatever the
// count holds.
TEST(TrainingSettings, EpochsSoFarCountOnlyForAContinuedRun) {
    EXPECT_EQ(training::EpochsSoFar(Record(1, 300)), 0);
    EXPECT_EQ(training::EpochsSoFar(Record(0, 300)), 300);
}

} // namespace
