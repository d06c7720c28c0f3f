/*
 * Test switches that forward to the fast memory's own switches: one picks the plain kernels, the
 * other maps the tests' epoch-path choice onto the fast layer's.
 */
#include "generic_kernels.h"

#include "memory_fast_testing.h"

namespace mnemra::testing {

void UseGenericKernels(bool on) {
    fast::ForceGenericKernels(on);
}

} // namespace mnemra::testing

namespace mnemra::testing {

void UseEpochPath(EpochPathForTests path) {
    // Any value other than Blocked or Fused, Automatic included, maps to the fast layer's
    // Automatic.
    fast::ForceEpochPath(path == EpochPathForTests::Blocked ? fast::EpochPath::Blocked
                         : path == EpochPathForTests::Fused ? fast::EpochPath::Fused
                                                            : fast::EpochPath::Automatic);
}

} // namespace mnemra::testing
