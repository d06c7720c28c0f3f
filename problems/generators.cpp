#include "generators.h"

#include "random_draws.h"

#include <QCoreApplication>
#include <QString>

#include <bit>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <new>

namespace problems {

namespace {

// The refusals are said in the student's language; the sentences are whole, for languages that
// order their words otherwise.
std::string Said(const char* text, std::initializer_list<QString> values = {}) {
    QString said = QCoreApplication::translate("ProblemEditor", text);
    for (const QString& value : values)
        said = said.arg(value);
    return said.toStdString();
}

QString Number(int n) {
    return QString::number(n);
}

QString Units(int n, bool input) {
    const char* text = input ? (n == 1 ? QT_TRANSLATE_NOOP("ProblemEditor", "%1 input unit")
                                       : QT_TRANSLATE_NOOP("ProblemEditor", "%1 input units"))
                             : (n == 1 ? QT_TRANSLATE_NOOP("ProblemEditor", "%1 output unit")
                                       : QT_TRANSLATE_NOOP("ProblemEditor", "%1 output units"));
    return QCoreApplication::translate("ProblemEditor", text).arg(n);
}

std::optional<std::string> SideRefusal(Generator kind, int units, int patterns, bool input) {
    switch (kind) {
    case Generator::OneHot:
        if (patterns > units)
            return Said(QT_TRANSLATE_NOOP(
                            "ProblemEditor",
                            "One-hot patterns need a unit each: %1 patterns cannot be one-hot over %2."),
                        {Number(patterns), Units(units, input)});
        break;
    case Generator::Hadamard:
        if (!std::has_single_bit(static_cast<unsigned>(units)))
            return Said(
                QT_TRANSLATE_NOOP(
                    "ProblemEditor",
                    "Hadamard rows need a number of units that is a power of two, and %1 is not one."),
                {Units(units, input)});
        if (patterns > units)
            return Said(QT_TRANSLATE_NOOP(
                            "ProblemEditor",
                            "A Hadamard matrix of %1 has only %2 rows: %3 patterns cannot be made from it."),
                        {Units(units, input), Number(units), Number(patterns)});
        break;
    case Generator::Random:
    case Generator::Overlap:
    case Generator::Exemplars:
        break;
    }
    return std::nullopt;
}

// The values of one side (inputs or outputs) of every pattern, unit by unit within a pattern.
void FillSide(const GenerateRequest& r, experiments::Draws& draws, int units, std::vector<Pattern>& patterns,
              bool inputSide) {
    auto side = [&](Pattern& p) -> std::vector<double>& { return inputSide ? p.input : p.output; };
    auto sign = [&] { return draws.Below(2) == 0 ? -1.0 : 1.0; };
    std::vector<double> prototype;
    if (r.kind == Generator::Overlap) {
        prototype.resize(static_cast<std::size_t>(units));
        for (double& v : prototype)
            v = sign();
    }
    // A unit taken from the prototype with chance a in both of two patterns agrees in them; every
    // other pair of values is independent with mean product 0, so the mean cosine is a^2.
    const double keep = std::sqrt(r.overlap);
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        std::vector<double>& values = side(patterns[p]);
        for (int u = 0; u < units; ++u) {
            double& v = values[static_cast<std::size_t>(u)];
            switch (r.kind) {
            case Generator::OneHot:
                v = static_cast<std::size_t>(u) == p ? 1.0 : 0.0;
                break;
            case Generator::Hadamard:
                v = HadamardEntry(static_cast<std::uint32_t>(p), static_cast<std::uint32_t>(u));
                break;
            case Generator::Random:
                v = sign();
                break;
            case Generator::Overlap:
                v = draws.Unit() < keep ? prototype[static_cast<std::size_t>(u)] : sign();
                break;
            case Generator::Exemplars: // made by MakeExemplars
                break;
            }
        }
    }
}

// The prototypes first, all their inputs, then all their desired outputs (none when
// auto-associative), every value a sign; then the exemplars, prototype by prototype, exemplar by
// exemplar, unit by unit, each input value the prototype's negated when unit() < noise. An
// exemplar's desired output is its prototype's (or itself, auto-associative). With prototypesOnly
// the prototypes are the problem instead of the exemplars.
Problem MakeExemplars(const GenerateRequest& r, bool prototypesOnly) {
    experiments::Draws draws(r.seed);
    auto sign = [&] { return draws.Below(2) == 0 ? -1.0 : 1.0; };
    Problem prototypes;
    prototypes.inputs = r.inputs;
    prototypes.outputs = r.outputs;
    prototypes.patterns.assign(static_cast<std::size_t>(r.prototypes), prototypes.ZeroPattern());
    for (Pattern& p : prototypes.patterns)
        for (double& v : p.input)
            v = sign();
    if (r.autoAssociative)
        MakeAutoAssociative(prototypes);
    else
        for (Pattern& p : prototypes.patterns)
            for (double& v : p.output)
                v = sign();
    if (prototypesOnly) return prototypes;
    Problem exemplars;
    exemplars.inputs = r.inputs;
    exemplars.outputs = r.outputs;
    exemplars.patterns.reserve(static_cast<std::size_t>(r.prototypes) *
                               static_cast<std::size_t>(r.perPrototype));
    for (const Pattern& prototype : prototypes.patterns)
        for (int e = 0; e < r.perPrototype; ++e) {
            Pattern exemplar = prototype;
            for (double& v : exemplar.input)
                if (draws.Unit() < r.noise) v = -v;
            if (r.autoAssociative) exemplar.output = exemplar.input;
            exemplars.patterns.push_back(std::move(exemplar));
        }
    return exemplars;
}

void Recode(Problem& problem, Coding coding) {
    if (coding == Coding::AsMade) return;
    auto recode = [&](std::vector<double>& values) {
        for (double& v : values)
            if (coding == Coding::ZeroOne && v == -1.0)
                v = 0.0;
            else if (coding == Coding::PlusMinusOne && v == 0.0)
                v = -1.0;
    };
    for (Pattern& p : problem.patterns) {
        recode(p.input);
        recode(p.output);
    }
}

// The request with the exemplars' pattern count worked out; nothing when it is beyond the counts.
std::optional<int> ExemplarCount(const GenerateRequest& r) {
    const long long n = static_cast<long long>(r.prototypes) * r.perPrototype;
    if (r.prototypes < 1 || r.perPrototype < 1 || n > mnemra::MaxCount) return std::nullopt;
    return static_cast<int>(n);
}

} // namespace

