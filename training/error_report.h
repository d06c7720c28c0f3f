// The one message the two guarded procedures of the training screen show when something goes
// wrong inside them: settings that cannot be read, or a run that overflowed or ran out of memory.
#pragma once

#include <QString>

namespace mnemra {
struct RunFailure;
}

namespace training {

// Failure number 7: the student can do something about it, so the message says what.
constexpr int OutOfMemoryNumber = 7;

// The text as the box shows it, lines joined by a bare CR.
QString ErrorReportText(int number, const QString& description, const QString& helpFile);

// A modal box with only OK, no icon and the program's title.
void ShowErrorReport(int number, const QString& description, const QString& helpFile);
void ShowErrorReport(const mnemra::RunFailure& failure);
// For std::bad_alloc and the like, which carry no number of their own.
void ShowOutOfMemoryReport();

} // namespace training
