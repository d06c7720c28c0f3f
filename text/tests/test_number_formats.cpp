// The engine's number texts: the digits they round from against the standard library's own
// writer, on a table of values and on many drawn ones, and the formats with a region's marks.
#include "number_formats.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// Values where a wrong digit would show: exact halves at every place the texts round, values a
// hair either side of them, the ends of the range, subnormals, and long runs of nines.
std::vector<double> TableOfValues() {
    std::vector<double> values = {0.0,
                                  0.5,
                                  0.125,
                                  0.375,
                                  2.5,
                                  0.005,
                                  0.015,
                                  0.025,
                                  0.995,
                                  99.995,
                                  1.0 / 3.0,
                                  2.0 / 3.0,
                                  0.1,
                                  0.2,
                                  0.3,
                                  0.30000000000000004,
                                  1e-5,
                                  2.5e-7,
                                  9.995,
                                  9.9999999999999995,
                                  999999999999999.9,
                                  123456789012345.0,
                                  1e15,
                                  1e22,
                                  1e23,
                                  48638622208.0,
                                  1.5e300,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::epsilon(),
                                  4.35,
                                  1234567.891,
                                  0.045,
                                  1e-300};
    for (const double v : std::vector<double>(values)) {
        values.push_back(std::nextafter(v, 0.0));
        if (v < std::numeric_limits<double>::max())
            values.push_back(std::nextafter(v, std::numeric_limits<double>::infinity()));
    }
    return values;
}

// Bit patterns of every exponent, and the decimals a teacher types (k / 1000).
std::vector<double> DrawnValues() {
    std::mt19937_64 draw(20261213);
    std::vector<double> values;
    while (values.size() < 20000) {
        const std::uint64_t bits = draw();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v)) values.push_back(std::fabs(v));
    }
    for (int k = 0; k <= 20000; ++k) {
        values.push_back(k / 1000.0);
        values.push_back(k / 1000.0 + 0.005); // halves of a hundredth, or a hair beside them
        // Two statements: the order in which a call's arguments draw is each compiler's own, and
        // the values must be the same wherever the digest below is checked.
        const double mantissa = static_cast<double>(draw() >> 11);
        values.push_back(std::ldexp(mantissa, static_cast<int>(draw() % 120) - 60));
    }
    return values;
}

// Every text the engine rounds digits for, of v and of -v, tab-separated: what the table of
// digits written on this machine holds for v.
std::string EngineTexts(double v) {
    std::string line;
    for (const double signedValue : {v, -v}) {
        for (const std::string& text :
             {text::FixedDigitsText(signedValue, 80), text::FixedDigitsText(signedValue, 2),
              text::ScientificDigitsText(signedValue, 60), text::ScientificDigitsText(signedValue, 14),
              text::SignedTwoDecimal(signedValue, {})})
            line += "\t" + text;
    }
    return line;
}

// The digits come from the C library's printf, which is another one under WebAssembly (musl)
// than here (glibc): the table of values, written here once (each value as a hexadecimal float,
// then its texts), must come out in the same bytes wherever the engine is built.
TEST(EngineDigits, AreTheTableWrittenOnTheDesktop) {
    std::ifstream in(MNEMRA_TEST_DATA "/engine_digits.txt", std::ios::binary);
    ASSERT_TRUE(in) << "engine_digits.txt";
    std::size_t lines = 0;
    for (std::string line; std::getline(in, line); ++lines) {
        const std::size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        const double v = std::strtod(line.substr(0, tab).c_str(), nullptr);
        ASSERT_EQ(EngineTexts(v), line.substr(tab)) << line.substr(0, tab);
    }
    EXPECT_EQ(lines, TableOfValues().size());
}

const std::uint64_t DrawnDigest = 14107116552104407555u;

