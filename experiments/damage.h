// The damage of the experiments: to a cue (the input pattern presented) and to a copy of the
// memory's connections. A level a is a fraction of the values or connections for flip, zero and
// the lesions, and a multiple of the values' root mean square for the two kinds of noise.
#pragma once

#include "random_draws.h"

#include "network_state.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace experiments {

enum class Damage { Flip, Zero, Noise, Lesion, LesionSmallest, WeightNoise };

// The names the command line and the CSV use: flip, zero, noise, lesion, lesion-smallest,
// weight-noise.
std::string_view DamageName(Damage damage);
std::optional<Damage> DamageOfName(std::string_view name);
// Flip, zero and noise change the cue; the others a copy of the connections.
bool DamagesCue(Damage damage);
// Whether a level is a fraction (0..1) rather than a multiple of a root mean square.
bool LevelIsFraction(Damage damage);

// round(a x n), halves away from zero, kept within 0..n.
int DamagedCount(double a, int n);

// The root mean square of the values: sqrt(sum of v^2 / n), 0 for none.
double RootMeanSquare(std::span<const double> values);

// Cue damage on the cue's values (input units 1..nI as cue[0..nI-1]).
// Negates DamagedCount(a, nI) values chosen at random without replacement.
void FlipCue(std::span<double> cue, double a, Draws& draws, std::vector<int>& scratch);
// Sets DamagedCount(a, nI) values chosen at random without replacement to 0.
void ZeroCue(std::span<double> cue, double a, Draws& draws, std::vector<int>& scratch);
// Adds Gaussian noise of sd a x rms(cue) to every value, in unit order.
void NoiseCue(std::span<double> cue, double a, Draws& draws);

// Weight damage on a copy of the connections (Weight only; WeightChange is left as it is).
// Connections are numbered input unit by input unit, output units within: c = (i-1)*nO + (k-1).
// Connection c's record, found without an integer division per connection (a lesion finds up to
// every one of a million): the quotient by a multiplication with the reciprocal, put right by
// one where rounding left it off.
class ConnectionNumbering {
public:
    explicit ConnectionNumbering(int nO) : nO_(nO), inverse_(nO > 0 ? 1.0 / nO : 0.0) {}
    template <typename Table> auto& Record(Table& table, int c) const {
        int q = static_cast<int>(static_cast<double>(c) * inverse_);
        int r = c - q * nO_;
        if (r < 0) {
            --q;
            r += nO_;
        } else if (r >= nO_) {
            ++q;
            r -= nO_;
        }
        return table(r + 1, q + 1);
    }

private:
    int nO_;
    double inverse_;
};
// Sets the Weight of DamagedCount(a, nI x nO) connections chosen at random to 0.
void LesionConnections(mnemra::ConnectionTable& table, int nI, int nO, double a, Draws& draws,
                       std::vector<int>& scratch);
// The connections in order of |Weight|, smallest first (ties by connection number): the order
// in which LesionSmallest removes them.
std::vector<int> SmallestFirst(const mnemra::ConnectionTable& table, int nI, int nO);
// Sets the Weight of the first DamagedCount(a, nI x nO) connections of that order to 0.
void LesionSmallest(mnemra::ConnectionTable& table, int nI, int nO, double a, const std::vector<int>& order);
// Sets the Weight of every connection from the given input units (1..nI) to 0.
void RemoveInputUnits(mnemra::ConnectionTable& table, int nO, std::span<const int> units);
// Adds Gaussian noise of sd a x rms(Weight over all nI x nO connections) to every Weight, input
// unit by input unit, output units within.
void WeightNoise(mnemra::ConnectionTable& table, int nI, int nO, double a, Draws& draws);

} // namespace experiments
