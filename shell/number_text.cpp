#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace shell {

namespace {

// The decimal digits of a non-negative finite value, exact enough to round at any place a
// number text needs: a digit string and the position of the decimal point within it.
// std::to_chars is used because it ignores the process locale (printf would not).
struct Digits {
    std::string digits; // no sign, no point, no leading zeros beyond what the value needs
    int pointAt = 0;    // digits[0 .. pointAt) is the integer part
};

Digits FixedDigits(double magnitude) {
    char buffer[512];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, 80);
    std::string text(buffer, result.ptr);
    Digits d;
    const auto point = text.find('.');
    d.pointAt = static_cast<int>(point == std::string::npos ? text.size() : point);
    if (point != std::string::npos) text.erase(point, 1);
    d.digits = text;
    return d;
}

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

// Integer digits and exactly two decimals of |value|, rounded half away from zero.
void TwoDecimals(double value, std::string& integer, std::string& decimals) {
    Digits d = FixedDigits(std::fabs(value));
    RoundDigits(d, static_cast<std::size_t>(d.pointAt) + 2);
    integer = d.digits.substr(0, static_cast<std::size_t>(d.pointAt));
    decimals = d.digits.substr(static_cast<std::size_t>(d.pointAt), 2);
    const auto firstNonZero = integer.find_first_not_of('0');
    integer = firstNonZero == std::string::npos ? std::string() : integer.substr(firstNonZero);
}

bool RoundsToZero(const std::string& integer, const std::string& decimals) {
    return integer.empty() && decimals == "00";
}

QString Grouped(const std::string& integer, const QLocale& locale) {
    const QString separator = locale.groupSeparator();
    QString text;
    const std::size_t n = integer.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) text += separator;
        text += QChar(integer[i]);
    }
    return text;
}

} // namespace

// A value that rounds to zero is written "+.00", never "-.00": the minus sign would claim a
// negative amount that the two decimals cannot show.
QString SignedTwoDecimal(double value, const QLocale& locale) {
    if (!std::isfinite(value)) return locale.toString(value);
    std::string integer, decimals;
    TwoDecimals(value, integer, decimals);
    const bool negative = value < 0 && !RoundsToZero(integer, decimals);
    return QString(negative ? QChar('-') : QChar('+')) + QString::fromStdString(integer) +
           locale.decimalPoint() + QString::fromStdString(decimals);
}

QString PlainInteger(long long value, const QLocale& /*locale*/) {
    return QString::number(value);
}

QString GeneralNumber(double value, const QLocale& locale) {
    if (!std::isfinite(value)) return locale.toString(value);
    if (value == 0.0) return QStringLiteral("0");
    // Up to 15 significant digits, trailing zeros dropped; exponent form below 1E-04 and from 1E+15.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    std::string sci(buffer, result.ptr); // d.dddddddddddddde±XX
    const auto e = sci.find('e');
    const int exponent = std::stoi(sci.substr(e + 1));
    std::string mantissa = sci.substr(0, e);
    const bool negative = mantissa[0] == '-';
    if (negative) mantissa.erase(0, 1);
    std::string digits = mantissa.substr(0, 1) + mantissa.substr(2);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    const QString point = locale.decimalPoint();
    QString text = negative ? QStringLiteral("-") : QString();
    if (exponent < -4 || exponent >= 15) {
        text += QChar(digits[0]);
        if (digits.size() > 1) text += point + QString::fromStdString(digits.substr(1));
        const int magnitude = std::abs(exponent);
        text += QStringLiteral("E") + (exponent < 0 ? QChar('-') : QChar('+')) +
                (magnitude < 10 ? QStringLiteral("0") : QString()) + QString::number(magnitude);
        return text;
    }
    if (exponent < 0) {
        text +=
            QStringLiteral("0") + point + QString(-exponent - 1, QChar('0')) + QString::fromStdString(digits);
        return text;
    }
    const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
        text += QString::fromStdString(digits) +
                QString(static_cast<int>(integerDigits - digits.size()), QChar('0'));
    } else {
        text += QString::fromStdString(digits.substr(0, integerDigits)) + point +
                QString::fromStdString(digits.substr(integerDigits));
    }
    return text;
}

QString StandardNumber(double value, const QLocale& locale) {
    if (!std::isfinite(value)) return locale.toString(value);
    std::string integer, decimals;
    TwoDecimals(value, integer, decimals);
    const bool negative = value < 0 && !RoundsToZero(integer, decimals);
    if (integer.empty()) integer = "0";
    return (negative ? QStringLiteral("-") : QString()) + Grouped(integer, locale) + locale.decimalPoint() +
           QString::fromStdString(decimals);
}

