// Why an experiment refuses its settings, as values: a kind with the numbers and names its
// sentence quotes. Each kind has a stable name for every front end, and one English source text
// in the table of refusals.cpp, which Qt's translation tables hold under the context
// "Experiments"; the Word functions make the sentence from the value.
#pragma once

#include "damage.h"
#include "worded.h"

#include <string>

namespace experiments {

struct SweepRefused {
    enum class Kind {
        LevelsNotFinite,  // first, last or step is no finite number
        StepNotPositive,  // the step is not above 0
        FirstNegative,    // the first level is below 0
        LastBelowFirst,   // the last level is below the first
        FractionAboveOne, // damage: a kind whose levels are fractions, with a last level above 1
        NoiseAboveLimit,  // damage: a kind of noise, with a last level above limit (MaxNoiseLevel)
        TooManyLevels,    // more than limit (MaxSweepLevels) levels
        TrialsOutOfRange, // trials not from 1 to limit (MaxSweepTrials)
    };
    Kind kind = Kind::LevelsNotFinite;
    Damage damage = Damage::Flip;
    long long limit = 0;
};

struct CapacityRefused {
    enum class Kind {
        MaxPatternsOutOfRange, // the largest P not from 1 to limit (MaxCount)
        PoolTooSmall,          // the pool holds pool patterns, fewer than asked
        TrialsOutOfRange,      // trials not from 1 to limit (MaxCapacityTrials)
        RateNotANumber,        // the rate is negative or no finite number
        NegativeEpochs,        // the maximum number of epochs is below 0
        NoStop,                // no maximum number of epochs and no minimum SSE
    };
    Kind kind = Kind::MaxPatternsOutOfRange;
    long long limit = 0;
    long long pool = 0;
    long long asked = 0;
};

// The stable name of a kind ("step-not-positive", ...), the same in every front end.
const char* SweepRefusedName(SweepRefused::Kind kind);
const char* CapacityRefusedName(CapacityRefused::Kind kind);

// The sentence of a refusal, its text given by translate in the reader's language (English when
// translate is empty); numbers as English writes them, a damage by its name (DamageName).
std::string WordSweepRefusal(const SweepRefused& refused, const mnemra::TranslateText& translate);
std::string WordCapacityRefusal(const CapacityRefused& refused, const mnemra::TranslateText& translate);

} // namespace experiments
