/*
 * Runs every ```sh block of a lesson page and then checks the page's marked numbers, tables and
 * pictures against what those blocks printed or wrote. PageChecker::Run drives the steps in a
 * fixed order. FindBlocks splits the lines into shell blocks and prose, the example nets are
 * copied into the work folder, and each block runs there in page order while its stdout and stderr
 * are appended to shared buffers. Only after every block has run do the quote, table and picture
 * checks read those buffers and files, through Locate and FindRow. Every fault goes to failures_
 * through Fail. ParseNumber and WithinDigitsShown are exported and hold the numeric rules every
 * comparison uses.
 */
#include "lesson_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace lessons {

namespace {

// A number as quoted in prose or written by the program: an optional sign, digits with an
// optional point (".00" included), an optional exponent.
const QString NumberPattern = QStringLiteral(R"([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)");

// A command may run a sweep of large.net; a minute is far beyond any block of the pages.
constexpr int BlockTimeoutMs = 120000;

// One ```sh block: its script text and the status the block must end with.
struct Block {
    int line = 0; // of the opening fence, 1-based
    QString text;
    // Zero unless the block holds a "# exit status: N" line; if there are several, each overwrites
    // the last, so the last one counts.
    int expectedStatus = 0;
};

// A CSV split at every comma with no quoting, so rows may hold more or fewer fields than the
// header.
struct Csv {
    QStringList header;
    std::vector<QStringList> rows;
};

// ok must point somewhere; on failure the text is empty and *ok is false. The file is decoded as
// UTF-8.
QString ReadText(const QString& path, bool* ok) {
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    return *ok ? QString::fromUtf8(f.readAll()) : QString();
}

// Trailing blank lines are dropped and the first remaining line becomes the header. Nothing is
// returned only when no line remains, so a header alone gives a Csv with zero rows. A blank line
// inside the text becomes a row of one empty field.
std::optional<Csv> ParseCsv(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.isEmpty()) return std::nullopt;
    Csv csv;
    csv.header = lines.takeFirst().trimmed().split(QLatin1Char(','));
    for (const QString& l : lines)
        csv.rows.push_back(l.trimmed().split(QLatin1Char(',')));
    return csv;
}

// The last number in text, with what stands between them ignored: emphasis, code quotes.
QString LastNumber(QString text) {
    // HTML comments go first, so the locator text of an earlier marker on the same line, such as
    // "stdout /x/ 2", is never taken as the quoted number.
    text.remove(QRegularExpression(QStringLiteral("<!--.*?-->")));
    text.remove(QLatin1Char('`'));
    text.remove(QLatin1Char('*'));
    // The lookbehind rejects a number that starts right after a word character or a point. In "run
    // 3 of net2", "2" follows "t" and "3" does not, so the result is "3".
    const QRegularExpression number(QStringLiteral("(?<![\\w.])") + NumberPattern);
    QString last;
    // Each match overwrites the last one, so the number nearest the end of the text wins.
    for (auto it = number.globalMatch(text); it.hasNext();)
        last = it.next().captured(0);
    return last;
}

// Removes emphasis and code quotes from a table cell, so "**0.91**" compares as "0.91".
QString Trimmed(QString cell) {
    cell.remove(QLatin1Char('`'));
    cell.remove(QLatin1Char('*'));
    return cell.trimmed();
}

// Checks one page. Its members accumulate, so each instance is meant for a single Run.
class PageChecker {
public:
    PageChecker(const QString& pagePath, const CheckPlaces& places) : pagePath_(pagePath), places_(places) {}

    // An unreadable page gives a single failure, and no command runs.
    QStringList Run() {
        bool ok = false;
        const QString text = ReadText(pagePath_, &ok);
        if (!ok) return {QStringLiteral("%1 cannot be read.").arg(pagePath_)};
        lines_ = text.split(QLatin1Char('\n'));
        FindBlocks();
        // The nets must be in the work folder before any block runs, so the commands can name
        // them.
        CopyExamples();
        for (const Block& b : blocks_)
            RunBlock(b);
        // The checks follow all the blocks, so any marker may refer to output that a later block
        // on the page produced.
        CheckQuotes();
        CheckTables();
        CheckPictures();
        return failures_;
    }

private:
    // Each failure reads "page.md:LINE: what", with the file name only, not the path.
    void Fail(int line, const QString& what) {
        failures_ << QStringLiteral("%1:%2: %3").arg(QFileInfo(pagePath_).fileName()).arg(line).arg(what);
    }

