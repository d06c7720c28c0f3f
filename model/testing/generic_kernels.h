// For tests: the memory's sweeps on the plain kernels even where AVX2 is there, so that the tests
// also cover what x86-64 machines without it compute. Other processors have only the plain kernels.
#pragma once

namespace mnemra::testing {

void UseGenericKernels(bool on);

// Every epoch a block of output units at a time wherever nothing can fail (blocked), never
// (fused), or as the sizes choose (automatic): so that small tests reach every path.
enum class EpochPathForTests { Automatic, Blocked, Fused };
void UseEpochPath(EpochPathForTests path);

} // namespace mnemra::testing
