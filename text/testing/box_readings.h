// The table of what a box's text reads as in each region (text/tests/data/box_readings.tsv), as the
// tests of the engine's reader and of the desktop's boxes read it; the page's test reads the same
// file.
#pragma once

#include "number_formats.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace text::testing {

struct BoxReading {
    std::string text;
    // What each language ("en", "de", "fr") reads: nothing for no number.
    std::map<std::string, std::optional<double>> read;
};

struct BoxReadings {
    std::map<std::string, NumberMarks> marks; // the decimal point and separator of each language
    std::vector<BoxReading> rows;
    std::vector<std::string> languages; // in the order of the columns
};

// The table at path; a line that is neither a comment nor a well-formed row throws, so that a
// table mangled by an editor fails its tests instead of shrinking them.
BoxReadings ReadBoxReadings(const std::string& path);

} // namespace text::testing
