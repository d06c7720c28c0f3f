// What the theory says, written: the least-squares memory's report and CSVs, the eigenvalues'
// CSV and the predicted curve beside the measured one, the same bytes for every front end; and
// the refusals, each a value with one English source text in the table of theory_texts.cpp, which
// Qt's translation tables hold under the context "Theory".
#pragma once

#include "eigenvalues.h"
#include "least_squares.h"
#include "problem.h"
#include "worded.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace theory {

// What the theory cannot be asked for.
enum class TheoryRefused {
    PredictionNeedsDeltaRule,   // the predicted curve is the Delta rule's
    PredictionNeedsWholeEpochs, // ... of whole-epoch updates
    PredictionNeedsZeroWeights, // ... from zero weights (not a memory trained on other files first)
    TooLargeToDecompose,        // more than MaxDecomposedSide inputs and patterns both
};

// The decomposition's work grows as min(N, P)^2 x max(N, P) a sweep: 256 inputs and 256 patterns
// took about a second on the development machine, so 2048 of each some ten minutes; beyond that
// the work is refused rather than left running for hours.
constexpr int MaxDecomposedSide = 2048;

// Nothing when the problem can be decomposed, else TooLargeToDecompose.
std::optional<TheoryRefused> DecompositionRefusal(const problems::Problem& problem);

// A stable name a front end without Qt looks the texts up by ("too-large-to-decompose", ...).
const char* TheoryRefusedName(TheoryRefused kind);
std::string WordTheoryRefusal(TheoryRefused kind, const mnemra::TranslateText& translate);

// output,input,weight: W(k, i) for every connection, outputs outer, inputs inner.
std::string LeastSquaresWeightsCsv(const LeastSquaresMemory& memory);
// pattern,output,desired,response: the least-squares memory's response to every pattern.
std::string LeastSquaresResponsesCsv(const LeastSquaresMemory& memory, const problems::Problem& problem);
// index,eigenvalue: every eigenvalue of X^T X, largest first, index from 1.
std::string EigenvaluesCsv(const Spectrum& spectrum);
// epoch,sse,predicted_sse: each measured point (epoch, SSE) beside the curve's value at that
// epoch (epoch 0: the SSE of zero weights). predicted[t - 1] is the value after epoch t; a point
// beyond it is left out.
std::string PredictedSseCsv(const std::vector<std::pair<int, double>>& measured,
                            const std::vector<double>& predicted, const problems::Problem& problem);

// The SSE of zero weights, sum over the patterns of ||d(p)||^2 in pattern order.
double ZeroWeightsSse(const problems::Problem& problem);

// What an epoch of the Delta rule at one rate does to the error, at the most, for each kind of
// update: WholeEpochFactor and PatternEpochFactor.
struct EpochFactors {
    double rate = 0.0;
    double wholeEpoch = 0.0;
    double patternByPattern = 0.0;
};
EpochFactors EpochFactorsAt(const problems::Problem& problem, const Spectrum& spectrum, double rate);

// The report of the least-squares memory: rank, least SSE, the distance of trained weights when
// given, the eigenvalues' extremes and condition number, both rate bounds, and the epochs' factors
// at a rate when given, one sentence a line, numbers written so that they read back to the same
// double.
std::string LeastSquaresReport(const LeastSquaresMemory& memory, const Spectrum& spectrum,
                               const problems::Problem& problem, std::optional<double> distance,
                               const mnemra::TranslateText& translate,
                               const std::optional<EpochFactors>& factors = std::nullopt);

// The sentence that states both rate bounds with the eigenvalues: for wherever B is stated; with
// a rate's factors a line more, both kinds of epoch side by side.
std::string BoundsSentence(const Spectrum& spectrum, const mnemra::TranslateText& translate,
                           const std::optional<EpochFactors>& factors = std::nullopt);

} // namespace theory
