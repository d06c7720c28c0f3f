// mnemra-razu --generalisation: the generalisation curve of noisy exemplars of prototypes,
// written as CSV, with nothing else trained or written.
#pragma once

#include "generalisation_options.h"

#include <QTextStream>

namespace batch {

// Runs the curve and saves its CSV. Returns the exit status: 0 written; 1 the run failed or the
// CSV could not be saved; 2 an output that can never be saved (nothing run).
int RunGeneralisationCommand(const GeneralisationOptions& options, QTextStream& out, QTextStream& err);

} // namespace batch
