// The number texts: every example the screens and the report rely on, in English and German.
#include "box_readings.h"
#include "experiment_texts.h"
#include "number_reading.h"
#include "number_text.h"
#include "region_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);
const QLocale french(QLocale::French, QLocale::France);
const double infinity = std::numeric_limits<double>::infinity();

struct TextCase {
    const char* name;
    std::function<QString(double, const QLocale&)> convert;
    double value;
    const char* englishText;
    const char* germanText;
};

class NumberTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTexts, MatchTheTableInBothLocales) {
    const TextCase& c = GetParam();
    EXPECT_EQ(c.convert(c.value, english).toStdString(), c.englishText) << c.name << " of " << c.value;
    EXPECT_EQ(c.convert(c.value, german).toStdString(), c.germanText) << c.name << " of " << c.value;
}

const auto signedTwo = [](double v, const QLocale& l) { return shell::SignedTwoDecimal(v, l); };
const auto general = [](double v, const QLocale& l) { return shell::GeneralNumber(v, l); };
const auto standard = [](double v, const QLocale& l) { return shell::StandardNumber(v, l); };
const auto scientific = [](double v, const QLocale& l) { return shell::ScientificNumber(v, l); };
const auto plain = [](double v, const QLocale& l) {
    return shell::PlainInteger(static_cast<long long>(v), l);
};

INSTANTIATE_TEST_SUITE_P(
    Table, NumberTexts,
    ::testing::Values(
        // signed two-decimal
        TextCase{"signed", signedTwo, 0.5, "+.50", "+,50"},
        TextCase{"signed", signedTwo, 0.0, "+.00", "+,00"},
        TextCase{"signed", signedTwo, -0.25, "-.25", "-,25"},
        TextCase{"signed", signedTwo, 3.0, "+3.00", "+3,00"},
        TextCase{"signed", signedTwo, -12.5, "-12.50", "-12,50"},
        TextCase{"signed", signedTwo, 1234.5, "+1234.50", "+1234,50"},
        // rounding, and negatives that round to zero show no minus
        TextCase{"signed", signedTwo, 0.996, "+1.00", "+1,00"},
        TextCase{"signed", signedTwo, -0.001, "+.00", "+,00"},
        TextCase{"signed", signedTwo, -0.0, "+.00", "+,00"},
        TextCase{"signed", signedTwo, 0.125, "+.13", "+,13"},
        TextCase{"signed", signedTwo, -99.995, "-100.00", "-100,00"},
        // plain integer
        TextCase{"plain", plain, 7, "7", "7"}, TextCase{"plain", plain, 250, "250", "250"},
        TextCase{"plain", plain, 12345, "12345", "12345"}, TextCase{"plain", plain, -3, "-3", "-3"},
        // general number
        TextCase{"general", general, 0.1, "0.1", "0,1"}, TextCase{"general", general, 0.05, "0.05", "0,05"},
        TextCase{"general", general, 2.5, "2.5", "2,5"}, TextCase{"general", general, 12, "12", "12"},
        TextCase{"general", general, 0.0, "0", "0"}, TextCase{"general", general, -0.75, "-0.75", "-0,75"},
        TextCase{"general", general, 1.0 / 3.0, "0.333333333333333", "0,333333333333333"},
        TextCase{"general", general, 123456789012345.0, "123456789012345", "123456789012345"},
        TextCase{"general", general, 1e15, "1E+15", "1E+15"},
        TextCase{"general", general, 1e20, "1E+20", "1E+20"},
        TextCase{"general", general, 0.0001, "0.0001", "0,0001"},
        TextCase{"general", general, 0.00001, "1E-05", "1E-05"},
        TextCase{"general", general, -2.5e-7, "-2.5E-07", "-2,5E-07"},
        TextCase{"general", general, 1.5e300, "1.5E+300", "1,5E+300"},
        // Standard
        TextCase{"standard", standard, 0.5, "0.50", "0,50"},
        TextCase{"standard", standard, -3, "-3.00", "-3,00"},
        TextCase{"standard", standard, 1500, "1,500.00", "1.500,00"},
        TextCase{"standard", standard, 1234567.891, "1,234,567.89", "1.234.567,89"},
        TextCase{"standard", standard, 999.999, "1,000.00", "1.000,00"},
        TextCase{"standard", standard, -0.004, "0.00", "0,00"},
        // Scientific
        TextCase{"scientific", scientific, 0.012345, "1.23E-02", "1,23E-02"},
        TextCase{"scientific", scientific, -0.5, "-5.00E-01", "-5,00E-01"},
        TextCase{"scientific", scientific, 0.0, "0.00E+00", "0,00E+00"},
        TextCase{"scientific", scientific, 125.6, "1.26E+02", "1,26E+02"},
        TextCase{"scientific", scientific, 9.996, "1.00E+01", "1,00E+01"},
        TextCase{"scientific", scientific, 1.5e-120, "1.50E-120", "1,50E-120"},
        TextCase{"scientific", scientific, 123456.0, "1.23E+05", "1,23E+05"}));

