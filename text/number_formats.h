// The number texts of the report and the screens, in standard C++ so that every front end writes
// the same bytes. They imitate the designed number formats; the marks a region uses (decimal
// point, thousands separator, the words for the infinities and for not-a-number) come from the
// caller, and nothing here reads the process locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace text {

// What a region writes around the digits. UTF-8 text; a mark may be more than one byte.
struct NumberMarks {
    std::string decimalPoint = ".";
    std::string groupSeparator = ",";
    std::string infinity = "inf";
    std::string negativeInfinity = "-inf";
    std::string notANumber = "nan";
};

// "+###.00;-###.00": 0.5 -> +.50, 0 -> +.00, -0.25 -> -.25, 1234.5 -> +1234.50
std::string SignedTwoDecimal(double value, const NumberMarks& marks);
// Bare digits, a minus sign for negatives: 7 -> 7
std::string PlainInteger(long long value);
// Shortest text, at most 15 significant digits, exponent form when too large or small:
// 0.1 -> 0.1, 12 -> 12, 1e20 -> 1E+20. No thousands separators.
std::string GeneralNumber(double value, const NumberMarks& marks);
// A number said in a sentence rather than written for reading back: three significant digits,
// rounded half away from zero, in GeneralNumber's form (2 / 30 -> 0.0667, 0.03125 -> 0.0313).
std::string ReadableNumber(double value, const NumberMarks& marks);
// "Standard": thousands separators, two decimals: 1500 -> 1,500.00
std::string StandardNumber(double value, const NumberMarks& marks);
// "Scientific": 0.012345 -> 1.23E-02, 0 -> 0.00E+00
std::string ScientificNumber(double value, const NumberMarks& marks);
// Scientific form with `significant` digits (1 to 17): (48638622208, 3) -> 4.86E+10,
// (48638622208, 1) -> 5E+10. ScientificNumber is this with three.
std::string ScientificDigits(double value, int significant, const NumberMarks& marks);
// Six significant digits, the readouts' form (the weight view, the exploring screen, the SSE
// curve's cursor): fixed with thousands separators for exponents from -5 to 5, trailing zeros
// dropped (1234.5 -> 1,234.5, 0.000123 -> 0.000123), else the mantissa and an exponent
// of at least two digits (1.5E-07, 1.23457E+06), as Qt's 'g' form writes them in these regions.
std::string SixDigits(double value, const NumberMarks& marks);

// A number written into a box for the student to edit: exactly `decimals` decimals (0 to 17),
// rounded half away from zero from the exact value, the region's decimal point, no thousands
// separators: (0.1, 2) -> 0.10, (0.03125, 4) -> 0.0313.
std::string FixedNumber(double value, int decimals, const NumberMarks& marks);

// Nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4): how a number typed into a box for a
// count is read.
double RoundHalfEven(double value);
// Rounded as above; nothing when the result does not fit the type.
std::optional<std::int32_t> ToInt32(double value);
std::optional<std::int16_t> ToInt16(double value);

// The decimal digits the scientific and general texts round from, as printf writes them in the C locale: the
// value correctly rounded to `decimals` places after the point ("%.*f") or to `decimals` places
// after the first significant digit ("%.*e"), with a point and (scientific) "e+XX". Exposed so
// that a test can hold them against the standard library's writer where it has one.
std::string FixedDigitsText(double value, int decimals);
std::string ScientificDigitsText(double value, int decimals);

} // namespace text
