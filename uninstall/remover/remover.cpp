// Reading the installation log and removing what it names, and nothing outside the installation.
#include "remover.h"

#include <fstream>
#include <istream>
#include <system_error>

namespace remover {

namespace fs = std::filesystem;

namespace {

const std::string FileEntry = "file ";
const std::string FolderEntry = "folder ";
const std::string RootEntry = "root ";

bool StartsWith(const std::string& text, const std::string& head) {
    return text.compare(0, head.size(), head) == 0;
}

// The root may only climb from the log's folder: the installation folder holds the log.
bool IsClimbOnly(const fs::path& root) {
    if (root.empty() || root.is_absolute()) return false;
    for (const fs::path& part : root)
        if (part != ".." && part != ".") return false;
    return true;
}

// Why path, below prefix, may not be touched: a part on the way to it is missing, not a folder,
// or a link (which could lead out of the installation). Empty when it may.
std::string BlockedWay(const fs::path& prefix, const fs::path& relative) {
    fs::path at = prefix;
    const fs::path parent = relative.parent_path();
    for (const fs::path& part : parent) {
        at /= part;
        std::error_code error;
        const fs::file_status status = fs::symlink_status(at, error);
        if (error || !fs::exists(status)) return "missing";
        if (fs::is_symlink(status)) return "reached through the link " + at.string();
        if (!fs::is_directory(status)) return "reached through " + at.string() + ", which is not a folder";
    }
    return {};
}

} // namespace

bool IsPlainRelativePath(const fs::path& path) {
    if (path.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    for (const fs::path& part : path)
        if (part.empty() || part == "." || part == "..") return false;
    // "a//b" and "a/" hide empty parts from the iteration above, and the generic form would
    // merge the separators: look at the text as written.
    const std::string& text = path.native();
    return text.find("//") == std::string::npos && text.back() != '/';
}

std::optional<InstallLog> ParseLog(std::istream& in, std::string& error) {
    InstallLog log;
    bool haveRoot = false;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        if (StartsWith(line, RootEntry)) {
            if (haveRoot) {
                error = where + "a second root";
                return std::nullopt;
            }
            log.root = line.substr(RootEntry.size());
            if (!IsClimbOnly(log.root)) {
                error = where + "the root must be the log's folder or one above it: " + log.root.string();
                return std::nullopt;
            }
            haveRoot = true;
            continue;
        }
        LogEntry entry;
        if (StartsWith(line, FileEntry)) {
            entry = {LogEntry::Kind::File, line.substr(FileEntry.size())};
        } else if (StartsWith(line, FolderEntry)) {
            entry = {LogEntry::Kind::Folder, line.substr(FolderEntry.size())};
        } else {
            error = where + "not understood: " + line;
            return std::nullopt;
        }
        if (!haveRoot) {
            error = where + "an entry before the root";
            return std::nullopt;
        }
        if (!IsPlainRelativePath(entry.relative)) {
            error = where + "not a path inside the installation folder: " + entry.relative.string();
            return std::nullopt;
        }
        log.entries.push_back(std::move(entry));
    }
    if (!haveRoot) {
        error = "no root in the log";
        return std::nullopt;
    }
    return log;
}

Outcome RemoveInstallation(const fs::path& logPath) {
    Outcome outcome;
    std::error_code error;
    const fs::path logFile = fs::absolute(logPath, error);
    std::ifstream in(logFile);
    if (error || !in) {
        outcome.problems.push_back("cannot read the installation log " + logPath.string());
        return outcome;
    }
    std::string why;
    const std::optional<InstallLog> log = ParseLog(in, why);
    in.close();
    if (!log) {
        outcome.problems.push_back("the installation log " + logPath.string() + " is damaged, " + why +
                                   "; nothing was removed");
        return outcome;
    }
    const fs::path prefix = fs::weakly_canonical(logFile.parent_path() / log->root, error);
    if (error || !fs::is_directory(prefix)) {
        outcome.problems.push_back("the installation folder of " + logPath.string() + " cannot be found");
        return outcome;
    }

    // A log names itself among the installation's files. One that does not lie where it says it
    // lies has been copied or moved away from its installation, and its root no longer leads there.
    const auto isTheLog = [&](const LogEntry& entry) {
        std::error_code ignored;
        return entry.kind == LogEntry::Kind::File &&
               fs::equivalent(prefix / entry.relative, logFile, ignored);
    };
    bool logNamed = false;
    for (const LogEntry& entry : log->entries)
        logNamed = logNamed || isTheLog(entry);
    if (!logNamed) {
        outcome.problems.push_back("the installation log " + logPath.string() +
                                   " does not lie in the installation it describes; nothing was removed");
        return outcome;
    }

    for (const LogEntry& entry : log->entries) {
        if (entry.kind != LogEntry::Kind::File || isTheLog(entry)) continue;
        const fs::path path = prefix / entry.relative;
        if (const std::string blocked = BlockedWay(prefix, entry.relative); !blocked.empty()) {
            if (blocked != "missing") outcome.kept.push_back(path.string() + ": " + blocked);
            continue;
        }
        const fs::file_status status = fs::symlink_status(path, error);
        if (error || !fs::exists(status)) {
            error.clear();
            continue; // gone already
        }
        if (fs::is_directory(status)) {
            outcome.kept.push_back(path.string() + ": a folder where the installation put a file");
            continue;
        }
        // A link is removed itself; what it points to is not the installation's.
        if (fs::remove(path, error) && !error)
            ++outcome.filesRemoved;
        else
            outcome.problems.push_back("cannot remove " + path.string() + ": " + error.message());
        error.clear();
    }

    if (outcome.ok()) {
        if (fs::remove(logFile, error) && !error)
            ++outcome.filesRemoved;
        else
            outcome.problems.push_back("cannot remove " + logFile.string() + ": " + error.message());
        error.clear();
    }

    for (const LogEntry& entry : log->entries) {
        if (entry.kind != LogEntry::Kind::Folder) continue;
        const fs::path path = prefix / entry.relative;
        if (!BlockedWay(prefix, entry.relative).empty()) continue;
        const fs::file_status status = fs::symlink_status(path, error);
        if (error || !fs::is_directory(status) || fs::is_symlink(status)) {
            error.clear();
            continue;
        }
        if (!fs::is_empty(path, error) || error) {
            if (!error) outcome.kept.push_back(path.string() + ": not empty");
            error.clear();
            continue;
        }
        if (fs::remove(path, error) && !error)
            ++outcome.foldersRemoved;
        else
            outcome.problems.push_back("cannot remove " + path.string() + ": " + error.message());
        error.clear();
    }
    return outcome;
}

} // namespace remover
