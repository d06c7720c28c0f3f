#include "atomic_save.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace shell {

namespace {

QString ErrnoText(int number) {
    return QString::fromLocal8Bit(std::strerror(number));
}

// What kind of thing, other than a regular file, a name leads to.
QString KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return QCoreApplication::translate("Shell", "a directory");
    if (S_ISFIFO(mode)) return QCoreApplication::translate("Shell", "a FIFO (named pipe)");
    if (S_ISSOCK(mode)) return QCoreApplication::translate("Shell", "a socket");
    if (S_ISCHR(mode)) return QCoreApplication::translate("Shell", "a character device");
    if (S_ISBLK(mode)) return QCoreApplication::translate("Shell", "a block device");
    return QCoreApplication::translate("Shell", "a special file");
}

// Where a file named path really goes: the name itself, or the end of the chain of symbolic
// links it starts. Links are followed by hand, so that a link whose end does not exist yet
// (dangling) still names the file the save would create.
struct SaveTarget {
    QByteArray file;    // the name that is replaced or created
    bool taken = false; // path names something: a file, or a link, even a dangling one
    QString problem;    // why nothing may be written there; empty when it may
    // Which file this is, whatever name reaches it: the file's device and inode when it
    // exists, else its directory's and its own name.
    std::pair<dev_t, ino_t> node{};
    QByteArray newName; // empty when the file exists
};

SaveTarget ResolveTarget(const QString& path) {
    SaveTarget target;
    QByteArray current = QFile::encodeName(path);
    bool exists = false;
    for (int hops = 0;; ++hops) {
        // The same limit as the system's own path resolution.
        if (hops > 40) {
            target.problem = ErrnoText(ELOOP);
            return target;
        }
        struct stat info {};
        if (::lstat(current.constData(), &info) != 0) {
            const int error = errno;
            if (error != ENOENT) {
                target.problem = ErrnoText(error);
                return target;
            }
            target.file = current;
            break; // a new file: its directory decides
        }
        target.taken = true;
        if (S_ISLNK(info.st_mode)) {
            QByteArray next(PATH_MAX, '\0');
            const ssize_t n = ::readlink(current.constData(), next.data(), static_cast<size_t>(next.size()));
            if (n < 0 || n >= next.size()) {
                target.problem = ErrnoText(n < 0 ? errno : ENAMETOOLONG);
                return target;
            }
            next.truncate(n);
            if (!next.startsWith('/')) {
                const qsizetype slash = current.lastIndexOf('/');
                next = (slash < 0 ? QByteArray() : current.left(slash + 1)) + next;
            }
            current = next;
            continue;
        }
        if (!S_ISREG(info.st_mode)) {
            if (hops == 0 && S_ISDIR(info.st_mode)) {
                target.problem = QCoreApplication::translate("Shell", "A directory of that name exists");
            } else if (hops == 0) {
                target.problem = QCoreApplication::translate("Shell", "It is %1, not a regular file")
                                     .arg(KindOf(info.st_mode));
            } else {
                target.problem =
                    QCoreApplication::translate("Shell", "It leads to %1, which is %2, not a regular file")
                        .arg(QFile::decodeName(current), KindOf(info.st_mode));
            }
            return target;
        }
        target.file = current;
        target.node = {info.st_dev, info.st_ino};
        exists = true;
        break;
    }
    // The file, new or old, is replaced through its directory, which must be there and writable.
    const QString directory = QFileInfo(QFile::decodeName(target.file)).absolutePath();
    struct stat info {};
    if (::stat(QFile::encodeName(directory).constData(), &info) != 0) {
        const int error = errno;
        target.problem =
            error == ENOENT ? QCoreApplication::translate("Shell", "No such directory") : ErrnoText(error);
    } else if (!S_ISDIR(info.st_mode)) {
        target.problem = ErrnoText(ENOTDIR);
    } else if (::access(QFile::encodeName(directory).constData(), W_OK) != 0) {
        target.problem = ErrnoText(errno);
    } else if (!exists) {
        target.node = {info.st_dev, info.st_ino};
        target.newName = QFile::encodeName(QFileInfo(QFile::decodeName(target.file)).fileName());
    }
    return target;
}

// Makes a rename in directory durable: without it a crash right after a save can lose the
// new name even though the file's contents reached the disk.
std::optional<QString> SyncDirectory(const QString& directory) {
    const int fd = ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return ErrnoText(errno);
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    // A file system that cannot sync a directory (EINVAL) has nothing more to make durable.
    if (result != 0 && error != EINVAL) return ErrnoText(error);
    return std::nullopt;
}

// The system's words for errno when a call left one, else Qt's message.
QString SystemReason(int error, const QString& qtMessage) {
    return error != 0 ? ErrnoText(error) : qtMessage;
}

