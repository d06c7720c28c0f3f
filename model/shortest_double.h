#pragma once

#include <string>
#include <string_view>

namespace mnemra {

// The shortest text that reads back to exactly v: the fewest significant digits that round-trip,
// the nearest such digits to v (ties to an even last digit), laid out fixed or with an exponent,
// whichever is shorter (fixed on a tie). A fixed whole number past 2^53 shows v's own digits.
// "-0", "inf", "-inf", "nan" and "-nan" as they are. These are the bytes std::to_chars(first,
// last, v) writes with no format, made without it (libc++ 14, the WebAssembly build's, has no
// floating-point to_chars) and whatever the process locale: files written here read back the
// same on every build and in every language.
std::string ShortestDouble(double v);

// The same text, appended to out: for writers that put many numbers in one buffer.
void AppendShortestDouble(std::string& out, double v);

// The double nearest to text, ties to even: a C-locale decimal number (optional '-', digits with
// at most one '.', optional exponent) that the caller has already checked. Too large reads as
// infinity (with its sign), too small as zero or the nearest subnormal. The same value as
// std::from_chars gives where that succeeds, whatever the process locale, on every build.
double ReadDouble(std::string_view text);

// What ReadDouble falls back on where the standard library cannot read a double (and for what
// from_chars calls out of range): the C library's strtod in the C locale. Correctly rounded on
// glibc and on the WebAssembly build's musl alike; the tests hold it to from_chars.
double ReadDoubleInCLocale(std::string_view text);

} // namespace mnemra
