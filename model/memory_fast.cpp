// Single operations on the fast path: taken for every ComputeResponse and learning step the
// screens call one at a time. The vector sweeps sum in the reference order, so the bits are the
// same; a cheap bound decides beforehand whether a learning step could leave the double range,
// and a non-finite response is caught afterwards, and in both cases the reference loops do the
// operation instead and fail at the same element.
#include "memory_fast.h"

#include "memory_reference.h"

namespace mnemra::fast {

Scratch& TheScratch() {
    thread_local Scratch scratch;
    return scratch;
}

namespace {

// The response to x, written to the units; the reference loops when a result is not finite.
void Response(const Problem& problem, ConnectionTable& c, UnitArray& in, UnitArray& out, int p,
              const double* x, const double* d, int nI, int nO) {
    Scratch& sc = TheScratch();
    sc.Fit(nI, nO);
    Sweeps().response(TableData(c), TableStride(c), nI, nO, x, sc.net[0].data());
    if (!Errors(d, sc.net[0].data(), sc.err[0].data(), nO)) {
        reference::ComputeResponse(problem, c, in, out, p, nI, nO);
        reference::Overflow(); // not reached: the reference loops fail on the same element
    }
    WriteResponse(in, out, x, sc.net[0].data(), sc.err[0].data(), nI, nO);
}

// The weight changes and new weights for teaching signal t (both lanes), with no response.
void Learn(const Problem& problem, ConnectionTable& c, UnitArray& in, UnitArray& out, int p, const double* x,
           const double* t, int nI, int nO, bool hebb) {
    Scratch& sc = TheScratch();
    const Kernels& kernels = Sweeps();
    double maxW = kernels.maxAbsWeight(TableData(c), TableStride(c), nI, nO);
    double bound = 0.0;
    if (!PrepareLearning(kernels, c, x, t, problem.LearningRate, nI, nO, maxW, bound, sc)) {
        if (hebb)
            reference::HebbLearning(problem, c, in, out, p, nI, nO);
        else
            reference::ApplyChanges(c, in, out, problem.LearningRate, nI, nO);
        return;
    }
    kernels.learn(TableData(c), TableStride(c), nI, nO, sc.ea.data(), t, x, nullptr, nullptr, nullptr);
    for (int i = 1; i <= nI; ++i)
        in[i].Activity = x[i];
    for (int k = 1; k <= nO; ++k)
        out[k].Activity = t[2 * k];
}

} // namespace

void ComputeResponse(const Problem& problem, ConnectionTable& c, UnitArray& in, UnitArray& out, int p,
                     const double* x, const double* d, int nI, int nO) {
    Response(problem, c, in, out, p, x, d, nI, nO);
}

void HebbLearning(const Problem& problem, ConnectionTable& c, UnitArray& in, UnitArray& out, int p,
                  const double* x, const double* d, int nI, int nO) {
    Scratch& sc = TheScratch();
    sc.Fit(nI, nO);
    for (int k = 1; k <= nO; ++k)
        sc.t[2 * k] = sc.t[2 * k + 1] = d[k];
    Learn(problem, c, in, out, p, x, sc.t.data(), nI, nO, true);
}

void DeltaLearning(const Problem& problem, ConnectionTable& c, UnitArray& in, UnitArray& out, int p,
                   const double* x, const double* d, int nI, int nO) {
    Response(problem, c, in, out, p, x, d, nI, nO);
    Scratch& sc = TheScratch();
    for (int k = 1; k <= nO; ++k) {
        out[k].Activity = out[k].Error;
        sc.t[2 * k] = sc.t[2 * k + 1] = out[k].Error;
    }
    Learn(problem, c, in, out, p, x, sc.t.data(), nI, nO, false);
}

} // namespace mnemra::fast
