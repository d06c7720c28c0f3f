// The session as JavaScript sees it (embind): plain objects in the shapes of the page's
// EngineClient (web/src/engine/api.ts), converted here and nowhere else. Every method answers
// {value} or {failure: {number, description}}, so that a failure deep in the engine reaches the
// page as a value and never as a bare exception pointer.
#include "binding_values.h"
#include "engine_session.h"

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>

using emscripten::val;
using web::js::FailureValue;
using web::js::Guarded;
using web::js::Marks;
using web::js::MaybeNumber;
using web::js::Numbers;
using web::js::Text;

namespace {

val Object() {
    return val::object();
}

// Each point becomes {epoch, sse}, in the session's order.
val Points(const std::vector<mnemra::SsePoint>& points) {
    val list = val::array();
    for (const mnemra::SsePoint& p : points) {
        val point = Object();
        point.set("epoch", p.epoch);
        point.set("sse", p.sse);
        list.call<void>("push", point);
    }
    return list;
}

// The one conversion of the loader's reason into the page's value: the kind's stable name with
// the numbers and names its sentence quotes, and the sentence itself in the student's language.
val LoadErrorValue(const mnemra::LoadError& error, const mnemra::TranslateText& translate) {
    // Gives a load error to the page with the same fields each time, so the page can check the
    // kind by name, read the numbers and names by position, and show the sentence as it is.
    val v = Object();
    v.set("kind", std::string(mnemra::LoadErrorKindName(error.kind)));
    v.set("line", static_cast<double>(error.line));
    val numbers = val::array();
    // The positions are fixed: line, column, unit, pattern, count, read, announced. The line is
    // repeated here beside the "line" field.
    for (const double n : {static_cast<double>(error.line), static_cast<double>(error.column),
                           static_cast<double>(error.unit), static_cast<double>(error.pattern), error.count,
                           static_cast<double>(error.read), static_cast<double>(error.announced)})
        numbers.call<void>("push", n);
    v.set("numbers", numbers);
    val names = val::array();
    // The names go in the order fileName, shown, reason.
    for (const std::string* name : {&error.fileName, &error.shown, &error.reason})
        names.call<void>("push", *name);
    v.set("names", names);
    v.set("sentence", mnemra::WordLoadError(error, translate));
    return v;
}

bool Flag(const val& object, const char* name) {
    return object[name].as<bool>();
}

// A box gives its blank flag, plus a number only when the page sent a JavaScript number. A box
// holding text that is no number therefore reads as not blank and without a number.
training::BoxReading Box(const val& object, const char* name) {
    const val box = object[name];
    training::BoxReading reading;
    reading.blank = box["blank"].as<bool>();
    const val number = box["number"];
    if (number.isNumber()) reading.number = number.as<double>();
    return reading;
}

training::SettingsEntry Entry(const val& entry) {
    training::SettingsEntry e;
    // Any rule name other than "delta" is taken as Hebb.
    e.rule = entry["rule"].as<std::string>() == "delta" ? training::Rule::Delta : training::Rule::Hebb;
    e.useMaxEpochs = Flag(entry, "useMaxEpochs");
    e.maxEpochs = Box(entry, "maxEpochs");
    e.useMinSSE = Flag(entry, "useMinSse");
    // The page's keys "useMinSse" and "minSse" fill the engine's useMinSSE and minSSE.
    e.minSSE = Box(entry, "minSse");
    e.rate = Box(entry, "rate");
    e.printInterval = Box(entry, "printInterval");
    return e;
}

const char* RefusalName(training::SettingsRefused::Kind kind) {
    switch (kind) {
    case training::SettingsRefused::Kind::MaxEpochs:
        return "MaxEpochs";
    case training::SettingsRefused::Kind::StopRules:
        return "StopRules";
    case training::SettingsRefused::Kind::Rate:
        return "Rate";
    }
    // Reached only for a value outside the enum. The page then gets an empty refusal name.
    return "";
}

val Refusal(const training::SettingsRefused& refused) {
    val v = Object();
    // A settings refusal goes to the page as a "warning", with the value given and the safe value
    // the engine proposes.
    v.set("kind", std::string("warning"));
    v.set("refusal", std::string(RefusalName(refused.kind)));
    v.set("given", refused.given);
    v.set("safeValue", refused.safeValue);
    return v;
}

val RunFailureVerdict(const mnemra::RunFailure& failure) {
    val v = Object();
    v.set("kind", std::string("failure"));
    v.set("failure", FailureValue(failure));
    return v;
}

// A settings verdict is one of three kinds: accepted settings (sent as the kind alone), a refusal,
// or a run failure.
val Verdict(const training::SettingsVerdict& verdict) {
    if (std::holds_alternative<training::TrainingSettings>(verdict)) {
        val v = Object();
        v.set("kind", std::string("accepted"));
        return v;
    }
    if (const auto* refused = std::get_if<training::SettingsRefused>(&verdict)) return Refusal(*refused);
    return RunFailureVerdict(std::get<mnemra::RunFailure>(verdict));
}

const char* ReasonName(web::EndReason reason) {
    switch (reason) {
    case web::EndReason::MaxEpochs:
        return "maxEpochs";
    case web::EndReason::MinSse:
        return "minSse";
    case web::EndReason::Stopped:
        return "stopped";
    case web::EndReason::Failure:
        return "failure";
    }
    return "";
}

// A kept run's label in the student's words: {oneEpoch, epochs, divergedAt}, each with %1 for the
// rule and rate and %2 for the count or the epoch.
text::KeptRunWords RunLabelWords(const val& words) {
    return {Text(words, "oneEpoch"), Text(words, "epochs"), Text(words, "divergedAt")};
}

// Fills the report's words from the request's "phrases" object, plus its date, time and number
// marks.
text::ReportWording Wording(const val& request) {
    text::ReportWording w;
    const val say = request["phrases"];
    text::ReportPhrases& p = w.phrases;
    struct Phrase {
        const char* name;
        std::string text::ReportPhrases::*member;
    };
    // Each name the page sends is paired with the ReportPhrases member it fills, so adding a
    // phrase needs one line here.
    static const Phrase phrases[] = {
        {"title", &text::ReportPhrases::title},
        {"trainingFile", &text::ReportPhrases::trainingFile},
        {"dateOfAnalysis", &text::ReportPhrases::dateOfAnalysis},
        {"timeOfAnalysis", &text::ReportPhrases::timeOfAnalysis},
        {"learningRule", &text::ReportPhrases::learningRule},
        {"learningRate", &text::ReportPhrases::learningRate},
        {"completedAfter", &text::ReportPhrases::completedAfter},
        {"epochs", &text::ReportPhrases::epochs},
        {"responsesHeading", &text::ReportPhrases::responsesHeading},
        {"sseAfterTraining", &text::ReportPhrases::sseAfterTraining},
        {"errorsHeading", &text::ReportPhrases::errorsHeading},
        {"weightsHeading", &text::ReportPhrases::weightsHeading},
        {"outputColumn", &text::ReportPhrases::outputColumn},
        {"inputRow", &text::ReportPhrases::inputRow},
        {"inputsHeading", &text::ReportPhrases::inputsHeading},
        {"outputsHeading", &text::ReportPhrases::outputsHeading},
        {"historyHeading", &text::ReportPhrases::historyHeading},
        {"sweepsColumn", &text::ReportPhrases::sweepsColumn},
        {"sseColumn", &text::ReportPhrases::sseColumn},
        {"patternRow", &text::ReportPhrases::patternRow},
    };
    for (const Phrase& phrase : phrases)
        p.*phrase.member = Text(say, phrase.name);
    w.date = Text(request, "date");
    w.time = Text(request, "time");
    w.marks = Marks(request["marks"]);
    return w;
}

// The page gives the sections in the order the report writes them (general information,
// responses, errors, weights, input patterns, desired outputs, SSE history); the engine indexes
// them as the report screen's boxes, where the input patterns come first.
text::ReportSections Sections(const val& request) {
    // Place n in the page's order maps to box BoxOfReportPlace[n]. For example, place 4 (input
    // patterns) is box 0 and place 0 (general information) is box 1.
    static constexpr std::size_t BoxOfReportPlace[7] = {1, 2, 3, 4, 0, 5, 6};
    const val given = request["sections"];
    text::ReportSections sections{};
    for (std::size_t n = 0; n < sections.size(); ++n)
        sections[BoxOfReportPlace[n]] = given[n].as<int>();
    return sections;
}

std::optional<experiments::Damage> DamageOf(const std::string& name) {
    return experiments::DamageOfName(name);
}

experiments::Damage KnownDamage(const std::string& name) {
    const auto damage = DamageOf(name);
    // An unknown damage name is a call the page should not make. It throws an invalid-call failure
    // rather than answering a refusal.
    if (!damage) throw mnemra::RunFailure(mnemra::RunFailure::InvalidCall, "No such damage: " + name);
    return *damage;
}

const char* RefusedName(web::ExploreRefused::Kind kind) {
    using Kind = web::ExploreRefused::Kind;
    switch (kind) {
    case Kind::Untrained:
        return "untrained";
    case Kind::Pattern:
        return "pattern";
    case Kind::Amount:
        return "amount";
    case Kind::Seed:
        return "seed";
    case Kind::InputUnits:
        return "inputUnits";
    case Kind::Levels:
        return "levels";
    case Kind::Trials:
        return "trials";
    case Kind::Settings:
        return "settings";
    case Kind::NoCurve:
        return "noCurve";
    }
    return "";
}

// A sweep's settings refusal carries its stable name and the engine's sentence. Any other refusal
// has an empty sentence, which the page words itself.
val RefusedValue(const web::ExploreRefused& refused, const mnemra::TranslateText& translate) {
    val v = Object();
    v.set("kind", std::string("refused"));
    v.set("refusal", std::string(RefusedName(refused.kind)));
    // count, fraction and trainingFile are always set, whatever the kind, so the page reads only
    // those its refusal quotes.
    v.set("count", refused.count);
    v.set("fraction", refused.fraction);
    if (refused.sweep) {
        v.set("settings", std::string(experiments::SweepRefusedName(refused.sweep->kind)));
        v.set("sentence", experiments::WordSweepRefusal(*refused.sweep, translate));
    } else {
        v.set("sentence", std::string());
    }
    v.set("trainingFile", refused.trainingFile);
    return v;
}

val MaybeFailure(const std::optional<mnemra::RunFailure>& failure) {
    return failure ? FailureValue(*failure) : val::null();
}

// The exploring requests refuse with the page's own sentences; only the curve's settings are
// worded by the engine.
val ExploreValue(const web::ExploreResult& result) {
    // Only the curve's settings are worded by the engine, so a refusal here passes no translation.
    if (const auto* refused = std::get_if<web::ExploreRefused>(&result)) return RefusedValue(*refused, {});
    const web::ExploreView& e = std::get<web::ExploreView>(result);
    val v = Object();
    v.set("kind", std::string("view"));
    v.set("inputs", e.inputs);
    v.set("outputs", e.outputs);
    v.set("patterns", e.patterns);
    v.set("pattern", e.pattern);
    v.set("cue", Numbers(e.cue));
    val marks = val::array();
    // The marks are pushed one by one as plain numbers.
    for (const int mark : e.marks)
        marks.call<void>("push", mark);
    v.set("marks", marks);
    v.set("seed", e.seed);
    v.set("weightsDamaged", e.weightsDamaged);
    v.set("largestWeight", e.largestWeight);
    v.set("connections", Numbers(e.connections));
    // recall is null when the view has no recall. Inside it, nearest is null when no training
    // pattern was nearest.
    if (e.recall) {
        val r = Object();
        r.set("response", Numbers(e.recall->response));
        r.set("desired", Numbers(e.recall->desired));
        r.set("cosine", e.recall->cosine);
        r.set("sse", e.recall->sse);
        r.set("nearest", e.recall->nearest ? val(*e.recall->nearest) : val::null());
        r.set("recalledOwn", e.recall->recalledOwn());
        r.set("fromTestSet", e.recall->fromTestSet);
        v.set("recall", r);
    } else {
        v.set("recall", val::null());
    }
    v.set("recallFailure", MaybeFailure(e.recallFailure));
    v.set("finalSse", e.finalSse ? val(*e.finalSse) : val::null());
    v.set("finalSseFailure", MaybeFailure(e.finalSseFailure));
    // An empty test-file name reaches the page as null.
    v.set("testFile", e.testFile.empty() ? val::null() : val(e.testFile));
    v.set("leastSquares", e.leastSquares);
    v.set("distance", e.distance ? val(*e.distance) : val::null());
    return v;
}

// Each sweep level becomes {level, meanCosine, sdCosine, recalled}, in the sweep's order.
val CurvePoints(const std::vector<experiments::SweepPoint>& points) {
    val list = val::array();
    for (const experiments::SweepPoint& p : points) {
        val point = Object();
        point.set("level", p.level);
        point.set("meanCosine", p.meanCosine);
        point.set("sdCosine", p.sdCosine);
        point.set("recalled", p.recalled);
        list.call<void>("push", point);
    }
    return list;
}

class Engine {
public:
    // The session is given emscripten_get_now as its clock, which counts in milliseconds.
    Engine() : session_([] { return emscripten_get_now(); }) {}

