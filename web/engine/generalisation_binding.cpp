// The generalisation curve as JavaScript sees it (embind), a class of its own beside the training
// session's: plain objects in the shapes of the page's api.ts (GeneralisationRequest,
// GeneralisationEnd), converted here and nowhere else. Every method that can fail answers
// {value} or {failure}.
#include "binding_values.h"
#include "generalisation_session.h"

#include "failure.h"
#include "worded.h"

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <variant>

using emscripten::val;
using web::js::Guarded;
using web::js::MaybeNumber;

namespace {

// The request's text under that name, or none: a box may be left empty.
std::string BoxText(const val& object, const char* name) {
    const val v = object[name];
    return v.isString() ? v.as<std::string>() : std::string();
}

const char* KindName(web::GeneralisationRefusedToStart::Kind kind) {
    using Kind = web::GeneralisationRefusedToStart::Kind;
    switch (kind) {
    case Kind::Settings:
        return "settings";
    case Kind::Counts:
        return "counts";
    case Kind::Seed:
        return "seed";
    case Kind::TooLarge:
        return "tooLarge";
    }
    return "";
}

val PointsValue(const std::vector<theory::GeneralisationPoint>& points) {
    val list = val::array();
    for (const theory::GeneralisationPoint& p : points) {
        val point = val::object();
        point.set("perPrototype", p.perPrototype);
        point.set("patterns", p.patterns);
        point.set("rule", std::string(theory::GeneralisationRuleName(p.rule)));
        point.set("prototypeMean", p.prototypeMean);
        point.set("prototypeSd", p.prototypeSd);
        point.set("freshMean", p.freshMean);
        point.set("freshSd", p.freshSd);
        point.set("diverged", p.diverged);
        point.set("bound", p.bound);
        list.call<void>("push", point);
    }
    return list;
}

web::GeneralisationRequest Request(const val& request) {
    web::GeneralisationRequest r;
    r.inputs = MaybeNumber(request["inputs"]);
    r.outputs = MaybeNumber(request["outputs"]);
    r.prototypes = MaybeNumber(request["prototypes"]);
    r.noise = MaybeNumber(request["noise"]);
    r.perPrototype = BoxText(request, "perPrototype");
    r.coding = BoxText(request, "coding");
    r.fresh = MaybeNumber(request["fresh"]);
    r.rate = MaybeNumber(request["rate"]);
    r.epochs = MaybeNumber(request["epochs"]);
    r.trials = MaybeNumber(request["trials"]);
    r.seed = BoxText(request, "seed");
    return r;
}

class Generalisation {
public:
    Generalisation() : session_([] { return emscripten_get_now(); }) {}

    // null when the run started, else why not, with its sentence in the language last given.
    val start(const val& request) {
        return Guarded([&] {
            last_ = session_.Start(Request(request));
            return last_ ? RefusedValue(*last_) : val::null();
        });
    }

    // {done, total, points}: points is null while the run goes on.
    val slice(double milliseconds) {
        return Guarded([&] {
            const web::GeneralisationSliceResult slice = session_.Slice(milliseconds);
            val v = val::object();
            v.set("done", static_cast<double>(slice.done));
            v.set("total", static_cast<double>(slice.total));
            v.set("points",
                  slice.finished && session_.Curve() ? PointsValue(*session_.Curve()) : val::null());
            return v;
        });
    }

    void cancel() { session_.Cancel(); }
    bool running() const { return session_.Running(); }

    // The last curve's CSV, the bytes `--generalisation` writes; null before a curve.
    val csv() {
        return Guarded([&] {
            const auto csv = session_.Csv();
            return csv ? val(*csv) : val::null();
        });
    }

    // The student's language for the refusals ({"Theory": {...}, "ProblemEditor": {...}});
    // answers the last refusal's sentence worded anew (null when the last start was not refused).
    val setLanguage(const val& contexts) {
        return Guarded([&] {
            translations_.Read(contexts, {"Theory", "ProblemEditor"});
            return last_ ? val(Sentence(*last_)) : val::null();
        });
    }

private:
    // The engine's own sentence for the settings' refusals, in the contexts batch mode words them
    // in (the generator's as the editor words it); the page words the others from the kind.
    std::string Sentence(const web::GeneralisationRefusedToStart& refused) const {
        if (!refused.settings) return {};
        const bool generator = std::holds_alternative<problems::GenerateRefused>(*refused.settings);
        return theory::WordGeneralisationRefusal(
            *refused.settings, translations_.Translate(generator ? "ProblemEditor" : "Theory"));
    }

    val RefusedValue(const web::GeneralisationRefusedToStart& refused) const {
        val v = val::object();
        v.set("kind", std::string("refused"));
        v.set("refusal", std::string(KindName(refused.kind)));
        if (refused.settings) {
            if (const auto* own = std::get_if<theory::GeneralisationRefused>(&*refused.settings))
                v.set("settings", std::string(theory::GeneralisationRefusedName(own->kind)));
            else
                v.set("settings", std::string("generator"));
        }
        v.set("sentence", Sentence(refused));
        return v;
    }

    web::GeneralisationSession session_;
    web::js::Translations translations_;
    std::optional<web::GeneralisationRefusedToStart> last_;
};

} // namespace

EMSCRIPTEN_BINDINGS(mnemra_generalisation) {
    emscripten::class_<Generalisation>("Generalisation")
        .constructor<>()
        .function("start", &Generalisation::start)
        .function("slice", &Generalisation::slice)
        .function("cancel", &Generalisation::cancel)
        .function("running", &Generalisation::running)
        .function("csv", &Generalisation::csv)
        .function("setLanguage", &Generalisation::setLanguage);
}
