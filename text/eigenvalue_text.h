// What the eigenvalues of the inputs' Gram matrix X^T X say about the rates, in the same words
// on the editor of the desktop and of the page: made from the numbers, the region's marks and
// the reader's translation of the English source texts (the context "ProblemEditor").
#pragma once

#include "number_formats.h"
#include "worded.h"

#include <string>

namespace text {

// The figures of the spectrum the sentence quotes. With no non-zero eigenvalue (every input
// zero, or no pattern) only that is said.
struct SpectrumFigures {
    bool anyNonZero = false;
    double largest = 0;
    double smallestNonZero = 0;
    double condition = 0;    // largest / smallestNonZero
    double patternBound = 0; // B = 2 / max ||x||^2: pattern by pattern
    double epochBound = 0;   // 2 / largest: whole-epoch updates
};

// The largest and the smallest non-zero eigenvalue, their ratio, and both rate bounds of the
// Delta rule side by side, each number with three significant digits.
std::string SpectrumText(const SpectrumFigures& figures, const NumberMarks& marks,
                         const mnemra::TranslateText& translate);

// Said instead when the problem is too large to decompose here.
std::string SpectrumTooLargeText(const mnemra::TranslateText& translate);

} // namespace text