    // The file as the page read it: its bytes (a Uint8Array reaches text as they are, so that a
    // byte that is no UTF-8 is quoted as the desktop's loader quotes it), or a string (its UTF-8).
    val load(const std::string& fileName, const std::string& text) {
        return Guarded([&] {
            val result = Object();
            // A successful load clears lastLoad_, so setLanguage rewords only an error still on
            // show.
            lastLoad_ = session_.Load(fileName, text);
            if (lastLoad_) {
                result.set("ok", false);
                result.set("error", LoadErrorValue(*lastLoad_, translations_.Translate("Shell")));
                return result;
            }
            result.set("ok", true);
            result.set("problem", Problem());
            return result;
        });
    }

    val check(const val& entry, bool continued) {
        return Guarded([&] { return Verdict(session_.Check(Entry(entry), continued)); });
    }

    // null when the run started, else the verdict that refused it; a failure carries the
    // network's epoch count and SSE as it stands, for the run's end.
    val start(const val& entry, bool continued) {
        // A null refusal means the run started. A settings refusal is sent as a warning.
        return Guarded([&] {
            const auto refusal = session_.Start(Entry(entry), continued);
            if (!refusal) return val::null();
            if (const auto* refused = std::get_if<training::SettingsRefused>(&*refusal))
                return Refusal(*refused);
            // A failure also reports the record's epoch count and total SSE, so the page can show
            // the run's end as things stand.
            val verdict = RunFailureVerdict(std::get<mnemra::RunFailure>(*refusal));
            verdict.set("epochCount", session_.Record().EpochCount);
            verdict.set("totalSse", session_.Record().TotalSSE);
            return verdict;
        });
    }

