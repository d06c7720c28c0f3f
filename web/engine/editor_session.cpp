/*
 * Answers each editor request with a new problem or one refusal sentence and never changes the
 * problem handed in: the bounds and count checks come first, then the problems engine makes the
 * change. Words go through translate_, which SetTranslate fills. Generate checks its boxes in a
 * fixed order: the counts, then the seed, then the generator's own refusal, then the size limit.
 * Open passes the page's text through a scratch file, because the loader only reads files. Analyse
 * skips the rank, cosines and spectrum when their cost would pass MaxAnalysisWork.
 */
#include "editor_session.h"

#include "eigenvalue_text.h"
#include "eigenvalues.h"
#include "net_file.h"
#include "network_state.h"

#include <sys/stat.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace web {

namespace {

// A count box as the desktop editor reads it: a whole number from least to MaxCount.
std::optional<int> Count(std::optional<double> number, int least) {
    // No number in the box (an empty or non-numeric box) refuses it, the same as a number out of
    // range.
    if (!number) return std::nullopt;
    const auto whole = text::ToInt32(*number);
    // Comparing the whole back to the number refuses fractions. For example, 2.5 cannot equal any
    // whole number, and 0 fails least = 1.
    if (!whole || *whole != *number || *whole < least || *whole > mnemra::MaxCount) return std::nullopt;
    return *whole;
}

// A number as the desktop editor shows the rate bound: three significant digits, then its
// shortest text.
double ThreeDigits(double value) {
    // The number is printed with two digits after the point in scientific form and read back, so
    // the analysis shows B rounded to three significant digits. For example, 0.123456 becomes
    // 0.123.
    return std::strtod(text::ScientificDigitsText(value, 2).c_str(), nullptr);
}

} // namespace

problems::Problem EditorSession::NewProblem() {
    problems::Problem problem;
    problem.inputs = 4;
    problem.outputs = 4;
    problem.patterns = {problem.ZeroPattern()};
    return problem;
}

std::optional<std::uint64_t> EditorSession::SeedOf(const std::string& text) {
    // Blanks and tabs on either side are allowed. A text of nothing but blanks has no seed.
    const std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return std::nullopt;
    const std::size_t end = text.find_last_not_of(" \t") + 1;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    // A leading sign is refused here, so "+5" and "-5" both fail before from_chars reads them.
    if (*first < '0' || *first > '9') return std::nullopt;
    std::uint64_t seed = 0;
    const auto [at, error] = std::from_chars(first, last, seed);
    // A value past 2^64 - 1 makes from_chars report an error. Anything left after the digits makes
    // at stop short of last, so "4 2" is refused while " 42 " gives 42.
    if (error != std::errc() || at != last) return std::nullopt;
    return seed;
}

std::optional<EditRefused> EditorSession::TooLarge(double inputs, double outputs, double patterns) const {
    // The product is taken in double so large counts cannot overflow an int. For example, 10
    // patterns of 4 inputs and 4 outputs are 80 values, checked against MaxEditedValues.
    if (patterns * (inputs + outputs) <= problems::MaxEditedValues) return std::nullopt;
    return EditRefused{Say(problems::TooLargeToEditText())};
}

EditRefused EditorSession::CountsRefused() const {
    return EditRefused{
        mnemra::WithArguments(Say("The numbers of units and patterns must be whole numbers from 1 to %1."),
                              {text::PlainInteger(mnemra::MaxCount)})};
}

Edited EditorSession::Resize(const problems::Problem& problem, std::optional<double> inputs,
                             std::optional<double> outputs, std::optional<double> patterns) const {
    // All three boxes are checked before the size, so a bad count gets the counts sentence even
    // when the size would also be too large.
    const auto n = Count(inputs, 1), m = Count(outputs, 1), p = Count(patterns, 1);
    if (!n || !m || !p) return CountsRefused();
    if (auto refused = TooLarge(*n, *m, *p)) return *refused;
    return problems::Resized(problem, *n, *m, *p);
}

Edited EditorSession::SetValue(const problems::Problem& problem, problems::Side side, int pattern, int unit,
                               std::optional<double> value, const std::string& typed) const {
    // The refusal quotes the text exactly as typed, because there is no number to show.
    if (!value) return EditRefused{mnemra::WithArguments(Say("\"%1\" is not a number."), {typed})};
    return problems::WithValue(problem, side, pattern, unit, *value);
}

