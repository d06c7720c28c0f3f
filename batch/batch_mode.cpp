#include "batch_mode.h"

#include "atomic_save.h"
#include "error_report_text.h"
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

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTime>

#include <algorithm>
#include <map>
#include <new>
#include <thread>
#include <variant>
#include <vector>

namespace batch {

namespace {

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

// One training file, start to end. Returns the message for a failure, or nothing.
std::optional<QString> RunOne(const QString& file, const Options& o, bool several, QTextStream& out) {
    auto& s = mnemra::State();
    s = mnemra::PublicStuff();
    if (const auto error = mnemra::LoadTrainingFile(s, QFile::encodeName(file).toStdString()))
        return QString::fromStdString(error->Message());
    s.TrainingFileName = QFileInfo(file).fileName().toStdString();

    try {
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
        if (!accepted) return SettingsRefusal(o);
        training::ApplyTrainingSettings(*accepted, s);

        training::TrainingRun run(s);
        run.RunToEnd();
        if (run.Failure()) return ReportForTerminal(*run.Failure());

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
            // Every core: the numbers are the same bits on any number of threads.
            const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
            const auto points = *experiments::RunSweep(experiments::MemoryOf(s), *o.sweep,
                                                       experiments::SweepProgress(), threads);
            outputs.push_back({OutputPath(o.sweepCsv, file, several),
                               QByteArray::fromStdString(experiments::SweepCsv(o.sweep->damage, points))});
            if (!o.sweepChart.isEmpty()) {
                const auto format = results::PictureFormatOf(o.sweepChart);
                outputs.push_back({OutputPath(o.sweepChart, file, several),
                                   explore::RenderSweepChart(o.sweep->damage, points,
                                                             explore::SweepChartPixels(), *format)});
                if (outputs.back().bytes.isEmpty())
                    return QStringLiteral(
                               "%1 could not be saved: the picture could not be drawn; none of its "
                               "outputs was written.")
                        .arg(outputs.back().path);
            }
        }
        if (!o.chart.isEmpty()) {
            const auto format = results::PictureFormatOf(o.chart);
            outputs.push_back({OutputPath(o.chart, file, several),
                               results::RenderSseChart(s, results::SseChartPixels(), *format)});
            // An empty picture is no chart: nothing is saved rather than an empty file.
            if (outputs.back().bytes.isEmpty())
                return QStringLiteral("%1 could not be saved: the picture could not be drawn; none of its "
                                      "outputs was written.")
                    .arg(outputs.back().path);
        }
        if (const auto failure = shell::SaveFilesTogether(outputs)) {
            const QString written = failure->saved == 0 ? QStringLiteral("none of its outputs was written")
                                                        : QStringLiteral("%1 of its %2 outputs were written")
                                                              .arg(failure->saved)
                                                              .arg(outputs.size());
            return QStringLiteral("%1 could not be saved: %2; %3.")
                .arg(failure->path, failure->reason, written);
        }
    } catch (const mnemra::RunFailure& failure) {
        return ReportForTerminal(failure);
    } catch (const std::bad_alloc&) {
        return ReportForTerminal(mnemra::RunFailure(mnemra::RunFailure::OutOfMemory, "Out of memory"));
    }
    out << QStringLiteral("%1: %2 epochs, total SSE %3\n")
               .arg(QString::fromStdString(s.TrainingFileName))
               .arg(s.EpochCount)
               .arg(QLocale::c().toString(s.TotalSSE, 'g', 15));
    return std::nullopt;
}

} // namespace

std::optional<QString> SettingsRefusal(const Options& o) {
    // A new network: no epochs to count on from.
    const auto verdict = training::CheckTrainingSettings(EntryOf(o), 0);
    if (const auto* warning = std::get_if<training::SettingsWarning>(&verdict))
        return QString::fromUtf8(warning->sentence);
    // What the screen reports in its error report: an overflow for a count beyond 32 bits.
    if (const auto* failure = std::get_if<mnemra::RunFailure>(&verdict))
        return QString::fromStdString(failure->description);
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
                return QStringLiteral("The folder %1 of the output %2 does not exist; create it first.")
                    .arg(folder, path);
            if (const auto problem = shell::SaveTargetProblem(path))
                return QStringLiteral("The output %1 cannot be saved: %2.").arg(path, *problem);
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
            return QStringLiteral("The output %1 is the training file %2; give the output another name.")
                .arg(p.path, input->second);
        for (std::size_t m = 0; m < n; ++m) {
            const Planned& q = planned[m];
            if (q.key != p.key) continue;
            if (q.trainingFile == p.trainingFile)
                return QStringLiteral("The outputs %1 and %2 are one file; give them different names.")
                    .arg(q.path, p.path);
            return QStringLiteral("The output %1 of %2 and the output %3 of %4 are one file; "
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
        if (const auto message = RunOne(file, o, several, out)) {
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
