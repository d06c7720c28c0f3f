// Read this first: the memory's whole arithmetic as plain loops, every operation checked.
// The fast paths (memory_fast.h) must give exactly these bits; the tests hold them to it.
//
// Loop order everywhere: input units i outer, output units k inner, so each output unit's net
// input is summed over the input units in ascending order. Indices and counts are checked by the
// callers (memory.cpp) before anything here runs.
#pragma once

#include "memory.h"

#include <cmath>

namespace mnemra::reference {

[[noreturn]] void Overflow();
[[noreturn]] void OutOfRange();

// A result outside the double range, or an invalid one, stops the operation where it arises.
inline double Checked(double v) {
    if (!std::isfinite(v)) Overflow();
    return v;
}

// Weight and WeightChange of every connection to zero; the units are not touched.
void ResetConnections(ConnectionTable& connections, int nI, int nO);

// Present pattern p: a(i) = x(i, p); NetInput(k) = sum over i of W(k, i) * a(i);
// Activity(k) = NetInput(k); Error(k) = d(k, p) - Activity(k).
void ComputeResponse(const Problem& problem, ConnectionTable& connections, UnitArray& inputUnits,
                     UnitArray& outputUnits, int p, int nI, int nO);

// Every WeightChange(k, i) = (eta * a(i)) * Activity(k) first, then every Weight += WeightChange.
void ApplyChanges(ConnectionTable& connections, const UnitArray& inputUnits, const UnitArray& outputUnits,
                  double eta, int nI, int nO);

// Output units clamped to the desired output of p, then the changes.
void HebbLearning(const Problem& problem, ConnectionTable& connections, UnitArray& inputUnits,
                  UnitArray& outputUnits, int p, int nI, int nO);

// The response to p, the output units' Activity set to their errors, then the changes.
void DeltaLearning(const Problem& problem, ConnectionTable& connections, UnitArray& inputUnits,
                   UnitArray& outputUnits, int p, int nI, int nO);

// A whole-epoch update of patterns 1..nP (see TrainEpoch(s, UpdateKind::Epoch)): the changes of
// every pattern from the same weights summed into WeightChange, applied, then the SSE of the new
// weights, which it returns.
double WholeEpoch(const Problem& problem, ConnectionTable& connections, UnitArray& inputUnits,
                  UnitArray& outputUnits, bool hebb, int nI, int nO, int nP);

// The sum of Error(j) * Error(j) for j = 1..n in ascending order.
double PatternSSE(const UnitArray& units, int n);

} // namespace mnemra::reference
