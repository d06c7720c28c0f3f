// The regions a front end without a locale of its own speaks in (the page: English, German and
// French), as the desktop program takes them from Qt's locale for en_US, de_DE and fr_FR: the
// number marks, and the date and time texts of the report. A test of the desktop's holds them to
// its locale.
#pragma once

#include "number_formats.h"

#include <optional>
#include <string>
#include <string_view>

namespace text {

struct Region {
    NumberMarks marks;
    // The report's date (the short date) and time (the long time without its zone), in the
    // letters of Qt's date and time formats: d dd M MM yy yyyy, h hh (with AP: 1 to 12) H HH,
    // m mm, s ss, AP ap; anything else is written as it is.
    std::string datePattern;
    std::string timePattern;
};

// The region of a language: "en", "de" or "fr"; nothing for another.
std::optional<Region> RegionOf(std::string_view language);

struct CalendarDate {
    int year = 2000;
    int month = 1; // 1 to 12
    int day = 1;   // 1 to 31
};

struct ClockTime {
    int hour = 0; // 0 to 23
    int minute = 0;
    int second = 0;
};

// A date or time written in a pattern's letters: ({2026, 3, 7}, "M/d/yy") -> 3/7/26;
// ({9, 5, 3}, "h:mm:ss AP") -> 9:05:03 AM.
std::string DateText(const CalendarDate& date, std::string_view pattern);
std::string TimeText(const ClockTime& time, std::string_view pattern);

} // namespace text
