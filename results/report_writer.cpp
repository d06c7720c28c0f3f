/*
 * Words the engine's report for the student's locale and reads it from a network record. A
 * RecordNetwork copies the names and SSE history out of the state and wraps them in the engine's
 * network view. ReportSteps and the building overload both go through it, so their step counts
 * agree. The state-writing overload presents on the state's own unit arrays with an empty progress
 * callback and dereferences the result.
 */
#include "report_writer.h"

#include "number_text.h"
#include "sse_history.h"

#include <QCoreApplication>

#include <vector>

namespace results {

namespace {

// Drops the time-zone field ('t', outside quoted text) from a time format.
QString WithoutZone(const QString& format) {
    // A quote mark toggles the quoted flag but is still copied, so literal text such as 'at' keeps
    // its quotes and its t. For example, "HH:mm:ss t" gives "HH:mm:ss ", which is trimmed to
    // "HH:mm:ss".
    QString out;
    bool quoted = false;
    for (QChar c : format) {
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (!quoted && c == QLatin1Char('t')) continue;
        out += c;
    }
    return out.trimmed();
}

// The same quote rule holds here: an s inside quotes is literal text. So "h:mm AP" yields false,
// and ReportTimeText falls back to hh:mm:ss.
bool HasSeconds(const QString& format) {
    bool quoted = false;
    for (QChar c : format) {
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (!quoted && c == QLatin1Char('s')) return true;
    }
    return false;
}

// The network of a record, as the report reads it. Names pass through QString as the report
// always wrote them, so bytes that are no UTF-8 come out as they did.
struct RecordNetwork {
    // Members initialize in declaration order, so fileName, rule and history exist before network
    // is built from them; keep network declared last.
    explicit RecordNetwork(const mnemra::PublicStuff& s)
        : fileName(QString::fromStdString(s.TrainingFileName).toStdString()),
          rule(QString::fromStdString(s.LearningRule).toStdString()), history([&s] {
              // The history view is copied into a vector the record owns.
              const mnemra::SseHistory view(s);
              return std::vector<mnemra::SsePoint>(view.begin(), view.end());
          }()),
          network{fileName,         rule,          s.LearningRate,
                  s.EpochCount,     s.TotalSSE,    s.NumInputUnits,
                  s.NumOutputUnits, s.NumPatterns, s.InputPatterns,
                  s.DesiredOutputs, s.Connections, history} {}

    std::string fileName, rule;
    std::vector<mnemra::SsePoint> history;
    text::ReportNetwork network;
};

} // namespace

text::ReportPhrases ReportPhrasesInLanguage() {
    return text::ReportPhrasesIn(
        [](const char* source) { return QCoreApplication::translate("Report", source).toStdString(); });
}

text::ReportWording ReportWordingOf(const QDate& date, const QTime& time, const QLocale& locale) {
    return {ReportPhrasesInLanguage(), ReportDateText(date, locale).toStdString(),
            ReportTimeText(time, locale).toStdString(), shell::NumberMarksOf(locale)};
}

QString ReportDateText(const QDate& date, const QLocale& locale) {
    return locale.toString(date, QLocale::ShortFormat);
}

QString ReportTimeText(const QTime& time, const QLocale& locale) {
    QString format = WithoutZone(locale.timeFormat(QLocale::LongFormat));
    if (!HasSeconds(format)) format = QStringLiteral("hh:mm:ss");
    return locale.toString(time, format);
}

QByteArray BuildResultsReport(mnemra::PublicStuff& s, const ReportSections& sections, const QDate& date,
                              const QTime& time, const QLocale& locale) {
    return *BuildResultsReport(s, s.InputUnits, s.OutputUnits, sections, date, time, locale, {});
}

// Builds a whole record, history copy included, only to count steps.
qint64 ReportSteps(const mnemra::PublicStuff& s, const ReportSections& sections) {
    return text::ReportSteps(RecordNetwork(s).network, sections);
}

std::optional<QByteArray> BuildResultsReport(const mnemra::PublicStuff& s, mnemra::UnitArray& inputUnits,
                                             mnemra::UnitArray& outputUnits, const ReportSections& sections,
                                             const QDate& date, const QTime& time, const QLocale& locale,
                                             const ReportProgress& progress) {
    const RecordNetwork record(s);
    // Qt's 8-bit local text is UTF-8 on every system the program runs on, as the engine's is.
    const auto bytes = text::BuildReport(record.network, inputUnits, outputUnits, sections,
                                         ReportWordingOf(date, time, locale), progress);
    // Nothing when the progress callback asked the engine to stop.
    if (!bytes) return std::nullopt;
    return QByteArray::fromStdString(*bytes);
}

} // namespace results
