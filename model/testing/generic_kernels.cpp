#include "generic_kernels.h"

#include "memory_fast.h"

namespace mnemra::testing {

void UseGenericKernels(bool on) {
    fast::ForceGenericKernels(on);
}

} // namespace mnemra::testing
