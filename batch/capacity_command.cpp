#include "capacity_command.h"

#include "experiment_texts.h"
#include "interruption.h"
#include "load_error_text.h"
#include "option_values.h"

#include "atomic_save.h"
#include "capacity_chart.h"
#include "error_report_text.h"
#include "sse_chart_export.h"
#include "training_settings.h"

#include "failure.h"
#include "loader.h"
#include "network_state.h"
#include "worker_threads.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cmath>
#include <new>
#include <optional>
#include <set>

namespace batch {

namespace {

std::optional<int> Whole(const QString& text, int least, int most) {
    bool ok = false;
    const uint n = text.trimmed().toUInt(&ok, 10);
    if (!ok || text.trimmed().startsWith(QLatin1Char('+')) || n < static_cast<uint>(least) ||
        n > static_cast<uint>(most))
        return std::nullopt;
    return static_cast<int>(n);
}

} // namespace

bool AsksForCapacity(const QStringList& arguments) {
    return arguments.contains(QStringLiteral("--capacity"));
}

std::variant<CapacityOptions, QString> ParseCapacity(const QStringList& arguments) {
    CapacityOptions o;
    const training::TrainingSettings screen;
    o.settings.rate = screen.rate;
    o.settings.maxEpochs = static_cast<int>(screen.maxEpochs);
    o.settings.trials = 20;
    std::set<QString> seen;
    for (int i = 0; i < arguments.size(); ++i) {
        QString arg = arguments[i];
        if (arg == QStringLiteral("--capacity")) {
            if (!seen.insert(arg).second)
                return QCoreApplication::translate("Batch", "--capacity is given twice.");
            continue;
        }
        if (!arg.startsWith(QStringLiteral("--")))
            return QCoreApplication::translate("Batch", "Unexpected argument \"%1\".").arg(arg);
        const OptionWord word = SplitOption(arg);
        arg = word.name;
        static const QStringList valued = {
            QStringLiteral("--batch"),        QStringLiteral("--inputs"),        QStringLiteral("--outputs"),
            QStringLiteral("--max-patterns"), QStringLiteral("--trials"),        QStringLiteral("--seed"),
            QStringLiteral("--rate"),         QStringLiteral("--max-epochs"),    QStringLiteral("--min-sse"),
            QStringLiteral("--capacity-csv"), QStringLiteral("--capacity-chart")};
        if (!valued.contains(arg))
            return QCoreApplication::translate(
                       "Batch",
                       "--capacity goes with --batch, --inputs, --outputs, --max-patterns, --trials, "
                       "--seed, --rate, --max-epochs, --min-sse, --capacity-csv and --capacity-chart only, "
                       "not \"%1\".")
                .arg(arg);
        const std::optional<QString> given = OptionValue(word, arguments, i);
        if (!given) return QCoreApplication::translate("Batch", "%1 needs a value.").arg(arg);
        const QString value = *given;
        if (!seen.insert(arg).second)
            return QCoreApplication::translate("Batch", "%1 is given twice.").arg(arg);
        if (arg == QStringLiteral("--capacity-chart")) {
            if (!results::PictureFormatOf(value))
                return QCoreApplication::translate(
                           "Batch", "--capacity-chart writes a .png or a .svg file, not \"%1\".")
                    .arg(value);
            o.chart = value;
        } else if (arg == QStringLiteral("--batch") || arg == QStringLiteral("--capacity-csv")) {
            if (value.isEmpty())
                return QCoreApplication::translate("Batch", "%1 needs a file name.").arg(arg);
            (arg == QStringLiteral("--batch") ? o.file : o.csv) = value;
        } else if (arg == QStringLiteral("--seed")) {
            const auto seed = SeedOf(value);
            if (!seed) return SeedRefusal(value);
            o.settings.seed = *seed;
        } else if (arg == QStringLiteral("--rate") || arg == QStringLiteral("--min-sse")) {
            const auto n = CNumber(value);
            if (!n || *n < 0)
                return QCoreApplication::translate("Batch", "%1 needs a number of at least 0, not \"%2\".")
                    .arg(arg, value);
            if (arg == QStringLiteral("--rate"))
                o.settings.rate = *n;
            else
                o.settings.minSSE = *n;
        } else {
            const int least = arg == QStringLiteral("--max-epochs") ? 0 : 1;
            const int most =
                arg == QStringLiteral("--trials") ? experiments::MaxCapacityTrials : mnemra::MaxCount;
            const auto n = Whole(value, least, most);
            if (!n)
                return QCoreApplication::translate("Batch",
                                                   "%1 needs a whole number from %2 to %3, not \"%4\".")
                    .arg(arg)
                    .arg(least)
                    .arg(most)
                    .arg(value);
            if (arg == QStringLiteral("--inputs"))
                o.inputs = *n;
            else if (arg == QStringLiteral("--outputs"))
                o.outputs = *n;
            else if (arg == QStringLiteral("--max-patterns"))
                o.settings.maxPatterns = *n;
            else if (arg == QStringLiteral("--trials"))
                o.settings.trials = *n;
            else
                o.settings.maxEpochs = *n;
        }
    }
    const bool file = seen.count(QStringLiteral("--batch")) != 0;
    const bool random = seen.count(QStringLiteral("--inputs")) || seen.count(QStringLiteral("--outputs"));
    if (file == random)
        return QCoreApplication::translate(
            "Batch", "--capacity needs the pool: --batch FILE.net, or --inputs and --outputs for random "
                     "+-1 patterns.");
    if (random && !(seen.count(QStringLiteral("--inputs")) && seen.count(QStringLiteral("--outputs"))))
        return QCoreApplication::translate("Batch", "Random pools need both --inputs and --outputs.");
    if (file && seen.count(QStringLiteral("--trials")))
        return QCoreApplication::translate(
            "Batch", "--trials goes with random pools: a training file's patterns are one pool.");
    if (file) o.settings.trials = 1;
    if (!seen.count(QStringLiteral("--max-patterns")))
        return QCoreApplication::translate("Batch", "--capacity needs --max-patterns.");
    if (o.csv.isEmpty())
        return QCoreApplication::translate("Batch", "--capacity needs --capacity-csv to write its curve to.");
    if (!o.chart.isEmpty() && shell::FileKey(o.chart) == shell::FileKey(o.csv))
        return QCoreApplication::translate(
                   "Batch", "--capacity-csv and --capacity-chart name one file, %1; give them two names.")
            .arg(o.csv);
    if (const auto refusal = experiments::CapacityRefusal(o.settings, o.settings.maxPatterns))
        return shell::CapacityRefusalText(*refusal);
    return o;
}

int RunCapacityCommand(const CapacityOptions& o, QTextStream& out, QTextStream& err) {
    auto say = [&err](const QString& text) { err << QStringLiteral("mnemra-razu: ") << text << Qt::endl; };
    QStringList outputs{o.csv};
    if (!o.chart.isEmpty()) outputs << o.chart;
    for (const QString& output : outputs) {
        const QString folder = QFileInfo(output).absolutePath();
        if (!QFileInfo(folder).isDir()) {
            say(QCoreApplication::translate("Batch",
                                            "The folder %1 of the output %2 does not exist; create it first.")
                    .arg(folder, output));
            return 2;
        }
        if (const auto problem = shell::SaveTargetProblem(output)) {
            say(QCoreApplication::translate("Batch", "The output %1 cannot be saved: %2.")
                    .arg(output, *problem));
            return 2;
        }
        if (!o.file.isEmpty() && shell::FileKey(o.file) == shell::FileKey(output)) {
            say(QCoreApplication::translate(
                    "Batch", "The output %1 is the training file %2; give the output another name.")
                    .arg(output, o.file));
            return 2;
        }
    }
    int inputs = o.inputs;
    std::vector<experiments::CapacityPoint> points;
    try {
        if (o.file.isEmpty()) {
            points = *experiments::RunRandomCapacity(
                o.inputs, o.outputs, o.settings, experiments::CapacityProgress(), mnemra::WorkerThreads());
        } else {
            mnemra::PublicStuff pool;
            if (const auto error = mnemra::LoadTrainingFile(pool, QFile::encodeName(o.file).toStdString())) {
                say(shell::LoadErrorText(*error));
                return 1;
            }
            if (const auto refusal = experiments::CapacityRefusal(o.settings, pool.NumPatterns)) {
                say(shell::CapacityRefusalText(*refusal));
                return 2;
            }
            inputs = pool.NumInputUnits;
            points = *experiments::RunCapacity(pool.InputPatterns, pool.DesiredOutputs, pool.NumInputUnits,
                                               pool.NumOutputUnits, o.settings,
                                               experiments::CapacityProgress(), mnemra::WorkerThreads());
        }
    } catch (const mnemra::RunFailure& failure) {
        QString text = training::ErrorReportText(failure.number, QString::fromStdString(failure.description),
                                                 QString::fromStdString(failure.helpFile));
        text.replace(QChar(13), QLatin1Char('\n'));
        say(text.trimmed());
        return 1;
    } catch (const std::bad_alloc&) {
        say(QCoreApplication::translate("Batch", "The capacity run is too large for the memory."));
        return 1;
    }
    const std::string csv = experiments::CapacityCsv(points);
    std::vector<shell::FileToSave> files{{o.csv, QByteArray(csv.data(), static_cast<qsizetype>(csv.size()))}};
    if (!o.chart.isEmpty()) {
        // Random pools show how far the trials spread; a file's patterns are one pool.
        files.push_back({o.chart, explore::RenderCapacityChart(points, inputs, o.file.isEmpty(),
                                                               explore::CapacityChartPixels(),
                                                               *results::PictureFormatOf(o.chart))});
        if (files.back().bytes.isEmpty()) {
            say(QCoreApplication::translate(
                    "Batch", "%1 could not be saved: the picture could not be drawn; none of the outputs was "
                             "written.")
                    .arg(o.chart));
            return 1;
        }
    }
    std::optional<shell::SaveFailure> failure;
    {
        const UninterruptedSave saving;
        failure = shell::SaveFilesTogether(files);
    }
    if (failure) {
        const QString written =
            failure->saved == 0 ? QCoreApplication::translate("Batch", "none of the outputs was written")
                                : QCoreApplication::translate("Batch", "%1 of the %2 outputs were written")
                                      .arg(failure->saved)
                                      .arg(files.size());
        say(QCoreApplication::translate("Batch", "The curve could not be saved as %1: %2; %3.")
                .arg(failure->path, failure->reason, written));
        return 1;
    }
    out << QCoreApplication::translate("Batch", "%1: %2 pattern counts, hebb and delta")
               .arg(QFileInfo(o.csv).fileName())
               .arg(o.settings.maxPatterns)
        << Qt::endl;
    return 0;
}

} // namespace batch
