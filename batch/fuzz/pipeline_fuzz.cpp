// A libFuzzer target for the whole pipeline of the batch mode: the settings as a command line
// gives them, the training file, the load, a short run, the report, the SSE history as CSV and,
// every so often, the chart picture. Whatever the bytes, the pipeline keeps its promises:
//   - settings it cannot take are a usage error or a refusal with a sentence (status 2);
//   - a file that does not load, or a run that fails, is a message on the standard error naming
//     the file (status 1), the run's the error report of the failure the run kept, and no
//     output file is made;
//   - a run that succeeds (status 0) has a line on the standard output, and writes a report that
//     is byte for byte the report writer's for the same run done as the training screen does it
//     (the clock's two lines aside), the CSV of exactly that run's history, and a picture that
//     reads back;
//   - the memory holds no infinity or NaN whatever happened.
// A broken promise aborts, and libFuzzer keeps the input that broke it.
//
// An input whose first line starts with '!' is a whole command line instead: its words, in their
// order, are the arguments (any of the three commands, any options, values and order), run in a
// scratch folder that holds only the training file (the rest of the input) as input.net. Words
// are kept inside that folder ('/' becomes '_'), and runs are kept short as above. Whatever the
// words, the run either refuses with status 2 and writes nothing, or writes no file but the
// outputs it was given. Words are the system's bytes, as the program takes its arguments: a word
// that is not UTF-8 names its file byte for byte, and what the run says shows each such byte as
// \xHH, never as U+FFFD. Three words are the run's surroundings rather than arguments:
//   %memory=N  the machine has N megabytes (a request larger is refused, status 2);
//   %fsize=N   no file may grow past N bytes (SIGXFSZ held off, as the program's handler holds
//              it during a save): a save that meets the limit fails whole, no temporary left;
//   %full      the standard output is /dev/full, and %gone a pipe whose reader is gone (SIGPIPE
//              ignored, as a parent may leave it): a run whose lines were lost never ends as a
//              success.
// One word is an argument too long to type: %long is 100000 bytes (the word before it, or "x",
// over and over), as a file pasted where a value belonged; a refusal quotes it cut, never whole.
//
// The input: a first line of up to six words, the settings "rule rate max-epochs print sections
// min-sse" as their command-line options' values (a missing word leaves that option's default),
// then the training file. Runs are kept short: at most MaxEpochs epochs and about Budget
// connection steps in all.
//
// Built and run by tools/fuzz.sh (clang, -fsanitize=fuzzer,address,undefined).
#include "batch_mode.h"
#include "capacity_command.h"
#include "command_line.h"
#include "error_report.h"
#include "folder_entries.h"
#include "generate_command.h"
#include "report_writer.h"
#include "sse_chart_export.h"
#include "standard_streams.h"
#include "training_run.h"

#include "number_text.h"
#include "system_names.h"

#include "failure.h"
#include "loader.h"
#include "memory.h"
#include "network_state.h"
#include "physical_memory.h"
#include "sweep.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QStringDecoder>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr double MaxEpochs = 40;
constexpr double Budget = 400000; // connection steps (patterns x inputs x outputs x epochs) a run
constexpr int ChartEvery = 16;    // inputs between two pictures, which take far longer than the rest

// What the batch run said, shown with a broken promise.
QString said;

void Promise(bool kept, const char* what) {
    if (kept) return;
    std::fprintf(stderr, "The pipeline broke a promise: %s\n%s\n", what, qPrintable(said));
    std::abort();
}

QString WorkTemplate() {
    const QString shm = QStringLiteral("/dev/shm");
    return QDir(shm).exists() ? shm + QStringLiteral("/pipeline-fuzz-XXXXXX") : QString();
}

// Outputs go to memory where there is a memory file system: each is synced on its save.
const QTemporaryDir& Work() {
    static const QTemporaryDir dir = [] {
        const QString where = WorkTemplate();
        return where.isEmpty() ? QTemporaryDir() : QTemporaryDir(where);
    }();
    Promise(dir.isValid(), "a folder for the outputs can be made");
    return dir;
}

