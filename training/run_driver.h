// Runs a training run from the event loop, a slice at a time: each slice makes epochs for at
// most one display frame and then hands the thread back, so that the window is drawn and the
// stop button heard between slices. The screen that owns the run draws what the driver tells
// it; the driver itself knows nothing of widgets.
#pragma once

#include "training_run.h"

#include <QObject>

#include <functional>
#include <memory>

class QTimer;

namespace training {

class RunDriver : public QObject {
    Q_OBJECT
public:
    // What a run tells the screen that shows it.
    class Display {
    public:
        virtual ~Display() = default;
        // Before the first epoch of every slice.
        virtual void SliceStarting() {}
        // An epoch that made a printout, told within its slice.
        virtual void Printout(const TrainingRun& run) = 0;
        // After every slice that did not fail, before Finished when the run ended there.
        virtual void SliceEnded(const TrainingRun& run) = 0;
        // The run's end through a stop rule or a stop asked for. The last thing the driver does
        // for the run: the display may take its screen, and the driver, away.
        virtual void Finished(const TrainingRun& run) = 0;
        // The run failed and stopped where it failed; as final as Finished.
        virtual void Failed(const mnemra::RunFailure& failure) = 0;
    };

    // One display frame.
    static constexpr qint64 FrameMilliseconds = 16;
    // Milliseconds from any fixed moment; the driver asks it at each epoch of a slice.
    using Clock = std::function<qint64()>;

    explicit RunDriver(Display& display, QObject* parent = nullptr,
                       qint64 sliceMilliseconds = FrameMilliseconds, Clock clock = {});
    ~RunDriver() override;

    // Starts a run on the record as the settings check left it. A run that fails before its
    // first epoch is told to Failed before Start returns; otherwise the first slice comes from
    // the event loop.
    void Start(mnemra::PublicStuff& record);
    // The run ends after the epoch under way (a run makes at least one epoch). Nothing when no
    // run is under way.
    void RequestStop();
    // Stops stepping without telling the display: its screen is going away.
    void Abandon();
    // Asked before every slice: while it answers true the run waits, making no epoch and taking
    // no time from the thread, until Resume is called.
    void SetHold(std::function<bool()> held) { held_ = std::move(held); }
    // A run that waited on its hold goes on; nothing otherwise.
    void Resume();

    // From Start until Finished or Failed has been told, waiting on the hold included.
    bool UnderWay() const;
    // The run under way, or the last one; nothing before the first.
    const TrainingRun* Run() const { return run_.get(); }
    // Slices made by the current or last run.
    int Slices() const { return slices_; }

private:
    void Slice();

    Display& display_;
    qint64 sliceMilliseconds_;
    Clock clock_;
    QTimer* timer_;
    std::unique_ptr<TrainingRun> run_;
    std::function<bool()> held_;
    bool waiting_ = false;
    int slices_ = 0;
};

} // namespace training
