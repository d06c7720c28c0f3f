#include "error_report_text.h"

#include <QCoreApplication>

namespace training {

namespace {
const QChar CR(13);
const QString ContactAddress = QStringLiteral("mnemra-razu@example.org");

// The descriptions the memory's failures carry (mnemra::RunFailure), which the model writes in
// English without any Qt: marked here so that the report says them in the student's language.
[[maybe_unused]] const char* const FailureDescriptions[] = {
    QT_TRANSLATE_NOOP("ErrorReport", "Out of memory"),
    QT_TRANSLATE_NOOP("ErrorReport", "Overflow"),
    QT_TRANSLATE_NOOP("ErrorReport", "Subscript out of range"),
    QT_TRANSLATE_NOOP("ErrorReport", "Type mismatch"),
};
} // namespace

QString ErrorReportText(int number, const QString& description, const QString& helpFile) {
    if (number == OutOfMemoryNumber) {
        return QCoreApplication::translate("ErrorReport", "Out of memory error: ") + CR +
               QCoreApplication::translate("ErrorReport",
                                           "Please try closing some applications and retrying.") +
               CR;
    }
    return QCoreApplication::translate("ErrorReport", "This version of the code has encountered an error.") +
           CR +
           QCoreApplication::translate("ErrorReport",
                                       "It would be helpful if you could report this error to ") +
           ContactAddress + CR +
           QCoreApplication::translate("ErrorReport",
                                       "Please include the following error message as well as") +
           CR +
           QCoreApplication::translate("ErrorReport",
                                       "where the error occured and what version of windows you are using:") +
           CR + QCoreApplication::translate("ErrorReport", description.toUtf8().constData()) +
           QLatin1Char(' ') + helpFile;
}

} // namespace training
