// The arithmetic of the memory: reset, the two learning rules, recall and squared error.
// Counts and the pattern number are 16-bit, as the callers hand them; every result is
// bit-identical to the plain loops of memory_reference.h (net inputs summed over the input units
// in ascending order). An overflow or an invalid result stops the operation with a RunFailure
// (Overflow) and no weight, weight change, unit field or SSE ever holds an infinity or a NaN.
#pragma once

#include "network_state.h"

#include <cstdint>

namespace mnemra {

// What the operations work on besides the memory itself: the patterns, their desired outputs
// and the rate. A view: the tables stay where they are.
struct Problem {
    const Table2D<double>& InputPatterns;
    const Table2D<double>& DesiredOutputs;
    double LearningRate;
};

// The problem of a state record (its tables and its rate).
Problem ProblemOf(const PublicStuff& s);

void ResetConnections(ConnectionTable& connections, std::int16_t numInputUnits, std::int16_t numOutputUnits);

// The per-pattern operations. The problem is always the caller's: a screen passes
// ProblemOf(its record), an experiment a problem of its own, and nothing here reaches for the
// program's record behind the caller's back.
void HebbLearning(const Problem& problem, UnitArray& inputUnits, UnitArray& outputUnits,
                  ConnectionTable& connections, std::int16_t p, std::int16_t numInputUnits,
                  std::int16_t numOutputUnits);
void DeltaLearning(const Problem& problem, UnitArray& inputUnits, UnitArray& outputUnits,
                   ConnectionTable& connections, std::int16_t p, std::int16_t numInputUnits,
                   std::int16_t numOutputUnits);
void ComputeResponse(const Problem& problem, ConnectionTable& connections, UnitArray& inputUnits,
                     UnitArray& outputUnits, std::int16_t p, std::int16_t numInputUnits,
                     std::int16_t numOutputUnits);

double PatternSSE(const UnitArray& units, std::int16_t count);

// One training epoch exactly as the training run makes it: TotalSSE = 0; for p = 1..NumPatterns,
// HebbLearning(p) when LearningRule is "Hebb" (else DeltaLearning(p)), ComputeResponse(p), and
// TotalSSE += PatternSSE(OutputUnits, NumOutputUnits). Uses the tables and the rate of s.
// Writes TotalSSE and returns it; every field ends bit-identical to that plain sequence, and a
// failure leaves the state where the plain sequence would have stopped.
double TrainEpoch(PublicStuff& s);

// How an epoch changes the weights. Pattern: pattern by pattern, each step from the weights the
// step before left (the designed training, and the default everywhere). Epoch: every pattern's
// change worked out from the same weights, the weights at the start of the epoch, summed, and
// applied once at its end (a whole-epoch, or batch, update); its rate bound is 2 / the largest
// eigenvalue of X^T X, not the pattern's 2 / max ||x||^2.
enum class UpdateKind { Pattern, Epoch };

// One epoch of either kind. Pattern is TrainEpoch(s) above. Epoch: for p = 1..NumPatterns the
// learning rule's step is worked out from the epoch's starting weights (the Hebb rule's output
// units clamped to d(p); the Delta rule's set to the errors of ComputeResponse(p)), and each
// connection's WeightChange sums (LearningRate x a(i)) x Activity(k) over the patterns in pattern
// order, from zero; then every Weight += WeightChange; then TotalSSE is summed as the designed
// epoch sums it, ComputeResponse(p) and PatternSSE for p = 1..NumPatterns, now with the new
// weights. The units end as the last ComputeResponse left them. A failure leaves the state where
// those plain loops stopped (reference::WholeEpoch).
double TrainEpoch(PublicStuff& s, UpdateKind update);

// The SSE of the memory as it stands, summed over all patterns (ComputeResponse(p), then
// PatternSSE): the epoch-0 point of a new run. TotalSSE is not written.
double UntrainedSSE(PublicStuff& s);

// Hands a 32-bit count to the 16-bit procedures; a count outside 0..32767 is a RunFailure
// (Overflow), as the assignment to a 16-bit variable would be.
std::int16_t Count16(std::int32_t count);

} // namespace mnemra
