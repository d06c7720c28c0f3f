// A capacity run as every front end asks for one (the editor's "Measure", batch mode's
// --capacity, the page): the settings and where the pools come from. The run is refused, sized
// and run here, and nowhere else: the threaded run for the desktop and batch mode, the stepped
// one for the page's worker, so that all three measure the same pools the same way.
#pragma once

#include "capacity.h"
#include "generators.h"
#include "refusals.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

namespace problems {

enum class CapacityPools {
    Own,         // the problem's own patterns: one pool, whatever the trials say
    RandomSigns, // random +-1 pools of the sizes given, as experiments::RunRandomCapacity draws them
    Generated,   // trial t's pool made by the generator with the seed TrialSeed(seed, 0, t)
};

struct CapacityRun {
    experiments::CapacitySettings settings;
    CapacityPools pools = CapacityPools::RandomSigns;
    // The memory's sizes: the tables' (Own), the pools' (RandomSigns); for Generated the
    // generator's, which CapacityRunOfGenerator sets.
    int inputs = 0, outputs = 0;
    // Own: the patterns (from 1), which must outlive the run; a view, not a copy.
    const mnemra::Table2D<double>* ownInputs = nullptr;
    const mnemra::Table2D<double>* ownDesired = nullptr;
    int ownPatterns = 0;
    // Generated: the generator's request; its sizes and seed are the run's.
    GenerateRequest generator;
};

// The problem's own patterns: one pool.
CapacityRun CapacityRunOfPatterns(const mnemra::Table2D<double>& inputs,
                                  const mnemra::Table2D<double>& desired, int numInputUnits,
                                  int numOutputUnits, int patterns,
                                  const experiments::CapacitySettings& settings);
// Random +-1 pools of N inputs and M outputs.
CapacityRun CapacityRunOfRandomSigns(int numInputUnits, int numOutputUnits,
                                     const experiments::CapacitySettings& settings);
// Pools of a generator for a memory of the given sizes: the requests' inputs are the memory's,
// its outputs the memory's (or its inputs, for desired output = input), maxPatterns patterns a
// pool, and the seed is the generator's.
CapacityRun CapacityRunOfGenerator(GenerateRequest generator, int numInputUnits, int numOutputUnits,
                                   experiments::CapacitySettings settings);

// Why the run cannot start, said before anything runs: the generator's refusal of its pools, or
// the experiment's of its settings (a pool of exemplars holds its prototypes times the exemplars
// of each, which may be fewer than the largest P).
using CapacityRunRefused = std::variant<experiments::CapacityRefused, GenerateRefused>;
std::optional<CapacityRunRefused> CapacityRunRefusal(const CapacityRun& run);

// The bytes the run holds at once on this many threads (experiments::CapacityMemoryBytes); the
// stepped run copies even a problem's own patterns.
std::uint64_t CapacityRunBytes(const CapacityRun& run, int threads, bool stepped = false);

// The run on this thread and threads - 1 more, progress told as experiments::RunCapacity tells it.
experiments::CapacityOutcome RunCapacity(const CapacityRun& run,
                                         const experiments::CapacityProgress& progress, int threads = 1);

// The run readied to be taken a unit at a time (experiments::CapacitySteps). Generated pools
// have no stepped run: std::invalid_argument.
std::unique_ptr<experiments::CapacitySteps> CapacityRunSteps(const CapacityRun& run);

} // namespace problems
