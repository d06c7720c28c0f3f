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

namespace results {

// The values of the check boxes Check1(0)..Check1(6), indexed as the array on the screen. A
// section is written when its box holds 1 (ticked), and left out for any other value.
using ReportSections = std::array<int, 7>;

// The states in which the report screen opens: general information, responses, errors and
// weights ticked; input patterns, desired outputs and SSE history not.
ReportSections DefaultReportSections();

// The locale's short date.
QString ReportDateText(const QDate& date, const QLocale& locale = QLocale());
// The locale's time of day with seconds, without a time zone.
QString ReportTimeText(const QTime& time, const QLocale& locale = QLocale());

// The whole report, 8-bit text in the system's code page. Presents every pattern again with
// ComputeResponse, which reads the pattern tables of the program's one state record, so pass
// mnemra::State(); afterwards the unit arrays hold the last pattern presented. Throws
// mnemra::RunFailure when a response overflows.
QByteArray BuildResultsReport(mnemra::PublicStuff& state, const ReportSections& sections, const QDate& date,
                              const QTime& time, const QLocale& locale = QLocale());

} // namespace results
