#include "error_report_text.h"

namespace training {

namespace {
const QChar CR(13);
const QString ContactAddress = QStringLiteral("mnemra-razu@example.org");
} // namespace

QString ErrorReportText(int number, const QString& description, const QString& helpFile) {
    if (number == OutOfMemoryNumber) {
        return QStringLiteral("Out of memory error: ") + CR +
               QStringLiteral("Please try closing some applications and retrying.") + CR;
    }
    return QStringLiteral("This version of the code has encountered an error.") + CR +
           QStringLiteral("It would be helpful if you could report this error to ") + ContactAddress + CR +
           QStringLiteral("Please include the following error message as well as") + CR +
           QStringLiteral("where the error occured and what version of windows you are using:") + CR +
           description + QLatin1Char(' ') + helpFile;
}

} // namespace training
