/*
 * Turns a state's SSE history into CSV bytes and into a translated note when the history stopped
 * early; both copy points from the record and leave the wording to the engine's text functions.
 */
#include "sse_history_text.h"

#include "history_text.h"

#include <QCoreApplication>

#include <vector>

namespace charts {

QByteArray SseHistoryCsv(const mnemra::PublicStuff& state) {
    const mnemra::SseHistory history(state);
    const std::vector<mnemra::SsePoint> points(history.begin(), history.end());
    return QByteArray::fromStdString(text::SseHistoryCsv(points));
}

QString HistoryLimitNote(const mnemra::SseHistory& history, const QLocale& /*locale*/) {
    // A history that was not truncated gives an empty text; otherwise the note names the epoch of
    // the last stored point.
    if (!history.Truncated()) return QString();
    const QString sentence = QCoreApplication::translate(
        "PlotSSEdata", "The history holds the first %1 printouts; epochs after %2 are not charted.");
    return QString::fromStdString(text::HistoryLimitNote(true, history.back().epoch, sentence.toStdString()));
}

} // namespace charts
