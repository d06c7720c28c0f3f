#include "generators.h"

#include "random_draws.h"

#include <bit>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <new>

namespace problems {

namespace {

using Kind = GenerateRefused::Kind;

GenerateRefused Refused(Kind kind) {
    GenerateRefused refused;
    refused.kind = kind;
    return refused;
}

std::optional<GenerateRefused> SideRefusal(Generator kind, int units, int patterns, bool input) {
    GenerateRefused refused;
    refused.inputSide = input;
    refused.units = units;
    refused.patterns = patterns;
    switch (kind) {
    case Generator::OneHot:
        if (patterns > units) {
            refused.kind = Kind::OneHotTooFewUnits;
            return refused;
        }
        break;
    case Generator::Hadamard:
        if (!std::has_single_bit(static_cast<unsigned>(units))) {
            refused.kind = Kind::HadamardNotPowerOfTwo;
            return refused;
        }
        if (patterns > units) {
            refused.kind = Kind::HadamardTooFewRows;
            return refused;
        }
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

std::optional<GenerateRefused> GenerateRefusal(const GenerateRequest& r) {
    auto count = [](int n, GenerateRefused::Count what) -> std::optional<GenerateRefused> {
        if (n >= 1 && n <= mnemra::MaxCount) return std::nullopt;
        GenerateRefused refused = Refused(Kind::CountOutOfRange);
        refused.count = what;
        return refused;
    };
    using Count = GenerateRefused::Count;
    if (auto refusal = count(r.inputs, Count::InputUnits)) return refusal;
    if (auto refusal = count(r.outputs, Count::OutputUnits)) return refusal;
    if (r.kind == Generator::Exemplars) {
        if (auto refusal = count(r.prototypes, Count::Prototypes)) return refusal;
        if (auto refusal = count(r.perPrototype, Count::PerPrototype)) return refusal;
        if (!ExemplarCount(r)) {
            GenerateRefused refused = Refused(Kind::TooManyExemplars);
            refused.prototypes = r.prototypes;
            refused.perPrototype = r.perPrototype;
            return refused;
        }
        if (!(r.noise >= 0.0 && r.noise <= 1.0)) return Refused(Kind::NoiseOutOfRange);
    } else if (auto refusal = count(r.patterns, Count::Patterns)) {
        return refusal;
    }
    if (r.kind == Generator::Overlap && !(r.overlap >= 0.0 && r.overlap <= 1.0))
        return Refused(Kind::OverlapOutOfRange);
    if (r.autoAssociative && r.outputs != r.inputs) {
        GenerateRefused refused = Refused(Kind::AutoNeedsSameSizes);
        refused.inputs = r.inputs;
        refused.outputs = r.outputs;
        return refused;
    }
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

std::variant<Problem, GenerateRefused> Generate(const GenerateRequest& r) {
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
        return Refused(Kind::TooLargeForMemory);
    }
}

std::variant<Problem, GenerateRefused> GeneratePrototypes(const GenerateRequest& r) {
    if (auto refusal = GenerateRefusal(r)) return *refusal;
    if (r.kind != Generator::Exemplars) return Refused(Kind::NoPrototypes);
    try {
        Problem problem = MakeExemplars(r, true);
        Recode(problem, r.coding);
        return problem;
    } catch (const std::bad_alloc&) {
        return Refused(Kind::TooLargeForMemory);
    }
}

void MakeAutoAssociative(Problem& problem) {
    problem.outputs = problem.inputs;
    for (Pattern& p : problem.patterns)
        p.output = p.input;
}

namespace {

// Marks a text for Qt's lupdate, which collects the program's texts from every source file and
// this one too; the engine needs nothing of Qt, so here the mark is the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

// Every kind: its stable name and its English source text. The sentences are whole, for
// languages that order their words otherwise.
struct KindText {
    Kind kind;
    const char* name;
    const char* text;
};

const KindText KindTexts[] = {
    // %1 the count named (CountTexts), %2 the largest count.
    {Kind::CountOutOfRange, "count-out-of-range",
     QT_TRANSLATE_NOOP("ProblemEditor", "The number of %1 must be a whole number from 1 to %2.")},
    // %1 prototypes, %2 exemplars of each, %3 the largest count.
    {Kind::TooManyExemplars, "too-many-exemplars",
     QT_TRANSLATE_NOOP("ProblemEditor", "%1 prototypes with %2 exemplars each make more than %3 patterns.")},
    {Kind::NoiseOutOfRange, "noise-out-of-range",
     QT_TRANSLATE_NOOP("ProblemEditor", "The exemplars' noise must be a number from 0 to 1: the chance that "
                                        "a value differs from its prototype's.")},
    {Kind::OverlapOutOfRange, "overlap-out-of-range",
     QT_TRANSLATE_NOOP("ProblemEditor", "The mean overlap between patterns must be a number from 0 to 1.")},
    // %1 the output units, %2 the input units.
    {Kind::AutoNeedsSameSizes, "auto-needs-same-sizes",
     QT_TRANSLATE_NOOP("ProblemEditor",
                       "Desired output = input needs as many output units as input units, not %1 for %2.")},
    // %1 the patterns, %2 the units of the side (UnitTexts).
    {Kind::OneHotTooFewUnits, "one-hot-too-few-units",
     QT_TRANSLATE_NOOP("ProblemEditor",
                       "One-hot patterns need a unit each: %1 patterns cannot be one-hot over %2.")},
    // %1 the units of the side (UnitTexts).
    {Kind::HadamardNotPowerOfTwo, "hadamard-not-power-of-two",
     QT_TRANSLATE_NOOP("ProblemEditor",
                       "Hadamard rows need a number of units that is a power of two, and %1 is not one.")},
    // %1 the units of the side (UnitTexts), %2 their number, %3 the patterns.
    {Kind::HadamardTooFewRows, "hadamard-too-few-rows",
     QT_TRANSLATE_NOOP("ProblemEditor",
                       "A Hadamard matrix of %1 has only %2 rows: %3 patterns cannot be made from it.")},
    {Kind::TooLargeForMemory, "too-large-for-memory",
     QT_TRANSLATE_NOOP("ProblemEditor", "The problem is too large for the memory.")},
    {Kind::NoPrototypes, "no-prototypes",
     QT_TRANSLATE_NOOP("ProblemEditor", "Only exemplars have prototypes.")},
};

// What CountOutOfRange names, by GenerateRefused::Count.
const char* const CountTexts[] = {
    QT_TRANSLATE_NOOP("ProblemEditor", "input units"),
    QT_TRANSLATE_NOOP("ProblemEditor", "output units"),
    QT_TRANSLATE_NOOP("ProblemEditor", "prototypes"),
    QT_TRANSLATE_NOOP("ProblemEditor", "exemplars of each prototype"),
    QT_TRANSLATE_NOOP("ProblemEditor", "patterns"),
};

// The units of a side, one or several; %1 their number.
const char* UnitText(int n, bool input) {
    return input ? (n == 1 ? QT_TRANSLATE_NOOP("ProblemEditor", "%1 input unit")
                           : QT_TRANSLATE_NOOP("ProblemEditor", "%1 input units"))
                 : (n == 1 ? QT_TRANSLATE_NOOP("ProblemEditor", "%1 output unit")
                           : QT_TRANSLATE_NOOP("ProblemEditor", "%1 output units"));
}

const KindText& TextOf(Kind kind) {
    for (const KindText& text : KindTexts)
        if (text.kind == kind) return text;
    return KindTexts[0];
}

} // namespace

const char* GenerateRefusedName(GenerateRefused::Kind kind) {
    return TextOf(kind).name;
}

std::string WordGenerateRefusal(const GenerateRefused& r, const mnemra::TranslateText& translate) {
    const std::string text = mnemra::Translated(translate, TextOf(r.kind).text);
    const auto number = [](long long n) { return std::to_string(n); };
    const auto units = [&] {
        return mnemra::WithArguments(mnemra::Translated(translate, UnitText(r.units, r.inputSide)),
                                     {number(r.units)});
    };
    switch (r.kind) {
    case Kind::CountOutOfRange:
        return mnemra::WithArguments(
            text,
            {mnemra::Translated(translate, CountTexts[static_cast<int>(r.count)]), number(mnemra::MaxCount)});
    case Kind::TooManyExemplars:
        return mnemra::WithArguments(
            text, {number(r.prototypes), number(r.perPrototype), number(mnemra::MaxCount)});
    case Kind::AutoNeedsSameSizes:
        return mnemra::WithArguments(text, {number(r.outputs), number(r.inputs)});
    case Kind::OneHotTooFewUnits:
        return mnemra::WithArguments(text, {number(r.patterns), units()});
    case Kind::HadamardNotPowerOfTwo:
        return mnemra::WithArguments(text, {units()});
    case Kind::HadamardTooFewRows:
        return mnemra::WithArguments(text, {units(), number(r.units), number(r.patterns)});
    default:
        return text;
    }
}

} // namespace problems