struct ParseCase {
    const char* text;
    const QLocale* locale;
    std::optional<double> expected;
};

TEST(TextToNumber, ReadsLocaleNumbersAndRefusesTheRest) {
    const ParseCase cases[] = {
        {"0.1", &english, 0.1},
        {"  2.5 ", &english, 2.5},
        {"-3", &english, -3.0},
        {"+4", &english, 4.0},
        {"1,500.25", &english, 1500.25},
        {"1e-3", &english, 1e-3},
        {"0,1", &german, 0.1},
        {"1.500,25", &german, 1500.25},
        {" -7,5 ", &german, -7.5},
        {"", &english, std::nullopt},
        {"   ", &english, std::nullopt},
        {"abc", &english, std::nullopt},
        {"12abc", &english, std::nullopt},
        {"1.2.3", &english, std::nullopt},
        {"inf", &english, std::nullopt},
        {"nan", &english, std::nullopt},
        // A plain number with a point is read whatever the locale's decimal point; one with
        // thousands separators is read only in the locale's own form.
        {"0.25", &german, 0.25},
        {"0.10", &french, 0.1},
        {"-1e-3", &german, -1e-3},
        {"1.000", &german, 1000.0},
        {"1,000.5", &german, std::nullopt},
        // Thousands separators count only where thousands are written: a leading group of 0
        // is a decimal point that the locale does not use.
        {"0.002", &german, 0.002},
        {"0.125", &german, 0.125},
        {"-0.125", &german, -0.125},
        {"12.345.678", &german, 12345678.0},
        {"1.000,5", &german, 1000.5},
        {"0,002", &english, std::nullopt},
        {"0 002", &french, std::nullopt},
        {"1 000,5", &french, 1000.5},
        {"1,5", &english, std::nullopt},
        {"0,10", &english, std::nullopt},
        {"inf", &german, std::nullopt},
        // Beyond the range of a double: an infinity of its sign, which the caller calls an overflow.
        {"1e999", &english, infinity},
        {"1e400", &german, infinity},
        {"-1e400", &french, -infinity},
        {"1,5E400", &german, infinity},
    };
    for (const ParseCase& c : cases) {
        const auto got = shell::TextToNumber(QString::fromUtf8(c.text), *c.locale);
        EXPECT_EQ(got, c.expected) << "\"" << c.text << "\" in " << c.locale->name().toStdString();
    }
}

// The table the engine's reader is held to and the page's test reads: what the boxes read in each
// region is what Qt's locale gives with the program's rules on top, and the engine's reader given
// the locale's marks reads the same, so that the page reads a box as the desktop does.
TEST(TextToNumber, ReadsTheTableTheEngineAndThePageRead) {
    const text::testing::BoxReadings table =
        text::testing::ReadBoxReadings(MNEMRA_TEST_DATA "/box_readings.tsv");
    const std::map<std::string, const QLocale*> locales{{"en", &english}, {"de", &german}, {"fr", &french}};
    ASSERT_EQ(table.languages.size(), locales.size());
    for (const auto& [language, locale] : locales) {
        const text::NumberMarks ours = shell::NumberMarksOf(*locale);
        EXPECT_EQ(table.marks.at(language).decimalPoint, ours.decimalPoint) << language;
        EXPECT_EQ(table.marks.at(language).groupSeparator, ours.groupSeparator) << language;
        const auto region = text::RegionOf(language);
        ASSERT_TRUE(region) << language;
        EXPECT_EQ(region->marks.decimalPoint, ours.decimalPoint) << language;
        EXPECT_EQ(region->marks.groupSeparator, ours.groupSeparator) << language;
        for (const auto& row : table.rows) {
            const std::optional<double> expected = row.read.at(language);
            EXPECT_EQ(shell::TextToNumber(QString::fromStdString(row.text), *locale), expected)
                << "\"" << row.text << "\" in " << language;
            EXPECT_EQ(text::ReadNumber(row.text, ours), expected) << "\"" << row.text << "\" in " << language;
        }
    }
}

