// What a run that tells its progress (a sweep, a capacity run) came to: its points, or that its
// progress cancelled it, or why its settings were refused. Cancelling is an ending the caller
// chose, not a failure: it comes back as this value, never as an exception.
#pragma once

#include <optional>
#include <vector>

namespace experiments {

template <typename Point, typename Refused> struct RunOutcome {
    std::vector<Point> points; // none when cancelled or refused
    bool cancelled = false;
    std::optional<Refused> refused; // the settings the run was given, refused: nothing was run
};

} // namespace experiments
