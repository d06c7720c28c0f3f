/*
 * Describes a capacity run by where its pools come from, checks it, sizes its memory and runs it
 * by handing it to the experiments' functions. One of the three CapacityRunOf functions builds the
 * run; CapacityRunRefusal should be asked before CapacityRunBytes and before RunCapacity
 * (threaded) or CapacityRunSteps (stepped). An Own run keeps only the addresses of the caller's
 * tables. A Generated run keeps a copy of the generator's request and builds each trial's pool
 * from it on demand.
 */
#include "capacity_run.h"

#include "problem.h"
#include "random_draws.h"

#include <stdexcept>
#include <utility>

namespace problems {

namespace {

// The pools' patterns for the experiment's check: the problem's own, the largest P asked of
// random pools, or the generator's pool.
int PoolPatterns(const CapacityRun& run) {
    // A pool of exemplars holds prototypes times exemplars of each whatever maxPatterns says: 3
    // prototypes with 5 exemplars each give 15 patterns.
    switch (run.pools) {
    case CapacityPools::Own:
        return run.ownPatterns;
    case CapacityPools::RandomSigns:
        return run.settings.maxPatterns;
    case CapacityPools::Generated:
        return run.generator.kind == Generator::Exemplars
                   ? run.generator.prototypes * run.generator.perPrototype
                   : run.settings.maxPatterns;
    }
    // Reached only when pools holds a value that is none of the three enumerators.
    return 0;
}

} // namespace

// The memory's sizes come from the caller's unit counts, not from the tables.
CapacityRun CapacityRunOfPatterns(const mnemra::Table2D<double>& inputs,
                                  const mnemra::Table2D<double>& desired, int numInputUnits,
                                  int numOutputUnits, int patterns,
                                  const experiments::CapacitySettings& settings) {
    CapacityRun run;
    run.settings = settings;
    run.pools = CapacityPools::Own;
    run.inputs = numInputUnits;
    run.outputs = numOutputUnits;
    run.ownInputs = &inputs;
    run.ownDesired = &desired;
    run.ownPatterns = patterns;
    return run;
}

CapacityRun CapacityRunOfRandomSigns(int numInputUnits, int numOutputUnits,
                                     const experiments::CapacitySettings& settings) {
    CapacityRun run;
    run.settings = settings;
    run.pools = CapacityPools::RandomSigns;
    run.inputs = numInputUnits;
    run.outputs = numOutputUnits;
    return run;
}

// Both arguments are taken by value so they can be rewritten. With desired output = input, 8 input
// units and 3 output units asked give 8 outputs. The settings' seed is replaced by the
// generator's, so the trial seeds and the pools follow one seed.
CapacityRun CapacityRunOfGenerator(GenerateRequest generator, int numInputUnits, int numOutputUnits,
                                   experiments::CapacitySettings settings) {
    generator.inputs = numInputUnits;
    generator.outputs = generator.autoAssociative ? numInputUnits : numOutputUnits;
    generator.patterns = settings.maxPatterns;
    settings.seed = generator.seed;
    CapacityRun run;
    run.settings = settings;
    run.pools = CapacityPools::Generated;
    run.inputs = generator.inputs;
    run.outputs = generator.outputs;
    run.generator = generator;
    return run;
}

// The generator's own check comes first for exemplars because it bounds prototypes times exemplars
// of each to the largest count. Only after that can PoolPatterns multiply them safely as an int.
std::optional<CapacityRunRefused> CapacityRunRefusal(const CapacityRun& run) {
    if (run.pools == CapacityPools::Generated && run.generator.kind == Generator::Exemplars)
        if (const auto refusal = GenerateRefusal(run.generator)) return *refusal;
    if (const auto refusal = experiments::CapacityRefusal(run.settings, PoolPatterns(run))) return *refusal;
    if (run.pools == CapacityPools::Generated) {
        // A whole pool of maxPatterns patterns is generated, so that refusals the request checks
        // cannot find, such as running out of memory, are reported before the run starts.
        const auto trial = Generate(run.generator);
        if (const auto* refusal = std::get_if<GenerateRefused>(&trial)) return *refusal;
    }
    return std::nullopt;
}

// The copy flag is set for stepped runs and for every made pool; only a threaded Own run reads the
// caller's tables in place.
std::uint64_t CapacityRunBytes(const CapacityRun& run, int threads, bool stepped) {
    return experiments::CapacityMemoryBytes(run.inputs, run.outputs, run.settings,
                                            stepped || run.pools != CapacityPools::Own, threads);
}

experiments::CapacityOutcome RunCapacity(const CapacityRun& run,
                                         const experiments::CapacityProgress& progress, int threads) {
    // Own and RandomSigns return here; Generated falls through to the pool maker below.
    switch (run.pools) {
    case CapacityPools::Own:
        return experiments::RunCapacity(*run.ownInputs, *run.ownDesired, run.inputs, run.outputs,
                                        run.settings, progress, threads);
    case CapacityPools::RandomSigns:
        return experiments::RunRandomCapacity(run.inputs, run.outputs, run.settings, progress, threads);
    case CapacityPools::Generated:
        break;
    }
    // Each trial's pool from the trial alone (its own seed): the pools are the same on any number
    // of threads.
    const GenerateRequest generator = run.generator;
    // The maker holds its own copy of the request, so it does not depend on the run staying alive.
    const experiments::CapacityPoolMaker make = [generator](int trial, mnemra::Table2D<double>& inputs,
                                                            mnemra::Table2D<double>& desired) {
        GenerateRequest r = generator;
        r.seed = experiments::TrialSeed(generator.seed, 0, static_cast<std::uint64_t>(trial));
        PatternTables tables = TablesOf(std::get<Problem>(Generate(r)));
        // Each call replaces whatever the previous trial left in the two tables.
        inputs = std::move(tables.inputs);
        desired = std::move(tables.desired);
    };
    return experiments::RunMadeCapacity(run.inputs, run.outputs, run.settings, make, progress, threads);
}

// Own and RandomSigns map directly onto the two constructors of experiments::CapacitySteps.
std::unique_ptr<experiments::CapacitySteps> CapacityRunSteps(const CapacityRun& run) {
    switch (run.pools) {
    case CapacityPools::Own:
        return std::make_unique<experiments::CapacitySteps>(*run.ownInputs, *run.ownDesired, run.inputs,
                                                            run.outputs, run.settings);
    case CapacityPools::RandomSigns:
        return std::make_unique<experiments::CapacitySteps>(run.inputs, run.outputs, run.settings);
    case CapacityPools::Generated:
        break;
    }
    throw std::invalid_argument("a generator's pools have no stepped capacity run");
}

} // namespace problems
