/*
 * Fills the shell's registry of screens: each screen name is tied to a lambda that makes a fresh
 * screen object when called, so no screen exists until the registry asks for one. main calls
 * RegisterScreens before showing Network1.
 */
#include "screens_of_the_program.h"

#include "dist_mem.h"
#include "examine_weights.h"
#include "explore_memory.h"
#include "network1.h"
#include "network_state.h"
#include "plot_sse_data.h"
#include "probe_network.h"
#include "problem_editor.h"
#include "save_results.h"
#include "screen_names.h"
#include "screens.h"
#include "test_dam.h"

namespace app {

void RegisterScreens() {
    shell::Screens& s = shell::Screens::instance();
    s.registerScreen(shell::screen::Network1, [] { return new start::Network1; });
    s.registerScreen(shell::screen::DistMem, [] { return new training::DistMem; });
    s.registerScreen(shell::screen::TestDAM, [] { return new results::TestDAM; });
    s.registerScreen(shell::screen::ProbeNetwork, [] { return new results::ProbeNetwork; });
    s.registerScreen(shell::screen::SaveResults, [] { return new results::SaveResults; });
    s.registerScreen(shell::screen::PlotSSEdata, [] { return new results::PlotSSEdata; });
    s.registerScreen(shell::screen::ExamineWeights, [] { return new results::ExamineWeights; });
    s.registerScreen(shell::screen::ExploreMemory,
                     [] { return new explore::ExploreMemory(mnemra::State()); });
    s.registerScreen(shell::screen::ProblemEditor, [] { return new editor::ProblemEditor; });
}

} // namespace app
