// How a batch run ends when it is interrupted: Ctrl+C (SIGINT), a kill (SIGTERM), its terminal
// closed (SIGHUP), the reader of its output gone (SIGPIPE) or a file grown past the size limit
// (SIGXFSZ). Such a run did not do what it was asked, so it must not end as a success; and it may not leave
// behind half of what it did. The process removes its private runtime folder and then ends by the signal
// itself (the shell reads 130 or 143), so that a teacher's script looping over files stops too, as on any
// other interrupted command. A save under way is finished first (all of one file's outputs or none): the
// signal then ends the run before the next file starts.
#pragma once

#include <QByteArray>

namespace batch {

// Sets the handlers of those signals for the rest of the process (SIGHUP, SIGPIPE and SIGXFSZ
// stay ignored when they came so: nohup, or a parent that reads EPIPE); runtimeFolder (empty for
// none) is the private runtime folder to remove on the way out. Call once, after it is made.
void EndOnInterruption(const QByteArray& runtimeFolder);

// While one lives (on the thread that saves), an interruption waits until it is gone, so that
// every output being saved is saved, or none, and no temporary is left beside them.
class UninterruptedSave {
public:
    UninterruptedSave();
    ~UninterruptedSave();
    UninterruptedSave(const UninterruptedSave&) = delete;
    UninterruptedSave& operator=(const UninterruptedSave&) = delete;
};

} // namespace batch
