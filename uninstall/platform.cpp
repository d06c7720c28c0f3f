// The system calls behind Platform and the tree search, one version for Windows and one for the rest.
#include "platform.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>
#endif

namespace uninst {

Platform::Platform(QString systemDirectory, QString searchRoot, QString programDirectory,
                   ProcessStarter starter)
    : systemDirectory_(std::move(systemDirectory)), searchRoot_(std::move(searchRoot)),
      programDirectory_(std::move(programDirectory)), starter_(std::move(starter)) {}

Platform Platform::native() {
    return forProgramDirectory(QCoreApplication::applicationDirPath());
}

Platform Platform::forProgramDirectory(const QString& programDirectory) {
    return Platform(NativeSystemDirectory(programDirectory), NativeSearchRoot(), programDirectory,
                    &StartDetached);
}

bool Platform::startProgram(const QString& program, const QStringList& arguments) const {
    return starter_ && starter_(program, arguments);
}

QChar PathSeparator() {
#ifdef _WIN32
    return QLatin1Char('\\');
#else
    return QLatin1Char('/');
#endif
}

namespace {

bool EndsWithSeparator(const QString& path) {
    if (path.endsWith(PathSeparator())) return true;
#ifdef _WIN32
    // Windows accepts either slash.
    if (path.endsWith(QLatin1Char('/'))) return true;
#endif
    return false;
}

} // namespace

QString JoinPath(const QString& directory, const QString& name) {
    if (directory.isEmpty()) return name;
    if (EndsWithSeparator(directory)) return directory + name;
    return directory + PathSeparator() + name;
}

bool FileExists(const QString& path) {
    if (path.isEmpty()) return false;
    return QFileInfo(path).isFile();
}

bool StartDetached(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
#ifdef _WIN32
    // The uninstaller opens minimised and takes the focus.
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* startup) {
        startup->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        startup->startupInfo->wShowWindow = SW_SHOWMINIMIZED;
    });
#endif
    return process.startDetached();
}

#ifdef _WIN32

QString NativeSystemDirectory(const QString&) {
    char buffer[255] = {};
    const UINT length = GetWindowsDirectoryA(buffer, sizeof buffer);
    // A length that does not fit means the buffer holds nothing usable.
    if (length == 0 || length >= sizeof buffer) return {};
    return QString::fromLocal8Bit(buffer, static_cast<int>(length));
}

QString NativeSearchRoot() {
    return QStringLiteral("c:\\");
}

QString SearchTreeForFile(const QString& root, const QString& fileName) {
    // Loaded by hand: a system without the library only loses the search, not the program.
    HMODULE library = LoadLibraryA("IMAGEHLP.DLL");
    if (!library) return {};
    using SearchFn = BOOL(WINAPI*)(PCSTR, PCSTR, PSTR);
    auto search =
        reinterpret_cast<SearchFn>(reinterpret_cast<void*>(GetProcAddress(library, "SearchTreeForFile")));
    QString found;
    if (search) {
        std::vector<char> buffer(511, '\0');
        const QByteArray rootText = root.toLocal8Bit();
        const QByteArray nameText = fileName.toLocal8Bit();
        if (search(rootText.constData(), nameText.constData(), buffer.data()))
            found = QString::fromLocal8Bit(buffer.data());
    }
    FreeLibrary(library);
    return found;
}

#else

QString NativeSystemDirectory(const QString& programDirectory) {
    return programDirectory;
}

QString NativeSearchRoot() {
    return QStringLiteral("/");
}

namespace fs = std::filesystem;

namespace {

// Kernel views of the running system: endless, slow or harmful to read, and never home to a program.
bool IsKernelView(const fs::path& directory) {
    return directory == "/proc" || directory == "/sys" || directory == "/dev";
}

// Only the user running the search and the super-user may have put there what the search would
// start: this program typically runs as root, and any other owner could have planted a program of
// the uninstaller's name.
bool OwnedByUsOrRoot(const struct stat& info) {
    return info.st_uid == 0 || info.st_uid == ::geteuid();
}

} // namespace

bool IsSafeSearchDirectory(const struct stat& info) {
    if (!S_ISDIR(info.st_mode) || !OwnedByUsOrRoot(info)) return false;
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) == 0) return true;
    // A directory everyone may write to, such as /tmp, is safe to enter only when it is root's and
    // sticky: nobody can replace another's files there, and the files of others are never taken.
    return info.st_uid == 0 && (info.st_mode & S_ISVTX) != 0;
}

