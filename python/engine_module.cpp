// The engine as a Python module: conversions between numpy and the engine's values, and nothing
// that decides. Every number, CSV and report comes from the engine's own functions, so a notebook
// gets the bits batch mode writes for the same settings. The friendlier face (keyword arguments,
// the progress bar, dictionaries with their CSV) is the package's __init__.py.
#include "capacity.h"
#include "capacity_run.h"
#include "damage.h"
#include "eigenvalues.h"
#include "failure.h"
#include "file_save.h"
#include "generators.h"
#include "history_text.h"
#include "least_squares.h"
#include "loader.h"
#include "memory.h"
#include "net_file.h"
#include "network_state.h"
#include "physical_memory.h"
#include "presentation.h"
#include "problem.h"
#include "refusals.h"
#include "report_text.h"
#include "sse_history.h"
#include "staged_training.h"
#include "sweep.h"
#include "test_set.h"
#include "theory_texts.h"
#include "training_run.h"
#include "training_settings.h"
#include "worker_threads.h"

#include <pybind11/eval.h>
#include <pybind11/functional.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace py = pybind11;

namespace {

// The package's exception class, made in the module's own namespace at import (see
// PYBIND11_MODULE): an error carries the engine's stable kind name and the program's sentence.
py::object& ErrorClass() {
    // The handle is allocated once and never deleted, so no Python reference is released after the
    // interpreter has shut down. It stays empty until PYBIND11_MODULE assigns MnemraError to it.
    static py::object* cls = nullptr;
    if (!cls) cls = new py::object(); // lives as long as the interpreter: never destroyed at exit
    return *cls;
}

// Raise builds an instance of MnemraError from the three strings and sets it as the pending Python
// error. It then throws error_already_set, which pybind11 hands to the caller unchanged. It works
// only after the module has been imported and ErrorClass filled.
[[noreturn]] void Raise(const std::string& category, const std::string& kind, const std::string& sentence) {
    py::object error = ErrorClass()(category, kind, sentence);
    PyErr_SetObject(ErrorClass().ptr(), error.ptr());
    throw py::error_already_set();
}

// A run failure becomes category "run". Its kind is the engine's stable name for the failure
// number, and its sentence is the engine's wording of it.
[[noreturn]] void RaiseFailure(const mnemra::RunFailure& failure) {
    Raise("run", mnemra::RunFailureKindName(failure.number), mnemra::WordRunFailure(failure, {}));
}

// A load error becomes category "load", with the loader's kind name and worded message.
[[noreturn]] void RaiseLoadError(const mnemra::LoadError& error) {
    Raise("load", mnemra::LoadErrorKindName(error.kind), mnemra::WordLoadError(error, {}));
}

// Long work calls this between its steps, without the interpreter lock. It takes the lock only a
// few times a second: to hand the caller's progress callable its count and to hear Ctrl+C or a
// notebook's interrupt. False once the caller is to stop; the Python error is then set.
class Watch {
public:
    // progress may be None. The work then runs without reports but can still be interrupted by a
    // signal.
    explicit Watch(py::object progress) : progress_(std::move(progress)) {}
    // Unless last is set, a call within 50 ms of the previous look returns true without touching
    // Python. The first call always looks, because lastLook_ starts at the clock's epoch. A look
    // takes the lock, checks signals, then calls the progress callable. A KeyboardInterrupt, or
    // any exception the callable raises, is left pending and answered with false. Ten thousand
    // quick epochs thus cost about twenty looks a second, not ten thousand calls.
    bool operator()(long long done, long long total, bool last = false) {
        const auto now = std::chrono::steady_clock::now();
        if (!last && now - lastLook_ < std::chrono::milliseconds(50)) return true;
        lastLook_ = now;
        py::gil_scoped_acquire hold;
        if (PyErr_CheckSignals() != 0) {
            interrupted_ = true;
            return false;
        }
        if (!progress_.is_none()) {
            try {
                progress_(done, total);
            } catch (py::error_already_set& e) {
                e.restore();
                interrupted_ = true;
                return false;
            }
        }
        return true;
    }
    // Callers test this once they hold the lock again. When it is true the Python error is already
    // pending, so throwing error_already_set passes it on.
    bool Interrupted() const { return interrupted_; }

private:
    py::object progress_;
    std::chrono::steady_clock::time_point lastLook_{};
    bool interrupted_ = false;
};

using Array = py::array_t<double, py::array::c_style | py::array::forcecast>;

// The values are copied into a new 1-D float64 array. memcpy is skipped for an empty vector, whose
// data() may be null.
Array VectorArray(const std::vector<double>& values) {
    Array out(static_cast<py::ssize_t>(values.size()));
    if (!values.empty()) std::memcpy(out.mutable_data(), values.data(), values.size() * sizeof(double));
    return out;
}

// A problem as the engine keeps one apart from any memory, with the name a memory trained on it
// goes by (the training file's name, without its folder).
struct PyProblem {
    problems::Problem problem;
    std::string name;
};

// The path is split at the last '/' only: "data/xor.net" gives "xor.net", and a path without '/'
// is its own name.
std::string BaseName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The loader's error is raised as a MnemraError of category "load". On success the problem keeps
// the file's base name.
PyProblem LoadProblem(const std::string& path) {
    auto loaded = problems::LoadProblem(path);
    if (auto* error = std::get_if<mnemra::LoadError>(&loaded)) RaiseLoadError(*error);
    return {std::move(std::get<problems::Problem>(loaded)), BaseName(path)};
}

// The arrays arrive as C-ordered doubles (forcecast converts other dtypes), one row per pattern.
// Both must be 2-D with equal row counts. Any count above MaxCount is refused with the generators'
// own kind name. An array with zero rows passes and gives a problem with no patterns.
PyProblem ProblemOfArrays(const Array& inputs, const Array& outputs, const std::string& name) {
    if (inputs.ndim() != 2 || outputs.ndim() != 2 || inputs.shape(0) != outputs.shape(0))
        throw py::value_error("inputs and outputs must be two-dimensional arrays with one row a pattern");
    const auto count = inputs.shape(0), n = inputs.shape(1), m = outputs.shape(1);
    if (count > mnemra::MaxCount || n > mnemra::MaxCount || m > mnemra::MaxCount)
        Raise("generate", problems::GenerateRefusedName(problems::GenerateRefused::Kind::CountOutOfRange),
              "A problem holds at most 32767 patterns, inputs and outputs.");
    PyProblem made;
    made.name = name;
    made.problem.inputs = static_cast<int>(n);
    made.problem.outputs = static_cast<int>(m);
    // unchecked<2> skips bounds checks. The loops stay within the shapes tested above.
    auto in = inputs.unchecked<2>();
    auto out = outputs.unchecked<2>();
    for (py::ssize_t p = 0; p < count; ++p) {
        // The sizes are set on the problem before ZeroPattern is asked for. Each row is then
        // written into that pattern's input and output vectors.
        problems::Pattern pattern = made.problem.ZeroPattern();
        for (py::ssize_t i = 0; i < n; ++i)
            pattern.input[static_cast<std::size_t>(i)] = in(p, i);
        for (py::ssize_t k = 0; k < m; ++k)
            pattern.output[static_cast<std::size_t>(k)] = out(p, k);
        made.problem.patterns.push_back(std::move(pattern));
    }
    return made;
}

// Every name in kinds is compared, and an unknown one raises ValueError. An empty coding leaves
// the request's default coding, "as generated". For an auto-associative request, outputs of 0 take
// the input count: inputs=8, outputs=0 asks for 8 outputs.
problems::GenerateRequest RequestOf(const std::string& kind, int inputs, int outputs, int patterns,
                                    std::uint64_t seed, double overlap, bool autoAssociative, int prototypes,
                                    int perPrototype, double noise, const std::string& coding) {
    problems::GenerateRequest r;
    static const std::pair<const char*, problems::Generator> kinds[] = {
        {"onehot", problems::Generator::OneHot},       {"hadamard", problems::Generator::Hadamard},
        {"random", problems::Generator::Random},       {"overlap", problems::Generator::Overlap},
        {"exemplars", problems::Generator::Exemplars},
    };
    bool known = false;
    for (const auto& [name, generator] : kinds)
        if (kind == name) {
            r.kind = generator;
            known = true;
        }
    if (!known) throw py::value_error("kind: onehot, hadamard, random, overlap or exemplars");
    if (coding == "01")
        r.coding = problems::Coding::ZeroOne;
    else if (coding == "pm1")
        r.coding = problems::Coding::PlusMinusOne;
    else if (!coding.empty())
        throw py::value_error("coding: 01, pm1 or None (as generated)");
    r.inputs = inputs;
    r.outputs = autoAssociative && outputs == 0 ? inputs : outputs;
    r.patterns = patterns;
    r.seed = seed;
    r.overlap = overlap;
    r.autoAssociative = autoAssociative;
    r.prototypes = prototypes;
    r.perPrototype = perPrototype;
    r.noise = noise;
    return r;
}

// A refused request is raised as category "generate", with the refusal's kind name and worded
// sentence. Otherwise the problem is returned under the given name.
PyProblem Generated(const std::variant<problems::Problem, problems::GenerateRefused>& made,
                    std::string name) {
    if (auto* refused = std::get_if<problems::GenerateRefused>(&made))
        Raise("generate", problems::GenerateRefusedName(refused->kind),
              problems::WordGenerateRefusal(*refused, {}));
    return {std::get<problems::Problem>(made), std::move(name)};
}

// The patterns as (patterns, units) arrays: row p - 1 is pattern p.
Array TablesArray(const PyProblem& p, bool inputs) {
    // The array is (patterns, units). It has zero rows for a problem with no patterns.
    const int units = inputs ? p.problem.inputs : p.problem.outputs;
    Array out({p.problem.PatternCount(), units});
    auto m = out.mutable_unchecked<2>();
    for (int r = 0; r < p.problem.PatternCount(); ++r) {
        const auto& values = inputs ? p.problem.patterns[static_cast<std::size_t>(r)].input
                                    : p.problem.patterns[static_cast<std::size_t>(r)].output;
        for (int c = 0; c < units; ++c)
            m(r, c) = values[static_cast<std::size_t>(c)];
    }
    return out;
}

std::string NetText(const PyProblem& p) {
    return problems::NetText(p.problem);
}

// A refusal of kind System raises OSError with the system's strerror text, such as "xor.net:
// Permission denied". Any other kind is reported only as "refused".
void SaveBytes(const std::string& path, const std::string& bytes) {
    if (const auto refusal = save::SaveFile(path, bytes)) {
        // The system's reason where there is one; the desktop words the rest in the student's language.
        const std::string reason =
            refusal->kind == save::SaveRefusal::Kind::System ? std::strerror(refusal->error) : "refused";
        PyErr_SetString(PyExc_OSError, (path + ": " + reason).c_str());
        throw py::error_already_set();
    }
}

// The set of a problem, as staged training and test files read one.
training::TrainingSet SetOf(const PyProblem& p) {
    // The set carries the name, both sizes, the pattern count and the tables TablesOf builds, in
    // the order TrainingSet takes them.
    const auto tables = problems::TablesOf(p.problem);
    return {p.name,        p.problem.inputs, p.problem.outputs, p.problem.PatternCount(),
            tables.inputs, tables.desired};
}

// Only "pattern" and "epoch" are accepted. Anything else raises ValueError before any work is
// done.
mnemra::UpdateKind UpdateOf(const std::string& update) {
    if (update == "pattern") return mnemra::UpdateKind::Pattern;
    if (update == "epoch") return mnemra::UpdateKind::Epoch;
    throw py::value_error("update: pattern or epoch");
}

// Theory refusals share one category, "theory", whatever check made them.
[[noreturn]] void RaiseTheory(theory::TheoryRefused refused) {
    Raise("theory", theory::TheoryRefusedName(refused), theory::WordTheoryRefusal(refused, {}));
}

// A memory: a record of its own, which nothing else reads, built from a problem as the start
// screen's load builds the program's record.
class Memory {
public:
    explicit Memory(const PyProblem& p) { Take(p); }

