#include "report_writer.h"

#include "memory.h"
#include "number_text.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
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

// What kind of thing, other than a regular file, a name leads to.
QString KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return QStringLiteral("a directory");
    if (S_ISFIFO(mode)) return QStringLiteral("a FIFO (named pipe)");
    if (S_ISSOCK(mode)) return QStringLiteral("a socket");
    if (S_ISCHR(mode)) return QStringLiteral("a character device");
    if (S_ISBLK(mode)) return QStringLiteral("a block device");
    return QStringLiteral("a special file");
}

// Where a report named path really goes: the name itself, or the end of the chain of symbolic
// links it starts. Links are followed by hand, so that a link whose end does not exist yet
// (dangling) still names the file the report would create.
struct ReportTarget {
    QByteArray file;    // the name that is replaced or created
    bool taken = false; // path names something: a file, or a link, even a dangling one
    QString problem;    // why nothing may be written there; empty when it may
};

ReportTarget ResolveReportTarget(const QString& path) {
    ReportTarget target;
    QByteArray current = QFile::encodeName(path);
    for (int hops = 0;; ++hops) {
        // The same limit as the system's own path resolution.
        if (hops > 40) {
            target.problem = ErrnoText(ELOOP);
            return target;
        }
        struct stat info {};
        if (::lstat(current.constData(), &info) != 0) {
            const int error = errno;
            if (error != ENOENT) {
                target.problem = ErrnoText(error);
                return target;
            }
            target.file = current;
            break; // a new file: its directory decides
        }
        target.taken = true;
        if (S_ISLNK(info.st_mode)) {
            QByteArray next(PATH_MAX, '\0');
            const ssize_t n = ::readlink(current.constData(), next.data(), static_cast<size_t>(next.size()));
            if (n < 0 || n >= next.size()) {
                target.problem = ErrnoText(n < 0 ? errno : ENAMETOOLONG);
                return target;
            }
            next.truncate(n);
            if (!next.startsWith('/')) {
                const qsizetype slash = current.lastIndexOf('/');
                next = (slash < 0 ? QByteArray() : current.left(slash + 1)) + next;
            }
            current = next;
            continue;
        }
        if (!S_ISREG(info.st_mode)) {
            if (hops == 0 && S_ISDIR(info.st_mode)) {
                target.problem = QStringLiteral("A directory of that name exists");
            } else if (hops == 0) {
                target.problem = QStringLiteral("It is %1, not a regular file").arg(KindOf(info.st_mode));
            } else {
                target.problem = QStringLiteral("It leads to %1, which is %2, not a regular file")
                                     .arg(QFile::decodeName(current), KindOf(info.st_mode));
            }
            return target;
        }
        target.file = current;
        break;
    }
    // The file, new or old, is replaced through its directory, which must be there and writable.
    const QString directory = QFileInfo(QFile::decodeName(target.file)).absolutePath();
    struct stat info {};
    if (::stat(QFile::encodeName(directory).constData(), &info) != 0) {
        const int error = errno;
        target.problem = error == ENOENT ? QStringLiteral("No such directory") : ErrnoText(error);
    } else if (!S_ISDIR(info.st_mode)) {
        target.problem = ErrnoText(ENOTDIR);
    } else if (::access(QFile::encodeName(directory).constData(), W_OK) != 0) {
        target.problem = ErrnoText(errno);
    }
    return target;
}

// Makes a rename in directory durable: without it a crash right after a save can lose the
// new name even though the file's contents reached the disk.
std::optional<QString> SyncDirectory(const QString& directory) {
    const int fd = ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return ErrnoText(errno);
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    // A file system that cannot sync a directory (EINVAL) has nothing more to make durable.
    if (result != 0 && error != EINVAL) return ErrnoText(error);
    return std::nullopt;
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
    const qint64 points = std::max(0, std::min<int>(s.SSEPointCount, s.SSEHistory.Upper1()));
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
    auto present = [&, inputs, outputs](std::int16_t p) {
        mnemra::ComputeResponse(problem, connections, inputUnits, outputUnits, p, inputs, outputs);
    };
    auto outputUnit = [&outputUnits](int k) -> const mnemra::UnitRecord& {
        return outputUnits[static_cast<std::size_t>(k)];
    };
    auto patternRow = [&locale](ReportText& r, int p) {
        r.Piece(QStringLiteral("Pattern ") + PlainInteger(p, locale));
    };
    // Told once a row, in the steps ReportSteps counts; false asks to stop.
    qint64 done = 0;
    auto step = [&progress, &done](qint64 steps) {
        done += steps;
        return !progress || progress(done);
    };
    const qint64 presentSteps = PresentedRowSteps(std::max<int>(inputs, 0), std::max<int>(outputs, 0));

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
            if (!step(presentSteps)) return std::nullopt;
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
            if (!step(presentSteps)) return std::nullopt;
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
            if (!step(outputs)) return std::nullopt;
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
            if (!step(inputs)) return std::nullopt;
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
            if (!step(outputs)) return std::nullopt;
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
            if (!step(1)) return std::nullopt;
        }
        r.Line(DoubleRule);
    }
    return r.text().toLocal8Bit();
}

std::optional<QString> ReportTargetProblem(const QString& path) {
    const ReportTarget target = ResolveReportTarget(path);
    if (!target.problem.isEmpty()) return target.problem;
    return std::nullopt;
}

bool ReportNameTaken(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

std::optional<QString> SaveReportFile(const QString& path, const QByteArray& bytes) {
    const ReportTarget target = ResolveReportTarget(path);
    if (!target.problem.isEmpty()) return target.problem;
    const QString fileName = QFile::decodeName(target.file);
    // Written at the end of the links, so the links stay links and nothing takes the place of
    // a special file.
    QSaveFile file(fileName);
    // Never fall back to writing the file in place: that would destroy it on a failure.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that a failing write is seen here rather than lost in a final flush
    // that the commit does not check.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return OpenFailure(fileName, file.errorString());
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
    // The name may have been taken by something else while the report was written.
    const ReportTarget again = ResolveReportTarget(fileName);
    if (!again.problem.isEmpty() || again.file != target.file) {
        file.cancelWriting();
        return again.problem.isEmpty() ? QStringLiteral("The file was replaced while the report was written")
                                       : again.problem;
    }
    errno = 0;
    if (!file.commit()) return SystemReason(errno, file.errorString());
    return SyncDirectory(QFileInfo(fileName).absolutePath());
}

} // namespace results
