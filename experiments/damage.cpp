/*
 * Carries out the damage of the experiments: a name table maps each kind to its word, cue damage
 * changes a cue span in place, and weight damage changes Weight in a connection table numbered c =
 * (i-1)*nO + (k-1). A level becomes a count through DamagedCount, or a standard deviation through
 * RootMeanSquare, and every random choice comes from the caller's Draws.
 */
#include "damage.h"

#include "presentation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <utility>

namespace experiments {

namespace {

// Searched linearly both ways: a Damage missing here gets an empty name, a name missing here gets
// nullopt.
constexpr std::array<std::pair<Damage, std::string_view>, 6> Names{{
    {Damage::Flip, "flip"},
    {Damage::Zero, "zero"},
    {Damage::Noise, "noise"},
    {Damage::Lesion, "lesion"},
    {Damage::LesionSmallest, "lesion-smallest"},
    {Damage::WeightNoise, "weight-noise"},
}};

} // namespace

std::string_view DamageName(Damage damage) {
    for (const auto& [d, name] : Names)
        if (d == damage) return name;
    return {};
}

std::optional<Damage> DamageOfName(std::string_view name) {
    for (const auto& [d, n] : Names)
        if (n == name) return d;
    return std::nullopt;
}

bool DamagesCue(Damage damage) {
    return damage == Damage::Flip || damage == Damage::Zero || damage == Damage::Noise;
}

bool LevelIsFraction(Damage damage) {
    return damage != Damage::Noise && damage != Damage::WeightNoise;
}

int DamagedCount(double a, int n) {
    // !(a > 0) also catches NaN, so no positive level means no damage. Example: a = 0.25, n = 10
    // gives round(2.5) = 3; a level above 1 is capped at n before the cast, so the int cannot
    // overflow.
    if (!(a > 0.0) || n <= 0) return 0;
    const double count = std::round(a * static_cast<double>(n));
    return count >= static_cast<double>(n) ? n : static_cast<int>(count);
}

double RootMeanSquare(std::span<const double> values) {
    if (values.empty()) return 0.0;
    // Scaled by a power of two, so that values beyond 1e154 do not make the sum infinite.
    const double f = PowerOfTwoScale(values.data(), values.size());
    double sum = 0.0;
    for (const double v : values)
        sum += (v * f) * (v * f);
    // Example: {3, 4} has largest 4 and f = 1/8; the scaled squares sum to 0.390625, and
    // sqrt(0.390625 / 2) / f = 3.5355, which is sqrt(12.5).
    return std::sqrt(sum / static_cast<double>(values.size())) / f;
}

void FlipCue(std::span<double> cue, double a, Draws& draws, std::vector<int>& scratch) {
    const int n = static_cast<int>(cue.size());
    // Only the indices left in scratch are negated; a count of 0 flips nothing.
    ChooseWithoutReplacement(draws, n, DamagedCount(a, n), scratch);
    for (const int i : scratch)
        cue[static_cast<std::size_t>(i)] = -cue[static_cast<std::size_t>(i)];
}

void ZeroCue(std::span<double> cue, double a, Draws& draws, std::vector<int>& scratch) {
    const int n = static_cast<int>(cue.size());
    ChooseWithoutReplacement(draws, n, DamagedCount(a, n), scratch);
    for (const int i : scratch)
        cue[static_cast<std::size_t>(i)] = 0.0;
}

void NoiseCue(std::span<double> cue, double a, Draws& draws) {
    // The sd comes from the cue before any value changes, so every value gets noise of the same
    // size.
    const double sd = a * RootMeanSquare(cue);
    // No noise at all leaves every value as it was, the sign of a zero included.
    if (sd == 0.0) return;
    for (double& v : cue)
        v += sd * draws.Gaussian();
}

void LesionConnections(mnemra::ConnectionTable& table, int nI, int nO, double a, Draws& draws,
                       std::vector<int>& scratch) {
    const int n = nI * nO;
    ChooseWithoutReplacement(draws, n, DamagedCount(a, n), scratch);
    // Example: with nO = 3, c = 3 maps to output 1 of input 2.
    const ConnectionNumbering numbering(nO);
    for (const int c : scratch)
        numbering.Record(table, c).Weight = 0.0;
}

std::vector<int> SmallestFirst(const mnemra::ConnectionTable& table, int nI, int nO) {
    std::vector<std::pair<double, int>> sizes;
    sizes.reserve(static_cast<std::size_t>(nI) * static_cast<std::size_t>(nO));
    // Each pair carries the number ConnectionNumbering inverts, so LesionSmallest can pass it
    // straight to Record.
    for (int i = 1; i <= nI; ++i)
        for (int k = 1; k <= nO; ++k)
            sizes.emplace_back(std::fabs(table(k, i).Weight), (i - 1) * nO + (k - 1));
    // Pairs order by size, then by connection number.
    std::sort(sizes.begin(), sizes.end());
    std::vector<int> order;
    order.reserve(sizes.size());
    for (const auto& [size, c] : sizes)
        order.push_back(c);
    return order;
}

void LesionSmallest(mnemra::ConnectionTable& table, int nI, int nO, double a, const std::vector<int>& order) {
    // order is read from its start, so it must hold at least count numbers, as SmallestFirst of an
    // nI x nO table does.
    const int count = DamagedCount(a, nI * nO);
    const ConnectionNumbering numbering(nO);
    for (int j = 0; j < count; ++j)
        numbering.Record(table, order[static_cast<std::size_t>(j)]).Weight = 0.0;
}

void RemoveInputUnits(mnemra::ConnectionTable& table, int nO, std::span<const int> units) {
    for (const int i : units)
        for (int k = 1; k <= nO; ++k)
            table(k, i).Weight = 0.0;
}

void WeightNoise(mnemra::ConnectionTable& table, int nI, int nO, double a, Draws& draws) {
    // Kept from call to call on each thread: a sweep adds noise to a fresh copy every trial, and
    // a table of a million weights would otherwise be allocated and faulted in every time.
    static thread_local std::vector<double> weights;
    weights.clear();
    for (int i = 1; i <= nI; ++i)
        for (int k = 1; k <= nO; ++k)
            weights.push_back(table(k, i).Weight);
    // Weights are gathered and noised in the same order, so Gaussians go out in connection-number
    // order; all-zero weights get no noise and take no draws.
    const double sd = a * RootMeanSquare(weights);
    if (sd == 0.0) return;
    for (int i = 1; i <= nI; ++i)
        for (int k = 1; k <= nO; ++k)
            table(k, i).Weight += sd * draws.Gaussian();
}

} // namespace experiments
