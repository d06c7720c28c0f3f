// For tests: the network the report's tests share, in the engine and on the report screen alike,
// so that both hold the same expected files against one training.
#pragma once

#include "network_state.h"

#include <optional>
#include <string>

namespace mnemra::testing {

// Loads netFile (report_fixture.net) into s, fresh, and trains it three Delta epochs at rate .25
// from zero weights. The history is the one a run printing every epoch keeps: epoch 0
// (untrained), 1, 2, 3, and the run's closing point at epoch 3 again. The loader's refusal in
// its words when the file does not load.
std::optional<std::string> TrainReportFixture(PublicStuff& s, const std::string& netFile);

} // namespace mnemra::testing
