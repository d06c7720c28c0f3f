// The page's problem editor as JavaScript sees it (embind), beside the engine's session: plain
// objects in the shapes of web/src/engine/api.ts, converted here and nowhere else. A problem
// travels as {inputs, outputs, secondHeaderValue, patterns, values}, values pattern by pattern:
// the inputs, then the desired outputs. Every method answers {value} or {failure}.
#include "binding_values.h"
#include "editor_session.h"

#include "failure.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

using emscripten::val;
using web::js::MaybeNumber;
using web::js::Numbers;
using web::js::Text;

namespace {

// Runs one request as every request of the module runs, a request outside the problem (a pattern
// or unit it does not have, a name the editor does not know) answering as an invalid call.
template <typename Request> val Guarded(Request&& request) {
    return web::js::Guarded([&] {
        try {
            return request();
        } catch (const std::logic_error& mistake) {
            throw mnemra::RunFailure(mnemra::RunFailure::InvalidCall, mistake.what());
        }
    });
}

int Whole(const val& object, const char* name) {
    const val v = object[name];
    if (!v.isNumber()) throw std::invalid_argument(std::string("Missing ") + name);
    const double n = v.as<double>();
    if (n != std::floor(n) || n < 0 || n > 2147483647.0)
        throw std::invalid_argument(std::string("Bad ") + name);
    return static_cast<int>(n);
}

problems::Problem ProblemOf(const val& value) {
    problems::Problem problem;
    problem.inputs = Whole(value, "inputs");
    problem.outputs = Whole(value, "outputs");
    problem.secondHeaderValue = Whole(value, "secondHeaderValue");
    const int count = Whole(value, "patterns");
    const std::vector<double> values = emscripten::convertJSArrayToNumberVector<double>(value["values"]);
    const std::size_t width =
        static_cast<std::size_t>(problem.inputs) + static_cast<std::size_t>(problem.outputs);
    if (values.size() != width * static_cast<std::size_t>(count))
        throw std::invalid_argument("The values do not fill the problem's patterns");
    problem.patterns.resize(static_cast<std::size_t>(count));
    for (std::size_t p = 0; p < problem.patterns.size(); ++p) {
        const auto first = values.begin() + static_cast<std::ptrdiff_t>(p * width);
        problem.patterns[p].input.assign(first, first + problem.inputs);
        problem.patterns[p].output.assign(first + problem.inputs, first + static_cast<std::ptrdiff_t>(width));
    }
    return problem;
}

val ProblemValue(const problems::Problem& problem) {
    std::vector<double> values;
    values.reserve(problem.patterns.size() *
                   (static_cast<std::size_t>(problem.inputs) + static_cast<std::size_t>(problem.outputs)));
    for (const problems::Pattern& p : problem.patterns) {
        values.insert(values.end(), p.input.begin(), p.input.end());
        values.insert(values.end(), p.output.begin(), p.output.end());
    }
    val v = val::object();
    v.set("inputs", problem.inputs);
    v.set("outputs", problem.outputs);
    v.set("secondHeaderValue", problem.secondHeaderValue);
    v.set("patterns", problem.PatternCount());
    v.set("values", Numbers(values));
    return v;
}

val Refused(const std::string& sentence) {
    val v = val::object();
    v.set("kind", std::string("refused"));
    v.set("sentence", sentence);
    return v;
}

val EditedValue(const problems::Problem& problem) {
    val v = val::object();
    v.set("kind", std::string("problem"));
    v.set("problem", ProblemValue(problem));
    return v;
}

val EditedValue(const web::Edited& edited) {
    if (const auto* refused = std::get_if<web::EditRefused>(&edited)) return Refused(refused->sentence);
    return EditedValue(std::get<problems::Problem>(edited));
}

problems::Side SideOf(const std::string& name) {
    if (name == "input") return problems::Side::Input;
    if (name == "output") return problems::Side::Output;
    throw std::invalid_argument("No such side: " + name);
}

problems::Generator GeneratorOf(const std::string& name) {
    static const std::map<std::string, problems::Generator> kinds = {
        {"onehot", problems::Generator::OneHot},
        {"hadamard", problems::Generator::Hadamard},
        {"random", problems::Generator::Random},
        {"overlap", problems::Generator::Overlap},
        {"exemplars", problems::Generator::Exemplars}};
    const auto found = kinds.find(name);
    if (found == kinds.end()) throw std::invalid_argument("No such generator: " + name);
    return found->second;
}

problems::Coding CodingOf(const std::string& name) {
    if (name == "as-made") return problems::Coding::AsMade;
    if (name == "01") return problems::Coding::ZeroOne;
    if (name == "pm1") return problems::Coding::PlusMinusOne;
    throw std::invalid_argument("No such coding: " + name);
}

class ProblemEditor {
public:
    // The texts of the context "ProblemEditor" in the student's language: source -> translation
    // ({} for English).
    val setLanguage(const val& table) {
        return Guarded([&] {
            texts_ = web::js::ReadTextTable(table);
            session_.SetTranslate(web::js::TranslateWith(&texts_));
            return val::null();
        });
    }

    val newProblem() {
        return Guarded([] { return ProblemValue(web::EditorSession::NewProblem()); });
    }

