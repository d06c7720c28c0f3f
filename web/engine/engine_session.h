// One student's session with the memory in the web page: the loaded problem, its memory and
// its run, kept in a record of its own. Standard C++ over the engine, so that the page computes
// nothing: it hands its controls' readings in and words what comes back. The JavaScript binding
// (engine_binding.cpp) only converts values; everything that decides is here.
#pragma once

#include "exploration.h"
#include "failure.h"
#include "history_text.h"
#include "loader.h"
#include "network_state.h"
#include "number_formats.h"
#include "refusals.h"
#include "report_text.h"
#include "sse_history.h"
#include "staged_training.h"
#include "sweep.h"
#include "test_set.h"
#include "training_run.h"
#include "training_settings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

// The least-squares memory of the loaded patterns (W = D X+) for the weight view, and how far the
// trained weights lie from it.
struct LeastSquaresAnswer {
    std::int32_t inputs = 0;
    std::int32_t outputs = 0;
    std::vector<double> connections; // [i * outputs + o], as WeightsAnswer
    double distance = 0;
    double sse = 0; // the least SSE any linear memory reaches on the patterns
};

// Why an exploring request was not done, for the page to word as the exploring screen does.
struct ExploreRefused {
    enum class Kind {
        Untrained,  // no run has ended since the problem was loaded or the network made new
        Pattern,    // the pattern lies outside 1..count
        Amount,     // an amount the damage cannot take; fraction says which sentence
        Seed,       // the seed is no whole number from 0 to 2^64 - 1
        InputUnits, // the text names no input units of 1..count
        Levels,     // the levels are not three numbers
        Trials,     // the trials are no whole number from 1 to count
        Settings,   // the sweep's own refusal, in sweep
        NoCurve,    // there is no curve to save yet
    };
    Kind kind = Kind::Untrained;
    int count = 0;
    bool fraction = false;
    std::optional<experiments::SweepRefused> sweep; // Settings
    std::string trainingFile;
};

// What the exploring part of the page shows: the cue, the damaged copy of the weights and what
// the copy recalls from the cue.
struct ExploreView {
    int inputs = 0, outputs = 0, patterns = 0;
    int pattern = 0;
    std::vector<double> cue;
    std::vector<int> marks; // a cue value's mark: 0 as drawn, 1 negated, 2 zeroed
    std::string seed;       // the seed the cue was drawn from, as the seed box shows it
    bool weightsDamaged = false;
    double largestWeight = 0;        // of the weights as trained: the picture's scale
    std::vector<double> connections; // of the copy, [i * outputs + o]
    std::optional<explore::Exploration::Recall> recall;
    std::optional<mnemra::RunFailure> recallFailure;
    std::optional<double> finalSse;
    std::optional<mnemra::RunFailure> finalSseFailure;
    std::string testFile;      // the test file the cues come from; empty: the training file
    bool leastSquares = false; // presented to the least-squares memory of the patterns
    // how far the trained weights lie from the least-squares ones; none on the trained weights
    std::optional<double> distance;
};

using ExploreResult = std::variant<ExploreView, ExploreRefused>;

// How far a degradation curve has come; the curve once it is done.
struct SweepSliceResult {
    long long done = 0, total = 0;
    bool finished = false;
    std::vector<experiments::SweepPoint> points;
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
    // Worked out again only when the patterns change; none without a loaded problem.
    std::optional<LeastSquaresAnswer> LeastSquaresWeights();
    // The report's bytes as the desktop saves them; throws RunFailure when it cannot be written.
    std::string Report(const text::ReportSections& sections, const text::ReportWording& wording) const;
    std::string SseCsv() const;

    // The exploring screen's requests. Each works on a copy of the trained memory taken when the
    // memory last changed (the loaded problem's memory is never touched), and answers what the
    // copy recalls from the cue as it then stands. A seed is given as the seed box's text.
    ExploreResult Explore();
    // Pattern's stored input damaged by kind (flip, zero or noise) at amount, drawn from the
    // seed; newDraw draws from the seed after the box's (1 when the box names none), as New Draw.
    ExploreResult DrawCue(int pattern, experiments::Damage kind, double amount, const std::string& seed,
                          bool newDraw);
    // Input units first..last (from 1) of the cue go on to their next mark.
    ExploreResult CycleCue(int first, int last);
    ExploreResult DamageWeights(experiments::Damage kind, double amount, const std::string& seed);
    ExploreResult RemoveInputUnits(const std::string& units);
    ExploreResult RestoreWeights();
    // The cues and the curve presented to the trained weights, or to the least-squares memory of
    // the same patterns (W = D X+); the damage done to the copy before goes with it.
    ExploreResult ExploreWeights(bool leastSquares);

    // The degradation curve of the trained memory as it stands, made in slices; nothing when it
    // started. Levels and trials are the boxes' numbers (none: no number). A curve under way is
    // given up for the new one.
    std::optional<ExploreRefused> StartSweep(experiments::Damage kind, std::optional<double> first,
                                             std::optional<double> last, std::optional<double> step,
                                             std::optional<double> trials, const std::string& seed);
    // Trials for at most sliceMilliseconds (at least one while the curve goes on). A failure of a
    // trial ends the curve and is thrown; the curve before stays.
    SweepSliceResult SweepSlice(double sliceMilliseconds);
    // Ends the curve under way; the curve before stays.
    void CancelSweep() { sweep_.reset(); }
    bool Sweeping() const { return sweep_ != nullptr; }
    // The last finished curve as the batch mode's --sweep writes it.
    std::variant<std::string, ExploreRefused> SweepCsv() const;