    // {points, end}: end is null while the run goes on.
    val slice(double milliseconds) {
        // The slice's points are always sent. end stays null until the run stops, and carries a
        // failure only when there was one.
        return Guarded([&] {
            const web::SliceResult slice = session_.Slice(milliseconds);
            val result = Object();
            result.set("points", Points(slice.points));
            if (!slice.end) {
                result.set("end", val::null());
                return result;
            }
            val end = Object();
            end.set("reason", std::string(ReasonName(slice.end->reason)));
            if (slice.end->failure) end.set("failure", FailureValue(*slice.end->failure));
            end.set("epochCount", slice.end->epochCount);
            end.set("totalSse", slice.end->totalSse);
            result.set("end", end);
            return result;
        });
    }

    // Only asks the session to stop; running() reports separately whether the run is still going.
    void stop() { session_.RequestStop(); }
    bool running() const { return session_.Running(); }

    val reset() {
        return Guarded([&] {
            session_.Reset();
            return val::null();
        });
    }

    val history() {
        return Guarded([&] { return Points(session_.History()); });
    }

    val probe(int pattern) {
        return Guarded([&] {
            const web::ProbeAnswer a = session_.Probe(pattern);
            val v = Object();
            v.set("input", Numbers(a.input));
            v.set("response", Numbers(a.response));
            v.set("desired", Numbers(a.desired));
            v.set("error", Numbers(a.error));
            return v;
        });
    }

