/*
 * Keeps one loaded problem record, the training run on it and the views built from it: recall
 * exploration, damage sweeps, kept error histories, a test set and training across several files
 * in stages. Load and ReadOtherFile write the page's text to a scratch file for the loader, and
 * Load replaces the record only once the new network is built. Start begins a run and Slice then
 * advances it under a time budget, returning the new SSE points and, on the last slice, why it
 * ended. Exploring calls first go through FollowMemory, which rebuilds the exploration when the
 * memory has changed, and then through View. The flags loaded_ and trained_ gate most calls, and
 * ForgetExploring drops everything derived from a network that has been replaced.
 */
#include "engine_session.h"

#include "history_text.h"
#include "memory.h"
#include "worker_threads.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <new>

namespace web {

namespace {

// The loader reads files; the page's text is written where only this session looks, under the
// name the student's file has, so that the loader's sentences name it as the desktop would.
const char* const LoadFolder = "/mnemra-load";

// Keeps only the part after the last '/' or '\\' and turns NUL bytes into '_', so the name cannot
// leave the load folder. Without a separator, npos + 1 wraps to 0 and the whole name is kept:
// "a/b\\c.net" gives "c.net", and "x/" gives "", which becomes "untitled.net".
std::string SafeBaseName(const std::string& fileName) {
    std::string name = fileName.substr(fileName.find_last_of("/\\") + 1);
    for (char& c : name)
        if (c == '\0') c = '_';
    if (name.empty() || name == "." || name == "..") name = "untitled.net";
    return name;
}

// Every failure to write or to build the network is reported to the page as this one kind, under
// the name made safe.
mnemra::LoadError TooLargeForMemory(const std::string& name) {
    mnemra::LoadError error;
    error.kind = mnemra::LoadErrorKind::TooLargeForMemory;
    error.fileName = name;
    return error;
}

mnemra::RunFailure OutOfRange() {
    return mnemra::RunFailure(mnemra::RunFailure::SubscriptOutOfRange, "Subscript out of range");
}

mnemra::RunFailure OutOfMemory() {
    return mnemra::RunFailure(mnemra::RunFailure::OutOfMemory, "Out of memory");
}

ExploreRefused Refused(ExploreRefused::Kind kind) {
    ExploreRefused refused;
    refused.kind = kind;
    return refused;
}

// The seed box's text as the exploring screen reads it: a whole number from 0 to 2^64 - 1, blanks
// around it allowed.
std::optional<std::uint64_t> SeedOf(const std::string& text) {
    // Blanks here are only space and tab; text with nothing else in it has no seed.
    std::size_t begin = text.find_first_not_of(" \t");
    const std::size_t end = text.find_last_not_of(" \t");
    if (begin == std::string::npos) return std::nullopt;
    // A single '+' is allowed; the digit check below refuses "-5", "++5" and a lone "+", where
    // first meets last.
    if (text[begin] == '+') ++begin;
    std::uint64_t seed = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    if (first == last || *first < '0' || *first > '9') return std::nullopt;
    // The whole span must parse: "  +42 " gives 42, "1 2" stops early and is refused, and
    // 18446744073709551616 overflows and is refused.
    const auto [at, error] = std::from_chars(first, last, seed);
    if (error != std::errc() || at != last) return std::nullopt;
    return seed;
}

// The text read by the loader as the file of that name (made safe) into a fresh record; a
// failure leaves the record to be dropped.
std::optional<mnemra::LoadError> LoadText(const std::string& name, const std::string& text,
                                          mnemra::PublicStuff& into) {
    // The file takes the student's name so that the loader's messages read as they would for that
    // file.
    const std::string path = std::string(LoadFolder) + "/" + name;
    ::mkdir(LoadFolder, 0700);
    // C's files rather than a stream: the module then carries no stream library.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // A partial write counts as a failure. A failed fclose clears file, so the single test below
    // catches open, write and close failures alike.
    const bool written = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (file && std::fclose(file) != 0) file = nullptr;
    if (!written || !file) {
        std::remove(path.c_str());
        return TooLargeForMemory(name);
    }
    // The scratch file is removed whether or not the loader accepts it.
    std::optional<mnemra::LoadError> error = mnemra::LoadTrainingFile(into, path);
    std::remove(path.c_str());
    return error;
}

} // namespace

Session::Session(Clock clock) : clock_(std::move(clock)) {
    // The page's module has no threads: every epoch runs on the worker's one thread, with the
    // same bits as any number of threads would give.
    mnemra::SetWorkerThreads(1);
}

std::optional<mnemra::LoadError> Session::Load(const std::string& fileName, const std::string& text) {
    const std::string name = SafeBaseName(fileName);
    // Read into a record of its own and taken only once the new network is built too, so that a
    // bad file, or one too large for the memory, leaves the loaded problem as it was.
    auto next = std::make_unique<mnemra::PublicStuff>();
    // A load error returns before anything in the session has changed.
    if (std::optional<mnemra::LoadError> error = LoadText(name, text, *next)) return error;
    // Building the network may run out of memory or fail on sizes; either way the half-built
    // record is dropped and the session keeps its old problem.
    try {
        next->TrainingFileName = name;
        next->NewNetwork = 1;
        next->RebuildNetwork();
        mnemra::ResetConnections(next->Connections, mnemra::Count16(next->NumInputUnits),
                                 mnemra::Count16(next->NumOutputUnits));
    } catch (const std::bad_alloc&) {
        return TooLargeForMemory(name);
    } catch (const mnemra::RunFailure&) {
        return TooLargeForMemory(name);
    }
    // From here on nothing can fail: the run, the reported count and the divergence mark all
    // belong to the old network.
    run_.reset();
    reported_ = 0;
    divergedAt_.reset();
    record_ = std::move(*next);
    // Kept runs of other sizes cannot be compared with the new problem's runs.
    std::erase_if(kept_, [&](const KeptRun& run) {
        return run.inputs != record_.NumInputUnits || run.outputs != record_.NumOutputUnits ||
               run.patterns != record_.NumPatterns;
    });
    // ForgetExploring also clears trained_, so exploring the new problem waits for a run. testSet_
    // is kept, but TestFile hides it unless its sizes match the new record.
    loaded_ = true;
    ForgetExploring();
    return std::nullopt;
}

training::SettingsVerdict Session::Check(const training::SettingsEntry& entry, bool continued) const {
    // What a continued run counts on from: the epochs of the network as it stands.
    return training::CheckTrainingSettings(entry, continued ? record_.EpochCount : 0);
}

std::optional<StartRefusal> Session::Start(const training::SettingsEntry& entry, bool continued) {
    // A second Start while a run is active does nothing and reports no refusal.
    if (run_) return std::nullopt;
    if (!loaded_) return mnemra::RunFailure(mnemra::RunFailure::InvalidCall, "Invalid procedure call");
    mnemra::PublicStuff& s = record_;
    // For a new network the connections are reset before the settings are checked, so a refused
    // new run still leaves them reset.
    s.NewNetwork = continued ? 0 : 1;
    try {
        if (!continued)
            mnemra::ResetConnections(s.Connections, mnemra::Count16(s.NumInputUnits),
                                     mnemra::Count16(s.NumOutputUnits));
        // The settings are checked against the epochs the record already holds, so limits on a
        // continued run count from there.
        const training::SettingsVerdict verdict =
            training::CheckTrainingSettings(entry, training::EpochsSoFar(s));
        if (const auto* accepted = std::get_if<training::TrainingSettings>(&verdict)) {
            training::ApplyTrainingSettings(*accepted, s);
        } else {
            training::ApplyRefusal(entry, verdict, s);
            // The verdict holds accepted settings, a SettingsRefused or a RunFailure; the last two
            // are handed back after ApplyRefusal has recorded them on the record.
            if (const auto* refused = std::get_if<training::SettingsRefused>(&verdict)) return *refused;
            return std::get<mnemra::RunFailure>(verdict);
        }
        divergedAt_.reset();
        // A new network's history starts again with its epoch-0 point.
        reported_ = continued ? s.SSEPointCount : 0;
        if (!continued) ForgetExploring();
        run_ = std::make_unique<training::TrainingRun>(s);
        // As on the desktop, the views follow a run from its start: the network is the loaded
        // problem's now, and exploring it, probing it or drawing its curve meanwhile takes the
        // memory as it stands.
        trained_ = true;
    } catch (const mnemra::RunFailure& failure) {
        return failure;
    } catch (const std::bad_alloc&) {
        return OutOfMemory();
    }
    return std::nullopt;
}

// Call after Start, over and over until the result carries an end; with no run it returns empty.
SliceResult Session::Slice(double sliceMilliseconds) {
    SliceResult result;
    if (!run_) return result;
    const double start = clock_();
    // As the desktop's driver: a run that failed before its first epoch makes none.
    while (!run_->Finished()) {
        const int printed = record_.SSEPointCount;
        run_->Step();
        // The forgetting line gains a point only when the history gains one, or at the very end,
        // so that line follows the same spacing as the run's own history.
        if (record_.SSEPointCount != printed || run_->Finished()) MeasureForgetting();
        if (clock_() - start >= sliceMilliseconds) break;
    }
    const mnemra::SseHistory history(record_);
    // Sends only the points not sent yet: with reported_ 3 and a history of 5, points 3 and 4 go
    // out and reported_ becomes 5.
    for (int n = reported_; n < history.size(); ++n)
        result.points.push_back(history[n]);
    reported_ = history.size();
    if (run_->Finished()) {
        result.end = EndOf(*run_);
        run_.reset();
        trained_ = true;
        // A later file's stage ends with each run on it; the weights it left are the stage's.
        if (!stageSets_.empty() && !result.end->failure) {
            if (stageWeights_.size() < stageSets_.size())
                stageWeights_.push_back(record_.Connections);
            else
                stageWeights_.back() = record_.Connections;
        }
    }
    return result;
}

// The tests run in this order: a failure outweighs reaching the epoch limit, the limit outweighs
// the stop rule, and anything else was a stop on request.
RunEnd Session::EndOf(const training::TrainingRun& run) {
    RunEnd end;
    end.epochCount = record_.EpochCount;
    end.totalSse = record_.TotalSSE;
    if (run.Failure()) {
        end.reason = EndReason::Failure;
        end.failure = run.Failure();
        // Only an overflow marks the epoch at which the run diverged; kept-run labels and the
        // current label carry it.
        if (end.failure->number == mnemra::RunFailure::Overflow) divergedAt_ = record_.EpochCount;
    } else if (record_.UseMaxEpochs == 1 && record_.EpochCount == record_.MaxEpochs) {
        end.reason = EndReason::MaxEpochs;
    } else if (run.StopRuleMet()) {
        end.reason = EndReason::MinSse;
    } else {
        end.reason = EndReason::Stopped;
    }
    return end;
}

void Session::RequestStop() {
    if (run_) run_->RequestStop();
}

void Session::Reset() {
    run_.reset();
    reported_ = 0;
    divergedAt_.reset();
    ForgetExploring();
    // With no problem loaded there is no network to rebuild.
    if (!loaded_) return;
    NewNetwork();
}

void Session::NewNetwork() {
    mnemra::PublicStuff& s = record_;
    s.NewNetwork = 1;
    s.RebuildNetwork(); // zero units and connections, or the old network as it was
    // Zeroing the counts makes the history start again, so the next run's first point is epoch 0.
    s.EpochCount = 0;
    s.TotalSSE = 0;
    s.SSEPointCount = 0;
}

std::vector<mnemra::SsePoint> Session::History() const {
    const mnemra::SseHistory history(record_);
    return {history.begin(), history.end()};
}

// pattern is 1-based, from 1 to NumPatterns; anything else, or no problem loaded, throws a
// subscript error.
ProbeAnswer Session::Probe(std::int32_t pattern) const {
    const mnemra::PublicStuff& s = record_;
    if (!loaded_ || pattern < 1 || pattern > s.NumPatterns) throw OutOfRange();
    // The memory's own response, on units of the probe's own: the record's stay as the run left them.
    mnemra::UnitArray inputUnits = s.InputUnits;
    // Units and connections are copied, so probing never moves the record's own activities or
    // errors.
    mnemra::UnitArray outputUnits = s.OutputUnits;
    mnemra::ConnectionTable connections = s.Connections;
    const std::int16_t nI = mnemra::Count16(s.NumInputUnits);
    const std::int16_t nO = mnemra::Count16(s.NumOutputUnits);
    mnemra::ComputeResponse(mnemra::ProblemOf(s), connections, inputUnits, outputUnits,
                            mnemra::Count16(pattern), nI, nO);
    ProbeAnswer answer;
    // Units and patterns are indexed from 1, as the record's tables are.
    for (int i = 1; i <= nI; ++i)
        answer.input.push_back(s.InputPatterns(i, pattern));
    for (int k = 1; k <= nO; ++k) {
        answer.response.push_back(outputUnits[k].Activity);
        answer.desired.push_back(s.DesiredOutputs(k, pattern));
        answer.error.push_back(outputUnits[k].Error);
    }
    return answer;
}

WeightsAnswer Session::Weights() const {
    const mnemra::PublicStuff& s = record_;
    WeightsAnswer answer;
    if (!loaded_) return answer;
    answer.inputs = s.NumInputUnits;
    answer.outputs = s.NumOutputUnits;
    // Laid out input by input: with 2 inputs and 3 outputs, element (i-1)*3 + (o-1) holds the
    // weight from input i to output o.
    const std::size_t cells = std::size_t(s.NumInputUnits) * std::size_t(s.NumOutputUnits);
    answer.connections.reserve(cells);
    for (int i = 1; i <= s.NumInputUnits; ++i)
        for (int o = 1; o <= s.NumOutputUnits; ++o)
            answer.connections.push_back(s.Connections(o, i).Weight);
    // Weight changes mean something only after an epoch has run, so before that lastChange stays
    // empty.
    if (s.EpochCount > 0) {
        answer.lastChange.reserve(cells);
        for (int i = 1; i <= s.NumInputUnits; ++i)
            for (int o = 1; o <= s.NumOutputUnits; ++o)
                answer.lastChange.push_back(s.Connections(o, i).WeightChange);
    }
    return answer;
}

std::optional<LeastSquaresAnswer> Session::LeastSquaresWeights() {
    if (!loaded_) return std::nullopt;
    const experiments::MemoryView trained = experiments::MemoryOf(record_);
    // Uses weightView_, which is separate from weights_, so asking for the least-squares answer
    // does not change which weights the exploration shows.
    weightView_.SetLeastSquares(true);
    const experiments::MemoryView best = weightView_.Of(trained);
    LeastSquaresAnswer answer;
    answer.inputs = best.numInputUnits;
    answer.outputs = best.numOutputUnits;
    answer.connections.reserve(std::size_t(best.numInputUnits) * std::size_t(best.numOutputUnits));
    for (int i = 1; i <= best.numInputUnits; ++i)
        for (int o = 1; o <= best.numOutputUnits; ++o)
            answer.connections.push_back(best.connections(o, i).Weight);
    // How far the trained weights lie from the least-squares ones, with the SSE those best weights
    // reach on the training patterns.
    answer.distance = weightView_.Distance(trained);
    answer.sse = explore::Exploration(best).FinalSse();
    return answer;
}

std::string Session::Report(const text::ReportSections& sections, const text::ReportWording& wording) const {
    const mnemra::PublicStuff& s = record_;
    // Unlike Weights, which returns an empty answer, a report with no problem loaded throws the
    // desktop's invalid-call error.
    if (!loaded_) throw mnemra::RunFailure(mnemra::RunFailure::InvalidCall, "Invalid procedure call");
    const std::vector<mnemra::SsePoint> history = History();
    const text::ReportNetwork network{s.TrainingFileName, s.LearningRule,   s.LearningRate,   s.EpochCount,
                                      s.TotalSSE,         s.NumInputUnits,  s.NumOutputUnits, s.NumPatterns,
                                      s.InputPatterns,    s.DesiredOutputs, s.Connections,    history};
    // The report presents every pattern again on units of its own.
    mnemra::UnitArray inputUnits = s.InputUnits;
    mnemra::UnitArray outputUnits = s.OutputUnits;
    try {
        // Running out of memory while building the text becomes the desktop's own out-of-memory
        // failure.
        return *text::BuildReport(network, inputUnits, outputUnits, sections, wording);
    } catch (const std::bad_alloc&) {
        throw OutOfMemory();
    }
}

std::string Session::SseCsv() const {
    return text::SseHistoryCsv(History());
}

void Session::ForgetExploring() {
    // The exploration and the curve are the old network's: neither shown nor saved as the new one's.
    trained_ = false;
    exploration_.reset();
    sweep_.reset();
    curve_.clear();
    // A new network learns no file after another; the kept line of a forgotten file stays kept.
    stageSets_.clear();
    stageWeights_.clear();
    forgetting_.clear();
    forgottenSet_.reset();
}

ExploreRefused Session::Untrained() const {
    ExploreRefused refused;
    refused.kind = ExploreRefused::Kind::Untrained;
    refused.trainingFile = record_.TrainingFileName;
    return refused;
}

std::optional<ExploreRefused> Session::FollowMemory() {
    // Exploring needs a finished or running network for the loaded problem; otherwise the refusal
    // names the training file.
    if (!loaded_ || !trained_) return Untrained();
    // The memory is either the trained weights or the least-squares weights, whichever weights_
    // has been set to.
    const experiments::MemoryView memory = weights_.Of(experiments::MemoryOf(record_));
    // The same memory keeps the exploration as it is, with its cue, damage and removed units.
    if (exploration_ && explore::SameMemory(exploration_->Trained(), memory)) return std::nullopt;
    // A rebuilt exploration keeps the pattern it showed; a fresh one starts on pattern 1.
    const int pattern = exploration_ ? exploration_->Pattern() : 1;
    exploration_ = std::make_unique<explore::Exploration>(memory);
    // The test set is applied again only if its sizes still fit the record.
    if (const training::TrainingSet* test = TestFile()) exploration_->UseTestSet(test->View());
    // The memory changed under the exploration (a continued run): its pattern as it was, undamaged.
    if (pattern >= 1 && pattern <= exploration_->CuePatterns())
        exploration_->DrawCue(pattern, experiments::Damage::Flip, 0.0, 1);
    return std::nullopt;
}

// exploration_ must be set. Every caller runs FollowMemory first, which either keeps an
// exploration or makes one before returning no refusal.
ExploreResult Session::View() {
    const explore::Exploration& e = *exploration_;
    ExploreView v;
    v.inputs = e.Inputs();
    v.outputs = e.Outputs();
    v.patterns = e.CuePatterns();
    v.pattern = e.Pattern();
    v.cue.assign(e.Cue().begin(), e.Cue().end());
    for (int unit = 1; unit <= e.Inputs(); ++unit)
        v.marks.push_back(static_cast<int>(e.MarkOf(unit)));
    v.seed = cueSeed_;
    v.weightsDamaged = e.WeightsDamaged();
    v.largestWeight = e.TrainedLargestWeight();
    const mnemra::ConnectionTable& c = e.Connections();
    v.connections.reserve(std::size_t(e.Inputs()) * std::size_t(e.Outputs()));
    for (int i = 1; i <= e.Inputs(); ++i)
        for (int o = 1; o <= e.Outputs(); ++o)
            v.connections.push_back(c(o, i).Weight);
    // Recall needs a chosen pattern. Its failure and the final SSE failure are caught apart, so
    // one failing still leaves the rest of the view to show.
    if (v.pattern >= 1) {
        try {
            v.recall = exploration_->Present();
        } catch (const mnemra::RunFailure& failure) {
            v.recallFailure = failure;
        }
    }
    try {
        v.finalSse = e.FinalSse();
    } catch (const mnemra::RunFailure& failure) {
        v.finalSseFailure = failure;
    }
    // The test file is named only while the exploration is on it.
    if (e.OnTestSet() && testSet_) v.testFile = testSet_->name;
    v.leastSquares = weights_.LeastSquares();
    // The distance is given only when the least-squares weights are the ones shown.
    if (v.leastSquares) v.distance = weights_.Distance(experiments::MemoryOf(record_));
    return v;
}

ExploreResult Session::Explore() {
    if (auto refused = FollowMemory()) return *refused;
    return View();
}

ExploreResult Session::DrawCue(int pattern, experiments::Damage kind, double amount, const std::string& seed,
                               bool newDraw) {
    if (auto refused = FollowMemory()) return *refused;
    // The refusal carries the number of patterns so the page can state the range.
    if (pattern < 1 || pattern > exploration_->CuePatterns()) {
        ExploreRefused refusal = Refused(ExploreRefused::Kind::Pattern);
        refusal.count = exploration_->CuePatterns();
        return refusal;
    }
    // Only a kind that damages the cue, with an amount it accepts, is allowed here; DamageWeights
    // allows the opposite kinds.
    if (!experiments::DamagesCue(kind) || explore::AmountRefusal(kind, amount)) {
        ExploreRefused refusal = Refused(ExploreRefused::Kind::Amount);
        refusal.fraction = experiments::LevelIsFraction(kind);
        return refusal;
    }
    // A seed box of "7" with New Draw uses 8, and a blank box with New Draw uses 1.
    std::optional<std::uint64_t> drawn = SeedOf(seed);
    // New Draw: the next seed; a box that names none starts again from 1.
    if (newDraw) drawn = drawn ? *drawn + 1 : 1;
    if (!drawn) return Refused(ExploreRefused::Kind::Seed);
    // The seed actually used is stored so that View returns it for the box.
    cueSeed_ = std::to_string(*drawn);
    exploration_->DrawCue(pattern, kind, amount, *drawn);
    return View();
}

ExploreResult Session::CycleCue(int first, int last) {
    if (auto refused = FollowMemory()) return *refused;
    // An illegal span is a subscript error, not a refusal: first must be at least 1, last must not
    // be below first and must not exceed the input units.
    if (first < 1 || last < first || last > exploration_->Inputs()) throw OutOfRange();
    exploration_->CycleCueUnits(first, last);
    return View();
}

ExploreResult Session::DamageWeights(experiments::Damage kind, double amount, const std::string& seed) {
    if (auto refused = FollowMemory()) return *refused;
    // Only kinds that damage the weights rather than the cue are allowed, with an amount their
    // kind accepts.
    if (experiments::DamagesCue(kind) || explore::AmountRefusal(kind, amount)) {
        ExploreRefused refusal = Refused(ExploreRefused::Kind::Amount);
        refusal.fraction = experiments::LevelIsFraction(kind);
        return refusal;
    }
    // There is no New Draw here: the box must hold a seed.
    const std::optional<std::uint64_t> drawn = SeedOf(seed);
    if (!drawn) return Refused(ExploreRefused::Kind::Seed);
    exploration_->DamageWeights(kind, amount, *drawn);
    return View();
}

ExploreResult Session::RemoveInputUnits(const std::string& text) {
    if (auto refused = FollowMemory()) return *refused;
    // The text is read against the exploration's count of input units; text it cannot read is
    // refused with that count.
    const auto units = explore::InputUnitsOf(text, exploration_->Inputs());
    if (!units) {
        ExploreRefused refusal = Refused(ExploreRefused::Kind::InputUnits);
        refusal.count = exploration_->Inputs();
        return refusal;
    }
    exploration_->RemoveInputUnits(*units);
    return View();
}

ExploreResult Session::ExploreWeights(bool leastSquares) {
    // Changing the weights to show drops any sweep and curve before FollowMemory rebuilds the
    // exploration on the other memory.
    if (leastSquares != weights_.LeastSquares()) {
        weights_.SetLeastSquares(leastSquares);
        // The curve was the other weights': neither shown nor saved as these ones'.
        sweep_.reset();
        curve_.clear();
    }
    // The weights choice above is kept even when exploring is refused.
    if (auto refused = FollowMemory()) return *refused;
    return View();
}

ExploreResult Session::RestoreWeights() {
    if (auto refused = FollowMemory()) return *refused;
    exploration_->RestoreWeights();
    return View();
}

std::optional<ExploreRefused> Session::StartSweep(experiments::Damage kind, std::optional<double> first,
                                                  std::optional<double> last, std::optional<double> step,
                                                  std::optional<double> trials, const std::string& seed) {
    if (auto refused = FollowMemory()) return refused;
    // An unreadable seed goes in as none; the settings check decides whether that is a refusal.
    const auto checked = experiments::SweepSettingsOf({kind, first, last, step, trials, SeedOf(seed)});
    if (const auto* refusal = std::get_if<experiments::SweepRequestRefused>(&checked)) {
        using Kind = experiments::SweepRequestRefused::Kind;
        // Each refusal kind becomes the exploring screen's own; trials refusals carry the most
        // trials allowed.
        switch (refusal->kind) {
        case Kind::Levels:
            return Refused(ExploreRefused::Kind::Levels);
        case Kind::Trials: {
            ExploreRefused refused = Refused(ExploreRefused::Kind::Trials);
            refused.count = experiments::MaxSweepTrials;
            return refused;
        }
        case Kind::Seed:
            return Refused(ExploreRefused::Kind::Seed);
        case Kind::Settings: {
            ExploreRefused refused = Refused(ExploreRefused::Kind::Settings);
            refused.sweep = refusal->settings;
            return refused;
        }
        }
    }
    const experiments::SweepSettings settings = std::get<experiments::SweepSettings>(checked);
    // The trained memory as it stands: the steps take a copy of their own.
    sweep_.reset();
    // The steps work on the undamaged trained memory, not on the exploration's damaged copy.
    // Resetting first frees the old steps before the new copy is taken.
    sweep_ = std::make_unique<experiments::SweepSteps>(exploration_->Trained(), settings);
    return std::nullopt;
}

SweepSliceResult Session::SweepSlice(double sliceMilliseconds) {
    SweepSliceResult result;
    if (!sweep_) return result;
    // As with Slice, at least one step is taken in each slice.
    const double start = clock_();
    try {
        while (!sweep_->Finished()) {
            sweep_->Step();
            if (clock_() - start >= sliceMilliseconds) break;
        }
    } catch (...) {
        // A failing step drops the sweep, so a later slice returns empty rather than going on with
        // broken steps.
        sweep_.reset();
        throw;
    }
    // Progress is given on every slice; the points only once the sweep ends.
    result.done = sweep_->Done();
    result.total = sweep_->Total();
    // A finished sweep becomes the curve, with its damage kind for the CSV, and the steps are
    // freed.
    if (sweep_->Finished()) {
        result.finished = true;
        curve_ = sweep_->Points();
        curveDamage_ = sweep_->Settings().damage;
        result.points = curve_;
        sweep_.reset();
    }
    return result;
}

std::variant<std::string, ExploreRefused> Session::SweepCsv() const {
    // Refused until there is a trained network, and then until a sweep has finished.
    if (!loaded_ || !trained_) return Untrained();
    if (curve_.empty()) return Refused(ExploreRefused::Kind::NoCurve);
    return experiments::SweepCsv(curveDamage_, curve_);
}

std::string Session::CurrentRunLabel(const text::NumberMarks& marks, const text::KeptRunWords& words) const {
    const mnemra::PublicStuff& s = record_;
    return text::KeptRunLabel(s.LearningRule, s.LearningRate, s.EpochCount, divergedAt_, marks, words);
}

namespace {

// Trimmed of the white space the desktop's label box trims (ASCII's).
std::string Trimmed(const std::string& label) {
    // Tab through carriage return, plus space: "  run 2\n" gives "run 2".
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    std::size_t first = 0, last = label.size();
    while (first < last && blank(label[first]))
        ++first;
    while (last > first && blank(label[last - 1]))
        --last;
    return label.substr(first, last - first);
}

} // namespace

// Keeps the present history under a label, for comparison with later runs.
bool Session::KeepRun(const std::string& label, const text::NumberMarks& marks,
                      const text::KeptRunWords& words) {
    // Refused during a run, with no problem loaded, or once MaxKeptRuns are kept.
    if (run_ || !loaded_ || static_cast<int>(kept_.size()) >= MaxKeptRuns) return false;
    KeptRun run;
    run.points = History();
    // A network that has no points yet gives nothing to keep.
    if (run.points.empty()) return false;
    const mnemra::PublicStuff& s = record_;
    run.label = Trimmed(label);
    // A blank label takes the one made from the rule, rate, epochs and any divergence.
    if (run.label.empty()) run.label = CurrentRunLabel(marks, words);
    run.divergedAt = divergedAt_;
    run.inputs = s.NumInputUnits;
    run.outputs = s.NumOutputUnits;
    run.patterns = s.NumPatterns;
    kept_.push_back(std::move(run));
    return true;
}

// index counts from 0 in the order the runs were kept.
bool Session::RemoveKeptRun(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(kept_.size())) return false;
    kept_.erase(kept_.begin() + index);
    return true;
}

