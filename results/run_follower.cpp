#include "run_follower.h"

#include "training_progress.h"

#include <algorithm>

namespace results {

RunFollower::RunFollower(QObject* parent, std::function<void()> update, int minimumMilliseconds)
    : QObject(parent), update_(std::move(update)), minimum_(minimumMilliseconds) {
    pending_.setSingleShot(true);
    pending_.setTimerType(Qt::PreciseTimer);
    connect(&pending_, &QTimer::timeout, this, &RunFollower::run);
    auto& progress = shell::TrainingProgress::instance();
    // The run's start counts as an update: the first printouts wait as later ones do, so a
    // short run on a view dear to draw pays for its drawing once, at the end.
    connect(&progress, &shell::TrainingProgress::started, this, [this] { since_.start(); });
    connect(&progress, &shell::TrainingProgress::advanced, this, &RunFollower::advanced);
    connect(&progress, &shell::TrainingProgress::finished, this, &RunFollower::finished);
}

void RunFollower::advanced() {
    if (pending_.isActive()) return; // taken together with the printouts already waiting
    const qint64 interval = std::max<qint64>(minimum_, CostFactor * (cost_ + drawing_));
    const qint64 waited = since_.isValid() ? since_.elapsed() : interval;
    if (waited >= interval)
        run();
    else
        pending_.start(static_cast<int>(interval - waited));
}

void RunFollower::finished() {
    pending_.stop();
    run();
}

void RunFollower::run() {
    pending_.stop();
    QElapsedTimer timer;
    timer.start();
    update_();
    ++updates_;
    cost_ = timer.elapsed();
    since_.start();
}

} // namespace results