    val weights() {
        return Guarded([&] {
            const web::WeightsAnswer a = session_.Weights();
            val v = Object();
            v.set("inputs", a.inputs);
            v.set("outputs", a.outputs);
            v.set("connections", Numbers(a.connections));
            v.set("lastChange", Numbers(a.lastChange));
            return v;
        });
    }

    // null when the session has no least-squares weights to give.
    val leastSquaresWeights() {
        return Guarded([&] {
            const auto a = session_.LeastSquaresWeights();
            if (!a) return val::null();
            val v = Object();
            v.set("inputs", a->inputs);
            v.set("outputs", a->outputs);
            v.set("connections", Numbers(a->connections));
            v.set("distance", a->distance);
            v.set("sse", a->sse);
            return v;
        });
    }

    val report(const val& request) {
        // The sections are reordered into the engine's boxes, and the phrases read, before the
        // session writes the report.
        return Guarded([&] { return val(session_.Report(Sections(request), Wording(request))); });
    }

    val sseCsv() {
        return Guarded([&] { return val(session_.SseCsv()); });
    }

    val explore() {
        return Guarded([&] { return ExploreValue(session_.Explore()); });
    }

    val drawCue(int pattern, const std::string& damage, const val& amount, const std::string& seed,
                bool newDraw) {
        return Guarded([&] {
            // An amount box without a number reaches the session as NaN rather than as a missing
            // value.
            const double a = MaybeNumber(amount).value_or(std::nan(""));
            return ExploreValue(session_.DrawCue(pattern, KnownDamage(damage), a, seed, newDraw));
        });
    }

