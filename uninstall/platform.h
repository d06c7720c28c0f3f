// What this program needs of the system (its directories, a search of the disk, starting a program),
// gathered in one place so that a test can stand in its own directories and starter.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace uninst {

// Starts a program and returns at once; false when it could not be started. The arguments reach the
// program one by one, never through a shell, so blanks and quotes in paths cannot split or join them.
using ProcessStarter = std::function<bool(const QString& program, const QStringList& arguments)>;

// The directories and the starter of one system: the running one, or a test's stand-ins.
class Platform {
public:
    Platform(QString systemDirectory, QString searchRoot, QString programDirectory, ProcessStarter starter);

    // The directories and starter of the running system.
    static Platform native();
    // The running system's, for an uninstaller that lies in programDirectory.
    static Platform forProgramDirectory(const QString& programDirectory);

    const QString& systemDirectory() const { return systemDirectory_; }
    const QString& searchRoot() const { return searchRoot_; }
    const QString& programDirectory() const { return programDirectory_; }
    bool startProgram(const QString& program, const QStringList& arguments) const;

private:
    QString systemDirectory_;
    QString searchRoot_;
    QString programDirectory_;
    ProcessStarter starter_;
};

QChar PathSeparator();

// directory + separator + name, without a second separator when the directory already ends in one
// (a root such as "/" or "C:\").
QString JoinPath(const QString& directory, const QString& name);

// True only for an ordinary file (or a link to one); an empty path is no file.
bool FileExists(const QString& path);

// The directory where the setup toolkit keeps its uninstaller on this system, for an uninstall
// program that lies in programDirectory; empty when unknown. On Windows it is the Windows directory.
// Elsewhere the installation keeps its removal tool in the program's own private folder
// (<prefix>/lib/mnemra-razu), so it is found from where the program lies, whatever the prefix.
QString NativeSystemDirectory(const QString& programDirectory);

// Where a search of the whole machine starts.
QString NativeSearchRoot();

// The full path of the first file named fileName in the tree under root, or empty when there is none
// or the search fails in any way. What it finds is started, often by root, so it searches only where
// nobody but this user and root can place files, and takes only a file they own, that nobody else may
// change and that this user may run (see the rules below); a match that fails them does not end it.
// It stays on local file systems and follows no symbolic link.
QString SearchTreeForFile(const QString& root, const QString& fileName);

#ifndef _WIN32
// The search enters a directory owned by this user or root that neither group nor others may write
// to, or a root-owned sticky one such as /tmp.
bool IsSafeSearchDirectory(const struct stat& info);
// The search takes a regular file owned by this user or root, not writable by group or others, with
// an execute permission.
bool IsSafeProgramFile(const struct stat& info);
// A file system on a local disk or in memory: no network file system, no kernel pseudo file system.
bool IsLocalFileSystem(const QString& directory);
#endif

// Starts a program without waiting for it.
bool StartDetached(const QString& program, const QStringList& arguments);

} // namespace uninst
