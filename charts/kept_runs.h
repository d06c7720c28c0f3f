// Runs kept beside the current one on the SSE chart, so that a lesson compares learning rules
// and rates on one picture instead of on paper. The store lives as long as the program and is
// no part of the network state: it keeps copies of histories, never the memory itself. Widget
// free: the chart screen and the batch mode's comparison both build on it.
#pragma once

#include "history_text.h"
#include "network_state.h"
#include "sse_history.h"

#include <QByteArray>
#include <QColor>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace charts {

// The sizes a run was trained on: its SSE is comparable with another run's only when they match.
struct ProblemSizes {
    std::int32_t inputs = 0, outputs = 0, patterns = 0;
    bool operator==(const ProblemSizes&) const = default;
};
ProblemSizes SizesOf(const mnemra::PublicStuff& state);

struct KeptRun {
    QString label;
    std::vector<mnemra::SsePoint> points; // the history's points, exactly as stored
    // The epoch in which the run overflowed, when it did.
    std::optional<std::int32_t> divergedAt;
    ProblemSizes sizes;
};

// The settings a run was made with, as its label starts: "Delta 0.1".
QString RunSettingsText(const std::string& rule, double rate, const QLocale& locale = QLocale());

// The words of a run's label in the student's language, as the chart screen says them.
text::KeptRunWords KeptRunWordsInLanguage();
// The same words untranslated, for files that are English in every language (batch mode's
// --compare).
text::KeptRunWords KeptRunWordsInEnglish();

// A run's label from its settings: "Delta 0.1, 200 epochs", or "Delta 0.1, diverged at epoch 7"
// for a run that overflowed in that epoch.
QString KeptRunLabel(const std::string& rule, double rate, std::int32_t epochs,
                     std::optional<std::int32_t> divergedAt, const QLocale& locale = QLocale(),
                     const text::KeptRunWords& words = KeptRunWordsInLanguage());

// The state's history and settings as a run to keep; divergedAt as the run that made it ended.
KeptRun RunOf(const mnemra::PublicStuff& state, std::optional<std::int32_t> divergedAt,
              const QLocale& locale = QLocale(), const text::KeptRunWords& words = KeptRunWordsInLanguage());

// The colour of kept run n (from 0): the Okabe-Ito palette less its black, which students with
// any common colour blindness tell apart, against the current run's grey bars.
QColor KeptRunColour(int index);

// The sentence under the chart's legend.
QString ZeroWeightsNote();

class KeptRunStore {
public:
    static constexpr int MaxRuns = 8;

    // The one store of the program.
    static KeptRunStore& instance();

    const std::vector<KeptRun>& runs() const { return runs_; }
    int size() const { return static_cast<int>(runs_.size()); }
    bool full() const { return size() >= MaxRuns; }

    // Keeps a run as the last one; refused (false) when the store is full or the run holds no
    // point. A label of blanks only is the run's own label again.
    bool keep(KeptRun run);
    // The index (from 0) of a kept run of the same points, the same end and the same sizes as
    // run, whatever its label: the same line on the chart. -1 for none.
    int find(const KeptRun& run) const;
    // Run index (from 0); false for no such run.
    bool remove(int index);
    bool rename(int index, const QString& label);
    // A point added to the end of run index (from 0); false for no such run.
    bool extend(int index, mnemra::SsePoint point);
    void clear() { runs_.clear(); }

    // A new problem: kept runs of other sizes cannot be compared with its runs and go. Returns
    // how many went.
    int dropUnlike(const ProblemSizes& sizes);

private:
    std::vector<KeptRun> runs_;
};

// "2 kept runs were dropped: the new problem has other sizes." (empty for none).
QString DroppedRunsNote(int dropped, const QLocale& locale = QLocale());

// Where a run's epoch stands on the chart's row axis, whose rows (0, 1, ...) are the current
// run's history points at rowEpochs (ascending): between two rows in proportion, beyond the
// ends at the spacing of the nearest two rows (one row an epoch when there is a single row, and
// the epoch itself when there is none).
double EpochPosition(const std::vector<double>& rowEpochs, double epoch);

// Every run in one long CSV: the header "run,label,epoch,sse", then one line per point of each
// run in turn, runs numbered from 1 in the order given. Labels are quoted as CSV quotes a text
// (their commas and quotes kept), numbers are the shortest texts that read back to the same
// doubles, whatever the regional settings; LF line ends.
QByteArray LongSseCsv(const std::vector<KeptRun>& runs);

} // namespace charts