TEST(FixedNumber, WritesWhatTextToNumberReadsBack) {
    struct Case {
        double value;
        int decimals;
        const char* englishText;
        const char* germanText;
    };
    const Case cases[] = {{0.1, 2, "0.10", "0,10"},
                          {0.05, 2, "0.05", "0,05"},
                          {1.0, 0, "1", "1"},
                          {2.5, 1, "2.5", "2,5"},
                          {1234.5, 2, "1234.50", "1234,50"}};
    for (const Case& c : cases) {
        EXPECT_EQ(shell::FixedNumber(c.value, c.decimals, english).toStdString(), c.englishText);
        EXPECT_EQ(shell::FixedNumber(c.value, c.decimals, german).toStdString(), c.germanText);
        for (const QLocale* locale : {&english, &german, &french})
            EXPECT_EQ(shell::TextToNumber(shell::FixedNumber(c.value, c.decimals, *locale), *locale), c.value)
                << c.value << " in " << locale->name().toStdString();
    }
}

TEST(WholeNumbers, RoundHalvesToEvenAndRefuseWhatDoesNotFit) {
    struct Case {
        double value;
        std::optional<std::int32_t> as32;
        std::optional<std::int16_t> as16;
    };
    const Case cases[] = {
        {2.5, 2, 2},
        {3.5, 4, 4},
        {-2.5, -2, -2},
        {-3.5, -4, -4},
        {0.49999999999999994, 0, 0},
        {2.6, 3, 3},
        {-0.4, 0, 0},
        {32767.4, 32767, 32767},
        {32767.5, 32768, std::nullopt},
        {-32768.5, -32768, -32768},
        {-32769.0, -32769, std::nullopt},
        {2147483647.4, 2147483647, std::nullopt},
        {2147483647.5, std::nullopt, std::nullopt},
        {-2147483648.5, -2147483648, std::nullopt},
        {1e300, std::nullopt, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shell::ToInt32(c.value), c.as32) << c.value;
        EXPECT_EQ(shell::ToInt16(c.value), c.as16) << c.value;
    }
    EXPECT_EQ(shell::RoundHalfEven(4.5), 4.0);
    EXPECT_EQ(shell::RoundHalfEven(5.5), 6.0);
    EXPECT_EQ(shell::RoundHalfEven(-0.5), 0.0);
}

// The report writes its numbers through the engine with the marks of NumberMarksOf, the screens
// through the texts above: both must read the same in every language, the numbers that are no
// numbers included.
TEST(NumberMarksOf, GiveTheReportTheScreensTexts) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const QLocale* locale : {&english, &german, &french}) {
        const text::NumberMarks marks = shell::NumberMarksOf(*locale);
        for (const double v : {1234567.891, -0.004, 2.5e-7, infinity, -infinity, nan}) {
            EXPECT_EQ(text::SignedTwoDecimal(v, marks), shell::SignedTwoDecimal(v, *locale).toStdString())
                << v;
            EXPECT_EQ(text::GeneralNumber(v, marks), shell::GeneralNumber(v, *locale).toStdString()) << v;
            EXPECT_EQ(text::StandardNumber(v, marks), shell::StandardNumber(v, *locale).toStdString()) << v;
            EXPECT_EQ(text::ScientificNumber(v, marks), shell::ScientificNumber(v, *locale).toStdString())
                << v;
        }
    }
}

} // namespace

// A number where room is short: the designed form while it fits, then scientific form with
// fewer and fewer digits, each rounded; never a text cut short. Room is counted in characters.
struct FitCase {
    const char* name;
    std::function<QString(double, const QLocale&)> designed;
    double value;
    int room;
    const char* cText;
    const char* germanText;
};

class FittingNumbers : public ::testing::TestWithParam<FitCase> {};

