#include "batch_mode.h"

#include "atomic_save.h"
#include "error_report_text.h"
#include "kept_runs.h"
#include "load_error_text.h"
#include "sse_chart_export.h"
#include "sse_history_text.h"
#include "sweep.h"
#include "sweep_chart.h"
#include "training_run.h"
#include "training_settings.h"

#include "failure.h"
#include "loader.h"
#include "memory.h"
#include "network_state.h"
#include "physical_memory.h"
#include "sse_history.h"
#include "worker_threads.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTime>

#include <algorithm>
#include <map>
#include <new>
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
    QString text = training::ErrorReportText(failure.number, QString::fromStdString(failure.description),
                                             QString::fromStdString(failure.helpFile));
    text.replace(QChar(13), QLatin1Char('\n'));
    return text.trimmed();
}

// What TrainFile found wrong: the message for a failure, and whether it was the run's own
// arithmetic overflowing (a comparison keeps such a run as diverged).
struct TrainingProblem {
    QString message;
    bool overflow = false;
};

// Loads a training file into the state and trains it from zero weights as the training
// screen's load and Start Training would; the run's failure is returned, the state left where
// it stopped.
std::optional<TrainingProblem> TrainFile(const QString& file, const Options& o) {
    auto& s = mnemra::State();
    s = mnemra::PublicStuff();
    if (const auto error = mnemra::LoadTrainingFile(s, QFile::encodeName(file).toStdString()))
        return TrainingProblem{shell::LoadErrorText(*error)};
    s.TrainingFileName = QFileInfo(file).fileName().toStdString();
    // The training screen's load and Start Training: a new network of zero weights.
    s.NewNetwork = 1;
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

    training::TrainingRun run(s);
    run.RunToEnd();
    if (run.Failure())
        return TrainingProblem{ReportForTerminal(*run.Failure()),
                               run.Failure()->number == mnemra::RunFailure::Overflow};
    return std::nullopt;
}

// The outputs saved together, or the message naming the one that failed.
std::optional<QString> SaveOutputs(const std::vector<shell::FileToSave>& outputs) {
    if (const auto failure = shell::SaveFilesTogether(outputs)) {
        const QString written =
            failure->saved == 0 ? QCoreApplication::translate("Batch", "none of its outputs was written")
                                : QCoreApplication::translate("Batch", "%1 of its %2 outputs were written")
                                      .arg(failure->saved)
                                      .arg(outputs.size());
        return QCoreApplication::translate("Batch", "%1 could not be saved: %2; %3.")
            .arg(failure->path, failure->reason, written);
    }
    return std::nullopt;
}

// One training file trained once per run setting, each from zero weights, every other option
// the same. A run that overflows is kept as diverged; any other failure fails the file.
std::optional<QString> CompareOne(const QString& file, const Options& o, bool several, QTextStream& out) {
    std::vector<results::KeptRun> runs;
    QStringList lines;
    try {
        for (const RunSetting& setting : o.runs) {
            Options one = o;
            one.rule = setting.rule;
            one.rate = setting.rate;
            const auto problem = TrainFile(file, one);
            if (problem && !problem->overflow) return problem->message;
            const auto& s = mnemra::State();
            std::optional<std::int32_t> diverged;
            if (problem) diverged = s.EpochCount;
            runs.push_back(results::RunOf(s, diverged, QLocale::c()));
            lines << QCoreApplication::translate("Batch", "%1: %2, total SSE %3\n")
                         .arg(QString::fromStdString(s.TrainingFileName), runs.back().label,
                              QLocale::c().toString(s.TotalSSE, 'g', 15));
        }
        std::vector<shell::FileToSave> outputs;
        if (!o.sseCsv.isEmpty())
            outputs.push_back({OutputPath(o.sseCsv, file, several), results::LongSseCsv(runs)});
        if (!o.chart.isEmpty()) {
            // The last run is the state's: its bars, with the runs before it as lines.
            const results::KeptRun last = runs.back();
            const std::vector<results::KeptRun> before(runs.begin(), runs.end() - 1);
            const auto format = results::PictureFormatOf(o.chart);
            outputs.push_back({OutputPath(o.chart, file, several),
                               results::RenderSseChart(mnemra::State(), results::SseChartPixels(), *format,
                                                       before, last.label)});
            if (const auto refusal = UndrawnPicture(outputs.back())) return refusal;
        }
        if (const auto failure = SaveOutputs(outputs)) return failure;
    } catch (const mnemra::RunFailure& failure) {
        return ReportForTerminal(failure);
    } catch (const std::bad_alloc&) {
        return ReportForTerminal(mnemra::RunFailure(mnemra::RunFailure::OutOfMemory, "Out of memory"));
    }
    for (const QString& line : lines)
        out << line;
    return std::nullopt;
}

