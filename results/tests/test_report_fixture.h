// The network the report tests share: report_fixture.net after three Delta epochs at rate
// .25 from zero weights (worked out by hand in test_report.cpp).
#pragma once

#include "loader.h"
#include "memory.h"
#include "network_state.h"

#include <QtTest>

// The history is the one a run printing every epoch keeps: epoch 0 (untrained), 1, 2, 3, and
// the closing point of the run at epoch 3 again.
inline void TrainFixture() {
    mnemra::PublicStuff& s = mnemra::State();
    s = mnemra::PublicStuff();
    const auto error = mnemra::LoadTrainingFile(s, MNEMRA_TEST_DATA "/report_fixture.net");
    QVERIFY2(!error, error ? error->Message().c_str() : "");
    s.RebuildNetwork();
    s.TrainingFileName = "report_fixture.net";
    s.LearningRule = "Delta";
    s.LearningRate = 0.25;
    s.SSEPointCount = 1;
    s.SSEHistory(1, 1) = 0;
    s.SSEHistory(1, 2) = mnemra::UntrainedSSE(s);
    for (int epoch = 1; epoch <= 3; ++epoch) {
        mnemra::TrainEpoch(s);
        s.EpochCount = epoch;
        ++s.SSEPointCount;
        s.SSEHistory(s.SSEPointCount, 1) = epoch;
        s.SSEHistory(s.SSEPointCount, 2) = s.TotalSSE;
    }
    ++s.SSEPointCount;
    s.SSEHistory(s.SSEPointCount, 1) = 3;
    s.SSEHistory(s.SSEPointCount, 2) = s.TotalSSE;
}