    // The record is built the way the start screen builds one. Physical memory is checked before
    // RebuildNetwork allocates, and a too-large network or a bad_alloc becomes an OutOfMemory run
    // failure. record_ is replaced only after every step has succeeded. trained_ is reset so the
    // next kept run starts a new network.
    void Take(const PyProblem& p) {
        mnemra::PublicStuff s;
        s.NumInputUnits = p.problem.inputs;
        s.NumOutputUnits = p.problem.outputs;
        s.SecondHeaderValue = p.problem.secondHeaderValue;
        s.NumPatterns = p.problem.PatternCount();
        auto tables = problems::TablesOf(p.problem);
        s.InputPatterns = std::move(tables.inputs);
        s.DesiredOutputs = std::move(tables.desired);
        s.TrainingFileName = p.name;
        s.NewNetwork = 1;
        try {
            if (!mnemra::NetworkFitsInPhysicalMemory(s)) throw std::bad_alloc();
            s.RebuildNetwork();
            mnemra::ResetConnections(s.Connections, mnemra::Count16(s.NumInputUnits),
                                     mnemra::Count16(s.NumOutputUnits));
        } catch (const mnemra::RunFailure& failure) {
            RaiseFailure(failure);
        } catch (const std::bad_alloc&) {
            RaiseFailure(mnemra::RunFailure(mnemra::RunFailure::OutOfMemory, "Out of memory"));
        }
        record_ = std::move(s);
        trained_ = false;
    }

