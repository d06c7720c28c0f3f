#include "region_texts.h"

#include <algorithm>
#include <cstdio>

namespace text {

std::optional<Region> RegionOf(std::string_view language) {
    if (language == "en") return Region{{".", ",", "inf", "-inf", "nan"}, "M/d/yy", "h:mm:ss AP"};
    if (language == "de") return Region{{",", ".", "inf", "-inf", "nan"}, "dd.MM.yy", "HH:mm:ss"};
    // Qt writes French thousands with a narrow no-break space.
    if (language == "fr") return Region{{",", "\u202f", "inf", "-inf", "nan"}, "dd/MM/yyyy", "HH:mm:ss"};
    return std::nullopt;
}

namespace {

std::string Digits(int value, int width) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    return buffer;
}

// The length of the run of one letter at the start of pattern.
std::size_t Run(std::string_view pattern) {
    std::size_t n = 1;
    while (n < pattern.size() && pattern[n] == pattern[0])
        ++n;
    return n;
}

// What a pattern is written with: a date's letters, a time's, or both.
struct Fields {
    const CalendarDate* date = nullptr;
    const ClockTime* time = nullptr;
    bool twelveHours = false;
};

// The field a run of letters stands for, or nothing when the run is written as it is; `used`:
// how much of the run the field took.
std::optional<std::string> Field(std::string_view pattern, std::size_t run, const Fields& f,
                                 std::size_t& used) {
    const char letter = pattern[0];
    used = std::min<std::size_t>(run, 2);
    if (f.date) {
        if (letter == 'd' && run <= 2) return Digits(f.date->day, int(used));
        if (letter == 'M' && run <= 2) return Digits(f.date->month, int(used));
        if (letter == 'y' && run >= 4) {
            used = 4;
            return Digits(f.date->year, 4);
        }
        if (letter == 'y' && run >= 2) return Digits(f.date->year % 100, 2);
    }
    if (f.time) {
        if (letter == 'h' && f.twelveHours) {
            const int hour = f.time->hour % 12 == 0 ? 12 : f.time->hour % 12;
            return Digits(hour, int(used));
        }
        if (letter == 'h' || letter == 'H') return Digits(f.time->hour, int(used));
        if (letter == 'm') return Digits(f.time->minute, int(used));
        if (letter == 's') return Digits(f.time->second, int(used));
        if ((letter == 'A' || letter == 'a') && pattern.size() >= 2 &&
            (pattern[1] == 'P' || pattern[1] == 'p')) {
            used = 2;
            const bool morning = f.time->hour < 12;
            if (letter == 'A') return std::string(morning ? "AM" : "PM");
            return std::string(morning ? "am" : "pm");
        }
    }
    return std::nullopt;
}

std::string Written(std::string_view pattern, const Fields& fields) {
    std::string out;
    while (!pattern.empty()) {
        std::size_t used = 1;
        if (const auto field = Field(pattern, Run(pattern), fields, used)) {
            out += *field;
        } else {
            used = 1;
            out += pattern[0];
        }
        pattern.remove_prefix(used);
    }
    return out;
}

} // namespace

std::string DateText(const CalendarDate& date, std::string_view pattern) {
    return Written(pattern, Fields{&date, nullptr, false});
}

std::string TimeText(const ClockTime& time, std::string_view pattern) {
    const bool twelveHours =
        pattern.find("AP") != std::string_view::npos || pattern.find("ap") != std::string_view::npos;
    return Written(pattern, Fields{nullptr, &time, twelveHours});
}

} // namespace text
