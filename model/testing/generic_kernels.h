// For tests: the memory's sweeps on the plain kernels even where AVX2 is there, so that the tests
// also cover what x86-64 machines without it compute. Other processors have only the plain kernels.
#pragma once

namespace mnemra::testing {

void UseGenericKernels(bool on);

} // namespace mnemra::testing
