// The switch the sweep's tests turn: the program never does, so it is declared apart from
// nearest_dots.h.
#pragma once

namespace experiments {

// The portable set even where AVX2 is there (or the processor's own again), so that the tests
// cover what machines without it compute.
void ForcePortableNearestDots(bool on);

} // namespace experiments