    // The present run's label as the desktop gives it: its rule and rate in the region's marks,
    // then its epochs or the epoch it overflowed in, in the student's words ("Delta 0.1, 40 epochs").
    std::string CurrentRunLabel(const text::NumberMarks& marks, const text::KeptRunWords& words) const;
    // The chart's "Keep This Run": a copy of the present history under the label (trimmed; one of
    // blanks only is the run's own label). Refused (false) with MaxKeptRuns kept, with no
    // history, or while a run goes on.
    static constexpr int MaxKeptRuns = 8;
    bool KeepRun(const std::string& label, const text::NumberMarks& marks, const text::KeptRunWords& words);
    const std::vector<KeptRun>& KeptRuns() const { return kept_; }
    // Index from 0; false for no such run.
    bool RemoveKeptRun(std::int32_t index);
    // The chart's Save Data with runs kept: the kept runs and then the present one under its
    // label, in one long CSV.
    std::string KeptRunsCsv(const text::NumberMarks& marks, const text::KeptRunWords& words) const;

    // Another file of the memory's sizes beside the loaded one: its name and patterns, or why it
    // was not taken (the loader's reason, other sizes, no trained network).
    using OtherFile =
        std::variant<training::TrainingSet, mnemra::LoadError, experiments::SizeMismatch, ExploreRefused>;
    // A test file recalled with the trained weights by the probe and, as cues, by the exploring
    // part; the training file and the memory stay as they are. A file not taken leaves the test
    // file as it was.
    OtherFile UseTestFile(const std::string& fileName, const std::string& text);
    void UseTrainingFile();
    // The test file while the memory has its sizes.
    const training::TrainingSet* TestFile() const;
    // Test pattern p (from 1) recalled with the trained weights; outside the test file's patterns,
    // or without one, a RunFailure.
    experiments::TestRecall RecallTest(int pattern) const;
    // Every test pattern as the batch mode's --test-csv writes them.
    std::variant<std::string, ExploreRefused> TestCsv() const;
    // "Train On Another File, Keeping The Weights": the later file's patterns in place of the
    // loaded ones, the weights as they stand (the next run is a continued one), and the SSE of
    // those weights on the file trained before kept under label as a run that grows a point at
    // every printout while it is forgotten. ForgettingKept() is false when the kept runs are full.
    OtherFile TrainOnAnotherFile(const std::string& fileName, const std::string& text,
                                 const std::string& label);
    bool ForgettingKept() const { return !forgetting_.empty(); }
    // After every stage trained to its end, the SSE of its final weights on every file of the
    // stages so far, as the batch mode's --then-csv writes it; nothing before a later file's run ended.
    std::optional<std::string> StagesCsv() const;
    // The chart's note when the history has stopped at its last point while the run went on past
    // it: sentence (the chart screen's, in the student's language) with the history's capacity and
    // the last stored epoch; empty while the history holds every printout.
    std::string HistoryLimitNote(std::string_view sentence) const;

private:
    void NewNetwork();
    void ForgetExploring();
    // The exploration of the memory as it stands, or the refusal without a trained network.
    std::optional<ExploreRefused> FollowMemory();
    ExploreResult View();
    ExploreRefused Untrained() const;
    RunEnd EndOf(const training::TrainingRun& run);

    Clock clock_;
    mnemra::PublicStuff record_;
    bool loaded_ = false;
    std::unique_ptr<training::TrainingRun> run_;
    int reported_ = 0;     // history points already handed to the page
    bool trained_ = false; // a run has ended since the problem was loaded or the network made new
    explore::ExploredWeights weights_;
    // The weight view's, apart from the exploration's choice.
    explore::ExploredWeights weightView_;
    std::unique_ptr<explore::Exploration> exploration_;
    std::string cueSeed_ = "1";
    std::unique_ptr<experiments::SweepSteps> sweep_;
    std::vector<experiments::SweepPoint> curve_;
    experiments::Damage curveDamage_ = experiments::Damage::Flip;
    std::optional<std::int32_t> divergedAt_; // the epoch the last run overflowed in
    std::vector<KeptRun> kept_;
    // Another file beside the loaded one.
    OtherFile ReadOtherFile(const std::string& fileName, const std::string& text) const;
    void MeasureForgetting();
    std::optional<training::TrainingSet> testSet_;
    std::vector<training::TrainingSet> stageSets_;      // the files trained in turn, the loaded one first
    std::vector<mnemra::ConnectionTable> stageWeights_; // the weights each finished stage ended with
    std::string forgetting_;                            // the growing kept run's label
    std::optional<training::TrainingSet> forgottenSet_;
    std::int32_t forgettingEpoch_ = 0;
};

// A seed box's text as the exploring screen reads it: a whole number from 0 to 2^64 - 1, blanks
// around it allowed; nothing for any other text.
std::optional<std::uint64_t> SeedFromBox(const std::string& text);

} // namespace web
