/*
 * Turns the student's typed pattern number into a pattern or a warning, both worded in the weight
 * view's translation context.
 */
#include "pattern_number.h"

#include "number_text.h"

#include <QCoreApplication>

#include <cmath>

namespace widgets {

PatternChoice CheckPatternNumber(const QString& text, int count) {
    if (count < 1)
        return {std::nullopt,
                QCoreApplication::translate(
                    "ExamineWeights", "There are no patterns to present: the training file holds none.")};
    const std::optional<double> typed = shell::TextToNumber(text);
    // Text that is no number becomes NaN, so the negated range test below rejects it together with
    // out-of-range values; "2.5" rounds to 2 and "3.5" to 4.
    const double p = typed ? shell::RoundHalfEven(*typed) : std::nan("");
    if (!(p >= 1 && p <= count))
        return {std::nullopt,
                QCoreApplication::translate("ExamineWeights", "Please enter a pattern number from 1 to %1.")
                    .arg(count)};
    return {static_cast<int>(p), {}};
}

QString PatternNumberTitle() {
    return QCoreApplication::translate("ExamineWeights", "Pattern Number");
}

} // namespace widgets
