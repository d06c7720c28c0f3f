// The random draws of the experiments. Every draw comes from std::mt19937_64, whose sequence the
// C++ standard fixes, turned into integers, doubles and Gaussian values by the code here rather
// than by the standard distributions, whose output each library chooses for itself: the same
// seed gives the same damage on every platform.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace experiments {

class Draws {
public:
    explicit Draws(std::uint64_t seed) : engine_(seed) {}

    // The generator's next 64 bits as they are.
    std::uint64_t Bits() { return engine_(); }
    // A whole number in 0..n-1, each equally likely (n > 0), by Lemire's multiply-and-reject.
    std::uint64_t Below(std::uint64_t n);
    // A double in [0, 1): the top 53 bits of one draw times 2^-53.
    double Unit();
    // A standard Gaussian value (mean 0, sd 1) by Marsaglia and Tsang's ziggurat of 256
    // layers: one draw for nearly every value, and exp or log only in the rare wedges and tail.
    double Gaussian();

private:
    std::mt19937_64 engine_;
};

// The seed of one trial's generator, from the sweep's seed, the level's index and the trial's
// index: the splitmix64 finaliser applied in turn, so trials can be drawn in any order or on any
// thread and still get their own draws.
std::uint64_t TrialSeed(std::uint64_t seed, std::uint64_t level, std::uint64_t trial);

// k distinct numbers out of 0..n-1 (k <= n), in the order drawn, by the first k steps of a
// Fisher-Yates shuffle. order holds the working permutation; it is refilled with 0..n-1 here.
void ChooseWithoutReplacement(Draws& draws, int n, int k, std::vector<int>& order);

} // namespace experiments
