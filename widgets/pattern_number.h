// Which training pattern a number typed by the student names: the probe and the weight view
// take a pattern number the same way and say the same thing when it names none.
#pragma once

#include <QString>

#include <optional>

namespace widgets {

struct PatternChoice {
    std::optional<int> pattern; // from 1 to the pattern count
    QString message;            // why there is none, for a warning box titled PatternNumberTitle()
};

// The pattern that text names when there are count patterns: a whole number after rounding
// (halves to even) from 1 to count. Row 0 of the pattern tables is never filled and rows above
// the count do not exist, so nothing else is a pattern.
PatternChoice CheckPatternNumber(const QString& text, int count);

QString PatternNumberTitle();

} // namespace widgets