    // The training screen's Start Training (keep false: zero weights first) or Continue Training
    // (keep true), with the settings as its boxes hold them: a maximum of 0 is the maximum left
    // off, no minimum error leaves its box at the screen's default.
    void Train(const std::string& rule, double rate, double maxEpochs, std::optional<double> minSse,
               double printEvery, bool keep, const std::string& update, py::object progress) {
        // The update name is read first, so a bad name raises ValueError before the rule or any
        // setting is checked.
        const mnemra::UpdateKind kind = UpdateOf(update);
        training::SettingsEntry e;
        if (rule == "hebb")
            e.rule = training::Rule::Hebb;
        else if (rule == "delta")
            e.rule = training::Rule::Delta;
        else
            throw py::value_error("rule: hebb or delta");
        // A maximum of 0 unticks the maximum-epochs box. A missing minSse unticks the minimum box,
        // but the box still holds the default minSSE of a default TrainingSettings.
        e.useMaxEpochs = maxEpochs != 0;
        e.maxEpochs = training::BoxReading::Of(maxEpochs);
        e.useMinSSE = minSse.has_value();
        e.minSSE = training::BoxReading::Of(minSse.value_or(*training::TrainingSettings{}.minSSE));
        e.rate = training::BoxReading::Of(rate);
        e.printInterval = training::BoxReading::Of(printEvery);
        // A continued run is checked against the epochs already trained; a fresh start against 0.
        const auto verdict = training::CheckTrainingSettings(e, keep ? training::EpochsSoFar(record_) : 0);
        if (const auto* refused = std::get_if<training::SettingsRefused>(&verdict)) {
            // The refusal kind's number indexes this array. Its order must follow the kind's
            // enumerators: max-epochs, stop-rules, rate.
            static const char* names[] = {"max-epochs", "stop-rules", "rate"};
            Raise("settings", names[static_cast<int>(refused->kind)], training::Worded(*refused).sentence);
        }
        if (const auto* failure = std::get_if<mnemra::RunFailure>(&verdict)) RaiseFailure(*failure);
        // An interrupted call leaves the memory as it was: the run works on a copy, taken in its place
        // only when the run has ended.
        mnemra::PublicStuff s = record_;
        // A fresh start zeroes the connections and asks for a new network. A continued run asks
        // for a new network only if this memory has never been trained since Take.
        if (!keep) {
            s.NewNetwork = 1;
            mnemra::ResetConnections(s.Connections, mnemra::Count16(s.NumInputUnits),
                                     mnemra::Count16(s.NumOutputUnits));
        } else {
            s.NewNetwork = trained_ ? 0 : 1;
        }
        std::optional<mnemra::RunFailure> failure;
        Watch watch(std::move(progress));
        bool stopped = false;
        try {
            // The checked settings are applied to the copy. The epoch total for progress is 0 when
            // there is no maximum.
            training::ApplyTrainingSettings(std::get<training::TrainingSettings>(verdict), s);
            const auto total = training::EpochsBeforeMaximum(s);
            // The lock is released only for the run loop. Watch takes it back when it needs to
            // look, and the release ends when the try block is left, even by an exception.
            py::gil_scoped_release free;
            training::TrainingRun run(s, kind);
            while (!run.Finished()) {
                run.Step();
                // A false answer from watch ends the loop at once. The partial copy s is then
                // dropped.
                if (!watch(run.EpochsThisRun(), total.value_or(0))) {
                    stopped = true;
                    break;
                }
            }
            // The last report is forced past the 50 ms limit, so the progress callable always sees
            // the final epoch count.
            if (!stopped) watch(run.EpochsThisRun(), total.value_or(0), true);
            failure = run.Failure();
        } catch (const mnemra::RunFailure& f) {
            failure = f;
        }
        // After a stop, or an interrupt met in the final report, the pending Python error is
        // raised and the memory is left untouched.
        if (stopped || watch.Interrupted()) throw py::error_already_set();
        // A failed run leaves the memory where it stopped, as the training screen does.
        record_ = std::move(s);
        trained_ = true;
        update_ = kind;
        // fromZero_ turns true only on a fresh start. A continued run keeps whatever the earlier
        // run set.
        if (!keep) fromZero_ = true;
        if (failure) RaiseFailure(*failure);
    }

