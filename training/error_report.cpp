/*
 * Shows the error report text in a box with only OK and no icon.
 */
#include "error_report.h"

#include "dialogs.h"
#include "failure.h"

namespace training {

void ShowErrorReport(int number, const QString& description, const QString& helpFile) {
    shell::MsgBox(ErrorReportText(number, description, helpFile), shell::Icon::None, shell::Buttons::Ok);
}

void ShowErrorReport(const mnemra::RunFailure& failure) {
    shell::MsgBox(ErrorReportText(failure), shell::Icon::None, shell::Buttons::Ok);
}

void ShowOutOfMemoryReport() {
    // Wraps out-of-memory as a RunFailure, so its words come from the same text.
    ShowErrorReport(mnemra::RunFailure(mnemra::RunFailure::OutOfMemory, "Out of memory"));
}

} // namespace training