double HadamardEntry(std::uint32_t r, std::uint32_t c) {
    return std::popcount(r & c) % 2 == 0 ? 1.0 : -1.0;
}

std::optional<std::string> GenerateRefusal(const GenerateRequest& r) {
    auto count = [](int n, const char* what) -> std::optional<std::string> {
        if (n < 1 || n > mnemra::MaxCount)
            return Said(
                QT_TRANSLATE_NOOP("ProblemEditor", "The number of %1 must be a whole number from 1 to %2."),
                {QCoreApplication::translate("ProblemEditor", what), Number(mnemra::MaxCount)});
        return std::nullopt;
    };
    if (auto refusal = count(r.inputs, QT_TRANSLATE_NOOP("ProblemEditor", "input units"))) return refusal;
    if (auto refusal = count(r.outputs, QT_TRANSLATE_NOOP("ProblemEditor", "output units"))) return refusal;
    if (r.kind == Generator::Exemplars) {
        if (auto refusal = count(r.prototypes, QT_TRANSLATE_NOOP("ProblemEditor", "prototypes")))
            return refusal;
        if (auto refusal =
                count(r.perPrototype, QT_TRANSLATE_NOOP("ProblemEditor", "exemplars of each prototype")))
            return refusal;
        if (!ExemplarCount(r))
            return Said(QT_TRANSLATE_NOOP("ProblemEditor",
                                          "%1 prototypes with %2 exemplars each make more than %3 patterns."),
                        {Number(r.prototypes), Number(r.perPrototype), Number(mnemra::MaxCount)});
        if (!(r.noise >= 0.0 && r.noise <= 1.0))
            return Said(QT_TRANSLATE_NOOP(
                "ProblemEditor", "The exemplars' noise must be a number from 0 to 1: the chance that "
                                 "a value differs from its prototype's."));
    } else if (auto refusal = count(r.patterns, QT_TRANSLATE_NOOP("ProblemEditor", "patterns"))) {
        return refusal;
    }
    if (r.kind == Generator::Overlap && !(r.overlap >= 0.0 && r.overlap <= 1.0))
        return Said(QT_TRANSLATE_NOOP("ProblemEditor",
                                      "The mean overlap between patterns must be a number from 0 to 1."));
    if (r.autoAssociative && r.outputs != r.inputs)
        return Said(QT_TRANSLATE_NOOP(
                        "ProblemEditor",
                        "Desired output = input needs as many output units as input units, not %1 for %2."),
                    {Number(r.outputs), Number(r.inputs)});
    if (auto refusal = SideRefusal(r.kind, r.inputs, r.patterns, true)) return refusal;
    if (!r.autoAssociative)
        if (auto refusal = SideRefusal(r.kind, r.outputs, r.patterns, false)) return refusal;
    return std::nullopt;
}

