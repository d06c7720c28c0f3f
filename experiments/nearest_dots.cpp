// The kernel is compiled twice on x86-64: for any x86-64, where two vectors of four (four SSE2
// registers a block) leave room for the loads, and for AVX2, where four vectors a block still
// fit. Every other processor gets the portable set. No fused multiply-add is formed (fp
// contraction is off for the whole build) and no sum is reassociated, so both give the same bits.
#include "nearest_dots.h"
#include "nearest_dots_testing.h"

#include <cstring>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
namespace experiments::portable_dots {
constexpr int BlockVectors = 2;
#include "nearest_dots.inc"
} // namespace experiments::portable_dots
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define MNEMRA_AVX2_DOTS 1
#pragma GCC push_options
#pragma GCC target("avx2")
namespace experiments::avx2_dots {
constexpr int BlockVectors = 4;
#include "nearest_dots.inc"
} // namespace experiments::avx2_dots
#pragma GCC pop_options
#endif
#pragma GCC diagnostic pop

namespace experiments {

namespace {
bool portableForced = false;
}

void NearestDots(const double* rs, const double* scaled, std::size_t n, std::size_t stride, double* dots) {
#if defined(MNEMRA_AVX2_DOTS)
    static const bool avx2 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    if (avx2 && !portableForced) return avx2_dots::Dots(rs, scaled, n, stride, dots);
#endif
    portable_dots::Dots(rs, scaled, n, stride, dots);
}

void ForcePortableNearestDots(bool on) {
    portableForced = on;
}

} // namespace experiments
