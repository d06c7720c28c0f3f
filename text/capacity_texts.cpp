/*
 * Builds the sentences a capacity run shows when a rule did not settle. Each public function
 * formats its numbers with the region's marks, writes the stopping size through SizeText,
 * translates the English source in the "Experiments" context through the caller's translate, and
 * fills the %n slots with WithArguments. Because QT_TRANSLATE_NOOP leaves the literal as it is,
 * Translated receives the same English text that lupdate collects.
 */
#include "capacity_texts.h"

// Marks a text for Qt's lupdate, which collects the program's texts from this file too; the
// engine needs nothing of Qt, so here the mark is the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace text {

namespace {

// A count of units with its noun, one or several: sizes are never 0, where French would differ.
std::string UnitCount(int count, const char* one, const char* several,
                      const mnemra::TranslateText& translate) {
    // Only a count of exactly 1 takes the singular source, so 1 gives "1 input" and 3 gives "3
    // inputs". The noun is translated before the number goes in.
    return mnemra::WithArguments(mnemra::Translated(translate, count == 1 ? one : several),
                                 {PlainInteger(count)});
}

std::string SizeText(const CapacitySize& at, const mnemra::TranslateText& translate) {
    // The unit phrases are finished text before they fill %2 and %3. With 4 patterns, 2 inputs and
    // 1 output, the English reads "P = 4 (2 inputs, 1 output)".
    return mnemra::WithArguments(
        mnemra::Translated(translate, QT_TRANSLATE_NOOP("Experiments", "P = %1 (%2, %3)")),
        {PlainInteger(at.patterns),
         UnitCount(at.inputs, QT_TRANSLATE_NOOP("Experiments", "%1 input"),
                   QT_TRANSLATE_NOOP("Experiments", "%1 inputs"), translate),
         UnitCount(at.outputs, QT_TRANSLATE_NOOP("Experiments", "%1 output"),
                   QT_TRANSLATE_NOOP("Experiments", "%1 outputs"), translate)});
}

} // namespace

std::string DivergenceText(bool delta, double rate, const CapacitySize& at, double bound, double safeRate,
                           const NumberMarks& marks, const mnemra::TranslateText& translate) {
    using mnemra::Translated;
    // Both branches quote the rate and the size, so they are made once here. Only the Delta
    // sentence uses bound and safeRate.
    const std::string rateText = GeneralNumber(rate, marks);
    const std::string size = SizeText(at, translate);
    if (!delta)
        return mnemra::WithArguments(
            Translated(translate,
                       QT_TRANSLATE_NOOP("Experiments",
                                         "The Hebb rule at rate %1 overflowed at %2: its weights or "
                                         "responses left the range of numbers. Try a smaller rate.")),
            {rateText, size});
    // The caller supplies safeRate, and it is quoted as given; nothing here works it out from
    // bound.
    return mnemra::WithArguments(
        Translated(translate, QT_TRANSLATE_NOOP(
                                  "Experiments",
                                  "The Delta rule at rate %1 diverged at %2: its error grew instead of "
                                  "shrinking. These patterns give the rate bound B = 2 / max ||x||^2 = %3; a "
                                  "rate of B / 4 or below, such as %4, is safe.")),
        {rateText, size, ReadableNumber(bound, marks), GeneralNumber(safeRate, marks)});
}

std::string CirclingText(double rate, const CapacitySize& at, double bound, const NumberMarks& marks,
                         const mnemra::TranslateText& translate) {
    // There is only a Delta sentence here, with no Hebb branch. The rate and size are formatted as
    // in DivergenceText, so both messages quote them alike.
    return mnemra::WithArguments(
        mnemra::Translated(
            translate, QT_TRANSLATE_NOOP(
                           "Experiments",
                           "The Delta rule at rate %1 stayed bounded, but at %2 its final weights give a "
                           "larger error than zero weights do: pattern by pattern at this rate the weights "
                           "circle without settling, away from the least SSE (which is never above that of "
                           "zero weights). A smaller rate, with enough epochs, circles nearer it; these "
                           "patterns give the rate bound B = 2 / max ||x||^2 = %3.")),
        {GeneralNumber(rate, marks), SizeText(at, translate), ReadableNumber(bound, marks)});
}

} // namespace text
