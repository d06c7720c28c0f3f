// The one save every file of the program goes through (save/file_save.h: all or nothing, through
// a temporary beside the target, synced and renamed, the folder synced after; only regular files,
// links followed to their end), for the screens and the batch mode: names as Qt strings, and
// failures in the system's words ("Permission denied", "No such directory"), the very text the
// student reads after the name of the file.
#pragma once

#include "file_save.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace shell {

// Why nothing may be saved at path, or nothing when it may. A FIFO, socket or device of that
// name is refused, naming what it is. A symbolic link is followed to its end, which must be a
// regular file or a name not yet taken, in a directory that exists and is writable.
std::optional<QString> SaveTargetProblem(const QString& path);

// True when something already has the name path, a dangling symbolic link included: saving
// there replaces or creates a file the student has not named, so a screen asks first.
bool SaveNameTaken(const QString& path);

// Replaces the file at path (at the end of its links) with bytes. A failure leaves an existing
// file as it was and no temporary behind. Returns the reason of a failure
// (SaveTargetProblem's reasons included), or nothing on success.
std::optional<QString> SaveFile(const QString& path, const QByteArray& bytes);

// A refusal of save/ in the words SaveFile gives it.
QString SaveRefusalText(const save::SaveRefusal& refusal);

// Which file path names, as a key: two names with the same key reach one file, whatever links
// or other names of its folder lead there. An existing file is known by its device and inode; a
// file a save would create by its folder's and its own name; with no such folder, by the
// normalised absolute path.
QString FileKey(const QString& path);

struct FileToSave {
    QString path;
    QByteArray bytes;
};

struct SaveFailure {
    QString path;   // the file that failed, as it was given
    QString reason; // in the system's words, as SaveFile gives it
    // How many files, from the first given, are in their place all the same: none, but for a
    // failure of a rename or of the folder's sync after it.
    std::size_t saved = 0;
};

// Saves several files together: every temporary is written and synced before the first is
// renamed into place, and then they are renamed one after the other, in the order given. A
// failure before the renames (a target that may not be written, two names of one file, a full
// disk, a target replaced meanwhile) leaves every target as it was and removes every
// temporary. Only a failure of a rename itself, which comes after the data is safe, can leave
// the files before it new and the rest old; none is ever left half written.
std::optional<SaveFailure> SaveFilesTogether(const std::vector<FileToSave>& files);

} // namespace shell
