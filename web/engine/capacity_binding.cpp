// The capacity run as JavaScript sees it (embind), a class of its own beside the training
// session's: plain objects in the shapes of the page's api.ts (CapacityRequest, CapacityEnd),
// converted here and nowhere else. Every method that can fail answers {value} or {failure}.
#include "binding_values.h"
#include "capacity_session.h"

#include "failure.h"
#include "worded.h"

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <optional>
#include <string>

using emscripten::val;
using web::js::Guarded;
using web::js::MaybeNumber;

namespace {

// The request's text under that name, or none: the capacity run's boxes may be left empty.
std::string TextOrBytes(const val& object, const char* name) {
    const val v = object[name];
    // A file from the student's disk comes as its bytes, which reach the loader as they are.
    if (v.isString() || v.instanceof (val::global("Uint8Array"))) return v.as<std::string>();
    return {};
}

const char* RuleName(experiments::CapacityRule rule) {
    return rule == experiments::CapacityRule::Hebb ? "hebb" : "delta";
}

const char* KindName(web::CapacityRefusedToStart::Kind kind) {
    using Kind = web::CapacityRefusedToStart::Kind;
    switch (kind) {
    case Kind::Settings:
        return "settings";
    case Kind::Units:
        return "units";
    case Kind::Epochs:
        return "epochs";
    case Kind::Seed:
        return "seed";
    case Kind::Load:
        return "load";
    case Kind::TooLarge:
        return "tooLarge";
    }
    return "";
}

val CurveValue(const web::CapacityCurve& curve) {
    val v = val::object();
    val points = val::array();
    for (const experiments::CapacityPoint& p : curve.points) {
        val point = val::object();
        point.set("patterns", p.patterns);
        point.set("rule", std::string(RuleName(p.rule)));
        point.set("meanCosine", p.meanCosine);
        point.set("sdCosine", p.sdCosine);
        point.set("recalled", p.recalled);
        point.set("diverged", p.diverged);
        points.call<void>("push", point);
    }
    v.set("points", points);
    v.set("inputs", curve.inputs);
    v.set("outputs", curve.outputs);
    v.set("random", curve.random);
    v.set("rate", curve.rate);
    val diverged = val::array();
    for (const web::CapacityDivergence& d : curve.diverged) {
        val at = val::object();
        at.set("rule", std::string(RuleName(d.rule)));
        at.set("patterns", d.patterns);
        at.set("bound", d.bound);
        at.set("safeRate", d.safeRate);
        diverged.call<void>("push", at);
    }
    v.set("diverged", diverged);
    if (const auto& c = curve.circling) {
        val at = val::object();
        at.set("rule", std::string(RuleName(c->rule)));
        at.set("patterns", c->patterns);
        at.set("bound", c->bound);
        at.set("safeRate", c->safeRate);
        v.set("circling", at);
    }
    val average = val::array();
    for (const double x : curve.average)
        average.call<void>("push", x);
    v.set("average", average);
    return v;
}

web::CapacityRequest Request(const val& request) {
    web::CapacityRequest r;
    r.ownPatterns = request["ownPatterns"].as<bool>();
    r.fileName = TextOrBytes(request, "fileName");
    r.text = TextOrBytes(request, "text");
    r.inputs = MaybeNumber(request["inputs"]);
    r.outputs = MaybeNumber(request["outputs"]);
    r.trials = MaybeNumber(request["trials"]);
    r.seed = TextOrBytes(request, "seed");
    r.maxPatterns = MaybeNumber(request["maxPatterns"]);
    r.rate = MaybeNumber(request["rate"]);
    r.epochs = MaybeNumber(request["epochs"]);
    return r;
}

class Capacity {
public:
    Capacity() : session_([] { return emscripten_get_now(); }) {}

    // null when the run started, else why not, with its sentence in the language last given.
    val start(const val& request) {
        return Guarded([&] {
            last_ = session_.Start(Request(request));
            return last_ ? RefusedValue(*last_) : val::null();
        });
    }

    // The Delta rate proposed for the request's pool, or null.
    val rate(const val& request) {
        return Guarded([&] {
            const auto rate = web::CapacitySession::ProposedRate(Request(request));
            return rate ? val(*rate) : val::null();
        });
    }

    // {done, total, curve}: curve is null while the run goes on.
    val slice(double milliseconds) {
        return Guarded([&] {
            const web::CapacitySliceResult slice = session_.Slice(milliseconds);
            val v = val::object();
            v.set("done", static_cast<double>(slice.done));
            v.set("total", static_cast<double>(slice.total));
            v.set("unit", slice.unit);
            v.set("curve", slice.finished && session_.Curve() ? CurveValue(*session_.Curve()) : val::null());
            return v;
        });
    }

    void cancel() { session_.Cancel(); }
    bool running() const { return session_.Running(); }

    // The last curve's CSV, the bytes `--capacity` writes; null before a curve.
    val csv() {
        return Guarded([&] {
            const auto csv = session_.Csv();
            return csv ? val(*csv) : val::null();
        });
    }

    // The student's language for the refusals ({"Shell": {...}, "Experiments": {...}}); answers
    // the last refusal's sentence worded anew (null when the last start was not refused).
    val setLanguage(const val& contexts) {
        return Guarded([&] {
            translations_.Read(contexts, {"Shell", "Experiments"});
            return last_ ? val(Sentence(*last_)) : val::null();
        });
    }

private:
    // The engine's own sentence for the refusals it words (the experiment's settings, a file that
    // did not load); the page words the others from the kind and the count.
    std::string Sentence(const web::CapacityRefusedToStart& refused) const {
        if (refused.settings)
            return experiments::WordCapacityRefusal(*refused.settings,
                                                    translations_.Translate("Experiments"));
        if (refused.load) return mnemra::WordLoadError(*refused.load, translations_.Translate("Shell"));
        return {};
    }

    val RefusedValue(const web::CapacityRefusedToStart& refused) const {
        val v = val::object();
        v.set("kind", std::string("refused"));
        v.set("refusal", std::string(KindName(refused.kind)));
        v.set("count", refused.count);
        if (refused.settings)
            v.set("settings", std::string(experiments::CapacityRefusedName(refused.settings->kind)));
        v.set("sentence", Sentence(refused));
        return v;
    }

    web::CapacitySession session_;
    web::js::Translations translations_;
    std::optional<web::CapacityRefusedToStart> last_;
};

} // namespace

EMSCRIPTEN_BINDINGS(mnemra_capacity) {
    emscripten::class_<Capacity>("Capacity")
        .constructor<>()
        .function("start", &Capacity::start)
        .function("slice", &Capacity::slice)
        .function("cancel", &Capacity::cancel)
        .function("running", &Capacity::running)
        .function("rate", &Capacity::rate)
        .function("csv", &Capacity::csv)
        .function("setLanguage", &Capacity::setLanguage);
}
