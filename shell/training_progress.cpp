#include "training_progress.h"

namespace shell {

TrainingProgress& TrainingProgress::instance() {
    static TrainingProgress progress;
    return progress;
}

void TrainingProgress::announceStarted() {
    running_ = true;
    emit started();
}

void TrainingProgress::announceAdvanced() {
    emit advanced();
}

void TrainingProgress::announceFinished() {
    running_ = false;
    emit finished();
}

} // namespace shell
