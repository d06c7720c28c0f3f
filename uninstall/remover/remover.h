// The tool that the uninstaller starts on an installation's log (ST6UNST.EXE -n ST6UNST.LOG): it
// removes what the log names and nothing else. Plain C++: it needs nothing of the installation it
// takes away.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace remover {

struct LogEntry {
    enum class Kind { File, Folder };
    Kind kind;
    std::filesystem::path relative; // below the installation folder
};

// The log as written at installation: the installation folder seen from the log's own folder,
// then the files and folders in the order to remove them.
struct InstallLog {
    std::filesystem::path root;
    std::vector<LogEntry> entries;
};

// Reads a log; on a line it does not understand, or a path that could leave the installation
// folder (absolute, or with a "..", "." or empty part), it returns nothing and says why in error.
std::optional<InstallLog> ParseLog(std::istream& in, std::string& error);

// True for a non-empty relative path whose every part is a plain name.
bool IsPlainRelativePath(const std::filesystem::path& path);

struct Outcome {
    int filesRemoved = 0;
    int foldersRemoved = 0;
    std::vector<std::string> kept;     // named in the log but left in place, and why
    std::vector<std::string> problems; // what could not be done
    bool ok() const { return problems.empty(); }
};

// Removes the installation described by the log at logPath: the files it names, when they lie
// inside the installation folder without passing through a link; then, deepest first, the folders
// it names if they are empty. A file named in the log that is a folder, or that lies beyond a
// link, stays. The log itself goes last of the files, and only when everything before it went
// well, so that a failed removal can be tried again.
Outcome RemoveInstallation(const std::filesystem::path& logPath);

} // namespace remover
