// The one number writer and reader of the files the program writes: the shortest text that reads
// back to the same double, the same bytes on every build (native, ARM, WebAssembly) and under any
// locale, and the reading of such texts back to the same double.
#include "shortest_double.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <locale.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using mnemra::ReadDouble;
using mnemra::ReadDoubleInCLocale;
using mnemra::ShortestDouble;

namespace {

// Whether this build's standard library writes doubles itself, so that every text here can be
// held to it as well.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
constexpr bool HaveToChars = true;
std::string ToChars(double v) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
}
#else
constexpr bool HaveToChars = false;
std::string ToChars(double) {
    return {};
}
#endif

double FromBits(std::uint64_t bits) {
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

struct Case {
    const char* what;
    double value;
    const char* text;
};

constexpr double Max = std::numeric_limits<double>::max();
constexpr double Inf = std::numeric_limits<double>::infinity();

// clang-format off
const Case Cases[] = {
    {"zero",                                   0.0,                     "0"},
    {"negative zero",                          -0.0,                    "-0"},
    {"a sum that is not 0.3",                  0.1 + 0.2,               "0.30000000000000004"},
    {"a short fraction",                       0.1,                     "0.1"},
    {"a third",                                1.0 / 3,                 "0.3333333333333333"},
    {"a negative third",                       -1.0 / 3,                "-0.3333333333333333"},
    {"the smallest subnormal",                 5e-324,                  "5e-324"},
    {"the largest subnormal",                  FromBits(0x000fffffffffffff), "2.225073858507201e-308"},
    {"the smallest normal",                    std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
    {"the largest double",                     Max,                     "1.7976931348623157e+308"},
    {"the most negative double",               -Max,                    "-1.7976931348623157e+308"},
    {"the largest power of two",               0x1p1023,                "8.98846567431158e+307"},
    {"infinity",                               Inf,                     "inf"},
    {"negative infinity",                      -Inf,                    "-inf"},
    {"not a number",                           std::numeric_limits<double>::quiet_NaN(), "nan"},
    {"not a number with its sign bit",         -std::numeric_limits<double>::quiet_NaN(), "-nan"},
    {"one",                                    1.0,                     "1"},
    {"ten thousand: fixed and exponent as long, fixed wins", 1e4,       "10000"},
    {"a hundred thousand: the exponent is shorter", 1e5,                "1e+05"},
    {"six digits",                             123456.0,                "123456"},
    {"1e15",                                   1e15,                    "1e+15"},
    {"2^53",                                   0x1p53,                  "9007199254740992"},
    {"2^53 + 2",                               0x1p53 + 2,              "9007199254740994"},
    {"2^63",                                   0x1p63,                  "9223372036854775808"},
    {"21 digits fixed: the double's own digits, not zeros", 123456789012345680000.0, "123456789012345683968"},
    {"22 digits fixed: as long as the exponent form", 1.2345678901234568e21, "1234567890123456774144"},
    {"23 digits: the exponent form is shorter", 1.2345678901234568e22, "1.2345678901234568e+22"},
    {"2^70 fixed",                             0x1p70,                  "1180591620717411303424"},
    {"1e21",                                   1e21,                    "1e+21"},
    {"1e22, the last power of ten that is exact", 1e22,                 "1e+22"},
    {"1e23, not exact",                        1e23,                    "1e+23"},
    {"the double below 1e23",                  9.999999999999997e22,    "9.999999999999997e+22"},
    {"the double above 1e23",                  1.0000000000000001e23,   "1.0000000000000001e+23"},
    {"1e100",                                  1e100,                   "1e+100"},
    {"1e-100",                                 1e-100,                  "1e-100"},
    {"a three-digit exponent with digits",     -1.5e300,                "-1.5e+300"},
    {"one thousandth: fixed and exponent as long, fixed wins", 0.001,   "0.001"},
    {"1e-4: the exponent form is shorter",     1e-4,                    "1e-04"},
    {"1e-5: the exponent is shorter",          1e-5,                    "1e-05"},
    {"three digits at 1e-4, a tie",            0.000123,                "0.000123"},
    {"three digits at 1e-5",                   0.0000123,               "1.23e-05"},
    {"1e-7",                                   1e-7,                    "1e-07"},
    {"a negative small number",                -1.5e-10,                "-1.5e-10"},
    {"digits on both sides of the point",      1234.5678,               "1234.5678"},
    {"a quarter past 2^50: halfway, to the even digit", 0x1p50 + 0.25, "1125899906842624.2"},
    {"three quarters past 2^50: halfway, to the even digit", 0x1p50 + 0.75, "1125899906842624.8"},
    {"2^-1017: the nearest 16 digits do not read back, the next above do", 0x1p-1017, "7.120236347223045e-307"},
    {"2^-957, the same",                       0x1p-957,                "8.209073602596753e-289"},
    {"a seventeen-digit number",               0.1 + 0.7,               "0.7999999999999999"},
    {"2/3",                                    2.0 / 3,                 "0.6666666666666666"},
    {"the largest odd integer in a double",    0x1p53 - 1,              "9007199254740991"},
};
// clang-format on

void ExpectTexts(const char* where) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(where) + ": " + c.what);
        EXPECT_EQ(ShortestDouble(c.value), c.text);
        if (HaveToChars) {
            EXPECT_EQ(ToChars(c.value), c.text) << "the table itself is wrong";
        }
        if (std::isfinite(c.value)) {
            const std::string_view text = c.text;
            // The loader reads a number without its sign through the same reader.
            EXPECT_EQ(std::signbit(ReadDouble(text)), std::signbit(c.value));
            EXPECT_EQ(ReadDouble(text), c.value);
            EXPECT_EQ(ReadDoubleInCLocale(text), c.value);
        }
    }
}