    // The result is two 1-D arrays of equal length, epochs and SSE, taken point by point from the
    // record's history.
    py::tuple History() const {
        const mnemra::SseHistory h(record_);
        Array epochs(h.size()), sse(h.size());
        for (int i = 0; i < h.size(); ++i) {
            epochs.mutable_at(i) = h[i].epoch;
            sse.mutable_at(i) = h[i].sse;
        }
        return py::make_tuple(epochs, sse);
    }

    std::string SseCsv() const {
        const mnemra::SseHistory h(record_);
        const std::vector<mnemra::SsePoint> points(h.begin(), h.end());
        return text::SseHistoryCsv(points);
    }

    bool HistoryTruncated() const { return mnemra::SseHistory(record_).Truncated(); }

    // (inputs, outputs): w[i - 1, k - 1] is the connection from input unit i to output unit k, so
    // that a cue x recalls x @ w.
    Array Weights(bool change) const {
        const int n = record_.NumInputUnits, m = record_.NumOutputUnits;
        Array out({n, m});
        auto w = out.mutable_unchecked<2>();
        for (int i = 1; i <= n; ++i)
            for (int k = 1; k <= m; ++k)
                w(i - 1, k - 1) =
                    change ? record_.Connections(k, i).WeightChange : record_.Connections(k, i).Weight;
        return out;
    }

    // The memory's own response to a cue of the input units' number: ComputeResponse on units and
    // weights of the call's own, the memory untouched.
    Array Response(const Array& cue) const {
        // The cue must be a 1-D array of exactly NumInputUnits values. It becomes the only pattern
        // of a one-column table, and the desired table of m rows is left at its defaults.
        const int n = record_.NumInputUnits, m = record_.NumOutputUnits;
        if (cue.ndim() != 1 || cue.shape(0) != n)
            throw py::value_error("the cue must hold one value per input unit (" + std::to_string(n) + ")");
        mnemra::Table2D<double> inputs(n, 1), desired(m, 1);
        for (int i = 1; i <= n; ++i)
            inputs(i, 1) = cue.at(i - 1);
        mnemra::UnitArray inputUnits = record_.InputUnits, outputUnits = record_.OutputUnits;
        mnemra::ConnectionTable connections = record_.Connections;
        std::vector<double> response(static_cast<std::size_t>(m));
        try {
            // The response is computed for pattern 1 on copies of the units and connections, so
            // the const memory keeps its own unit activities.
            mnemra::ComputeResponse(mnemra::Problem{inputs, desired, record_.LearningRate}, connections,
                                    inputUnits, outputUnits, 1, mnemra::Count16(n), mnemra::Count16(m));
        } catch (const mnemra::RunFailure& failure) {
            RaiseFailure(failure);
        }
        // Output units are read from index 1, as the engine counts them, into a 0-based vector.
        for (int k = 1; k <= m; ++k)
            response[static_cast<std::size_t>(k - 1)] = outputUnits[static_cast<std::size_t>(k)].Activity;
        return VectorArray(response);
    }

    // The probe of pattern (from 1), as the probe screen shows it.
    py::dict Probe(int pattern) const {
        // pattern counts from 1. Anything outside 1 to NumPatterns raises the same
        // SubscriptOutOfRange failure the program reports.
        const mnemra::PublicStuff& s = record_;
        if (pattern < 1 || pattern > s.NumPatterns)
            RaiseFailure(
                mnemra::RunFailure(mnemra::RunFailure::SubscriptOutOfRange, "Subscript out of range"));
        mnemra::UnitArray inputUnits = s.InputUnits, outputUnits = s.OutputUnits;
        mnemra::ConnectionTable connections = s.Connections;
        try {
            mnemra::ComputeResponse(mnemra::ProblemOf(s), connections, inputUnits, outputUnits,
                                    mnemra::Count16(pattern), mnemra::Count16(s.NumInputUnits),
                                    mnemra::Count16(s.NumOutputUnits));
        } catch (const mnemra::RunFailure& failure) {
            RaiseFailure(failure);
        }
        std::vector<double> input, response, desired, error;
        // The input and desired values are the pattern's column of the record's tables. The
        // response and error come from the copied output units after ComputeResponse.
        for (int i = 1; i <= s.NumInputUnits; ++i)
            input.push_back(s.InputPatterns(i, pattern));
        for (int k = 1; k <= s.NumOutputUnits; ++k) {
            response.push_back(outputUnits[static_cast<std::size_t>(k)].Activity);
            desired.push_back(s.DesiredOutputs(k, pattern));
            error.push_back(outputUnits[static_cast<std::size_t>(k)].Error);
        }
        py::dict d;
        d["input"] = VectorArray(input);
        d["response"] = VectorArray(response);
        d["desired"] = VectorArray(desired);
        d["error"] = VectorArray(error);
        return d;
    }