TEST_P(FittingNumbers, ShortestFormThatFitsInBothLocales) {
    const FitCase& c = GetParam();
    const auto fits = [&](const QString& text) { return text.size() <= c.room; };
    const QLocale cLocale = QLocale::c();
    EXPECT_EQ(shell::FittingNumber(c.value, c.designed, fits, cLocale).toStdString(), c.cText)
        << c.name << " of " << c.value << " in " << c.room;
    EXPECT_EQ(shell::FittingNumber(c.value, c.designed, fits, german).toStdString(), c.germanText)
        << c.name << " of " << c.value << " in " << c.room;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FittingNumbers,
    ::testing::Values(
        // The diverging run of large.net: "Total SSE: 48,6...,638,622,208.00" before.
        FitCase{"standard", standard, 48638622208.0, 40, "48,638,622,208.00", "48.638.622.208,00"},
        FitCase{"standard", standard, 48638622208.0, 17, "48,638,622,208.00", "48.638.622.208,00"},
        FitCase{"standard", standard, 48638622208.0, 16, "4.86E+10", "4,86E+10"},
        FitCase{"standard", standard, 4.8638622208e19, 12, "4.86E+19", "4,86E+19"},
        FitCase{"standard", standard, 4.8638622208e19, 7, "4.9E+19", "4,9E+19"},
        FitCase{"standard", standard, 4.8638622208e19, 5, "5E+19", "5E+19"},
        // No room even for one digit: the whole shortest text, not a piece of one.
        FitCase{"standard", standard, 4.8638622208e19, 2, "5E+19", "5E+19"},
        // Rounding carries into the exponent.
        FitCase{"standard", standard, 9.996e25, 8, "1.00E+26", "1,00E+26"},
        FitCase{"standard", standard, 9.96e25, 7, "1.0E+26", "1,0E+26"},
        FitCase{"standard", standard, -2.345e12, 9, "-2.35E+12", "-2,35E+12"},
        FitCase{"standard", standard, -2.345e12, 8, "-2.3E+12", "-2,3E+12"},
        FitCase{"standard", standard, 0.5, 4, "0.50", "0,50"},
        FitCase{"standard", standard, 0.0, 3, "0E+00", "0E+00"},
        // A designed scientific form only loses digits.
        FitCase{"scientific", scientific, -1.234e-5, 9, "-1.23E-05", "-1,23E-05"},
        FitCase{"scientific", scientific, -1.234e-5, 8, "-1.2E-05", "-1,2E-05"},
        // An axis label as the chart designs it: fixed, with grouping.
        FitCase{"axis", [](double v, const QLocale& l) { return l.toString(v, 'f', 1); }, 2.5e7, 20,
                "25000000.0", "25.000.000,0"},
        FitCase{"axis", [](double v, const QLocale& l) { return l.toString(v, 'f', 1); }, 2.5e7, 10,
                "25000000.0", "2,50E+07"},
        // Not a number: the designed text, whatever the room.
        FitCase{"standard", standard, infinity, 1, "inf", "inf"}));

// The readouts' six digits are the engine's writer (which the page calls too), and they are what
// Qt's 'g' form with six digits wrote before: the same text in every region for values of every
// size, the ties of the sixth digit, minus zero and the words of the infinities included.
TEST(SixDigits, AreWhatQtsGeneralFormWrites) {
    std::mt19937_64 draw(20261214);
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.5,
                                  -1234.5678,
                                  1234567.0,
                                  999999.5,
                                  999999.4,
                                  0.0000123456,
                                  0.000123456,
                                  1.5e-7,
                                  2.5e-7,
                                  48171438866624.25,
                                  1e308,
                                  -2.11272281959783e+61,
                                  123456.5,
                                  100000.0,
                                  1e21,
                                  5e-324,
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    for (int n = 0; n < 3000; ++n) {
        const double mantissa = std::uniform_real_distribution<double>(-10.0, 10.0)(draw);
        values.push_back(std::ldexp(mantissa, std::uniform_int_distribution<int>(-40, 70)(draw)));
        // Six digits and a half, exactly: the ties of the sixth digit.
        values.push_back(std::uniform_int_distribution<int>(100000, 999999)(draw) + 0.5);
    }
    for (const QLocale& locale :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
          QLocale(QLocale::French, QLocale::France)})
        for (const double v : values) {
            ASSERT_EQ(shell::SixDigits(v, locale), locale.toString(v, 'g', 6))
                << locale.name().toStdString() << " " << v;
            // The boxes' fixed form is the engine's too, as Qt's wrote it before.
            if (std::isfinite(v)) {
                ASSERT_EQ(shell::FixedNumber(v, 4, locale),
                          QString::number(v, 'f', 4).replace(QLatin1Char('.'), locale.decimalPoint()))
                    << v;
            }
        }
}

// The three digits a sentence says (a rate bound) are the engine's writer, which the page calls
// too, and they are what Qt's 'g' form with three digits read back and written in the general
// form gave before: ties of the third digit and every size of value in every region.
TEST(ReadableNumber, IsWhatQtsThreeDigitsGave) {
    std::mt19937_64 draw(20261215);
    std::vector<double> values = {0.0,   -0.0,     2.0 / 30, 2.0 / 64, -2.0 / 64, 2.0 / 3,
                                  99.95, 123456.5, 1e-7,     1e20,     1.125,     0.0625};
    for (int n = 0; n < 3000; ++n) {
        const double mantissa = std::uniform_real_distribution<double>(-10.0, 10.0)(draw);
        values.push_back(std::ldexp(mantissa, std::uniform_int_distribution<int>(-60, 80)(draw)));
        // Three digits and a half, exactly: the ties of the third digit.
        values.push_back(std::uniform_int_distribution<int>(100, 999)(draw) + 0.5);
    }
    for (const QLocale& locale :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
          QLocale(QLocale::French, QLocale::France)})
        for (const double v : values) {
            ASSERT_EQ(shell::ReadableNumber(v, locale),
                      shell::GeneralNumber(QString::number(v, 'g', 3).toDouble(), locale))
                << locale.name().toStdString() << " " << v;
        }
}