    val cycleCue(int first, int last) {
        return Guarded([&] { return ExploreValue(session_.CycleCue(first, last)); });
    }

    val damageWeights(const std::string& damage, const val& amount, const std::string& seed) {
        return Guarded([&] {
            // As in drawCue, a box without a number becomes NaN.
            const double a = MaybeNumber(amount).value_or(std::nan(""));
            return ExploreValue(session_.DamageWeights(KnownDamage(damage), a, seed));
        });
    }

    val removeInputUnits(const std::string& units) {
        return Guarded([&] { return ExploreValue(session_.RemoveInputUnits(units)); });
    }

    val restoreWeights() {
        return Guarded([&] { return ExploreValue(session_.RestoreWeights()); });
    }

    val exploreWeights(bool leastSquares) {
        return Guarded([&] { return ExploreValue(session_.ExploreWeights(leastSquares)); });
    }

    // null when the curve started, else the refusal.
    val startCurve(const val& request) {
        return Guarded([&] {
            const auto refused =
                session_.StartSweep(KnownDamage(Text(request, "damage")), MaybeNumber(request["first"]),
                                    MaybeNumber(request["last"]), MaybeNumber(request["step"]),
                                    MaybeNumber(request["trials"]), Text(request, "seed"));
            // Only a refusal of the curve's settings is kept. A start, or a refusal of another
            // kind, clears lastSweep_, so setLanguage rewords only what is on show.
            lastSweep_ = refused ? refused->sweep : std::nullopt;
            return refused ? RefusedValue(*refused, translations_.Translate("Experiments")) : val::null();
        });
    }

