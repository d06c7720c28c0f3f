/*
 * Turns the theory's refusals and results into text for people and for other programs. Each
 * refusal kind is looked up in a fixed table, giving a stable name and an untranslated sentence.
 * Sentences go through the caller's translation first, and their %1… places are filled afterwards.
 * The CSV writers emit a header and then one row per value, with numbers written by mnemra's
 * shortest-double writer. LeastSquaresReport builds its closing lines by calling BoundsSentence.
 */
#include "theory_texts.h"

#include "shortest_double.h"

#include <algorithm>
#include <array>

// Marks a text for Qt's lupdate; the engine needs nothing of Qt, so here the mark is the text.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace theory {

namespace {

// Pairs a refusal kind with its machine name and its untranslated sentence; the sentence may hold
// %1, which is filled later.
struct RefusalText {
    TheoryRefused kind;
    const char* name;
    const char* text;
};

// Every kind passed to TextOf must have an entry here, because TextOf dereferences the search
// result without checking for the end.
constexpr std::array<RefusalText, 4> Refusals = {{
    {TheoryRefused::PredictionNeedsDeltaRule, "prediction-needs-delta-rule",
     QT_TRANSLATE_NOOP("Theory", "The predicted SSE is worked out for the Delta rule only.")},
    {TheoryRefused::PredictionNeedsWholeEpochs, "prediction-needs-whole-epochs",
     QT_TRANSLATE_NOOP("Theory", "The predicted SSE is worked out for whole-epoch updates only.")},
    {TheoryRefused::PredictionNeedsZeroWeights, "prediction-needs-zero-weights",
     QT_TRANSLATE_NOOP(
         "Theory", "The predicted SSE starts from zero weights, not from a memory trained on other files.")},
    {TheoryRefused::TooLargeToDecompose, "too-large-to-decompose",
     QT_TRANSLATE_NOOP("Theory", "The problem has more than %1 inputs and more than %1 patterns: its "
                                 "least-squares memory and eigenvalues would take too long to work out.")},
}};

// A linear search over the four entries; the table's order does not matter.
const RefusalText& TextOf(TheoryRefused kind) {
    return *std::find_if(Refusals.begin(), Refusals.end(),
                         [kind](const RefusalText& t) { return t.kind == kind; });
}

std::string Number(double v) {
    return mnemra::ShortestDouble(v);
}

} // namespace

// Refuses only when both sides are over the limit, because the work is bounded by the shorter
// side. With a limit of 2048, a problem with 2049 inputs and 3 patterns passes, since the minimum
// is 3.
std::optional<TheoryRefused> DecompositionRefusal(const problems::Problem& problem) {
    if (std::min(problem.inputs, problem.PatternCount()) > MaxDecomposedSide)
        return TheoryRefused::TooLargeToDecompose;
    return std::nullopt;
}

const char* TheoryRefusedName(TheoryRefused kind) {
    return TextOf(kind).name;
}

// Every sentence is given the limit as %1, even the ones without a %1. Translation comes before
// the filling, so a translated text can place %1 anywhere: a translation of "%1!" gives "2048!".
std::string WordTheoryRefusal(TheoryRefused kind, const mnemra::TranslateText& translate) {
    const std::string side = std::to_string(MaxDecomposedSide);
    return mnemra::WithArguments(mnemra::Translated(translate, TextOf(kind).text), {side});
}

// Rows run output by output, then input by input, with 1-based indices matching W(k, i).
std::string LeastSquaresWeightsCsv(const LeastSquaresMemory& memory) {
    std::string out = "output,input,weight\n";
    for (int k = 1; k <= memory.outputs; ++k)
        for (int i = 1; i <= memory.inputs; ++i) {
            out += std::to_string(k) + ',' + std::to_string(i) + ',';
            mnemra::AppendShortestDouble(out, memory.Weight(k, i));
            out += '\n';
        }
    return out;
}

// The responses are stored flat, pattern by pattern, at index p * outputs + k. Each pattern's
// desired output must hold at least memory.outputs values.
std::string LeastSquaresResponsesCsv(const LeastSquaresMemory& memory, const problems::Problem& problem) {
    std::string out = "pattern,output,desired,response\n";
    const auto nO = static_cast<std::size_t>(memory.outputs);
    for (std::size_t p = 0; p < problem.patterns.size(); ++p)
        for (std::size_t k = 0; k < nO; ++k) {
            out += std::to_string(p + 1) + ',' + std::to_string(k + 1) + ',';
            mnemra::AppendShortestDouble(out, problem.patterns[p].output[k]);
            out += ',';
            mnemra::AppendShortestDouble(out, memory.responses[p * nO + k]);
            out += '\n';
        }
    return out;
}

std::string EigenvaluesCsv(const Spectrum& spectrum) {
    std::string out = "index,eigenvalue\n";
    for (std::size_t j = 0; j < spectrum.eigenvalues.size(); ++j) {
        out += std::to_string(j + 1) + ',';
        mnemra::AppendShortestDouble(out, spectrum.eigenvalues[j]);
        out += '\n';
    }
    return out;
}