std::string Session::KeptRunsCsv(const text::NumberMarks& marks, const text::KeptRunWords& words) const {
    const std::vector<mnemra::SsePoint> present = History();
    const std::string presentLabel = CurrentRunLabel(marks, words);
    std::vector<text::CsvRun> runs;
    runs.reserve(kept_.size() + 1);
    for (const KeptRun& run : kept_)
        runs.push_back({run.label, run.points});
    // The present run goes last, and only while a problem is loaded and has points.
    if (loaded_ && !present.empty()) runs.push_back({presentLabel, present});
    return text::LongSseCsv(runs);
}

Session::OtherFile Session::UseTestFile(const std::string& fileName, const std::string& text) {
    // A test file can be used only on a trained network for the loaded problem.
    if (!loaded_ || !trained_) return Untrained();
    OtherFile file = ReadOtherFile(fileName, text);
    const auto* set = std::get_if<training::TrainingSet>(&file);
    if (!set) return file;
    // Only a file that reads and matches the record's sizes replaces the test set; a load error or
    // size mismatch is returned and the old set stays.
    testSet_ = *set;
    if (exploration_) exploration_->UseTestSet(testSet_->View());
    return file;
}

void Session::UseTrainingFile() {
    testSet_.reset();
    if (exploration_) exploration_->UseTrainingSet();
}

