/*
 * Builds the exploring screen's readouts and the refusal sentences of its boxes and of the
 * capacity run's boxes. Each function translates an English source in its own context and fills
 * the %n slots with WithArguments. Real values are written with SixDigits and counts with
 * PlainInteger, both using the region's marks. The functions stand alone, except that
 * CapacityBoxRefusalText's TooLarge case passes a translated reason on to CapacityFailureText.
 */
#include "explore_texts.h"

// Marks a text for Qt's lupdate, which collects the program's texts from this file too; the
// engine needs nothing of Qt, so here the mark is the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace text {

using mnemra::Translated;
using mnemra::WithArguments;

// The cosine and SSE lines are always filled; only the recalled line and wrong depend on the case.
// If pattern 5's cue is recalled as 3, the result is "recalled as pattern 3 (!)" with wrong set.
// Recalled as 5 with recalledOwn, it is "recalled as pattern 5" and wrong stays false.
RecallTexts RecallText(const RecallReadout& r, const NumberMarks& marks,
                       const mnemra::TranslateText& translate) {
    RecallTexts t;
    t.cosine = WithArguments(Translated(translate, QT_TRANSLATE_NOOP("ExploreMemory", "cosine(A, D): %1")),
                             {SixDigits(r.cosine, marks)});
    t.sse = WithArguments(Translated(translate, QT_TRANSLATE_NOOP("ExploreMemory", "pattern SSE: %1")),
                          {SixDigits(r.sse, marks)});
    // The missing-pattern case is tested first, so a cue recalled as no pattern is marked wrong
    // even when it comes from the test set.
    if (!r.nearest) {
        t.recalled = Translated(translate, QT_TRANSLATE_NOOP("ExploreMemory", "recalled as no pattern"));
        t.wrong = true;
    } else if (r.fromTestSet || r.recalledOwn) {
        // A test pattern has no stored pattern of its own: which one it is recalled as is the
        // answer, not a fault.
        t.recalled =
            WithArguments(Translated(translate, QT_TRANSLATE_NOOP("ExploreMemory", "recalled as pattern %1")),
                          {PlainInteger(*r.nearest)});
    } else {
        // Another pattern's output came back: marked, since the memory got it wrong.
        t.recalled = WithArguments(
            Translated(translate, QT_TRANSLATE_NOOP("ExploreMemory", "recalled as pattern %1 (!)")),
            {PlainInteger(*r.nearest)});
        // In the other two branches wrong keeps the false that RecallTexts starts with.
        t.wrong = true;
    }
    return t;
}

// The failure is inserted exactly as given and is not translated here, so the caller passes
// wording that is already in the reader's language.
std::string NoResponseText(std::string_view failure, const mnemra::TranslateText& translate) {
    return WithArguments(Translated(translate, QT_TRANSLATE_NOOP("ExploreMemory", "No response: %1")),
                         {failure});
}

// The sse argument is text the caller has already written, so a failure in words goes in
// unchanged. Without a test file the sentence has one slot fewer, and the count and SSE fill %1
// and %2 instead of %2 and %3.
std::string CueSourceText(std::optional<std::string_view> testFile, int patterns, std::string_view sse,
                          const mnemra::TranslateText& translate) {
    const std::string count = PlainInteger(patterns);
    if (testFile)
        return WithArguments(
            Translated(translate,
                       QT_TRANSLATE_NOOP("ExploreMemory", "Cues from the test file %1. SSE of the final "
                                                          "weights over its %2 patterns: %3")),
            {*testFile, count, sse});
    return WithArguments(
        Translated(translate,
                   QT_TRANSLATE_NOOP("ExploreMemory", "Cues from the training file. SSE of the final "
                                                      "weights over its %1 patterns: %2")),
        {count, sse});
}

// All four values, recalled included, go through SixDigits, so each is written with the same
// precision and region marks.
std::string CurvePointText(double level, double meanCosine, double sdCosine, double recalled,
                           const NumberMarks& marks, const mnemra::TranslateText& translate) {
    //: what the curve says at the point under the pointer; read aloud and shown beside it
    return WithArguments(
        Translated(translate,
                   QT_TRANSLATE_NOOP("ExploreMemory",
                                     "Level %1: mean cosine %2, standard deviation %3, recalled %4")),
        {SixDigits(level, marks), SixDigits(meanCosine, marks), SixDigits(sdCosine, marks),
         SixDigits(recalled, marks)});
}

