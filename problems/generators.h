// Problems made from a seed: the kinds of patterns the first lessons are about. Every random
// value comes from the experiments' draws (std::mt19937_64 and the project's own conversions), so
// one seed gives one problem on every platform.
#pragma once

#include "problem.h"
#include "worded.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace problems {

enum class Generator {
    OneHot,    // pattern p is 1 at unit p and 0 elsewhere: orthogonal, needs P <= units
    Hadamard,  // pattern p is row p of the Sylvester Hadamard matrix: orthogonal +-1, units a power of two
    Random,    // every value +1 or -1 with equal chance
    Overlap,   // +-1 values whose cosine between two patterns is the chosen overlap on average
    Exemplars, // noisy exemplars of random +-1 prototypes, each with its prototype's desired output
};

// How the values are written: as the generator makes them (one-hot 0/1, the others +-1), or
// every pattern in 0/1 (-1 becomes 0) or in +-1 (0 becomes -1) coding. The draws are the same
// whatever the coding, so two codings of one seed are the same problem in two codes.
enum class Coding { AsMade, ZeroOne, PlusMinusOne };

struct GenerateRequest {
    Generator kind = Generator::Random;
    int inputs = 0;
    int outputs = 0;
    int patterns = 0;
    std::uint64_t seed = 1;
    double overlap = 0.0;         // Overlap only: the mean cosine between two patterns, 0 to 1
    bool autoAssociative = false; // desired output = input (outputs must equal inputs)
    // Exemplars only: K prototypes, E exemplars of each (K x E patterns; patterns is not read),
    // each exemplar's input value the prototype's negated with chance noise (0 to 1).
    int prototypes = 0;
    int perPrototype = 0;
    double noise = 0.0;
    Coding coding = Coding::AsMade;
};

// Why a request cannot be made: a kind with the numbers its sentence quotes. Each kind has a
// stable name (GenerateRefusedName) and one English source text in the table of generators.cpp,
// which Qt's translation tables hold under the context "ProblemEditor".
struct GenerateRefused {
    enum class Kind {
        CountOutOfRange,       // count: the count named, not from 1 to MaxCount
        TooManyExemplars,      // prototypes x perPrototype beyond MaxCount patterns
        NoiseOutOfRange,       // the exemplars' noise not from 0 to 1
        OverlapOutOfRange,     // the mean overlap not from 0 to 1
        AutoNeedsSameSizes,    // desired output = input with outputs other than inputs
        OneHotTooFewUnits,     // patterns one-hot over units of the side (inputSide)
        HadamardNotPowerOfTwo, // units of the side not a power of two
        HadamardTooFewRows,    // patterns beyond the units rows of the side's Hadamard matrix
        TooLargeForMemory,     // the problem does not fit in the memory
        NoPrototypes,          // prototypes asked of a kind other than exemplars
    };
    // The count of CountOutOfRange.
    enum class Count { InputUnits, OutputUnits, Prototypes, PerPrototype, Patterns };
    Kind kind = Kind::CountOutOfRange;
    Count count = Count::InputUnits;
    bool inputSide = true; // OneHotTooFewUnits, HadamardNotPowerOfTwo, HadamardTooFewRows
    int units = 0;
    int patterns = 0;
    int prototypes = 0;   // TooManyExemplars
    int perPrototype = 0; // TooManyExemplars
    int inputs = 0;       // AutoNeedsSameSizes
    int outputs = 0;      // AutoNeedsSameSizes
};

// The stable name of a kind ("hadamard-not-power-of-two", ...), the same in every front end.
const char* GenerateRefusedName(GenerateRefused::Kind kind);

// The sentence of a refusal, its texts given by translate in the reader's language (English when
// translate is empty), numbers as English writes them.
std::string WordGenerateRefusal(const GenerateRefused& refused, const mnemra::TranslateText& translate);

// Why a request cannot be made, or nothing when it can.
std::optional<GenerateRefused> GenerateRefusal(const GenerateRequest& request);

// The bytes making and saving the problem holds at once: what a caller measures against the
// machine before it starts.
std::uint64_t GenerateMemoryBytes(const GenerateRequest& request);

// The problem a request makes: the inputs by its kind, then the desired outputs made the same
// way over the output units (or copied from the inputs when auto-associative). A refused request
// comes back as its refusal, and so does one too large for the memory.
std::variant<Problem, GenerateRefused> Generate(const GenerateRequest& request);

// The prototypes of an Exemplars request, as a test file: pattern k is prototype k's input and
// the desired output its exemplars have. A refused request comes back as its refusal.
std::variant<Problem, GenerateRefused> GeneratePrototypes(const GenerateRequest& request);

// Row r, column c of the Sylvester Hadamard matrix (0-based): (-1) to the number of ones that r
// and c share.
double HadamardEntry(std::uint32_t r, std::uint32_t c);

// Every desired output made the input itself: as many output units as input units.
void MakeAutoAssociative(Problem& problem);

} // namespace problems