TEST(ShortestDouble, TrickyNumbersHaveTheirShortestText) {
    ExpectTexts("C locale");
    std::string appended = "x";
    mnemra::AppendShortestDouble(appended, 0.5);
    mnemra::AppendShortestDouble(appended, -2e-300);
    EXPECT_EQ(appended, "x0.5-2e-300");
}

// The table written by the standard library of the native build, checked against it there, so that
// a build without floating-point to_chars (WebAssembly's libc++ 14) is held to the same bytes.
TEST(ShortestDouble, StoredTableOfNumbersGivesTheSameBytes) {
    std::ifstream in(MNEMRA_SHORTEST_DOUBLES);
    ASSERT_TRUE(in) << MNEMRA_SHORTEST_DOUBLES;
    std::string line;
    int rows = 0, wrong = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string hex, text;
        fields >> hex >> text;
        std::uint64_t bits = 0;
        ASSERT_EQ(std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16).ec, std::errc{}) << line;
        const double v = FromBits(bits);
        ++rows;
        const std::string written = ShortestDouble(v);
        const bool same = written == text && ReadDouble(text) == v && ReadDoubleInCLocale(text) == v &&
                          (!HaveToChars || ToChars(v) == text);
        if (!same && ++wrong <= 10)
            ADD_FAILURE() << line << ": written " << written << ", to_chars " << ToChars(v);
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(rows, 5000) << "the table was not read whole";
}

// Random doubles of every magnitude, and many near 1 where the results of training lie, against the
// standard library's writer and reader; where it has none, the stored table above holds the build.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
TEST(ShortestDouble, RandomDoublesMatchTheStandardLibrary) {
    std::mt19937_64 bits(0x5eed);
    int wrong = 0;
    for (int i = 0; i < 300000; ++i) {
        std::uint64_t b = bits();
        if (i % 2 == 1) b = (b & 0x800fffffffffffffULL) | (std::uint64_t(1023 - 40 + int(bits() % 80)) << 52);
        if (i % 3 == 0) b &= ~((std::uint64_t(1) << (4 * int(bits() % 13))) - 1); // fewer digits
        const double v = FromBits(b);
        const std::string expected = ToChars(v);
        const std::string written = ShortestDouble(v);
        bool same = written == expected;
        if (std::isfinite(v)) {
            double parsed = 0;
            std::from_chars(expected.data(), expected.data() + expected.size(), parsed);
            same = same && ReadDoubleInCLocale(expected) == parsed && ReadDouble(expected) == parsed;
        }
        if (!same && ++wrong <= 10)
            ADD_FAILURE() << std::hexfloat << v << ": " << written << " against " << expected;
    }
    EXPECT_EQ(wrong, 0);
}
#endif

