// The results report: the plain-text record of a training run that the student saves from
// the report screen. The bytes are built by one pure function so that tests can compare them
// with expected files; the screen only reads the clock and its check boxes and saves the
// bytes (shell::SaveFile).
#pragma once

#include "network_state.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include <array>
#include <functional>
#include <optional>

namespace results {

// The values of the check boxes Check1(0)..Check1(6), indexed as the array on the screen. A
// section is written when its box holds 1 (ticked), and left out for any other value.
using ReportSections = std::array<int, 7>;

// The states in which the report screen opens: general information, responses, errors and
// weights ticked; input patterns, desired outputs and SSE history not.
ReportSections DefaultReportSections();

// Each section's short name, indexed as the boxes: the first word of the box's caption as a
// teacher would type it on a command line (inputs, general, responses, errors, weights,
// outputs, history).
const std::array<const char*, 7>& ReportSectionNames();

// The locale's short date.
QString ReportDateText(const QDate& date, const QLocale& locale = QLocale());
// The locale's time of day with seconds, without a time zone.
QString ReportTimeText(const QTime& time, const QLocale& locale = QLocale());

// The whole report, 8-bit text in the system's code page. Presents every pattern of state again
// with ComputeResponse on state's own problem (any record serves, a copy included); afterwards
// state's unit arrays hold the last pattern presented. Throws mnemra::RunFailure when a response
// overflows.
QByteArray BuildResultsReport(mnemra::PublicStuff& state, const ReportSections& sections, const QDate& date,
                              const QTime& time, const QLocale& locale = QLocale());

// How far a report has got: the steps done so far, of ReportSteps for the same state and
// sections, told once a row. Returning false stops the report.
using ReportProgress = std::function<bool(qint64 done)>;
qint64 ReportSteps(const mnemra::PublicStuff& state, const ReportSections& sections);

// The same bytes, built without writing to state: the patterns are presented on the units given
// (sized for the state's network), which afterwards hold the last pattern presented. Nothing
// else may change state meanwhile, so a report of a large network can be built on a thread of
// its own while the screens keep drawing the state. Nothing when progress asked to stop.
std::optional<QByteArray> BuildResultsReport(const mnemra::PublicStuff& state, mnemra::UnitArray& inputUnits,
                                             mnemra::UnitArray& outputUnits, const ReportSections& sections,
                                             const QDate& date, const QTime& time, const QLocale& locale,
                                             const ReportProgress& progress);

} // namespace results
