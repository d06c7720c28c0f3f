// The generalisation curve of the web page: how well a memory trained on noisy exemplars answers
// their prototypes, measured as `mnemra-razu --generalisation` measures it, taken a unit of work
// at a time so that the page's worker returns to its messages between slices. Standard C++ over
// the engine: the page hands in its boxes' readings and words what comes back.
#pragma once

#include "generalisation.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace web {

// The curve's boxes as the page reads them: a number, or none where the box holds no number; the
// counts and the seed as their boxes' texts.
struct GeneralisationRequest {
    std::optional<double> inputs, outputs, prototypes, noise, fresh, rate, epochs, trials;
    std::string perPrototype; // "2,4,8" or "2:32:2", as batch mode reads --per-prototype
    std::string coding;       // "", "01" or "pm1", as batch mode reads --coding
    std::string seed;
};

// Why a curve did not start.
struct GeneralisationRefusedToStart {
    enum class Kind {
        Settings, // the curve's own refusal (or the exemplar generator's), in settings
        Counts,   // the exemplars per prototype are no list of whole numbers
        Seed,     // the seed is no whole number from 0 to 2^64 - 1
        TooLarge, // the run would not fit in the page's memory
    };
    Kind kind = Kind::Settings;
    std::optional<theory::GeneralisationRefusal> settings;
};

struct GeneralisationSliceResult {
    long long done = 0, total = 0;
    bool finished = false;
};

class GeneralisationSession {
public:
    // Milliseconds from any fixed moment, read after each unit of a slice.
    using Clock = std::function<double()>;
    explicit GeneralisationSession(Clock clock);
    ~GeneralisationSession();

    // The boxes read in batch mode's order, then the run readied; nothing when it started. A run
    // under way is given up for the new one; the curve before stays until the new one is done.
    std::optional<GeneralisationRefusedToStart> Start(const GeneralisationRequest& request);
    // Units for at most sliceMilliseconds (at least one while the run goes on). A failure of a
    // unit ends the run and is thrown; the curve before stays.
    GeneralisationSliceResult Slice(double sliceMilliseconds);
    void Cancel();
    bool Running() const { return steps_ != nullptr; }
    // The last finished curve, if any.
    const std::optional<std::vector<theory::GeneralisationPoint>>& Curve() const { return curve_; }
    // The last finished curve as `--generalisation --generalisation-csv` writes it; nothing before.
    std::optional<std::string> Csv() const;

private:
    Clock clock_;
    std::unique_ptr<theory::GeneralisationSteps> steps_;
    std::optional<std::vector<theory::GeneralisationPoint>> curve_;
};

} // namespace web
