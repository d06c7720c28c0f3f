// The problem editor of the web page: the desktop editor's edits, generators, refusals and
// analysis over the problems engine, in standard C++. The page keeps the problem (and its undo
// steps) as values and hands one in with every request; each answer is the problem after the
// request, or the one sentence that refused it, worded as the desktop editor words it. The
// JavaScript binding (editor_binding.cpp) only converts values.
#pragma once

#include "analysis.h"
#include "edits.h"
#include "generators.h"
#include "number_formats.h"
#include "problem.h"
#include "worded.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace web {

// A request refused, in the student's words.
struct EditRefused {
    std::string sentence;
};

using Edited = std::variant<problems::Problem, EditRefused>;

// The generator's part of the editor as the page reads its controls: numbers where a box holds
// one, the seed box's text as typed.
struct GenerateEntry {
    problems::Generator kind = problems::Generator::Random;
    std::optional<double> inputs, outputs, patterns;
    std::string seed = "1";
    std::optional<double> overlap;
    std::optional<double> prototypes, perPrototype, noise;
    bool autoAssociative = false;
    problems::Coding coding = problems::Coding::AsMade;
};

// What Generate made: the problem, and for noisy exemplars their prototypes as a test file.
struct Generated {
    problems::Problem problem;
    std::optional<problems::Problem> prototypes;
};

// What the editor says about a problem's input patterns.
struct EditorAnalysis {
    std::string verdict;  // which rule can learn it, or why the rank is not worked out
    std::string rank;     // "Rank R = r of P = p patterns.", empty when not worked out
    std::string rate;     // the Delta rule's rate bound, with B for these patterns
    std::string spectrum; // the eigenvalues of X^T X, with both rate bounds
    double bound = 0;     // B (infinite when every input is zero)
    // cosines[p * P + q]: of input patterns p and q; empty when too costly to work out
    std::vector<double> cosines;
};

class EditorSession {
public:
    // The texts of the context "ProblemEditor" in the student's language (English when empty).
    void SetTranslate(mnemra::TranslateText translate) { translate_ = std::move(translate); }

    // A new problem to start from: 4 inputs, 4 outputs, one pattern of zeros.
    static problems::Problem NewProblem();

    // The counts as the size boxes hold them: each a whole number from 1 to MaxCount, and the
    // problem within what an editor holds.
    Edited Resize(const problems::Problem& problem, std::optional<double> inputs,
                  std::optional<double> outputs, std::optional<double> patterns) const;
    // The value typed into a cell (none: the text is no number).
    Edited SetValue(const problems::Problem& problem, problems::Side side, int pattern, int unit,
                    std::optional<double> value, const std::string& typed) const;
    problems::Problem Cycle(const problems::Problem& problem, problems::Side side, int pattern,
                            int unit) const;
    // Add (a pattern of zeros after pattern, or the first when there is none) and Duplicate grow
    // the problem: refused beyond MaxCount patterns or what an editor holds.
    Edited AddPattern(const problems::Problem& problem, int pattern) const;
    Edited DuplicatePattern(const problems::Problem& problem, int pattern) const;
    problems::Problem RemovePattern(const problems::Problem& problem, int pattern) const;
    problems::Problem MovePattern(const problems::Problem& problem, int from, int to) const;
    // Every desired output made the input itself.
    problems::Problem AutoAssociate(const problems::Problem& problem) const;

    // The desktop editor's Generate: the boxes checked in its order, then the problem made.
    std::variant<Generated, EditRefused> Generate(const GenerateEntry& entry) const;

    EditorAnalysis Analyse(const problems::Problem& problem, const text::NumberMarks& marks) const;

    // The problem a training file's text holds, read by the program's own loader (the problem the
    // training has loaded, to be edited); the loader's sentence when it holds none.
    std::variant<problems::Problem, EditRefused> Open(const std::string& text) const;

    // The training file's bytes, as the desktop editor saves the problem.
    static std::string NetText(const problems::Problem& problem);

    // The seed box's text as the desktop editor reads it: a whole number from 0 to 2^64 - 1,
    // blanks around it allowed, no sign.
    static std::optional<std::uint64_t> SeedOf(const std::string& text);

private:
    std::string Say(const char* source) const { return mnemra::Translated(translate_, source); }
    std::optional<EditRefused> TooLarge(double inputs, double outputs, double patterns) const;
    EditRefused CountsRefused() const;

    mnemra::TranslateText translate_;
};

} // namespace web
