// The example problems installed with the program, and where the start screen's lists begin.
#pragma once

#include <QString>

namespace shell {

// The examples folder of an installation whose program lies in programFolder
// (<prefix>/bin/../share/mnemra-razu/examples); empty when there is no such folder.
QString ExamplesFolderBeside(const QString& programFolder);

// The examples folder of the running program's installation; empty when it has none.
QString InstalledExamplesFolder();

// True when folder lists at least one training file, as the start screen's file list would.
bool HoldsTrainingFiles(const QString& folder);

// Where the start screen's lists begin: the current folder, unless it holds no training file
// and there are examples to offer instead. A student who starts the program from the desktop's
// menu lands in the home folder, which holds none, and sees the examples at once.
QString StartFolder(const QString& currentFolder, const QString& examplesFolder);

} // namespace shell
