// Whole training epochs as the training run makes them, and loading a large training file.
// Epochs report connection steps per second (inputs x outputs x patterns per epoch).
#include "generic_kernels.h"
#include "loader.h"
#include "memory.h"
#include "network_state.h"
#include "problem_setup.h"
#include "worker_threads.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

void RandomProblem(mnemra::PublicStuff& s, int inputs, int outputs, int patterns, const char* rule) {
    std::mt19937 rng(12345);
    std::bernoulli_distribution bit(0.5);
    const auto randomBit = [&](int, int) { return bit(rng) ? 1.0 : 0.0; };
    mnemra::testing::SetPatterns(s, inputs, outputs, patterns, randomBit, randomBit);
    s.LearningRule = rule;
    s.LearningRate = 1.0 / inputs;
    s.RebuildNetwork();
}

// threads 0: as many as the program would use (MNEMRA_THREADS or every core). shared: the blocked
// epoch, shared among the threads whatever its size, as the program does only where it pays.
void Epochs(benchmark::State& state, const char* rule, int inputs, int outputs, int patterns, int threads,
            bool shared) {
    using mnemra::testing::EpochPathForTests;
    mnemra::PublicStuff s;
    RandomProblem(s, inputs, outputs, patterns, rule);
    mnemra::SetWorkerThreads(threads);
    if (shared) mnemra::testing::UseEpochPath(EpochPathForTests::Blocked);
    for (auto _ : state)
        benchmark::DoNotOptimize(mnemra::TrainEpoch(s));
    mnemra::testing::UseEpochPath(EpochPathForTests::Automatic);
    mnemra::SetWorkerThreads(0);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(inputs) * outputs * patterns);
}

void LoadFile(benchmark::State& state, int inputs, int outputs, int patterns) {
    const auto path = std::filesystem::temp_directory_path() / "mnemra_bench_load.net";
    {
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> digit(0, 99);
        std::ofstream out(path, std::ios::binary);
        out << outputs << ",0," << inputs << "," << patterns << "\n";
        for (int p = 1; p <= patterns; ++p) {
            for (int i = 1; i <= inputs; ++i)
                out << (i > 1 ? "," : "") << "0." << digit(rng);
            out << "\n";
        }
        for (int p = 1; p <= patterns; ++p) {
            for (int k = 1; k <= outputs; ++k)
                out << (k > 1 ? " " : "") << (digit(rng) < 50 ? "1" : "-1.5e-1");
            out << "\n";
        }
    }
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(path));
    mnemra::PublicStuff s;
    for (auto _ : state) {
        const auto error = mnemra::LoadTrainingFile(s, path.string());
        if (error) state.SkipWithError(error->Message().c_str());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    std::filesystem::remove(path);
}

const bool registered = [] {
    const int sizes[][3] = {{8, 8, 4}, {200, 100, 50}, {256, 256, 64}, {2048, 2048, 8}};
    for (const char* rule : {"Delta", "Hebb"})
        for (const auto& n : sizes) {
            const std::string name = std::string("TrainEpoch/") + rule + "/" + std::to_string(n[0]) + "/" +
                                     std::to_string(n[1]) + "/" + std::to_string(n[2]);
            // Wall-clock time: with threads, the time of this thread alone would flatter them.
            benchmark::RegisterBenchmark(name.c_str(), Epochs, rule, n[0], n[1], n[2], 0, false)
                ->UseRealTime();
            for (const int threads : {1, 2})
                benchmark::RegisterBenchmark((name + "/Threads/" + std::to_string(threads)).c_str(), Epochs,
                                             rule, n[0], n[1], n[2], threads, false)
                    ->UseRealTime();
            // Whether the blocked path (and sharing) would pay where the program takes neither.
            if (n[0] == 8)
                for (const int threads : {1, 2})
                    benchmark::RegisterBenchmark(
                        (name + "/Shared/Threads/" + std::to_string(threads)).c_str(), Epochs, rule, n[0],
                        n[1], n[2], threads, true)
                        ->UseRealTime();
        }
    benchmark::RegisterBenchmark("LoadTrainingFile/100/100/32767", LoadFile, 100, 100, 32767)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
