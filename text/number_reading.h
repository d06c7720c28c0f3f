// Text typed into a box turned into a number, as the desktop's boxes read it under the region's
// marks: one reader for every front end that has no locale of its own to ask (the page), held to
// the desktop's reading by a table of cases both front ends' tests read
// (tests/data/box_readings.tsv).
#pragma once

#include "number_formats.h"

#include <optional>
#include <string>
#include <string_view>

namespace text {

// The number a box holds; nothing when the text is no number (a type mismatch, not a zero).
// Surrounding blanks are allowed, as are the region's thousands separators where thousands are
// written (a first group of one to three digits not beginning with 0, then groups of three: a
// student who copies 0.002 from a sheet in German means two thousandths, not two). A region
// whose separator is a no-break space also takes a plain blank for it. Failing the region's way,
// a plain number with a point and no separators is read ("0.25" in every region; "1,5" never
// turns into fifteen). A sign may be the minus sign U+2212. A number beyond the range of a double
// comes back as an infinity of its sign, so that the caller can call it an overflow; one too small
// for a double that is not zero is no number; "inf" and "nan" are words, not numbers.
std::optional<double> ReadNumber(std::string_view text, const NumberMarks& marks);

// text without the blanks around it (the Unicode spaces and line breaks a box may hold).
std::string_view TrimmedText(std::string_view text);

} // namespace text
