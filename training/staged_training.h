// Several training sets trained in turn on one memory, keeping the weights between them: how a
// memory forgets what it learnt first while it learns something new. Each later stage is the
// training screen's "Keep Current Weights And Continue Training" on the next set's patterns, with
// the same settings; after every stage the SSE of the final weights is measured on every set.
#pragma once

#include "training_settings.h"

#include "failure.h"
#include "memory.h"
#include "network_state.h"
#include "test_set.h"
#include "worded.h"

#include <optional>
#include <string>
#include <vector>

namespace training {

// One set's patterns, copied out of a record that loaded its training file.
struct TrainingSet {
    std::string name;
    int numInputUnits = 0;
    int numOutputUnits = 0;
    int numPatterns = 0;
    mnemra::Table2D<double> inputPatterns;
    mnemra::Table2D<double> desiredOutputs;

    experiments::PatternSetView View() const {
        return {inputPatterns, desiredOutputs, numInputUnits, numOutputUnits, numPatterns};
    }
};
TrainingSet SetOf(const mnemra::PublicStuff& record);

// Whether a set can be trained on the record's memory: the same numbers of input and output units.
bool SameSizes(const mnemra::PublicStuff& record, const TrainingSet& set);

// Puts a set's patterns and file name into the record in place of the ones it holds, as a load
// of that training file would, and leaves the memory (units, weights, epochs, history) as it is,
// with NewNetwork 0: the next run continues from the present weights. The sizes must be the
// record's (SameSizes); others are a RunFailure (SubscriptOutOfRange) and change nothing.
void TakePatterns(mnemra::PublicStuff& record, const TrainingSet& set);

// The English source text of the sentence for a file whose sizes are not the memory's (Qt's tables
// hold it under the context "TestFile"): %1 the file's name, %2 and %3 its input and output units,
// %4 and %5 the memory's.
const char* OtherSizesSource();
// That sentence in the reader's language, or nothing when the set has the memory's sizes.
std::optional<std::string> OtherSizesText(const TrainingSet& set, int memoryInputs, int memoryOutputs,
                                          const mnemra::TranslateText& translate);

// The SSE of the final weights after a stage, on one set: stage 1 is the first set's training.
struct StageSse {
    int stage = 0;      // from 1
    int trainedSet = 0; // the set trained in that stage, from 1
    int testedSet = 0;  // from 1
    double sse = 0.0;
};

// The SSE of the record's weights on every set, in set order, after the given stage.
std::vector<StageSse> SseOnEverySet(const mnemra::PublicStuff& record, int stage, int trainedSet,
                                    const std::vector<TrainingSet>& sets);

struct StagedOutcome {
    std::vector<StageSse> rows; // every finished stage's rows, stage by stage
    std::optional<mnemra::RunFailure> failure;
    int failedStage = 0; // the stage that failed, from 1; 0 when none did
};

// The record holds the memory trained on sets[0] (stage 1, with settings); trains sets[1], sets[2],
// ... in turn from the present weights, each as a continued run with the same settings (at most
// the same number of epochs more, the same minimum-error stop), and gives the SSE of the final
// weights on every set after each stage, stage 1's included. A stage that fails ends the whole
// run: the rows of the stages before it are kept, the record is left where the stage stopped.
// A set of other sizes is a RunFailure before anything is trained.
// The update is each stage's kind of epoch (pattern by pattern unless told).
StagedOutcome TrainLaterStages(mnemra::PublicStuff& record, const TrainingSettings& settings,
                               const std::vector<TrainingSet>& sets,
                               mnemra::UpdateKind update = mnemra::UpdateKind::Pattern);

// The rows as CSV: the header stage,trained_file,tested_file,sse and one line a row, the files by
// their names (quoted when a name holds a comma, a quote or a line end), the SSE in the shortest
// form that reads back to the same double.
std::string StagesCsv(const std::vector<StageSse>& rows, const std::vector<TrainingSet>& sets);

} // namespace training
