// The SSE of the final weights on a file trained before, drawn on the SSE chart while the memory
// trains on from its weights on another file: how the first set is forgotten as the second is
// learnt. The line is one of the kept runs (so the chart draws it, names it in its legend and
// saves it with the others); this follows it and adds a point at every printout. It keeps a copy
// of the earlier file's patterns, never the memory itself.
#pragma once

#include "kept_runs.h"
#include "staged_training.h"

#include <QString>

#include <optional>

namespace training {

class ForgettingLine {
public:
    // The one line of the program.
    static ForgettingLine& instance();

    // The record holds the later file's patterns and the weights the earlier set was trained to:
    // keeps a run labelled after earlier whose first point is the SSE of those weights on it at
    // the record's epoch, and follows it. False, nothing kept, when the kept runs are full or the
    // sizes differ; an overflow there is a RunFailure.
    bool Start(training::TrainingSet earlier, const mnemra::PublicStuff& record);
    // After a printout: the SSE of the record's weights on the earlier set, as a point at the
    // record's epoch. Following ends, and nothing is added, once the line is no longer kept, the
    // record's sizes changed, or its epochs went back (the weights were reset).
    void Measure(const mnemra::PublicStuff& record);
    void Stop();
    bool Following() const { return earlier_.has_value(); }
    QString Label() const { return label_; }

private:
    // The line's place among the kept runs, or -1 when it is gone.
    int Index() const;

    std::optional<training::TrainingSet> earlier_;
    QString label_;
    std::int32_t lastEpoch_ = 0;
};

} // namespace training
