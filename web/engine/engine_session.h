// One student's session with the memory in the web page: the loaded problem, its memory and
// its run, kept in a record of its own. Standard C++ over the engine, so that the page computes
// nothing: it hands its controls' readings in and words what comes back. The JavaScript binding
// (engine_binding.cpp) only converts values; everything that decides is here.
#pragma once

#include "failure.h"
#include "history_text.h"
#include "loader.h"
#include "network_state.h"
#include "number_formats.h"
#include "report_text.h"
#include "sse_history.h"
#include "training_run.h"
#include "training_settings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace web {

// How a run ended, as the page shows it.
enum class EndReason { MaxEpochs, MinSse, Stopped, Failure };

struct RunEnd {
    EndReason reason = EndReason::Stopped;
    std::optional<mnemra::RunFailure> failure;
    std::int32_t epochCount = 0;
    double totalSse = 0;
};

// What one slice made: the printouts stored since the last slice, and the end once there is one.
struct SliceResult {
    std::vector<mnemra::SsePoint> points;
    std::optional<RunEnd> end;
};

// A run could not start: the settings were refused (a refusal the student can mend, or the
// failure the training screen reports for them), or the record could not be readied.
using StartRefusal = std::variant<training::SettingsRefused, mnemra::RunFailure>;

struct ProbeAnswer {
    std::vector<double> input, response, desired, error;
};

// A run kept beside the current one on the chart: a copy of its history under its label, and the
// sizes of the problem it was trained on (runs of other sizes cannot be compared with it).
struct KeptRun {
    std::string label;
    std::vector<mnemra::SsePoint> points;
    std::optional<std::int32_t> divergedAt;
    std::int32_t inputs = 0, outputs = 0, patterns = 0;
};

struct WeightsAnswer {
    std::int32_t inputs = 0;
    std::int32_t outputs = 0;
    std::vector<double> connections; // [i * outputs + o]: input unit i to output unit o
    std::vector<double> lastChange;  // same layout; empty before any epoch
};

class Session {
public:
    // Milliseconds from any fixed moment, read at each epoch of a slice.
    using Clock = std::function<double()>;
    explicit Session(Clock clock);

    // Reads a training file's text as the desktop's loader reads a file of that name. On
    // success the problem replaces the loaded one with a new network (zero weights, no history);
    // a failure leaves everything as it was.
    std::optional<mnemra::LoadError> Load(const std::string& fileName, const std::string& text);
    bool Loaded() const { return loaded_; }
    const mnemra::PublicStuff& Record() const { return record_; }

    // The training screen's check of the settings, for a new network or a run that goes on from
    // the present weights and epoch count. Changes nothing.
    training::SettingsVerdict Check(const training::SettingsEntry& entry, bool continued) const;

    // The training screen's Start Training (continued false) or Continue Training (true): the
    // check, then the run readied on the record. Nothing when the run is under way.
    std::optional<StartRefusal> Start(const training::SettingsEntry& entry, bool continued);
    // Epochs for at most sliceMilliseconds (at least one while the run goes on), as the
    // desktop's run driver makes a slice.
    SliceResult Slice(double sliceMilliseconds);
    // The run ends after the epoch under way (at least one epoch); nothing without a run.
    void RequestStop();
    bool Running() const { return run_ != nullptr; }

    // A new network: zero weights, no epochs, no history.
    void Reset();

    std::vector<mnemra::SsePoint> History() const;
    // Pattern from 1. Throws RunFailure (SubscriptOutOfRange) outside the problem's patterns.
    ProbeAnswer Probe(std::int32_t pattern) const;
    WeightsAnswer Weights() const;
    // The report's bytes as the desktop saves them; throws RunFailure when it cannot be written.
    std::string Report(const text::ReportSections& sections, const text::ReportWording& wording) const;
    std::string SseCsv() const;

    // The present run's label as the desktop gives it: its rule and rate in the region's marks,
    // then its epochs or the epoch it overflowed in ("Delta 0.1, 40 epochs").
    std::string CurrentRunLabel(const text::NumberMarks& marks) const;
    // The chart's "Keep This Run": a copy of the present history under the label (trimmed; one of
    // blanks only is the run's own label). Refused (false) with MaxKeptRuns kept, with no
    // history, or while a run goes on.
    static constexpr int MaxKeptRuns = 8;
    bool KeepRun(const std::string& label, const text::NumberMarks& marks);
    const std::vector<KeptRun>& KeptRuns() const { return kept_; }
    // Index from 0; false for no such run.
    bool RemoveKeptRun(std::int32_t index);
    // The chart's Save Data with runs kept: the kept runs and then the present one under its
    // label, in one long CSV.
    std::string KeptRunsCsv(const text::NumberMarks& marks) const;

private:
    void NewNetwork();
    RunEnd EndOf(const training::TrainingRun& run);

    Clock clock_;
    mnemra::PublicStuff record_;
    bool loaded_ = false;
    std::unique_ptr<training::TrainingRun> run_;
    int reported_ = 0;                       // history points already handed to the page
    std::optional<std::int32_t> divergedAt_; // the epoch the last run overflowed in
    std::vector<KeptRun> kept_;
};

} // namespace web
