// A degradation sweep against the responses it computes, bare: the sweep's damage, copies and
// statistics should cost at most half as much again as the responses themselves. Both report
// responses per second, so the ratio of their rates is that cost. And the sweep and the capacity
// run on one thread and on two.
#include "capacity.h"
#include "memory.h"
#include "network_state.h"
#include "problem_setup.h"
#include "sweep.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A problem of large.net's size with weights learnt by a few Delta epochs.
void TrainedProblem(mnemra::PublicStuff& s, int inputs, int outputs, int patterns) {
    experiments::Draws draws(12345);
    const auto sign = [&](int, int) { return draws.Below(2) == 0 ? -1.0 : 1.0; };
    mnemra::testing::SetPatterns(s, inputs, outputs, patterns, sign, sign);
    s.LearningRule = "Delta";
    s.LearningRate = 1.0 / inputs;
    s.RebuildNetwork();
    for (int e = 0; e < 5; ++e)
        mnemra::TrainEpoch(s);
}

constexpr int Levels = 11; // 0:1:0.1
constexpr int Trials = 4;

void Sweep(benchmark::State& state, experiments::Damage damage, int inputs, int outputs, int patterns) {
    mnemra::PublicStuff s;
    TrainedProblem(s, inputs, outputs, patterns);
    experiments::SweepSettings settings;
    settings.damage = damage;
    settings.trials = Trials;
    for (auto _ : state)
        benchmark::DoNotOptimize(experiments::RunSweep(experiments::MemoryOf(s), settings));
    state.SetItemsProcessed(state.iterations() * Levels * Trials * patterns);
}

// A default sweep (20 trials a level) on 1 or 2 threads, in wall-clock time.
void SweepThreads(benchmark::State& state, int inputs, int outputs, int patterns, int threads) {
    mnemra::PublicStuff s;
    TrainedProblem(s, inputs, outputs, patterns);
    experiments::SweepSettings settings;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            experiments::RunSweep(experiments::MemoryOf(s), settings, experiments::SweepProgress(), threads));
    state.SetItemsProcessed(state.iterations() * Levels * settings.trials * patterns);
}

// The same number of responses through ComputeResponse, and nothing else.
void Responses(benchmark::State& state, int inputs, int outputs, int patterns) {
    mnemra::PublicStuff s;
    TrainedProblem(s, inputs, outputs, patterns);
    const mnemra::Problem problem = mnemra::ProblemOf(s);
    for (auto _ : state) {
        for (int n = 0; n < Levels * Trials; ++n)
            for (int p = 1; p <= patterns; ++p)
                mnemra::ComputeResponse(problem, s.Connections, s.InputUnits, s.OutputUnits,
                                        mnemra::Count16(p), mnemra::Count16(inputs),
                                        mnemra::Count16(outputs));
        benchmark::DoNotOptimize(s.OutputUnits.data());
    }
    state.SetItemsProcessed(state.iterations() * Levels * Trials * patterns);
}

// A capacity run of random pools (20 trials, P = 1 .. 30 of 50 inputs and 20 outputs, 20 Delta
// epochs at rate 0.01) on 1 or 2 threads, in wall-clock time; items are its units (one P of one
// trial, both rules).
void CapacityThreads(benchmark::State& state, int threads) {
    experiments::CapacitySettings settings;
    settings.maxPatterns = 30;
    settings.trials = 20;
    settings.rate = 0.01;
    settings.maxEpochs = 20;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            experiments::RunRandomCapacity(50, 20, settings, experiments::CapacityProgress(), threads));
    state.SetItemsProcessed(state.iterations() * settings.maxPatterns * settings.trials);
}

const bool registered = [] {
    const int sizes[][3] = {{200, 100, 50}, {16, 16, 8}, {1000, 1000, 20}};
    for (const auto& n : sizes) {
        const std::string size =
            std::to_string(n[0]) + "/" + std::to_string(n[1]) + "/" + std::to_string(n[2]);
        benchmark::RegisterBenchmark(("Sweep/Responses/" + size).c_str(), Responses, n[0], n[1], n[2]);
        for (const auto damage :
             {experiments::Damage::Flip, experiments::Damage::Noise, experiments::Damage::Lesion,
              experiments::Damage::LesionSmallest, experiments::Damage::WeightNoise}) {
            const std::string name = "Sweep/" + std::string(experiments::DamageName(damage)) + "/" + size;
            benchmark::RegisterBenchmark(name.c_str(), Sweep, damage, n[0], n[1], n[2]);
        }
    }
    for (const int threads : {1, 2})
        benchmark::RegisterBenchmark(("Sweep/flip/200/100/50/Threads/" + std::to_string(threads)).c_str(),
                                     SweepThreads, 200, 100, 50, threads)
            ->UseRealTime();
    for (const int threads : {1, 2})
        benchmark::RegisterBenchmark(("Capacity/50/20/30/Threads/" + std::to_string(threads)).c_str(),
                                     CapacityThreads, threads)
            ->UseRealTime();
    return true;
}();

} // namespace
