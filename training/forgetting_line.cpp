/*
 * Follows one chart line of the SSE of the current weights on an earlier training set. Start
 * stores the first point as a new kept run and keeps the set; each Measure finds that run by its
 * label and appends a point per new epoch. Stop clears the set, so Measure does nothing until
 * Start succeeds.
 */
#include "forgetting_line.h"

#include "test_set.h"

#include <QCoreApplication>

namespace training {

ForgettingLine& ForgettingLine::instance() {
    static ForgettingLine line;
    return line;
}

bool ForgettingLine::Start(training::TrainingSet earlier, const mnemra::PublicStuff& record) {
    // Any line already followed is dropped first, so a refusal below leaves nothing followed.
    Stop();
    if (!training::SameSizes(record, earlier)) return false;
    charts::KeptRunStore& store = charts::KeptRunStore::instance();
    if (store.full()) return false;
    const double sse = experiments::SseOfWeights(record.Connections, earlier.View());
    charts::KeptRun run;
    run.label = QCoreApplication::translate("PlotSSEdata", "SSE of the final weights on %1")
                    .arg(QString::fromStdString(earlier.name));
    run.points.push_back({static_cast<double>(record.EpochCount), sse});
    run.sizes = charts::SizesOf(record);
    // The label is copied before run is moved into the store: Index finds the line by it later.
    label_ = run.label;
    if (!store.keep(std::move(run))) return false;
    earlier_ = std::move(earlier);
    lastEpoch_ = record.EpochCount;
    return true;
}

int ForgettingLine::Index() const {
    // The newest of that name: an older line of the same file may still be kept.
    const auto& runs = charts::KeptRunStore::instance().runs();
    for (std::size_t i = runs.size(); i-- > 0;)
        if (runs[i].label == label_) return static_cast<int>(i);
    return -1;
}

void ForgettingLine::Measure(const mnemra::PublicStuff& record) {
    if (!earlier_) return;
    const int index = Index();
    if (index < 0 || !training::SameSizes(record, *earlier_) || record.EpochCount < lastEpoch_) {
        Stop();
        return;
    }
    // Same epoch as the last point: adding it again would give the line a duplicate point.
    if (record.EpochCount == lastEpoch_) return;
    double sse = 0;
    try {
        sse = experiments::SseOfWeights(record.Connections, earlier_->View());
    } catch (const mnemra::RunFailure&) {
        // Weights beyond the range of numbers: the run that made them fails and says so.
        return;
    }
    charts::KeptRunStore::instance().extend(index, {static_cast<double>(record.EpochCount), sse});
    lastEpoch_ = record.EpochCount;
}

void ForgettingLine::Stop() {
    earlier_.reset();
    label_.clear();
    lastEpoch_ = 0;
}

} // namespace training
