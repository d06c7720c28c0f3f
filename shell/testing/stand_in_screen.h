// For tests: a screen of a given name that stands in for one the test does not build, and
// counts how often it was loaded and activated.
#pragma once

#include "form.h"
#include "screens.h"

#include <map>

namespace shell::testing {

class StandInScreen : public Form {
public:
    explicit StandInScreen(const QString& name) : Form(Design(name)) { ++loads()[name]; }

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
        d.clientWidth = d.designWidth = 3000;
        d.clientHeight = d.designHeight = 3000;
        return d;
    }
};

} // namespace shell::testing
