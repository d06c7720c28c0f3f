#include "option_values.h"

#include <QCoreApplication>
#include <QLocale>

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

std::optional<std::uint64_t> SeedOf(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    const qulonglong seed = t.toULongLong(&ok, 10);
    if (!ok || t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-'))) return std::nullopt;
    return seed;
}

QString SeedRefusal(const QString& text) {
    return QCoreApplication::translate(
               "Batch", "--seed needs a whole number from 0 to 18446744073709551615, not \"%1\".")
        .arg(text);
}

} // namespace batch
