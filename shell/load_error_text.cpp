#include "load_error_text.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <string>

namespace shell {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("Shell", text);
}

// What was being read, as the loader names it.
QString What(const QString& what) {
    static const char* const fixed[] = {
        QT_TRANSLATE_NOOP("Shell", "the file"),
        QT_TRANSLATE_NOOP("Shell", "the number of output units"),
        QT_TRANSLATE_NOOP("Shell", "the second header value"),
        QT_TRANSLATE_NOOP("Shell", "the number of input units"),
        QT_TRANSLATE_NOOP("Shell", "the number of patterns"),
    };
    for (const char* text : fixed)
        if (what == QLatin1String(text)) return Tr(text);
    static const QRegularExpression value(
        QStringLiteral("^(input value|desired output) (\\d+) of pattern (\\d+)$"));
    if (const auto m = value.match(what); m.hasMatch())
        return (m.captured(1) == QLatin1String("input value")
                    ? Tr(QT_TRANSLATE_NOOP("Shell", "input value %1 of pattern %2"))
                    : Tr(QT_TRANSLATE_NOOP("Shell", "desired output %1 of pattern %2")))
            .arg(m.captured(2), m.captured(3));
    return what;
}

// What was wrong with it.
QString Problem(const QString& problem) {
    static const char* const fixed[] = {
        QT_TRANSLATE_NOOP("Shell", "is too large for a whole number"),
        QT_TRANSLATE_NOOP("Shell", "is negative, so it cannot be a count"),
        QT_TRANSLATE_NOOP("Shell", "it is too large for the memory"),
        QT_TRANSLATE_NOOP("Shell", "It is not a regular file"),
    };
    for (const char* text : fixed)
        if (problem == QLatin1String(text)) return Tr(text);
    // The value as the file holds it comes last, quoted.
    static const char* const before[] = {
        QT_TRANSLATE_NOOP("Shell", "is not a number: "),
        QT_TRANSLATE_NOOP("Shell", "is too large to be held as a number: "),
    };
    for (const char* text : before)
        if (problem.startsWith(QLatin1String(text))) return Tr(text) + problem.mid(qstrlen(text));
    static const QRegularExpression missing(
        QStringLiteral("^is missing: the file ends after (\\d+) of the (\\d+) (header values|values the "
                       "header announces)$"));
    if (const auto m = missing.match(problem); m.hasMatch())
        return Tr(QT_TRANSLATE_NOOP("Shell", "is missing: the file ends after %1 of the %2 %3"))
            .arg(m.captured(1), m.captured(2),
                 m.captured(3) == QLatin1String("header values")
                     ? Tr(QT_TRANSLATE_NOOP("Shell", "header values"))
                     : Tr(QT_TRANSLATE_NOOP("Shell", "values the header announces")));
    static const QRegularExpression tooMany(QStringLiteral("^is (.+), more than the largest count, (\\d+)$"));
    if (const auto m = tooMany.match(problem); m.hasMatch())
        return Tr(QT_TRANSLATE_NOOP("Shell", "is %1, more than the largest count, %2"))
            .arg(m.captured(1), m.captured(2));
    static const QRegularExpression tooShort(
        QStringLiteral("^announces (\\d+) values, but the file is too short to hold them$"));
    if (const auto m = tooShort.match(problem); m.hasMatch())
        return Tr(QT_TRANSLATE_NOOP("Shell", "announces %1 values, but the file is too short to hold them"))
            .arg(m.captured(1));
    // A system's reason, in the words of its C library.
    return problem;
}

} // namespace

QString LoadErrorText(const mnemra::LoadError& error) {
    const QString english = QString::fromStdString(error.Message());
    const char* const loaded =
        QT_TRANSLATE_NOOP("Shell", "The training file \"%1\" could not be loaded: %2.");
    const char* const opened =
        QT_TRANSLATE_NOOP("Shell", "The training file \"%1\" could not be opened: %2.");
    const char* const placed = QT_TRANSLATE_NOOP(
        "Shell", "The training file \"%1\" could not be loaded: %2 (line %3, column %4) %5.");
    const char* const frame = error.what.empty() ? loaded : error.line <= 0 ? opened : placed;
    if (Tr(frame) == QLatin1String(frame)) return english;

    // The file's name as the loader shows it (control characters escaped, long names cut).
    static const QRegularExpression shown(
        QStringLiteral("^The training file \"(.*)\" could not be (?:loaded|opened): "),
        QRegularExpression::InvertedGreedinessOption);
    const QString file = shown.match(english).captured(1);
    const QString what = What(QString::fromStdString(error.what));
    const QString problem = Problem(QString::fromStdString(error.problem));
    if (error.what.empty()) return Tr(loaded).arg(file, problem);
    if (error.line <= 0) return Tr(opened).arg(file, problem);
    return Tr(placed).arg(file, what, QString::number(error.line), QString::number(error.column), problem);
}

} // namespace shell
