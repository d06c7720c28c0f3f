#include "training_progress.h"

#include <QVariant>

namespace shell {

namespace {
const char* const AnswersDuringRun = "mnemraAnswersDuringRun";
} // namespace

TrainingProgress& TrainingProgress::instance() {
    static TrainingProgress progress;
    return progress;
}

void TrainingProgress::setAnswersDuringRun(QObject* window) {
    window->setProperty(AnswersDuringRun, true);
}

bool TrainingProgress::answersDuringRun(const QObject* window) {
    return window && window->property(AnswersDuringRun).toBool();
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
