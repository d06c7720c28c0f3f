// The batch mode: trains each training file as the training screen would with the given
// settings, and writes the report, the SSE history and the chart through the same writers and
// the same all-or-nothing save as the screens. Needs a QApplication (the offscreen platform
// serves) for the chart, and no window.
#pragma once

#include "command_line.h"

#include "network_state.h"

#include <QTextStream>

namespace batch {

// The settings as the training screen's check would take them: nothing when they pass, else
// the sentence of the warning the screen would show.
std::optional<QString> SettingsRefusal(const Options& options);

// The output name for one training file: with several files the file's base name goes in
// front of the output's own name (orthogonal-report.txt), in the output's folder.
QString OutputPath(const QString& output, const QString& trainingFile, bool severalFiles);

// Every output of the whole command line checked before anything is trained: nothing when
// all may be written, else one sentence naming the output and what it would meet. An output
// in a folder that does not exist, one that cannot be saved at all (a directory, a FIFO, a
// folder without write permission), one that is a training file given, and two outputs that
// are one file are refused; no folder is ever created.
std::optional<QString> OutputsRefusal(const Options& options);

// Runs every file in network, the record the caller gives (the program gives its own); a file
// that fails does not stop the others. Messages go to err, one line a file to out. Several files
// are trained on WorkerThreads() threads, and still reported, saved and left in network exactly
// as one thread would, in the files' order: network ends as the last file's. Returns the
// exit status: 0 every file done, 1 any file failed, 2 settings the screen would refuse or
// outputs OutputsRefusal refuses (nothing is run then).
int RunBatch(const Options& options, mnemra::PublicStuff& network, QTextStream& out, QTextStream& err);

} // namespace batch
