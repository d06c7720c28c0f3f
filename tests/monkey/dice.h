// The monkey's random draws: one 64-bit Mersenne Twister, converted to ranges here rather than by
// the standard distributions, whose results may differ between standard libraries. A seed then
// replays the same draws on every machine.
#pragma once

#include <cstdint>
#include <iterator>
#include <limits>
#include <random>

namespace monkey {

class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}

    // Uniform in 0..n-1 for n > 0. Draws at or above the largest multiple of n are drawn again,
    // so that no remainder comes up more often than another.
    std::uint64_t Below(std::uint64_t n) {
        constexpr std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
        const std::uint64_t limit = top - top % n;
        std::uint64_t x = engine_();
        while (x >= limit)
            x = engine_();
        return x % n;
    }
    // Uniform in lo..hi, both included.
    int Between(int lo, int hi) {
        return lo +
               static_cast<int>(Below(static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1));
    }
    // Uniform in [0, 1): the top 53 bits as the fraction of a double.
    double Unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    bool Chance(double p) { return Unit() < p; }
    template <typename Container> auto& Pick(Container& items) {
        return items[static_cast<std::size_t>(Below(std::size(items)))];
    }
    template <typename Container> const auto& Pick(const Container& items) {
        return items[static_cast<std::size_t>(Below(std::size(items)))];
    }

private:
    std::mt19937_64 engine_;
};

} // namespace monkey
