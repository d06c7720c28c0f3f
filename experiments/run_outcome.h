// What a run that tells its progress (a sweep, a capacity run) came to: its points, or that its
// progress cancelled it. Cancelling is an ending the caller chose, not a failure: it comes back as
// this value, never as an exception.
#pragma once

#include <vector>

namespace experiments {

template <typename Point> struct RunOutcome {
    std::vector<Point> points; // none when cancelled (nor when the settings were refused)
    bool cancelled = false;
};

} // namespace experiments