// One training file, start to end. Returns the message for a failure, or nothing.
std::optional<QString> RunOne(const QString& file, const Options& o, bool several, QTextStream& out) {
    auto& s = mnemra::State();
    try {
        if (const auto problem = TrainFile(file, o)) return problem->message;

        // Every output is made before any is written, and they are saved together: a failure
        // leaves every file as it was.
        std::vector<shell::FileToSave> outputs;
        if (!o.report.isEmpty()) {
            // The clock is read once for the date and once more for the time, as the screen does.
            const QDate date = QDate::currentDate();
            const QTime time = QTime::currentTime();
            outputs.push_back({OutputPath(o.report, file, several),
                               results::BuildResultsReport(s, o.sections, date, time)});
        }
        if (!o.sseCsv.isEmpty())
            outputs.push_back({OutputPath(o.sseCsv, file, several), results::SseHistoryCsv(s)});
        if (o.sweep) {
            // On copies of the trained memory: the report, the history and the chart above are
            // of the memory as trained.
            // Every core, or MNEMRA_THREADS: the numbers are the same bits on any number of threads.
            const auto points = *experiments::RunSweep(experiments::MemoryOf(s), *o.sweep,
                                                       experiments::SweepProgress(), mnemra::WorkerThreads());
            outputs.push_back({OutputPath(o.sweepCsv, file, several),
                               QByteArray::fromStdString(experiments::SweepCsv(o.sweep->damage, points))});
            if (!o.sweepChart.isEmpty()) {
                const auto format = results::PictureFormatOf(o.sweepChart);
                outputs.push_back({OutputPath(o.sweepChart, file, several),
                                   explore::RenderSweepChart(o.sweep->damage, points,
                                                             explore::SweepChartPixels(), *format)});
                if (const auto refusal = UndrawnPicture(outputs.back())) return refusal;
            }
        }
        if (!o.chart.isEmpty()) {
            const auto format = results::PictureFormatOf(o.chart);
            outputs.push_back({OutputPath(o.chart, file, several),
                               results::RenderSseChart(s, results::SseChartPixels(), *format)});
            if (const auto refusal = UndrawnPicture(outputs.back())) return refusal;
        }
        if (const auto failure = SaveOutputs(outputs)) return failure;
    } catch (const mnemra::RunFailure& failure) {
        return ReportForTerminal(failure);
    } catch (const std::bad_alloc&) {
        return ReportForTerminal(mnemra::RunFailure(mnemra::RunFailure::OutOfMemory, "Out of memory"));
    }
    out << QCoreApplication::translate("Batch", "%1: %2 epochs, total SSE %3\n")
               .arg(QString::fromStdString(s.TrainingFileName))
               .arg(s.EpochCount)
               .arg(QLocale::c().toString(s.TotalSSE, 'g', 15));
    return std::nullopt;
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
    if (const auto* warning = std::get_if<training::SettingsWarning>(&verdict))
        return QCoreApplication::translate("DistMem", warning->sentence);
    // What the screen reports in its error report: an overflow for a count beyond 32 bits.
    if (const auto* failure = std::get_if<mnemra::RunFailure>(&verdict))
        return QCoreApplication::translate("ErrorReport", failure->description.c_str());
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
        QString trainingFile;
        QString key;
    };
    std::vector<Planned> planned;
    for (const QString& file : o.files) {
        for (const QString& output : {o.report, o.sseCsv, o.chart, o.sweepCsv, o.sweepChart}) {
            if (output.isEmpty()) continue;
            const QString path = OutputPath(output, file, several);
            const QString folder = QFileInfo(path).absolutePath();
            if (!QFileInfo(folder).isDir())
                return QCoreApplication::translate(
                           "Batch", "The folder %1 of the output %2 does not exist; create it first.")
                    .arg(folder, path);
            if (const auto problem = shell::SaveTargetProblem(path))
                return QCoreApplication::translate("Batch", "The output %1 cannot be saved: %2.")
                    .arg(path, *problem);
            planned.push_back({path, file, shell::FileKey(path)});
        }
    }
    // Training files by what they are, so that another name of one (a link, "./") is found.
    std::map<QString, QString> trainingFiles;
    for (const QString& file : o.files)
        trainingFiles.emplace(shell::FileKey(file), file);
    for (std::size_t n = 0; n < planned.size(); ++n) {
        const Planned& p = planned[n];
        if (const auto input = trainingFiles.find(p.key); input != trainingFiles.end())
            return QCoreApplication::translate(
                       "Batch", "The output %1 is the training file %2; give the output another name.")
                .arg(p.path, input->second);
        for (std::size_t m = 0; m < n; ++m) {
            const Planned& q = planned[m];
            if (q.key != p.key) continue;
            if (q.trainingFile == p.trainingFile)
                return QCoreApplication::translate(
                           "Batch", "The outputs %1 and %2 are one file; give them different names.")
                    .arg(q.path, p.path);
            return QCoreApplication::translate("Batch",
                                               "The output %1 of %2 and the output %3 of %4 are one file; "
                                               "give the training files different names.")
                .arg(q.path, q.trainingFile, p.path, p.trainingFile);
        }
    }
    return std::nullopt;
}

int RunBatch(const Options& o, QTextStream& out, QTextStream& err) {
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
    const bool several = o.files.size() > 1;
    bool failed = false;
    for (const QString& file : o.files) {
        if (const auto message =
                o.compare ? CompareOne(file, o, several, out) : RunOne(file, o, several, out)) {
            err << file << ": " << *message << '\n';
            failed = true;
        } else {
            // Said once a file: the chart, the CSV and the report's history all end there.
            const QString note = results::HistoryLimitNote(mnemra::SseHistory(mnemra::State()), QLocale::c());
            if (!note.isEmpty()) err << file << ": " << note << '\n';
        }
        out.flush();
        err.flush();
    }
    return failed ? 1 : 0;
}

} // namespace batch