// Qt refuses a file or directory it may not write to in words of its own; the system's are
// plainer ("Permission denied", "Read-only file system").
QString OpenFailure(const QString& path, const QString& qtMessage) {
    const QByteArray file = QFile::encodeName(path);
    if (::access(file.constData(), F_OK) == 0 && ::access(file.constData(), W_OK) != 0)
        return ErrnoText(errno);
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::access(dir.constData(), W_OK) != 0) return ErrnoText(errno);
    return qtMessage;
}

// One file of a save on its way: where it goes and its temporary, which the QSaveFile removes
// when it is destroyed uncommitted.
struct Pending {
    const FileToSave* source = nullptr;
    SaveTarget target;
    std::unique_ptr<QSaveFile> file;
    QString fileName() const { return QFile::decodeName(target.file); }
};

// Writes the temporary of one file and syncs it. Returns the reason of a failure.
std::optional<QString> WriteTemporary(Pending& p) {
    const QString fileName = p.fileName();
    // Written at the end of the links, so the links stay links and nothing takes the place of
    // a special file.
    p.file = std::make_unique<QSaveFile>(fileName);
    // Never fall back to writing the file in place: that would destroy it on a failure.
    p.file->setDirectWriteFallback(false);
    // Unbuffered, so that a failing write is seen here rather than lost in a final flush
    // that the commit does not check.
    if (!p.file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return OpenFailure(fileName, p.file->errorString());
    errno = 0;
    if (p.file->write(p.source->bytes) != p.source->bytes.size())
        return SystemReason(errno, p.file->errorString());
    // A file system that allocates late reports a full disk only here.
    if (::fsync(p.file->handle()) != 0) return ErrnoText(errno);
    return std::nullopt;
}

} // namespace

std::optional<QString> SaveTargetProblem(const QString& path) {
    const SaveTarget target = ResolveTarget(path);
    if (!target.problem.isEmpty()) return target.problem;
    return std::nullopt;
}

bool SaveNameTaken(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

QString FileKey(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0)
        return QStringLiteral("%1:%2").arg(quint64(info.st_dev)).arg(quint64(info.st_ino));
    // Not there yet, or a link that leads nowhere: the file a save would create.
    const SaveTarget target = ResolveTarget(path);
    const QFileInfo file(target.file.isEmpty() ? path : QFile::decodeName(target.file));
    if (::stat(QFile::encodeName(file.absolutePath()).constData(), &info) == 0 && S_ISDIR(info.st_mode))
        return QStringLiteral("%1:%2/").arg(quint64(info.st_dev)).arg(quint64(info.st_ino)) + file.fileName();
    return QDir::cleanPath(file.absoluteFilePath());
}

std::optional<QString> SaveFile(const QString& path, const QByteArray& bytes) {
    if (const auto failure = SaveFilesTogether({FileToSave{path, bytes}})) return failure->reason;
    return std::nullopt;
}

std::optional<SaveFailure> SaveFilesTogether(const std::vector<FileToSave>& files) {
    // Every temporary not yet renamed is removed when this goes out of scope, on any return.
    std::vector<Pending> pending(files.size());
    auto fail = [&pending](const Pending& p, const QString& reason) {
        for (Pending& other : pending)
            if (other.file) other.file->cancelWriting();
        return SaveFailure{p.source->path, reason};
    };

    // Nothing is written while any target may not be.
    for (std::size_t n = 0; n < files.size(); ++n) {
        Pending& p = pending[n];
        p.source = &files[n];
        p.target = ResolveTarget(p.source->path);
        if (!p.target.problem.isEmpty()) return fail(p, p.target.problem);
        for (std::size_t m = 0; m < n; ++m) {
            const SaveTarget& earlier = pending[m].target;
            if (earlier.node == p.target.node && earlier.newName == p.target.newName)
                return fail(
                    p, QCoreApplication::translate("Shell", "It is the same file as %1").arg(files[m].path));
        }
    }
    for (Pending& p : pending)
        if (const auto reason = WriteTemporary(p)) return fail(p, *reason);
    // A name may have been taken by something else while the temporaries were written.
    for (Pending& p : pending) {
        const SaveTarget again = ResolveTarget(p.fileName());
        if (!again.problem.isEmpty()) return fail(p, again.problem);
        if (again.file != p.target.file)
            return fail(p, QCoreApplication::translate("Shell",
                                                       "The file was replaced while the report was written"));
    }
    std::set<QString> directories;
    for (std::size_t n = 0; n < pending.size(); ++n) {
        Pending& p = pending[n];
        errno = 0;
        if (!p.file->commit()) {
            SaveFailure failure = fail(p, SystemReason(errno, p.file->errorString()));
            failure.saved = n;
            return failure;
        }
        directories.insert(QFileInfo(p.fileName()).absolutePath());
    }
    for (const QString& directory : directories) {
        if (const auto reason = SyncDirectory(directory)) {
            for (const Pending& p : pending)
                if (QFileInfo(p.fileName()).absolutePath() == directory)
                    return SaveFailure{p.source->path, *reason, pending.size()};
        }
    }
    return std::nullopt;
}

} // namespace shell
