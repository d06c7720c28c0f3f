// Work that can take longer than a moment (a report, a picture or a print job of a large network)
// runs on a thread of its own while the interface thread goes on painting every window, and,
// past a short delay, a progress dialog shows how far it got. Until the dialog is up the windows
// hear no input, and once it is up it is modal to the whole program, so the student cannot start
// anything that changes what the work reads; work that reads the network state also holds it
// (TrainingProgress::holdMemory) against the program's own timers.
#pragma once

#include <QString>

#include <atomic>
#include <functional>

class QWidget;

namespace shell {

// Shared between the work and the dialog: how far the work got, and whether it should stop.
class WorkProgress {
public:
    void setTotal(qint64 total) { total_.store(total, std::memory_order_relaxed); }
    void setDone(qint64 done) { done_.store(done, std::memory_order_relaxed); }
    qint64 total() const { return total_.load(std::memory_order_relaxed); }
    qint64 done() const { return done_.load(std::memory_order_relaxed); }
    // Asked by the dialog's Cancel; the work looks now and then and stops.
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }

private:
    std::atomic<qint64> total_{0};
    std::atomic<qint64> done_{0};
    std::atomic<bool> cancelled_{false};
};

// How long work runs before its progress dialog shows.
constexpr int ProgressDelayMilliseconds = 400;

// Runs work on a thread of its own and returns once it has ended: at once, without handling any
// event, when it ends within a few milliseconds; otherwise after an event loop in which the
// windows paint, and past delayMilliseconds a modal progress dialog titled title, with label and
// a Cancel button, shows the work's progress. An exception the work throws is thrown again here.
// Returns false when the work was cancelled.
bool RunWithProgress(QWidget* parent, const QString& title, const QString& label,
                     const std::function<void(WorkProgress&)>& work,
                     int delayMilliseconds = ProgressDelayMilliseconds);

} // namespace shell
