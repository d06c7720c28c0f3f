/*
 * Holds the command-line grammar shared by the batch commands. The grammar is one table of option
 * rows, each naming the commands that accept it, its value kind and, for whole numbers, its range.
 * ReadArguments walks the arguments against that table, refuses the first problem with one
 * sentence, and returns each option with its row, raw value and read number. The per-command
 * parsers then map those rows to settings. OutputRefusal checks an output path before any work is
 * done, down to creating and removing a probe file beside it.
 */
#include "option_table.h"

#include "option_values.h"

#include "atomic_save.h"
#include "system_names.h"

#include "capacity.h"
#include "generalisation.h"
#include "network_state.h"
#include "sweep.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <set>

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace batch {

namespace {

// Kept as doubles because each row's least and most bounds are doubles, and WholeOf compares
// against them as doubles.
constexpr double MostInt32 = std::numeric_limits<std::int32_t>::max();
constexpr double MostCount = mnemra::MaxCount;

// Short names for the command bits; a row's commands field ORs the bits of every command that
// accepts it.
constexpr unsigned Batch = BatchCommand, Generate = GenerateCommand, Capacity = CapacityCommand,
                   Generalisation = GeneralisationCommand;

// Options that two commands read differently have one row each.
constexpr OptionRow Rows[] = {
    {"--help", EveryCommand, ValueKind::Flag},
    {"--version", EveryCommand, ValueKind::Flag},
    {"--lang", EveryCommand, ValueKind::Word},
    // The batch mode: --batch is followed by its training files.
    {"--batch", Batch, ValueKind::Flag},
    {"--rule", Batch, ValueKind::Word},
    {"--rate", Batch | Capacity | Generalisation, ValueKind::Number},
    {"--max-epochs", Batch, ValueKind::Whole, 0, MostInt32},
    {"--min-sse", Batch | Capacity, ValueKind::Number},
    {"--print", Batch, ValueKind::Whole, 1, MostInt32},
    {"--report", Batch, ValueKind::Output},
    {"--sections", Batch, ValueKind::Word},
    {"--sse-csv", Batch, ValueKind::Output},
    {"--chart", Batch, ValueKind::Output},
    {"--sweep", Batch, ValueKind::Word},
    {"--levels", Batch, ValueKind::Word},
    {"--trials", Batch, ValueKind::Whole, 1, experiments::MaxSweepTrials},
    {"--seed", Batch | Generate | Capacity | Generalisation, ValueKind::Seed},
    {"--sweep-csv", Batch, ValueKind::Output},
    {"--sweep-chart", Batch, ValueKind::Output},
    {"--compare", Batch, ValueKind::Flag},
    {"--run", Batch, ValueKind::Word, 0, 0, true},
    {"--test", Batch, ValueKind::Input},
    {"--test-csv", Batch, ValueKind::Output},
    {"--then", Batch, ValueKind::Input, 0, 0, true},
    {"--then-csv", Batch, ValueKind::Output},
    {"--update", Batch, ValueKind::Word},
    {"--least-squares", Batch, ValueKind::Output},
    {"--least-squares-csv", Batch, ValueKind::Output},
    {"--least-squares-responses", Batch, ValueKind::Output},
    {"--least-squares-sweep-csv", Batch, ValueKind::Output},
    {"--eigenvalues-csv", Batch, ValueKind::Output},
    {"--predicted-csv", Batch, ValueKind::Output},
    // --generate
    {"--generate", Generate, ValueKind::Word},
    {"--inputs", Generate | Capacity | Generalisation, ValueKind::Whole, 1, MostCount},
    {"--outputs", Generate | Capacity | Generalisation, ValueKind::Whole, 1, MostCount},
    {"--patterns", Generate, ValueKind::Whole, 1, MostCount},
    {"--auto", Generate, ValueKind::Flag},
    {"--out", Generate, ValueKind::Output},
    {"--prototypes", Generate | Generalisation, ValueKind::Whole, 1, MostCount},
    {"--per-prototype", Generate, ValueKind::Whole, 1, MostCount},
    {"--noise", Generate | Generalisation, ValueKind::Number},
    {"--prototypes-out", Generate, ValueKind::Output},
    {"--coding", Generate | Generalisation, ValueKind::Word},
    // --capacity: its pool is a training file after --batch, or random.
    {"--capacity", Capacity, ValueKind::Flag},
    {"--batch", Capacity, ValueKind::Input},
    {"--max-patterns", Capacity, ValueKind::Whole, 1, MostCount},
    {"--trials", Capacity, ValueKind::Whole, 1, experiments::MaxCapacityTrials},
    {"--max-epochs", Capacity, ValueKind::Whole, 0, MostCount},
    {"--capacity-csv", Capacity, ValueKind::Output},
    {"--capacity-chart", Capacity, ValueKind::Output},
    // --generalisation: its exemplars are the generator's, its counts a list.
    {"--generalisation", Generalisation, ValueKind::Flag},
    {"--per-prototype", Generalisation, ValueKind::Word},
    {"--fresh", Generalisation, ValueKind::Whole, 1, MostCount},
    {"--epochs", Generalisation, ValueKind::Whole, 1, theory::MaxGeneralisationEpochs},
    {"--trials", Generalisation, ValueKind::Whole, 1, theory::MaxGeneralisationTrials},
    {"--generalisation-csv", Generalisation, ValueKind::Output},
};

} // namespace

// A view of the static table; it stays valid for the whole process.
std::span<const OptionRow> OptionTable() {
    return Rows;
}

// A linear search in which the first row that has the command's bit and the same name wins. This
// is how --per-prototype is a bounded Whole under --generate and a Word under --generalisation. A
// later row with the same name and an overlapping bit would never be found.
const OptionRow* FindOption(const QString& name, unsigned command) {
    for (const OptionRow& row : Rows)
        if ((row.commands & command) != 0 && name == QLatin1String(row.name)) return &row;
    return nullptr;
}

// Each name is listed once, in table order, even where it has several rows, as --batch, --trials,
// --max-epochs and --per-prototype do.
QStringList OptionNames() {
    QStringList names;
    for (const OptionRow& row : Rows)
        if (!names.contains(QLatin1String(row.name))) names << QString::fromLatin1(row.name);
    return names;
}

// Matches on the row's name, so a repeatable option counts as given from its first occurrence.
bool GivenArguments::Has(const char* name) const {
    for (const GivenOption& given : options)
        if (QLatin1String(given.row->name) == QLatin1String(name)) return true;
    return false;
}

// Returns the first occurrence's value. An empty string stands both for an option not given and
// for a flag, which is stored with an empty value.
QString GivenArguments::Value(const char* name) const {
    for (const GivenOption& given : options)
        if (QLatin1String(given.row->name) == QLatin1String(name)) return given.value;
    return QString();
}

// Example with least 1 and most 10: "3" gives 3; "3.5" fails the floor test; "11" fails the range.
// Under the text test, "2.0000000000000001" is refused even though its double equals 2.
std::optional<double> WholeOf(const QString& text, double least, double most) {
    const auto n = CNumber(text);
    // The text itself is whole, not only the double it rounds to: 2.0000000000000001 is no
    // count of trials.
    if (!n || !WrittenWhole(text) || *n != std::floor(*n) || *n < least || *n > most) return std::nullopt;
    return *n == 0 ? 0.0 : *n; // -0 is 0
}

QString StandardOutputRefusal(const QString& option) {
    return QCoreApplication::translate("Batch",
                                       "%1 writes a file, not the standard output; give it a file name.")
        .arg(option);
}

std::optional<QString> OutputRefusal(const QString& path) {
    // By the name's own bytes throughout: a name that is not UTF-8 is another file's in Qt's
    // conversions.
    const QByteArray name = shell::NameBytes(path);
    // The folder is taken from the name's bytes: "out.csv" gives ".", "/out.csv" gives "/", and
    // "a/b/out.csv" gives "a/b".
    const qsizetype slash = name.lastIndexOf('/');
    const QByteArray folderBytes = slash < 0    ? QByteArray(".")
                                   : slash == 0 ? QByteArray("/")
                                                : name.left(slash);
    struct stat info {};
    // For the message a relative folder is made absolute by putting the working folder in front
    // and cleaning the path. Example: in /home/u, a missing "res/../res" is shown as /home/u/res.
    if (::stat(folderBytes.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        QString folder = shell::NameFromBytes(folderBytes);
        if (!folder.startsWith(QLatin1Char('/'))) {
            // A buffer of PATH_MAX bytes; if getcwd fails, the folder is shown relative as it was
            // given.
            QByteArray here(PATH_MAX, '\0');
            if (::getcwd(here.data(), static_cast<std::size_t>(here.size())) != nullptr)
                folder = shell::NameFromBytes(QByteArrayView(here.constData())) + QLatin1Char('/') + folder;
        }
        return QCoreApplication::translate("Batch",
                                           "The folder %1 of the output %2 does not exist; create it first.")
            .arg(ShownValue(QDir::cleanPath(folder), PATH_MAX), ShownValue(path, PATH_MAX));
    }
    auto cannot = [&path](const QString& problem) {
        return QCoreApplication::translate("Batch", "The output %1 cannot be saved: %2.")
            .arg(ShownValue(path, PATH_MAX), problem);
    };
    if (const auto problem = shell::SaveTargetProblem(path)) return cannot(*problem);
    // An existing file the user may not write is not replaced by the save either.
    const bool exists = ::stat(name.constData(), &info) == 0;
    // An existing file is refused when access denies writing; the errno that access leaves gives
    // the reason shown.
    if (exists && ::access(name.constData(), W_OK) != 0)
        return cannot(QString::fromLocal8Bit(std::strerror(errno)));
    // A folder may allow writing and still make no file (a file system of the kernel's, a
    // read-only mount that access() does not see): a probe made and removed at once finds out.
    QByteArray where = folderBytes;
    // For an existing file the probe goes beside its resolved path, so a symbolic link is probed
    // in its target's folder. If realpath fails, the folder from the name is used, and "last <= 0"
    // maps a file at the root to "/".
    if (exists) {
        if (char* end = ::realpath(name.constData(), nullptr)) {
            const QByteArray resolved(end);
            std::free(end);
            const qsizetype last = resolved.lastIndexOf('/');
            where = last <= 0 ? QByteArray("/") : resolved.left(last);
        }
    }
    // mkstemp replaces the XXXXXX and creates the file itself, so an existing name is never
    // reused. The file is closed and unlinked at once, leaving nothing behind.
    QByteArray probe = where + "/.mnemra-razu-probe-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return cannot(QString::fromLocal8Bit(std::strerror(errno)));
    ::close(fd);
    ::unlink(probe.constData());
    return std::nullopt;
}

// elsewhere is a template whose %1 is filled with an option this command does not take.
// operandsAfter names the flag after which bare arguments are operands; with nullptr, every bare
// argument is refused.
std::variant<GivenArguments, QString> ReadArguments(const QStringList& arguments, unsigned command,
                                                    const QString& elsewhere, const char* operandsAfter) {
    GivenArguments given;
    std::set<QString> seen;
    bool operandsTaken = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!argument.startsWith(QStringLiteral("--"))) {
            // An option typed with one hyphen would be a file name, and its value another.
            if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1 &&
                FindOption(QLatin1Char('-') + SplitOption(argument).name, command))
                return QCoreApplication::translate(
                           "Batch", "\"%1\" is the option -%2 with one hyphen; write -%2, or ./%1 for a "
                                    "file of that name.")
                    .arg(ShownValue(argument), ShownValue(SplitOption(argument).name));
            // A bare argument before the operandsAfter flag, or at all when there is none, is
            // refused, with the first one named.
            if (!operandsTaken)
                return QCoreApplication::translate("Batch", "Unexpected argument \"%1\".")
                    .arg(ShownValue(argument));
            given.operands << argument;
            continue;
        }
        const OptionWord word = SplitOption(argument);
        const OptionRow* row = FindOption(word.name, command);
        // Unknown names and names that belong to another command are refused alike, through the
        // caller's wording.
        if (!row) return QString(elsewhere).arg(ShownValue(word.name));
        const QString name = word.name;
        // Rows marked to repeat (--run, --then) may appear any number of times; any other name is
        // refused on its second appearance.
        if (!row->repeats && !seen.insert(name).second)
            return QCoreApplication::translate("Batch", "%1 is given twice.").arg(name);
        if (row->kind == ValueKind::Flag) {
            if (word.value)
                return QCoreApplication::translate("Batch", "%1 takes no value, not \"%2\".")
                    .arg(name, ShownValue(*word.value));
            given.options.push_back({row, QString()});
            // From here on, arguments that do not start with "--" are kept as operands in their
            // order.
            if (operandsAfter && name == QLatin1String(operandsAfter)) operandsTaken = true;
            continue;
        }
        // The next argument is the value only when it is no option: a value missing must not
        // take the option after it (and write a file named after it).
        if (!word.value && i + 1 < arguments.size() && arguments[i + 1].startsWith(QStringLiteral("--")))
            return QCoreApplication::translate(
                       "Batch", "%1 needs a value, not the option %2 (write %1=%2 if that is the value).")
                .arg(name, ShownValue(arguments[i + 1]));
        const std::optional<QString> value = OptionValue(word, arguments, i);
        if (!value) return QCoreApplication::translate("Batch", "%1 needs a value.").arg(name);
        double number = 0;
        switch (row->kind) {
        case ValueKind::Number:
            // CNumber is read twice, once for the number and once for the test; the 0 fallback is
            // never stored, because a failed read returns first.
            number = CNumber(*value).value_or(0);
            if (!CNumber(*value))
                return QCoreApplication::translate("Batch", "%1 needs a number, not \"%2\".")
                    .arg(name, ShownValue(*value));
            break;
        case ValueKind::Whole:
            // The bounds are cast to qint64 in the message so that they print as integers, for
            // example "from 1 to 2147483647", not in double notation.
            number = WholeOf(*value, row->least, row->most).value_or(0);
            if (!WholeOf(*value, row->least, row->most))
                return QCoreApplication::translate("Batch",
                                                   "%1 needs a whole number from %2 to %3, not \"%4\".")
                    .arg(name)
                    .arg(static_cast<qint64>(row->least))
                    .arg(static_cast<qint64>(row->most))
                    .arg(ShownValue(*value));
            break;
        case ValueKind::Seed:
            // A seed's number stays 0; the parsers call SeedOf again on the stored text.
            if (!SeedOf(*value)) return SeedRefusal(*value);
            break;
        case ValueKind::Input:
        case ValueKind::Output:
            // An empty name is refused for inputs and outputs alike, but "-" is refused only for
            // outputs.
            if (value->isEmpty())
                return QCoreApplication::translate("Batch", "%1 needs a file name.").arg(name);
            if (row->kind == ValueKind::Output && *value == QStringLiteral("-"))
                return StandardOutputRefusal(name);
            break;
        // Flags returned above and never reach this switch; Word values pass unchecked, left to
        // each command's parser.
        case ValueKind::Flag:
        case ValueKind::Word:
            break;
        }
        // The row pointer points into the static table, so it outlives the returned
        // GivenArguments.
        given.options.push_back({row, *value, number});
    }
    return given;
}

} // namespace batch
