// How a view follows a training run that goes on while it is open: it is brought up to date when
// the run announces a printout, but never more often than its own cost allows, so that a view
// that is dear to draw (thousands of bars, a matrix of millions of weights) cannot slow the run
// down by more than a fraction. Printouts that come meanwhile are taken together at the next
// update; the run's end is always drawn at once.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace results {

class RunFollower : public QObject {
    Q_OBJECT
public:
    // A display frame: no view is drawn more often than the screen shows it.
    static constexpr int FrameMilliseconds = 16;
    static constexpr int CostFactor = 4;

    // update brings the view up to date. A view updates at most every minimumMilliseconds, and
    // at most every CostFactor times what its last update (with its drawing) cost.
    RunFollower(QObject* parent, std::function<void()> update, int minimumMilliseconds = FrameMilliseconds);

    // What the view's last drawing cost, for views that measure it; it adds to the update's own.
    void reportDrawingCost(qint64 milliseconds) { drawing_ = milliseconds; }
    int updates() const { return updates_; }

private:
    void advanced();
    void finished();
    void run();

    std::function<void()> update_;
    int minimum_;
    qint64 cost_ = 0;
    qint64 drawing_ = 0;
    int updates_ = 0;
    QElapsedTimer since_;
    QTimer pending_;
};

} // namespace results
