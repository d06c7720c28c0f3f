// The switches the tests turn on the fast paths (through the model's test support,
// testing/generic_kernels.h): the program never turns them, so they are declared apart from
// memory_fast.h, and only the files that keep their state include this.
#pragma once

namespace mnemra::fast {

// The plain kernels from now on even where AVX2 or WebAssembly's SIMD is there (or the
// processor's own again), so that tests cover what machines without it compute
// (memory_kernels.cpp).
void ForceGenericKernels(bool on);

// Which path every epoch takes from now on, where the blocked path can take it at all (nothing
// can fail, the scratch fits) (memory_blocked.cpp).
enum class EpochPath { Automatic, Blocked, Fused };
void ForceEpochPath(EpochPath path);

} // namespace mnemra::fast
