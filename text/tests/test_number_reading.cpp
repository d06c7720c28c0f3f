// The engine's reader of a box's text, held to the table of what the desktop's boxes read in each
// region (data/box_readings.tsv, which the desktop's and the page's tests read too).
#include "box_readings.h"
#include "number_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

std::string Shown(const std::optional<double>& value) {
    if (!value) return "no number";
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", *value);
    return buffer;
}

} // namespace

TEST(ReadNumber, ReadsWhatTheDesktopsBoxesReadInEachRegion) {
    const text::testing::BoxReadings table =
        text::testing::ReadBoxReadings(MNEMRA_TEST_DATA "/box_readings.tsv");
    ASSERT_EQ(table.languages, (std::vector<std::string>{"en", "de", "fr"}));
    ASSERT_GT(table.rows.size(), 50u);
    for (const auto& row : table.rows)
        for (const auto& [language, expected] : row.read) {
            const auto got = text::ReadNumber(row.text, table.marks.at(language));
            EXPECT_EQ(Shown(got), Shown(expected)) << "\"" << row.text << "\" in " << language;
            // Minus zero and zero print alike; the sign of a zero read is its text's.
            if (got && expected && *got == 0) {
                EXPECT_EQ(std::signbit(*got), std::signbit(*expected)) << row.text;
            }
        }
}

// What the engine writes into a box for the student to edit is read back as the same number, in
// every region and for values of every size; the standard and general forms read back within
// their rounding.
TEST(ReadNumber, ReadsBackWhatTheEngineWrites) {
    const text::NumberMarks english, german{",", ".", "inf", "-inf", "nan"},
        french{",", "\u202f", "inf", "-inf", "nan"};
    std::mt19937_64 draw(7);
    std::uniform_real_distribution<double> exponent(-30, 30);
    for (int i = 0; i < 2000; ++i) {
        const double value = (i % 2 ? -1 : 1) * std::pow(10.0, exponent(draw));
        for (const text::NumberMarks* marks : {&english, &german, &french}) {
            // From 1 up, 17 decimals are more digits than a double needs to come back whole.
            if (std::abs(value) >= 1) {
                const std::string fixed = text::FixedNumber(value, 17, *marks);
                EXPECT_EQ(text::ReadNumber(fixed, *marks), value) << fixed;
            }
            const std::string standard = text::StandardNumber(value, *marks);
            const auto read = text::ReadNumber(standard, *marks);
            ASSERT_TRUE(read) << standard;
            EXPECT_NEAR(*read, value, 0.005 + 1e-15 * std::abs(value)) << standard;
            const std::string general = text::GeneralNumber(value, *marks);
            const auto again = text::ReadNumber(general, *marks);
            ASSERT_TRUE(again) << general;
            EXPECT_NEAR(*again, value, 1e-14 * std::abs(value)) << general;
        }
    }
}

TEST(TrimmedText, DropsTheBlanksABoxMayHoldAroundItsText) {
    EXPECT_EQ(text::TrimmedText(" \t\u00a0\u202f7 5\u3000\u2029\r\n"), "7 5");
    EXPECT_EQ(text::TrimmedText("\u00a0"), "");
    EXPECT_EQ(text::TrimmedText("\u00e97\u00e9"), "\u00e97\u00e9"); // a letter is no blank
}
