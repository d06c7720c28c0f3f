/*
 * Turns a network state's SSE history into a labelled run with its problem sizes, and keeps such
 * runs in one program-wide store of at most eight. The store refuses empty runs, matches runs by
 * their points, end and sizes rather than their labels, grows a run point by point, and drops runs
 * whose sizes differ from a new problem's. EpochPosition places a run's epochs on the current
 * run's row axis, and LongSseCsv writes every run into one CSV through the text helpers.
 */
#include "kept_runs.h"

#include "history_text.h"
#include "number_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>

namespace charts {

ProblemSizes SizesOf(const mnemra::PublicStuff& s) {
    return {s.NumInputUnits, s.NumOutputUnits, s.NumPatterns};
}

QString RunSettingsText(const std::string& rule, double rate, const QLocale& locale) {
    return QString::fromStdString(text::RunSettingsText(rule, rate, shell::NumberMarksOf(locale)));
}

// The label's words are the engine's (history_text.cpp); the chart screen and the web page look
// them up under the chart screen's context.
text::KeptRunWords KeptRunWordsInLanguage() {
    // Each source phrase is looked up under the chart screen's translation context, so the label
    // reads in the same language as that screen.
    return text::KeptRunWordsIn(
        [](const char* source) { return QCoreApplication::translate("PlotSSEdata", source).toStdString(); });
}

text::KeptRunWords KeptRunWordsInEnglish() {
    // Gives no lookup, so the words stay as the engine supplies them.
    return text::KeptRunWordsIn({});
}

QString KeptRunLabel(const std::string& rule, double rate, std::int32_t epochs,
                     std::optional<std::int32_t> divergedAt, const QLocale& locale,
                     const text::KeptRunWords& words) {
    return QString::fromStdString(
        text::KeptRunLabel(rule, rate, epochs, divergedAt, shell::NumberMarksOf(locale), words));
}

KeptRun RunOf(const mnemra::PublicStuff& s, std::optional<std::int32_t> divergedAt, const QLocale& locale,
              const text::KeptRunWords& words) {
    KeptRun run;
    run.label = KeptRunLabel(s.LearningRule, s.LearningRate, s.EpochCount, divergedAt, locale, words);
    // Every stored point is copied, non-finite SSE values included, so the kept run holds the same
    // points as the history.
    const mnemra::SseHistory history(s);
    run.points.assign(history.begin(), history.end());
    run.divergedAt = divergedAt;
    run.sizes = SizesOf(s);
    return run;
}

QColor KeptRunColour(int index) {
    // Orange, sky blue, bluish green, yellow, blue, vermilion, reddish purple; the eighth run
    // takes a dark grey, which reads apart from the bars' light grey.
    static const QColor palette[KeptRunStore::MaxRuns] = {
        QColor(230, 159, 0), QColor(86, 180, 233), QColor(0, 158, 115),   QColor(240, 228, 66),
        QColor(0, 114, 178), QColor(213, 94, 0),   QColor(204, 121, 167), QColor(64, 64, 64)};
    // The double modulo keeps every index in range, negatives included: index -1 gives ((-1 % 8) +
    // 8) % 8 = 7, the last colour, and index 9 gives 1.
    const int n = ((index % KeptRunStore::MaxRuns) + KeptRunStore::MaxRuns) % KeptRunStore::MaxRuns;
    return palette[n];
}

QString ZeroWeightsNote() {
    return QCoreApplication::translate(
        "PlotSSEdata", "Every run that starts a new network starts from zero weights: the runs differ "
                       "only by their settings.");
}

KeptRunStore& KeptRunStore::instance() {
    // Built on the first call and kept until the program ends.
    static KeptRunStore store;
    return store;
}

bool KeptRunStore::keep(KeptRun run) {
    // A full store or a run without points is refused before the run is moved in.
    if (full() || run.points.empty()) return false;
    runs_.push_back(std::move(run));
    return true;
}

int KeptRunStore::find(const KeptRun& run) const {
    const auto samePoints = [](const std::vector<mnemra::SsePoint>& a,
                               const std::vector<mnemra::SsePoint>& b) {
        // The four-iterator form also compares lengths, so a run that is only the start of another
        // counts as a different line.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const auto& p, const auto& q) { return p.epoch == q.epoch && p.sse == q.sse; });
    };
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        const KeptRun& kept = runs_[i];
        // The label takes no part, so a renamed run is still found.
        if (kept.divergedAt == run.divergedAt && kept.sizes == run.sizes &&
            samePoints(kept.points, run.points))
            return static_cast<int>(i);
    }
    return -1;
}

