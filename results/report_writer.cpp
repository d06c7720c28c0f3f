#include "report_writer.h"

#include "memory.h"
#include "number_text.h"
#include "sse_history.h"

#include <QCoreApplication>

namespace results {

using mnemra::Count16;
using shell::PlainInteger;
using shell::SignedTwoDecimal;

namespace {

const QString DoubleRule = QStringLiteral("=============================================");
const QString SingleRule = QStringLiteral("---------------");
// The report appends a CR to a line and the line writer ends it with CR LF.
const QString LineEnd = QStringLiteral("\r\r\n");
// Only the rows of the SSE history end with the line writer's CR LF alone.
const QString HistoryRowEnd = QStringLiteral("\r\n");
const QChar Tab = QLatin1Char('\t');

class ReportText {
public:
    void Line(const QString& text) { text_ += text + LineEnd; }
    // One value piece of a table row: the value and its own trailing TAB.
    void Piece(const QString& text) { text_ += text + Tab; }
    void EndRow() { text_ += LineEnd; }
    void Raw(const QString& text) { text_ += text; }
    const QString& text() const { return text_; }

private:
    QString text_;
};

// Drops the time-zone field ('t', outside quoted text) from a time format.
QString WithoutZone(const QString& format) {
    QString out;
    bool quoted = false;
    for (QChar c : format) {
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (!quoted && c == QLatin1Char('t')) continue;
        out += c;
    }
    return out.trimmed();
}

bool HasSeconds(const QString& format) {
    bool quoted = false;
    for (QChar c : format) {
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (!quoted && c == QLatin1Char('s')) return true;
    }
    return false;
}

} // namespace

ReportSections DefaultReportSections() {
    return {0, 1, 1, 1, 1, 0, 0};
}

const std::array<const char*, 7>& ReportSectionNames() {
    static const std::array<const char*, 7> names = {"inputs",  "general", "responses", "errors",
                                                     "weights", "outputs", "history"};
    return names;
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

namespace {

// Steps count numbers written; a presented pattern's row adds its sums, at about this many
// multiply-adds for the cost of writing one number.
constexpr qint64 SumsPerNumber = 1000;

qint64 PresentedRowSteps(qint64 inputs, qint64 outputs) {
    return outputs + inputs * outputs / SumsPerNumber;
}

} // namespace

qint64 ReportSteps(const mnemra::PublicStuff& s, const ReportSections& sections) {
    auto ticked = [&sections](int box) { return sections[static_cast<std::size_t>(box)] == 1 ? 1 : 0; };
    const qint64 patterns = std::max(0, s.NumPatterns);
    const qint64 inputs = std::max(0, s.NumInputUnits);
    const qint64 outputs = std::max(0, s.NumOutputUnits);
    const qint64 points = mnemra::SseHistory(s).size();
    return (ticked(2) + ticked(3)) * patterns * PresentedRowSteps(inputs, outputs) +
           ticked(4) * inputs * outputs + ticked(0) * patterns * inputs + ticked(5) * patterns * outputs +
           ticked(6) * points;
}

std::optional<QByteArray> BuildResultsReport(const mnemra::PublicStuff& s, mnemra::UnitArray& inputUnits,
                                             mnemra::UnitArray& outputUnits, const ReportSections& sections,
                                             const QDate& date, const QTime& time, const QLocale& locale,
                                             const ReportProgress& progress) {
    auto ticked = [&sections](int box) { return sections[static_cast<std::size_t>(box)] == 1; };
    const std::int16_t patterns = Count16(s.NumPatterns);
    const std::int16_t inputs = Count16(s.NumInputUnits);
    const std::int16_t outputs = Count16(s.NumOutputUnits);
    // Presenting a pattern reads the connections and writes only the units.
    auto& connections = const_cast<mnemra::ConnectionTable&>(s.Connections);
    const mnemra::Problem problem = mnemra::ProblemOf(s);
    // Pattern numbers run in an int: an int16_t counter could never pass the largest count.
    auto present = [&, inputs, outputs](int p) {
        mnemra::ComputeResponse(problem, connections, inputUnits, outputUnits, Count16(p), inputs, outputs);
    };
    auto outputUnit = [&outputUnits](int k) -> const mnemra::UnitRecord& {
        return outputUnits[static_cast<std::size_t>(k)];
    };
    auto patternRow = [&locale](ReportText& r, int p) {
        //: begins a row of the report's tables; the pattern's number follows
        r.Piece(QCoreApplication::translate("Report", "Pattern ") + PlainInteger(p, locale));
    };
    // Told once a row, in the steps ReportSteps counts; false asks to stop.
    qint64 done = 0;
    auto step = [&progress, &done](qint64 steps) {
        done += steps;
        return !progress || progress(done);
    };
    const qint64 presentSteps = PresentedRowSteps(std::max<int>(inputs, 0), std::max<int>(outputs, 0));

    ReportText r;
    r.Line(QCoreApplication::translate("Report", "Distributed Associative Memory Program"));
    r.Line(DoubleRule);
    r.Line(QString());
    r.Line(QCoreApplication::translate("Report", "Results Of Training With File: ") +
           QString::fromStdString(s.TrainingFileName));
    r.Line(QCoreApplication::translate("Report", "Date Of Analysis: ") + ReportDateText(date, locale));
    r.Line(QCoreApplication::translate("Report", "Time Of Analysis: ") + ReportTimeText(time, locale));
    r.Line(DoubleRule);

    if (ticked(1)) {
        r.Line(QCoreApplication::translate("Report", "Learning rule: ") +
               QString::fromStdString(s.LearningRule));
        r.Line(QCoreApplication::translate("Report", "Learning rate: ") +
               shell::GeneralNumber(s.LearningRate, locale));
        r.Line(QCoreApplication::translate("Report", "Training completed after ") +
               PlainInteger(s.EpochCount, locale) + QCoreApplication::translate("Report", " epochs"));
        r.Line(DoubleRule);
    }
    if (ticked(2)) {
        r.Line(QCoreApplication::translate("Report", "Network Responses To Each Input Pattern:"));
        r.Line(SingleRule);
        for (int p = 1; p <= patterns; ++p) {
            patternRow(r, p);
            present(p);
            for (int k = 1; k <= outputs; ++k)
                r.Piece(SignedTwoDecimal(outputUnit(k).Activity, locale));
            r.EndRow();
            if (!step(presentSteps)) return std::nullopt;
        }
        r.Line(DoubleRule);
    }
    if (ticked(3)) {
        r.Line(QCoreApplication::translate("Report", "After training, sum of squared error was: ") +
               shell::GeneralNumber(s.TotalSSE, locale));
        r.Line(QCoreApplication::translate("Report", "Network Response Errors To Each Input Pattern:"));
        r.Line(SingleRule);
        for (int p = 1; p <= patterns; ++p) {
            patternRow(r, p);
            present(p);
            for (int k = 1; k <= outputs; ++k)
                r.Piece(SignedTwoDecimal(outputUnit(k).Error, locale));
            r.EndRow();
            if (!step(presentSteps)) return std::nullopt;
        }
        r.Line(DoubleRule);
    }
    if (ticked(4)) {
        r.Line(QCoreApplication::translate(
            "Report", "Connection weights from input units (rows) to output units (columns):"));
        r.Line(SingleRule);
        r.Raw(Tab);
        for (int k = 1; k <= outputs; ++k)
            //: a column heading of the weight table: the output unit's number follows; keep it short
            r.Piece(QCoreApplication::translate("Report", "Out ") + PlainInteger(k, locale));
        r.EndRow();
        for (int i = 1; i <= inputs; ++i) {
            //: a row heading of the weight table: the input unit's number follows; keep it short
            r.Piece(QCoreApplication::translate("Report", "INP ") + PlainInteger(i, locale));
            for (int k = 1; k <= outputs; ++k)
                r.Piece(SignedTwoDecimal(s.Connections(k, i).Weight, locale));
            r.EndRow();
            if (!step(outputs)) return std::nullopt;
        }
        r.Line(DoubleRule);
    }
    if (ticked(0)) {
        r.Line(QCoreApplication::translate("Report", "The set of input patterns was:"));
        r.Line(SingleRule);
        for (int p = 1; p <= patterns; ++p) {
            patternRow(r, p);
            for (int i = 1; i <= inputs; ++i)
                r.Piece(SignedTwoDecimal(s.InputPatterns(i, p), locale));
            r.EndRow();
            if (!step(inputs)) return std::nullopt;
        }
        r.Line(DoubleRule);
    }
    if (ticked(5)) {
        r.Line(QCoreApplication::translate("Report", "The set of desired outputs was:"));
        r.Line(SingleRule);
        for (int p = 1; p <= patterns; ++p) {
            patternRow(r, p);
            for (int k = 1; k <= outputs; ++k)
                r.Piece(SignedTwoDecimal(s.DesiredOutputs(k, p), locale));
            r.EndRow();
            if (!step(outputs)) return std::nullopt;
        }
        r.Line(DoubleRule);
    }
    if (ticked(6)) {
        r.Line(QCoreApplication::translate("Report", "Network SSE as a function of sweeps of training was:"));
        r.Line(SingleRule);
        r.Line(QCoreApplication::translate("Report", "Sweeps") + Tab +
               QCoreApplication::translate("Report", "Network SSE"));
        for (const mnemra::SsePoint point : mnemra::SseHistory(s)) {
            r.Raw(shell::StandardNumber(point.epoch, locale) + Tab +
                  shell::ScientificNumber(point.sse, locale) + HistoryRowEnd);
            if (!step(1)) return std::nullopt;
        }
        r.Line(DoubleRule);
    }
    return r.text().toLocal8Bit();
}

} // namespace results
