// The English source texts of the experiments' refusals, in one table a kind, and the sentences
// made from them.
#include "refusals.h"

// Marks a text for Qt's lupdate, which collects the program's texts from every source file and
// this one too; the engine needs nothing of Qt, so here the mark is the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace experiments {

namespace {

// One row of a refusal table: the kind it answers, a fixed hyphenated name that is never
// translated, and the English text. The text may hold %1 and %2 for the arguments the Word
// functions supply.
template <typename Kind> struct KindText {
    Kind kind;
    const char* name;
    const char* text;
};

using Sweep = SweepRefused::Kind;
using Capacity = CapacityRefused::Kind;

// %1 the damage's name or the limit, %2 the limit.
const KindText<Sweep> SweepTexts[] = {
    {Sweep::LevelsNotFinite, "levels-not-finite",
     QT_TRANSLATE_NOOP("Experiments", "The levels must be finite numbers.")},
    {Sweep::StepNotPositive, "step-not-positive",
     QT_TRANSLATE_NOOP("Experiments", "The step between levels must be greater than 0.")},
    {Sweep::FirstNegative, "first-negative",
     QT_TRANSLATE_NOOP("Experiments", "The first level cannot be negative.")},
    {Sweep::LastBelowFirst, "last-below-first",
     QT_TRANSLATE_NOOP("Experiments", "The last level cannot be below the first.")},
    {Sweep::FractionAboveOne, "fraction-above-one",
     QT_TRANSLATE_NOOP("Experiments", "The levels of %1 are fractions: the last cannot be above 1.")},
    {Sweep::NoiseAboveLimit, "noise-above-limit",
     QT_TRANSLATE_NOOP(
         "Experiments",
         "The levels of %1 are multiples of the root mean square: the last cannot be above %2.")},
    {Sweep::TooManyLevels, "too-many-levels",
     QT_TRANSLATE_NOOP("Experiments", "A sweep takes at most %1 levels.")},
    {Sweep::TrialsOutOfRange, "trials-out-of-range",
     QT_TRANSLATE_NOOP("Experiments", "The trials a level must be from 1 to %1.")},
};

// %1 the limit or the pool's patterns, %2 the patterns asked for.
const KindText<Capacity> CapacityTexts[] = {
    {Capacity::MaxPatternsOutOfRange, "max-patterns-out-of-range",
     QT_TRANSLATE_NOOP("Experiments", "The largest number of patterns must be a whole number from 1 to %1.")},
    {Capacity::PoolTooSmall, "pool-too-small",
     QT_TRANSLATE_NOOP("Experiments", "The pool holds %1 patterns, fewer than the %2 asked for.")},
    {Capacity::TrialsOutOfRange, "trials-out-of-range",
     QT_TRANSLATE_NOOP("Experiments", "The number of trials must be a whole number from 1 to %1.")},
    {Capacity::RateNotANumber, "rate-not-a-number",
     QT_TRANSLATE_NOOP("Experiments", "The learning rate must be a number of at least 0.")},
    {Capacity::NegativeEpochs, "negative-epochs",
     QT_TRANSLATE_NOOP("Experiments", "The maximum number of epochs cannot be negative.")},
    {Capacity::NoStop, "no-stop",
     QT_TRANSLATE_NOOP("Experiments",
                       "Without a maximum number of epochs the Delta rule needs a minimum SSE to stop at.")},
};

// A linear search in table order, so the first row with the kind wins. A kind with no row gets row
// 0's name and text.
template <typename Kind, std::size_t N>
const KindText<Kind>& TextOf(const KindText<Kind> (&table)[N], Kind kind) {
    for (const KindText<Kind>& text : table)
        if (text.kind == kind) return text;
    return table[0];
}

} // namespace

// Returns the untranslated key, such as "step-not-positive" for StepNotPositive, which stays the
// same whatever translation is in use.
const char* SweepRefusedName(SweepRefused::Kind kind) {
    return TextOf(SweepTexts, kind).name;
}

const char* CapacityRefusedName(CapacityRefused::Kind kind) {
    return TextOf(CapacityTexts, kind).name;
}

// Translates first and fills the placeholders afterwards, so a translated sentence may place %1
// and %2 wherever its language needs them.
std::string WordSweepRefusal(const SweepRefused& r, const mnemra::TranslateText& translate) {
    const std::string text = mnemra::Translated(translate, TextOf(SweepTexts, r.kind).text);
    // Each case passes exactly the arguments its text has placeholders for: the damage name alone
    // for FractionAboveOne, the name then the limit for NoiseAboveLimit, and the limit for the two
    // range kinds. The four other kinds have no placeholder and return the translated text as it
    // is.
    switch (r.kind) {
    case Sweep::FractionAboveOne:
        return mnemra::WithArguments(text, {DamageName(r.damage)});
    case Sweep::NoiseAboveLimit:
        return mnemra::WithArguments(text, {DamageName(r.damage), std::to_string(r.limit)});
    case Sweep::TooManyLevels:
    case Sweep::TrialsOutOfRange:
        return mnemra::WithArguments(text, {std::to_string(r.limit)});
    default:
        return text;
    }
}

// Follows the same order as WordSweepRefusal: translate, then fill.
std::string WordCapacityRefusal(const CapacityRefused& r, const mnemra::TranslateText& translate) {
    const std::string text = mnemra::Translated(translate, TextOf(CapacityTexts, r.kind).text);
    // PoolTooSmall is the one kind with two numbers: the pool's size as %1 and the count asked for
    // as %2. MaxPatternsOutOfRange and TrialsOutOfRange take the limit, while RateNotANumber,
    // NegativeEpochs and NoStop have no placeholder.
    switch (r.kind) {
    case Capacity::MaxPatternsOutOfRange:
    case Capacity::TrialsOutOfRange:
        return mnemra::WithArguments(text, {std::to_string(r.limit)});
    case Capacity::PoolTooSmall:
        return mnemra::WithArguments(text, {std::to_string(r.pool), std::to_string(r.asked)});
    default:
        return text;
    }
}

} // namespace experiments