// The drawn values are too many for a file: their texts are checked through one FNV-1a digest,
// recorded on the desktop, where the test above and the one against the standard writer hold.
TEST(EngineDigits, OfTheDrawnValuesHaveTheDigestRecordedOnTheDesktop) {
    std::uint64_t digest = 14695981039346656037u;
    for (const double v : DrawnValues())
        for (const unsigned char c : EngineTexts(v))
            digest = (digest ^ c) * 1099511628211u;
    EXPECT_EQ(digest, DrawnDigest);
}

#if defined(__cpp_lib_to_chars)
std::string ToChars(double value, std::chars_format format, int precision) {
    char buffer[1200];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return std::string(buffer, result.ptr);
}

// How the two-decimal texts were written before: 80 decimals from std::to_chars, rounded half
// away from zero at the second.
std::string FormerSignedTwoDecimal(double value) {
    const std::string fixed = ToChars(std::fabs(value), std::chars_format::fixed, 80);
    std::size_t point = fixed.find('.');
    std::string digits = fixed.substr(0, point) + fixed.substr(point + 1);
    const bool up = digits[point + 2] >= '5';
    digits.resize(point + 2);
    if (up) {
        int i = static_cast<int>(point) + 1;
        for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i)
            digits[static_cast<std::size_t>(i)] = '0';
        if (i < 0) {
            digits.insert(0, "1");
            ++point;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    std::string integer = digits.substr(0, point);
    const std::string decimals = digits.substr(point, 2);
    integer.erase(0, integer.find_first_not_of('0'));
    const bool negative = value < 0 && !(integer.empty() && decimals == "00");
    return (negative ? "-" : "+") + integer + "." + decimals;
}

// What the report and the screens wrote before: std::to_chars at these precisions. Where the
// standard library has no floating-point to_chars (libc++ 14) the test has no oracle to ask.
TEST(EngineDigits, AreTheStandardWritersDigitsAtEveryPrecisionTheTextsUse) {
    for (const auto& values : {TableOfValues(), DrawnValues()}) {
        for (const double v : values) {
            for (const double signedValue : {v, -v}) {
                ASSERT_EQ(text::FixedDigitsText(signedValue, 80),
                          ToChars(signedValue, std::chars_format::fixed, 80))
                    << signedValue;
                ASSERT_EQ(text::FixedDigitsText(signedValue, 2),
                          ToChars(signedValue, std::chars_format::fixed, 2))
                    << signedValue;
                ASSERT_EQ(text::ScientificDigitsText(signedValue, 60),
                          ToChars(signedValue, std::chars_format::scientific, 60))
                    << signedValue;
                ASSERT_EQ(text::ScientificDigitsText(signedValue, 14),
                          ToChars(signedValue, std::chars_format::scientific, 14))
                    << signedValue;
                ASSERT_EQ(text::SignedTwoDecimal(signedValue, {}), FormerSignedTwoDecimal(signedValue))
                    << signedValue;
            }
        }
    }
}
#endif

const text::NumberMarks English{};
// A region whose marks are more than one byte: the point U+066B and the group U+202F.
const text::NumberMarks Wide{"\u066b", "\u202f", "\u221e", "-\u221e", "NaN"};

struct FormatCase {
    const char* name;
    std::string (*format)(double, const text::NumberMarks&);
    double value;
    const char* english;
    const char* wide;
};

std::string Scientific1(double v, const text::NumberMarks& m) {
    return text::ScientificDigits(v, 1, m);
}

class Formats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Formats, PutTheCallersMarksAroundTheDigits) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(c.format(c.value, English), c.english) << c.name << " of " << c.value;
    EXPECT_EQ(c.format(c.value, Wide), c.wide) << c.name << " of " << c.value;
}

