// The report's bytes without Qt: the network the report screen's tests train (report_fixture.net,
// three Delta epochs at rate .25 from zero weights, every epoch kept in the history) is reported
// with the English phrases and marks given here, and compared with the same expected files the
// screen's tests read. So the engine's own text is checked against them wherever it is built,
// natively and under WebAssembly, where there is no Qt to give the words.
#include "network_state.h"
#include "report_fixture.h"
#include "report_text.h"
#include "sse_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Line ends and tabs as \r, \n and \t, so that a difference in them shows.
std::string Visible(const std::string& text) {
    std::string out;
    for (const char c : text)
        out += c == '\r'   ? std::string("\\r")
               : c == '\n' ? std::string("\\n")
               : c == '\t' ? std::string("\\t")
                           : std::string(1, c);
    return out;
}

// Where two texts part, with what each holds there, so a failure says more than "not equal".
std::string FirstDifference(const std::string& actual, const std::string& expected) {
    const auto parted = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    const std::size_t at = static_cast<std::size_t>(parted.first - actual.begin());
    const std::size_t from = at < 40 ? 0 : at - 40;
    return "at byte " + std::to_string(at) +
           "\nactual:   " + Visible(actual.substr(std::min(from, actual.size()), 80)) +
           "\nexpected: " + Visible(expected.substr(std::min(from, expected.size()), 80));
}

// The report's words as an English desktop writes them, with the date and time the screen's
// tests fix (5 March 2024, 14:07:09, in the United States' short forms).
text::ReportWording English() {
    text::ReportWording w;
    w.phrases = {"Distributed Associative Memory Program",
                 "Results Of Training With File: ",
                 "Date Of Analysis: ",
                 "Time Of Analysis: ",
                 "Learning rule: ",
                 "Learning rate: ",
                 "Training completed after ",
                 " epochs",
                 "Network Responses To Each Input Pattern:",
                 "After training, sum of squared error was: ",
                 "Network Response Errors To Each Input Pattern:",
                 "Connection weights from input units (rows) to output units (columns):",
                 "Out ",
                 "INP ",
                 "The set of input patterns was:",
                 "The set of desired outputs was:",
                 "Network SSE as a function of sweeps of training was:",
                 "Sweeps",
                 "Network SSE",
                 "Pattern "};
    w.date = "3/5/24";
    w.time = "2:07:09 PM";
    w.marks.decimalPoint = ".";
    w.marks.groupSeparator = ",";
    return w;
}

// A record of the test's own (not the program's), trained as the screen's tests train theirs:
// the history holds epoch 0 (untrained), 1, 2, 3, and the run's closing point at epoch 3 again.
class ReportGoldenTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto error = mnemra::testing::TrainReportFixture(s, MNEMRA_TEST_DATA "/report_fixture.net");
        ASSERT_FALSE(error) << *error;
        const mnemra::SseHistory view(s);
        history.assign(view.begin(), view.end());
    }

    std::string Report(const text::ReportSections& sections) {
        const text::ReportNetwork network{s.TrainingFileName, s.LearningRule, s.LearningRate,
                                          s.EpochCount,       s.TotalSSE,     s.NumInputUnits,
                                          s.NumOutputUnits,   s.NumPatterns,  s.InputPatterns,
                                          s.DesiredOutputs,   s.Connections,  history};
        mnemra::UnitArray inputs(s.InputUnits.size()), outputs(s.OutputUnits.size());
        const auto report = text::BuildReport(network, inputs, outputs, sections, English());
        EXPECT_TRUE(report.has_value());
        return report.value_or("");
    }

    mnemra::PublicStuff s;
    std::vector<mnemra::SsePoint> history;
};

TEST_F(ReportGoldenTest, FixtureIsTrainedAsWorkedOut) {
    // Worked out by hand in the report screen's tests: a quarter of the way to the target each
    // epoch for the first input, and the untrained SSE 1234.5^2 + .25^2 + .5^2.
    EXPECT_EQ(s.Connections(1, 1).Weight, 713.6953125);
    EXPECT_EQ(s.Connections(2, 1).Weight, -0.14453125);
    EXPECT_EQ(s.Connections(1, 2).Weight, 0.176025390625);
    EXPECT_EQ(s.Connections(2, 2).Weight, 0.0);
    ASSERT_EQ(history.size(), 5u);
    EXPECT_EQ(history.front().sse, 1523990.5625);
}

TEST_F(ReportGoldenTest, HasTheBytesOfTheExpectedFiles) {
    const struct {
        const char* name;
        text::ReportSections sections;
        const char* file;
    } cases[] = {
        {"default sections", text::DefaultReportSections(), "report_default.txt"},
        {"all seven", {1, 1, 1, 1, 1, 1, 1}, "report_all.txt"},
        {"none", {0, 0, 0, 0, 0, 0, 0}, "report_none.txt"},
        // Only the value 1 selects a section; a greyed box (2) leaves it out.
        {"greyed boxes select nothing", {2, 2, 2, 2, 2, 2, 2}, "report_none.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string expected = ReadFile(std::string(MNEMRA_TEST_DATA "/") + c.file);
        ASSERT_FALSE(expected.empty()) << c.file;
        const std::string actual = Report(c.sections);
        EXPECT_TRUE(actual == expected) << FirstDifference(actual, expected);
    }
}

} // namespace
