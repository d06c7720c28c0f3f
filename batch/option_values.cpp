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

std::variant<NamedValue, QString> ReadValuedOption(const QStringList& arguments, int& i,
                                                   const QStringList& offered, const QString& elsewhere,
                                                   std::set<QString>& seen) {
    const QString& arg = arguments[i];
    if (!arg.startsWith(QStringLiteral("--")))
        return QCoreApplication::translate("Batch", "Unexpected argument \"%1\".").arg(arg);
    const OptionWord word = SplitOption(arg);
    if (!offered.contains(word.name)) return QString(elsewhere).arg(word.name);
    const std::optional<QString> given = OptionValue(word, arguments, i);
    if (!given) return QCoreApplication::translate("Batch", "%1 needs a value.").arg(word.name);
    if (!seen.insert(word.name).second)
        return QCoreApplication::translate("Batch", "%1 is given twice.").arg(word.name);
    return NamedValue{word.name, *given};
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