bool IsSafeProgramFile(const struct stat& info) {
    return S_ISREG(info.st_mode) && OwnedByUsOrRoot(info) && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0 &&
           (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

bool IsLocalFileSystem(const QString& directory) {
    struct statfs info {};
    if (::statfs(QFile::encodeName(directory).constData(), &info) != 0) return false;
    // Disk and memory file systems that hold installed programs. Network file systems (NFS, SMB,
    // CIFS, AFS, Ceph, 9p, FUSE mounts such as sshfs) can be slow or hang, and their files belong to
    // another machine; pseudo file systems (proc, sysfs, cgroup, debugfs, mqueue ...) hold no
    // programs; an automount point would mount what it names. None of those is entered.
    static const unsigned long local[] = {
        0xEF53,     // ext2, ext3, ext4
        0x58465342, // XFS
        0x9123683E, // Btrfs
        0x2FC12FC1, // ZFS
        0xF2F52010, // F2FS
        0x3153464A, // JFS
        0x52654973, // ReiserFS
        0xCA451A4E, // bcachefs
        0x3434,     // NILFS
        0x01021994, // tmpfs
        0x858458F6, // ramfs
        0x794C7630, // overlayfs
        0x73717368, // SquashFS
        0xE0F5E1E2, // EROFS
        0x28CD3D45, // cramfs
        0x9660,     // ISO 9660
        0x15013346, // UDF
        0x4D44,     // FAT
        0x2011BAB0, // exFAT
        0x5346544E, // NTFS
        0x7366746E, // NTFS3
        0x482B,     // HFS+
        0x4244,     // HFS
        0xF15F,     // eCryptfs
    };
    const auto type = static_cast<unsigned long>(info.f_type) & 0xFFFFFFFFul;
    return std::find(std::begin(local), std::end(local), type) != std::end(local);
}

namespace {

// Whether the search may enter directory, judged by the directory itself, not by a link to it.
bool MayEnter(const fs::path& directory) {
    if (IsKernelView(directory)) return false;
    struct stat info {};
    if (::lstat(directory.c_str(), &info) != 0) return false;
    return IsSafeSearchDirectory(info) && IsLocalFileSystem(QFile::decodeName(directory.c_str()));
}

// Whether the search may take file: one that nobody else could have put or changed there, and that
// this user may start.
bool MayTake(const fs::path& file) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0 || !IsSafeProgramFile(info)) return false;
    return ::faccessat(AT_FDCWD, file.c_str(), X_OK, AT_EACCESS) == 0;
}

} // namespace

QString SearchTreeForFile(const QString& root, const QString& fileName) {
    if (root.isEmpty() || fileName.isEmpty()) return {};
    const fs::path wanted(QFile::encodeName(fileName).toStdString());
    // Depth first, each directory's own files before its subdirectories, subdirectories by name. An
    // explicit stack keeps a deep tree from exhausting the call stack.
    std::vector<fs::path> pending{fs::path(QFile::encodeName(root).toStdString())};
    while (!pending.empty()) {
        const fs::path directory = std::move(pending.back());
        pending.pop_back();
        if (!MayEnter(directory)) continue;

        std::error_code error;
        fs::directory_iterator entries(directory, fs::directory_options::skip_permission_denied, error);
        if (error) continue; // unreadable or vanished: nothing to find there
        std::vector<fs::path> subdirectories;
        for (const fs::directory_iterator end; entries != end; entries.increment(error)) {
            if (error) break;
            const fs::directory_entry& entry = *entries;
            // Links are never followed, neither to files nor to directories: a link cannot lead the
            // search in a circle or out of the tree.
            const fs::file_status status = entry.symlink_status(error);
            if (error) {
                error.clear();
                continue;
            }
            // A match that may not be taken does not end the search: a later one may.
            if (fs::is_regular_file(status) && entry.path().filename() == wanted && MayTake(entry.path()))
                return QFile::decodeName(entry.path().c_str());
            if (fs::is_directory(status)) subdirectories.push_back(entry.path());
        }
        std::sort(subdirectories.begin(), subdirectories.end(), std::greater<>());
        for (auto& subdirectory : subdirectories)
            pending.push_back(std::move(subdirectory));
    }
    return {};
}

#endif

} // namespace uninst
