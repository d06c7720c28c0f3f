// What the capacity run says of a rule that did not settle, in the same words in batch mode, the
// problem editor and the page: made from the run's numbers, the region's marks and the reader's
// translation of the English source texts (the context "Experiments").
#pragma once

#include "memory.h"
#include "number_formats.h"
#include "worded.h"

#include <string>

namespace text {

// Where a rule stopped settling: the number of patterns stored and the memory's sizes.
struct CapacitySize {
    int patterns = 0;
    int inputs = 0;
    int outputs = 0;
};

// What a rule that diverged did, and what to do about it: the Hebb rule's overflow, or the Delta
// rule's divergence with the patterns' rate bound and the safe rate for it. The bound is named as
// the run's kind of update has it: B = 2 / max ||x||^2 pattern by pattern, 2 / the largest
// eigenvalue of X^T X for whole epochs.
std::string DivergenceText(bool delta, double rate, const CapacitySize& at, double bound, double safeRate,
                           const NumberMarks& marks, const mnemra::TranslateText& translate,
                           mnemra::UpdateKind update = mnemra::UpdateKind::Pattern);

// What a Delta rate that stayed bounded but ended worse than zero weights does, with the first
// size where it did and the bound of those patterns for the run's kind of update.
std::string CirclingText(double rate, const CapacitySize& at, double bound, const NumberMarks& marks,
                         const mnemra::TranslateText& translate,
                         mnemra::UpdateKind update = mnemra::UpdateKind::Pattern);

} // namespace text
