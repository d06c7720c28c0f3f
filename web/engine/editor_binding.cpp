// The page's problem editor as JavaScript sees it (embind), beside the engine's session: plain
// objects in the shapes of web/src/engine/api.ts, converted here and nowhere else. A problem
// travels as {inputs, outputs, secondHeaderValue, patterns, values}, values pattern by pattern:
// the inputs, then the desired outputs. Every method answers {value} or {failure}.
#include "editor_session.h"

#include "failure.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <map>
#include <new>
#include <stdexcept>
#include <string>

using emscripten::val;

namespace {

val Answer(val value) {
    val v = val::object();
    v.set("value", value);
    return v;
}

val Failed(int number, const std::string& description) {
    val failure = val::object();
    failure.set("number", number);
    failure.set("description", description);
    val v = val::object();
    v.set("failure", failure);
    return v;
}

// Runs one request, turning the engine's failures and a request outside the problem into values.
template <typename Request> val Guarded(Request&& request) {
    try {
        return Answer(request());
    } catch (const mnemra::RunFailure& failure) {
        return Failed(failure.number, failure.description);
    } catch (const std::bad_alloc&) {
        return Failed(mnemra::RunFailure::OutOfMemory, "Out of memory");
    } catch (const std::logic_error& mistake) {
        return Failed(mnemra::RunFailure::InvalidCall, mistake.what());
    }
}

val Numbers(const std::vector<double>& numbers) {
    return val::global("Float64Array").new_(emscripten::typed_memory_view(numbers.size(), numbers.data()));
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

std::optional<double> MaybeNumber(const val& number) {
    if (!number.isNumber()) return std::nullopt;
    return number.as<double>();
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

std::string Text(const val& object, const char* name) {
    const val text = object[name];
    if (!text.isString()) throw std::invalid_argument(std::string("Missing ") + name);
    return text.as<std::string>();
}

class ProblemEditor {
public:
    // The texts of the context "ProblemEditor" in the student's language: source -> translation
    // ({} for English).
    val setLanguage(const val& table) {
        return Guarded([&] {
            texts_.clear();
            if (!table.isUndefined() && !table.isNull()) {
                const val entries = val::global("Object").call<val>("entries", table);
                const int count = entries["length"].as<int>();
                for (int n = 0; n < count; ++n) {
                    const val entry = entries[n];
                    if (entry[1].isString()) texts_[entry[0].as<std::string>()] = entry[1].as<std::string>();
                }
            }
            const std::map<std::string, std::string>* texts = &texts_;
            session_.SetTranslate([texts](const char* source) {
                const auto found = texts->find(source);
                return found != texts->end() && !found->second.empty() ? found->second : std::string(source);
            });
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
            text::NumberMarks m;
            m.decimalPoint = Text(marks, "decimal");
            m.groupSeparator = Text(marks, "group");
            const web::EditorAnalysis a = session_.Analyse(ProblemOf(problemValue), m);
            val v = val::object();
            v.set("verdict", a.verdict);
            v.set("rank", a.rank);
            v.set("rate", a.rate);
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
    std::map<std::string, std::string> texts_;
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
