// The text of the error report, without the box that shows it: the training screen shows it,
// the batch mode writes it to the standard error.
#pragma once

#include <QString>

namespace training {

// Failure number 7: the student can do something about it, so the message says what.
constexpr int OutOfMemoryNumber = 7;

// The text as the box shows it, lines joined by a bare CR.
QString ErrorReportText(int number, const QString& description, const QString& helpFile);

} // namespace training
