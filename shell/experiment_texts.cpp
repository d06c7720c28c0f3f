/*
 * Puts the engine's explanatory sentences into Qt strings. Each function hands its figures to an
 * experiments:: or text:: builder, together with a QtTranslation for the "Experiments" context
 * and, where numbers appear, the number marks of the given locale. It then turns the std::string
 * result into a QString. No function keeps any state.
 */
#include "experiment_texts.h"

#include "capacity_texts.h"
#include "number_text.h"
#include "qt_translation.h"

#include <cmath>

namespace shell {

QString SweepRefusalText(const experiments::SweepRefused& refusal) {
    return QString::fromStdString(experiments::WordSweepRefusal(refusal, QtTranslation("Experiments")));
}

QString CapacityRefusalText(const experiments::CapacityRefused& refusal) {
    return QString::fromStdString(experiments::WordCapacityRefusal(refusal, QtTranslation("Experiments")));
}

QString ReadableNumber(double value, const QLocale& locale) {
    // Infinite and NaN values skip the three-digit formatter and go to GeneralNumber instead.
    if (!std::isfinite(value)) return GeneralNumber(value, locale);
    return QString::fromStdString(text::ReadableNumber(value, NumberMarksOf(locale)));
}

QString DivergenceText(bool delta, double rate, int patterns, int inputs, int outputs, double bound,
                       double safeRate, const QLocale& locale, mnemra::UpdateKind update) {
    // The memory's sizes travel as one braced group in the fixed order patterns, inputs, outputs.
    return QString::fromStdString(text::DivergenceText(delta, rate, {patterns, inputs, outputs}, bound,
                                                       safeRate, NumberMarksOf(locale),
                                                       QtTranslation("Experiments"), update));
}

QString CirclingText(double rate, int patterns, int inputs, int outputs, double bound, const QLocale& locale,
                     mnemra::UpdateKind update) {
    return QString::fromStdString(text::CirclingText(rate, {patterns, inputs, outputs}, bound,
                                                     NumberMarksOf(locale), QtTranslation("Experiments"),
                                                     update));
}

QString SpectrumText(const text::SpectrumFigures& figures, const QLocale& locale) {
    // This text is translated under the "ProblemEditor" context, not "Experiments", so its
    // sentences come from the editor's translations.
    return QString::fromStdString(
        text::SpectrumText(figures, NumberMarksOf(locale), QtTranslation("ProblemEditor")));
}

} // namespace shell
