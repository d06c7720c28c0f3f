#include "batch_mode.h"

#include "atomic_save.h"
#include "error_report_text.h"
#include "experiment_texts.h"
#include "interruption.h"
#include "kept_runs.h"
#include "load_error_text.h"
#include "memory_check.h"
#include "option_table.h"
#include "pattern_file.h"
#include "settings_check.h"
#include "sse_chart_export.h"
#include "sse_history_text.h"
#include "staged_training.h"
#include "sweep.h"
#include "sweep_chart.h"
#include "system_names.h"
#include "terminal_progress.h"
#include "test_set.h"
#include "training_run.h"
#include "training_settings.h"

#include "capacity.h"
#include "failure.h"
#include "loader.h"
#include "memory.h"
#include "network_state.h"
#include "physical_memory.h"
#include "qt_translation.h"
#include "sse_history.h"
#include "worker_threads.h"

#include "eigenvalues.h"
#include "least_squares.h"
#include "problem.h"
#include "qt_translation.h"
#include "theory_texts.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTime>

#include <QScopeGuard>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <variant>
#include <vector>

namespace batch {

namespace {

// An empty picture is no chart: nothing is saved rather than an empty file.
std::optional<QString> UndrawnPicture(const shell::FileToSave& picture) {
    if (!picture.bytes.isEmpty()) return std::nullopt;
    return QCoreApplication::translate(
               "Batch",
               "%1 could not be saved: the picture could not be drawn; none of its outputs was written.")
        .arg(picture.path);
}

// The options as the training screen's boxes would hold them: a maximum of 0 is the maximum
// left off, and without a minimum error its box holds the screen's default.
training::SettingsEntry EntryOf(const Options& o) {
    training::SettingsEntry e;
    e.rule =
        o.rule == training::RuleName(training::Rule::Hebb) ? training::Rule::Hebb : training::Rule::Delta;
    e.useMaxEpochs = o.maxEpochs != 0;
    e.maxEpochs = training::BoxReading::Of(o.maxEpochs);
    e.useMinSSE = o.minSSE.has_value();
    e.minSSE = training::BoxReading::Of(o.minSSE.value_or(*training::TrainingSettings{}.minSSE));
    e.rate = training::BoxReading::Of(o.rate);
    e.printInterval = training::BoxReading::Of(o.print);
    return e;
}

// The error report's lines, joined for a terminal (the box joins them with a bare CR).
QString ReportForTerminal(const mnemra::RunFailure& failure) {
    QString text = training::ErrorReportText(failure);
    text.replace(QChar(13), QLatin1Char('\n'));
    return text.trimmed();
}

// What TrainFile found wrong: the message for a failure, and whether it was the run's own
// arithmetic overflowing (a comparison keeps such a run as diverged).
struct TrainingProblem {
    QString message;
    bool overflow = false;
};

// Files trained side by side share the machine's memory: each network is built only when it fits
// beside those built before it and still held, in the files' order, so that a later file never
// holds memory an earlier one waits for. The screens' check (one network at a time, against the
// whole memory) still refuses a network that could never fit.
class MemoryShares {
public:
    MemoryShares(std::uint64_t physical, std::size_t files) : physical_(physical), turnTaken_(files, false) {}

    // Waits for file's turn and room for its network, then holds need bytes for it (nothing when
    // need could never fit: the caller refuses the network as one thread would). False when the
    // batch is ending instead.
    bool Take(std::size_t file, std::uint64_t need) {
        std::unique_lock lock(mutex_);
        if (turnTaken_[file]) return !ending_; // a comparison's later runs: the room is held already
        const bool limited = physical_ != 0 && fits(need);
        changed_.wait(
            lock, [&] { return ending_ || (nextTurn_ == file && (!limited || held_ + need <= physical_)); });
        if (ending_) return false;
        if (limited) {
            held_ += need;
            heldBy_[file] = need;
        }
        passTurn(file);
        return true;
    }
    // The file builds no more networks (or never built one): later files need not wait for it.
    void Pass(std::size_t file) {
        std::lock_guard lock(mutex_);
        passTurn(file);
    }
    // The file's network is gone.
    void Release(std::size_t file) {
        std::lock_guard lock(mutex_);
        if (const auto it = heldBy_.find(file); it != heldBy_.end()) {
            held_ -= it->second;
            heldBy_.erase(it);
        }
        changed_.notify_all();
    }
    void End() {
        std::lock_guard lock(mutex_);
        ending_ = true;
        changed_.notify_all();
    }

private:
    bool fits(std::uint64_t need) const { return mnemra::FitsInPhysicalMemory(need, physical_); }
    void passTurn(std::size_t file) {
        if (turnTaken_[file]) return;
        turnTaken_[file] = true;
        while (nextTurn_ < turnTaken_.size() && turnTaken_[nextTurn_])
            ++nextTurn_;
        changed_.notify_all();
    }

