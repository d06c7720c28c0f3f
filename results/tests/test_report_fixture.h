// The network the report tests share: report_fixture.net after three Delta epochs at rate
// .25 from zero weights (worked out by hand in test_report.cpp).
#pragma once

#include "network_state.h"
#include "report_fixture.h"

#include <QtTest>

inline void TrainFixture() {
    const auto error =
        mnemra::testing::TrainReportFixture(mnemra::State(), MNEMRA_TEST_DATA "/report_fixture.net");
    QVERIFY2(!error, error ? error->c_str() : "");
}