    // The report's bytes as --report writes them for the same sections, date and time, in English.
    std::string Report(const std::string& sections, const std::string& date, const std::string& time) const {
        // The boxes' short names joined by commas, or all, as --sections reads them.
        text::ReportSections ticked{};
        // The list is split at commas and each piece is looked up in the engine's section names;
        // "all" ticks every box. "inputs,weights" ticks those two, and any unknown piece raises
        // ValueError.
        const auto& names = text::ReportSectionNames();
        std::size_t start = 0;
        for (;;) {
            const auto comma = sections.find(',', start);
            const std::string name =
                sections.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            const auto known = std::find(names.begin(), names.end(), name);
            if (name == "all")
                ticked.fill(1);
            else if (known != names.end())
                ticked[static_cast<std::size_t>(known - names.begin())] = 1;
            else
                throw py::value_error(
                    "sections: inputs, general, responses, errors, weights, outputs, history "
                    "or all, joined by commas");
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        // The history is copied out of the record so the report builder gets a plain vector of
        // points.
        const mnemra::SseHistory view(record_);
        const std::vector<mnemra::SsePoint> history(view.begin(), view.end());
        const text::ReportNetwork network{
            record_.TrainingFileName, record_.LearningRule,   record_.LearningRate,   record_.EpochCount,
            record_.TotalSSE,         record_.NumInputUnits,  record_.NumOutputUnits, record_.NumPatterns,
            record_.InputPatterns,    record_.DesiredOutputs, record_.Connections,    history};
        // The phrase set is asked for with an empty argument, as the other wording calls here.
        // date and time are passed in unchanged, so equal arguments give equal bytes.
        text::ReportWording wording{text::ReportPhrasesIn({}), date, time, {}};
        mnemra::UnitArray inputUnits = record_.InputUnits, outputUnits = record_.OutputUnits;
        try {
            // The lock is released while the report is built. If a RunFailure escapes, the release
            // has already ended when the catch runs, so RaiseFailure can build the Python error.
            py::gil_scoped_release free;
            return *text::BuildReport(network, inputUnits, outputUnits, ticked, wording);
        } catch (const mnemra::RunFailure& failure) {
            RaiseFailure(failure);
        }
    }

    // Every pattern of a test file of the memory's sizes recalled with the present weights.
    py::tuple Test(const PyProblem& test) const {
        // The test file must have the memory's input and output sizes. Otherwise the engine's
        // sentence is raised as "test"/"other-sizes" before any recall.
        const training::TrainingSet set = SetOf(test);
        const auto view = experiments::MemoryOf(record_);
        if (const auto other =
                training::OtherSizesText(set, record_.NumInputUnits, record_.NumOutputUnits, {}))
            Raise("test", "other-sizes", *other);
        std::vector<experiments::TestRecall> recalls;
        try {
            recalls = experiments::RecallTestSet(view, set.View());
        } catch (const mnemra::RunFailure& failure) {
            RaiseFailure(failure);
        }
        const std::size_t n = recalls.size();
        Array pattern(n), sse(n), cosine(n), recalled(n);
        for (std::size_t r = 0; r < n; ++r) {
            pattern.mutable_at(r) = recalls[r].pattern;
            sse.mutable_at(r) = recalls[r].sse;
            cosine.mutable_at(r) = recalls[r].cosine;
            // A pattern recalled as no stored pattern is written as 0.
            recalled.mutable_at(r) = recalls[r].recalledAs.value_or(0);
        }
        return py::make_tuple(pattern, sse, cosine, recalled, experiments::TestSetCsv(recalls));
    }

    // The later files trained in turn from the present weights, as --then after a run of the same
    // settings: the memory ends where the last stage left it.
    py::tuple Then(const std::vector<PyProblem>& later, const std::string& rule, double rate,
                   double maxEpochs, std::optional<double> minSse, double printEvery,
                   const std::string& update) {
        const mnemra::UpdateKind kind = UpdateOf(update);
        // sets[0] is the memory's own training set. The later files follow in the order given, and
        // each must match the memory's sizes.
        std::vector<training::TrainingSet> sets{training::SetOf(record_)};
        for (const PyProblem& p : later) {
            sets.push_back(SetOf(p));
            if (const auto other =
                    training::OtherSizesText(sets.back(), record_.NumInputUnits, record_.NumOutputUnits, {}))
                Raise("then", "other-sizes", *other);
        }
        training::SettingsEntry e;
        // Any rule name other than "hebb" is taken as Delta here.
        e.rule = rule == "hebb" ? training::Rule::Hebb : training::Rule::Delta;
        e.useMaxEpochs = maxEpochs != 0;
        e.maxEpochs = training::BoxReading::Of(maxEpochs);
        e.useMinSSE = minSse.has_value();
        e.minSSE = training::BoxReading::Of(minSse.value_or(*training::TrainingSettings{}.minSSE));
        e.rate = training::BoxReading::Of(rate);
        e.printInterval = training::BoxReading::Of(printEvery);
        // The settings are checked with 0 epochs so far, as for a fresh run.
        const auto verdict = training::CheckTrainingSettings(e, 0);
        if (const auto* refused = std::get_if<training::SettingsRefused>(&verdict)) {
            static const char* names[] = {"max-epochs", "stop-rules", "rate"};
            Raise("settings", names[static_cast<int>(refused->kind)], training::Worded(*refused).sentence);
        }
        if (const auto* failure = std::get_if<mnemra::RunFailure>(&verdict)) RaiseFailure(*failure);
        // The stages run on a copy with the lock released. No Watch is made, so there is no
        // progress report or interrupt until they end.
        mnemra::PublicStuff s = record_;
        training::StagedOutcome outcome;
        {
            py::gil_scoped_release free;
            outcome =
                training::TrainLaterStages(s, std::get<training::TrainingSettings>(verdict), sets, kind);
        }
        // The copy replaces the memory even when a stage failed, before the failure is raised. The
        // weights now carry earlier files, so the prediction's zero-weight condition no longer
        // holds.
        record_ = std::move(s);
        fromZero_ = false;
        if (outcome.failure) RaiseFailure(*outcome.failure);
        const std::size_t n = outcome.rows.size();
        Array stage(n), trained(n), tested(n), sse(n);
        for (std::size_t r = 0; r < n; ++r) {
            stage.mutable_at(r) = outcome.rows[r].stage;
            trained.mutable_at(r) = outcome.rows[r].trainedSet;
            tested.mutable_at(r) = outcome.rows[r].testedSet;
            sse.mutable_at(r) = outcome.rows[r].sse;
        }
        // The names follow sets' order, so the trained- and tested-set numbers in the rows index
        // them.
        std::vector<std::string> names;
        for (const auto& set : sets)
            names.push_back(set.name);
        return py::make_tuple(stage, trained, tested, sse, names, training::StagesCsv(outcome.rows, sets));
    }

    // A degradation curve of the memory as it stands, on copies, as --sweep makes it.
    py::tuple Sweep(const std::string& kind, double first, double last, double step, long long trials,
                    std::uint64_t seed, py::object progress) const {
        // An unknown damage kind raises ValueError before any settings are checked.
        const auto damage = experiments::DamageOfName(kind);
        if (!damage)
            throw py::value_error("kind: flip, zero, noise, lesion, lesion-smallest or weight-noise");
        experiments::SweepSettings settings;
        settings.damage = *damage;
        settings.first = first;
        settings.last = last;
        settings.step = step;
        // Trial counts outside 1 to MaxSweepTrials are passed on as 0 for SweepRefusal to judge. A
        // long long too large for int therefore never reaches the cast.
        settings.trials = trials < 1 || trials > experiments::MaxSweepTrials ? 0 : static_cast<int>(trials);
        settings.seed = seed;
        if (const auto refused = experiments::SweepRefusal(settings))
            Raise("sweep", experiments::SweepRefusedName(refused->kind),
                  experiments::WordSweepRefusal(*refused, {}));
        Watch watch(std::move(progress));
        experiments::SweepOutcome outcome;
        try {
            py::gil_scoped_release free;
            // Each progress call with done equal to total is marked as last, so the final count
            // always reaches Python despite the 50 ms limit.
            outcome = experiments::RunSweep(
                experiments::MemoryOf(record_), settings,
                [&watch](long long done, long long total) { return watch(done, total, done == total); },
                mnemra::WorkerThreads());
        } catch (const mnemra::RunFailure& failure) {
            RaiseFailure(failure);
        }
        // An interrupt may be noticed on a worker's call. Once the lock is held again, the pending
        // error is raised and the sweep's result dropped.
        if (watch.Interrupted()) throw py::error_already_set();
        const auto& points = outcome.points;
        const std::size_t n = points.size();
        Array level(n), mean(n), sd(n), recalled(n);
        for (std::size_t r = 0; r < n; ++r) {
            level.mutable_at(r) = points[r].level;
            mean.mutable_at(r) = points[r].meanCosine;
            sd.mutable_at(r) = points[r].sdCosine;
            recalled.mutable_at(r) = points[r].recalled;
        }
        return py::make_tuple(level, mean, sd, recalled, experiments::SweepCsv(*damage, points));
    }

    // The run's label as --compare writes it: a point and English words.
    std::string Label(bool diverged) const {
        // When diverged is true, the run's own epoch count is given as the epoch it diverged at.
        return text::KeptRunLabel(record_.LearningRule, record_.LearningRate, record_.EpochCount,
                                  diverged ? std::optional<std::int32_t>(record_.EpochCount) : std::nullopt,
                                  {}, text::KeptRunWordsIn({}));
    }

    // The least-squares memory's report of the patterns trained last, with the trained weights'
    // distance to it, as --least-squares writes it.
    std::string LeastSquaresReport() const {
        // The problem is rebuilt from the record's patterns, and a problem the decomposition
        // refuses raises "theory" before any work.
        const problems::Problem problem = problems::ProblemOf(record_);
        if (const auto refused = theory::DecompositionRefusal(problem)) RaiseTheory(*refused);
        std::string text;
        {
            py::gil_scoped_release free;
            const auto memory = theory::LeastSquares(problem);
            const theory::Spectrum spectrum = theory::GramSpectrum(problem);
            // The epochs' factors are the Delta rule's, at the rate it trained with, as batch mode
            // states them.
            std::optional<theory::EpochFactors> factors;
            // Epoch factors are computed only when the record's rule name is Delta's. Otherwise
            // the report gets none.
            if (record_.LearningRule == training::RuleName(training::Rule::Delta))
                factors = theory::EpochFactorsAt(problem, spectrum, record_.LearningRate);
            text = theory::LeastSquaresReport(
                memory, spectrum, problem, theory::WeightDistance(memory, record_.Connections), {}, factors);
        }
        return text;
    }

    // The history beside the SSE the eigenvalues predict, as --predicted-csv writes it: only for a
    // whole-epoch Delta run from zero weights.
    std::string PredictedCsv() const {
        // The prediction is refused unless the last training was Delta, whole-epoch updates and a
        // run from zero weights, checked in that order.
        if (record_.LearningRule != training::RuleName(training::Rule::Delta))
            RaiseTheory(theory::TheoryRefused::PredictionNeedsDeltaRule);
        if (update_ != mnemra::UpdateKind::Epoch)
            RaiseTheory(theory::TheoryRefused::PredictionNeedsWholeEpochs);
        if (!fromZero_) RaiseTheory(theory::TheoryRefused::PredictionNeedsZeroWeights);
        const problems::Problem problem = problems::ProblemOf(record_);
        if (const auto refused = theory::DecompositionRefusal(problem)) RaiseTheory(*refused);
        // Measured points are the record's history, with epochs cast to int.
        std::vector<std::pair<int, double>> measured;
        for (const mnemra::SsePoint& point : mnemra::SseHistory(record_))
            measured.emplace_back(static_cast<int>(point.epoch), point.sse);
        return theory::PredictedSseCsv(
            measured, theory::PredictedEpochSse(problem, record_.LearningRate, record_.EpochCount), problem);
    }

    std::string TrainingFileName() const { return record_.TrainingFileName; }
    int Epochs() const { return record_.EpochCount; }
    double TotalSse() const { return record_.TotalSSE; }
    std::string Rule() const { return record_.LearningRule; }
    double Rate() const { return record_.LearningRate; }
    py::tuple Sizes() const {
        return py::make_tuple(record_.NumInputUnits, record_.NumOutputUnits, record_.NumPatterns);
    }
    PyProblem AsProblem() const { return {problems::ProblemOf(record_), record_.TrainingFileName}; }

private:
    mnemra::PublicStuff record_;
    bool trained_ = false;
    mnemra::UpdateKind update_ = mnemra::UpdateKind::Pattern;
    bool fromZero_ = true; // the weights came from zero in one run, not from files trained before
};

// The long CSV of runs side by side, each run's label and points as its memory holds them.
std::string CompareCsv(const std::vector<std::pair<std::string, std::vector<double>>>& runs) {
    // Each flat list holds epoch and SSE pairs in turn. A trailing odd value is dropped, so [1,
    // 0.5, 2, 0.25, 3] gives two points.
    std::vector<std::vector<mnemra::SsePoint>> points;
    std::vector<text::CsvRun> csv;
    for (const auto& [label, flat] : runs) {
        std::vector<mnemra::SsePoint> p;
        for (std::size_t i = 0; i + 1 < flat.size(); i += 2)
            p.push_back({flat[i], flat[i + 1]});
        points.push_back(std::move(p));
    }
    // Labels and point lists are paired by index r, in the order the runs were given.
    for (std::size_t r = 0; r < runs.size(); ++r)
        csv.push_back({runs[r].first, points[r]});
    return text::LongSseCsv(csv);
}

// How many patterns a fresh memory holds, as --capacity measures it: a problem's own patterns,
// or random +-1 pools of the sizes given.
py::tuple Capacity(const std::optional<PyProblem>& own, int inputs, int outputs, int maxPatterns, int trials,
                   std::uint64_t seed, double rate, int maxEpochs, std::optional<double> minSse,
                   py::object progress) {
    experiments::CapacitySettings settings;
    settings.maxPatterns = maxPatterns;
    settings.trials = trials;
    settings.seed = seed;
    settings.rate = rate;
    settings.maxEpochs = maxEpochs;
    settings.minSSE = minSse;
    std::optional<problems::PatternTables> tables;
    // The random-pool run is made first and replaced when a problem is given. tables is declared
    // outside the if so it lives to the end of the function, through RunCapacity.
    problems::CapacityRun run = problems::CapacityRunOfRandomSigns(inputs, outputs, settings);
    if (own) {
        tables = problems::TablesOf(own->problem);
        run = problems::CapacityRunOfPatterns(tables->inputs, tables->desired, own->problem.inputs,
                                              own->problem.outputs, own->problem.PatternCount(), settings);
    }
    // A refusal is either the capacity settings' own, raised as "capacity", or the random pool's
    // generator refusal, raised as "generate".
    if (const auto refusal = problems::CapacityRunRefusal(run)) {
        if (const auto* c = std::get_if<experiments::CapacityRefused>(&*refusal))
            Raise("capacity", experiments::CapacityRefusedName(c->kind),
                  experiments::WordCapacityRefusal(*c, {}));
        const auto& g = std::get<problems::GenerateRefused>(*refusal);
        Raise("generate", problems::GenerateRefusedName(g.kind), problems::WordGenerateRefusal(g, {}));
    }
    Watch watch(std::move(progress));
    experiments::CapacityOutcome outcome;
    try {
        py::gil_scoped_release free;
        // The lock is released for the measurement on the worker threads. Progress is throttled as
        // in Sweep, and the final count is forced.
        outcome = problems::RunCapacity(
            run, [&watch](long long done, long long total) { return watch(done, total, done == total); },
            mnemra::WorkerThreads());
    } catch (const mnemra::RunFailure& failure) {
        RaiseFailure(failure);
    } catch (const std::bad_alloc&) {
        RaiseFailure(mnemra::RunFailure(mnemra::RunFailure::OutOfMemory, "Out of memory"));
    }
    if (watch.Interrupted()) throw py::error_already_set();
    const auto& points = outcome.points;
    const std::size_t n = points.size();
    Array patterns(n), mean(n), sd(n), recalled(n), bound(n);
    py::list rules;
    // diverged is a boolean array, so Python sees True or False per point, not 0.0 or 1.0.
    py::array_t<bool> diverged(n);
    for (std::size_t r = 0; r < n; ++r) {
        patterns.mutable_at(r) = points[r].patterns;
        rules.append(points[r].rule == experiments::CapacityRule::Hebb ? "hebb" : "delta");
        mean.mutable_at(r) = points[r].meanCosine;
        sd.mutable_at(r) = points[r].sdCosine;
        recalled.mutable_at(r) = points[r].recalled;
        diverged.mutable_at(r) = points[r].diverged;
        bound.mutable_at(r) = points[r].bound;
    }
    // The sizes actually used are returned, run.inputs and run.outputs, whether they came from the
    // problem or from the arguments.
    return py::make_tuple(patterns, rules, mean, sd, recalled, diverged, bound,
                          experiments::CapacityCsv(points), run.inputs, run.outputs);
}

// The least-squares memory of a problem (W = D X^+), the weights in a memory's numpy layout.
py::dict LeastSquaresOf(const PyProblem& p) {
    // The weights are laid out like Memory.weights: (inputs, outputs), with Weight(k, i) at w[i -
    // 1, k - 1]. The responses are copied into a (patterns, outputs) array in their stored order.
    if (const auto refused = theory::DecompositionRefusal(p.problem)) RaiseTheory(*refused);
    const theory::LeastSquaresMemory ls = theory::LeastSquares(p.problem);
    Array weights({ls.inputs, ls.outputs});
    auto w = weights.mutable_unchecked<2>();
    for (int i = 1; i <= ls.inputs; ++i)
        for (int k = 1; k <= ls.outputs; ++k)
            w(i - 1, k - 1) = ls.Weight(k, i);
    Array responses({p.problem.PatternCount(), ls.outputs});
    if (!ls.responses.empty())
        std::memcpy(responses.mutable_data(), ls.responses.data(), ls.responses.size() * sizeof(double));
    py::dict d;
    d["weights"] = weights;
    d["responses"] = responses;
    d["sse"] = ls.sse;
    d["rank"] = ls.rank;
    d["tolerance"] = ls.tolerance;
    d["csv"] = theory::LeastSquaresWeightsCsv(ls);
    d["responses_csv"] = theory::LeastSquaresResponsesCsv(ls, p.problem);
    return d;
}

// A problem the decomposition refuses raises "theory". Otherwise the spectrum's figures are
// returned by name together with the engine's CSV of the eigenvalues.
py::dict SpectrumOf(const PyProblem& p) {
    if (const auto refused = theory::DecompositionRefusal(p.problem)) RaiseTheory(*refused);
    const theory::Spectrum s = theory::GramSpectrum(p.problem);
    py::dict d;
    d["eigenvalues"] = VectorArray(s.eigenvalues);
    d["rank"] = s.rank;
    d["tolerance"] = s.tolerance;
    d["largest"] = s.largest;
    d["smallest_nonzero"] = s.smallestNonZero;
    d["condition"] = s.condition;
    d["pattern_bound"] = s.patternBound;
    d["epoch_bound"] = s.epochBound;
    d["csv"] = theory::EigenvaluesCsv(s);
    return d;
}

} // namespace

// MnemraError must exist before any binding can raise, so it is made first.
PYBIND11_MODULE(_engine, m) {
    m.doc() = "The Mnemra Razu engine; use the package mnemra_razu.";
    py::dict scope;
    // The class is defined by running Python with the interpreter's globals and a fresh dict as
    // locals. It lands in scope, not in any module's namespace.
    py::exec(R"(
class MnemraError(Exception):
    """A refusal or failure of the engine: category (load, settings, run, sweep, capacity,
    generate, test, then), kind (the engine's stable name) and the program's English sentence."""
    def __init__(self, category, kind, sentence):
        super().__init__(sentence)
        self.category = category
        self.kind = kind
        self.sentence = sentence
)",
             py::globals(), scope);
    // __module__ is set to the package's name, so tracebacks and repr show
    // mnemra_razu.MnemraError.
    ErrorClass() = scope["MnemraError"];
    ErrorClass().attr("__module__") = "mnemra_razu";
    m.attr("MnemraError") = ErrorClass();