    const std::uint64_t physical_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<bool> turnTaken_;
    std::size_t nextTurn_ = 0;
    std::uint64_t held_ = 0;
    std::map<std::size_t, std::uint64_t> heldBy_;
    bool ending_ = false;
};

// A file's place among the memory shares; none when files are trained one at a time.
struct MemoryTurn {
    MemoryShares* shares = nullptr;
    std::size_t file = 0;
};

// Loads a training file into the state and trains it from zero weights as the training
// screen's load and Start Training would; the run's failure is returned, the state left where
// it stopped.
std::optional<TrainingProblem> TrainFile(const QString& file, const Options& o, mnemra::PublicStuff& s,
                                         MemoryTurn turn) {
    s = mnemra::PublicStuff();
    if (const auto error = mnemra::LoadTrainingFile(s, shell::NameBytes(file).toStdString()))
        return TrainingProblem{shell::LoadErrorText(*error)};
    s.TrainingFileName = shell::NameBytes(QFileInfo(file).fileName()).toStdString();
    // The training screen's load and Start Training: a new network of zero weights.
    s.NewNetwork = 1;
    if (turn.shares && !turn.shares->Take(turn.file, mnemra::TrainingMemoryBytes(
                                                         s.NumInputUnits, s.NumOutputUnits, s.NumPatterns)))
        return TrainingProblem{}; // the batch is ending: nobody reads this file's outcome
    // As on the screen: refused before asking, since an overcommitting system may grant it.
    if (!mnemra::NetworkFitsInPhysicalMemory(s)) throw std::bad_alloc();
    s.RebuildNetwork();
    mnemra::ResetConnections(s.Connections, mnemra::Count16(s.NumInputUnits),
                             mnemra::Count16(s.NumOutputUnits));
    // The settings as the check copies them in (RunBatch checked them before any file).
    const auto verdict = training::CheckTrainingSettings(EntryOf(o), training::EpochsSoFar(s));
    const auto* accepted = std::get_if<training::TrainingSettings>(&verdict);
    if (!accepted)
        return TrainingProblem{
            SettingsRefusal(o).value_or(QCoreApplication::translate("Batch", "The settings were refused."))};
    training::ApplyTrainingSettings(*accepted, s);

    training::TrainingRun run(s, o.update);
    run.RunToEnd();
    if (run.Failure())
        return TrainingProblem{ReportForTerminal(*run.Failure()),
                               run.Failure()->number == mnemra::RunFailure::Overflow};
    return std::nullopt;
}

// The outputs saved together, or the message naming the one that failed. tell hears the outcome
// (nothing, or that message) before an interruption that came during the save may end the run:
// what was saved, or why nothing was, is said.
using Teller = std::function<void(const std::optional<QString>& failure)>;
std::optional<QString> SaveOutputs(const std::vector<shell::FileToSave>& outputs, const Teller& tell) {
    const UninterruptedSave saving;
    std::optional<QString> message;
    if (const auto failure = shell::SaveFilesTogether(outputs)) {
        const QString written =
            failure->saved == 0 ? QCoreApplication::translate("Batch", "none of its outputs was written")
                                : QCoreApplication::translate("Batch", "%1 of its %2 outputs were written")
                                      .arg(failure->saved)
                                      .arg(outputs.size());
        message = QCoreApplication::translate("Batch", "%1 could not be saved: %2; %3.")
                      .arg(failure->path, failure->reason, written);
    }
    tell(message);
    return message;
}

QString OutOfMemoryText() {
    return ReportForTerminal(mnemra::RunFailure(mnemra::RunFailure::OutOfMemory, "Out of memory"));
}

// One output of a file: its bytes, or for a picture how to draw it. Pictures are drawn on the
// application's own thread (the chart classes and the fonts live there), in the order listed.
struct PlannedOutput {
    QString path;
    QByteArray bytes;
    std::function<QByteArray()> draw;
};

// What one file came to before anything is drawn or saved: a failure, or the outputs to save
// together and the lines to print once they are saved. The state the file was trained in stays
// with it while a picture may still be drawn from it.
struct FileWork {
    std::optional<QString> failure;
    std::vector<PlannedOutput> outputs;
    QStringList lines;
    QString note; // said on the error stream once the outputs are saved
};

// A picture output to be drawn from the state.
PlannedOutput Picture(const QString& path, std::function<QByteArray()> draw) {
    return PlannedOutput{path, QByteArray(), std::move(draw)};
}

// The words of a comparison's labels: a whole-epoch run says so after its settings ("Delta 0.009
// by whole epochs, 100 epochs"); a pattern-by-pattern run keeps the label it always had.
text::KeptRunWords CompareWords(mnemra::UpdateKind update) {
    text::KeptRunWords words = charts::KeptRunWordsInEnglish();
    if (update == mnemra::UpdateKind::Epoch)
        for (std::string* w : {&words.oneEpoch, &words.epochs, &words.divergedAt})
            if (const auto at = w->find("%1"); at != std::string::npos)
                w->replace(at, 2, "%1 by whole epochs");
    return words;
}

// One training file trained once per run setting, each from zero weights, every other option
// the same. A run that overflows is kept as diverged; any other failure fails the file.
FileWork PrepareComparison(const QString& file, const Options& o, bool several, mnemra::PublicStuff& s,
                           MemoryTurn turn) {
    FileWork work;
    std::vector<charts::KeptRun> runs;
    try {
        for (const RunSetting& setting : o.runs) {
            Options one = o;
            one.rule = setting.rule;
            one.rate = setting.rate;
            one.update = setting.update.value_or(o.update);
            const auto problem = TrainFile(file, one, s, turn);
            if (problem && !problem->overflow) {
                work.failure = problem->message;
                return work;
            }
            std::optional<std::int32_t> diverged;
            if (problem) diverged = s.EpochCount;
            // The labels are data for other programs: a point and English words in every
            // language, as the file has always been written.
            runs.push_back(charts::RunOf(s, diverged, QLocale::c(), CompareWords(one.update)));
            work.lines << QCoreApplication::translate("Batch", "%1: %2, total SSE %3\n")
                              .arg(shell::NameFromBytes(QByteArray::fromStdString(s.TrainingFileName)),
                                   runs.back().label, QLocale::c().toString(s.TotalSSE, 'g', 15));
        }
        if (!o.sseCsv.isEmpty())
            work.outputs.push_back({OutputPath(o.sseCsv, file, several), charts::LongSseCsv(runs), {}});
        if (!o.chart.isEmpty()) {
            // The last run is the state's: its bars, with the runs before it as lines.
            const QString label = runs.back().label;
            std::vector<charts::KeptRun> before(runs.begin(), runs.end() - 1);
            const auto format = *charts::PictureFormatOf(o.chart);
            work.outputs.push_back(
                Picture(OutputPath(o.chart, file, several), [&s, format, before = std::move(before), label] {
                    return charts::RenderSseChart(s, charts::SseChartPixels(), format, before, label);
                }));
        }
        work.note = charts::HistoryLimitNote(mnemra::SseHistory(s), QLocale::c());
    } catch (const mnemra::RunFailure& failure) {
        work.failure = ReportForTerminal(failure);
    } catch (const std::bad_alloc&) {
        work.failure = OutOfMemoryText();
    }
    return work;
}

// A file read beside the training file, of the memory's sizes: its patterns, or the sentence
// that says why not.
std::variant<training::TrainingSet, QString> SetBeside(const QString& file, const mnemra::PublicStuff& s,
                                                       mnemra::LoadRole role) {
    auto loaded = training::LoadPatternSet(file, role);
    if (auto* set = std::get_if<training::TrainingSet>(&loaded))
        if (const auto other = training::OtherSizesSentence(*set, s.NumInputUnits, s.NumOutputUnits))
            return *other;
    return loaded;
}

// --then: the later files trained in turn on the memory the training file left, each with the
// same settings; the CSV of the SSE of the final weights on every file after every stage, when
// asked for. The message of a failure, or nothing.
std::optional<QString> TrainLaterFiles(const QString& trainingFile, const Options& o, mnemra::PublicStuff& s,
                                       FileWork& work, const QString& csv) {
    // Each file by its name as given, the CSV's and the messages' alike: two files of one name in
    // two folders are two files.
    std::vector<training::TrainingSet> sets{training::SetOf(s)};
    sets.front().name = shell::NameBytes(trainingFile).toStdString();
    for (const QString& file : o.thenFiles) {
        auto set = SetBeside(file, s, mnemra::LoadRole::Later);
        if (const QString* problem = std::get_if<QString>(&set)) return *problem;
        sets.push_back(std::move(std::get<training::TrainingSet>(set)));
        sets.back().name = shell::NameBytes(file).toStdString();
    }
    // The settings as the first file took them (RunBatch checked them before any file).
    const auto verdict = training::CheckTrainingSettings(EntryOf(o), 0);
    const auto* accepted = std::get_if<training::TrainingSettings>(&verdict);
    if (!accepted)
        return SettingsRefusal(o).value_or(
            QCoreApplication::translate("Batch", "The settings were refused."));
    const training::StagedOutcome outcome = training::TrainLaterStages(s, *accepted, sets, o.update);
    if (outcome.failure)
        return QCoreApplication::translate("Batch", "stage %1 (%2): %3")
            .arg(outcome.failedStage)
            .arg(shell::NameFromBytes(
                     QByteArray::fromStdString(sets[static_cast<std::size_t>(outcome.failedStage - 1)].name)),
                 ReportForTerminal(*outcome.failure));
    if (!csv.isEmpty())
        work.outputs.push_back({csv, QByteArray::fromStdString(training::StagesCsv(outcome.rows, sets)), {}});
    return std::nullopt;
}

// Whether any of the theory's outputs is asked for.
bool WantsTheory(const Options& o) {
    return !o.leastSquares.isEmpty() || !o.leastSquaresCsv.isEmpty() || !o.leastSquaresResponses.isEmpty() ||
           !o.leastSquaresSweepCsv.isEmpty() || !o.eigenvaluesCsv.isEmpty() || !o.predictedCsv.isEmpty();
}

// The theory's outputs of the memory as trained, of the patterns it was trained on last: the
// least-squares memory's report and CSVs, the eigenvalues, the predicted curve beside the
// history, and a sweep on the least-squares weights (on a copy of the record holding them).
// The message of a refusal, or nothing.
std::optional<QString> AddTheoryOutputs(const QString& file, const Options& o, bool several,
                                        mnemra::PublicStuff& s, FileWork& work,
                                        const experiments::SweepProgress& progress, int threads) {
    const problems::Problem problem = problems::ProblemOf(s);
    if (const auto refused = theory::DecompositionRefusal(problem))
        return QString::fromStdString(theory::WordTheoryRefusal(*refused, shell::QtTranslation("Theory")));
    const bool needsMemory = !o.leastSquares.isEmpty() || !o.leastSquaresCsv.isEmpty() ||
                             !o.leastSquaresResponses.isEmpty() || !o.leastSquaresSweepCsv.isEmpty();
    std::optional<theory::LeastSquaresMemory> memory;
    if (needsMemory) memory = theory::LeastSquares(problem);
    if (!o.leastSquares.isEmpty()) {
        const theory::Spectrum spectrum = theory::GramSpectrum(problem);
        // The epochs' factors are the Delta rule's, at the rate it trained with.
        std::optional<theory::EpochFactors> factors;
        if (o.rule == training::RuleName(training::Rule::Delta))
            factors = theory::EpochFactorsAt(problem, spectrum, o.rate);
        work.outputs.push_back(
            {OutputPath(o.leastSquares, file, several),
             QByteArray::fromStdString(theory::LeastSquaresReport(
                 *memory, spectrum, problem, theory::WeightDistance(*memory, s.Connections),
                 shell::QtTranslation("Theory"), factors)),
             {}});
    }
    if (!o.leastSquaresCsv.isEmpty())
        work.outputs.push_back({OutputPath(o.leastSquaresCsv, file, several),
                                QByteArray::fromStdString(theory::LeastSquaresWeightsCsv(*memory)),
                                {}});
    if (!o.leastSquaresResponses.isEmpty())
        work.outputs.push_back({OutputPath(o.leastSquaresResponses, file, several),
                                QByteArray::fromStdString(theory::LeastSquaresResponsesCsv(*memory, problem)),
                                {}});
    if (!o.eigenvaluesCsv.isEmpty())
        work.outputs.push_back(
            {OutputPath(o.eigenvaluesCsv, file, several),
             QByteArray::fromStdString(theory::EigenvaluesCsv(theory::GramSpectrum(problem))),
             {}});
    if (!o.predictedCsv.isEmpty()) {
        std::vector<std::pair<int, double>> measured;
        for (const mnemra::SsePoint& point : mnemra::SseHistory(s))
            measured.emplace_back(static_cast<int>(point.epoch), point.sse);
        const std::vector<double> predicted =
            theory::PredictedEpochSse(problem, s.LearningRate, s.EpochCount);
        work.outputs.push_back(
            {OutputPath(o.predictedCsv, file, several),
             QByteArray::fromStdString(theory::PredictedSseCsv(measured, predicted, problem)),
             {}});
    }
    if (!o.leastSquaresSweepCsv.isEmpty() && o.sweep) {
        mnemra::PublicStuff copy = s;
        theory::CopyWeights(*memory, copy.Connections);
        const auto points =
            experiments::RunSweep(experiments::MemoryOf(copy), *o.sweep, progress, threads).points;
        work.outputs.push_back({OutputPath(o.leastSquaresSweepCsv, file, several),
                                QByteArray::fromStdString(experiments::SweepCsv(o.sweep->damage, points)),
                                {}});
    }
    return std::nullopt;
}

// One training file, trained and its outputs made, short of the pictures.
FileWork PrepareOne(const QString& file, const Options& o, bool several, mnemra::PublicStuff& s,
                    MemoryTurn turn, const experiments::SweepProgress& progress) {
    FileWork work;
    try {
        if (const auto problem = TrainFile(file, o, s, turn)) {
            work.failure = problem->message;
            // A sweep's training that diverged is said in the experiment's words, with the bound
            // the file's patterns give, rather than as the training screen's error report.
            if (o.sweep && problem->overflow) {
                const double bound =
                    experiments::DeltaRateBound(s.InputPatterns, s.NumInputUnits, s.NumPatterns);
                work.failure = shell::DivergenceText(o.rule == training::RuleName(training::Rule::Delta),
                                                     o.rate, s.NumPatterns, s.NumInputUnits, s.NumOutputUnits,
                                                     bound, experiments::SafeDeltaRate(bound), QLocale::c());
                // B is the pattern-by-pattern bound; whole epochs have their own, said beside it.
                if (o.update == mnemra::UpdateKind::Epoch &&
                    !theory::DecompositionRefusal(problems::ProblemOf(s)))
                    *work.failure += QLatin1Char(' ') +
                                     QString::fromStdString(
                                         theory::BoundsSentence(theory::GramSpectrum(problems::ProblemOf(s)),
                                                                shell::QtTranslation("Theory")))
                                         .trimmed()
                                         .replace(QLatin1Char('\n'), QLatin1Char(' '));
            }
            return work;
        }
        // The line names the file trained here, whatever later files leave in the state: it is
        // the name the outputs go by.
        const QString trained = shell::NameFromBytes(QByteArray::fromStdString(s.TrainingFileName));
        if (!o.thenFiles.isEmpty()) {
            const QString csv = o.thenCsv.isEmpty() ? QString() : OutputPath(o.thenCsv, file, several);
            if (const auto problem = TrainLaterFiles(file, o, s, work, csv)) {
                work.failure = *problem;
                return work;
            }
        }
        if (!o.testFile.isEmpty()) {
            // With the final weights, on a copy: the memory and its patterns stay as trained.
            auto set = SetBeside(o.testFile, s, mnemra::LoadRole::Test);
            if (const QString* problem = std::get_if<QString>(&set)) {
                work.failure = *problem;
                return work;
            }
            const auto recalls = experiments::RecallTestSet(experiments::MemoryOf(s),
                                                            std::get<training::TrainingSet>(set).View());
            work.outputs.push_back({OutputPath(o.testCsv, file, several),
                                    QByteArray::fromStdString(experiments::TestSetCsv(recalls)),
                                    {}});
        }
        if (!o.report.isEmpty()) {
            // The clock is read once for the date and once more for the time, as the screen does.
            // Local time goes through the C library's time zone state: files on several threads
            // take turns at it.
            static std::mutex clock;
            std::unique_lock onTheClock(clock);
            const QDate date = QDate::currentDate();
            const QTime time = QTime::currentTime();
            onTheClock.unlock();
            work.outputs.push_back({OutputPath(o.report, file, several),
                                    results::BuildResultsReport(s, o.sections, date, time),
                                    {}});
        }
        if (!o.sseCsv.isEmpty())
            work.outputs.push_back({OutputPath(o.sseCsv, file, several), charts::SseHistoryCsv(s), {}});
        if (o.sweep && s.NumPatterns == 0) {
            // Nothing to recall: every level would be 0 correct of 0, a curve of no meaning.
            work.failure = QCoreApplication::translate(
                "Batch", "The training file has no patterns: a sweep measures how many are recalled.");
            return work;
        }
        int sweepThreads = 1;
        if (o.sweep) {
            // On copies of the trained memory: the report, the history and the chart above are
            // of the memory as trained.
            // Every core, or MNEMRA_THREADS: the numbers are the same bits on any number of threads.
            // Measured before its copies are made, beside the trained memory, on as many threads as
            // fit.
            const std::uint64_t physical = mnemra::PhysicalMemoryBytes();
            const std::uint64_t held =
                mnemra::TrainingMemoryBytes(s.NumInputUnits, s.NumOutputUnits, s.NumPatterns);
            const std::uint64_t room = physical == 0 ? 0 : physical - std::min(physical - 1, held);
            auto need = [&](int threads) {
                return experiments::SweepMemoryBytes(s.NumInputUnits, s.NumOutputUnits, s.NumPatterns,
                                                     *o.sweep, threads);
            };
            const int threads = ThreadsThatFit(need, mnemra::WorkerThreads(), room);
            if (threads == 0) {
                work.failure = TooLargeText(
                    need(1), room,
                    QCoreApplication::translate("Batch", "the units and patterns of the training file"));
                return work;
            }
            sweepThreads = threads;
            auto points = experiments::RunSweep(experiments::MemoryOf(s), *o.sweep, progress, threads).points;
            work.outputs.push_back({OutputPath(o.sweepCsv, file, several),
                                    QByteArray::fromStdString(experiments::SweepCsv(o.sweep->damage, points)),
                                    {}});
            if (!o.sweepChart.isEmpty()) {
                const auto format = *charts::PictureFormatOf(o.sweepChart);
                work.outputs.push_back(
                    Picture(OutputPath(o.sweepChart, file, several), [damage = o.sweep->damage,
                                                                      points = std::move(points), format] {
                        return charts::RenderSweepChart(damage, points, charts::SweepChartPixels(), format);
                    }));
            }
        }
        if (WantsTheory(o))
            if (const auto refused = AddTheoryOutputs(file, o, several, s, work, progress, sweepThreads)) {
                work.failure = *refused;
                return work;
            }
        if (!o.chart.isEmpty()) {
            const auto format = *charts::PictureFormatOf(o.chart);
            work.outputs.push_back(Picture(OutputPath(o.chart, file, several), [&s, format] {
                return charts::RenderSseChart(s, charts::SseChartPixels(), format);
            }));
        }
        work.lines << QCoreApplication::translate("Batch", "%1: %2 epochs, total SSE %3\n")
                          .arg(trained)
                          .arg(s.EpochCount)
                          .arg(QLocale::c().toString(s.TotalSSE, 'g', 15));
        work.note = charts::HistoryLimitNote(mnemra::SseHistory(s), QLocale::c());
    } catch (const mnemra::RunFailure& failure) {
        work.failure = ReportForTerminal(failure);
    } catch (const std::bad_alloc&) {
        work.failure = OutOfMemoryText();
    }
    return work;
}

// progress hears of a sweep's trials (files trained side by side tell none).
FileWork Prepare(const QString& file, const Options& o, bool several, mnemra::PublicStuff& s, MemoryTurn turn,
                 const experiments::SweepProgress& progress = {}) {
    return o.compare ? PrepareComparison(file, o, several, s, turn)
                     : PrepareOne(file, o, several, s, turn, progress);
}

// Draws the pictures and saves every output together: a failure leaves every file as it was.
// Returns the message for a failure, or nothing; tell is called as SaveOutputs calls it.
std::optional<QString> Finish(FileWork& work, const Teller& tell) {
    if (work.failure) return work.failure;
    try {
        std::vector<shell::FileToSave> outputs;
        for (PlannedOutput& planned : work.outputs) {
            outputs.push_back({planned.path, planned.draw ? planned.draw() : std::move(planned.bytes)});
            // An empty picture is no chart: nothing is saved rather than an empty file.
            if (planned.draw)
                if (const auto refusal = UndrawnPicture(outputs.back())) return refusal;
        }
        if (const auto failure = SaveOutputs(outputs, tell)) return failure;
    } catch (const mnemra::RunFailure& failure) {
        return ReportForTerminal(failure);
    } catch (const std::bad_alloc&) {
        return OutOfMemoryText();
    }
    return std::nullopt;
}

// Says how one file went, as soon as it is its turn: its lines once saved, or its message.
// Returns false when it failed.
bool Report(const QString& file, FileWork& work, QTextStream& out, QTextStream& err) {
    bool told = false;
    const Teller tell = [&](const std::optional<QString>& failure) {
        told = true;
        if (failure) {
            err << file << ": " << *failure << '\n';
        } else {
            for (const QString& line : std::as_const(work.lines))
                out << line;
            // Said once a file: the chart, the CSV and the report's history all end there.
            if (!work.note.isEmpty()) err << file << ": " << work.note << '\n';
        }
        out.flush();
        err.flush();
    };
    const auto message = Finish(work, tell);
    if (!told) tell(message);
    return !message;
}

// Several files on several threads. Each is trained in a state of its own; they are drawn,
// saved and reported here on the calling thread strictly in the files' order, so the outputs,
// the messages and the exit status are those of one thread, and the last file's state ends in
// the program's record as it would. At most twice as many files as threads are trained ahead
// of the one being reported, and their networks share the memory (MemoryShares).
bool RunSideBySide(const Options& o, int threads, mnemra::PublicStuff& network, QTextStream& out,
                   QTextStream& err) {
    const std::size_t files = static_cast<std::size_t>(o.files.size());
    const bool several = files > 1;
    struct Slot {
        std::unique_ptr<mnemra::PublicStuff> state;
        FileWork work;
        std::exception_ptr unexpected;
        bool ready = false;
    };
    std::vector<Slot> outcomes(files);
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t reported = 0;
    bool ending = false;
    const std::size_t ahead = 2 * static_cast<std::size_t>(threads);
    MemoryShares shares(mnemra::PhysicalMemoryBytes(), files);

    // File f, on a helper: it catches whatever the file throws, so that the reporting beside it,
    // which waits for the file, always hears of it.
    const mnemra::SeatedTask trainFile = [&](const int n, int) {
        const std::size_t f = static_cast<std::size_t>(n);
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return ending || f < reported + ahead; });
            if (ending) return;
        }
        std::unique_ptr<mnemra::PublicStuff> state;
        FileWork work;
        std::exception_ptr unexpected;
        try {
            state = std::make_unique<mnemra::PublicStuff>();
            work = Prepare(o.files[static_cast<qsizetype>(f)], o, several, *state, {&shares, f});
        } catch (const std::bad_alloc&) {
            work.failure = OutOfMemoryText(); // as when one thread's state cannot be had
        } catch (...) {
            unexpected = std::current_exception(); // rethrown in its turn, as one thread would
        }
        shares.Pass(f);
        {
            std::lock_guard lock(mutex);
            outcomes[f].state = std::move(state);
            outcomes[f].work = std::move(work);
            outcomes[f].unexpected = unexpected;
            outcomes[f].ready = true;
        }
        changed.notify_all();
    };

    bool failed = false;
    const auto reportFiles = [&] {
        // However the reporting ends, the files still waiting for their turn stop waiting.
        const auto endTraining = qScopeGuard([&] {
            {
                std::lock_guard lock(mutex);
                ending = true;
            }
            changed.notify_all();
            shares.End();
        });
        for (std::size_t f = 0; f < files; ++f) {
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return outcomes[f].ready; });
            }
            Slot& slot = outcomes[f];
            if (slot.unexpected) std::rethrow_exception(slot.unexpected);
            failed |= !Report(o.files[static_cast<qsizetype>(f)], slot.work, out, err);
            slot.work = FileWork();
            if (f + 1 == files) network = slot.state ? std::move(*slot.state) : mnemra::PublicStuff();
            slot.state.reset();
            shares.Release(f);
            {
                std::lock_guard lock(mutex);
                reported = f + 1;
            }
            changed.notify_all();
        }
    };
    mnemra::ShareOutBeside(threads, static_cast<int>(files), trainFile, reportFiles);
    return !failed;
}

} // namespace

