#include "screens_of_the_program.h"

#include "dist_mem.h"
#include "examine_weights.h"
#include "network1.h"
#include "plot_sse_data.h"
#include "probe_network.h"
#include "save_results.h"
#include "screens.h"
#include "test_dam.h"

namespace app {

void RegisterScreens() {
    shell::Screens& s = shell::Screens::instance();
    s.registerScreen(QStringLiteral("Network1"), [] { return new shell::Network1; });
    s.registerScreen(QStringLiteral("DistMem"), [] { return new training::DistMem; });
    s.registerScreen(QStringLiteral("TestDAM"), [] { return new results::TestDAM; });
    s.registerScreen(QStringLiteral("ProbeNetwork"), [] { return new results::ProbeNetwork; });
    s.registerScreen(QStringLiteral("SaveResults"), [] { return new results::SaveResults; });
    s.registerScreen(QStringLiteral("PlotSSEdata"), [] { return new results::PlotSSEdata; });
    s.registerScreen(QStringLiteral("ExamineWeights"), [] { return new results::ExamineWeights; });
}

} // namespace app