QString WorkPath(const char* name) {
    return Work().filePath(QString::fromLatin1(name));
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A report's two clock lines taken out (into clock), for comparing reports made at other times.
QByteArray WithoutClock(const QByteArray& report, QList<QByteArray>* clock) {
    QByteArray out;
    for (const QByteArray& line : report.split('\n')) {
        if (line.startsWith("Date Of Analysis: ") || line.startsWith("Time Of Analysis: "))
            clock->append(line);
        else
            out += line + '\n';
    }
    return out;
}

// Whether the clock lines are the report writer's for some second from first to last.
bool ClockLinesBetween(const QList<QByteArray>& clock, const QDateTime& first, const QDateTime& last) {
    for (QDateTime at = first.addMSecs(-first.time().msec()); at <= last; at = at.addSecs(1)) {
        const QByteArray date = ("Date Of Analysis: " + results::ReportDateText(at.date())).toLocal8Bit();
        const QByteArray time = ("Time Of Analysis: " + results::ReportTimeText(at.time())).toLocal8Bit();
        if (clock.size() == 2 && clock[0] == date + "\r\r" && clock[1] == time + "\r\r") return true;
    }
    return false;
}

bool MemoryFinite(const mnemra::PublicStuff& s) {
    if (s.Connections.Allocated())
        for (int i = 0; i <= s.Connections.Upper2(); ++i)
            for (int k = 0; k <= s.Connections.Upper1(); ++k)
                if (!std::isfinite(s.Connections(k, i).Weight) ||
                    !std::isfinite(s.Connections(k, i).WeightChange))
                    return false;
    for (const auto* units : {&s.InputUnits, &s.OutputUnits})
        for (const auto& u : *units)
            if (!std::isfinite(u.NetInput) || !std::isfinite(u.Activity) || !std::isfinite(u.Error))
                return false;
    for (int n = 1; n <= s.SSEPointCount; ++n)
        if (!std::isfinite(s.SSEHistory(n, 1)) || !std::isfinite(s.SSEHistory(n, 2))) return false;
    return std::isfinite(s.TotalSSE);
}

// What the training screen does with the same file and settings: the run, then the report
// writer's bytes. A failure is the one the run kept, or the error a load gives.
struct ScreenResult {
    std::optional<std::string> loadError;
    std::optional<mnemra::RunFailure> failure;
    QByteArray report;
    QByteArray csv;
};

ScreenResult AsTheScreen(const QString& file, const batch::Options& o) {
    ScreenResult result;
    auto& s = mnemra::State();
    s = mnemra::PublicStuff();
    if (const auto error = mnemra::LoadTrainingFile(s, QFile::encodeName(file).toStdString())) {
        result.loadError = error->Message();
        return result;
    }
    s.TrainingFileName = QFileInfo(file).fileName().toStdString();
    try {
        s.NewNetwork = 1;
        if (!mnemra::NetworkFitsInPhysicalMemory(s)) throw std::bad_alloc();
        s.RebuildNetwork();
        mnemra::ResetConnections(s.Connections, mnemra::Count16(s.NumInputUnits),
                                 mnemra::Count16(s.NumOutputUnits));
        s.LearningRule = o.rule;
        s.UseMaxEpochs = o.maxEpochs != 0 ? 1 : 0;
        s.UseMinSSE = o.minSSE ? 1 : 0;
        s.LearningRate = o.rate;
        s.PrintInterval = *shell::ToInt32(o.print);
        s.MinSSE = o.minSSE.value_or(0.05);
        if (s.UseMaxEpochs == 1) s.MaxEpochs = *shell::ToInt32(o.maxEpochs);
        training::TrainingRun run(s);
        // Stepped as the screen's slices step it.
        while (!run.Finished())
            run.Step();
        Promise(MemoryFinite(s), "the memory holds no infinity or NaN after a run");
        if (run.Failure()) {
            result.failure = *run.Failure();
            return result;
        }
        result.report =
            results::BuildResultsReport(s, o.sections, QDate::currentDate(), QTime::currentTime());
        result.csv = charts::SseHistoryCsv(s);
    } catch (const mnemra::RunFailure& failure) {
        result.failure = failure;
    } catch (const std::bad_alloc&) {
        result.failure = mnemra::RunFailure(mnemra::RunFailure::OutOfMemory, "Out of memory");
    }
    return result;
}

// Emptied by the entries' bytes: Qt's own removal cannot name a file whose name is no UTF-8,
// which would then stay for the next input to find.
void RemoveFolder(const QString& folder) {
    batch::testing::UnlinkEntries(QFile::encodeName(folder));
    QDir(folder).removeRecursively();
}

// A whole command line, in a scratch folder of its own.
int CommandLineInput(const QByteArray& line, const QByteArray& trainingFile) {
    static long runs = 0;
    const QString scratch = Work().filePath(QStringLiteral("command-line"));
    RemoveFolder(scratch);
    Promise(QDir().mkpath(scratch), "the scratch folder can be made");
    {
        QFile f(scratch + QStringLiteral("/input.net"));
        Promise(f.open(QIODevice::WriteOnly) && f.write(trainingFile) == trainingFile.size(),
                "the training file can be written");
    }
    QStringList arguments;
    std::optional<std::uint64_t> memory;
    std::optional<rlim_t> fileSize;
    enum class Output { Text, Full, Gone } output = Output::Text;
    for (QByteArray word : line.simplified().split(' ')) {
        word.replace('\0', QByteArray()); // no argument of a real command line holds a NUL
        if (word.isEmpty()) continue;
        bool number = false;
        if (word.startsWith("%memory=")) {
            const qulonglong megabytes = word.mid(8).toULongLong(&number);
            if (number) memory = std::max<qulonglong>(1, std::min<qulonglong>(megabytes, 1 << 20)) << 20;
        } else if (word.startsWith("%fsize=")) {
            const qulonglong bytes = word.mid(7).toULongLong(&number);
            if (number) fileSize = static_cast<rlim_t>(std::min<qulonglong>(bytes, 1 << 24));
        } else if (word == "%full") {
            output = Output::Full;
        } else if (word == "%gone") {
            output = Output::Gone;
        } else if (word == "%long") {
            const QByteArray unit = arguments.isEmpty() || arguments.last().isEmpty()
                                        ? QByteArray("x")
                                        : shell::NameBytes(arguments.last());
            arguments << shell::NameFromBytes(unit.repeated(100000 / unit.size() + 1).left(100000));
        } else {
            word.replace('/', '_');
            arguments << shell::NameFromBytes(word);
        }
    }
    // The outputs are named relative to the scratch folder, which is the current one meanwhile.
    const QString previous = QDir::currentPath();
    Promise(QDir::setCurrent(scratch), "the scratch folder can be entered");
    struct Back {
        QString to;
        ~Back() { QDir::setCurrent(to); }
    } back{previous};

    const batch::CommandLine commandLine = batch::ParseCommandLine(arguments);
    QStringList given; // the outputs the command line names, as files of the scratch folder
    QString out, err;
    QTextStream textOut(&out), errStream(&err);
    struct Surroundings {
        rlimit fileSize{};
        void (*pipe)(int) = nullptr;
        void (*xfsz)(int) = nullptr;
        int descriptor = -1;
        ~Surroundings() {
            ::setrlimit(RLIMIT_FSIZE, &fileSize);
            std::signal(SIGPIPE, pipe);
            std::signal(SIGXFSZ, xfsz);
            mnemra::testing::PretendPhysicalMemory(0);
            if (descriptor >= 0) ::close(descriptor);
        }
    } surroundings;
    // The standard output the words ask for: text to look at, /dev/full, or a pipe without reader.
    if (output == Output::Full) {
        surroundings.descriptor = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    } else if (output == Output::Gone) {
        int pipeEnds[2] = {-1, -1};
        Promise(::pipe2(pipeEnds, O_CLOEXEC) == 0, "a pipe can be made");
        ::close(pipeEnds[0]);
        surroundings.descriptor = pipeEnds[1];
    }
    std::optional<batch::StandardStream> device;
    if (output != Output::Text) device.emplace(surroundings.descriptor);
    QTextStream& outStream = device ? device->stream() : textOut;
    ::getrlimit(RLIMIT_FSIZE, &surroundings.fileSize);
    surroundings.pipe = std::signal(SIGPIPE, SIG_IGN);
    surroundings.xfsz = std::signal(SIGXFSZ, SIG_IGN);
    if (memory) mnemra::testing::PretendPhysicalMemory(*memory);
    if (fileSize) {
        rlimit limit = surroundings.fileSize;
        limit.rlim_cur = std::min(limit.rlim_max, *fileSize);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    int status = 2;
    switch (commandLine.action) {
    case batch::Action::Screens:
    case batch::Action::Help:
    case batch::Action::Version:
        return 0;
    case batch::Action::UsageError:
        Promise(!commandLine.error.trimmed().isEmpty(), "a usage error says what is wrong");
        // A value is quoted cut (a name at most as long as a path may be): never 100000 bytes.
        Promise(commandLine.error.size() < 3 * 4096, "a usage error quotes no long argument whole");
        break;
    case batch::Action::Batch: {
        batch::Options o = commandLine.options;
        if (o.maxEpochs > MaxEpochs || o.maxEpochs == 0) o.maxEpochs = MaxEpochs;
        if (o.sweep) o.sweep->trials = std::min(o.sweep->trials, 2);
        // Short runs only, as above: every file of the list is looked at.
        for (const QString& file : o.files) {
            mnemra::PublicStuff sizes;
            if (mnemra::LoadTrainingFile(sizes, shell::NameBytes(file).toStdString())) continue;
            const double connections = double(sizes.NumInputUnits) * double(sizes.NumOutputUnits);
            if (connections > 1 << 12 ||
                double(std::max(sizes.NumPatterns, 1)) * std::max(connections, 1.0) * o.maxEpochs > Budget)
                return 0;
            if (o.sweep && experiments::SweepLevels(o.sweep->first, o.sweep->last, o.sweep->step).size() > 50)
                return 0;
        }
        if (o.files.size() > 3 || (o.compare && o.runs.size() > 3)) return 0;
        if ((o.chart.size() || o.sweepChart.size()) && ++runs % ChartEvery != 0) return 0;
        const bool several = o.files.size() > 1;
        for (const QString& file : o.files)
            for (const QString& output : {o.report, o.sseCsv, o.chart, o.sweepCsv, o.sweepChart})
                if (!output.isEmpty())
                    given << QFileInfo(batch::OutputPath(output, file, several)).fileName();
        status = batch::RunBatch(o, mnemra::State(), outStream, errStream);
        break;
    }
    case batch::Action::Generate: {
        const auto& r = commandLine.generate.request;
        if (double(r.patterns) * (double(r.inputs) + r.outputs) > 1 << 16) return 0;
        given << QFileInfo(commandLine.generate.out).fileName();
        status = batch::RunGenerate(commandLine.generate, outStream, errStream);
        break;
    }
    case batch::Action::Capacity: {
        batch::CapacityOptions o = commandLine.capacity;
        const double units = o.file.isEmpty() ? double(o.inputs) * o.outputs : 64.0;
        if (units * o.settings.maxPatterns * o.settings.trials * std::max(o.settings.maxEpochs, 1) > Budget)
            return 0;
        if (o.settings.maxEpochs == 0) o.settings.maxEpochs = static_cast<int>(MaxEpochs);
        if (!o.chart.isEmpty() && ++runs % ChartEvery != 0) return 0;
        given << QFileInfo(o.csv).fileName();
        if (!o.chart.isEmpty()) given << QFileInfo(o.chart).fileName();
        status = batch::RunCapacityCommand(o, outStream, errStream);
        break;
    }
    }
    outStream.flush();
    errStream.flush();
    const int ran = status;
    if (device) {
        // As the program ends: lines that could not be written make a success a failure.
        if (const int error = device->error()) {
            Promise(error == (output == Output::Full ? ENOSPC : EPIPE),
                    "the write failed as the output would");
            errStream << "mnemra-razu: the standard output could not be written\n";
            errStream.flush();
            if (status == 0) status = 1;
        }
        // Every command that succeeds says a line, which this output loses.
        if (ran == 0 && commandLine.action != batch::Action::UsageError)
            Promise(status != 0, "a run whose lines were lost is no success");
    }
    // Every byte of a name that is no character is shown as \xHH: what is said is UTF-8 whole.
    for (const QString* text : {&out, &err}) {
        QStringDecoder strict(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString back = strict.decode(shell::ShownBytes(*text));
        Promise(!strict.hasError(), "what is said is UTF-8, a kept byte shown as \\xHH");
        Promise(!back.contains(QChar(0xFFFD)) || text->contains(QChar(0xFFFD)),
                "no byte of a name is said as U+FFFD");
    }
    said = QStringLiteral("arguments: %1\nstatus %2\nstandard output: %3\nstandard error: %4")
               .arg(arguments.join(QLatin1Char(' ')))
               .arg(status)
               .arg(out, err);
    // By the names' bytes: an output saved under the name Qt would make of a byte (U+FFFD) is
    // another file.
    const QByteArrayList left = batch::testing::EntryBytes(QFile::encodeName(scratch));
    if (status == 2) {
        Promise(left == QByteArrayList{"input.net"}, "a refusal writes nothing");
        Promise(out.isEmpty(), "a refusal says nothing on the standard output");
        return 0;
    }
    Promise(status == 0 || status == 1, "the status is 0, 1 or 2");
    QByteArrayList givenBytes;
    for (const QString& name : std::as_const(given))
        givenBytes << shell::NameBytes(name);
    said +=
        QStringLiteral("\nleft in the folder: ") + QString::fromLatin1(left.join(' ').toPercentEncoding(" "));
    for (const QByteArray& entry : left)
        Promise(entry == "input.net" || givenBytes.contains(entry), "only the outputs given are written");
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The chart needs an application; no display is needed for it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    QLocale::setDefault(QLocale::c());
    Work();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static long inputs = 0;
    said.clear();
    ++inputs;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype lineEnd = bytes.indexOf('\n');
    const QByteArray settingsLine = lineEnd < 0 ? bytes : bytes.left(lineEnd);
    const QByteArray trainingFile = lineEnd < 0 ? QByteArray() : bytes.mid(lineEnd + 1);
    if (settingsLine.startsWith('!')) return CommandLineInput(settingsLine.mid(1), trainingFile);

    const QString input = WorkPath("input.net");
    const QString report = WorkPath("report.txt");
    const QString csv = WorkPath("sse.csv");
    const QString chart = WorkPath(inputs % (2 * ChartEvery) == 0 ? "chart.svg" : "chart.png");
    const bool drawChart = inputs % ChartEvery == 0;
    for (const QString& output : {report, csv, chart})
        QFile::remove(output);
    {
        QFile f(input);
        Promise(f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                    f.write(trainingFile) == trainingFile.size(),
                "the training file can be written");
    }

    // The settings words, as a command line would pass them.
    static const char* const optionNames[] = {"--rule",  "--rate",     "--max-epochs",
                                              "--print", "--sections", "--min-sse"};
    QStringList arguments{QStringLiteral("--batch"), input};
    const QList<QByteArray> words = settingsLine.simplified().split(' ');
    for (int n = 0; n < 6 && n < words.size(); ++n)
        if (!words[n].isEmpty())
            arguments << QString::fromLatin1(optionNames[n]) << QString::fromUtf8(words[n]);
    arguments << QStringLiteral("--report") << report << QStringLiteral("--sse-csv") << csv;
    if (drawChart) arguments << QStringLiteral("--chart") << chart;

    const batch::CommandLine commandLine = batch::ParseCommandLine(arguments);
    if (commandLine.action == batch::Action::UsageError) {
        Promise(!commandLine.error.trimmed().isEmpty(), "a usage error says what is wrong");
        return 0;
    }
    // --help, -h and --version answer wherever they stand, even as another option's value.
    if (commandLine.action == batch::Action::Help || commandLine.action == batch::Action::Version) {
        Promise(arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h")) ||
                    arguments.contains(QStringLiteral("--version")),
                "help and version only when asked for");
        return 0;
    }
    Promise(commandLine.action == batch::Action::Batch, "a batch command line is read as one");
    batch::Options o = commandLine.options;

    // Short runs only: no more than MaxEpochs epochs (a run that would stop only at a minimum
    // error gets that maximum too), and no more connection steps than the budget.
    if (o.maxEpochs > MaxEpochs || (o.maxEpochs == 0 && o.minSSE)) o.maxEpochs = MaxEpochs;
    {
        mnemra::PublicStuff sizes;
        if (!mnemra::LoadTrainingFile(sizes, QFile::encodeName(input).toStdString())) {
            const double connections = double(sizes.NumInputUnits) * double(sizes.NumOutputUnits);
            if (connections > 1 << 16) return 0;
            const double epochs = o.maxEpochs > 0 ? std::ceil(o.maxEpochs) : 1;
            if (double(std::max(sizes.NumPatterns, 1)) * std::max(connections, 1.0) * epochs > Budget)
                return 0;
        }
    }

    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const QDateTime started = QDateTime::currentDateTime();
    const int status = batch::RunBatch(o, mnemra::State(), outStream, errStream);
    const QDateTime ended = QDateTime::currentDateTime();
    outStream.flush();
    errStream.flush();
    said = QStringLiteral("status %1\nstandard output: %2\nstandard error: %3").arg(status).arg(out, err);
    Promise(MemoryFinite(mnemra::State()), "the memory holds no infinity or NaN after the batch run");

    if (status == 2) {
        Promise(batch::SettingsRefusal(o).has_value(), "status 2 only for settings the screen refuses");
        Promise(!err.trimmed().isEmpty() && out.isEmpty(),
                "refused settings are said on the standard error alone");
        return 0;
    }
    Promise(!batch::SettingsRefusal(o), "settings the screen refuses are refused");

    const ScreenResult screen = AsTheScreen(input, o);
    if (status == 1) {
        Promise(screen.loadError || screen.failure, "the batch mode fails only where the screen fails");
        // The load's message, or the error report the training screen shows, on lines of their own.
        QString message;
        if (screen.loadError) {
            message = QString::fromStdString(*screen.loadError);
        } else {
            message = training::ErrorReportText(*screen.failure);
            message.replace(QChar(13), QLatin1Char('\n'));
        }
        Promise(err == input + QStringLiteral(": ") + message.trimmed() + QLatin1Char('\n') && out.isEmpty(),
                "a failure is the load's message or the run's error report, naming the training file");
        for (const QString& output : {report, csv, chart})
            Promise(!QFile::exists(output), "a file that fails gets no output");
        return 0;
    }
    Promise(status == 0, "the status is 0, 1 or 2");
    Promise(!screen.loadError && !screen.failure, "the batch mode succeeds only where the screen succeeds");
    Promise(err.isEmpty() && out.startsWith(QStringLiteral("input.net: ")),
            "a success is one line on the standard output");

    QList<QByteArray> clock, screenClock;
    const QByteArray batchReport = WithoutClock(ReadAll(report), &clock);
    Promise(batchReport == WithoutClock(screen.report, &screenClock) &&
                ClockLinesBetween(clock, started, ended),
            "the report is the report writer's for the same run, at the time of the run");
    Promise(ReadAll(csv) == screen.csv, "the CSV is the run's history");
    if (drawChart) {
        const QByteArray picture = ReadAll(chart);
        if (chart.endsWith(QStringLiteral(".svg")))
            Promise(QSvgRenderer(picture).isValid(), "the SVG chart reads back");
        else
            Promise(!QImage::fromData(picture, "PNG").isNull(), "the PNG chart reads back");
    }
    return 0;
}