    py::class_<PyProblem>(m, "Problem")
        .def_static("load", &LoadProblem, py::arg("path"))
        .def_static("from_arrays", &ProblemOfArrays, py::arg("inputs"), py::arg("outputs"), py::arg("name"))
        .def_static("generate",
                    [](const std::string& kind, int inputs, int outputs, int patterns, std::uint64_t seed,
                       double overlap, bool autoAssociative, int prototypes, int perPrototype, double noise,
                       const std::string& coding, bool prototypesOnly, const std::string& name) {
                        const auto request =
                            RequestOf(kind, inputs, outputs, patterns, seed, overlap, autoAssociative,
                                      prototypes, perPrototype, noise, coding);
                        // prototypesOnly makes the exemplar generator's prototypes alone rather
                        // than the full problem. Both results pass through Generated, so refusals
                        // raise alike.
                        return Generated(prototypesOnly ? problems::GeneratePrototypes(request)
                                                        : problems::Generate(request),
                                         name);
                    })
        .def_property_readonly("name", [](const PyProblem& p) { return p.name; })
        .def_property_readonly("inputs", [](const PyProblem& p) { return TablesArray(p, true); })
        .def_property_readonly("outputs", [](const PyProblem& p) { return TablesArray(p, false); })
        .def("net_text", &NetText)
        .def("save", [](const PyProblem& p, const std::string& path) { SaveBytes(path, NetText(p)); });