const training::TrainingSet* Session::TestFile() const {
    // A test set is hidden while no problem is loaded or when a later load changed the sizes.
    if (!testSet_ || !loaded_ || !training::SameSizes(record_, *testSet_)) return nullptr;
    return &*testSet_;
}

experiments::TestRecall Session::RecallTest(int pattern) const {
    const training::TrainingSet* test = TestFile();
    // With no usable test set or no trained network, a recall is a subscript error.
    if (!test || !trained_) throw OutOfRange();
    return experiments::RecallTestPattern(experiments::MemoryOf(record_), test->View(), pattern);
}

std::variant<std::string, ExploreRefused> Session::TestCsv() const {
    if (!loaded_ || !trained_) return Untrained();
    const training::TrainingSet* test = TestFile();
    if (!test) throw OutOfRange();
    return experiments::TestSetCsv(experiments::RecallTestSet(experiments::MemoryOf(record_), test->View()));
}

Session::OtherFile Session::ReadOtherFile(const std::string& fileName, const std::string& text) const {
    const std::string name = SafeBaseName(fileName);
    try {
        // Read into a record of its own, so the loaded problem is never touched.
        mnemra::PublicStuff read;
        if (std::optional<mnemra::LoadError> error = LoadText(name, text, read)) return *error;
        read.TrainingFileName = name;
        training::TrainingSet set = training::SetOf(read);
        // Only input and output counts are compared here; the record's and the file's sizes both
        // go back to the page.
        if (!training::SameSizes(record_, set))
            return experiments::SizeMismatch{record_.NumInputUnits, record_.NumOutputUnits, set.numInputUnits,
                                             set.numOutputUnits};
        return set;
    } catch (const std::bad_alloc&) {
        // Only running out of memory is caught here; other exceptions pass to the caller.
        return TooLargeForMemory(name);
    }
}

