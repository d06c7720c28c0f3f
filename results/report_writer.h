// The results report: the plain-text record of a training run that the student saves from
// the report screen. The bytes are the engine's (text/report_text.h), built by one pure function
// so that tests can compare them with expected files; here the report is worded in the student's
// language and read from the record. The screen only reads the clock and its check boxes and
// saves the bytes (shell::SaveFile).
#pragma once

#include "network_state.h"
#include "report_text.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include <array>
#include <functional>
#include <optional>

namespace results {

// The check boxes' values, the boxes the screen opens with and the sections' short names.
using text::DefaultReportSections;
using text::ReportSectionNames;
using text::ReportSections;

// The report's phrases in the student's language: the one place they are worded.
text::ReportPhrases ReportPhrasesInLanguage();
// Those phrases with the date, the time and the number marks as the locale writes them.
text::ReportWording ReportWordingOf(const QDate& date, const QTime& time, const QLocale& locale = QLocale());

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
using ReportProgress = text::ReportProgress;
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
