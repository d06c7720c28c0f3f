#include "random_draws.h"

#include <cmath>
#include <numeric>

namespace experiments {

namespace {

std::uint64_t SplitMix(std::uint64_t z) {
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

std::uint64_t Draws::Below(std::uint64_t n) {
    // Lemire's method: the high half of the 128-bit product v x n, drawing again while the low
    // half falls among the 2^64 mod n values that would favour some results. No division in the
    // common case, which matters when a lesion chooses among a million connections.
    __extension__ using Wide = unsigned __int128;
    Wide product = static_cast<Wide>(engine_()) * n;
    auto low = static_cast<std::uint64_t>(product);
    if (low < n) {
        const std::uint64_t threshold = (0 - n) % n; // 2^64 mod n
        while (low < threshold) {
            product = static_cast<Wide>(engine_()) * n;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::uint64_t>(product >> 64);
}

double Draws::Unit() {
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

double Draws::Gaussian() {
    if (haveSpare_) {
        haveSpare_ = false;
        return spare_;
    }
    for (;;) {
        const double u = 2.0 * Unit() - 1.0;
        const double v = 2.0 * Unit() - 1.0;
        const double s = u * u + v * v;
        if (s >= 1.0 || s == 0.0) continue;
        const double f = std::sqrt(-2.0 * std::log(s) / s);
        spare_ = v * f;
        haveSpare_ = true;
        return u * f;
    }
}

std::uint64_t TrialSeed(std::uint64_t seed, std::uint64_t level, std::uint64_t trial) {
    return SplitMix(SplitMix(SplitMix(seed) ^ level) ^ trial);
}

void ChooseWithoutReplacement(Draws& draws, int n, int k, std::vector<int>& order) {
    order.resize(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    for (int j = 0; j < k; ++j) {
        const int pick = j + static_cast<int>(draws.Below(static_cast<std::uint64_t>(n - j)));
        std::swap(order[static_cast<std::size_t>(j)], order[static_cast<std::size_t>(pick)]);
    }
    order.resize(static_cast<std::size_t>(k));
}

} // namespace experiments