const double Infinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Table, Formats,
    ::testing::Values(FormatCase{"signed", text::SignedTwoDecimal, -0.001, "+.00", "+\u066b00"},
                      FormatCase{"signed", text::SignedTwoDecimal, 0.125, "+.13", "+\u066b13"},
                      FormatCase{"signed", text::SignedTwoDecimal, -99.995, "-100.00", "-100\u066b00"},
                      FormatCase{"signed", text::SignedTwoDecimal, -Infinity, "-inf", "-\u221e"},
                      FormatCase{"general", text::GeneralNumber, 1.0 / 3.0, "0.333333333333333",
                                 "0\u066b333333333333333"},
                      FormatCase{"general", text::GeneralNumber, -2.5e-7, "-2.5E-07", "-2\u066b5E-07"},
                      FormatCase{"general", text::GeneralNumber, 1e15, "1E+15", "1E+15"},
                      FormatCase{"general", text::GeneralNumber, std::nan(""), "nan", "NaN"},
                      FormatCase{"standard", text::StandardNumber, 1234567.891, "1,234,567.89",
                                 "1\u202f234\u202f567\u066b89"},
                      FormatCase{"standard", text::StandardNumber, 999.999, "1,000.00", "1\u202f000\u066b00"},
                      FormatCase{"standard", text::StandardNumber, -0.004, "0.00", "0\u066b00"},
                      FormatCase{"scientific", text::ScientificNumber, 9.996, "1.00E+01", "1\u066b00E+01"},
                      FormatCase{"scientific", text::ScientificNumber, 0.0, "0.00E+00", "0\u066b00E+00"},
                      FormatCase{"scientific", text::ScientificNumber, 5e-324, "4.94E-324", "4\u066b94E-324"},
                      FormatCase{"scientific", text::ScientificNumber, Infinity, "inf", "\u221e"},
                      FormatCase{"scientific 1", Scientific1, 48638622208.0, "5E+10", "5E+10"}));

TEST(PlainInteger, WritesBareDigits) {
    EXPECT_EQ(text::PlainInteger(0), "0");
    EXPECT_EQ(text::PlainInteger(-3), "-3");
    EXPECT_EQ(text::PlainInteger(std::numeric_limits<long long>::min()), "-9223372036854775808");
}

} // namespace

namespace {

// One line of the golden table both front ends' tests read (data/number_texts.tsv).
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

double GoldenValue(const std::string& text) {
    if (text == "inf") return std::numeric_limits<double>::infinity();
    if (text == "-inf") return -std::numeric_limits<double>::infinity();
    if (text == "nan") return std::numeric_limits<double>::quiet_NaN();
    return std::strtod(text.c_str(), nullptr);
}

} // namespace

// The table the page's tests read too, through the engine's WebAssembly module: the ties at the
// 15th digit that printf rounds to even, the values whose whole digits run far beyond 1e21, the
// infinities, not-a-number and minus zero, in each region's marks.
TEST(GoldenNumberTexts, AreWhatEveryFormWrites) {
    std::ifstream in(MNEMRA_TEST_DATA "/number_texts.tsv", std::ios::binary);
    ASSERT_TRUE(in) << "number_texts.tsv is missing";
    std::map<std::string, text::NumberMarks> marks;
    int rows = 0;
    std::string line;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = Fields(line);
        if (f[0] == "marks" && f.size() == 7) {
            marks[f[1]] = text::NumberMarks{f[2], f[3], f[4], f[5], f[6]};
        } else if (f[0] == "text" && f.size() == 5) {
            ASSERT_TRUE(marks.count(f[2])) << line;
            const text::NumberMarks& m = marks[f[2]];
            const double v = GoldenValue(f[3]);
            const std::string& form = f[1];
            std::string written;
            if (form == "general")
                written = text::GeneralNumber(v, m);
            else if (form == "standard")
                written = text::StandardNumber(v, m);
            else if (form == "scientific")
                written = text::ScientificNumber(v, m);
            else if (form == "signed")
                written = text::SignedTwoDecimal(v, m);
            else if (form == "six")
                written = text::SixDigits(v, m);
            else if (form == "fixed4")
                written = text::FixedNumber(v, 4, m);
            else if (form == "readable")
                written = text::ReadableNumber(v, m);
            else
                FAIL() << "no such form: " << line;
            EXPECT_EQ(written, f[4]) << form << " " << f[2] << " " << f[3];
            ++rows;
        }
    }
    EXPECT_GT(rows, 600);
    EXPECT_EQ(marks.size(), 3u);
}
