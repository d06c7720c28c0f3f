// What a training run tells the screens that show its results while it goes on, and what the
// start screen tells them when the student turns to another problem. The training screen and
// the start screen announce; the examination screens listen. Neither includes the other's
// folder, so the announcements go through the shell.
//
// Advanced comes at the printout cadence, at most once per drawn frame: the network state's
// weights and SSE history have new values worth drawing. Finished comes once at the end of a
// run, whether it stopped normally, was stopped, or failed.
//
// ProblemLoaded comes when a training file has replaced the patterns. The memory then still
// holds the network of the problem before (or none): nothing may probe, draw or report it as if
// it were the new problem's until a run on the new one has started and rebuilt or reset it.
//
// NetworkReset comes when the training screen has built the network anew (all weights zero)
// without training it yet: the history still tells of the run before, and nothing may show or
// keep that run as the memory's until the next run has started.
//
// Widget-free, so that it lives in the shell's core and the views' tests need no screen to
// drive it.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

namespace mnemra {
struct PublicStuff;
}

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
    // Called by the screen that owns the run when its arithmetic overflowed in epoch, before it
    // announces the end: the chart marks the run as diverged there.
    void announceDiverged(std::int32_t epoch) { divergedAt_ = epoch; }
    // The epoch the last run diverged in, when it did; a new run's start forgets it.
    std::optional<std::int32_t> divergedAt() const { return divergedAt_; }
    // Called by the screen that loads training files, after the file at path has loaded.
    void announceProblemLoaded(const QString& path = QString());
    // Called by the training screen after it has built the network anew, before any run on it.
    void announceNetworkReset();
    // The training file loaded last, as the start screen named it; empty before the first.
    const QString& loadedTrainingFile() const { return loadedTrainingFile_; }
    // The folder the screens' file dialogs open in until the student has chosen one of their own:
    // the loaded training file's, where the student keeps that problem's files; the program's
    // current folder before any file was loaded.
    QString startFolder() const;
    // Whether path, by any of its names (a link, a hard link, "./"), is the loaded training
    // file: the screens' saves must never write over the student's problem.
    bool isLoadedTrainingFile(const QString& path) const;
    // Why a screen may not save to path: it is the loaded training file, the student's problem,
    // by whatever name it was chosen (nullopt for any other file); worded for a report or for
    // any other file.
    enum class Saved { Report, File };
    std::optional<QString> refusalOverTrainingFile(const QString& path, Saved saved = Saved::File) const;

    // Whether the memory of state was trained on the problem loaded in it: no training file has
    // been loaded and no network built anew since a run last started, and the memory, if built at all, has
    // the loaded problem's sizes. A problem put into a state record directly (tests, the batch mode) counts
    // as its own.
    bool networkTrainedFor(const mnemra::PublicStuff& state) const;

    // While a hold lives, the memory stays as it is: no run starts, a run under way waits
    // between its slices, no network is rebuilt or reset and no training file is loaded. Work
    // that reads the memory from another thread (a report of a large network) takes one.
    class MemoryHold {
    public:
        MemoryHold() = default;
        MemoryHold(MemoryHold&& other) noexcept : held_(other.held_) { other.held_ = false; }
        MemoryHold& operator=(MemoryHold&&) = delete;
        MemoryHold(const MemoryHold&) = delete;
        ~MemoryHold();

    private:
        friend class TrainingProgress;
        explicit MemoryHold(bool held) : held_(held) {}
        bool held_ = false;
    };
    [[nodiscard]] MemoryHold holdMemory();
    bool memoryHeld() const { return holds_ > 0; }

signals:
    void started();
    void advanced();
    void finished();
    void problemLoaded();
    void networkReset();
    // The last hold has ended: a run that waited goes on.
    void memoryReleased();

private:
    void release();

    bool running_ = false;
    bool problemSinceRun_ = false;
    bool resetSinceRun_ = false;
    std::optional<std::int32_t> divergedAt_;
    int holds_ = 0;
    QString loadedTrainingFile_;
};

} // namespace shell
