// A batch run's own runtime folder. Qt looks for the session's runtime folder (XDG_RUNTIME_DIR)
// and writes a warning on the error stream when there is none (cron, CI, a bare environment) or
// one it does not trust (another user's, as after su or sudo; the wrong permissions); a
// script reads any such line as a failure. A batch run needs nothing from the session's
// folder, so for its lifetime it gets a fresh private one (mode 0700, its own), removed at
// the end.
#pragma once

#include <QByteArray>

namespace batch {

class PrivateRuntimeDir {
public:
    // Makes the folder and points XDG_RUNTIME_DIR at it; create before the application object.
    // Where no folder can be made the environment is left as it was, and Qt's own complaints
    // about the runtime folder are kept off the error stream: the run needs none.
    PrivateRuntimeDir();
    ~PrivateRuntimeDir();
    PrivateRuntimeDir(const PrivateRuntimeDir&) = delete;
    PrivateRuntimeDir& operator=(const PrivateRuntimeDir&) = delete;

    // The folder, or empty when none could be made.
    const QByteArray& path() const { return path_; }

private:
    QByteArray path_;
};

} // namespace batch
