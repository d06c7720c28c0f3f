/*
 * Renders a failure as report text with the engine's words, translated through the ErrorReport
 * context and joined by CR.
 */
#include "error_report_text.h"

#include "failure.h"
#include "qt_translation.h"
#include "run_texts.h"

namespace training {

QString ErrorReportText(const mnemra::RunFailure& failure) {
    return QString::fromStdString(text::ErrorReportText(failure, shell::QtTranslation("ErrorReport"), "\r"));
}

QString ErrorReportText(int number, const QString& description, const QString& helpFile) {
    // Parts become a RunFailure first.
    return ErrorReportText(mnemra::RunFailure(number, description.toStdString(), helpFile.toStdString()));
}

} // namespace training
