/*
 * Builds the one trained network the report tests compare against. The record is reset, the file
 * loaded and the network rebuilt. Then the rule, rate and file name are fixed and three epochs are
 * trained, each epoch's TotalSSE appended to the history after the untrained point.
 */
#include "report_fixture.h"

#include "loader.h"
#include "memory.h"

namespace mnemra::testing {

std::optional<std::string> TrainReportFixture(PublicStuff& s, const std::string& netFile) {
    s = PublicStuff();
    if (const auto error = LoadTrainingFile(s, netFile)) return error->Message();
    s.RebuildNetwork();
    // The loader leaves TrainingFileName as it was, so the name the report shows is set here.
    s.TrainingFileName = "report_fixture.net";
    s.LearningRule = "Delta";
    s.LearningRate = 0.25;
    s.SSEPointCount = 1;
    s.SSEHistory(1, 1) = 0;
    s.SSEHistory(1, 2) = UntrainedSSE(s);
    for (int epoch = 1; epoch <= 3; ++epoch) {
        TrainEpoch(s);
        s.EpochCount = epoch;
        ++s.SSEPointCount;
        s.SSEHistory(s.SSEPointCount, 1) = epoch;
        s.SSEHistory(s.SSEPointCount, 2) = s.TotalSSE;
    }
    ++s.SSEPointCount;
    s.SSEHistory(s.SSEPointCount, 1) = 3;
    s.SSEHistory(s.SSEPointCount, 2) = s.TotalSSE;
    return std::nullopt;
}

} // namespace mnemra::testing
