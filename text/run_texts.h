// The designed texts of a run's answers that both front ends show: the error report of a failed
// run and the probe's block of one presentation. Each is made from values, the region's marks and
// the reader's translation of the English source texts, so that the desktop and the page say
// them with the same bytes.
#pragma once

#include "failure.h"
#include "number_formats.h"
#include "worded.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace text {

// The error report of a failed run, its lines ended by lineBreak (the desktop's box joins them
// with a bare CR): what happened, whom to tell, and the failure worded by its kind
// (WordRunFailure), then a blank and the help file. Out of memory says instead what the student
// can do. translate: the context "ErrorReport".
std::string ErrorReportText(const mnemra::RunFailure& failure, const mnemra::TranslateText& translate,
                            std::string_view lineBreak);

// The four rows of one presentation: the pattern's input, the response, the desired output and
// the error, each value written "+###.00;-###.00" and followed by a tab.
struct ProbeRows {
    std::span<const double> input;
    std::span<const double> response;
    std::span<const double> desired;
    std::span<const double> error;
};

// The six CR LF lines of one presentation, as the probe writes them; the pattern line shows
// patternText as the student typed it. translate: the context "ProbeNetwork".
std::string ProbeBlock(std::string_view patternText, const ProbeRows& rows, const NumberMarks& marks,
                       const mnemra::TranslateText& translate);

// What a test pattern's block says beyond the rows: the test file's name, the pattern's SSE and
// cosine and the training pattern it is recalled as (nothing: none).
struct TestProbeLine {
    std::string_view fileName;
    double sse = 0;
    double cosine = 0;
    std::optional<int> recalledAs;
};

// The block of a test pattern: the designed lines with the test file's name on the pattern line
// and one more line with the SSE, the cosine and the pattern recalled.
std::string TestProbeBlock(std::string_view patternText, const ProbeRows& rows, const TestProbeLine& test,
                           const NumberMarks& marks, const mnemra::TranslateText& translate);

} // namespace text