    // Scans the lines with three states: inside a ```sh block, inside any other fence, or in
    // prose. It fills blocks_ and inProse_.
    void FindBlocks() {
        const QRegularExpression statusLine(QStringLiteral(R"(^#\s*exit status:\s*(\d+)\s*$)"));
        inProse_.assign(lines_.size(), false);
        std::optional<Block> open;
        bool otherFence = false;
        for (int i = 0; i < lines_.size(); ++i) {
            const QString l = lines_[i].trimmed();
            if (open) {
                // Only a line that is exactly ``` after trimming closes a shell block.
                if (l == QStringLiteral("```")) {
                    blocks_.push_back(*open);
                    open.reset();
                    continue;
                }
                // The untrimmed line is kept so the script's indentation survives. A status line
                // stays in the script, and sh reads it as a comment.
                open->text += lines_[i] + QLatin1Char('\n');
                const auto m = statusLine.match(l);
                if (m.hasMatch()) open->expectedStatus = m.captured(1).toInt();
                continue;
            }
            // This is reached for prose lines and for lines in other fences alike, so a batch
            // command inside a ```text fence is also reported.
            if (l.contains(QStringLiteral("mnemra-razu --batch")))
                Fail(i + 1,
                     QStringLiteral("a batch command outside a ```sh block is never run by this check."));
            if (otherFence) {
                // Any line starting with ``` closes another fence, even "```sh", which therefore
                // opens no block here.
                if (l.startsWith(QStringLiteral("```"))) otherFence = false;
            } else if (l == QStringLiteral("```sh")) {
                // i + 1 turns the index into the 1-based line number of the fence.
                open = Block{i + 1, {}, 0};
            } else if (l.startsWith(QStringLiteral("```"))) {
                otherFence = true;
            } else {
                // Fence lines themselves are never prose, so no marker on them is checked.
                inProse_[i] = true;
            }
        }
        // An unclosed block is never pushed into blocks_, so it never runs.
        if (open) Fail(open->line, QStringLiteral("a ```sh block that is never closed."));
    }

    // Copy failures are ignored. QFile::copy does not overwrite a file that already exists.
    void CopyExamples() {
        const QDir examples(places_.examplesDir);
        for (const QString& name : examples.entryList({QStringLiteral("*.net")}, QDir::Files))
            QFile::copy(examples.filePath(name), QDir(places_.workDir).filePath(name));
    }

