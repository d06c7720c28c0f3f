// Tiny problems set straight into the network state, for the tests of the training core and of
// the screen alike: no widget here.
#pragma once

#include "network_state.h"
#include "problem_setup.h"

#include <cmath>
#include <vector>

namespace fixtures {

using mnemra::testing::Rows;

// inputs[p] and outputs[p] hold the values of pattern p + 1. The state starts afresh, as after
// the start screen's NextPage: a new network is due.
inline void SetProblem(const Rows& inputs, const Rows& outputs, const char* fileName = "tiny.net") {
    auto& s = mnemra::State();
    s = mnemra::PublicStuff();
    mnemra::testing::SetPatterns(s, inputs, outputs);
    s.TrainingFileName = fileName;
    s.NewNetwork = 1;
}

// Two orthogonal unit inputs, one output: after n Hebb epochs at rate r each weight is n r d,
// so the error of pattern p right after its own step is d_p (1 - n r).
inline void OrthogonalProblem() {
    SetProblem({{1, 0}, {0, 1}}, {{1}, {0.5}});
}
inline double OrthogonalHebbSSE(int epochs, double rate) {
    const double f = 1 - epochs * rate;
    return (1 + 0.25) * f * f;
}

// Inputs of 10: under the Delta rule at rate 2 every error grows 399-fold per pattern step,
// until the arithmetic overflows in the middle of an epoch, some epochs into the run.
inline void OverflowingProblem() {
    SetProblem({{10, 10}, {10, -10}}, {{1, 2}, {-1, 0}}, "big.net");
}
// That problem's network, set up for such a run as the settings check leaves the record: at
// most 5000 epochs (never reached), a printout every epoch.
inline mnemra::PublicStuff& OverflowingDeltaRun() {
    OverflowingProblem();
    auto& s = mnemra::State();
    s.RebuildNetwork();
    s.UseMaxEpochs = 1;
    s.MaxEpochs = 5000;
    s.PrintInterval = 1;
    s.LearningRule = "Delta";
    s.LearningRate = 2;
    return s;
}

inline bool Finite(double v) {
    return std::isfinite(v);
}

} // namespace fixtures
