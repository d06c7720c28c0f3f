#include "experiment_texts.h"

#include "number_text.h"
#include "qt_translation.h"

#include <QCoreApplication>

#include <cmath>

namespace shell {

QString SweepRefusalText(const experiments::SweepRefused& refusal) {
    return QString::fromStdString(experiments::WordSweepRefusal(refusal, QtTranslation("Experiments")));
}

QString CapacityRefusalText(const experiments::CapacityRefused& refusal) {
    return QString::fromStdString(experiments::WordCapacityRefusal(refusal, QtTranslation("Experiments")));
}

QString ReadableNumber(double value, const QLocale& locale) {
    if (!std::isfinite(value)) return GeneralNumber(value, locale);
    return GeneralNumber(QString::number(value, 'g', 3).toDouble(), locale);
}

QString DivergenceText(bool delta, double rate, int patterns, int inputs, int outputs, double bound,
                       double safeRate, const QLocale& locale) {
    const QString rateText = GeneralNumber(rate, locale);
    const QString size =
        QCoreApplication::translate("Experiments", "P = %1 (%2 inputs, %3 outputs)")
            .arg(PlainInteger(patterns, locale), PlainInteger(inputs, locale), PlainInteger(outputs, locale));
    if (!delta)
        return QCoreApplication::translate(
                   "Experiments",
                   "The Hebb rule at rate %1 overflowed at %2: its weights or responses left the range of "
                   "numbers. Try a smaller rate.")
            .arg(rateText, size);
    return QCoreApplication::translate(
               "Experiments",
               "The Delta rule at rate %1 diverged at %2: its error grew instead of shrinking. These "
               "patterns "
               "give the rate bound B = 2 / max ||x||^2 = %3; a rate of B / 4 or below, such as %4, is safe.")
        .arg(rateText, size, ReadableNumber(bound, locale), GeneralNumber(safeRate, locale));
}

QString CirclingText(double rate, int patterns, int inputs, int outputs, double bound,
                     const QLocale& locale) {
    const QString size =
        QCoreApplication::translate("Experiments", "P = %1 (%2 inputs, %3 outputs)")
            .arg(PlainInteger(patterns, locale), PlainInteger(inputs, locale), PlainInteger(outputs, locale));
    return QCoreApplication::translate(
               "Experiments",
               "The Delta rule at rate %1 stayed bounded, but at %2 its final weights give a larger error "
               "than zero weights do: pattern by pattern at this rate the weights circle without settling, "
               "away from the least SSE (which is never above that of zero weights). A smaller rate, with "
               "enough epochs, circles nearer it; these patterns give the rate bound B = 2 / max ||x||^2 = "
               "%3.")
        .arg(GeneralNumber(rate, locale), size, ReadableNumber(bound, locale));
}

} // namespace shell