    // {done, total, points}: points is null while the curve goes on.
    val curveSlice(double milliseconds) {
        return Guarded([&] {
            const web::SweepSliceResult slice = session_.SweepSlice(milliseconds);
            val v = Object();
            // The counts are long long in the session and go to the page as doubles, the number
            // type JavaScript has.
            v.set("done", static_cast<double>(slice.done));
            v.set("total", static_cast<double>(slice.total));
            // points stays null until the curve has finished, so the page redraws only a complete
            // curve.
            v.set("points", slice.finished ? CurvePoints(slice.points) : val::null());
            return v;
        });
    }

    // Every kept run as the page draws it: its label and its points.
    val keptRuns() {
        return Guarded([&] { return KeptRunsValue(); });
    }

    val currentRunLabel(const val& marks, const val& words) {
        return Guarded([&] { return val(session_.CurrentRunLabel(Marks(marks), RunLabelWords(words))); });
    }

    // {kept, runs}: whether the run was kept, and the kept runs after it.
    val keepRun(const std::string& label, const val& marks, const val& words) {
        return Guarded([&] {
            val v = Object();
            // keepRun's answer says whether the run was kept; runs lists every kept run after the
            // attempt, whatever the answer.
            v.set("kept", session_.KeepRun(label, Marks(marks), RunLabelWords(words)));
            v.set("runs", KeptRunsValue());
            return v;
        });
    }

    void cancelCurve() { session_.CancelSweep(); }
    bool curveRunning() const { return session_.Sweeping(); }

    val curveCsv() {
        return Guarded([&] {
            const auto csv = session_.SweepCsv();
            // The CSV text when there is a curve; otherwise the refusal, worded in the Experiments
            // context.
            if (const auto* text = std::get_if<std::string>(&csv)) return val(*text);
            return RefusedValue(std::get<web::ExploreRefused>(csv), translations_.Translate("Experiments"));
        });
    }

    val removeKeptRun(int index) {
        return Guarded([&] {
            // Answers the kept runs after the removal, so the page redraws from this list.
            session_.RemoveKeptRun(index);
            return KeptRunsValue();
        });
    }

    val keptRunsCsv(const val& marks, const val& words) {
        return Guarded([&] { return val(session_.KeptRunsCsv(Marks(marks), RunLabelWords(words))); });
    }

    // The student's language: source -> translation for each context the engine words refusals
    // in ({"Shell": {...}, "Experiments": {...}}; empty for English). Answers the last load error
    // and the last refusal of the curve's settings worded anew ({load, settings}, null where there
    // is none), so that a message on show changes language with the page.
    val setLanguage(const val& contexts) {
        return Guarded([&] {
            // Both contexts are read before anything is reworded, so the load error and the
            // settings refusal use the language just given.
            translations_.Read(contexts, {"Shell", "Experiments"});
            val said = Object();
            said.set("load", lastLoad_
                                 ? val(mnemra::WordLoadError(*lastLoad_, translations_.Translate("Shell")))
                                 : val::null());
            said.set("settings", lastSweep_ ? val(experiments::WordSweepRefusal(
                                                  *lastSweep_, translations_.Translate("Experiments")))
                                            : val::null());
            return said;
        });
    }

    // Another file beside the loaded one: {ok: true, file: {name, patterns}}, or {ok: false} with
    // the loader's error, the sizes of both, or the exploring refusal without a trained network.
    val useTestFile(const std::string& fileName, const std::string& text) {
        return Guarded([&] { return OtherFileValue(session_.UseTestFile(fileName, text)); });
    }

