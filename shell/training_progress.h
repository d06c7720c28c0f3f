// What a training run tells the screens that show its results while it goes on. The training
// screen announces; the examination screens listen. Neither includes the other's folder, so the
// announcement goes through the shell.
//
// Advanced comes at the printout cadence, at most once per drawn frame: the network state's
// weights and SSE history have new values worth drawing. Finished comes once at the end of a
// run, whether it stopped normally, was stopped, or failed.
#pragma once

#include <QObject>

namespace shell {

class TrainingProgress : public QObject {
    Q_OBJECT
public:
    static TrainingProgress& instance();

    bool running() const { return running_; }

    // A window that only reads the memory (the examination screens) answers its student while a
    // run goes on; the input of every other screen is held back and shown disabled meanwhile.
    static void setAnswersDuringRun(QObject* window);
    static bool answersDuringRun(const QObject* window);

    // Called by the screen that owns the run.
    void announceStarted();
    void announceAdvanced();
    void announceFinished();

signals:
    void started();
    void advanced();
    void finished();

private:
    bool running_ = false;
};

} // namespace shell
