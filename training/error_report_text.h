// The text of the error report, without the box that shows it: the training screen shows it,
// the batch mode writes it to the standard error. The words are the engine's
// (text::ErrorReportText), which the page says too.
#pragma once

#include <QString>

namespace mnemra {
struct RunFailure;
}

namespace training {

// Failure number 7: the student can do something about it, so the message says what.
constexpr int OutOfMemoryNumber = 7;

// The text as the box shows it, lines joined by a bare CR, in the student's language.
QString ErrorReportText(const mnemra::RunFailure& failure);
// The same for a failure given by its parts: the description says only a number the program does
// not know.
QString ErrorReportText(int number, const QString& description, const QString& helpFile);

} // namespace training
