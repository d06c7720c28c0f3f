#include "sse_history_text.h"

#include "number_text.h"
#include "shortest_double.h"

#include <QCoreApplication>

#include <cmath>

namespace results {

namespace {

// The shortest text that reads back to the same double, whatever the locale.
void AppendNumber(QByteArray& out, double value) {
    const std::string text = mnemra::ShortestDouble(value);
    out.append(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QByteArray SseHistoryCsv(const mnemra::PublicStuff& state) {
    QByteArray csv("epoch,sse\n");
    const mnemra::SseHistory history(state);
    csv.reserve(csv.size() + history.size() * 32);
    for (const mnemra::SsePoint point : history) {
        AppendNumber(csv, point.epoch);
        csv.append(',');
        AppendNumber(csv, point.sse);
        csv.append('\n');
    }
    return csv;
}

QString HistoryLimitNote(const mnemra::SseHistory& history, const QLocale& locale) {
    if (!history.Truncated()) return QString();
    // Epochs are whole counts; the table keeps them as doubles.
    const auto last = static_cast<long long>(std::llround(history.back().epoch));
    return QCoreApplication::translate(
               "PlotSSEdata", "The history holds the first %1 printouts; epochs after %2 are not charted.")
        .arg(shell::PlainInteger(mnemra::MaxHistoryPoints, locale), shell::PlainInteger(last, locale));
}

} // namespace results
