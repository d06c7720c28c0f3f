#include "file_save.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace save {

namespace {

SaveRefusal SystemRefusal(int error) {
    SaveRefusal r;
    r.kind = SaveRefusal::Kind::System;
    r.error = error;
    return r;
}

SaveRefusal RefusalOf(SaveRefusal::Kind kind) {
    SaveRefusal r;
    r.kind = kind;
    return r;
}

FileKind KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return FileKind::Directory;
    if (S_ISFIFO(mode)) return FileKind::Fifo;
    if (S_ISSOCK(mode)) return FileKind::Socket;
    if (S_ISCHR(mode)) return FileKind::CharacterDevice;
    if (S_ISBLK(mode)) return FileKind::BlockDevice;
    return FileKind::Special;
}

// path made absolute against the working folder, with "." and ".." taken out by the letters
// alone (no link is followed) and no slash at the end but the root's.
std::string CleanAbsolute(const std::string& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) absolute = path;
    std::string clean = absolute.lexically_normal().string();
    while (clean.size() > 1 && clean.back() == '/')
        clean.pop_back();
    return clean;
}

// The folder and the last name of a clean absolute path.
std::string FolderOf(const std::string& clean) {
    const std::size_t slash = clean.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : clean.substr(0, slash);
}
std::string NameOf(const std::string& clean) {
    const std::size_t slash = clean.rfind('/');
    return slash == std::string::npos ? clean : clean.substr(slash + 1);
}

// Where a file named path really goes: the name itself, or the end of the chain of symbolic
// links it starts. Links are followed by hand, so that a link whose end does not exist yet
// (dangling) still names the file the save would create.
struct SaveTarget {
    std::string file;                   // the name that is replaced or created
    std::optional<SaveRefusal> refusal; // why nothing may be written there
    // Which file this is, whatever name reaches it: the file's device and inode when it
    // exists, else its directory's and its own name.
    std::pair<dev_t, ino_t> node{};
    std::string newName; // empty when the file exists
    bool exists = false;
    mode_t mode = 0; // an existing file's
};

SaveTarget ResolveTarget(const std::string& path) {
    SaveTarget target;
    // No name is in no folder (the working folder is not meant).
    if (path.empty()) {
        target.refusal = RefusalOf(SaveRefusal::Kind::NoSuchDirectory);
        return target;
    }
    std::string current = path;
    for (int hops = 0;; ++hops) {
        // The same limit as the system's own path resolution.
        if (hops > 40) {
            target.refusal = SystemRefusal(ELOOP);
            return target;
        }
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0) {
            const int error = errno;
            if (error != ENOENT) {
                target.refusal = SystemRefusal(error);
                return target;
            }
            target.file = current;
            break; // a new file: its directory decides
        }
        if (S_ISLNK(info.st_mode)) {
            std::string next(PATH_MAX, '\0');
            const ssize_t n = ::readlink(current.c_str(), next.data(), next.size());
            if (n < 0 || static_cast<std::size_t>(n) >= next.size()) {
                target.refusal = SystemRefusal(n < 0 ? errno : ENAMETOOLONG);
                return target;
            }
            next.resize(static_cast<std::size_t>(n));
            if (next.empty() || next.front() != '/') {
                const std::size_t slash = current.rfind('/');
                next = (slash == std::string::npos ? std::string() : current.substr(0, slash + 1)) + next;
            }
            current = next;
            continue;
        }
        if (!S_ISREG(info.st_mode)) {
            SaveRefusal r;
            r.fileKind = KindOf(info.st_mode);
            if (hops == 0 && S_ISDIR(info.st_mode)) {
                r.kind = SaveRefusal::Kind::DirectoryExists;
            } else if (hops == 0) {
                r.kind = SaveRefusal::Kind::NotRegularFile;
            } else {
                r.kind = SaveRefusal::Kind::LeadsToNotRegularFile;
                r.linkEnd = current;
            }
            target.refusal = r;
            return target;
        }
        target.file = current;
        target.node = {info.st_dev, info.st_ino};
        target.exists = true;
        target.mode = info.st_mode;
        break;
    }
    // The file, new or old, is replaced through its directory, which must be there and writable.
    const std::string clean = CleanAbsolute(target.file);
    const std::string directory = FolderOf(clean);
    struct stat info {};
    if (::stat(directory.c_str(), &info) != 0) {
        const int error = errno;
        target.refusal =
            error == ENOENT ? RefusalOf(SaveRefusal::Kind::NoSuchDirectory) : SystemRefusal(error);
    } else if (!S_ISDIR(info.st_mode)) {
        target.refusal = SystemRefusal(ENOTDIR);
    } else if (::access(directory.c_str(), W_OK) != 0) {
        target.refusal = SystemRefusal(errno);
    } else if (!target.exists) {
        target.node = {info.st_dev, info.st_ino};
        target.newName = NameOf(clean);
    }
    return target;
}

// Makes a rename in directory durable: without it a crash right after a save can lose the
// new name even though the file's contents reached the disk.
std::optional<SaveRefusal> SyncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return SystemRefusal(errno);
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    // A file system that cannot sync a directory (EINVAL) has nothing more to make durable.
    if (result != 0 && error != EINVAL) return SystemRefusal(error);
    return std::nullopt;
}

// Six letters or digits for a temporary's name, different in every call and every process.
std::string TemporarySuffix() {
    static std::atomic<std::uint64_t> calls{0};
    std::uint64_t x =
        static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ULL ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        (calls.fetch_add(1) + 1) * 0xBF58476D1CE4E5B9ULL;
    // A 64-bit mix, so that neighbouring calls give unlike names.
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    x ^= x >> 31;
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string suffix;
    for (int n = 0; n < 6; ++n, x /= 62)
        suffix += letters[x % 62];
    return suffix;
}

