/*
 * Drives a TrainingRun from a zero-interval timer: each timeout runs one slice of epochs until the
 * run ends or the slice time passes, then tells the display. A hold can pause slices until Resume,
 * and UnderWay counts that wait as under way. Failures stop the timer and are told as copies.
 */
#include "run_driver.h"

#include <QElapsedTimer>
#include <QTimer>

namespace training {

RunDriver::RunDriver(Display& display, QObject* parent, qint64 sliceMilliseconds, Clock clock)
    : QObject(parent), display_(display), sliceMilliseconds_(sliceMilliseconds), clock_(std::move(clock)),
      timer_(new QTimer(this)) {
    if (!clock_) {
        // Without a given clock, elapsed milliseconds come from a timer the lambda shares
        // ownership of.
        auto since = std::make_shared<QElapsedTimer>();
        since->start();
        clock_ = [since] { return since->elapsed(); };
    }
    // Zero interval: the next slice comes as soon as the event loop has drawn and heard input.
    timer_->setInterval(0);
    connect(timer_, &QTimer::timeout, this, &RunDriver::Slice);
}

RunDriver::~RunDriver() = default;

void RunDriver::Start(mnemra::PublicStuff& record) {
    timer_->stop();
    waiting_ = false;
    slices_ = 0;
    run_ = std::make_unique<TrainingRun>(record);
    if (run_->Failure()) {
        // A copy: the display may start the next run, which replaces this one, while it reports.
        const mnemra::RunFailure failure = *run_->Failure();
        display_.Failed(failure);
        return;
    }
    timer_->start();
}

void RunDriver::RequestStop() {
    if (UnderWay()) run_->RequestStop();
}

void RunDriver::Abandon() {
    timer_->stop();
    waiting_ = false;
}

void RunDriver::Resume() {
    if (!waiting_) return;
    waiting_ = false;
    timer_->start();
}

bool RunDriver::UnderWay() const {
    return timer_->isActive() || waiting_;
}

void RunDriver::Slice() {
    if (!run_) return;
    // Held: the timer stops and waiting_ keeps UnderWay true until Resume restarts it.
    if (held_ && held_()) {
        timer_->stop();
        waiting_ = true;
        return;
    }
    ++slices_;
    display_.SliceStarting();
    const qint64 start = clock_();
    // At least one epoch per slice, since the clock is checked after the step: with 16 ms slices
    // and 5 ms epochs, four epochs run (5, 10, 15 elapsed go on) before 20 reaches 16 and ends the
    // slice.
    do {
        run_->Step();
        if (run_->PrintoutDue() && !run_->Failure()) display_.Printout(*run_);
    } while (!run_->Finished() && clock_() - start < sliceMilliseconds_);
    if (run_->Failure()) {
        timer_->stop();
        const mnemra::RunFailure failure = *run_->Failure();
        display_.Failed(failure);
        return;
    }
    const bool finished = run_->Finished();
    if (finished) timer_->stop();
    display_.SliceEnded(*run_);
    if (finished) display_.Finished(*run_);
}

} // namespace training
