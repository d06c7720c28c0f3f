// The program's command line. Without arguments it starts on its screens; --help and
// --version answer and end; --batch trains one or more training files without any window and
// writes the report, the SSE history and the chart that the screens would.
#pragma once

#include "capacity_options.h"
#include "generalisation_options.h"
#include "generate_command.h"
#include "memory.h"
#include "report_writer.h"
#include "sweep.h"
#include "training_settings.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace batch {

// One run of a comparison: its rule ("Hebb" or "Delta") and rate, and its kind of update when
// the run names one (else --update's).
struct RunSetting {
    std::string rule;
    double rate = 0;
    std::optional<mnemra::UpdateKind> update = std::nullopt;
    bool operator==(const RunSetting&) const = default;
};

// The settings of a batch run, as the training screen's boxes would hold them. The defaults
// are the screen's.
struct Options {
    QStringList files;
    std::string rule = training::RuleName(training::TrainingSettings{}.rule);
    double rate = training::TrainingSettings{}.rate;
    double maxEpochs = training::TrainingSettings{}.maxEpochs; // 0: the maximum-epochs rule is off
    std::optional<double> minSSE; // the minimum-error rule, on with this threshold
    double print = training::TrainingSettings{}.printInterval;
    QString report; // empty: none written
    QString sseCsv; // empty: none written
    QString chart;  // empty: none written; .png or .svg
    results::ReportSections sections = results::DefaultReportSections();
    // A degradation sweep of the trained memory, when given; its CSV goes to sweepCsv.
    std::optional<experiments::SweepSettings> sweep;
    QString sweepCsv;   // empty: none written
    QString sweepChart; // the sweep's chart; empty: none written; .png or .svg
    // --compare: each file trained once per run setting, every other option the same; the SSE
    // CSV then holds every run (run,label,epoch,sse) and the chart draws them together.
    bool compare = false;
    std::vector<RunSetting> runs;
    // --test: a file of the same sizes recalled with the final weights, one CSV line a pattern
    // (pattern,sse,cosine,recalled_as) in testCsv.
    QString testFile;
    QString testCsv;
    // --then: files trained in turn on the same memory after each training file, with the same
    // settings; thenCsv gets the SSE of the final weights on every file after every stage
    // (stage,trained_file,tested_file,sse).
    QStringList thenFiles;
    QString thenCsv;
    // --update: how each epoch changes the weights, pattern by pattern (the training screen's) or
    // once from every pattern's change.
    mnemra::UpdateKind update = mnemra::UpdateKind::Pattern;
    // The theory beside the trained memory, each output when named: the least-squares memory's
    // report, its weights and responses, a sweep on its weights (with --sweep's settings), the
    // eigenvalues of X^T X, and the predicted whole-epoch SSE beside the measured history.
    QString leastSquares;
    QString leastSquaresCsv;
    QString leastSquaresResponses;
    QString leastSquaresSweepCsv;
    QString eigenvaluesCsv;
    QString predictedCsv;
};

// The most runs one comparison takes: the kept runs a chart draws as lines, and its bars.
constexpr int MaxCompareRuns = 9;

enum class Action { Screens, Help, Version, Batch, Generate, Capacity, Generalisation, UsageError };

struct CommandLine {
    Action action = Action::Screens;
    Options options;
    GenerateOptions generate;             // for Generate
    CapacityOptions capacity;             // for Capacity
    GeneralisationOptions generalisation; // for Generalisation
    QString error;                        // for UsageError: what is wrong, one sentence
};

// --lang CODE (or --lang=CODE), which goes with every action: the language of the texts.
struct LanguageOption {
    QString code;  // empty: the system's
    QString error; // a usage error, one sentence
};

// Takes --lang and its value out of the arguments, wherever they stand.
LanguageOption TakeLanguageOption(QStringList& arguments);

// The arguments after the program's name (--lang among them is passed over).
CommandLine ParseCommandLine(const QStringList& arguments);

// MNEMRA_THREADS as the environment gives it: nothing when it is unset, empty or a whole number
// from 1 to 256, else the sentence that refuses it.
std::optional<QString> ThreadsRefusal(const QString& value);

QString UsageText();
QString HelpText();
QString VersionText();

} // namespace batch
