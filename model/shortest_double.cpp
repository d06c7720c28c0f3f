#include "shortest_double.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <new>
#include <optional>

namespace mnemra {

namespace {

// The C locale on this thread for as long as the scope lasts: printf and strtod then use '.'
// whatever the program has set (the Qt program sets the student's locale, where ',' may be the
// decimal mark). Other threads keep theirs.
class CLocaleScope {
public:
    CLocaleScope() : previous_(::uselocale(CLocale())) {}
    ~CLocaleScope() { ::uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    static locale_t CLocale() {
        static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        // Without it the process locale would decide the decimal mark: no number at all is better.
        if (c == static_cast<locale_t>(nullptr)) throw std::bad_alloc();
        return c;
    }
    locale_t previous_;
};

// significand × 10^exponent, the significand with a given number of digits.
struct Decimal {
    std::uint64_t significand;
    int exponent;
};

std::uint64_t PowerOfTen(int n) {
    std::uint64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// The decimal of `digits` significant digits nearest to v (positive and finite): printf rounds
// exactly. Only its digits and exponent are read, so no decimal mark matters.
Decimal Nearest(double v, int digits) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, v);
    Decimal d{0, 0};
    const char* p = text;
    for (; *p != 'e' && *p != '\0'; ++p)
        if (*p >= '0' && *p <= '9') d.significand = d.significand * 10 + static_cast<std::uint64_t>(*p - '0');
    int exponent = 0;
    if (*p == 'e') {
        ++p;
        if (*p == '+') ++p;
        std::from_chars(p, text + sizeof text, exponent);
    }
    d.exponent = exponent - (digits - 1);
    return d;
}

// The double a decimal reads back as. Written without a decimal mark, so no locale can read it
// differently.
double ReadBack(Decimal d) {
    char text[48];
    char* end = std::to_chars(text, text + sizeof text - 8, d.significand).ptr;
    *end++ = 'e';
    end = std::to_chars(end, text + sizeof text - 1, d.exponent).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

// Neighbours on the grid of decimals with `digits` significant digits.
Decimal Above(Decimal d, int digits) {
    if (++d.significand == PowerOfTen(digits)) d = {PowerOfTen(digits - 1), d.exponent + 1};
    return d;
}

Decimal Below(Decimal d, int digits) {
    if (--d.significand < PowerOfTen(digits - 1)) d = {PowerOfTen(digits) - 1, d.exponent - 1};
    return d;
}

// The decimal of `digits` significant digits nearest to v among those that read back to v, if
// there is one. Where the nearest does not read back, only its neighbour on v's other side can:
// at a power of two v's rounding interval reaches twice as far above it as below.
std::optional<Decimal> RoundTrip(double v, int digits) {
    const Decimal nearest = Nearest(v, digits);
    const double back = ReadBack(nearest);
    if (back == v) return nearest;
    const Decimal other = back < v ? Above(nearest, digits) : Below(nearest, digits);
    if (ReadBack(other) == v) return other;
    return std::nullopt;
}

// The shortest of them. Whenever some decimal of n digits reads back, some decimal of n + 1 digits
// does (the same one), so the fewest digits can be searched for by halving. 17 digits always
// read back; most results of arithmetic need 16 or 17 and most numbers typed in need far fewer,
// so 15 is tried first.
Decimal Shortest(double v) {
    Decimal found{};
    int low = 1, high = 17;
    if (const auto d = RoundTrip(v, 15)) {
        found = *d;
        high = 15;
    } else if (const auto e = RoundTrip(v, 16)) {
        found = *e;
        low = high = 16;
    } else {
        found = Nearest(v, 17);
        low = 17;
    }
    while (low < high) {
        const int middle = (low + high) / 2;
        if (const auto d = RoundTrip(v, middle)) {
            found = *d;
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    while (found.significand % 10 == 0) {
        found.significand /= 10;
        ++found.exponent;
    }
    return found;
}

void AppendPositive(std::string& out, double v) {
    const Decimal d = Shortest(v);
    char digits[24];
    const int count =
        static_cast<int>(std::to_chars(digits, digits + sizeof digits, d.significand).ptr - digits);
    const int point = d.exponent + count - 1; // the power of ten of the first digit

    const int exponentDigits = std::abs(point) >= 100 ? 3 : 2;
    const int scientificLength = count + (count > 1 ? 1 : 0) + 2 + exponentDigits;
    const int fixedLength = point >= count - 1 ? point + 1 : point >= 0 ? count + 1 : count + 1 - point;

    if (fixedLength > scientificLength) {
        out += digits[0];
        if (count > 1) {
            out += '.';
            out.append(digits + 1, static_cast<std::size_t>(count - 1));
        }
        out += 'e';
        out += point < 0 ? '-' : '+';
        if (std::abs(point) < 10) out += '0';
        out += std::to_string(std::abs(point));
    } else if (point >= count - 1) {
        // A whole number: of all texts this long that read back, v's own digits are nearest to v.
        // Below 2^53 they are the shortest digits and zeros; above, printf writes them exactly.
        char whole[400];
        const int n = std::snprintf(whole, sizeof whole, "%.0f", v);
        out.append(whole, static_cast<std::size_t>(n));
    } else if (point >= 0) {
        out.append(digits, static_cast<std::size_t>(point + 1));
        out += '.';
        out.append(digits + point + 1, static_cast<std::size_t>(count - point - 1));
    } else {
        out += "0.";
        out.append(static_cast<std::size_t>(-point - 1), '0');
        out.append(digits, static_cast<std::size_t>(count));
    }
}

} // namespace

void AppendShortestDouble(std::string& out, double v) {
    if (std::signbit(v)) out += '-';
    if (std::isnan(v)) {
        out += "nan";
    } else if (std::isinf(v)) {
        out += "inf";
    } else if (v == 0) {
        out += '0';
    } else if (const double a = std::fabs(v); a < 10000 && a == std::floor(a)) {
        // A small whole number (a generated pattern's sign, a count): its digits, which the search
        // below would find too, at a small part of its cost. Larger ones are left to the search,
        // which writes 100000 in the exponent form.
        char digits[8];
        const char* end = std::to_chars(digits, digits + sizeof digits, static_cast<int>(a)).ptr;
        out.append(digits, static_cast<std::size_t>(end - digits));
    } else {
        const CLocaleScope c;
        AppendPositive(out, std::fabs(v));
    }
}

std::string ShortestDouble(double v) {
    std::string out;
    AppendShortestDouble(out, v);
    return out;
}

double ReadDoubleInCLocale(std::string_view text) {
    char small[64];
    std::string large;
    const char* terminated = small;
    if (text.size() < sizeof small) {
        text.copy(small, text.size());
        small[text.size()] = '\0';
    } else {
        large.assign(text);
        terminated = large.c_str();
    }
    const CLocaleScope c;
    return std::strtod(terminated, nullptr);
}

double ReadDouble(std::string_view text) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc{} && result.ptr == text.data() + text.size()) return value;
#endif
    return ReadDoubleInCLocale(text);
}

} // namespace mnemra
