// The report screen's report of a network of any size: built on a thread of its own while the
// windows keep painting and a progress dialog shows how far it got, from the memory held
// unchanged meanwhile.
#pragma once

#include "report_writer.h"

#include <optional>

class QWidget;

namespace results {

// BuildResultsReport's bytes, and like it leaves the state's units holding the last pattern
// presented; throws what it throws. Nothing when the student cancelled.
std::optional<QByteArray> BuildResultsReportShowingProgress(QWidget* parent, mnemra::PublicStuff& state,
                                                            const ReportSections& sections, const QDate& date,
                                                            const QTime& time);

} // namespace results
