#include "training_progress.h"

#include "atomic_save.h"
#include "network_state.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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
    divergedAt_.reset();
    // A run rebuilds or keeps the network for the problem it trains: from here on the memory is
    // the loaded problem's, and the views that follow the run show it as it learns.
    problemSinceRun_ = false;
    resetSinceRun_ = false;
    emit started();
}

void TrainingProgress::announceAdvanced() {
    emit advanced();
}

void TrainingProgress::announceFinished() {
    running_ = false;
    emit finished();
}

void TrainingProgress::announceProblemLoaded(const QString& path) {
    problemSinceRun_ = true;
    loadedTrainingFile_ = path;
    emit problemLoaded();
}

void TrainingProgress::announceNetworkReset() {
    resetSinceRun_ = true;
    emit networkReset();
}

QString TrainingProgress::startFolder() const {
    if (loadedTrainingFile_.isEmpty()) return QDir::currentPath();
    const QString folder = QFileInfo(loadedTrainingFile_).absolutePath();
    return QFileInfo(folder).isDir() ? folder : QDir::currentPath();
}

bool TrainingProgress::isLoadedTrainingFile(const QString& path) const {
    return !loadedTrainingFile_.isEmpty() && !path.isEmpty() && FileKey(path) == FileKey(loadedTrainingFile_);
}

std::optional<QString> TrainingProgress::refusalOverTrainingFile(const QString& path, Saved saved) const {
    if (!isLoadedTrainingFile(path)) return std::nullopt;
    const QString reason =
        saved == Saved::Report
            ? QCoreApplication::translate("Shell",
                                          "It is the loaded training file %1; give the report another name")
            : QCoreApplication::translate("Shell",
                                          "It is the loaded training file %1; give the file another name");
    return reason.arg(loadedTrainingFile_);
}

bool TrainingProgress::networkTrainedFor(const mnemra::PublicStuff& s) const {
    if (problemSinceRun_ || resetSinceRun_) return false;
    // A memory never built holds nothing of another problem; the screens say themselves that
    // there is nothing to show.
    if (!s.Connections.Allocated() && s.InputUnits.empty() && s.OutputUnits.empty()) return true;
    // A rebuild refused for want of memory leaves the old network beside the new sizes.
    return s.NumInputUnits >= 0 && s.NumOutputUnits >= 0 && s.Connections.Upper1() == s.NumOutputUnits &&
           s.Connections.Upper2() == s.NumInputUnits &&
           s.InputUnits.size() == static_cast<std::size_t>(s.NumInputUnits) + 1 &&
           s.OutputUnits.size() == static_cast<std::size_t>(s.NumOutputUnits) + 1;
}

TrainingProgress::MemoryHold TrainingProgress::holdMemory() {
    ++holds_;
    return MemoryHold(true);
}

void TrainingProgress::release() {
    if (holds_ > 0 && --holds_ == 0) emit memoryReleased();
}

TrainingProgress::MemoryHold::~MemoryHold() {
    if (held_) TrainingProgress::instance().release();
}

} // namespace shell
