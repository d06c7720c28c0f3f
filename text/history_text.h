// The SSE history written out as text, without any chart: the CSV of one run and the long CSV
// of the runs kept for comparison (the chart screen's Save Data and the batch mode), the kept
// runs' labels, and the note that the history stopped before the run did. Standard C++; the
// sentences and the number marks come from the caller.
#pragma once

#include "number_formats.h"
#include "sse_history.h"
#include "worded.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace text {

// A sentence with its placeholders %1 to %9 replaced by the values, in one pass, so that a value
// that holds "%2" stays as it is. A placeholder with no value stays too.
std::string WithValues(std::string_view sentence, std::initializer_list<std::string_view> values);

// The history as CSV: the header "epoch,sse", then one line "epoch,sse" per stored point,
// LF line ends. Each number is the shortest text that reads back to the same double, whatever
// the regional settings, so a spreadsheet or a script gets the exact values.
std::string SseHistoryCsv(std::span<const mnemra::SsePoint> points);

// The sentence (English: "The history holds the first %1 printouts; epochs after %2 are not
// charted.") with the history's capacity for %1 and the last stored epoch for %2, when the
// history stopped at its last point while the run went on; else an empty text.
std::string HistoryLimitNote(bool truncated, double lastEpoch, std::string_view sentence);

// The settings a run was made with, as its label starts: "Delta 0.1".
std::string RunSettingsText(std::string_view rule, double rate, const NumberMarks& marks);

// The words of a run's label in the student's language (UTF-8), each with the run's settings
// ("Delta 0.1") for %1 and a count of epochs or an epoch for %2. One epoch has a text of its own,
// so that no language has to say "1 epochs".
struct KeptRunWords {
    std::string oneEpoch;   // "%1, 1 epoch"
    std::string epochs;     // "%1, %2 epochs"
    std::string divergedAt; // "%1, diverged at epoch %2"
};

// The words given by translate for each English source text (in the table of history_text.cpp,
// which Qt's translation tables hold under the chart screen's context "PlotSSEdata"); nothing set
// is English, as the long CSV writes its labels for other programs.
KeptRunWords KeptRunWordsIn(const mnemra::TranslateText& translate);

// A run's label from its settings: "Delta 0.1, 200 epochs", or "Delta 0.1, diverged at epoch 7"
// for a run that overflowed in that epoch, in the caller's words and number marks.
std::string KeptRunLabel(std::string_view rule, double rate, std::int32_t epochs,
                         std::optional<std::int32_t> divergedAt, const NumberMarks& marks,
                         const KeptRunWords& words);

// One run of the long CSV: its label (UTF-8) and its history's points as stored.
struct CsvRun {
    std::string_view label;
    std::span<const mnemra::SsePoint> points;
};

// Every run in one long CSV: the header "run,label,epoch,sse", then one line per point of each
// run in turn, runs numbered from 1 in the order given. Labels are quoted as CSV quotes a text
// (their commas and quotes kept), numbers are the shortest texts that read back to the same
// doubles; LF line ends.
std::string LongSseCsv(std::span<const CsvRun> runs);

} // namespace text
