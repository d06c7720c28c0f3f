/*
 * Turns a --capacity command line into CapacityOptions, or into the one translated sentence that
 * refuses it. It starts from the training screen's rate and epoch limit and 20 trials, and reads
 * the words through the shared option table. It then copies each given option into a field and
 * records its name, because a default value cannot show whether the option was typed. Last come
 * the checks between options, in a fixed order, with the first failure returned: one pool kind,
 * both sizes for random pools, no --trials with a file, then --max-patterns, the CSV, two distinct
 * outputs, and the experiment's own limits.
 */
#include "capacity_options.h"

#include "experiment_texts.h"
#include "option_table.h"
#include "option_values.h"

#include "atomic_save.h"
#include "picture_format.h"
#include "training_settings.h"

#include "network_state.h"

#include <QCoreApplication>

#include <climits>
#include <optional>
#include <set>

namespace batch {

bool AsksForCapacity(const QStringList& arguments) {
    return arguments.contains(QStringLiteral("--capacity"));
}

std::variant<CapacityOptions, QString> ParseCapacity(const QStringList& arguments) {
    CapacityOptions o;
    // The training screen's settings are the source of the defaults, so --capacity and the screen
    // start a run from the same rate and epoch limit.
    const training::TrainingSettings screen;
    o.settings.rate = screen.rate;
    o.settings.maxEpochs = static_cast<int>(screen.maxEpochs);
    // Twenty random pools unless --trials says otherwise; a file pool is set to one later.
    o.settings.trials = 20;
    const auto read = ReadArguments(
        arguments, CapacityCommand,
        QCoreApplication::translate(
            "Batch", "--capacity goes with --batch, --inputs, --outputs, --max-patterns, --trials, "
                     "--seed, --rate, --max-epochs, --min-sse, --capacity-csv and --capacity-chart only, "
                     "not \"%1\"."),
        nullptr);
    if (const QString* refusal = std::get_if<QString>(&read)) return *refusal;
    const GivenArguments& given = std::get<GivenArguments>(read);
    // Names of the options that appeared, so the checks after the loop can tell a typed value from
    // a default, such as --trials 20 from no --trials.
    std::set<QString> seen;
    for (const GivenOption& option : given.options) {
        const QString arg = QString::fromLatin1(option.row->name);
        const QString& value = option.value;
        seen.insert(arg);
        // The command word itself carries no value.
        if (arg == QStringLiteral("--capacity")) continue;
        if (arg == QStringLiteral("--capacity-chart")) {
            if (!charts::PictureFormatOf(value))
                return QCoreApplication::translate(
                           "Batch", "--capacity-chart writes a .png or a .svg file, not \"%1\".")
                    .arg(ShownValue(value));
            o.chart = value;
        } else if (arg == QStringLiteral("--batch")) {
            o.file = value;
        } else if (arg == QStringLiteral("--capacity-csv")) {
            o.csv = value;
        } else if (arg == QStringLiteral("--seed")) {
            o.settings.seed = *SeedOf(value);
        } else if (arg == QStringLiteral("--rate") || arg == QStringLiteral("--min-sse")) {
            const double n = option.number;
            // Negative values are refused for both options, e.g. --min-sse -1 returns "--min-sse
            // needs a number of at least 0, not "-1"."; zero is accepted.
            if (n < 0)
                return QCoreApplication::translate("Batch", "%1 needs a number of at least 0, not \"%2\".")
                    .arg(arg, ShownValue(value));
            if (arg == QStringLiteral("--rate"))
                o.settings.rate = n;
            else
                o.settings.minSSE = n;
        } else {
            const int n = static_cast<int>(option.number); // whole and in range: read by the table
            if (arg == QStringLiteral("--inputs"))
                o.inputs = n;
            else if (arg == QStringLiteral("--outputs"))
                o.outputs = n;
            else if (arg == QStringLiteral("--max-patterns"))
                o.settings.maxPatterns = n;
            else if (arg == QStringLiteral("--trials"))
                o.settings.trials = n;
            else
                o.settings.maxEpochs = n;
        }
    }
    // Exactly one pool kind: --batch a.net --inputs 8 has both, and no --batch, --inputs or
    // --outputs has neither, and both are refused with the same sentence.
    const bool file = seen.count(QStringLiteral("--batch")) != 0;
    const bool random = seen.count(QStringLiteral("--inputs")) || seen.count(QStringLiteral("--outputs"));
    if (file == random)
        return QCoreApplication::translate(
            "Batch", "--capacity needs the pool: --batch FILE.net, or --inputs and --outputs for random "
                     "+-1 patterns.");
    if (random && !(seen.count(QStringLiteral("--inputs")) && seen.count(QStringLiteral("--outputs"))))
        return QCoreApplication::translate("Batch", "Random pools need both --inputs and --outputs.");
    // The check uses seen rather than the value, because the default of 20 is already in
    // settings.trials.
    if (file && seen.count(QStringLiteral("--trials")))
        return QCoreApplication::translate(
            "Batch", "--trials goes with random pools: a training file's patterns are one pool.");
    // A training file is one fixed pool, so a single trial covers it.
    if (file) o.settings.trials = 1;
    if (!seen.count(QStringLiteral("--max-patterns")))
        return QCoreApplication::translate("Batch", "--capacity needs --max-patterns.");
    if (o.csv.isEmpty())
        return QCoreApplication::translate("Batch", "--capacity needs --capacity-csv to write its curve to.");
    // The paths are compared through shell::FileKey rather than as typed strings; the check only
    // runs when a chart is asked for.
    if (!o.chart.isEmpty() && shell::FileKey(o.chart) == shell::FileKey(o.csv))
        return QCoreApplication::translate(
                   "Batch", "--capacity-csv and --capacity-chart name one file, %1; give them two names.")
            .arg(ShownValue(o.csv, PATH_MAX));
    // Checked only after every field is set, because the refusal depends on the whole of settings
    // and the pool's size.
    if (const auto refusal = experiments::CapacityRefusal(o.settings, o.settings.maxPatterns))
        return shell::CapacityRefusalText(*refusal);
    return o;
}

} // namespace batch
