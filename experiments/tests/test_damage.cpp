// Damage to a cue and to a copy of the connections: exactly the counts asked for, the right
// values changed, and the noise of the size asked for.
#include "damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

using experiments::Damage;
using experiments::Draws;

// Magnitudes step by 0.5 and signs alternate from plus, so Cue(4) is {0.5, -1, 1.5, -2}; with no
// zero value, a negation or a zeroing always shows as a change.
std::vector<double> Cue(int n) {
    // Distinct values of both signs, none zero, so every change can be told apart.
    std::vector<double> cue(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        cue[static_cast<std::size_t>(i)] = (i % 2 == 0 ? 1.0 : -1.0) * (i + 1) * 0.5;
    return cue;
}

// Every kind's name reads back to the same kind; a name differing in case, an underscore form and
// the empty string each give a result that tests false.
TEST(Damage, NamesReadBack) {
    for (const Damage d : {Damage::Flip, Damage::Zero, Damage::Noise, Damage::Lesion, Damage::LesionSmallest,
                           Damage::WeightNoise})
        EXPECT_EQ(experiments::DamageOfName(experiments::DamageName(d)), d);
    EXPECT_FALSE(experiments::DamageOfName("Flip"));
    EXPECT_FALSE(experiments::DamageOfName("lesion_smallest"));
    EXPECT_FALSE(experiments::DamageOfName(""));
}

// The count is a times n rounded half away from zero and held within 0..n: 0.5 of 5 is 2.5, giving
// 3; 0.1 of 5 is 0.5, giving 1; 0.09 of 5 is 0.45, giving 0; -0.5 of 4 gives 0 and 2.0 of 4 gives
// 4.
TEST(Damage, CountsRoundHalvesAwayFromZeroWithinTheUnits) {
    struct Case {
        double a;
        int n;
        int count;
    };
    for (const Case c : {Case{0.25, 16, 4}, Case{0.0, 16, 0}, Case{1.0, 16, 16}, Case{0.5, 3, 2},
                         Case{0.5, 5, 3}, Case{0.1, 5, 1}, Case{0.09, 5, 0}, Case{0.3, 5, 2}, Case{1.0, 0, 0},
                         Case{-0.5, 4, 0}, Case{2.0, 4, 4}})
        EXPECT_EQ(experiments::DamagedCount(c.a, c.n), c.count) << c.a << " of " << c.n;
}

// Each changed value must be exactly the negation (Flip) or 0.0 (Zero) of the original, and their
// number DamagedCount's: 0.5 of 7 is 3.5, so 4 values.
TEST(Damage, FlipAndZeroChangeExactlyTheirCountOfValues) {
    struct Case {
        Damage damage;
        double a;
        int n;
        int changed;
    };
    for (const Case c :
         {Case{Damage::Flip, 0.25, 16, 4}, Case{Damage::Zero, 0.25, 16, 4}, Case{Damage::Flip, 1.0, 16, 16},
          Case{Damage::Zero, 0.5, 7, 4}, Case{Damage::Flip, 0.0, 16, 0}}) {
        // Twenty seeds choose different values to change; the count must not depend on which.
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            const std::vector<double> original = Cue(c.n);
            std::vector<double> cue = original;
            Draws draws(seed);
            std::vector<int> scratch;
            if (c.damage == Damage::Flip)
                experiments::FlipCue(cue, c.a, draws, scratch);
            else
                experiments::ZeroCue(cue, c.a, draws, scratch);
            int changed = 0;
            for (std::size_t i = 0; i < cue.size(); ++i) {
                if (cue[i] == original[i]) continue;
                ++changed;
                EXPECT_EQ(cue[i], c.damage == Damage::Flip ? -original[i] : 0.0);
            }
            EXPECT_EQ(changed, c.changed) << experiments::DamageName(c.damage) << " seed " << seed;
        }
    }
}

