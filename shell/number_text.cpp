#include "number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace shell {

text::NumberMarks NumberMarksOf(const QLocale& locale) {
    text::NumberMarks marks;
    marks.decimalPoint = locale.decimalPoint().toStdString();
    marks.groupSeparator = locale.groupSeparator().toStdString();
    marks.infinity = locale.toString(std::numeric_limits<double>::infinity()).toStdString();
    marks.negativeInfinity = locale.toString(-std::numeric_limits<double>::infinity()).toStdString();
    marks.notANumber = locale.toString(std::numeric_limits<double>::quiet_NaN()).toStdString();
    return marks;
}

namespace {

// A screen writes one number at a time: a finite one needs only the point and the separator.
text::NumberMarks FiniteMarks(const QLocale& locale) {
    text::NumberMarks marks;
    marks.decimalPoint = locale.decimalPoint().toStdString();
    marks.groupSeparator = locale.groupSeparator().toStdString();
    return marks;
}

} // namespace

QString SignedTwoDecimal(double value, const QLocale& locale) {
    if (!std::isfinite(value)) return locale.toString(value);
    return QString::fromStdString(text::SignedTwoDecimal(value, FiniteMarks(locale)));
}

QString PlainInteger(long long value, const QLocale& /*locale*/) {
    return QString::fromStdString(text::PlainInteger(value));
}

QString GeneralNumber(double value, const QLocale& locale) {
    if (!std::isfinite(value)) return locale.toString(value);
    return QString::fromStdString(text::GeneralNumber(value, FiniteMarks(locale)));
}

QString StandardNumber(double value, const QLocale& locale) {
    if (!std::isfinite(value)) return locale.toString(value);
    return QString::fromStdString(text::StandardNumber(value, FiniteMarks(locale)));
}

QString ScientificNumber(double value, const QLocale& locale) {
    return ScientificDigits(value, 3, locale);
}

QString ScientificDigits(double value, int significant, const QLocale& locale) {
    if (!std::isfinite(value)) return locale.toString(value);
    return QString::fromStdString(text::ScientificDigits(value, significant, FiniteMarks(locale)));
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
    return QString::fromStdString(text::FixedNumber(value, std::max(0, decimals), FiniteMarks(locale)));
}

QString SixDigits(double value, const QLocale& locale) {
    return QString::fromStdString(text::SixDigits(value, NumberMarksOf(locale)));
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

} // namespace shell
