#include "generalisation_command.h"

#include "interruption.h"
#include "memory_check.h"
#include "option_table.h"
#include "terminal_progress.h"

#include "atomic_save.h"
#include "error_report_text.h"

#include "failure.h"
#include "physical_memory.h"
#include "worker_threads.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <new>

namespace batch {

int RunGeneralisationCommand(const GeneralisationOptions& o, QTextStream& out, QTextStream& err) {
    auto say = [&err](const QString& text) { err << QStringLiteral("mnemra-razu: ") << text << Qt::endl; };
    if (const auto refusal = OutputRefusal(o.csv)) {
        say(*refusal);
        return 2;
    }
    // Measured before anything is allocated, on as many threads as fit: the numbers are the same
    // on any number of them.
    const auto need = [&o](int threads) { return theory::GeneralisationMemoryBytes(o.settings, threads); };
    const std::uint64_t physical = mnemra::PhysicalMemoryBytes();
    const int threads = ThreadsThatFit(need, mnemra::WorkerThreads(), physical);
    if (threads == 0) {
        say(TooLargeText(need(1), physical,
                         QStringLiteral("--inputs, --outputs, --prototypes, --per-prototype")));
        return 2;
    }
    TerminalProgress progress(err);
    std::vector<theory::GeneralisationPoint> points;
    try {
        // The numbers are the same on any number of threads.
        const auto outcome = theory::RunGeneralisation(o.settings, progress.Teller(), threads);
        if (outcome.refused) {
            say(GeneralisationRefusalText(*outcome.refused));
            return 2;
        }
        points = outcome.points;
    } catch (const mnemra::RunFailure& failure) {
        QString text = training::ErrorReportText(failure);
        text.replace(QChar(13), QLatin1Char('\n'));
        say(text.trimmed());
        return 1;
    } catch (const std::bad_alloc&) {
        say(QCoreApplication::translate("Batch", "The generalisation run is too large for the memory."));
        return 1;
    }
    // A Delta rate these patterns do not bear is said with their bound; the curve is written all
    // the same, its Delta points as nan, beside the other two rules'.
    for (const theory::GeneralisationPoint& point : points)
        if (point.diverged) {
            say(QCoreApplication::translate(
                    "Batch",
                    "The Delta rule diverged at %1 exemplars per prototype: the rate %2 is above the "
                    "bound %3 of those patterns.")
                    .arg(point.perPrototype)
                    .arg(o.settings.rate)
                    .arg(point.bound));
            break;
        }
    const std::string csv = theory::GeneralisationCsv(points);
    const std::vector<shell::FileToSave> files{
        {o.csv, QByteArray(csv.data(), static_cast<qsizetype>(csv.size()))}};
    const UninterruptedSave saving;
    if (const auto failure = shell::SaveFilesTogether(files)) {
        say(QCoreApplication::translate("Batch", "The curve could not be saved as %1: %2; %3.")
                .arg(failure->path, failure->reason,
                     QCoreApplication::translate("Batch", "none of the outputs was written")));
        return 1;
    }
    out << QCoreApplication::translate("Batch", "%1: %2 numbers of exemplars per prototype, hebb, delta and "
                                                "least-squares")
               .arg(QFileInfo(o.csv).fileName())
               .arg(o.settings.perPrototype.size())
        << Qt::endl;
    return 0;
}

} // namespace batch