std::optional<QString> SettingsRefusal(const Options& o) {
    // A comparison's settings are those of each of its runs.
    if (o.compare) {
        for (const RunSetting& setting : o.runs) {
            Options one = o;
            one.compare = false;
            one.rule = setting.rule;
            one.rate = setting.rate;
            if (auto refusal = SettingsRefusal(one)) return refusal;
        }
        return std::nullopt;
    }
    // A new network: no epochs to count on from.
    const auto verdict = training::CheckTrainingSettings(EntryOf(o), 0);
    if (const auto* refused = std::get_if<training::SettingsRefused>(&verdict))
        return QCoreApplication::translate("DistMem", training::Worded(*refused).sentence);
    // What the screen reports in its error report: an overflow for a count beyond 32 bits.
    if (const auto* failure = std::get_if<mnemra::RunFailure>(&verdict))
        return shell::WordedFailure(*failure);
    return std::nullopt;
}

QString OutputPath(const QString& output, const QString& trainingFile, bool severalFiles) {
    if (!severalFiles) return output;
    const QFileInfo target(output);
    const QString name = QFileInfo(trainingFile).completeBaseName() + QLatin1Char('-') + target.fileName();
    const QString folder = output.left(output.size() - target.fileName().size());
    return folder + name;
}

std::optional<QString> OutputsRefusal(const Options& o) {
    const bool several = o.files.size() > 1;
    struct Planned {
        QString path;
        qsizetype file; // which of the training files given
        QString key;
    };
    std::vector<Planned> planned;
    for (qsizetype f = 0; f < o.files.size(); ++f) {
        const QString& file = o.files[f];
        for (const QString& output : {o.report, o.sseCsv, o.chart, o.sweepCsv, o.sweepChart, o.testCsv,
                                      o.thenCsv, o.leastSquares, o.leastSquaresCsv, o.leastSquaresResponses,
                                      o.leastSquaresSweepCsv, o.eigenvaluesCsv, o.predictedCsv}) {
            if (output.isEmpty()) continue;
            const QString path = OutputPath(output, file, several);
            if (const auto refusal = OutputRefusal(path)) return refusal;
            planned.push_back({path, f, shell::FileKey(path)});
        }
    }
    // Training files by what they are, so that another name of one (a link, "./") is found.
    std::map<QString, QString> trainingFiles;
    QStringList trainingKeys;
    for (const QString& file : o.files) {
        trainingFiles.emplace(shell::FileKey(file), file);
        trainingKeys << shell::FileKey(file);
    }
    // The files read beside them are never written either.
    for (const QString& file : o.thenFiles + QStringList{o.testFile})
        if (!file.isEmpty()) trainingFiles.emplace(shell::FileKey(file), file);
    for (std::size_t n = 0; n < planned.size(); ++n) {
        const Planned& p = planned[n];
        if (const auto input = trainingFiles.find(p.key); input != trainingFiles.end())
            return QCoreApplication::translate(
                       "Batch", "The output %1 is the training file %2; give the output another name.")
                .arg(p.path, input->second);
        for (std::size_t m = 0; m < n; ++m) {
            const Planned& q = planned[m];
            if (q.key != p.key) continue;
            if (q.file == p.file)
                return QCoreApplication::translate(
                           "Batch", "The outputs %1 and %2 are one file; give them different names.")
                    .arg(q.path, p.path);
            const QString& first = o.files[q.file];
            const QString& second = o.files[p.file];
            // One training file named twice: its outputs would only overwrite each other.
            if (trainingKeys[q.file] == trainingKeys[p.file]) {
                if (first == second)
                    return QCoreApplication::translate("Batch",
                                                       "The training file %1 is given twice; give it once.")
                        .arg(first);
                return QCoreApplication::translate("Batch", "%1 and %2 are one training file; give it once.")
                    .arg(first, second);
            }
            return QCoreApplication::translate("Batch",
                                               "The output %1 of %2 and the output %3 of %4 are one file; "
                                               "give the training files different names.")
                .arg(q.path, first, p.path, second);
        }
    }
    return std::nullopt;
}

int RunBatch(const Options& o, mnemra::PublicStuff& network, QTextStream& out, QTextStream& err) {
    if (const auto refusal = SettingsRefusal(o)) {
        err << "mnemra-razu: " << *refusal << '\n' << UsageText();
        err.flush();
        return 2;
    }
    if (const auto refusal = OutputsRefusal(o)) {
        err << "mnemra-razu: " << *refusal << '\n';
        err.flush();
        return 2;
    }
    // Every core, or MNEMRA_THREADS, for several files; each file's own work is the same either way.
    const int threads = static_cast<int>(std::min<qsizetype>(mnemra::WorkerThreads(), o.files.size()));
    if (threads > 1) return RunSideBySide(o, threads, network, out, err) ? 0 : 1;
    const bool several = o.files.size() > 1;
    bool failed = false;
    // A long sweep says how far it has come when the error stream is a terminal.
    TerminalProgress progress(err);
    for (const QString& file : o.files) {
        FileWork work = Prepare(file, o, several, network, MemoryTurn(), progress.Teller());
        failed |= !Report(file, work, out, err);
    }
    return failed ? 1 : 0;
}

} // namespace batch