problems::Problem EditorSession::Cycle(const problems::Problem& problem, problems::Side side, int pattern,
                                       int unit) const {
    // Out-of-range indices throw out_of_range. This is a logic_error, which editor_binding's
    // Guarded turns into an invalid-call failure rather than a refusal sentence.
    if (pattern < 0 || pattern >= problem.PatternCount()) throw std::out_of_range("Cycle: no such pattern");
    const problems::Pattern& p = problem.patterns[static_cast<std::size_t>(pattern)];
    const std::vector<double>& values = side == problems::Side::Input ? p.input : p.output;
    if (unit < 0 || unit >= static_cast<int>(values.size())) throw std::out_of_range("Cycle: no such unit");
    return problems::WithValue(problem, side, pattern, unit,
                               problems::Cycled(values[static_cast<std::size_t>(unit)]));
}

Edited EditorSession::AddPattern(const problems::Problem& problem, int pattern) const {
    const int count = problem.PatternCount();
    // At MaxCount patterns the problem comes back unchanged, with no sentence. Only the size limit
    // gives a refusal.
    if (count >= mnemra::MaxCount) return problem;
    if (auto refused = TooLarge(problem.inputs, problem.outputs, count + 1.0)) return *refused;
    // With no patterns the new one goes first. Otherwise it goes right after the given pattern, so
    // adding after pattern 2 puts the zeros at index 3.
    return problems::WithPatternAdded(problem, count == 0 ? 0 : pattern + 1);
}

Edited EditorSession::DuplicatePattern(const problems::Problem& problem, int pattern) const {
    const int count = problem.PatternCount();
    // Nothing can be duplicated in an empty problem, and a full one stays as it is.
    if (count == 0 || count >= mnemra::MaxCount) return problem;
    if (auto refused = TooLarge(problem.inputs, problem.outputs, count + 1.0)) return *refused;
    return problems::WithPatternDuplicated(problem, pattern);
}

problems::Problem EditorSession::RemovePattern(const problems::Problem& problem, int pattern) const {
    // Removing from an empty problem gives it back as it was.
    if (problem.PatternCount() == 0) return problem;
    return problems::WithoutPattern(problem, pattern);
}

problems::Problem EditorSession::MovePattern(const problems::Problem& problem, int from, int to) const {
    return problems::WithPatternMoved(problem, from, to);
}

problems::Problem EditorSession::AutoAssociate(const problems::Problem& problem) const {
    problems::Problem made = problem;
    problems::MakeAutoAssociative(made);
    return made;
}

std::variant<Generated, EditRefused> EditorSession::Generate(const GenerateEntry& entry) const {
    // In the desktop editor's order: the sizes, the seed, the generator's own refusals, the
    // editor's limit.
    const auto inputs = Count(entry.inputs, 1), outputs = Count(entry.outputs, 1),
               patterns = Count(entry.patterns, 1);
    // The counts are checked before the seed, so a bad size box is reported even when the seed is
    // also bad.
    if (!inputs || !outputs || !patterns) return CountsRefused();
    const auto seed = SeedOf(entry.seed);
    if (!seed) return EditRefused{Say("The seed must be a whole number from 0 to 18446744073709551615.")};
    problems::GenerateRequest r;
    r.kind = entry.kind;
    r.autoAssociative = entry.autoAssociative;
    r.seed = *seed;
    r.inputs = *inputs;
    // An auto-associative problem takes its outputs from the inputs. The outputs box must still
    // hold a valid count, because it was checked above.
    r.outputs = r.autoAssociative ? *inputs : *outputs;
    r.patterns = *patterns;
    r.coding = entry.coding;
    // A missing overlap becomes NaN, so the generator's own sentence refuses it.
    if (r.kind == problems::Generator::Overlap) r.overlap = entry.overlap.value_or(std::nan(""));
    // A box that holds no whole number (or no number) is refused by the generator's own sentence.
    const bool exemplars = r.kind == problems::Generator::Exemplars;
    if (exemplars) {
        // An invalid prototype count or per-prototype count becomes 0, so GenerateRefusal words
        // the refusal rather than this editor.
        r.prototypes = Count(entry.prototypes, 1).value_or(0);
        r.perPrototype = Count(entry.perPrototype, 1).value_or(0);
        r.noise = entry.noise.value_or(std::nan(""));
    }
    if (const auto refused = problems::GenerateRefusal(r))
        return EditRefused{problems::WordGenerateRefusal(*refused, translate_)};
    // Exemplars are as many as their prototypes times the exemplars of each, whatever the
    // patterns box says.
    if (auto refused = TooLarge(r.inputs, r.outputs,
                                exemplars ? static_cast<double>(r.prototypes) * r.perPrototype
                                          : static_cast<double>(r.patterns)))
        return *refused;
    auto made = problems::Generate(r);
    if (const auto* refused = std::get_if<problems::GenerateRefused>(&made))
        return EditRefused{problems::WordGenerateRefusal(*refused, translate_)};
    Generated generated{std::move(std::get<problems::Problem>(made)), std::nullopt};
    // The prototypes come from the same request r, seed included, so they match the exemplars
    // drawn from them.
    if (exemplars) {
        auto drawn = problems::GeneratePrototypes(r);
        if (const auto* refused = std::get_if<problems::GenerateRefused>(&drawn))
            return EditRefused{problems::WordGenerateRefusal(*refused, translate_)};
        generated.prototypes = std::move(std::get<problems::Problem>(drawn));
    }
    return generated;
}

