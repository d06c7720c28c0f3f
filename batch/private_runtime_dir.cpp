#include "private_runtime_dir.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

namespace batch {

PrivateRuntimeDir::PrivateRuntimeDir() {
    const char* tmp = std::getenv("TMPDIR");
    QByteArray pattern = (tmp && *tmp ? QByteArray(tmp) : QByteArray("/tmp")) + "/mnemra-razu-runtime-XXXXXX";
    // mkdtemp makes the folder with mode 0700, owned by this process's user: what Qt asks of it.
    if (::mkdtemp(pattern.data()) == nullptr) return;
    path_ = pattern;
    ::setenv("XDG_RUNTIME_DIR", path_.constData(), 1);
}

PrivateRuntimeDir::~PrivateRuntimeDir() {
    if (!path_.isEmpty()) QDir(QFile::decodeName(path_)).removeRecursively();
}

} // namespace batch
