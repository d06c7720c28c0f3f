/*
 * Reads a folder's entry names as raw bytes with opendir and readdir, skipping . and .., and sorts
 * them bytewise so lists compare exactly. UnlinkEntries unlinks each entry by those bytes; a
 * subfolder's unlink fails, so it stays.
 */
#include "folder_entries.h"

#include <algorithm>
#include <cstring>

#include <dirent.h>
#include <unistd.h>

namespace batch::testing {

QByteArrayList EntryBytes(const QByteArray& folder) {
    QByteArrayList names;
    if (DIR* d = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(d))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names << QByteArray(entry->d_name);
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void UnlinkEntries(const QByteArray& folder) {
    for (const QByteArray& name : EntryBytes(folder))
        ::unlink((folder + '/' + name).constData());
}

} // namespace batch::testing
