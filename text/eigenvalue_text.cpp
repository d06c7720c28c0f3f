#include "eigenvalue_text.h"

// Marks a text for Qt's lupdate, which collects the program's texts from this file too; the
// engine needs nothing of Qt, so here the mark is the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace text {

std::string SpectrumText(const SpectrumFigures& figures, const NumberMarks& marks,
                         const mnemra::TranslateText& translate) {
    using mnemra::Translated;
    if (!figures.anyNonZero)
        return Translated(translate,
                          QT_TRANSLATE_NOOP("ProblemEditor", "Every input is zero: X^T X has no non-zero "
                                                             "eigenvalue, and no rate overshoots."));
    return mnemra::WithArguments(
        Translated(translate,
                   QT_TRANSLATE_NOOP("ProblemEditor",
                                     "Eigenvalues of X^T X: the largest is %1, the smallest non-zero %2, "
                                     "their ratio (the condition number) %3. The Delta rule overshoots "
                                     "pattern by pattern above B = %4, with whole-epoch updates above "
                                     "2 / lambda_max = %5.")),
        {ReadableNumber(figures.largest, marks), ReadableNumber(figures.smallestNonZero, marks),
         ReadableNumber(figures.condition, marks), ReadableNumber(figures.patternBound, marks),
         ReadableNumber(figures.epochBound, marks)});
}

std::string SpectrumTooLargeText(const mnemra::TranslateText& translate) {
    return mnemra::Translated(
        translate,
        QT_TRANSLATE_NOOP("ProblemEditor", "The problem is too large to work out its eigenvalues here."));
}

} // namespace text