    // The loader's sentence for the last other file refused, in the language last given; null
    // when the last other file was not refused by the loader.
    val otherFileSentence() {
        return Guarded([&] {
            return lastOther_ ? val(mnemra::WordLoadError(*lastOther_, translations_.Translate("Shell")))
                              : val::null();
        });
    }

    val useTrainingFile() {
        return Guarded([&] {
            session_.UseTrainingFile();
            return val::null();
        });
    }

    // Test pattern p recalled: its input, response, desired output, error, SSE, cosine and the
    // training pattern it is recalled as (null: none).
    val recallTest(int pattern) {
        return Guarded([&] {
            const experiments::TestRecall r = session_.RecallTest(pattern);
            // The test file is read to build the input, which the recall itself does not carry.
            const training::TrainingSet& test = *session_.TestFile();
            std::vector<double> input;
            // The units count from 1 to numInputUnits here, while the page counts from 0.
            for (int i = 1; i <= test.numInputUnits; ++i)
                input.push_back(test.inputPatterns(i, pattern));
            val v = Object();
            v.set("pattern", r.pattern);
            v.set("input", Numbers(input));
            v.set("response", Numbers(r.response));
            v.set("desired", Numbers(r.desired));
            v.set("error", Numbers(r.error));
            v.set("sse", r.sse);
            v.set("cosine", r.cosine);
            v.set("recalledAs", r.recalledAs ? val(*r.recalledAs) : val::null());
            return v;
        });
    }

    val testCsv() {
        return Guarded([&] {
            const auto csv = session_.TestCsv();
            if (const auto* text = std::get_if<std::string>(&csv)) return val(*text);
            // Like the other exploring requests, a refusal here passes no translation and the page
            // words it.
            return RefusedValue(std::get<web::ExploreRefused>(csv), {});
        });
    }

    // As useTestFile, the file taken also carrying the problem as it now stands and whether the
    // line of the file before is kept.
    val trainOnAnotherFile(const std::string& fileName, const std::string& text, const std::string& label) {
        return Guarded([&] {
            val v = OtherFileValue(session_.TrainOnAnotherFile(fileName, text, label));
            // The problem, whether forgetting is kept, and the kept runs are added only when the
            // file was taken.
            if (v["ok"].as<bool>()) {
                v.set("problem", Problem());
                v.set("forgettingKept", session_.ForgettingKept());
                v.set("runs", KeptRunsValue());
            }
            return v;
        });
    }

    val stagesCsv() {
        return Guarded([&] {
            const auto csv = session_.StagesCsv();
            // null when the session has no stages to write.
            return csv ? val(*csv) : val::null();
        });
    }

    // The chart's note on a history that stopped before the run did ('' when none), in the
    // student's words for it.
    val historyLimitNote(const std::string& sentence) {
        return Guarded([&] { return val(session_.HistoryLimitNote(sentence)); });
    }

private:
    // Sends any of the four answers to another file as {ok, ...}: ok only for a training set, with
    // the file, the load error, the sizes, or the exploring refusal.
    val OtherFileValue(const web::Session::OtherFile& file) {
        const auto* refused = std::get_if<mnemra::LoadError>(&file);
        // Only a loader error is remembered. Any other answer clears lastOther_, so
        // otherFileSentence then answers null.
        lastOther_ = refused ? std::optional<mnemra::LoadError>(*refused) : std::nullopt;
        val v = Object();
        v.set("ok", std::holds_alternative<training::TrainingSet>(file));
        if (const auto* set = std::get_if<training::TrainingSet>(&file)) {
            val f = Object();
            f.set("name", set->name);
            f.set("patterns", set->numPatterns);
            v.set("file", f);
        } else if (const auto* error = std::get_if<mnemra::LoadError>(&file)) {
            v.set("error", LoadErrorValue(*error, translations_.Translate("Shell")));
        } else if (const auto* sizes = std::get_if<experiments::SizeMismatch>(&file)) {
            val s = Object();
            // The trained memory's sizes go out as memoryInputs and memoryOutputs, and the other
            // file's as inputs and outputs.
            s.set("memoryInputs", sizes->trainedInputs);
            s.set("memoryOutputs", sizes->trainedOutputs);
            s.set("inputs", sizes->testInputs);
            s.set("outputs", sizes->testOutputs);
            v.set("sizes", s);
        } else {
            v.set("refusal", RefusedValue(std::get<web::ExploreRefused>(file), {}));
        }
        return v;
    }

