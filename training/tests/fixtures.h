// Tiny problems set straight into the network state, and a stand-in for the post-training menu,
// shared by the training screen's tests.
#pragma once

#include "dist_mem.h"
#include "form.h"
#include "screens.h"

#include "network_state.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <vector>

namespace fixtures {

using Rows = std::vector<std::vector<double>>;

// inputs[p] and outputs[p] hold the values of pattern p + 1. The state starts afresh, as after
// the start screen's NextPage: a new network is due.
inline void SetProblem(const Rows& inputs, const Rows& outputs, const char* fileName = "tiny.net") {
    auto& s = mnemra::State();
    s = mnemra::PublicStuff();
    s.NumPatterns = static_cast<int>(inputs.size());
    s.NumInputUnits = inputs.empty() ? 0 : static_cast<int>(inputs[0].size());
    s.NumOutputUnits = outputs.empty() ? 0 : static_cast<int>(outputs[0].size());
    s.InputPatterns.Allocate(s.NumInputUnits, s.NumPatterns);
    s.DesiredOutputs.Allocate(s.NumOutputUnits, s.NumPatterns);
    for (int p = 1; p <= s.NumPatterns; ++p) {
        for (int i = 1; i <= s.NumInputUnits; ++i)
            s.InputPatterns(i, p) = inputs[p - 1][i - 1];
        for (int k = 1; k <= s.NumOutputUnits; ++k)
            s.DesiredOutputs(k, p) = outputs[p - 1][k - 1];
    }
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

// A stand-in for the post-training menu: one box and one button that count what reaches them.
class StandIn : public shell::Form {
public:
    StandIn() : Form(Design()) {
        connect(get<QPushButton>("Poke"), &QPushButton::clicked, this, [this] { ++pokes; });
    }
    int pokes = 0;

private:
    static shell::FormDesign Design() {
        shell::FormDesign d;
        d.name = QStringLiteral("TestDAM");
        d.caption = QStringLiteral("Stand-in menu");
        d.clientWidth = 4000;
        d.clientHeight = 3000;
        d.designWidth = 4120;
        d.designHeight = 3405;
        d.controls = {
            {"Probe", shell::Kind::TextBox, {}, 100, 100, 2000, 375, {}, 0},
            {"Poke", shell::Kind::CommandButton, "Poke", 100, 600, 2000, 615, {}, 1},
        };
        return d;
    }
};

inline void RegisterScreens() {
    shell::Screens::instance().registerScreen(QStringLiteral("TestDAM"), [] { return new StandIn; });
    shell::Screens::instance().registerScreen(QStringLiteral("DistMem"),
                                              [] { return new training::DistMem; });
}

// Unloads every screen and lets the deferred deletions happen.
inline void UnloadEverything() {
    shell::Screens::instance().unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline bool Finite(double v) {
    return std::isfinite(v);
}

} // namespace fixtures
