/*
 * Runs the capacity command, which measures how many patterns the Hebb and Delta rules store and
 * writes the curve as a CSV file, with an optional chart. The patterns are either random sign
 * pools sized by the options or the patterns of one training file. Every output is checked before
 * any allocation, and the thread count is chosen to fit physical memory. A diverged rule stops the
 * command before anything is written. Otherwise the CSV and chart bytes are built in memory and
 * saved together under an uninterrupted save. The exit status is 2 for a refusal before running, 1
 * for a failure, and 0 when every output is written.
 */
#include "capacity_command.h"

#include "experiment_texts.h"
#include "interruption.h"
#include "load_error_text.h"
#include "memory_check.h"
#include "option_table.h"
#include "terminal_progress.h"

#include "atomic_save.h"
#include "capacity_chart.h"
#include "capacity_run.h"
#include "error_report_text.h"
#include "sse_chart_export.h"
#include "system_names.h"
#include "training_settings.h"

#include "failure.h"
#include "loader.h"
#include "network_state.h"
#include "physical_memory.h"
#include "worker_threads.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <new>

namespace batch {

int RunCapacityCommand(const CapacityOptions& o, QTextStream& out, QTextStream& err) {
    // Every message goes to err with the program's prefix, so out holds only the final summary
    // line.
    auto say = [&err](const QString& text) { err << QStringLiteral("mnemra-razu: ") << text << Qt::endl; };
    QStringList outputs{o.csv};
    if (!o.chart.isEmpty()) outputs << o.chart;
    for (const QString& output : outputs) {
        if (const auto refusal = OutputRefusal(output)) {
            say(*refusal);
            return 2;
        }
        // The training file and the output are compared by shell::FileKey rather than by their
        // names. The test is skipped for random pools, which have no file.
        if (!o.file.isEmpty() && shell::FileKey(o.file) == shell::FileKey(output)) {
            say(QCoreApplication::translate(
                    "Batch", "The output %1 is the training file %2; give the output another name.")
                    .arg(output, o.file));
            return 2;
        }
    }
    // Measured before anything is allocated, on as many threads as fit: the numbers are the same
    // on any number of them.
    const std::uint64_t physical = mnemra::PhysicalMemoryBytes();
    // Yields the thread count ThreadsThatFit finds for this run, at most WorkerThreads(). Zero
    // threads means not even one fits, so the message gives the one-thread size from need(1). It
    // names only --max-patterns for Own pools, and also --inputs and --outputs otherwise.
    auto threadsFor = [&](const problems::CapacityRun& run) -> std::optional<int> {
        auto need = [&](int threads) { return problems::CapacityRunBytes(run, threads); };
        const int threads = ThreadsThatFit(need, mnemra::WorkerThreads(), physical);
        if (threads > 0) return threads;
        say(TooLargeText(need(1), physical,
                         run.pools == problems::CapacityPools::Own
                             ? QStringLiteral("--max-patterns")
                             : QStringLiteral("--inputs, --outputs, --max-patterns")));
        return std::nullopt;
    };
    TerminalProgress progress(err);
    // These start as the option values and are replaced by the run's own sizes, so a file's
    // dimensions reach the divergence texts and the chart.
    int inputs = o.inputs, outputUnits = o.outputs;
    std::vector<experiments::CapacityPoint> points;
    try {
        mnemra::PublicStuff pool;
        // The random-sign run is the default; a training file replaces it with a run over that
        // file's patterns.
        problems::CapacityRun run = problems::CapacityRunOfRandomSigns(o.inputs, o.outputs, o.settings);
        if (!o.file.isEmpty()) {
            if (const auto error = mnemra::LoadTrainingFile(pool, shell::NameBytes(o.file).toStdString())) {
                say(shell::LoadErrorText(*error));
                return 1;
            }
            run = problems::CapacityRunOfPatterns(pool.InputPatterns, pool.DesiredOutputs, pool.NumInputUnits,
                                                  pool.NumOutputUnits, pool.NumPatterns, o.settings);
            // A file whose patterns the run refuses counts as a refusal (2), not a failure (1).
            if (const auto refusal = problems::CapacityRunRefusal(run)) {
                say(shell::CapacityRefusalText(std::get<experiments::CapacityRefused>(*refusal)));
                return 2;
            }
        }
        inputs = run.inputs;
        outputUnits = run.outputs;
        const auto threads = threadsFor(run);
        // The too-large message has already been said by threadsFor.
        if (!threads) return 2;
        points = problems::RunCapacity(run, progress.Teller(), *threads).points;
    } catch (const mnemra::RunFailure& failure) {
        QString text = training::ErrorReportText(failure);
        // Carriage returns in the error report become line breaks, and the text is trimmed, so it
        // prints as lines on the terminal.
        text.replace(QChar(13), QLatin1Char('\n'));
        say(text.trimmed());
        return 1;
    } catch (const std::bad_alloc&) {
        say(QCoreApplication::translate("Batch", "The capacity run is too large for the memory."));
        return 1;
    }
    // A rule that diverged has no curve from there on: said in the experiment's words, with the
    // bound its patterns give, and nothing is written.
    bool diverged = false;
    // Both rules are checked before returning, so when both diverge, both sentences are said.
    for (const auto rule : {experiments::CapacityRule::Hebb, experiments::CapacityRule::Delta})
        if (const auto at = experiments::FirstDivergence(points, rule)) {
            say(shell::DivergenceText(rule == experiments::CapacityRule::Delta, o.settings.rate, at->patterns,
                                      inputs, outputUnits, at->bound, experiments::SafeDeltaRate(at->bound),
                                      QLocale::c(), o.settings.update));
            diverged = true;
        }
    if (diverged) return 1;
    // A bounded Delta rule that ends worse than zero weights is measured like any other point; the
    // sentence says what the rate does to it.
    if (const auto at = experiments::FirstWorseThanZeroWeights(points))
        say(shell::CirclingText(o.settings.rate, at->patterns, inputs, outputUnits, at->bound, QLocale::c(),
                                o.settings.update));
    const std::string csv = experiments::CapacityCsv(points);
    // The QByteArray is built with an explicit length from the string's data and size.
    std::vector<shell::FileToSave> files{{o.csv, QByteArray(csv.data(), static_cast<qsizetype>(csv.size()))}};
    if (!o.chart.isEmpty()) {
        // Random pools show how far the trials spread; a file's patterns are one pool.
        files.push_back({o.chart, charts::RenderCapacityChart(points, inputs, o.file.isEmpty(),
                                                              charts::CapacityChartPixels(),
                                                              *charts::PictureFormatOf(o.chart))});
        // Empty bytes mean the chart could not be drawn. Nothing has been saved yet, so no output
        // exists.
        if (files.back().bytes.isEmpty()) {
            say(QCoreApplication::translate(
                    "Batch", "%1 could not be saved: the picture could not be drawn; none of the outputs was "
                             "written.")
                    .arg(o.chart));
            return 1;
        }
    }
    // Its line is said before an interruption during the save may end the run: the files are there.
    const UninterruptedSave saving;
    if (const auto failure = shell::SaveFilesTogether(files)) {
        // For example, with a CSV and a chart, if only the CSV was saved, saved is 1 and the text
        // reads "1 of the 2 outputs were written".
        const QString written =
            failure->saved == 0 ? QCoreApplication::translate("Batch", "none of the outputs was written")
                                : QCoreApplication::translate("Batch", "%1 of the %2 outputs were written")
                                      .arg(failure->saved)
                                      .arg(files.size());
        say(QCoreApplication::translate("Batch", "The curve could not be saved as %1: %2; %3.")
                .arg(failure->path, failure->reason, written));
        return 1;
    }
    // For example, curve.csv with maxPatterns 200 prints "curve.csv: 200 pattern counts, hebb and
    // delta".
    out << QCoreApplication::translate("Batch", "%1: %2 pattern counts, hebb and delta")
               .arg(QFileInfo(o.csv).fileName())
               .arg(o.settings.maxPatterns)
        << Qt::endl;
    return 0;
}

} // namespace batch
