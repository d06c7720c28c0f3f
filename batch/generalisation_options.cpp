/*
 * Reads a --generalisation command line into GeneralisationOptions and words any refusal of its
 * settings. ParseGeneralisation first hands the arguments to ReadArguments with the generalisation
 * command's rows, which checks each option's kind and range, then copies each value into the
 * settings. The whole settings are judged by the theory only after every option is in.
 * GeneralisationRefusalText picks the translation context from which alternative the refusal
 * holds.
 */
#include "generalisation_options.h"

#include "option_table.h"
#include "option_values.h"

#include "qt_translation.h"

#include <QCoreApplication>

#include <set>

namespace batch {

// A plain membership test: an argument exactly "--generalisation" counts, while a form with
// "=value" attached does not.
bool AsksForGeneralisation(const QStringList& arguments) {
    return arguments.contains(QStringLiteral("--generalisation"));
}

QString GeneralisationRefusalText(const theory::GeneralisationRefusal& refusal) {
    // The curve's texts are the theory's; a refusal of the generator's is worded as the editor
    // words it.
    const mnemra::TranslateText theory = shell::QtTranslation("Theory");
    const mnemra::TranslateText editor = shell::QtTranslation("ProblemEditor");
    // The GenerateRefused alternative is worded in the editor's context; every other alternative
    // is worded in the theory's.
    const bool generator = std::holds_alternative<problems::GenerateRefused>(refusal);
    return QString::fromStdString(theory::WordGeneralisationRefusal(refusal, generator ? editor : theory));
}

std::variant<GeneralisationOptions, QString> ParseGeneralisation(const QStringList& arguments) {
    GeneralisationOptions o;
    const auto read = ReadArguments(
        arguments, GeneralisationCommand,
        QCoreApplication::translate(
            "Batch",
            "--generalisation goes with --inputs, --outputs, --prototypes, --per-prototype, --noise, "
            "--coding, --fresh, --rate, --epochs, --trials, --seed and --generalisation-csv only, "
            "not \"%1\"."),
        nullptr);
    // A refusal from ReadArguments, such as an option of another command, a repeat or a bad
    // number, is returned unchanged, before any value is copied.
    if (const QString* refusal = std::get_if<QString>(&read)) return *refusal;
    const GivenArguments& given = std::get<GivenArguments>(read);
    std::set<QString> seen;
    for (const GivenOption& option : given.options) {
        const QString arg = QString::fromLatin1(option.row->name);
        const QString& value = option.value;
        seen.insert(arg);
        if (arg == QStringLiteral("--generalisation")) continue;
        if (arg == QStringLiteral("--generalisation-csv")) {
            o.csv = value;
        } else if (arg == QStringLiteral("--seed")) {
            // Dereferenced without a check because ReadArguments already refused any Seed value
            // that SeedOf rejects.
            o.settings.seed = *SeedOf(value);
        } else if (arg == QStringLiteral("--per-prototype")) {
            // For this command --per-prototype is a Word row, so the table does not check it.
            // ParseCounts reads the list or range here, and an empty result is refused with the
            // value quoted.
            const auto counts = theory::ParseCounts(value.toStdString());
            if (!counts)
                return QCoreApplication::translate(
                           "Batch", "--per-prototype is a list of whole numbers such as 2,4,8 or a range "
                                    "FIRST:LAST:STEP, not \"%1\".")
                    .arg(value);
            o.settings.perPrototype = *counts;
        } else if (arg == QStringLiteral("--coding")) {
            if (value == QStringLiteral("01"))
                o.settings.coding = problems::Coding::ZeroOne;
            else if (value == QStringLiteral("pm1"))
                o.settings.coding = problems::Coding::PlusMinusOne;
            else
                return QCoreApplication::translate("Batch", "--coding is 01 or pm1, not \"%1\".").arg(value);
        } else if (arg == QStringLiteral("--noise")) {
            o.settings.noise = option.number; // a finite number: read by the table
        } else if (arg == QStringLiteral("--rate")) {
            // The table's Number kind lets negative values through, so the rate is bounded here: 0
            // itself is accepted.
            if (option.number < 0)
                return QCoreApplication::translate("Batch", "%1 needs a number of at least 0, not \"%2\".")
                    .arg(arg, value);
            o.settings.rate = option.number;
        } else {
            // The last else writes epochs, so any row that reaches this branch and is not named
            // before it sets the epoch count.
            const int n = static_cast<int>(option.number); // whole and in range: read by the table
            if (arg == QStringLiteral("--inputs"))
                o.settings.inputs = n;
            else if (arg == QStringLiteral("--outputs"))
                o.settings.outputs = n;
            else if (arg == QStringLiteral("--prototypes"))
                o.settings.prototypes = n;
            else if (arg == QStringLiteral("--fresh"))
                o.settings.fresh = n;
            else if (arg == QStringLiteral("--trials"))
                o.settings.trials = n;
            else
                o.settings.epochs = n;
        }
    }
    // The CSV path is the only option refused here when absent; every other setting keeps the
    // value it had in GeneralisationSettings.
    if (o.csv.isEmpty())
        return QCoreApplication::translate(
            "Batch", "--generalisation needs --generalisation-csv to write its curve to.");
    // The settings are judged together only after every option is copied, and the refusal is
    // worded through GeneralisationRefusalText.
    if (const auto refusal = theory::GeneralisationRefusalOf(o.settings))
        return GeneralisationRefusalText(*refusal);
    return o;
}

} // namespace batch