// The SSE when every response is zero is just the sum of the squared desired outputs. For desired
// outputs 0.1 and -2 this gives 0.01 + 4 = 4.01.
double ZeroWeightsSse(const problems::Problem& problem) {
    double total = 0.0;
    for (const problems::Pattern& p : problem.patterns) {
        double sse = 0.0;
        for (double d : p.output)
            sse += d * d;
        total += sse;
    }
    return total;
}

// predicted[e - 1] is the prediction after epoch e, while epoch 0 takes the zero-weights SSE
// instead. Measured epochs that are negative or past the predicted curve are skipped. With one
// prediction, the point at epoch 3 is dropped.
std::string PredictedSseCsv(const std::vector<std::pair<int, double>>& measured,
                            const std::vector<double>& predicted, const problems::Problem& problem) {
    std::string out = "epoch,sse,predicted_sse\n";
    for (const auto& [epoch, sse] : measured) {
        if (epoch < 0 || static_cast<std::size_t>(epoch) > predicted.size()) continue;
        out += std::to_string(epoch) + ',';
        mnemra::AppendShortestDouble(out, sse);
        out += ',';
        mnemra::AppendShortestDouble(out, epoch == 0 ? ZeroWeightsSse(problem)
                                                     : predicted[static_cast<std::size_t>(epoch - 1)]);
        out += '\n';
    }
    return out;
}

// Bundles the rate with the long-run SSE factor per epoch under both update schedules.
EpochFactors EpochFactorsAt(const problems::Problem& problem, const Spectrum& spectrum, double rate) {
    return {rate, WholeEpochFactor(spectrum, rate), PatternEpochFactor(problem, rate)};
}

// Always writes the eigenvalue line and the rate-bound line. A third line is added only when
// factors are given, and each line ends in a newline.
std::string BoundsSentence(const Spectrum& spectrum, const mnemra::TranslateText& translate,
                           const std::optional<EpochFactors>& factors) {
    std::string text = mnemra::WithArguments(
        mnemra::Translated(
            translate, QT_TRANSLATE_NOOP("Theory", "Eigenvalues of X^T X: largest %1, smallest non-zero %2, "
                                                   "condition number %3.")),
        {Number(spectrum.largest), Number(spectrum.smallestNonZero), Number(spectrum.condition)});
    text += '\n';
    text += mnemra::WithArguments(
        mnemra::Translated(translate,
                           QT_TRANSLATE_NOOP("Theory", "Rate bounds of the Delta rule: %1 pattern by pattern "
                                                       "(B = 2 / max ||x||^2), %2 for whole-epoch updates "
                                                       "(2 / the largest eigenvalue).")),
        {Number(spectrum.patternBound), Number(spectrum.epochBound)});
    text += '\n';
    if (factors) {
        text += mnemra::WithArguments(
            mnemra::Translated(
                translate, QT_TRANSLATE_NOOP(
                               "Theory", "At rate %1 an epoch multiplies the SSE, in the long run, by at "
                                         "most %2 for whole-epoch updates (max |1 - rate lambda|^2) and by "
                                         "%3 pattern by pattern (the squared spectral radius of the "
                                         "epoch's map on the span of the inputs); above 1 it grows.")),
            {Number(factors->rate), Number(factors->wholeEpoch), Number(factors->patternByPattern)});
        text += '\n';
    }
    return text;
}

std::string LeastSquaresReport(const LeastSquaresMemory& memory, const Spectrum& spectrum,
                               const problems::Problem& problem, std::optional<double> distance,
                               const mnemra::TranslateText& translate,
                               const std::optional<EpochFactors>& factors) {
    // Translates the source, fills in its arguments and ends the line, so each part of the report
    // is one line.
    auto line = [&](const char* source, std::initializer_list<std::string_view> arguments) {
        return mnemra::WithArguments(mnemra::Translated(translate, source), arguments) + '\n';
    };
    std::string out = line(QT_TRANSLATE_NOOP("Theory", "The least-squares memory W = D X+: of all linear "
                                                       "memories the one of least SSE, and of those the "
                                                       "one of shortest weights."),
                           {});
    out +=
        line(QT_TRANSLATE_NOOP("Theory", "Rank of the inputs: %1 of %2 patterns (singular values above "
                                         "%3 times the largest count)."),
             {std::to_string(memory.rank), std::to_string(problem.PatternCount()), Number(memory.tolerance)});
    out += line(QT_TRANSLATE_NOOP("Theory", "Least SSE: %1 (zero weights: %2)."),
                {Number(memory.sse), Number(ZeroWeightsSse(problem))});
    // The distance line appears only when there are trained weights to compare.
    if (distance)
        out += line(QT_TRANSLATE_NOOP("Theory", "Distance of the trained weights to the least-squares "
                                                "weights: %1."),
                    {Number(*distance)});
    out += BoundsSentence(spectrum, translate, factors);
    return out;
}

} // namespace theory
