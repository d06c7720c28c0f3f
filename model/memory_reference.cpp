// The definition of the memory's arithmetic (see memory_reference.h).
#include "memory_reference.h"

#include "failure.h"

namespace mnemra::reference {

// Raises the run failure for overflow and never returns, so every Checked caller stops at the
// first element whose result left the double range.
void Overflow() {
    throw RunFailure(RunFailure::Overflow, "Overflow");
}

void OutOfRange() {
    throw RunFailure(RunFailure::SubscriptOutOfRange, "Subscript out of range");
}

void ResetConnections(ConnectionTable& connections, int nI, int nO) {
    for (int i = 1; i <= nI; ++i)
        for (int k = 1; k <= nO; ++k)
            connections(k, i) = ConnectionRecord{};
}

// Each NetInput starts at zero and gains W(k, i) * a(i) for i = 1..nI in ascending order, with the
// product checked before the sum. For example, W = 1e308 and a = 2 fail on the product, not on the
// sum.
void ComputeResponse(const Problem& problem, ConnectionTable& connections, UnitArray& inputUnits,
                     UnitArray& outputUnits, int p, int nI, int nO) {
    for (int i = 1; i <= nI; ++i)
        inputUnits[i].Activity = problem.InputPatterns(i, p);
    for (int k = 1; k <= nO; ++k)
        outputUnits[k].NetInput = 0.0;
    for (int i = 1; i <= nI; ++i)
        for (int k = 1; k <= nO; ++k) {
            const double product = Checked(connections(k, i).Weight * inputUnits[i].Activity);
            outputUnits[k].NetInput = Checked(product + outputUnits[k].NetInput);
        }
    // Error is checked last. A NetInput of 1e308 with a desired output of -1e308 gives -2e308,
    // which fails here after every NetInput is already written.
    for (int k = 1; k <= nO; ++k) {
        outputUnits[k].Activity = outputUnits[k].NetInput;
        outputUnits[k].Error = Checked(problem.DesiredOutputs(k, p) - outputUnits[k].Activity);
    }
}

// Changes are computed in one full pass before any Weight moves, so a failure in the first pass
// leaves every Weight untouched.
void ApplyChanges(ConnectionTable& connections, const UnitArray& inputUnits, const UnitArray& outputUnits,
                  double eta, int nI, int nO) {
    for (int i = 1; i <= nI; ++i)
        for (int k = 1; k <= nO; ++k) {
            // eta * a(i) is rounded on its own and then multiplied by Activity(k). Grouping the
            // product differently could change the bits.
            const double scaled = Checked(eta * inputUnits[i].Activity);
            connections(k, i).WeightChange = Checked(scaled * outputUnits[k].Activity);
        }
    for (int i = 1; i <= nI; ++i)
        for (int k = 1; k <= nO; ++k)
            connections(k, i).Weight = Checked(connections(k, i).Weight + connections(k, i).WeightChange);
}

// No response is computed here, so NetInput and Error keep whatever values they held before.
void HebbLearning(const Problem& problem, ConnectionTable& connections, UnitArray& inputUnits,
                  UnitArray& outputUnits, int p, int nI, int nO) {
    for (int i = 1; i <= nI; ++i)
        inputUnits[i].Activity = problem.InputPatterns(i, p);
    for (int k = 1; k <= nO; ++k)
        outputUnits[k].Activity = problem.DesiredOutputs(k, p);
    ApplyChanges(connections, inputUnits, outputUnits, problem.LearningRate, nI, nO);
}

// Setting Activity to Error makes each change (eta * a(i)) * error(k) in ApplyChanges.
void DeltaLearning(const Problem& problem, ConnectionTable& connections, UnitArray& inputUnits,
                   UnitArray& outputUnits, int p, int nI, int nO) {
    ComputeResponse(problem, connections, inputUnits, outputUnits, p, nI, nO);
    for (int k = 1; k <= nO; ++k)
        outputUnits[k].Activity = outputUnits[k].Error;
    ApplyChanges(connections, inputUnits, outputUnits, problem.LearningRate, nI, nO);
}

double WholeEpoch(const Problem& problem, ConnectionTable& connections, UnitArray& inputUnits,
                  UnitArray& outputUnits, bool hebb, int nI, int nO, int nP) {
    // WeightChange is the epoch's accumulator, so it must start at zero. The Weights stay fixed
    // until every pattern is summed, so each Delta response sees the epoch's starting weights.
    for (int i = 1; i <= nI; ++i)
        for (int k = 1; k <= nO; ++k)
            connections(k, i).WeightChange = 0.0;
    for (int p = 1; p <= nP; ++p) {
        if (hebb) {
            for (int i = 1; i <= nI; ++i)
                inputUnits[i].Activity = problem.InputPatterns(i, p);
            for (int k = 1; k <= nO; ++k)
                outputUnits[k].Activity = problem.DesiredOutputs(k, p);
        } else {
            ComputeResponse(problem, connections, inputUnits, outputUnits, p, nI, nO);
            for (int k = 1; k <= nO; ++k)
                outputUnits[k].Activity = outputUnits[k].Error;
        }
        for (int i = 1; i <= nI; ++i)
            for (int k = 1; k <= nO; ++k) {
                const double scaled = Checked(problem.LearningRate * inputUnits[i].Activity);
                const double change = Checked(scaled * outputUnits[k].Activity);
                // Each pattern's change is added in pattern order, p ascending, and the running
                // sum is checked after every addition.
                connections(k, i).WeightChange = Checked(connections(k, i).WeightChange + change);
            }
    }
    for (int i = 1; i <= nI; ++i)
        for (int k = 1; k <= nO; ++k)
            connections(k, i).Weight = Checked(connections(k, i).Weight + connections(k, i).WeightChange);
    // Every pattern is presented again under the new weights, so the units end up holding pattern
    // nP's response.
    double total = 0.0;
    for (int p = 1; p <= nP; ++p) {
        ComputeResponse(problem, connections, inputUnits, outputUnits, p, nI, nO);
        total = Checked(total + PatternSSE(outputUnits, nO));
    }
    return total;
}

// Units are indexed from 1. With n = 0 the loop does nothing and the result is 0.
double PatternSSE(const UnitArray& units, int n) {
    double sum = 0.0;
    for (int j = 1; j <= n; ++j)
        sum = Checked(sum + Checked(units[j].Error * units[j].Error));
    return sum;
}

} // namespace mnemra::reference
