// The SSE history written out as text, without any chart: the CSV that Save Data and the batch
// mode write, and the sentence that says the history stopped before the run did. The text is
// the engine's (text/history_text.h); here it is read from the record and worded.
#pragma once

#include "network_state.h"
#include "sse_history.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

namespace charts {

// The history as CSV: the header "epoch,sse", then one line "epoch,sse" per stored point,
// LF line ends. Each number is the shortest text that reads back to the same double (in the C
// locale, whatever the regional settings), so a spreadsheet or a script gets the exact values.
QByteArray SseHistoryCsv(const mnemra::PublicStuff& state);

// "The history holds the first 2000 printouts; epochs after N are not charted." when the
// history stopped at its last point while the run went on (N: that point's epoch, in locale's
// digits), else an empty text.
QString HistoryLimitNote(const mnemra::SseHistory& history, const QLocale& locale = QLocale());

} // namespace charts