    // Each block gets its own shell, so variables and cd do not carry over between blocks. Files
    // written in workDir do.
    void RunBlock(const Block& b) {
        QProcess sh;
        sh.setWorkingDirectory(places_.workDir);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // programDir comes first on PATH, so mnemra-razu resolves to the built program before any
        // other copy. The ':' separator is the POSIX form.
        env.insert(QStringLiteral("PATH"),
                   places_.programDir + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        sh.setProcessEnvironment(env);
        // With -e the script stops at its first failing command, so the block's status is that
        // command's status.
        sh.start(QStringLiteral("/bin/sh"), {QStringLiteral("-e"), QStringLiteral("-c"), b.text});
        // On a timeout the process is killed and then waited for, and the block's output is
        // dropped without reaching stdout_ or stderr_.
        if (!sh.waitForFinished(BlockTimeoutMs)) {
            sh.kill();
            sh.waitForFinished();
            Fail(b.line, QStringLiteral("the block did not finish within %1 s.").arg(BlockTimeoutMs / 1000));
            return;
        }
        const QString out = QString::fromUtf8(sh.readAllStandardOutput());
        const QString err = QString::fromUtf8(sh.readAllStandardError());
        // Blocks append in page order, so "stdout" is the concatenation of every block's output.
        stdout_ += out;
        stderr_ += err;
        // A crash maps to -1. The declared status comes from \d+ and is never negative, so a
        // crashed block always fails.
        const int status = sh.exitStatus() == QProcess::NormalExit ? sh.exitCode() : -1;
        if (status != b.expectedStatus)
            Fail(b.line, QStringLiteral("the block ended with status %1, not %2: %3")
                             .arg(status)
                             .arg(b.expectedStatus)
                             .arg(err.trimmed()));
    }

    // The text of an output: stdout and stderr are what the blocks printed, in order.
    std::optional<QString> Output(const QString& name, int line) {
        // "stdout" and "stderr" are reserved names; any other name is a file path relative to
        // workDir.
        if (name == QStringLiteral("stdout")) return stdout_;
        if (name == QStringLiteral("stderr")) return stderr_;
        bool ok = false;
        QString text = ReadText(QDir(places_.workDir).filePath(name), &ok);
        if (!ok) {
            Fail(line, QStringLiteral("no command of the page wrote %1.").arg(name));
            return std::nullopt;
        }
        // Carriage returns are stripped from files, so neither regex line ends nor CSV cells carry
        // them.
        return text.remove(QLatin1Char('\r'));
    }

    // The text a locator points at in an output: /REGEX/ [N] is the first group (or the whole
    // match) of the Nth match; COLUMN@ROW a CSV cell, ROW a row number from 1, last, or KEY=VALUE
    // (the row whose KEY column is nearest VALUE among those VALUE holds for).
    std::optional<QString> Locate(const QString& locator, int line) {
        // The locator splits at its first space: "results.csv rate@last" gives the file
        // "results.csv" and the place "rate@last".
        const QString marker = locator.trimmed();
        const int gap = marker.indexOf(QLatin1Char(' '));
        if (gap < 0) {
            Fail(line, QStringLiteral("the marker \"%1\" names no place in its output.").arg(marker));
            return std::nullopt;
        }
        const QString file = marker.left(gap);
        const QString where = marker.mid(gap + 1).trimmed();
        const std::optional<QString> text = Output(file, line);
        if (!text) return std::nullopt;
        if (where.startsWith(QLatin1Char('/'))) {
            // The last slash ends the pattern, so slashes inside it are kept: "/a/b/ 2" gives the
            // pattern "a/b" and n = 2. A place with a single slash gives end 0 and fails below.
            const int end = where.lastIndexOf(QLatin1Char('/'));
            const QRegularExpression re(where.mid(1, end - 1), QRegularExpression::MultilineOption);
            if (end <= 0 || !re.isValid()) {
                Fail(line, QStringLiteral("the pattern %1 is not a valid regular expression.").arg(where));
                return std::nullopt;
            }
            const QString rest = where.mid(end + 1).trimmed();
            // An n that is not numeric converts to 0, which no match reaches, so it is reported as
            // "no match 0".
            const int nth = rest.isEmpty() ? 1 : rest.toInt();
            int seen = 0;
            for (auto it = re.globalMatch(*text); it.hasNext();) {
                const auto m = it.next();
                // For "/SSE = (\S+)/ 2" the result is group 1 of the second match. A pattern with
                // no group yields its whole match.
                if (++seen == nth) return m.captured(re.captureCount() > 0 ? 1 : 0);
            }
            Fail(line, QStringLiteral("%1 holds no match %2 of %3.").arg(file).arg(nth).arg(where));
            return std::nullopt;
        }
        const int at = where.indexOf(QLatin1Char('@'));
        const std::optional<Csv> csv = ParseCsv(*text);
        if (at < 0 || !csv) {
            Fail(
                line,
                QStringLiteral("the place \"%1\" in %2 is neither /REGEX/ nor COLUMN@ROW.").arg(where, file));
            return std::nullopt;
        }
        // The column name must equal a header field exactly; the header line is trimmed but its
        // fields are not.
        const int column = csv->header.indexOf(where.left(at));
        if (column < 0) {
            Fail(line, QStringLiteral("%1 has no column %2.").arg(file, where.left(at)));
            return std::nullopt;
        }
        const std::optional<int> row = FindRow(*csv, where.mid(at + 1), file, line);
        if (!row) return std::nullopt;
        // A row shorter than the header has no cell at this column.
        if (column >= csv->rows[*row].size()) {
            Fail(line, QStringLiteral("row %1 of %2 is short.").arg(*row + 1).arg(file));
            return std::nullopt;
        }
        return csv->rows[*row][column];
    }

    // Turns the row part of a locator into a 0-based row index, reporting any fault itself.
    std::optional<int> FindRow(const Csv& csv, const QString& row, const QString& file, int line) {
        const int rows = int(csv.rows.size());
        // "last" needs at least one row. With none, it falls through and fails as a row that names
        // no column.
        if (row == QStringLiteral("last") && rows > 0) return rows - 1;
        bool isIndex = false;
        const int index = row.toInt(&isIndex);
        if (isIndex) {
            // Row numbers given in the page are 1-based.
            if (index >= 1 && index <= rows) return index - 1;
            Fail(line, QStringLiteral("%1 has %2 rows, not %3.").arg(file).arg(rows).arg(index));
            return std::nullopt;
        }
        const int eq = row.indexOf(QLatin1Char('='));
        const int keyColumn = eq < 0 ? -1 : csv.header.indexOf(row.left(eq));
        if (keyColumn < 0) {
            Fail(line, QStringLiteral("the row \"%1\" of %2 names no column.").arg(row, file));
            return std::nullopt;
        }
        // The nearest of the rows the value holds for: "1" is the level 1, not 0.5 or 0.6.
        double wanted = 0;
        // If VALUE is not a number, wanted stays 0, but WithinDigitsShown then rejects every row,
        // so nothing is found.
        ParseNumber(row.mid(eq + 1), &wanted);
        std::optional<int> best;
        double bestDistance = 0;
        for (int r = 0; r < rows; ++r) {
            double v = 0;
            if (keyColumn < csv.rows[r].size() && ParseNumber(csv.rows[r][keyColumn], &v) &&
                WithinDigitsShown(row.mid(eq + 1), v) && (!best || std::abs(v - wanted) < bestDistance)) {
                best = r;
                bestDistance = std::abs(v - wanted);
            }
        }
        if (best) return best;
        Fail(line, QStringLiteral("%1 has no row with %2.").arg(file, row));
        return std::nullopt;
    }

    // The written text must parse as a number before the quote is judged at its own digits.
    // isNumber decides which of the two messages to give.
    void Compare(int line, const QString& quoted, const QString& written, const QString& place) {
        double actual = 0;
        if (!ParseNumber(written, &actual)) {
            Fail(line, QStringLiteral("%1 holds \"%2\", not a number.").arg(place, written));
            return;
        }
        bool isNumber = false;
        if (!WithinDigitsShown(quoted, actual, &isNumber))
            Fail(line, isNumber ? QStringLiteral("the page says %1, the program now gives %2 (%3).")
                                      .arg(quoted, written, place)
                                : QStringLiteral("\"%1\" is not a number.").arg(quoted));
    }

    // Only markers on prose lines count. Each marker takes the last number on its line before the
    // marker: "SSE is 0.52 <!-- check stdout /SSE (\S+)/ -->" compares 0.52 with the captured
    // text.
    void CheckQuotes() {
        const QRegularExpression marker(QStringLiteral(R"(<!--\s*check\s+(.*?)\s*-->)"));
        for (int i = 0; i < lines_.size(); ++i) {
            if (!inProse(i)) continue;
            for (auto it = marker.globalMatch(lines_[i]); it.hasNext();) {
                const auto m = it.next();
                const QString quoted = LastNumber(lines_[i].left(m.capturedStart()));
                if (quoted.isEmpty()) {
                    Fail(i + 1, QStringLiteral("a check marker with no number before it."));
                    continue;
                }
                // Locate has already reported its own failure when it returns nothing.
                if (const auto written = Locate(m.captured(1), i + 1))
                    Compare(i + 1, quoted, *written, m.captured(1));
            }
        }
    }

    // A table marker must stand alone on its line. Blank lines after it are skipped, and the table
    // is the run of following lines that start with '|'.
    void CheckTables() {
        const QRegularExpression marker(QStringLiteral(R"(^\s*<!--\s*table\s+(\S+)\s+(\S+)\s*-->\s*$)"));
        for (int i = 0; i < lines_.size(); ++i) {
            const auto m = marker.match(lines_[i]);
            if (!inProse(i) || !m.hasMatch()) continue;
            const QString file = m.captured(1);
            const QString key = m.captured(2);
            int t = i + 1;
            while (t < lines_.size() && lines_[t].trimmed().isEmpty())
                ++t;
            std::vector<QStringList> table;
            std::vector<int> tableLines;
            for (; t < lines_.size() && lines_[t].trimmed().startsWith(QLatin1Char('|')); ++t) {
                QStringList cells = lines_[t].trimmed().split(QLatin1Char('|'));
                // The leading '|' leaves an empty first cell, and a trailing '|' an empty last
                // one.
                cells.removeFirst();
                if (!cells.isEmpty() && cells.last().trimmed().isEmpty()) cells.removeLast();
                for (QString& c : cells)
                    c = Trimmed(c);
                table.push_back(cells);
                tableLines.push_back(t + 1);
            }
            // Three lines are needed: the header, the separator, and at least one row.
            if (table.size() < 3) {
                Fail(i + 1, QStringLiteral("a table marker with no table of rows under it."));
                continue;
            }
            const QStringList& header = table[0];
            const int keyAt = int(header.indexOf(key));
            if (keyAt < 0) {
                Fail(i + 1, QStringLiteral("the table has no column %1.").arg(key));
                continue;
            }
            // Starting at 2 skips the separator line.
            for (std::size_t r = 2; r < table.size(); ++r) {
                if (table[r].size() != header.size()) {
                    Fail(tableLines[r], QStringLiteral("the row has %1 cells, the header %2.")
                                            .arg(table[r].size())
                                            .arg(header.size()));
                    continue;
                }
                for (int c = 0; c < header.size(); ++c) {
                    if (c == keyAt) continue;
                    // Each cell becomes a check locator. The marker "<!-- table sweep.csv level
                    // -->" with header |level|accuracy| and row |0.5|0.91| gives "sweep.csv
                    // accuracy@level=0.5", so the header cells must be the CSV's column names.
                    const QString place = file + QLatin1Char(' ') + header[c] + QLatin1Char('@') + key +
                                          QLatin1Char('=') + table[r][keyAt];
                    if (const auto written = Locate(place, tableLines[r]))
                        Compare(tableLines[r], table[r][c], *written, place);
                }
            }
        }
    }

    // A committed picture stands beside the CSV of the numbers it draws; the page's commands
    // must write both again, and the numbers must be the committed ones.
    void CheckPictures() {
        // Picture links are matched on every line, fenced or not. NAME may not hold a slash.
        const QRegularExpression link(QStringLiteral(R"(!\[[^\]]*\]\(pictures/([^)/]+)\.png\))"));
        const QDir pictures(QFileInfo(pagePath_).dir().filePath(QStringLiteral("pictures")));
        const QDir work(places_.workDir);
        for (int i = 0; i < lines_.size(); ++i) {
            for (auto it = link.globalMatch(lines_[i]); it.hasNext();) {
                const QString name = it.next().captured(1);
                if (!QFileInfo(pictures.filePath(name + QStringLiteral(".png"))).isFile())
                    Fail(i + 1, QStringLiteral("pictures/%1.png is not committed.").arg(name));
                // QFileInfo reports size 0 for a missing file, so both a missing and an empty
                // picture fail.
                if (QFileInfo(work.filePath(name + QStringLiteral(".png"))).size() <= 0)
                    Fail(i + 1, QStringLiteral("no command of the page draws %1.png.").arg(name));
                bool committedOk = false, nowOk = false;
                const QString committed =
                    ReadText(pictures.filePath(name + QStringLiteral(".csv")), &committedOk);
                const QString now = ReadText(work.filePath(name + QStringLiteral(".csv")), &nowOk);
                if (!committedOk) {
                    Fail(i + 1,
                         QStringLiteral("pictures/%1.csv, the numbers behind the picture, is not committed.")
                             .arg(name));
                } else if (!nowOk) {
                    Fail(i + 1, QStringLiteral("no command of the page writes %1.csv.").arg(name));
                } else if (const QString d = CsvDifference(committed, now); !d.isEmpty()) {
                    Fail(i + 1,
                         QStringLiteral("pictures/%1.png is stale: %2 (run tools/make-lesson-pictures.sh).")
                             .arg(name, d));
                }
            }
        }
    }

    // Gives the first difference found as a phrase, or an empty string when the two CSVs agree.
    static QString CsvDifference(const QString& committed, const QString& now) {
        const std::optional<Csv> a = ParseCsv(committed);
        const std::optional<Csv> b = ParseCsv(now);
        if (!a || !b) return QStringLiteral("a CSV is empty");
        if (a->header != b->header) return QStringLiteral("the columns differ");
        if (a->rows.size() != b->rows.size())
            return QStringLiteral("%1 rows committed, %2 now").arg(a->rows.size()).arg(b->rows.size());
        for (std::size_t r = 0; r < a->rows.size(); ++r) {
            if (a->rows[r].size() != b->rows[r].size())
                return QStringLiteral("row %1 has other fields").arg(r + 1);
            for (int c = 0; c < a->rows[r].size(); ++c) {
                double x = 0, y = 0;
                const bool numbers = ParseNumber(a->rows[r][c], &x) && ParseNumber(b->rows[r][c], &y);
                // x == y covers equal infinities and zeros. Otherwise the relative gap is allowed
                // up to 1e-12: 1.0 against 1.0000000000005 differ by 5e-13 and are the same.
                // "-39.00" and "-39" are the same number, and text that does not parse is compared
                // exactly.
                const bool same =
                    numbers ? (x == y || std::abs(x - y) <= 1e-12 * std::max(std::abs(x), std::abs(y)))
                            : a->rows[r][c] == b->rows[r][c];
                if (!same)
                    return QStringLiteral("row %1 column %2 is %3 committed, %4 now")
                        .arg(r + 1)
                        .arg(a->header.value(c))
                        .arg(a->rows[r][c], b->rows[r][c]);
            }
        }
        return {};
    }

    // A line index past inProse_ counts as not prose.
    bool inProse(int line) const { return line < int(inProse_.size()) && inProse_[line]; }

    QString pagePath_;
    CheckPlaces places_;
    QStringList lines_;
    std::vector<Block> blocks_;
    std::vector<bool> inProse_; // per line: outside every fenced block
    QString stdout_;
    QString stderr_;
    QStringList failures_;
};

} // namespace

