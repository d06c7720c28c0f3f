// The report's text as the engine writes it, with no Qt: every phrase, the date and time and
// the number marks come from the caller and land where the report puts them.
//
// A network of 1 input and 2 outputs set by hand: weights (.5, 2); pattern 1 is x = 1 with
// d = (.25, 1500), pattern 2 is x = -.5 with d = (0, -1). So the responses are (.5, 2) and
// (-.25, -1), the errors (-.25, 1498) and (.25, 0).
#include "report_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Phrases that name themselves, so that each one's place shows in the text.
text::ReportWording MarkedWording() {
    text::ReportWording w;
    w.phrases = {"[title]",  "[file]",    "[date]",    "[time]",   "[rule]",    "[rate]",   "[after]",
                 "[epochs]", "[answers]", "[sse]",     "[errors]", "[weights]", "[out]",    "[inp]",
                 "[inputs]", "[outputs]", "[history]", "[sweeps]", "[ssecol]",  "[pattern]"};
    w.date = "D";
    w.time = "T";
    w.marks.decimalPoint = ",";
    w.marks.groupSeparator = ".";
    return w;
}

class ReportTextTest : public ::testing::Test {
protected:
    ReportTextTest() {
        inputs.Allocate(1, 2);
        desired.Allocate(2, 2);
        connections.Allocate(2, 1);
        inputs(1, 1) = 1;
        inputs(1, 2) = -0.5;
        desired(1, 1) = 0.25;
        desired(2, 1) = 1500;
        desired(1, 2) = 0;
        desired(2, 2) = -1;
        connections(1, 1).Weight = 0.5;
        connections(2, 1).Weight = 2;
    }

    text::ReportNetwork Network() const {
        return {fileName, rule, 0.25, 1000, 2.5, 1, 2, 2, inputs, desired, connections, history};
    }

    std::string fileName = "fixture.net", rule = "Delta";
    mnemra::Table2D<double> inputs, desired;
    mnemra::ConnectionTable connections;
    std::vector<mnemra::SsePoint> history = {{10, 1523990.5625}, {1000, 0.012345}};
    mnemra::UnitArray inputUnits = mnemra::UnitArray(2), outputUnits = mnemra::UnitArray(3);
};

const std::string Rule = "=============================================\r\r\n";
const std::string Dashes = "---------------\r\r\n";

TEST_F(ReportTextTest, PutsEveryPhraseAndMarkOfTheCallerInItsPlace) {
    const auto report =
        text::BuildReport(Network(), inputUnits, outputUnits, {1, 1, 1, 1, 1, 1, 1}, MarkedWording());
    ASSERT_TRUE(report);
    const std::string expected =
        "[title]\r\r\n" + Rule + "\r\r\n" + "[file]fixture.net\r\r\n[date]D\r\r\n[time]T\r\r\n" + Rule +
        "[rule]Delta\r\r\n[rate]0,25\r\r\n[after]1000[epochs]\r\r\n" + Rule + "[answers]\r\r\n" + Dashes +
        "[pattern]1\t+,50\t+2,00\t\r\r\n[pattern]2\t-,25\t-1,00\t\r\r\n" + Rule +
        "[sse]2,5\r\r\n[errors]\r\r\n" + Dashes +
        "[pattern]1\t-,25\t+1498,00\t\r\r\n[pattern]2\t+,25\t+,00\t\r\r\n" + Rule + "[weights]\r\r\n" +
        Dashes + "\t[out]1\t[out]2\t\r\r\n[inp]1\t+,50\t+2,00\t\r\r\n" + Rule + "[inputs]\r\r\n" + Dashes +
        "[pattern]1\t+1,00\t\r\r\n[pattern]2\t-,50\t\r\r\n" + Rule + "[outputs]\r\r\n" + Dashes +
        "[pattern]1\t+,25\t+1500,00\t\r\r\n[pattern]2\t+,00\t-1,00\t\r\r\n" + Rule + "[history]\r\r\n" +
        Dashes + "[sweeps]\t[ssecol]\r\r\n10,00\t1,52E+06\r\n1.000,00\t1,23E-02\r\n" + Rule;
    EXPECT_EQ(*report, expected);
    // The units hold the last pattern presented; the network itself is not written.
    EXPECT_EQ(outputUnits[1].Activity, -0.25);
    EXPECT_EQ(connections(1, 1).Weight, 0.5);
}

TEST_F(ReportTextTest, LeavesOutTheSectionsNotTicked) {
    const auto report =
        text::BuildReport(Network(), inputUnits, outputUnits, {0, 0, 0, 0, 0, 0, 2}, MarkedWording());
    ASSERT_TRUE(report);
    EXPECT_EQ(*report,
              "[title]\r\r\n" + Rule + "\r\r\n[file]fixture.net\r\r\n[date]D\r\r\n[time]T\r\r\n" + Rule);
}

TEST_F(ReportTextTest, TellsItsStepsAndStopsWhenAsked) {
    const text::ReportSections all = {1, 1, 1, 1, 1, 1, 1};
    std::vector<std::int64_t> told;
    const auto whole = text::BuildReport(Network(), inputUnits, outputUnits, all, MarkedWording(),
                                         [&told](std::int64_t done) {
                                             told.push_back(done);
                                             return true;
                                         });
    ASSERT_TRUE(whole);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), text::ReportSteps(Network(), all));
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));

    int rows = 0;
    const auto stopped = text::BuildReport(Network(), inputUnits, outputUnits, all, MarkedWording(),
                                           [&rows](std::int64_t) { return ++rows < 3; });
    EXPECT_FALSE(stopped);
    EXPECT_EQ(rows, 3);
}

} // namespace