// Squares of 1e200 overflow and squares of 3e-200 underflow a double, yet the result must come
// within 1e-15 relative; for the empty and all-zero cases the tolerance is 0, so exactly 0.0 is
// required.
TEST(Damage, RootMeanSquareOfValuesOfEverySize) {
    struct Case {
        std::vector<double> values;
        double rms;
    };
    for (const Case& c : {Case{{3, -4}, std::sqrt(12.5)}, Case{{}, 0.0}, Case{{0, 0}, 0.0},
                          Case{{1e200, -1e200}, 1e200}, Case{{3e-200, 4e-200}, std::sqrt(12.5) * 1e-200}})
        EXPECT_NEAR(experiments::RootMeanSquare(c.values), c.rms, 1e-15 * c.rms) << c.rms;
}

// The added noise's own root mean square over 100000 values must be a times the cue's, within 1 %;
// at a = 0 the tolerance is zero, so the cue must come back unchanged.
TEST(Damage, CueNoiseHasTheSdAskedFor) {
    const std::vector<double> original = Cue(100000);
    const double rms = experiments::RootMeanSquare(original);
    for (const double a : {0.0, 0.1, 0.5}) {
        std::vector<double> cue = original;
        Draws draws(9);
        experiments::NoiseCue(cue, a, draws);
        double squares = 0.0;
        for (std::size_t i = 0; i < cue.size(); ++i)
            squares += (cue[i] - original[i]) * (cue[i] - original[i]);
        EXPECT_NEAR(std::sqrt(squares / static_cast<double>(cue.size())), a * rms, 0.01 * a * rms) << a;
    }
}

// A table of nI x nO connections whose weights are all different and none zero.
mnemra::ConnectionTable Table(int nI, int nO) {
    // The table is sized outputs first and read as t(k, i), k an output from 1 to nO and i an
    // input from 1 to nI.
    mnemra::ConnectionTable t(nO, nI);
    // The sign follows the parity of i + k and the magnitude is at least 0.26; i = 1, k = 1 gives
    // +(0.25 + 0.5 x 10 + 0.01) = 5.26.
    for (int i = 1; i <= nI; ++i)
        for (int k = 1; k <= nO; ++k)
            t(k, i).Weight =
                ((i + k) % 2 == 0 ? 1.0 : -1.0) * (0.25 + 0.5 * ((i * 7 + k * 3) % 23) + 0.01 * i);
    return t;
}

// Table has no zero weight, so the zeros counted after a lesion are exactly the connections
// removed.
int Zeros(const mnemra::ConnectionTable& t, int nI, int nO) {
    int zeros = 0;
    for (int i = 1; i <= nI; ++i)
        for (int k = 1; k <= nO; ++k)
            zeros += t(k, i).Weight == 0.0;
    return zeros;
}

TEST(Damage, LesionsRemoveTheirCountOfConnections) {
    const int nI = 6, nO = 5;
    for (const double a : {0.0, 0.1, 0.5, 1.0}) {
        mnemra::ConnectionTable t = Table(nI, nO);
        Draws draws(4);
        std::vector<int> scratch;
        experiments::LesionConnections(t, nI, nO, a, draws, scratch);
        EXPECT_EQ(Zeros(t, nI, nO), experiments::DamagedCount(a, nI * nO)) << a;

        mnemra::ConnectionTable s = Table(nI, nO);
        // The order is taken from the undamaged table, and LesionSmallest removes from its front,
        // drawing nothing.
        const std::vector<int> order = experiments::SmallestFirst(s, nI, nO);
        experiments::LesionSmallest(s, nI, nO, a, order);
        EXPECT_EQ(Zeros(s, nI, nO), experiments::DamagedCount(a, nI * nO)) << a;
        // Every weight left is at least as large as every one removed.
        const mnemra::ConnectionTable whole = Table(nI, nO);
        // Starting at 0 and infinity makes the check hold when nothing is removed (a = 0) or
        // nothing is left (a = 1).
        double largestRemoved = 0.0, smallestLeft = INFINITY;
        for (int i = 1; i <= nI; ++i)
            for (int k = 1; k <= nO; ++k) {
                // A removed weight reads 0 in s, so its size is taken from the undamaged table.
                if (s(k, i).Weight == 0.0)
                    largestRemoved = std::max(largestRemoved, std::fabs(whole(k, i).Weight));
                else
                    smallestLeft = std::min(smallestLeft, std::fabs(s(k, i).Weight));
            }
        EXPECT_LE(largestRemoved, smallestLeft) << a;
    }
}