// The whole trimmed text must be a number. Surrounding text is rejected, apart from the three
// non-finite spellings.
bool ParseNumber(const QString& text, double* value) {
    static const QRegularExpression whole(QStringLiteral("^") + NumberPattern + QStringLiteral("$"));
    const QString t = text.trimmed();
    if (!whole.match(t).hasMatch()) {
        // What the program writes for values no double holds.
        if (t == QStringLiteral("inf") || t == QStringLiteral("-inf") || t == QStringLiteral("nan")) {
            bool ok = false;
            *value = t.toDouble(&ok);
            return ok;
        }
        return false;
    }
    bool ok = false;
    QString plain = t;
    // The sign is removed before the point test, so "+.00" becomes ".00" and then "0.00", and
    // "-.5" becomes "-0.5", before conversion.
    if (plain.startsWith(QLatin1Char('+'))) plain.remove(0, 1);
    if (plain.startsWith(QLatin1Char('.'))) plain.prepend(QLatin1Char('0'));
    if (plain.startsWith(QStringLiteral("-."))) plain.insert(1, QLatin1Char('0'));
    *value = plain.toDouble(&ok);
    return ok;
}

// The tolerance is half a unit of the last digit shown, scaled by any exponent.
bool WithinDigitsShown(const QString& quoted, double actual, bool* isNumber) {
    double q = 0;
    const bool number = ParseNumber(quoted, &q);
    if (isNumber) *isNumber = number;
    // A non-finite actual never holds, not even against a quoted "inf".
    if (!number || !std::isfinite(actual)) return false;
    const QString t = quoted.trimmed();
    // The case-insensitive search also splits "5.00E+00" into the mantissa "5.00" and the exponent
    // 0.
    const int e = int(t.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive));
    const QString mantissa = e < 0 ? t : t.left(e);
    const int exponent = e < 0 ? 0 : t.mid(e + 1).toInt();
    const int point = int(mantissa.indexOf(QLatin1Char('.')));
    const int decimals = point < 0 ? 0 : int(mantissa.size()) - point - 1;
    // Half a unit of the last digit shown, and a hair more for the decimal text of q itself.
    const double half = 0.5 * std::pow(10.0, exponent - decimals);
    return std::abs(actual - q) <= half * (1 + 1e-9);
}

// Each call builds a fresh checker, so the outputs and failures of one page never reach another;
// files left in workDir do.
QStringList CheckLessonPage(const QString& pagePath, const CheckPlaces& places) {
    return PageChecker(pagePath, places).Run();
}

} // namespace lessons
