#include "number_formats.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

namespace text {

namespace {

// printf's digits are exact and correctly rounded on every C library the program is built with
// (glibc here, musl under WebAssembly, where the standard library has no floating-point
// to_chars). Only its decimal point follows the process locale, which a Qt program sets from the
// region: whatever bytes stand between the digits are read back as the C locale's point.
std::string Printed(const char* format, int decimals, double value) {
    std::string out(512, '\0');
    int n = std::snprintf(out.data(), out.size(), format, decimals, value);
    if (n >= static_cast<int>(out.size())) {
        out.resize(static_cast<std::size_t>(n) + 1);
        n = std::snprintf(out.data(), out.size(), format, decimals, value);
    }
    out.resize(static_cast<std::size_t>(std::max(n, 0)));
    std::string text;
    text.reserve(out.size());
    bool inPoint = false;
    for (const char c : out) {
        const bool kept = (c >= '0' && c <= '9') || c == '-' || c == '+' || c == 'e';
        if (kept) {
            text += c;
        } else if (!inPoint) {
            text += '.';
        }
        inPoint = !kept;
    }
    return text;
}

} // namespace

std::string FixedDigitsText(double value, int decimals) {
    return Printed("%.*f", decimals, value);
}

std::string ScientificDigitsText(double value, int decimals) {
    return Printed("%.*e", decimals, value);
}

namespace {

// Decimal digits to round: a digit string and the position of the decimal point within it.
struct Digits {
    std::string digits; // no sign, no point, no leading zeros beyond what the value needs
    int pointAt = 0;    // digits[0 .. pointAt) is the integer part
};

// Keeps `keep` digits, rounding half away from zero (a digit of 5 or more after them rounds up);
// a carry out of the first digit grows the string by one and moves the point.
void RoundDigits(Digits& d, std::size_t keep) {
    if (d.digits.size() <= keep) {
        d.digits.append(keep - d.digits.size(), '0');
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (!up) return;
    int i = static_cast<int>(keep) - 1;
    for (; i >= 0; --i) {
        if (d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
            break;
        }
    }
    if (i < 0) {
        d.digits.insert(d.digits.begin(), '1');
        ++d.pointAt;
    }
}

// |value| in hundredths, rounded half away from zero, from the binary value itself: the value
// is m x 2^e with m below 2^53, so 100 m fits 64 bits. Nothing when the hundredths do not fit.
// Rounding the exact value once gives what rounding its 80 decimals did: no double of 0.005 or
// more lies within 1e-80 of a half without being one.
std::optional<std::uint64_t> Hundredths(double magnitude) {
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent); // [0.5, 1) x 2^exponent
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int e = exponent - 53;
    if (e >= 0) {
        if (exponent > 57) return std::nullopt;
        return (m << e) * 100;
    }
    const int k = -e;
    if (k >= 62) return 0; // below a quarter of a hundredth
    const std::uint64_t scaled = m * 100;
    const std::uint64_t below = scaled & ((std::uint64_t{1} << k) - 1);
    return (scaled >> k) + (below >= (std::uint64_t{1} << (k - 1)) ? 1 : 0);
}

// Integer digits and exactly two decimals of |value|, rounded half away from zero.
void TwoDecimals(double value, std::string& integer, std::string& decimals) {
    if (const auto hundredths = Hundredths(std::fabs(value))) {
        integer = *hundredths >= 100 ? std::to_string(*hundredths / 100) : std::string();
        const auto cents = static_cast<char>(*hundredths % 100);
        decimals = {static_cast<char>('0' + cents / 10), static_cast<char>('0' + cents % 10)};
        return;
    }
    // Beyond 2^57 the value is a whole number: its exact digits, and two zeros.
    integer = FixedDigitsText(std::fabs(value), 0);
    decimals = "00";
}

bool RoundsToZero(const std::string& integer, const std::string& decimals) {
    return integer.empty() && decimals == "00";
}

std::string Grouped(const std::string& integer, const std::string& separator) {
    std::string text;
    const std::size_t n = integer.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) text += separator;
        text += integer[i];
    }
    return text;
}

std::string NotFinite(double value, const NumberMarks& marks) {
    if (std::isnan(value)) return marks.notANumber;
    return value < 0 ? marks.negativeInfinity : marks.infinity;
}

// "E+05", "E-12", "E+300": at least two digits.
std::string ExponentText(int exponent) {
    const int magnitude = std::abs(exponent);
    return std::string("E") + (exponent < 0 ? '-' : '+') + (magnitude < 10 ? "0" : "") +
           std::to_string(magnitude);
}

// The first `keep` significant digits of magnitude, rounded half away from zero from its exact
// digits, and the exponent of the first ("0" x keep and 0 for zero).
int SignificantDigits(double magnitude, std::size_t keep, std::string& digits) {
    digits.assign(keep, '0');
    if (magnitude == 0.0) return 0;
    const std::string sci = ScientificDigitsText(magnitude, 60);
    const auto e = sci.find('e');
    int exponent = std::atoi(sci.c_str() + e + 1);
    Digits d;
    d.digits = sci.substr(0, 1) + sci.substr(2, e - 2);
    d.pointAt = 1;
    RoundDigits(d, keep);
    if (d.pointAt == 2) { // 9.995 became 10.0
        ++exponent;
        d.digits.resize(keep);
    }
    digits = d.digits;
    return exponent;
}

} // namespace

// A value that rounds to zero is written "+.00", never "-.00": the minus sign would claim a
// negative amount that the two decimals cannot show.
std::string SignedTwoDecimal(double value, const NumberMarks& marks) {
    if (!std::isfinite(value)) return NotFinite(value, marks);
    std::string integer, decimals;
    TwoDecimals(value, integer, decimals);
    const bool negative = value < 0 && !RoundsToZero(integer, decimals);
    return (negative ? "-" : "+") + integer + marks.decimalPoint + decimals;
}

