// The number texts every screen and the report use. Each number shown or written goes
// through one of these; the decimal point and thousands separator come from the locale
// (the system's by default), so a test can pass a locale of its own. The formats themselves are
// the engine's (text/number_formats.h): these put a locale's marks into them.
#pragma once

#include "number_formats.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace shell {

// The marks the engine's number texts put around the digits, as the locale writes them.
text::NumberMarks NumberMarksOf(const QLocale& locale = QLocale());

// "+###.00;-###.00": 0.5 -> +.50, 0 -> +.00, -0.25 -> -.25, 1234.5 -> +1234.50
QString SignedTwoDecimal(double value, const QLocale& locale = QLocale());
// Bare digits, a minus sign for negatives: 7 -> 7
QString PlainInteger(long long value, const QLocale& locale = QLocale());
// Shortest text, at most 15 significant digits, exponent form when too large or small:
// 0.1 -> 0.1, 12 -> 12, 1e20 -> 1E+20. No thousands separators.
QString GeneralNumber(double value, const QLocale& locale = QLocale());
// "Standard": thousands separators, two decimals: 1500 -> 1,500.00
QString StandardNumber(double value, const QLocale& locale = QLocale());
// "Scientific": 0.012345 -> 1.23E-02, 0 -> 0.00E+00
QString ScientificNumber(double value, const QLocale& locale = QLocale());

// The designed look of a number in some place: StandardNumber, ScientificNumber, ...
using NumberForm = std::function<QString(double value, const QLocale& locale)>;
// Whether a text has room where it is to be shown: a box's width against its font, say.
using TextFits = std::function<bool(const QString& text)>;

// A number in the shortest form that has room and still shows only correctly rounded digits:
// the designed form while it fits, otherwise the scientific form with three, then two, then
// one significant digit ("4.86E+19", "4.9E+19", "5E+19"; "4,86E+19" in German). When even the
// last has no room it is still returned whole: a number cut in the middle reads as another.
QString FittingNumber(double value, const NumberForm& designed, const TextFits& fits,
                      const QLocale& locale = QLocale());

// Six significant digits, the readouts' form: 1234.5 -> 1,234.5, 1.5E-07.
QString SixDigits(double value, const QLocale& locale = QLocale());

// Scientific form with `significant` digits (1 to 17): (48638622208, 3) -> 4.86E+10,
// (48638622208, 1) -> 5E+10. ScientificNumber is this with three.
QString ScientificDigits(double value, int significant, const QLocale& locale = QLocale());

// A number the program writes into a box for the student to edit: exactly `decimals`
// decimals, the locale's decimal point, no thousands separators, so that TextToNumber reads
// it back as the same number: (0.1, 2) -> 0.10 (0,10 in German).
QString FixedNumber(double value, int decimals, const QLocale& locale = QLocale());

// Locale-aware text to number; nothing when the text is not a number (a type mismatch).
// Surrounding blanks are allowed, as are the locale's thousands separators. Text the locale
// refuses is still read when it is a plain number written with a point ("0.25", "-1e-3"), as
// exercise sheets print them. A number beyond the range of a double comes back as an
// infinity of its sign, so that the caller can call it an overflow; "inf" and "nan" are
// words, not numbers.
std::optional<double> TextToNumber(const QString& text, const QLocale& locale = QLocale());

// Nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4): the engine's.
using text::RoundHalfEven;
// Rounded as above; nothing when the result does not fit the type.
using text::ToInt16;
using text::ToInt32;

} // namespace shell