Session::OtherFile Session::TrainOnAnotherFile(const std::string& fileName, const std::string& text,
                                               const std::string& label) {
    // Needs a trained network, and no run going on.
    if (!loaded_ || !trained_ || run_) return Untrained();
    OtherFile file = ReadOtherFile(fileName, text);
    const auto* later = std::get_if<training::TrainingSet>(&file);
    if (!later) return file;
    training::TrainingSet earlier = training::SetOf(record_);
    // The weights the file before was trained to close its stage.
    if (stageSets_.empty()) stageSets_.push_back(earlier);
    if (stageWeights_.size() < stageSets_.size())
        stageWeights_.push_back(record_.Connections);
    else
        stageWeights_.back() = record_.Connections;
    stageSets_.push_back(*later);
    // The record now trains on the later file's patterns with the weights it already has.
    training::TakePatterns(record_, *later);
    // The line of the file before, from the weights as they stand.
    forgetting_.clear();
    forgottenSet_.reset();
    // Without room for another kept run there is no forgetting line, and nothing is measured
    // later.
    if (static_cast<int>(kept_.size()) < MaxKeptRuns) {
        KeptRun line;
        line.label = label;
        try {
            // The line starts with the SSE of the earlier file under the weights as they stand, at
            // the present epoch.
            line.points.push_back({static_cast<double>(record_.EpochCount),
                                   experiments::SseOfWeights(record_.Connections, earlier.View())});
        } catch (const mnemra::RunFailure&) {
            // Weights beyond the range of numbers: the run that goes on from them says so.
        }
        line.inputs = record_.NumInputUnits;
        line.outputs = record_.NumOutputUnits;
        line.patterns = record_.NumPatterns;
        kept_.push_back(std::move(line));
        // MeasureForgetting finds the line by this label, so an empty label leaves the line with
        // this one point.
        forgetting_ = label;
        forgottenSet_ = std::move(earlier);
        forgettingEpoch_ = record_.EpochCount;
    }
    // The exploration's stored patterns were the file before's.
    exploration_.reset();
    // trained_ stays set, so the next exploring call builds a fresh exploration on the new
    // patterns.
    curve_.clear();
    return file;
}

