#include "error_report.h"

#include "dialogs.h"
#include "failure.h"

#include <QCoreApplication>

namespace training {

void ShowErrorReport(int number, const QString& description, const QString& helpFile) {
    shell::MsgBox(ErrorReportText(number, description, helpFile), shell::Icon::None, shell::Buttons::Ok);
}

void ShowErrorReport(const mnemra::RunFailure& failure) {
    ShowErrorReport(failure.number, QString::fromStdString(failure.description),
                    QString::fromStdString(failure.helpFile));
}

void ShowOutOfMemoryReport() {
    ShowErrorReport(mnemra::RunFailure::OutOfMemory,
                    QCoreApplication::translate("ErrorReport", "Out of memory"), QString());
}

} // namespace training
