// The vector sweeps, compiled once per kernel set, and the choice of the set. Every fast path
// runs on them; they keep the reference order of every sum (see memory_kernels.inc).
//
// On x86-64 there are two sets: one for any x86-64 and one for processors with AVX2, chosen at
// run time. WebAssembly has two as well: the plain one, and one in its 128-bit SIMD, which is the
// one used (a module that holds SIMD instructions does not load without it, so there is nothing
// to choose at run time); the plain one is there for the tests. Every other processor gets the
// same sweeps once, in the portable vector extensions.
// No fused multiply-add is ever formed (fp contraction is off for the whole build) and no sum is
// reassociated, so every set gives the same bits.
#include "memory_fast.h"
#include "memory_fast_testing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

// The 256-bit vector helpers are all internal and inlined, so the ABI note on passing them
// without AVX concerns no interface.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
namespace mnemra::fast::generic_kernels {
constexpr int LearnVectors = 4;
#include "memory_kernels.inc"
} // namespace mnemra::fast::generic_kernels
#if defined(__x86_64__)
#define MNEMRA_AVX2_KERNELS 1
#pragma GCC push_options
#pragma GCC target("avx2")
namespace mnemra::fast::avx2_kernels {
constexpr int LearnVectors = 4;
#include "memory_kernels.inc"
} // namespace mnemra::fast::avx2_kernels
#pragma GCC pop_options
#endif
#if defined(__wasm__)
#define MNEMRA_WASM_SIMD_KERNELS 1
#pragma clang attribute push(__attribute__((target("simd128"))), apply_to = function)
namespace mnemra::fast::wasm_simd_kernels {
// Two vectors of four a pass: eight of WebAssembly's two-lane registers for each array of sums.
// With four, the 24 sums and teaching values of a pass outgrew x86-64's 16 vector registers in
// the browser's compiled code, and an epoch of 256 x 256 x 64 took 2.6 ms of CPU time in
// Chromium where the problem was loaded after another (as on the page), 2.2 ms otherwise; with
// two, 1.9 ms either way.
constexpr int LearnVectors = 2;
#include "memory_kernels.inc"
} // namespace mnemra::fast::wasm_simd_kernels
#pragma clang attribute pop
#endif
#pragma GCC diagnostic pop

namespace mnemra::fast {

namespace {

constexpr Kernels GenericKernels{generic_kernels::ResponseSweep,  generic_kernels::ResponseAndMax,
                                 generic_kernels::MaxAbsWeight,   generic_kernels::LearnSweep,
                                 generic_kernels::ResponsePacked, generic_kernels::LearnPacked,
                                 generic_kernels::PackBlock,      generic_kernels::UnpackBlock};
#if defined(MNEMRA_AVX2_KERNELS)
constexpr Kernels Avx2Kernels{avx2_kernels::ResponseSweep,  avx2_kernels::ResponseAndMax,
                              avx2_kernels::MaxAbsWeight,   avx2_kernels::LearnSweep,
                              avx2_kernels::ResponsePacked, avx2_kernels::LearnPacked,
                              avx2_kernels::PackBlock,      avx2_kernels::UnpackBlock};
#endif
#if defined(MNEMRA_WASM_SIMD_KERNELS)
constexpr Kernels WasmSimdKernels{wasm_simd_kernels::ResponseSweep,  wasm_simd_kernels::ResponseAndMax,
                                  wasm_simd_kernels::MaxAbsWeight,   wasm_simd_kernels::LearnSweep,
                                  wasm_simd_kernels::ResponsePacked, wasm_simd_kernels::LearnPacked,
                                  wasm_simd_kernels::PackBlock,      wasm_simd_kernels::UnpackBlock};
#endif

bool genericForced = false;

} // namespace

const Kernels& Sweeps() {
#if defined(MNEMRA_AVX2_KERNELS)
    static const bool avx2 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    if (avx2 && !genericForced) return Avx2Kernels;
#endif
#if defined(MNEMRA_WASM_SIMD_KERNELS)
    if (!genericForced) return WasmSimdKernels;
#endif
    return GenericKernels;
}

void ForceGenericKernels(bool on) {
    genericForced = on;
}

} // namespace mnemra::fast