    val KeptRunsValue() const {
        val list = val::array();
        for (const web::KeptRun& run : session_.KeptRuns()) {
            val v = Object();
            v.set("label", run.label);
            v.set("points", Points(run.points));
            // divergedAt is left out, not set to null, for a run that did not diverge.
            if (run.divergedAt) v.set("divergedAt", *run.divergedAt);
            list.call<void>("push", v);
        }
        return list;
    }

    val Problem() const {
        // The problem's name and sizes come from the session's record, so they describe the file
        // as loaded or taken.
        const mnemra::PublicStuff& s = session_.Record();
        val p = Object();
        p.set("fileName", s.TrainingFileName);
        p.set("inputs", s.NumInputUnits);
        p.set("outputs", s.NumOutputUnits);
        p.set("patterns", s.NumPatterns);
        return p;
    }

    web::Session session_;
    web::js::Translations translations_;
    // These hold the last refusals, so setLanguage and otherFileSentence can word them again in a
    // new language.
    std::optional<mnemra::LoadError> lastLoad_;
    std::optional<experiments::SweepRefused> lastSweep_;
    std::optional<mnemra::LoadError> lastOther_;
};

} // namespace

EMSCRIPTEN_BINDINGS(mnemra_engine) {
    // Each method is exposed to JavaScript under the same name it has here.
    emscripten::class_<Engine>("Engine")
        .constructor<>()
        .function("load", &Engine::load)
        .function("check", &Engine::check)
        .function("start", &Engine::start)
        .function("slice", &Engine::slice)
        .function("stop", &Engine::stop)
        .function("running", &Engine::running)
        .function("reset", &Engine::reset)
        .function("history", &Engine::history)
        .function("probe", &Engine::probe)
        .function("weights", &Engine::weights)
        .function("report", &Engine::report)
        .function("sseCsv", &Engine::sseCsv)
        .function("explore", &Engine::explore)
        .function("drawCue", &Engine::drawCue)
        .function("cycleCue", &Engine::cycleCue)
        .function("damageWeights", &Engine::damageWeights)
        .function("removeInputUnits", &Engine::removeInputUnits)
        .function("restoreWeights", &Engine::restoreWeights)
        .function("exploreWeights", &Engine::exploreWeights)
        .function("leastSquaresWeights", &Engine::leastSquaresWeights)
        .function("startCurve", &Engine::startCurve)
        .function("curveSlice", &Engine::curveSlice)
        .function("cancelCurve", &Engine::cancelCurve)
        .function("curveRunning", &Engine::curveRunning)
        .function("curveCsv", &Engine::curveCsv)
        .function("keptRuns", &Engine::keptRuns)
        .function("keepRun", &Engine::keepRun)
        .function("removeKeptRun", &Engine::removeKeptRun)
        .function("currentRunLabel", &Engine::currentRunLabel)
        .function("keptRunsCsv", &Engine::keptRunsCsv)
        .function("setLanguage", &Engine::setLanguage)
        .function("useTestFile", &Engine::useTestFile)
        .function("useTrainingFile", &Engine::useTrainingFile)
        .function("recallTest", &Engine::recallTest)
        .function("testCsv", &Engine::testCsv)
        .function("trainOnAnotherFile", &Engine::trainOnAnotherFile)
        .function("stagesCsv", &Engine::stagesCsv)
        .function("otherFileSentence", &Engine::otherFileSentence)
        .function("historyLimitNote", &Engine::historyLimitNote);
}