QString ScientificNumber(double value, const QLocale& locale) {
    return ScientificDigits(value, 3, locale);
}

QString ScientificDigits(double value, int significant, const QLocale& locale) {
    if (!std::isfinite(value)) return locale.toString(value);
    const std::size_t keep = static_cast<std::size_t>(std::clamp(significant, 1, 17));
    const double magnitude = std::fabs(value);
    int exponent = 0;
    std::string digits(keep, '0');
    if (magnitude != 0.0) {
        // Exact digits from the first significant one, then `keep` kept, rounded half away
        // from zero.
        char buffer[128];
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 60);
        const std::string sci(buffer, result.ptr);
        const auto e = sci.find('e');
        exponent = std::stoi(sci.substr(e + 1));
        Digits d;
        d.digits = sci.substr(0, 1) + sci.substr(2, e - 2);
        d.pointAt = 1;
        RoundDigits(d, keep);
        if (d.pointAt == 2) { // 9.995 became 10.0
            ++exponent;
            d.digits.resize(keep);
        }
        digits = d.digits;
    }
    const bool negative = value < 0 && magnitude != 0.0;
    const int e = std::abs(exponent);
    QString text = negative ? QStringLiteral("-") : QString();
    text += QChar(digits[0]);
    if (keep > 1) text += locale.decimalPoint() + QString::fromStdString(digits.substr(1));
    return text + QStringLiteral("E") + (exponent < 0 ? QChar('-') : QChar('+')) +
           (e < 10 ? QStringLiteral("0") : QString()) + QString::number(e);
}

QString FittingNumber(double value, const NumberForm& designed, const TextFits& fits, const QLocale& locale) {
    QString text = designed(value, locale);
    if (fits(text) || !std::isfinite(value)) return text;
    for (int significant = 3; significant >= 1; --significant) {
        text = ScientificDigits(value, significant, locale);
        if (fits(text)) break;
    }
    return text;
}

QString FixedNumber(double value, int decimals, const QLocale& locale) {
    if (!std::isfinite(value)) return locale.toString(value);
    // QString::number writes the C locale's point whatever the process locale is.
    QString text = QString::number(value, 'f', std::max(0, decimals));
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    return text;
}

namespace {

// Whether the thousands separators of a text the locale has read stand where a person writing
// thousands would put them: a first group of one to three digits that does not begin with 0,
// then groups of three. Qt also reads "0.002" as 2 under German rules, where a student who
// copied 0.002 from a sheet means two thousandths.
bool WellGrouped(const QString& text, const QLocale& locale) {
    qsizetype begin = 0;
    while (begin < text.size() && !text[begin].isDigit())
        ++begin; // the sign
    qsizetype end = begin;
    const QString point = locale.decimalPoint(), exponent = locale.exponential();
    while (end < text.size() && !text.mid(end).startsWith(point) &&
           !text.mid(end).startsWith(exponent, Qt::CaseInsensitive) && text[end] != QLatin1Char('e') &&
           text[end] != QLatin1Char('E'))
        ++end;
    QStringList groups;
    QString group;
    for (qsizetype i = begin; i < end; ++i) {
        if (text[i].isDigit()) {
            group += text[i];
        } else {
            groups << group;
            group.clear();
        }
    }
    groups << group;
    if (groups.size() == 1) return true; // no separators
    if (groups[0].isEmpty() || groups[0].size() > 3 || groups[0][0] == QLatin1Char('0')) return false;
    for (qsizetype g = 1; g < groups.size(); ++g)
        if (groups[g].size() != 3) return false;
    return true;
}

// One reading of the text: a finite number, a number out of range (an infinity), or nothing.
std::optional<double> Read(const QString& text, const QLocale& locale) {
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (ok && !WellGrouped(text, locale)) return std::nullopt;
    // Qt reports a number too large for a double as a failure that returns an infinity.
    if (ok ? std::isfinite(value) : std::isinf(value)) return value;
    return std::nullopt;
}

} // namespace

std::optional<double> TextToNumber(const QString& text, const QLocale& locale) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    if (const auto value = Read(trimmed, locale)) return value;
    // A plain number with a point: under a locale whose decimal point is a comma, a student
    // copying 0.25 from a sheet means a quarter. No thousands separators here: "1,5" must
    // not turn into fifteen.
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::RejectGroupSeparator);
    return Read(trimmed, plain);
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

} // namespace shell