std::string ExploreRefusalText(ExploreRefusal refusal, long long count,
                               const mnemra::TranslateText& translate) {
    // Only InputUnits and Trials put count into their sentence. Every other refusal ignores it.
    switch (refusal) {
    case ExploreRefusal::FractionAmount:
        return Translated(translate,
                          QT_TRANSLATE_NOOP("ExploreMemory", "Please enter an amount from 0 to 1: the "
                                                             "fraction of values to damage."));
    case ExploreRefusal::NoiseAmount:
        return Translated(translate,
                          QT_TRANSLATE_NOOP("ExploreMemory",
                                            "Please enter an amount of 0 or more: the noise's standard "
                                            "deviation as a multiple of the root mean square."));
    case ExploreRefusal::Seed:
        return Translated(translate,
                          QT_TRANSLATE_NOOP("ExploreMemory", "Please enter a seed: a whole number from 0 "
                                                             "to 18446744073709551615."));
    case ExploreRefusal::InputUnits:
        return WithArguments(
            Translated(translate, QT_TRANSLATE_NOOP("ExploreMemory", "Please list input units from "
                                                                     "1 to %1, such as 1, 4-6.")),
            {PlainInteger(count)});
    case ExploreRefusal::Levels:
        return Translated(translate, QT_TRANSLATE_NOOP("ExploreMemory", "Please enter the levels as "
                                                                        "first:last:step, such as 0:1:0.1."));
    case ExploreRefusal::Trials:
        return WithArguments(
            Translated(translate,
                       QT_TRANSLATE_NOOP("ExploreMemory", "Please enter a number of trials from 1 to %1.")),
            {PlainInteger(count)});
    case ExploreRefusal::NoCurve:
        return Translated(translate,
                          QT_TRANSLATE_NOOP("ExploreMemory", "There is no curve yet: choose a damage and "
                                                             "Draw The Curve first."));
    }
    // This is reached only by a value outside the listed enumerators, and the result is then an
    // empty string.
    return {};
}

std::string PatternNumberRefusalText(long long count, const mnemra::TranslateText& translate) {
    return WithArguments(
        Translated(translate,
                   QT_TRANSLATE_NOOP("ExamineWeights", "Please enter a pattern number from 1 to %1.")),
        {PlainInteger(count)});
}

// The file name is inserted as given. For "views.net" the English reads "There is no trained
// network for views.net: train the network on it first."
std::string UntrainedRefusalText(std::string_view trainingFile, const mnemra::TranslateText& translate) {
    return WithArguments(
        Translated(translate, QT_TRANSLATE_NOOP("ProbeNetwork", "There is no trained network for "
                                                                "%1: train the network on it first.")),
        {trainingFile});
}

std::string CapacityBoxRefusalText(CapacityBoxRefusal refusal, long long count,
                                   const mnemra::TranslateText& translate) {
    switch (refusal) {
    case CapacityBoxRefusal::Units:
        return WithArguments(
            Translated(translate,
                       QT_TRANSLATE_NOOP("ProblemEditor", "The numbers of units and patterns must be "
                                                          "whole numbers from 1 to %1.")),
            {PlainInteger(count)});
    case CapacityBoxRefusal::Epochs:
        return WithArguments(
            Translated(translate,
                       QT_TRANSLATE_NOOP("ProblemEditor", "The most epochs of the Delta rule must be a "
                                                          "whole number from 1 to %1.")),
            {PlainInteger(count)});
    // This case ignores count. Its reason is translated on its own, then wrapped, giving "The
    // capacity could not be measured: it is too large for the memory."
    case CapacityBoxRefusal::TooLarge:
        //: stands for %1 in "The capacity could not be measured: %1."
        return CapacityFailureText(
            Translated(translate, QT_TRANSLATE_NOOP("ProblemEditor", "it is too large for the memory")),
            translate);
    }
    return {};
}

// The sentence adds its own closing period after the reason, so a reason that ends in a period
// would show two.
std::string CapacityFailureText(std::string_view reason, const mnemra::TranslateText& translate) {
    return WithArguments(
        Translated(translate, QT_TRANSLATE_NOOP("ProblemEditor", "The capacity could not be measured: %1.")),
        {reason});
}

} // namespace text
