// The one message the two guarded procedures of the training screen show when something goes
// wrong inside them: settings that cannot be read, or a run that overflowed or ran out of memory.
#pragma once

#include "error_report_text.h"

#include <QString>

namespace mnemra {
struct RunFailure;
}

namespace training {

// A modal box with only OK, no icon and the program's title.
void ShowErrorReport(int number, const QString& description, const QString& helpFile);
void ShowErrorReport(const mnemra::RunFailure& failure);
// For std::bad_alloc and the like, which carry no number of their own.
void ShowOutOfMemoryReport();

} // namespace training
