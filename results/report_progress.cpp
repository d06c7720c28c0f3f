/*
 * Builds the results report behind a progress dialog while the training memory is held, presenting
 * the patterns on copies of the state's unit arrays. RunWithProgress runs the work, which sets the
 * total from ReportSteps and passes each count of steps done to the dialog; the callback's answer
 * lets a cancel stop the build. Only a finished, uncancelled build writes the copies back to the
 * state.
 */
#include "report_progress.h"

#include "long_work.h"
#include "training_progress.h"

#include <QCoreApplication>

namespace results {

std::optional<QByteArray> BuildResultsReportShowingProgress(QWidget* parent, mnemra::PublicStuff& state,
                                                            const ReportSections& sections, const QDate& date,
                                                            const QTime& time) {
    // No run steps, starts or rebuilds the network and no file loads until the report is made.
    const auto hold = shell::TrainingProgress::instance().holdMemory();
    // The screens may draw the state's units meanwhile; the report presents on copies.
    mnemra::UnitArray inputs = state.InputUnits;
    mnemra::UnitArray outputs = state.OutputUnits;
    const QLocale locale;
    // Counted from the same state and sections as the build, so the done counts end at this total.
    const qint64 steps = ReportSteps(state, sections);
    std::optional<QByteArray> bytes;
    const bool finished =
        shell::RunWithProgress(parent, QCoreApplication::translate("Report", "Save The File"),
                               QCoreApplication::translate("Report", "Making the report of %1...")
                                   .arg(QString::fromStdString(state.TrainingFileName)),
                               [&](shell::WorkProgress& progress) {
                                   progress.setTotal(steps);
                                   bytes = BuildResultsReport(state, inputs, outputs, sections, date, time,
                                                              locale, [&progress](qint64 done) {
                                                                  progress.setDone(done);
                                                                  return !progress.cancelled();
                                                              });
                               });
    // A cancelled dialog or a stopped build returns nothing and leaves the state's units
    // untouched.
    if (!finished || !bytes) return std::nullopt;
    state.InputUnits = std::move(inputs);
    state.OutputUnits = std::move(outputs);
    return bytes;
}

} // namespace results
