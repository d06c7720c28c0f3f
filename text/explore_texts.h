// The short sentences of the exploring screen and of the capacity run's boxes, in the same words
// on the desktop and on the page: made from values, the region's marks and the reader's
// translation of the English source texts. Each function names the context its texts are
// translated in.
#pragma once

#include "number_formats.h"
#include "worded.h"

#include <optional>
#include <string>
#include <string_view>

namespace text {

// The three readouts under the exploring screen's picture, for a cue recalled with a cosine and
// an SSE as the stored pattern `nearest` (none: as no pattern). `wrong`: the memory gave another
// pattern's output, or none, for a cue of a stored pattern. translate: "ExploreMemory".
struct RecallReadout {
    double cosine = 0;
    double sse = 0;
    std::optional<int> nearest;
    bool recalledOwn = false; // nearest is the cue's own pattern
    bool fromTestSet = false; // the cue is a test pattern, which has no stored pattern of its own
};
struct RecallTexts {
    std::string cosine;
    std::string sse;
    std::string recalled;
    bool wrong = false;
};
RecallTexts RecallText(const RecallReadout& recall, const NumberMarks& marks,
                       const mnemra::TranslateText& translate);

// Instead of the readouts when the memory gave no response: the failure in words.
std::string NoResponseText(std::string_view failure, const mnemra::TranslateText& translate);

// Where the cues come from and the SSE of the final weights over its patterns (sse: the number
// already written, or a failure in words); testFile: the test file's name, nothing for the
// training file.
std::string CueSourceText(std::optional<std::string_view> testFile, int patterns, std::string_view sse,
                          const mnemra::TranslateText& translate);

// What the degradation curve says at one level: "Level 0.1: mean cosine 0.93, ...".
std::string CurvePointText(double level, double meanCosine, double sdCosine, double recalled,
                           const NumberMarks& marks, const mnemra::TranslateText& translate);

// The values the exploring screen's boxes refuse, and the capacity run's seed box.
enum class ExploreRefusal {
    FractionAmount, // a damage given as a fraction, not from 0 to 1
    NoiseAmount,    // a noise's amount below 0
    Seed,           // no whole number from 0 to 2^64 - 1
    InputUnits,     // a list of input units not from 1 to count
    Levels,         // not first:last:step
    Trials,         // no whole number from 1 to count
    NoCurve,        // a curve asked of before one was drawn
};
// translate: "ExploreMemory"; count: the limit the sentence names (InputUnits, Trials).
std::string ExploreRefusalText(ExploreRefusal refusal, long long count,
                               const mnemra::TranslateText& translate);

// A pattern number not from 1 to count. translate: "ExamineWeights".
std::string PatternNumberRefusalText(long long count, const mnemra::TranslateText& translate);

// Nothing trained for the training file yet. translate: "ProbeNetwork".
std::string UntrainedRefusalText(std::string_view trainingFile, const mnemra::TranslateText& translate);

// What the capacity run's boxes refuse, as the problem editor says it.
enum class CapacityBoxRefusal {
    Units,    // the inputs, outputs or patterns are no whole number from 1 to count
    Epochs,   // the Delta rule's epochs are no whole number from 1 to count
    TooLarge, // the run would not fit in the memory
};
// translate: "ProblemEditor".
std::string CapacityBoxRefusalText(CapacityBoxRefusal refusal, long long count,
                                   const mnemra::TranslateText& translate);

// "The capacity could not be measured: <reason>." translate: "ProblemEditor".
std::string CapacityFailureText(std::string_view reason, const mnemra::TranslateText& translate);

} // namespace text
