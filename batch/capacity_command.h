// mnemra-razu --capacity: the capacity curve of a training file's patterns or of random +-1
// pools, written as CSV and drawn as a chart, with nothing else trained or written.
#pragma once

#include "capacity_options.h"

#include <QTextStream>

namespace batch {

// Runs the curve and saves its CSV, and its chart when asked for, together through the one save
// (both or neither). Returns the exit status: 0 written; 1 the file did not load, the run failed or
// the outputs could not be saved; 2 settings the pool cannot take or an output that can never be
// saved (nothing run). The chart needs a QApplication.
int RunCapacityCommand(const CapacityOptions& options, QTextStream& out, QTextStream& err);

} // namespace batch