EditorAnalysis EditorSession::Analyse(const problems::Problem& problem,
                                      const text::NumberMarks& marks) const {
    EditorAnalysis a;
    // n is the number of inputs and p the number of patterns. The rank costs roughly n * p *
    // min(n, p). For example, 4 inputs and 3 patterns give 4 * 3 * 3 = 36.
    const double n = problem.inputs, p = problem.PatternCount();
    if (n * p * std::min(n, p) > problems::MaxAnalysisWork) {
        a.verdict = Say("The problem is too large to work out its rank here.");
    } else {
        const problems::Verdict v = problems::Judge(problem);
        a.verdict = Say(problems::VerdictSentence(v.kind).c_str());
        a.rank = mnemra::WithArguments(Say("Rank R = %1 of P = %2 patterns."),
                                       {text::PlainInteger(v.rank), text::PlainInteger(v.patterns)});
        // The cosines need every pair of patterns, p * p * n, so they can be skipped even when the
        // rank was worked out.
        if (p * p * n <= problems::MaxAnalysisWork) {
            const auto cosines = problems::InputCosines(problem);
            a.cosines.reserve(cosines.size() * cosines.size());
            // The table is flattened row by row, so the cosine of patterns p and q sits at p * P +
            // q.
            for (const auto& row : cosines)
                a.cosines.insert(a.cosines.end(), row.begin(), row.end());
        }
    }
    // The bound is worked out at every size. When it is not finite, the rate sentence says instead
    // that no rate overshoots.
    a.bound = problems::DeltaRateBound(problem);
    a.rate =
        Say(problems::RateBoundSentence().c_str()) +
        (std::isfinite(a.bound)
             ? mnemra::WithArguments(Say(" Here B = %1."), {text::GeneralNumber(ThreeDigits(a.bound), marks)})
             : Say(" Every input is zero, so no rate overshoots.")) +
        ' ' + Say(problems::RateBoundEpochSentence().c_str());
    // The decomposition costs what the rank's does: the same limit.
    if (n * p * std::min(n, p) > problems::MaxAnalysisWork) {
        a.spectrum = text::SpectrumTooLargeText(translate_);
    } else {
        const theory::Spectrum s = theory::GramSpectrum(problem);
        a.spectrum = text::SpectrumText(
            {s.rank > 0, s.largest, s.smallestNonZero, s.condition, s.patternBound, s.epochBound}, marks,
            translate_);
    }
    return a;
}

std::variant<problems::Problem, EditRefused> EditorSession::Open(const std::string& text) const {
    // The loader reads files: the text goes through a file of the module's own memory.
    static const char* const folder = "/mnemra-editor";
    const std::string path = std::string(folder) + "/problem.net";
    ::mkdir(folder, 0700);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    const bool written = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // A failed close also counts as a failed write, by clearing file.
    if (file && std::fclose(file) != 0) file = nullptr;
    if (!written || !file) {
        std::remove(path.c_str());
        // Any failure to write or close the scratch file is reported as running out of memory.
        throw std::bad_alloc();
    }
    auto loaded = problems::LoadProblem(path);
    // The scratch file is removed whether or not the load succeeded.
    std::remove(path.c_str());
    if (const auto* error = std::get_if<mnemra::LoadError>(&loaded))
        return EditRefused{mnemra::WordLoadError(*error, {})};
    return std::move(std::get<problems::Problem>(loaded));
}

std::string EditorSession::NetText(const problems::Problem& problem) {
    return problems::NetText(problem);
}

} // namespace web