    py::class_<Memory>(m, "Memory")
        .def(py::init<const PyProblem&>())
        .def("train", &Memory::Train)
        .def("history", &Memory::History)
        .def("history_truncated", &Memory::HistoryTruncated)
        .def("sse_csv", &Memory::SseCsv)
        .def("weights", &Memory::Weights)
        .def("response", &Memory::Response)
        .def("probe", &Memory::Probe)
        .def("report", &Memory::Report)
        .def("test", &Memory::Test)
        .def("then", &Memory::Then)
        .def("sweep", &Memory::Sweep)
        .def("label", &Memory::Label)
        .def("least_squares_report", &Memory::LeastSquaresReport)
        .def("predicted_csv", &Memory::PredictedCsv)
        .def("problem", &Memory::AsProblem)
        .def_property_readonly("training_file", &Memory::TrainingFileName)
        .def_property_readonly("epochs", &Memory::Epochs)
        .def_property_readonly("total_sse", &Memory::TotalSse)
        .def_property_readonly("rule", &Memory::Rule)
        .def_property_readonly("rate", &Memory::Rate)
        .def_property_readonly("sizes", &Memory::Sizes);

    m.def("compare_csv", &CompareCsv);
    m.def("least_squares", &LeastSquaresOf);
    m.def("spectrum", &SpectrumOf);
    m.def("predicted_epoch_sse", [](const PyProblem& p, double rate, int epochs) {
        return VectorArray(theory::PredictedEpochSse(p.problem, rate, epochs));
    });
    m.def("capacity", &Capacity);
    // The section names are copied into a vector of strings, which pybind11 returns as a Python
    // list.
    m.def("report_sections", [] {
        std::vector<std::string> names(text::ReportSectionNames().begin(), text::ReportSectionNames().end());
        return names;
    });
}
