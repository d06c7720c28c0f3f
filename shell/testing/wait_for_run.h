// A training run goes on from the event loop after the button that started it has returned;
// tests and benchmarks wait here for its end (normal, stopped or failed).
#pragma once

#include "training_progress.h"

#include <QEventLoop>

namespace shell::testing {

inline void WaitForRun() {
    auto& progress = TrainingProgress::instance();
    if (!progress.running()) return;
    QEventLoop loop;
    QObject::connect(&progress, &TrainingProgress::finished, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace shell::testing