bool KeptRunStore::extend(int index, mnemra::SsePoint point) {
    // Out-of-range indices, negative ones included, leave the store unchanged.
    if (index < 0 || index >= size()) return false;
    runs_[static_cast<std::size_t>(index)].points.push_back(point);
    return true;
}

bool KeptRunStore::remove(int index) {
    if (index < 0 || index >= size()) return false;
    runs_.erase(runs_.begin() + index);
    return true;
}

bool KeptRunStore::rename(int index, const QString& label) {
    if (index < 0 || index >= size()) return false;
    // A label of blanks only keeps the old label but still reports success; any other label is
    // stored trimmed.
    if (!label.trimmed().isEmpty()) runs_[static_cast<std::size_t>(index)].label = label.trimmed();
    return true;
}

int KeptRunStore::dropUnlike(const ProblemSizes& sizes) {
    const auto before = runs_.size();
    // All three sizes must match under the defaulted ==, or the run is removed.
    std::erase_if(runs_, [&](const KeptRun& run) { return !(run.sizes == sizes); });
    return static_cast<int>(before - runs_.size());
}

QString DroppedRunsNote(int dropped, const QLocale& locale) {
    // Zero or a negative count gives an empty note.
    if (dropped <= 0) return {};
    if (dropped == 1)
        return QCoreApplication::translate("PlotSSEdata",
                                           "1 kept run was dropped: the new problem has other sizes.");
    return QCoreApplication::translate("PlotSSEdata",
                                       "%1 kept runs were dropped: the new problem has other sizes.")
        .arg(shell::PlainInteger(dropped, locale));
}

double EpochPosition(const std::vector<double>& rows, double epoch) {
    const std::size_t n = rows.size();
    if (n == 0) return epoch;
    // With one row, one row stands for one epoch: rows {5} and epoch 8 give 3.
    if (n == 1) return epoch - rows[0];
    // The segment whose ends enclose the epoch, or the first or last one beyond the ends.
    std::size_t right =
        static_cast<std::size_t>(std::upper_bound(rows.begin(), rows.end(), epoch) - rows.begin());
    // Example: rows {0, 10, 20} and epoch 25 give upper_bound 3, clamped to 2, so left is 1 and
    // the result is 1 + (25 - 10) / 10 = 2.5; epoch -10 clamps to segment 0 and gives -1.
    right = std::clamp<std::size_t>(right, 1, n - 1);
    const std::size_t left = right - 1;
    const double span = rows[right] - rows[left];
    // Two neighbouring rows with the same epoch give no span to divide by, so the epoch sits on
    // the left row.
    if (!(span > 0)) return static_cast<double>(left);
    return static_cast<double>(left) + (epoch - rows[left]) / span;
}

QByteArray LongSseCsv(const std::vector<KeptRun>& runs) {
    std::vector<std::string> labels;
    for (const KeptRun& run : runs)
        labels.push_back(run.label.toStdString());
    // Label r is paired with run r's points in the given order, which sets the run numbers in the
    // CSV.
    std::vector<text::CsvRun> csvRuns;
    for (std::size_t r = 0; r < runs.size(); ++r)
        csvRuns.push_back({labels[r], runs[r].points});
    return QByteArray::fromStdString(text::LongSseCsv(csvRuns));
}

} // namespace charts
