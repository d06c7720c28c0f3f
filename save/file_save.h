// Every file the program writes is replaced all or nothing through this unit: the bytes go to a
// temporary file beside the target, which takes the target's place only once it has been written
// and synced, and the directory is synced after, so that a crash cannot lose the new name. Only a
// regular file is ever replaced; a symbolic link is followed to its end and stays a link.
//
// Standard C++ and POSIX, with no Qt, so that every front end and every library that writes a
// file shares the one save: names are the system's bytes, and a refusal is a value (a kind, the
// system's error number, what a name leads to) that each front end words for its reader.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace save {

// What a name leads to when it is not a regular file.
enum class FileKind { Directory, Fifo, Socket, CharacterDevice, BlockDevice, Special };

// Why a file was not saved.
struct SaveRefusal {
    enum class Kind {
        System,                // a call of the system failed with error (errno)
        DirectoryExists,       // the name itself is a directory
        NotRegularFile,        // the name itself is a fileKind
        LeadsToNotRegularFile, // the name's links end at linkEnd, which is a fileKind
        NoSuchDirectory,       // the folder the file would be in does not exist
        SameFileAs,            // the file is also given as file number earlier of a save together
        ReplacedWhileWritten,  // the name led elsewhere by the time the temporary was written
    };
    Kind kind = Kind::System;
    int error = 0;                         // System
    FileKind fileKind = FileKind::Special; // NotRegularFile, LeadsToNotRegularFile
    std::string linkEnd;                   // LeadsToNotRegularFile: the name the links end at
    std::size_t earlier = 0;               // SameFileAs: the index of the earlier file
    bool operator==(const SaveRefusal&) const = default;
};

// Why nothing may be saved at path, or nothing when it may. A FIFO, socket or device of that
// name is refused, naming what it is. A symbolic link is followed to its end, which must be a
// regular file or a name not yet taken, in a directory that exists and is writable.
std::optional<SaveRefusal> SaveTargetRefusal(const std::string& path);

// True when something already has the name path, a dangling symbolic link included.
bool NameTaken(const std::string& path);

// Replaces the file at path (at the end of its links) with bytes. A failure leaves an existing
// file as it was and no temporary behind. An existing file keeps its permissions; a new one gets
// those the process's umask leaves of read and write for all.
std::optional<SaveRefusal> SaveFile(const std::string& path, std::string_view bytes);

// Which file path names, as a key: two names with the same key reach one file, whatever links
// or other names of its folder lead there. An existing file is known by its device and inode; a
// file a save would create by its folder's and its own name; with no such folder, by the
// normalised absolute path.
std::string FileKey(const std::string& path);

struct FileToSave {
    std::string path;
    std::string_view bytes; // the caller's, alive until the save returns
};

struct SaveFailure {
    std::size_t index = 0; // the file that failed, by its place among those given
    SaveRefusal reason;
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

} // namespace save
