// For tests: a screen of a given name that stands in for one the test does not build. It counts
// how often it was loaded and activated, and carries one box (Probe) and one button (Poke, which
// counts its clicks) to show whether input reaches it.
#pragma once

#include "form.h"
#include "screens.h"

#include <QPushButton>

#include <map>

namespace shell::testing {

class StandInScreen : public Form {
public:
    explicit StandInScreen(const QString& name) : Form(Design(name)) {
        ++loads()[name];
        connect(get<QPushButton>("Poke"), &QPushButton::clicked, this, [this] { ++pokes; });
    }

    int pokes = 0;

    static std::map<QString, int>& loads() {
        static std::map<QString, int> counts;
        return counts;
    }
    static std::map<QString, int>& activations() {
        static std::map<QString, int> counts;
        return counts;
    }
    static void resetCounts() {
        loads().clear();
        activations().clear();
    }
    // Whether the last activation was the program's own (Screens::show) rather than the desktop's.
    static bool& lastDeliberate() {
        static bool deliberate = false;
        return deliberate;
    }

    static void registerAs(const QString& name) {
        Screens::instance().registerScreen(name, [name] { return new StandInScreen(name); });
    }

protected:
    void Form_Activate() override {
        ++activations()[designName()];
        lastDeliberate() = deliberateActivation();
    }

private:
    static FormDesign Design(const QString& name) {
        FormDesign d;
        d.name = name;
        d.caption = QStringLiteral("Stand-in for ") + name;
        d.clientWidth = 4000;
        d.clientHeight = 3000;
        d.designWidth = 4120;
        d.designHeight = 3405;
        // clang-format off
        d.controls = {
            {"Probe", Kind::TextBox,       {},     100, 100, 2000, 375, {}, 0},
            {"Poke",  Kind::CommandButton, "Poke", 100, 600, 2000, 615, {}, 1},
        };
        // clang-format on
        return d;
    }
};

} // namespace shell::testing
