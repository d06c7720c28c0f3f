// The edge of the memory's arithmetic: the operations as the screens and the training run call
// them. Here the counts and the pattern number are checked against the tables, the problem is
// the caller's, and the work goes to the fast paths (memory_fast.h),
// which give the bits of the reference loops (memory_reference.h).
#include "memory.h"

#include "memory_fast.h"
#include "memory_reference.h"

namespace mnemra {

namespace {

using reference::OutOfRange;

// Refuses what would read or write outside the tables (a wrong count or pattern number)
// instead of touching memory that is not there.
void Validate(const ConnectionTable& c, const UnitArray& in, const UnitArray& out, const Problem& pr, int p,
              int nI, int nO) {
    if (nI < 0 || nO < 0) OutOfRange();
    if (static_cast<int>(in.size()) <= nI || static_cast<int>(out.size()) <= nO) OutOfRange();
    if (nI > 0 && (c.Upper2() < nI || c.Upper1() < nO)) OutOfRange();
    if (nI > 0 && (p < 1 || p > pr.InputPatterns.Upper2() || pr.InputPatterns.Upper1() < nI)) OutOfRange();
    if (nO > 0 && (p < 1 || p > pr.DesiredOutputs.Upper2() || pr.DesiredOutputs.Upper1() < nO)) OutOfRange();
}

// Pattern p as one operation presents it, after checking that every index it will touch lies
// inside the tables.
struct Presented {
    const double* x = nullptr; // the pattern's inputs; none without input units
    const double* d = nullptr; // its desired outputs; none without output units
    bool nothing = false;      // no units at all: the operation does nothing
};

Presented Present(const Problem& problem, ConnectionTable& connections, UnitArray& inputUnits,
                  UnitArray& outputUnits, std::int16_t p, std::int16_t numInputUnits,
                  std::int16_t numOutputUnits) {
    Validate(connections, inputUnits, outputUnits, problem, p, numInputUnits, numOutputUnits);
    Presented presented;
    presented.nothing = numInputUnits == 0 && numOutputUnits == 0;
    if (presented.nothing) return presented;
    if (numOutputUnits > 0) presented.d = problem.DesiredOutputs.Column(p);
    if (numInputUnits > 0) presented.x = problem.InputPatterns.Column(p);
    return presented;
}

// Pattern numbers 1..patterns all lie inside the tables when the last one does.
void ValidateState(PublicStuff& s, int nI, int nO, int patterns) {
    Validate(s.Connections, s.InputUnits, s.OutputUnits, ProblemOf(s), patterns, nI, nO);
}

} // namespace

Problem ProblemOf(const PublicStuff& s) {
    return Problem{s.InputPatterns, s.DesiredOutputs, s.LearningRate};
}

std::int16_t Count16(std::int32_t count) {
    if (count < 0 || count > MaxCount) reference::Overflow();
    return static_cast<std::int16_t>(count);
}

void ResetConnections(ConnectionTable& connections, std::int16_t numInputUnits, std::int16_t numOutputUnits) {
    if (numInputUnits < 0 || numOutputUnits < 0) OutOfRange();
    if (numInputUnits > 0 && (connections.Upper2() < numInputUnits || connections.Upper1() < numOutputUnits))
        OutOfRange();
    reference::ResetConnections(connections, numInputUnits, numOutputUnits);
}

void HebbLearning(const Problem& problem, UnitArray& inputUnits, UnitArray& outputUnits,
                  ConnectionTable& connections, std::int16_t p, std::int16_t numInputUnits,
                  std::int16_t numOutputUnits) {
    const Presented pr =
        Present(problem, connections, inputUnits, outputUnits, p, numInputUnits, numOutputUnits);
    if (pr.nothing) return;
    fast::HebbLearning(problem, connections, inputUnits, outputUnits, p, pr.x, pr.d, numInputUnits,
                       numOutputUnits);
}

void DeltaLearning(const Problem& problem, UnitArray& inputUnits, UnitArray& outputUnits,
                   ConnectionTable& connections, std::int16_t p, std::int16_t numInputUnits,
                   std::int16_t numOutputUnits) {
    const Presented pr =
        Present(problem, connections, inputUnits, outputUnits, p, numInputUnits, numOutputUnits);
    if (pr.nothing) return;
    fast::DeltaLearning(problem, connections, inputUnits, outputUnits, p, pr.x, pr.d, numInputUnits,
                        numOutputUnits);
}

void ComputeResponse(const Problem& problem, ConnectionTable& connections, UnitArray& inputUnits,
                     UnitArray& outputUnits, std::int16_t p, std::int16_t numInputUnits,
                     std::int16_t numOutputUnits) {
    const Presented pr =
        Present(problem, connections, inputUnits, outputUnits, p, numInputUnits, numOutputUnits);
    if (pr.nothing) return;
    fast::ComputeResponse(problem, connections, inputUnits, outputUnits, p, pr.x, pr.d, numInputUnits,
                          numOutputUnits);
}

double PatternSSE(const UnitArray& units, std::int16_t count) {
    if (count < 0 || static_cast<int>(units.size()) <= count) {
        if (count <= 0) return 0.0;
        OutOfRange();
    }
    return reference::PatternSSE(units, count);
}

double TrainEpoch(PublicStuff& s) {
    const int nI = Count16(s.NumInputUnits);
    const int nO = Count16(s.NumOutputUnits);
    const int patterns = Count16(s.NumPatterns);
    s.TotalSSE = 0.0;
    if (patterns == 0) return 0.0;
    ValidateState(s, nI, nO, patterns);
    const fast::EpochTask task{ProblemOf(s),
                               s.LearningRule == "Hebb",
                               s.Connections,
                               s.InputUnits,
                               s.OutputUnits,
                               s.TotalSSE,
                               nI,
                               nO,
                               patterns};
    return fast::TrainEpoch(task);
}

double TrainEpoch(PublicStuff& s, UpdateKind update) {
    if (update == UpdateKind::Pattern) return TrainEpoch(s);
    const int nI = Count16(s.NumInputUnits);
    const int nO = Count16(s.NumOutputUnits);
    const int patterns = Count16(s.NumPatterns);
    s.TotalSSE = 0.0;
    if (patterns == 0) return 0.0;
    ValidateState(s, nI, nO, patterns);
    // The plain loops themselves: an epoch of this kind is the same arithmetic as the Hebb and
    // Delta steps' at about three times their work, and no fast path of it is kept to hold to it.
    s.TotalSSE = reference::WholeEpoch(ProblemOf(s), s.Connections, s.InputUnits, s.OutputUnits,
                                       s.LearningRule == "Hebb", nI, nO, patterns);
    return s.TotalSSE;
}

double UntrainedSSE(PublicStuff& s) {
    const int nI = Count16(s.NumInputUnits);
    const int nO = Count16(s.NumOutputUnits);
    const int patterns = Count16(s.NumPatterns);
    if (patterns == 0) return 0.0;
    ValidateState(s, nI, nO, patterns);
    const Problem problem = ProblemOf(s);
    double total = 0.0;
    for (int p = 1; p <= patterns; ++p) {
        fast::ComputeResponse(problem, s.Connections, s.InputUnits, s.OutputUnits, p,
                              s.InputPatterns.Column(p), s.DesiredOutputs.Column(p), nI, nO);
        total = reference::Checked(total + reference::PatternSSE(s.OutputUnits, nO));
    }
    return total;
}

} // namespace mnemra
