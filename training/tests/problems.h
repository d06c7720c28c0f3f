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

inline bool Finite(double v) {
    return std::isfinite(v);
}

} // namespace fixtures