    // One edit of the problem: {kind: 'problem', problem} or {kind: 'refused', sentence}.
    //   resize(inputs, outputs, patterns)   the size boxes' numbers (null: no number)
    //   setValue(side, pattern, unit, value, typed)   value null: the typed text is no number
    //   cycle(side, pattern, unit); addPattern(pattern); duplicatePattern(pattern);
    //   removePattern(pattern); movePattern(from, to); autoAssociate()
    // Patterns and units count from 0.
    val edit(const std::string& operation, const val& problemValue, const val& a) {
        return Guarded([&] {
            const problems::Problem problem = ProblemOf(problemValue);
            const auto at = [&a](int n) { return a[n]; };
            const auto whole = [&at](int n) {
                const val v = at(n);
                if (!v.isNumber()) throw std::invalid_argument("Missing a pattern or unit number");
                return v.as<int>();
            };
            if (operation == "resize")
                return EditedValue(
                    session_.Resize(problem, MaybeNumber(at(0)), MaybeNumber(at(1)), MaybeNumber(at(2))));
            if (operation == "setValue")
                return EditedValue(session_.SetValue(problem, SideOf(at(0).as<std::string>()), whole(1),
                                                     whole(2), MaybeNumber(at(3)), at(4).as<std::string>()));
            if (operation == "cycle")
                return EditedValue(
                    session_.Cycle(problem, SideOf(at(0).as<std::string>()), whole(1), whole(2)));
            if (operation == "addPattern") return EditedValue(session_.AddPattern(problem, whole(0)));
            if (operation == "duplicatePattern")
                return EditedValue(session_.DuplicatePattern(problem, whole(0)));
            if (operation == "removePattern") return EditedValue(session_.RemovePattern(problem, whole(0)));
            if (operation == "movePattern")
                return EditedValue(session_.MovePattern(problem, whole(0), whole(1)));
            if (operation == "autoAssociate") return EditedValue(session_.AutoAssociate(problem));
            throw std::invalid_argument("No such edit: " + operation);
        });
    }

    // {kind: 'generated', problem, prototypes (null but for exemplars)} or {kind: 'refused', sentence}.
    val generate(const val& entry) {
        return Guarded([&] {
            web::GenerateEntry e;
            e.kind = GeneratorOf(Text(entry, "generator"));
            e.inputs = MaybeNumber(entry["inputs"]);
            e.outputs = MaybeNumber(entry["outputs"]);
            e.patterns = MaybeNumber(entry["patterns"]);
            e.seed = Text(entry, "seed");
            e.overlap = MaybeNumber(entry["overlap"]);
            e.prototypes = MaybeNumber(entry["prototypes"]);
            e.perPrototype = MaybeNumber(entry["perPrototype"]);
            e.noise = MaybeNumber(entry["noise"]);
            e.autoAssociative = entry["auto"].as<bool>();
            e.coding = CodingOf(Text(entry, "coding"));
            const auto made = session_.Generate(e);
            if (const auto* refused = std::get_if<web::EditRefused>(&made)) return Refused(refused->sentence);
            const web::Generated& g = std::get<web::Generated>(made);
            val v = val::object();
            v.set("kind", std::string("generated"));
            v.set("problem", ProblemValue(g.problem));
            v.set("prototypes", g.prototypes ? ProblemValue(*g.prototypes) : val::null());
            return v;
        });
    }

    // {verdict, rank, rate, bound, cosines}: the sentences in the student's language, B with the
    // region's decimal mark, the cosines of the input patterns [p * P + q] (empty: not worked out).
    val analyse(const val& problemValue, const val& marks) {
        return Guarded([&] {
            const web::EditorAnalysis a = session_.Analyse(ProblemOf(problemValue), web::js::Marks(marks));
            val v = val::object();
            v.set("verdict", a.verdict);
            v.set("rank", a.rank);
            v.set("rate", a.rate);
            v.set("spectrum", a.spectrum);
            v.set("bound", a.bound);
            v.set("cosines", Numbers(a.cosines));
            return v;
        });
    }

    // The problem of a training file's text: {kind: 'problem', problem} or {kind: 'refused', sentence}.
    val open(const std::string& text) {
        return Guarded([&] {
            const auto opened = session_.Open(text);
            if (const auto* refused = std::get_if<web::EditRefused>(&opened))
                return Refused(refused->sentence);
            return EditedValue(std::get<problems::Problem>(opened));
        });
    }

    // The training file's text as the desktop editor saves it.
    val netText(const val& problemValue) {
        return Guarded([&] { return val(web::EditorSession::NetText(ProblemOf(problemValue))); });
    }

private:
    web::EditorSession session_;
    web::js::TextTable texts_;
};

} // namespace

EMSCRIPTEN_BINDINGS(mnemra_problem_editor) {
    emscripten::class_<ProblemEditor>("ProblemEditor")
        .constructor<>()
        .function("setLanguage", &ProblemEditor::setLanguage)
        .function("newProblem", &ProblemEditor::newProblem)
        .function("edit", &ProblemEditor::edit)
        .function("generate", &ProblemEditor::generate)
        .function("analyse", &ProblemEditor::analyse)
        .function("netText", &ProblemEditor::netText)
        .function("open", &ProblemEditor::open);
}