// One file of a save on its way: where it goes and its temporary, removed when this is
// destroyed before the temporary took the file's place.
struct Pending {
    const FileToSave* source = nullptr;
    SaveTarget target;
    std::string temporary; // empty when there is none (yet, or any more)
    int fd = -1;

    Pending() = default;
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;
    ~Pending() { Cancel(); }

    void Close() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    void Cancel() {
        Close();
        if (!temporary.empty()) ::unlink(temporary.c_str());
        temporary.clear();
    }
};

// Writes the temporary of one file beside it and syncs it. Returns the reason of a failure.
std::optional<SaveRefusal> WriteTemporary(Pending& p) {
    // Written at the end of the links, so the links stay links and nothing takes the place of
    // a special file. An existing file's permissions are not given to a third party before they
    // are the file's own; a new file gets what the umask leaves.
    // A file its owner made read-only stays as it is, although its folder would let it be replaced.
    if (p.target.exists && ::access(p.target.file.c_str(), W_OK) != 0) return SystemRefusal(errno);
    const mode_t created = p.target.exists ? 0600 : 0666;
    for (int attempt = 0;; ++attempt) {
        std::string name = p.target.file + '.' + TemporarySuffix();
        p.fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, created);
        if (p.fd >= 0) {
            p.temporary = std::move(name);
            break;
        }
        if (errno != EEXIST || attempt == 100) return SystemRefusal(errno);
    }
    if (p.target.exists && ::fchmod(p.fd, p.target.mode & 0777) != 0) return SystemRefusal(errno);
    std::string_view rest = p.source->bytes;
    while (!rest.empty()) {
        const ssize_t n = ::write(p.fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return SystemRefusal(errno);
        if (n == 0) return SystemRefusal(EIO);
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    // A file system that allocates late reports a full disk only here.
    if (::fsync(p.fd) != 0) return SystemRefusal(errno);
    const int closed = ::close(p.fd);
    p.fd = -1;
    if (closed != 0 && errno != EINTR) return SystemRefusal(errno);
    return std::nullopt;
}

} // namespace

std::optional<SaveRefusal> SaveTargetRefusal(const std::string& path) {
    return ResolveTarget(path).refusal;
}

bool NameTaken(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

std::string FileKey(const std::string& path) {
    if (path.empty()) return {};
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return std::to_string(static_cast<std::uint64_t>(info.st_dev)) + ':' +
               std::to_string(static_cast<std::uint64_t>(info.st_ino));
    // Not there yet, or a link that leads nowhere: the file a save would create.
    const SaveTarget target = ResolveTarget(path);
    const std::string clean = CleanAbsolute(target.file.empty() ? path : target.file);
    if (::stat(FolderOf(clean).c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return std::to_string(static_cast<std::uint64_t>(info.st_dev)) + ':' +
               std::to_string(static_cast<std::uint64_t>(info.st_ino)) + '/' + NameOf(clean);
    return clean;
}

std::optional<SaveRefusal> SaveFile(const std::string& path, std::string_view bytes) {
    if (const auto failure = SaveFilesTogether({FileToSave{path, bytes}})) return failure->reason;
    return std::nullopt;
}

std::optional<SaveFailure> SaveFilesTogether(const std::vector<FileToSave>& files) {
    // Every temporary not yet renamed is removed when this goes out of scope, on any return.
    std::vector<Pending> pending(files.size());
    const auto fail = [&pending](std::size_t n, SaveRefusal reason) {
        for (Pending& p : pending)
            p.Cancel();
        return SaveFailure{n, std::move(reason), 0};
    };

    // Nothing is written while any target may not be.
    for (std::size_t n = 0; n < files.size(); ++n) {
        Pending& p = pending[n];
        p.source = &files[n];
        p.target = ResolveTarget(p.source->path);
        if (p.target.refusal) return fail(n, *p.target.refusal);
        for (std::size_t m = 0; m < n; ++m) {
            const SaveTarget& earlier = pending[m].target;
            if (earlier.node == p.target.node && earlier.newName == p.target.newName) {
                SaveRefusal same = RefusalOf(SaveRefusal::Kind::SameFileAs);
                same.earlier = m;
                return fail(n, same);
            }
        }
    }
    for (std::size_t n = 0; n < pending.size(); ++n)
        if (const auto reason = WriteTemporary(pending[n])) return fail(n, *reason);
    // A name may have been taken by something else while the temporaries were written.
    for (std::size_t n = 0; n < pending.size(); ++n) {
        const SaveTarget again = ResolveTarget(pending[n].target.file);
        if (again.refusal) return fail(n, *again.refusal);
        if (again.file != pending[n].target.file)
            return fail(n, RefusalOf(SaveRefusal::Kind::ReplacedWhileWritten));
    }
    std::set<std::string> directories;
    for (std::size_t n = 0; n < pending.size(); ++n) {
        Pending& p = pending[n];
        if (::rename(p.temporary.c_str(), p.target.file.c_str()) != 0) {
            SaveFailure failure = fail(n, SystemRefusal(errno));
            failure.saved = n;
            return failure;
        }
        p.temporary.clear();
        directories.insert(FolderOf(CleanAbsolute(p.target.file)));
    }
    for (const std::string& directory : directories) {
        if (const auto reason = SyncDirectory(directory)) {
            for (std::size_t n = 0; n < pending.size(); ++n)
                if (FolderOf(CleanAbsolute(pending[n].target.file)) == directory)
                    return SaveFailure{n, *reason, pending.size()};
        }
    }
    return std::nullopt;
}

} // namespace save
