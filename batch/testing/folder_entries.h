// A folder's entries by the bytes the system has for their names, for the tests and the fuzzer of
// batch mode: a name that is no UTF-8 is one Qt cannot name (it would read U+FFFD in its place),
// so a check of what a run left, or the clearing of a scratch folder, goes by the bytes.
#pragma once

#include <QByteArray>
#include <QByteArrayList>

namespace batch::testing {

// Every name in the folder, hidden ones too, sorted; none when it cannot be read.
QByteArrayList EntryBytes(const QByteArray& folder);

// Unlinks every file of the folder by its own bytes (a folder within stays).
void UnlinkEntries(const QByteArray& folder);

} // namespace batch::testing
