#include "private_runtime_dir.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <cstdlib>
#include <utility>
#include <vector>

#include <stdlib.h>

namespace batch {

namespace {

QtMessageHandler passedOn = nullptr;

// Qt's lines about the runtime folder it fell back to (not set, could not be made, not private);
// every other message goes on as before.
void WithoutRuntimeFolderComplaints(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg && text.startsWith(QLatin1String("QStandardPaths: "))) return;
    if (passedOn) passedOn(type, context, text);
}

} // namespace

PrivateRuntimeDir::PrivateRuntimeDir() {
    // TMPDIR when it is a folder this user may make one in (not one missing, nor /proc), else the
    // system's usual ones: Qt's own fallback beside an unusable TMPDIR is a folder in / (left
    // behind, or refused with messages for a user who may not write there).
    std::vector<QByteArray> candidates;
    if (const char* tmp = std::getenv("TMPDIR"); tmp && *tmp == '/') candidates.emplace_back(tmp);
    for (const char* folder : {"/tmp", "/var/tmp", "/dev/shm"})
        candidates.emplace_back(folder);
    for (const QByteArray& folder : candidates) {
        QByteArray pattern = folder + "/mnemra-razu-runtime-XXXXXX";
        // mkdtemp makes the folder with mode 0700, owned by this process's user: what Qt asks of
        // it. It fails, touching nothing, where this user may not make one.
        if (::mkdtemp(pattern.data()) == nullptr) continue;
        path_ = pattern;
        ::setenv("XDG_RUNTIME_DIR", path_.constData(), 1);
        return;
    }
    passedOn = qInstallMessageHandler(WithoutRuntimeFolderComplaints);
}

PrivateRuntimeDir::~PrivateRuntimeDir() {
    if (!path_.isEmpty())
        QDir(QFile::decodeName(path_)).removeRecursively();
    else if (passedOn)
        qInstallMessageHandler(std::exchange(passedOn, nullptr));
}

} // namespace batch