// Adds a point to the forgetting line: the earlier file's SSE under the weights now.
void Session::MeasureForgetting() {
    if (forgetting_.empty() || !forgottenSet_) return;
    // The newest run of that label: an older line of the same file may still be kept.
    KeptRun* line = nullptr;
    // Searching from the newest finds this line, not an older line of the same file.
    for (auto run = kept_.rbegin(); run != kept_.rend() && !line; ++run)
        if (run->label == forgetting_) line = &*run;
    // A removed line, or an epoch count below the last point measured, ends the following for
    // good.
    if (!line || record_.EpochCount < forgettingEpoch_) {
        forgetting_.clear();
        forgottenSet_.reset();
        return;
    }
    // No second point at the same epoch, as when a run stops without stepping further.
    if (record_.EpochCount == forgettingEpoch_) return;
    try {
        line->points.push_back({static_cast<double>(record_.EpochCount),
                                experiments::SseOfWeights(record_.Connections, forgottenSet_->View())});
        // The epoch moves on only when the point was added, so after a failure the next epoch
        // tries again.
        forgettingEpoch_ = record_.EpochCount;
    } catch (const mnemra::RunFailure&) {
        // Weights beyond the range of numbers: the run that made them fails and says so.
    }
}

std::optional<std::string> Session::StagesCsv() const {
    // Stages can be compared only once two stages have both files and final weights.
    if (stageSets_.size() < 2 || stageWeights_.size() < 2) return std::nullopt;
    // The files of the finished stages, each measured with every stage's final weights.
    const std::vector<training::TrainingSet> sets(
        stageSets_.begin(), stageSets_.begin() + static_cast<std::ptrdiff_t>(stageWeights_.size()));
    // Every stage's weights are measured on every finished file: two stages give four rows,
    // (1,1,1), (1,1,2), (2,2,1) and (2,2,2).
    std::vector<training::StageSse> rows;
    for (std::size_t stage = 0; stage < stageWeights_.size(); ++stage)
        for (std::size_t set = 0; set < sets.size(); ++set)
            rows.push_back({static_cast<int>(stage) + 1, static_cast<int>(stage) + 1,
                            static_cast<int>(set) + 1,
                            experiments::SseOfWeights(stageWeights_[stage], sets[set].View())});
    return training::StagesCsv(rows, sets);
}

std::string Session::HistoryLimitNote(std::string_view sentence) const {
    if (!loaded_) return {};
    const mnemra::SseHistory history(record_);
    // No note while the network has no history.
    if (history.empty()) return {};
    return text::HistoryLimitNote(history.Truncated(), history.back().epoch, sentence);
}

// The seed box's rules, for callers outside the session.
std::optional<std::uint64_t> SeedFromBox(const std::string& text) {
    return SeedOf(text);
}

} // namespace web
