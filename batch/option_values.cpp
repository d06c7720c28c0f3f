#include "option_values.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace batch {

OptionWord SplitOption(const QString& argument) {
    if (const auto eq = argument.indexOf(QLatin1Char('=')); eq > 0)
        return {argument.left(eq), argument.mid(eq + 1)};
    return {argument, std::nullopt};
}

std::optional<QString> OptionValue(const OptionWord& word, const QStringList& arguments, int& i) {
    if (word.value) return word.value;
    if (i + 1 >= arguments.size()) return std::nullopt;
    return arguments[++i];
}

std::optional<double> CNumber(const QString& text) {
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool WrittenWhole(const QString& text) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
    QString digits;       // the mantissa's digits, the point left out
    qsizetype point = -1; // how many of them stand before the point
    for (; i < t.size() && (t[i].isDigit() || t[i] == QLatin1Char('.')); ++i) {
        if (t[i] == QLatin1Char('.')) {
            if (point >= 0) return false;
            point = digits.size();
        } else {
            digits += t[i];
        }
    }
    if (digits.isEmpty()) return false;
    if (point < 0) point = digits.size();
    long long exponent = 0;
    if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        bool ok = false;
        exponent = std::clamp(t.mid(i + 1).toLongLong(&ok), -(1LL << 40), 1LL << 40);
        if (!ok) return false;
        i = t.size();
    }
    if (i != t.size()) return false;
    // Every digit past the point once the exponent moved it must be 0.
    const long long whole = static_cast<long long>(point) + exponent;
    for (qsizetype d = std::max<long long>(whole, 0); d < digits.size(); ++d)
        if (digits[d] != QLatin1Char('0')) return false;
    return true;
}

std::optional<std::uint64_t> SeedOf(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    // Digits alone reach every seed, past the doubles' exact whole numbers.
    const qulonglong seed = t.toULongLong(&ok, 10);
    if (ok && !t.startsWith(QLatin1Char('+')) && !t.startsWith(QLatin1Char('-'))) return seed;
    // Otherwise as every other whole number is written (1e3, 1.0, +5), where a double is exact.
    const auto n = CNumber(t);
    constexpr double ExactWhole = 9007199254740992.0; // 2^53
    if (!n || !WrittenWhole(t) || *n != std::floor(*n) || *n < 0 || *n > ExactWhole) return std::nullopt;
    return static_cast<std::uint64_t>(*n);
}

QString ShownValue(const QString& value, qsizetype most) {
    if (value.size() <= most) return value;
    qsizetype kept = most - 3;
    // Never half a character: a pair of surrogates stays whole or goes.
    if (value.at(kept - 1).isHighSurrogate() && value.at(kept).isLowSurrogate()) --kept;
    return value.left(kept) + QStringLiteral("...");
}

QString SeedRefusal(const QString& text) {
    return QCoreApplication::translate(
               "Batch", "--seed needs a whole number from 0 to 18446744073709551615, not \"%1\".")
        .arg(ShownValue(text));
}

} // namespace batch