std::uint64_t GenerateMemoryBytes(const GenerateRequest& r) {
    // Every value as a double of its pattern, and as the training file's text: at most "-1," each,
    // held by the text as it grows (up to twice its length) and once more by the save.
    // Exemplars are counted as prototypes times exemplars of each, and their prototypes are made
    // beside them as a test file.
    const double patterns = r.kind == Generator::Exemplars
                                ? static_cast<double>(r.prototypes) * r.perPrototype + r.prototypes
                                : static_cast<double>(r.patterns);
    const double values = patterns * (static_cast<double>(r.inputs) + r.outputs);
    const double perPattern = 2 * (sizeof(std::vector<double>) + 16.0);
    const double need = values * (sizeof(double) + 3.0 * 3.0) + patterns * perPattern;
    return need >= 1.8e19 ? std::numeric_limits<std::uint64_t>::max() : static_cast<std::uint64_t>(need);
}

std::variant<Problem, std::string> Generate(const GenerateRequest& r) {
    if (auto refusal = GenerateRefusal(r)) return *refusal;
    try {
        if (r.kind == Generator::Exemplars) {
            Problem problem = MakeExemplars(r, false);
            Recode(problem, r.coding);
            return problem;
        }
        Problem problem;
        problem.inputs = r.inputs;
        problem.outputs = r.outputs;
        problem.patterns.assign(static_cast<std::size_t>(r.patterns), problem.ZeroPattern());
        experiments::Draws draws(r.seed);
        FillSide(r, draws, r.inputs, problem.patterns, true);
        if (r.autoAssociative)
            MakeAutoAssociative(problem);
        else
            FillSide(r, draws, r.outputs, problem.patterns, false);
        Recode(problem, r.coding);
        return problem;
    } catch (const std::bad_alloc&) {
        return Said(QT_TRANSLATE_NOOP("ProblemEditor", "The problem is too large for the memory."));
    }
}

std::variant<Problem, std::string> GeneratePrototypes(const GenerateRequest& r) {
    if (auto refusal = GenerateRefusal(r)) return *refusal;
    if (r.kind != Generator::Exemplars)
        return Said(QT_TRANSLATE_NOOP("ProblemEditor", "Only exemplars have prototypes."));
    try {
        Problem problem = MakeExemplars(r, true);
        Recode(problem, r.coding);
        return problem;
    } catch (const std::bad_alloc&) {
        return Said(QT_TRANSLATE_NOOP("ProblemEditor", "The problem is too large for the memory."));
    }
}

void MakeAutoAssociative(Problem& problem) {
    problem.outputs = problem.inputs;
    for (Pattern& p : problem.patterns)
        p.output = p.input;
}

} // namespace problems
