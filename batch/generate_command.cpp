#include "generate_command.h"

#include "interruption.h"
#include "memory_check.h"
#include "option_table.h"
#include "option_values.h"

#include "atomic_save.h"
#include "net_file.h"
#include "network_state.h"
#include "physical_memory.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <cmath>
#include <optional>
#include <set>

namespace batch {

namespace {

std::optional<problems::Generator> KindOf(const QString& name, double& overlap) {
    if (name == QStringLiteral("onehot")) return problems::Generator::OneHot;
    if (name == QStringLiteral("hadamard")) return problems::Generator::Hadamard;
    if (name == QStringLiteral("random")) return problems::Generator::Random;
    if (name.startsWith(QStringLiteral("overlap:"))) {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        bool ok = false;
        overlap = c.toDouble(name.mid(8).trimmed(), &ok);
        if (ok && std::isfinite(overlap)) return problems::Generator::Overlap;
    }
    return std::nullopt;
}

} // namespace

bool AsksToGenerate(const QStringList& arguments) {
    for (const QString& arg : arguments)
        if (arg == QStringLiteral("--generate") || arg.startsWith(QStringLiteral("--generate="))) return true;
    return false;
}

std::variant<GenerateOptions, QString> ParseGenerate(const QStringList& arguments) {
    GenerateOptions o;
    const auto read =
        ReadArguments(arguments, GenerateCommand,
                      QCoreApplication::translate(
                          "Batch", "--generate goes with --inputs, --outputs, --patterns, --seed, --auto and "
                                   "--out only, not \"%1\"."),
                      nullptr);
    if (const QString* refusal = std::get_if<QString>(&read)) return *refusal;
    const GivenArguments& given = std::get<GivenArguments>(read);
    std::set<QString> seen;
    std::optional<int> outputs;
    for (const GivenOption& option : given.options) {
        const QString arg = QString::fromLatin1(option.row->name);
        const QString& value = option.value;
        seen.insert(arg);
        if (arg == QStringLiteral("--auto")) {
            o.request.autoAssociative = true;
        } else if (arg == QStringLiteral("--generate")) {
            const auto kind = KindOf(value, o.request.overlap);
            if (!kind)
                return QCoreApplication::translate(
                           "Batch",
                           "--generate is onehot, hadamard, random or overlap:F (F a number from 0 to "
                           "1), not \"%1\".")
                    .arg(value);
            o.request.kind = *kind;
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
            else
                o.request.patterns = n;
        }
    }
    for (const char* needed : {"--inputs", "--patterns", "--out"})
        if (!seen.count(QString::fromLatin1(needed)))
            return QCoreApplication::translate("Batch", "--generate needs %1.")
                .arg(QString::fromLatin1(needed));
    if (!outputs && !o.request.autoAssociative)
        return QCoreApplication::translate(
            "Batch", "--generate needs --outputs, or --auto for desired output = input.");
    o.request.outputs = outputs.value_or(o.request.inputs);
    if (const auto refusal = problems::GenerateRefusal(o.request)) return QString::fromStdString(*refusal);
    return o;
}

int RunGenerate(const GenerateOptions& o, QTextStream& out, QTextStream& err) {
    // Refused as the batch mode refuses an output, before anything is made.
    if (const auto refusal = OutputRefusal(o.out)) {
        err << QStringLiteral("mnemra-razu: ") << *refusal << Qt::endl;
        return 2;
    }
    // Measured before it is made: an overcommitting system may grant what the machine lacks.
    const std::uint64_t need = problems::GenerateMemoryBytes(o.request);
    if (!mnemra::FitsInPhysicalMemory(need, mnemra::PhysicalMemoryBytes())) {
        err << QStringLiteral("mnemra-razu: ")
            << TooLargeText(need, mnemra::PhysicalMemoryBytes(),
                            QStringLiteral("--inputs, --outputs, --patterns"))
            << Qt::endl;
        return 2;
    }
    auto made = problems::Generate(o.request);
    if (const auto* refusal = std::get_if<std::string>(&made)) {
        err << QStringLiteral("mnemra-razu: ") << QString::fromStdString(*refusal) << Qt::endl;
        return 1;
    }
    const problems::Problem& problem = std::get<problems::Problem>(made);
    // Its line is said before an interruption during the save may end the run: the file is there.
    const UninterruptedSave saving;
    if (const auto reason = problems::SaveProblem(o.out, problem)) {
        err << QCoreApplication::translate("Batch",
                                           "mnemra-razu: The problem could not be saved as \"%1\": %2.")
                   .arg(o.out, *reason)
            << Qt::endl;
        return 1;
    }
    out << QCoreApplication::translate("Batch", "%1: %2 patterns, %3 inputs, %4 outputs")
               .arg(QFileInfo(o.out).fileName())
               .arg(problem.PatternCount())
               .arg(problem.inputs)
               .arg(problem.outputs)
        << Qt::endl;
    return 0;
}

} // namespace batch
