#include "number_reading.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace text {

namespace {

// The length of the blank (a Unicode space, tab or line break) that text begins with, or 0.
std::size_t BlankAtStart(std::string_view text) {
    if (text.empty()) return 0;
    const auto c = static_cast<unsigned char>(text[0]);
    if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    static const std::string_view wide[] = {
        "\u0085", "\u00a0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
        "\u2007", "\u2008", "\u2009", "\u200a", "\u2028", "\u2029", "\u202f", "\u205f", "\u3000"};
    for (std::string_view blank : wide)
        if (text.substr(0, blank.size()) == blank) return blank.size();
    return 0;
}

std::size_t BlankAtEnd(std::string_view text) {
    if (text.empty()) return 0;
    // A blank's UTF-8 sequence is at most three bytes: try each start among the last three.
    for (std::size_t length = 1; length <= 3 && length <= text.size(); ++length)
        if (BlankAtStart(text.substr(text.size() - length)) == length) return length;
    return 0;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number as it was written: its sign, its digits before and after the decimal mark, and its
// exponent as written.
struct Written {
    bool negative = false;
    std::string integer;
    std::string fraction;
    std::string exponent; // with its sign, or empty
};

// The text in the shape [sign] integer [mark fraction] [e exponent], where the integer part may
// hold any of the separators; the separators' places are checked by WellGrouped.
std::optional<Written> Shape(std::string_view text, std::string_view mark,
                             const std::vector<std::string_view>& separators,
                             std::vector<std::size_t>& groups) {
    Written w;
    groups.clear();
    std::size_t at = 0;
    if (text.substr(0, 1) == "+" || text.substr(0, 1) == "-") {
        w.negative = text[0] == '-';
        at = 1;
    } else if (text.substr(0, 3) == "\u2212") {
        w.negative = true;
        at = 3;
    }
    std::size_t group = 0;
    bool separated = false;
    while (at < text.size()) {
        if (IsDigit(text[at])) {
            w.integer += text[at++];
            ++group;
            continue;
        }
        bool found = false;
        for (std::string_view s : separators)
            if (!s.empty() && text.substr(at, s.size()) == s) {
                groups.push_back(group);
                group = 0;
                separated = true;
                at += s.size();
                found = true;
                break;
            }
        if (!found) break;
    }
    if (separated) groups.push_back(group);
    if (!mark.empty() && text.substr(at, mark.size()) == mark) {
        at += mark.size();
        while (at < text.size() && IsDigit(text[at]))
            w.fraction += text[at++];
    }
    if (w.integer.empty() && w.fraction.empty()) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) w.exponent += text[at++];
        const std::size_t digits = at;
        while (at < text.size() && IsDigit(text[at]))
            w.exponent += text[at++];
        if (at == digits) return std::nullopt;
    }
    if (at != text.size()) return std::nullopt;
    return w;
}

// Separators stand where a person writing thousands puts them: a first group of one to three
// digits not beginning with 0, then groups of three.
bool WellGrouped(const std::string& integer, const std::vector<std::size_t>& groups) {
    if (groups.empty()) return true;
    if (groups[0] == 0 || groups[0] > 3 || integer[0] == '0') return false;
    for (std::size_t g = 1; g < groups.size(); ++g)
        if (groups[g] != 3) return false;
    return true;
}

// The value of a written number, correctly rounded. The text handed to strtod has no decimal
// mark (the digits and a shifted exponent), so that no process locale can change its reading.
std::optional<double> ValueOf(const Written& w) {
    std::string digits = w.integer + w.fraction;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return w.negative ? -0.0 : 0.0;
    digits.erase(0, first);
    // An exponent beyond any double's reach is clamped: its text may be longer than any integer.
    long long exponent = 0;
    const std::size_t start = !w.exponent.empty() && (w.exponent[0] == '+' || w.exponent[0] == '-') ? 1 : 0;
    for (std::size_t i = start; i < w.exponent.size(); ++i) {
        exponent = exponent * 10 + (w.exponent[i] - '0');
        if (exponent > 100000000) break;
    }
    if (!w.exponent.empty() && w.exponent[0] == '-') exponent = -exponent;
    exponent -= static_cast<long long>(w.fraction.size());
    const std::string plain = (w.negative ? "-" : "") + digits + "e" + std::to_string(exponent);
    const double value = std::strtod(plain.c_str(), nullptr);
    if (std::isinf(value)) return value;
    // Too small for a double and not zero: the desktop's reader calls it no number.
    if (value == 0) return std::nullopt;
    return value;
}

std::optional<double> ReadWith(std::string_view text, std::string_view mark,
                               const std::vector<std::string_view>& separators) {
    std::vector<std::size_t> groups;
    const auto written = Shape(text, mark, separators, groups);
    if (!written || !WellGrouped(written->integer, groups)) return std::nullopt;
    return ValueOf(*written);
}

} // namespace

std::string_view TrimmedText(std::string_view text) {
    while (const std::size_t n = BlankAtStart(text))
        text.remove_prefix(n);
    while (const std::size_t n = BlankAtEnd(text))
        text.remove_suffix(n);
    return text;
}

std::optional<double> ReadNumber(std::string_view text, const NumberMarks& marks) {
    const std::string_view trimmed = TrimmedText(text);
    if (trimmed.empty()) return std::nullopt;
    std::vector<std::string_view> separators{marks.groupSeparator};
    if (marks.groupSeparator == "\u00a0" || marks.groupSeparator == "\u202f") separators.emplace_back(" ");
    if (const auto value = ReadWith(trimmed, marks.decimalPoint, separators)) return value;
    return ReadWith(trimmed, ".", {});
}

} // namespace text
