/*
 * Runs the later stages of a staged training on one record: for each set after the first,
 * TakePatterns swaps that set's patterns into the record, the settings are applied again, a
 * TrainingRun runs to its end, and the SSE of the resulting weights is measured on every set. The
 * sizes of every set are checked before anything is trained, so a mismatch throws while the record
 * is still unchanged. A failure in applying the settings, in a run or in a measurement ends the
 * loop and is kept in the outcome with its stage, beside the rows gathered so far. StagesCsv
 * writes those rows out, naming each set by its position, counted from 1, in the same vector.
 */
#include "staged_training.h"

#include "shortest_double.h"
#include "training_run.h"

#include <stdexcept>

// Marks a text for Qt's lupdate, which collects the program's texts from every source file and
// this one too; the engine needs nothing of Qt, so here the mark is the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace training {

const char* OtherSizesSource() {
    return QT_TRANSLATE_NOOP("TestFile", "%1 has %2 input and %3 output units, the memory %4 input "
                                         "and %5 output units: only a file of the memory's sizes "
                                         "can be recalled or trained on with its weights.");
}

std::optional<std::string> OtherSizesText(const TrainingSet& set, int memoryInputs, int memoryOutputs,
                                          const mnemra::TranslateText& translate) {
    // Nothing is returned only when both counts match; either one differing gives the sentence.
    if (set.numInputUnits == memoryInputs && set.numOutputUnits == memoryOutputs) return std::nullopt;
    // The five arguments fill %1 to %5 in order: the file's name, then its input and output units,
    // then the memory's.
    return mnemra::WithArguments(mnemra::Translated(translate, OtherSizesSource()),
                                 {set.name, std::to_string(set.numInputUnits),
                                  std::to_string(set.numOutputUnits), std::to_string(memoryInputs),
                                  std::to_string(memoryOutputs)});
}

namespace {

// Shared by TakePatterns and TrainLaterStages, so a size mismatch is reported in both as the same
// RunFailure kind.
[[noreturn]] void OutOfRange() {
    throw mnemra::RunFailure(mnemra::RunFailure::SubscriptOutOfRange, "Subscript out of range");
}

std::string CsvField(const std::string& text) {
    // Only a comma, a quote, CR or LF makes a field quoted; inside, each quote is doubled, so
    // a"b,c becomes "a""b,c".
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

TrainingSet SetOf(const mnemra::PublicStuff& record) {
    TrainingSet set;
    set.name = record.TrainingFileName;
    set.numInputUnits = record.NumInputUnits;
    set.numOutputUnits = record.NumOutputUnits;
    set.numPatterns = record.NumPatterns;
    set.inputPatterns = record.InputPatterns;
    set.desiredOutputs = record.DesiredOutputs;
    return set;
}

bool SameSizes(const mnemra::PublicStuff& record, const TrainingSet& set) {
    return record.NumInputUnits == set.numInputUnits && record.NumOutputUnits == set.numOutputUnits;
}

void TakePatterns(mnemra::PublicStuff& record, const TrainingSet& set) {
    // Tested before any field is touched, so a mismatch throws with the record unchanged.
    if (!SameSizes(record, set)) OutOfRange();
    // Copies first: a copy that cannot be had leaves the record as it was.
    mnemra::Table2D<double> inputs = set.inputPatterns;
    mnemra::Table2D<double> desired = set.desiredOutputs;
    std::string name = set.name;
    record.InputPatterns = std::move(inputs);
    record.DesiredOutputs = std::move(desired);
    record.NumPatterns = set.numPatterns;
    record.TrainingFileName = std::move(name);
    record.NewNetwork = 0;
}

std::vector<StageSse> SseOnEverySet(const mnemra::PublicStuff& record, int stage, int trainedSet,
                                    const std::vector<TrainingSet>& sets) {
    std::vector<StageSse> rows;
    for (std::size_t i = 0; i < sets.size(); ++i)
        rows.push_back(StageSse{stage, trainedSet, static_cast<int>(i) + 1,
                                experiments::SseOfWeights(record.Connections, sets[i].View())});
    return rows;
}

StagedOutcome TrainLaterStages(mnemra::PublicStuff& record, const TrainingSettings& settings,
                               const std::vector<TrainingSet>& sets, mnemra::UpdateKind update) {
    StagedOutcome outcome;
    for (const TrainingSet& set : sets)
        if (!SameSizes(record, set)) OutOfRange();
    // Turns a RunFailure thrown while measuring into the outcome's failure at that stage; a false
    // result tells the caller to stop.
    auto measure = [&](int stage) {
        try {
            const auto rows = SseOnEverySet(record, stage, stage, sets);
            outcome.rows.insert(outcome.rows.end(), rows.begin(), rows.end());
            return true;
        } catch (const mnemra::RunFailure& failure) {
            outcome.failure = failure;
            outcome.failedStage = stage;
            return false;
        }
    };
    // Stage 1 is measured on the weights as the record holds them, with no training here; an empty
    // sets vector gives no rows and no failure.
    if (sets.empty() || !measure(1)) return outcome;
    for (std::size_t i = 1; i < sets.size(); ++i) {
        const int stage = static_cast<int>(i) + 1;
        // Cannot throw here, since every set passed SameSizes above.
        TakePatterns(record, sets[i]);
        try {
            ApplyTrainingSettings(settings, record);
        } catch (const mnemra::RunFailure& failure) {
            // So many epochs in all that the count no longer fits: the stage cannot start.
            outcome.failure = failure;
            outcome.failedStage = stage;
            return outcome;
        }
        // The run starts from the record as TakePatterns and the settings left it; its failure is
        // read back through Failure() rather than caught.
        TrainingRun run(record, update);
        run.RunToEnd();
        if (run.Failure()) {
            outcome.failure = *run.Failure();
            outcome.failedStage = stage;
            return outcome;
        }
        if (!measure(stage)) return outcome;
    }
    return outcome;
}

std::string StagesCsv(const std::vector<StageSse>& rows, const std::vector<TrainingSet>& sets) {
    std::string out = "stage,trained_file,tested_file,sse\n";
    auto name = [&](int set) {
        // A set number outside 1 to sets.size() gives an empty field, so a row that names no known
        // set still keeps its four columns.
        return set >= 1 && set <= static_cast<int>(sets.size())
                   ? CsvField(sets[static_cast<std::size_t>(set - 1)].name)
                   : std::string();
    };
    for (const StageSse& r : rows) {
        out += std::to_string(r.stage) + ',' + name(r.trainedSet) + ',' + name(r.testedSet) + ',';
        mnemra::AppendShortestDouble(out, r.sse);
        out += '\n';
    }
    return out;
}

} // namespace training