std::string PlainInteger(long long value) {
    return std::to_string(value);
}

namespace {

// Significant digits (the first of them at 10^exponent) in the general form: trailing zeros
// dropped, the exponent form below 1E-04 and from 1E+15, no thousands separators.
std::string GeneralForm(bool negative, std::string digits, int exponent, const NumberMarks& marks) {
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const std::string& point = marks.decimalPoint;
    std::string text = negative ? "-" : "";
    if (exponent < -4 || exponent >= 15) {
        text += digits[0];
        if (digits.size() > 1) text += point + digits.substr(1);
        return text + ExponentText(exponent);
    }
    if (exponent < 0)
        return text + "0" + point + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits)
        return text + digits + std::string(integerDigits - digits.size(), '0');
    return text + digits.substr(0, integerDigits) + point + digits.substr(integerDigits);
}

} // namespace

std::string GeneralNumber(double value, const NumberMarks& marks) {
    if (!std::isfinite(value)) return NotFinite(value, marks);
    if (value == 0.0) return "0";
    // Up to 15 significant digits, as printf rounds them.
    const std::string sci = ScientificDigitsText(value, 14); // d.dddddddddddddde±XX
    const auto e = sci.find('e');
    const int exponent = std::atoi(sci.c_str() + e + 1);
    std::string mantissa = sci.substr(0, e);
    const bool negative = mantissa[0] == '-';
    if (negative) mantissa.erase(0, 1);
    return GeneralForm(negative, mantissa.substr(0, 1) + mantissa.substr(2), exponent, marks);
}

std::string ReadableNumber(double value, const NumberMarks& marks) {
    if (!std::isfinite(value)) return NotFinite(value, marks);
    if (value == 0.0) return "0";
    std::string digits;
    const int exponent = SignificantDigits(std::fabs(value), 3, digits);
    return GeneralForm(value < 0, digits, exponent, marks);
}

std::string StandardNumber(double value, const NumberMarks& marks) {
    if (!std::isfinite(value)) return NotFinite(value, marks);
    std::string integer, decimals;
    TwoDecimals(value, integer, decimals);
    const bool negative = value < 0 && !RoundsToZero(integer, decimals);
    if (integer.empty()) integer = "0";
    return (negative ? "-" : "") + Grouped(integer, marks.groupSeparator) + marks.decimalPoint + decimals;
}

double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    const double below = std::floor(value);
    const double fraction = value - below; // exact
    if (fraction < 0.5) return below;
    if (fraction > 0.5) return below + 1.0;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

std::optional<std::int32_t> ToInt32(double value) {
    const double r = RoundHalfEven(value);
    if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

std::optional<std::int16_t> ToInt16(double value) {
    const double r = RoundHalfEven(value);
    if (!(r >= std::numeric_limits<std::int16_t>::min() && r <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return static_cast<std::int16_t>(r);
}

std::string ScientificNumber(double value, const NumberMarks& marks) {
    return ScientificDigits(value, 3, marks);
}

std::string ScientificDigits(double value, int significant, const NumberMarks& marks) {
    if (!std::isfinite(value)) return NotFinite(value, marks);
    const std::size_t keep = static_cast<std::size_t>(std::clamp(significant, 1, 17));
    std::string digits;
    const int exponent = SignificantDigits(std::fabs(value), keep, digits);
    const bool negative = value < 0 && value != 0.0;
    std::string text = negative ? "-" : "";
    text += digits[0];
    if (keep > 1) text += marks.decimalPoint + digits.substr(1);
    return text + ExponentText(exponent);
}

std::string FixedNumber(double value, int decimals, const NumberMarks& marks) {
    if (!std::isfinite(value)) return NotFinite(value, marks);
    const std::size_t places = static_cast<std::size_t>(std::clamp(decimals, 0, 17));
    // The exact digits, rounded half away from zero at the last place kept.
    const std::string exact = FixedDigitsText(std::fabs(value), 80);
    const std::size_t point = exact.find('.');
    Digits d;
    d.digits = exact.substr(0, point) + exact.substr(point + 1);
    d.pointAt = static_cast<int>(point);
    RoundDigits(d, point + places);
    const auto at = static_cast<std::size_t>(d.pointAt);
    // A negative value keeps its sign even where its digits round to zero (-0.0000), as Qt's
    // writer of the boxes wrote it; minus zero is zero.
    std::string text = value < 0 ? "-" : "";
    text += d.digits.substr(0, at);
    if (places > 0) text += marks.decimalPoint + d.digits.substr(at);
    return text;
}

std::string SixDigits(double value, const NumberMarks& marks) {
    if (!std::isfinite(value)) return NotFinite(value, marks);
    if (value == 0.0) return "0"; // minus zero too, as Qt's 'g' form wrote it
    // Six digits rounded half away from zero, then the form the rounded exponent chooses.
    std::string digits;
    const int exponent = SignificantDigits(std::fabs(value), 6, digits);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string text = value < 0 ? "-" : "";
    if (exponent < -4 || exponent >= 6) {
        text += digits[0];
        if (digits.size() > 1) text += marks.decimalPoint + digits.substr(1);
        return text + ExponentText(exponent);
    }
    if (exponent < 0)
        return text + "0" + marks.decimalPoint + std::string(static_cast<std::size_t>(-exponent - 1), '0') +
               digits;
    const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits)
        return text + Grouped(digits + std::string(integerDigits - digits.size(), '0'), marks.groupSeparator);
    return text + Grouped(digits.substr(0, integerDigits), marks.groupSeparator) + marks.decimalPoint +
           digits.substr(integerDigits);
}

} // namespace text
