/*
 * Reads and runs the --generate command. ParseGenerate turns the arguments into a GenerateRequest
 * plus output paths, and enforces which options go with the exemplars kind and which with the
 * other kinds. RunGenerate checks every output path, whether the two paths are one file, and the
 * memory before anything is built. It then makes the problem, and for exemplars with
 * --prototypes-out also their prototypes, renders each as text with terminal progress, and saves
 * all the files together inside an UninterruptedSave. Output paths and made problems are paired by
 * index.
 */
#include "generate_command.h"

#include "interruption.h"
#include "memory_check.h"
#include "option_table.h"
#include "option_values.h"
#include "terminal_progress.h"

#include "atomic_save.h"
#include "net_file.h"
#include "network_state.h"
#include "physical_memory.h"
#include "problem_save.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <climits>
#include <cmath>
#include <optional>
#include <set>

namespace batch {

namespace {

// Maps a --generate word to a generator kind; for "overlap:F" it also writes F into overlap as an
// out-parameter. F is read in the C locale with group separators rejected. Example: "overlap:0.25"
// gives Overlap with overlap 0.25, while "overlap:" or "overlap:x" give nullopt.
std::optional<problems::Generator> KindOf(const QString& name, double& overlap) {
    if (name == QStringLiteral("onehot")) return problems::Generator::OneHot;
    if (name == QStringLiteral("hadamard")) return problems::Generator::Hadamard;
    if (name == QStringLiteral("random")) return problems::Generator::Random;
    if (name == QStringLiteral("exemplars")) return problems::Generator::Exemplars;
    if (name.startsWith(QStringLiteral("overlap:"))) {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        bool ok = false;
        // mid(8) skips the eight characters of "overlap:", and whitespace around the number is
        // trimmed.
        overlap = c.toDouble(name.mid(8).trimmed(), &ok);
        // A value that reads as infinite or NaN is refused like unreadable text.
        if (ok && std::isfinite(overlap)) return problems::Generator::Overlap;
    }
    return std::nullopt;
}

} // namespace

// Both the bare "--generate" and the "--generate=kind" form count, because the kind may be
// attached with "=".
bool AsksToGenerate(const QStringList& arguments) {
    for (const QString& arg : arguments)
        if (arg == QStringLiteral("--generate") || arg.startsWith(QStringLiteral("--generate="))) return true;
    return false;
}

std::variant<GenerateOptions, QString> ParseGenerate(const QStringList& arguments) {
    GenerateOptions o;
    const auto read = ReadArguments(
        arguments, GenerateCommand,
        QCoreApplication::translate(
            "Batch", "--generate goes with --inputs, --outputs, --patterns, --seed, --auto, --coding, "
                     "--prototypes, --per-prototype, --noise, --prototypes-out and --out only, not \"%1\"."),
        nullptr);
    if (const QString* refusal = std::get_if<QString>(&read)) return *refusal;
    const GivenArguments& given = std::get<GivenArguments>(read);
    std::set<QString> seen;
    // Kept apart from the request so that a missing --outputs can be told apart from a given one,
    // and can default to the input count under --auto.
    std::optional<int> outputs;
    for (const GivenOption& option : given.options) {
        const QString arg = QString::fromLatin1(option.row->name);
        const QString& value = option.value;
        seen.insert(arg);
        if (arg == QStringLiteral("--auto")) {
            o.request.autoAssociative = true;
        } else if (arg == QStringLiteral("--generate")) {
            // KindOf writes the overlap fraction straight into the request; for any other kind the
            // field is left as it was.
            const auto kind = KindOf(value, o.request.overlap);
            if (!kind)
                return QCoreApplication::translate(
                           "Batch", "--generate is onehot, hadamard, random, overlap:F (F a number from 0 to "
                                    "1) or exemplars, not \"%1\".")
                    .arg(ShownValue(value));
            o.request.kind = *kind;
        } else if (arg == QStringLiteral("--coding")) {
            if (value == QStringLiteral("01"))
                o.request.coding = problems::Coding::ZeroOne;
            else if (value == QStringLiteral("pm1"))
                o.request.coding = problems::Coding::PlusMinusOne;
            else
                return QCoreApplication::translate("Batch", "--coding is 01 or pm1, not \"%1\".")
                    .arg(ShownValue(value));
        } else if (arg == QStringLiteral("--noise")) {
            o.request.noise = option.number; // a finite number: read by the table
        } else if (arg == QStringLiteral("--prototypes-out")) {
            o.prototypesOut = value;
        } else if (arg == QStringLiteral("--seed")) {
            o.request.seed = *SeedOf(value);
        } else if (arg == QStringLiteral("--out")) {
            o.out = value;
        } else {
            const int n = static_cast<int>(option.number); // whole and in range: read by the table
            if (arg == QStringLiteral("--inputs"))
                o.request.inputs = n;
            else if (arg == QStringLiteral("--outputs"))
                outputs = n;
            else if (arg == QStringLiteral("--prototypes"))
                o.request.prototypes = n;
            else if (arg == QStringLiteral("--per-prototype"))
                o.request.perPrototype = n;
            else
                o.request.patterns = n;
        }
    }
    const bool exemplars = o.request.kind == problems::Generator::Exemplars;
    // Exemplars are counted as prototypes times exemplars of each; the other kinds by --patterns.
    const QStringList needed =
        exemplars
            ? QStringList{QStringLiteral("--inputs"), QStringLiteral("--prototypes"),
                          QStringLiteral("--per-prototype"), QStringLiteral("--noise"),
                          QStringLiteral("--out")}
            : QStringList{QStringLiteral("--inputs"), QStringLiteral("--patterns"), QStringLiteral("--out")};
    // The required options depend on the kind. Example: "--generate exemplars --inputs 8
    // --prototypes 2 --per-prototype 3 --out x" lacks --noise and returns "--generate needs
    // --noise.", because the first missing name in list order is reported.
    for (const QString& option : needed)
        if (!seen.count(option))
            return QCoreApplication::translate("Batch", "--generate needs %1.").arg(option);
    // The reverse check refuses options that belong to the other family. For exemplars this is
    // --patterns, for the other kinds the four exemplar options; the first one found is named.
    const QStringList others =
        exemplars ? QStringList{QStringLiteral("--patterns")}
                  : QStringList{QStringLiteral("--prototypes"), QStringLiteral("--per-prototype"),
                                QStringLiteral("--noise"), QStringLiteral("--prototypes-out")};
    for (const QString& option : others)
        if (seen.count(option))
            return exemplars ? QCoreApplication::translate(
                                   "Batch", "--generate exemplars makes --prototypes times --per-prototype "
                                            "patterns: leave out --patterns.")
                             : QCoreApplication::translate("Batch", "%1 goes with --generate exemplars.")
                                   .arg(option);
    // Without --outputs only --auto is accepted, and then the outputs equal the inputs through
    // value_or below. When both are given, --outputs wins.
    if (!outputs && !o.request.autoAssociative)
        return QCoreApplication::translate(
            "Batch", "--generate needs --outputs, or --auto for desired output = input.");
    o.request.outputs = outputs.value_or(o.request.inputs);
    // The finished request is checked at parse time, after the outputs are settled, so that a
    // request that cannot be made is refused in the generator's own words before any file is
    // touched.
    if (const auto refusal = problems::GenerateRefusal(o.request))
        return problems::GenerateRefusalText(*refusal);
    return o;
}

// The checks run in order: each output path, then the two paths being one file, then memory. Each
// of these ends with 2 before anything is made; a generator refusal or a failed save ends with 1.
int RunGenerate(const GenerateOptions& o, QTextStream& out, QTextStream& err) {
    QStringList outputs{o.out};
    if (!o.prototypesOut.isEmpty()) outputs << o.prototypesOut;
    // Refused as the batch mode refuses an output, before anything is made.
    for (const QString& path : outputs)
        if (const auto refusal = OutputRefusal(path)) {
            err << QStringLiteral("mnemra-razu: ") << *refusal << Qt::endl;
            return 2;
        }
    // Compares the keys that shell::FileKey gives for the two paths rather than their text.
    if (outputs.size() == 2 && shell::FileKey(outputs[0]) == shell::FileKey(outputs[1])) {
        err << QStringLiteral("mnemra-razu: ")
            << QCoreApplication::translate("Batch",
                                           "The outputs %1 and %2 are one file; give them different names.")
                   .arg(ShownValue(outputs[0], PATH_MAX), ShownValue(outputs[1], PATH_MAX))
            << Qt::endl;
        return 2;
    }
    // Measured before it is made: an overcommitting system may grant what the machine lacks.
    const std::uint64_t need = problems::GenerateMemoryBytes(o.request);
    if (!mnemra::FitsInPhysicalMemory(need, mnemra::PhysicalMemoryBytes())) {
        err << QStringLiteral("mnemra-razu: ")
            << TooLargeText(need, mnemra::PhysicalMemoryBytes(),
                            o.request.kind == problems::Generator::Exemplars
                                ? QStringLiteral("--inputs, --outputs, --prototypes, --per-prototype")
                                : QStringLiteral("--inputs, --outputs, --patterns"))
            << Qt::endl;
        return 2;
    }
    std::vector<problems::Problem> made;
    // Two passes: false makes the main problem and true makes the prototypes, the second only when
    // --prototypes-out was given. So made[0] pairs with outputs[0] (--out) and made[1] with
    // --prototypes-out.
    for (const bool prototypes : {false, true}) {
        if (prototypes && o.prototypesOut.isEmpty()) break;
        auto problem = prototypes ? problems::GeneratePrototypes(o.request) : problems::Generate(o.request);
        // A generator refusal here exits with 1, not 2, because the paths themselves passed their
        // checks.
        if (const auto* refusal = std::get_if<problems::GenerateRefused>(&problem)) {
            err << QStringLiteral("mnemra-razu: ") << problems::GenerateRefusalText(*refusal) << Qt::endl;
            return 1;
        }
        made.push_back(std::move(std::get<problems::Problem>(problem)));
    }
    // The exemplars and their prototypes are saved together: both or neither.
    // A large problem's text takes minutes: on a terminal its rows are counted as they are written
    // (Ctrl+C ends it, nothing saved).
    TerminalProgress progress(err);
    // tell may be empty, so the lambda below calls it only when it is set.
    const auto tell = progress.Teller();
    std::vector<shell::FileToSave> files;
    // Every file's text is built in memory before the UninterruptedSave begins. An interruption
    // while rendering therefore ends the run with nothing written.
    for (std::size_t n = 0; n < made.size(); ++n)
        files.push_back(
            {outputs[static_cast<qsizetype>(n)],
             QByteArray::fromStdString(problems::NetText(made[n], [&tell](long long done, long long all) {
                 if (tell) tell(done, all);
             }))});
    // Its lines are said before an interruption during the save may end the run: the files are there.
    const UninterruptedSave saving;
    // An empty result means every file was saved; otherwise the failing path and its reason are
    // reported, and the save writes both files or neither.
    if (const auto failure = shell::SaveFilesTogether(files)) {
        err << QCoreApplication::translate("Batch",
                                           "mnemra-razu: The problem could not be saved as \"%1\": %2.")
                   .arg(failure->path, failure->reason)
            << Qt::endl;
        return 1;
    }
    // A count with its noun, one or several (a generated problem has at least one of each).
    const auto counted = [](int count, const char* one, const char* several) {
        // count == 1 picks the singular source text, which is translated before %1 is filled.
        // QT_TRANSLATE_NOOP at the call sites marks both forms for translation.
        return QCoreApplication::translate("Batch", count == 1 ? one : several).arg(count);
    };
    // One line per saved file, in the order of outputs, for example "x.net: 6 patterns, 8 inputs,
    // 8 outputs".
    for (std::size_t n = 0; n < made.size(); ++n)
        out << QCoreApplication::translate("Batch", "%1: %2, %3, %4")
                   .arg(QFileInfo(outputs[static_cast<qsizetype>(n)]).fileName(),
                        counted(made[n].PatternCount(), QT_TRANSLATE_NOOP("Batch", "%1 pattern"),
                                QT_TRANSLATE_NOOP("Batch", "%1 patterns")),
                        counted(made[n].inputs, QT_TRANSLATE_NOOP("Batch", "%1 input"),
                                QT_TRANSLATE_NOOP("Batch", "%1 inputs")),
                        counted(made[n].outputs, QT_TRANSLATE_NOOP("Batch", "%1 output"),
                                QT_TRANSLATE_NOOP("Batch", "%1 outputs")))
            << Qt::endl;
    return 0;
}

} // namespace batch