// Texts the loader meets that are no one's shortest text: more digits than a double holds, halfway
// cases, and numbers too large or too small, read as from_chars (or, out of its range, strtod) does.
TEST(ShortestDouble, ReadingRoundsToNearestEven) {
    struct Read {
        const char* text;
        double value;
    };
    // clang-format off
    const Read reads[] = {
        {"9007199254740993", 0x1p53},                       // halfway: to the even significand
        {"9007199254740995", 0x1p53 + 4},
        {"9007199254740993.0000000000000001", 0x1p53 + 2},  // past halfway
        {"0.1000000000000000055511151231257827", 0.1},
        {"2.4703282292062328e-324", 5e-324},                // just past half the smallest subnormal
        {"2.4703282292062327e-324", 0.0},                   // just below: underflows to zero
        {"1e-400", 0.0},
        {"1e400", Inf},
        {"1.7976931348623158e308", Max},                    // rounds down to the largest double
        {"1.7976931348623159e308", Inf},                    // past halfway to the next power: too large
        {"000123.4500e-2", 1.2345},
        {"7.", 7.0},
        {".5", 0.5},
        {"-0.0", -0.0},
    };
    // clang-format on
    for (const Read& r : reads) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(ReadDouble(r.text), r.value);
        EXPECT_EQ(ReadDoubleInCLocale(r.text), r.value);
        EXPECT_EQ(std::signbit(ReadDouble(r.text)), std::signbit(r.value));
    }
    // A long text, past any small buffer.
    const std::string longText = "0." + std::string(200, '0') + "1e200";
    EXPECT_EQ(ReadDoubleInCLocale(longText), 0.1);
    EXPECT_EQ(ReadDouble(longText), 0.1);
}

// Qt sets the student's locale for the whole process, and a German or French one writes a comma
// for the decimal point in printf and reads one in strtod. The texts must not change, and the
// reader must still read a point. The locale comes from the test's own localedef run (LOCPATH).
TEST(ShortestDouble, CommaLocaleChangesNothing) {
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "no German locale under LOCPATH";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5") << "the locale does not use a comma: this test would prove nothing";
    ExpectTexts("German locale for the process");
    std::setlocale(LC_ALL, previous.c_str());

    // The same through a locale of this thread alone, which the writer must restore.
    const locale_t german = ::newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    ASSERT_NE(german, static_cast<locale_t>(nullptr));
    const locale_t before = ::uselocale(german);
    ExpectTexts("German locale for this thread");
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5") << "the writer did not give this thread its locale back";
    ::uselocale(before);
    ::freelocale(german);
}

} // namespace

namespace {

// Small whole numbers take a short way round the search: the same digits; larger ones are the
// search's, which writes 100000 in the exponent form.
TEST(ShortestDouble, SmallWholeNumbersAreTheirDigits) {
    for (int i = -9999; i <= 9999; ++i)
        ASSERT_EQ(ShortestDouble(i), std::to_string(i)) << i;
    EXPECT_EQ(ShortestDouble(10000), "10000");
    EXPECT_EQ(ShortestDouble(100000), "1e+05");
    EXPECT_EQ(ShortestDouble(-200000), "-2e+05");
    EXPECT_EQ(ShortestDouble(12345), "12345");
    EXPECT_EQ(ShortestDouble(9999.5), "9999.5");
    EXPECT_EQ(ShortestDouble(-0.0), "-0");
    if (HaveToChars) {
        for (int i = -30000; i <= 30000; ++i)
            ASSERT_EQ(ShortestDouble(i), ToChars(i)) << i;
    }
}

} // namespace
