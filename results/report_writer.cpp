#include "report_writer.h"

#include "memory.h"
#include "number_text.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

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

QString ErrnoText(int number) {
    return QString::fromLocal8Bit(std::strerror(number));
}

// Why a file cannot be written at path, found from the path itself where Qt's own message
// would only say that the file could not be opened. Empty when nothing is wrong with the path.
QString DiagnosePath(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return QStringLiteral("A directory of that name exists");
        return {};
    }
    const QString dir = QFileInfo(path).absolutePath();
    if (::stat(QFile::encodeName(dir).constData(), &info) != 0) {
        const int error = errno;
        return error == ENOENT ? QStringLiteral("No such directory") : ErrnoText(error);
    }
    if (!S_ISDIR(info.st_mode)) return ErrnoText(ENOTDIR);
    return {};
}

// The system's words for errno when a call left one, else Qt's message.
QString SystemReason(int error, const QString& qtMessage) {
    return error != 0 ? ErrnoText(error) : qtMessage;
}

// Qt refuses a file or directory it may not write to in words of its own; the system's are
// plainer ("Permission denied", "Read-only file system").
QString OpenFailure(const QString& path, const QString& qtMessage) {
    const QByteArray file = QFile::encodeName(path);
    if (::access(file.constData(), F_OK) == 0 && ::access(file.constData(), W_OK) != 0)
        return ErrnoText(errno);
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::access(dir.constData(), W_OK) != 0) return ErrnoText(errno);
    return qtMessage;
}

} // namespace

ReportSections DefaultReportSections() {
    return {0, 1, 1, 1, 1, 0, 0};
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
    auto ticked = [&sections](int box) { return sections[static_cast<std::size_t>(box)] == 1; };
    const std::int16_t patterns = Count16(s.NumPatterns);
    const std::int16_t inputs = Count16(s.NumInputUnits);
    const std::int16_t outputs = Count16(s.NumOutputUnits);
    auto present = [&s, inputs, outputs](std::int16_t p) {
        mnemra::ComputeResponse(s.Connections, s.InputUnits, s.OutputUnits, p, inputs, outputs);
    };
    auto outputUnit = [&s](int k) -> const mnemra::UnitRecord& {
        return s.OutputUnits[static_cast<std::size_t>(k)];
    };
    auto patternRow = [&locale](ReportText& r, int p) {
        r.Piece(QStringLiteral("Pattern ") + PlainInteger(p, locale));
    };

    ReportText r;
    r.Line(QStringLiteral("Distributed Associative Memory Program"));
    r.Line(DoubleRule);
    r.Line(QString());
    r.Line(QStringLiteral("Results Of Training With File: ") + QString::fromStdString(s.TrainingFileName));
    r.Line(QStringLiteral("Date Of Analysis: ") + ReportDateText(date, locale));
    r.Line(QStringLiteral("Time Of Analysis: ") + ReportTimeText(time, locale));
    r.Line(DoubleRule);

    if (ticked(1)) {
        r.Line(QStringLiteral("Learning rule: ") + QString::fromStdString(s.LearningRule));
        r.Line(QStringLiteral("Learning rate: ") + shell::GeneralNumber(s.LearningRate, locale));
        r.Line(QStringLiteral("Training completed after ") + PlainInteger(s.EpochCount, locale) +
               QStringLiteral(" epochs"));
        r.Line(DoubleRule);
    }
    if (ticked(2)) {
        r.Line(QStringLiteral("Network Responses To Each Input Pattern:"));
        r.Line(SingleRule);
        for (std::int16_t p = 1; p <= patterns; ++p) {
            patternRow(r, p);
            present(p);
            for (int k = 1; k <= outputs; ++k)
                r.Piece(SignedTwoDecimal(outputUnit(k).Activity, locale));
            r.EndRow();
        }
        r.Line(DoubleRule);
    }
    if (ticked(3)) {
        r.Line(QStringLiteral("After training, sum of squared error was: ") +
               shell::GeneralNumber(s.TotalSSE, locale));
        r.Line(QStringLiteral("Network Response Errors To Each Input Pattern:"));
        r.Line(SingleRule);
        for (std::int16_t p = 1; p <= patterns; ++p) {
            patternRow(r, p);
            present(p);
            for (int k = 1; k <= outputs; ++k)
                r.Piece(SignedTwoDecimal(outputUnit(k).Error, locale));
            r.EndRow();
        }
        r.Line(DoubleRule);
    }
    if (ticked(4)) {
        r.Line(QStringLiteral("Connection weights from input units (rows) to output units (columns):"));
        r.Line(SingleRule);
        r.Raw(Tab);
        for (int k = 1; k <= outputs; ++k)
            r.Piece(QStringLiteral("Out ") + PlainInteger(k, locale));
        r.EndRow();
        for (int i = 1; i <= inputs; ++i) {
            r.Piece(QStringLiteral("INP ") + PlainInteger(i, locale));
            for (int k = 1; k <= outputs; ++k)
                r.Piece(SignedTwoDecimal(s.Connections(k, i).Weight, locale));
            r.EndRow();
        }
        r.Line(DoubleRule);
    }
    if (ticked(0)) {
        r.Line(QStringLiteral("The set of input patterns was:"));
        r.Line(SingleRule);
        for (int p = 1; p <= patterns; ++p) {
            patternRow(r, p);
            for (int i = 1; i <= inputs; ++i)
                r.Piece(SignedTwoDecimal(s.InputPatterns(i, p), locale));
            r.EndRow();
        }
        r.Line(DoubleRule);
    }
    if (ticked(5)) {
        r.Line(QStringLiteral("The set of desired outputs was:"));
        r.Line(SingleRule);
        for (int p = 1; p <= patterns; ++p) {
            patternRow(r, p);
            for (int k = 1; k <= outputs; ++k)
                r.Piece(SignedTwoDecimal(s.DesiredOutputs(k, p), locale));
            r.EndRow();
        }
        r.Line(DoubleRule);
    }
    if (ticked(6)) {
        r.Line(QStringLiteral("Network SSE as a function of sweeps of training was:"));
        r.Line(SingleRule);
        r.Line(QStringLiteral("Sweeps") + Tab + QStringLiteral("Network SSE"));
        const int points = std::min<int>(s.SSEPointCount, s.SSEHistory.Upper1());
        for (int n = 1; n <= points; ++n) {
            r.Raw(shell::StandardNumber(s.SSEHistory(n, 1), locale) + Tab +
                  shell::ScientificNumber(s.SSEHistory(n, 2), locale) + HistoryRowEnd);
        }
        r.Line(DoubleRule);
    }
    return r.text().toLocal8Bit();
}

std::optional<QString> SaveReportFile(const QString& path, const QByteArray& bytes) {
    const QString diagnosed = DiagnosePath(path);
    if (!diagnosed.isEmpty()) return diagnosed;
    QSaveFile file(path);
    // Never fall back to writing the file in place: that would destroy it on a failure.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that a failing write is seen here rather than lost in a final flush
    // that the commit does not check.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return OpenFailure(path, file.errorString());
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const QString reason = SystemReason(errno, file.errorString());
        file.cancelWriting();
        return reason;
    }
    // A file system that allocates late reports a full disk only here.
    if (::fsync(file.handle()) != 0) {
        const QString reason = ErrnoText(errno);
        file.cancelWriting();
        return reason;
    }
    errno = 0;
    if (!file.commit()) return SystemReason(errno, file.errorString());
    return std::nullopt;
}

} // namespace results