TEST(Damage, RemovingInputUnitsClearsTheirColumnsOnly) {
    const int nI = 5, nO = 3;
    mnemra::ConnectionTable t = Table(nI, nO);
    const std::vector<int> units{2, 5};
    // Input units are numbered from 1, so 5 is the last column; only columns 2 and 5 may become
    // zero, across every output.
    experiments::RemoveInputUnits(t, nO, units);
    const mnemra::ConnectionTable whole = Table(nI, nO);
    for (int i = 1; i <= nI; ++i)
        for (int k = 1; k <= nO; ++k)
            EXPECT_EQ(t(k, i).Weight, (i == 2 || i == 5) ? 0.0 : whole(k, i).Weight) << i << "," << k;
}

TEST(Damage, WeightNoiseHasTheSdAskedFor) {
    const int nI = 300, nO = 300;
    const mnemra::ConnectionTable whole = Table(nI, nO);
    double squares = 0.0;
    for (int i = 1; i <= nI; ++i)
        for (int k = 1; k <= nO; ++k)
            squares += whole(k, i).Weight * whole(k, i).Weight;
    // The noise is measured against the root mean square of all 90000 undamaged weights; a = 1.5
    // asks for noise larger than the weights themselves.
    const double rms = std::sqrt(squares / (nI * nO));
    for (const double a : {0.0, 0.2, 1.5}) {
        mnemra::ConnectionTable t = whole;
        Draws draws(12);
        experiments::WeightNoise(t, nI, nO, a, draws);
        double changes = 0.0;
        for (int i = 1; i <= nI; ++i)
            for (int k = 1; k <= nO; ++k)
                changes += (t(k, i).Weight - whole(k, i).Weight) * (t(k, i).Weight - whole(k, i).Weight);
        EXPECT_NEAR(std::sqrt(changes / (nI * nO)), a * rms, 0.01 * a * rms) << a;
    }
}

} // namespace

// The quotient by the reciprocal is put right wherever rounding leaves it off: at multiples of
// nO, just below them and at the largest connection numbers a table can have.
TEST(Damage, ConnectionNumbersFindTheirUnitsWithoutDividing) {
    // Units records the (k, i) it is indexed with and returns it, so the pair Record gives back is
    // the one it computed.
    struct Units {
        std::pair<int, int> last;
        std::pair<int, int>& operator()(int k, int i) {
            last = {k, i};
            return last;
        }
    };
    // With nO = 32767 the largest number, 32767 x 32767 - 1 = 1073676288, still fits the int the
    // cast below needs.
    for (const int nO : {1, 2, 3, 7, 10, 100, 1000, 32767}) {
        const experiments::ConnectionNumbering numbering(nO);
        const long long n = 32767LL * nO;
        std::vector<long long> numbers{0, 1, n - 1, n - 2};
        // m runs 1, 4, 13, 40, ... up to 29524, and each m x nO is tried with its neighbours on
        // either side.
        for (long long m = 1; m < 32767; m = m * 3 + 1)
            for (const long long d : {-1LL, 0LL, 1LL})
                numbers.push_back(m * nO + d);
        for (const long long c : numbers) {
            if (c < 0 || c >= n) continue;
            Units units;
            const std::pair<int, int> found = numbering.Record(units, static_cast<int>(c));
            // Outputs vary fastest: connection c is output c mod nO + 1 of input c / nO + 1, so
            // with nO = 7 connection 15 is (2, 3).
            EXPECT_EQ(found, std::make_pair(static_cast<int>(c % nO) + 1, static_cast<int>(c / nO) + 1))
                << "connection " << c << " of " << nO << " outputs";
        }
    }
}
