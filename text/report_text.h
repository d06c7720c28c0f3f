// The results report's text: the plain-text record of a training run, as the report screen and
// the batch mode save it. Standard C++: the network comes in as arguments, and every phrase, the
// date and time texts and the number marks come from the caller in the student's language, so
// that any front end writes the same bytes for the same run.
#pragma once

#include "memory.h"
#include "network_state.h"
#include "number_formats.h"
#include "sse_history.h"
#include "worded.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace text {

// The values of the check boxes Check1(0)..Check1(6), indexed as the array on the screen. A
// section is written when its box holds 1 (ticked), and left out for any other value.
using ReportSections = std::array<int, 7>;

// The states in which the report screen opens: general information, responses, errors and
// weights ticked; input patterns, desired outputs and SSE history not.
ReportSections DefaultReportSections();

// Each section's short name, indexed as the boxes: the first word of the box's caption as a
// teacher would type it on a command line (inputs, general, responses, errors, weights,
// outputs, history).
const std::array<const char*, 7>& ReportSectionNames();

// The report's phrases in the student's language (UTF-8), each written exactly as given: a
// phrase that a value follows carries its own trailing blank.
struct ReportPhrases {
    std::string title;            // "Distributed Associative Memory Program"
    std::string trainingFile;     // "Results Of Training With File: "
    std::string dateOfAnalysis;   // "Date Of Analysis: "
    std::string timeOfAnalysis;   // "Time Of Analysis: "
    std::string learningRule;     // "Learning rule: "
    std::string learningRate;     // "Learning rate: "
    std::string completedAfter;   // "Training completed after "
    std::string epochs;           // " epochs"
    std::string responsesHeading; // "Network Responses To Each Input Pattern:"
    std::string sseAfterTraining; // "After training, sum of squared error was: "
    std::string errorsHeading;    // "Network Response Errors To Each Input Pattern:"
    std::string weightsHeading;   // "Connection weights from input units (rows) to output units (columns):"
    std::string outputColumn;     // "Out ", the output unit's number follows
    std::string inputRow;         // "INP ", the input unit's number follows
    std::string inputsHeading;    // "The set of input patterns was:"
    std::string outputsHeading;   // "The set of desired outputs was:"
    std::string historyHeading;   // "Network SSE as a function of sweeps of training was:"
    std::string sweepsColumn;     // "Sweeps"
    std::string sseColumn;        // "Network SSE"
    std::string patternRow;       // "Pattern ", the pattern's number follows
};

// The report's phrases given by translate for each English source text (in the table of
// report_text.cpp, which Qt's translation tables hold under the context "Report"); nothing set is
// English, as the report is written for other programs and for a front end without translations.
ReportPhrases ReportPhrasesIn(const mnemra::TranslateText& translate);

// Everything the report says in words: the phrases, the date and time of the analysis as the
// region writes them, and the region's number marks.
struct ReportWording {
    ReportPhrases phrases;
    std::string date;
    std::string time;
    NumberMarks marks;
};

// The trained network the report is of. The tables are the record's or copies of them, read
// only; a history point is an epoch and the SSE after it, as stored.
struct ReportNetwork {
    const std::string& trainingFileName;
    const std::string& learningRule;
    double learningRate;
    std::int32_t epochCount;
    double totalSse;
    std::int32_t numInputUnits;
    std::int32_t numOutputUnits;
    std::int32_t numPatterns;
    const mnemra::Table2D<double>& inputPatterns;
    const mnemra::Table2D<double>& desiredOutputs;
    const mnemra::ConnectionTable& connections;
    std::span<const mnemra::SsePoint> history;
};

// How far a report has got: the steps done so far, of ReportSteps for the same network and
// sections, told once a row. Returning false stops the report.
using ReportProgress = std::function<bool(std::int64_t done)>;
std::int64_t ReportSteps(const ReportNetwork& network, const ReportSections& sections);

// The whole report, UTF-8 text with the designed line ends. Every pattern is presented again
// with ComputeResponse on the units given (sized for the network), which afterwards hold the
// last pattern presented; nothing else is written. Throws mnemra::RunFailure when a count is out
// of range or a response overflows; nothing when progress asked to stop.
std::optional<std::string> BuildReport(const ReportNetwork& network, mnemra::UnitArray& inputUnits,
                                       mnemra::UnitArray& outputUnits, const ReportSections& sections,
                                       const ReportWording& wording, const ReportProgress& progress = {});

} // namespace text
