// How fast the memory trains on this build: whole Delta epochs on two shapes, timed with a plain
// clock, so that the same program built natively and for WebAssembly (run under node) gives the
// ratio of the two in one run each. Not a test; nobody runs it automatically.
//
//   engine_speed [seconds per shape [training file]]      (1 by default)
//
// A step is one connection visited for one pattern: inputs x outputs x patterns per epoch. One
// worker thread, so that the figure is the kernels' and not the machine's number of cores.
//
// With a training file (examples/large.net), also the degradation curve the page draws by
// default, on one thread: the file trained with Delta at 0.002 for 500 epochs, then flip at
// 0:1:0.1, 20 trials a level, seed 1, as often as fits in the seconds (at least 3 times); the
// median time of one, and a hash of its CSV so that a caller can tell it timed the same curve.
#include "loader.h"
#include "memory.h"
#include "network_state.h"
#include "presentation.h"
#include "problem_setup.h"
#include "random_draws.h"
#include "sweep.h"
#include "worker_threads.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

struct Shape {
    const char* name;
    int inputs, outputs, patterns;
};

// Random 0/1 patterns from a stated seed, at the rate 1 / inputs that keeps the Delta rule stable.
void RandomProblem(mnemra::PublicStuff& s, const Shape& shape) {
    experiments::Draws draws(12345);
    const auto bit = [&draws](int, int) { return static_cast<double>(draws.Below(2)); };
    mnemra::testing::SetPatterns(s, shape.inputs, shape.outputs, shape.patterns, bit, bit);
    s.LearningRule = "Delta";
    s.LearningRate = 1.0 / shape.inputs;
    s.RebuildNetwork();
}

// FNV-1a, 64 bits: enough to tell two CSVs apart.
unsigned long long HashOf(const std::string& text) {
    unsigned long long h = 14695981039346656037ULL;
    for (const unsigned char c : text)
        h = (h ^ c) * 1099511628211ULL;
    return h;
}

int SweepSpeed(const char* file, double seconds) {
    mnemra::PublicStuff s;
    if (mnemra::LoadTrainingFile(s, file)) {
        std::fprintf(stderr, "engine_speed: %s could not be loaded\n", file);
        return 1;
    }
    s.LearningRule = "Delta";
    s.LearningRate = 0.002;
    s.RebuildNetwork();
    for (int epoch = 0; epoch < 500; ++epoch)
        mnemra::TrainEpoch(s);
    experiments::SweepSettings settings; // flip, 0:1:0.1, 20 trials, seed 1
    settings.damage = experiments::Damage::Flip;
    settings.first = 0.0;
    settings.last = 1.0;
    settings.step = 0.1;
    settings.trials = 20;
    settings.seed = 1;
    const experiments::MemoryView memory = experiments::MemoryOf(s);
    using Clock = std::chrono::steady_clock;
    std::vector<double> wall, cpu;
    std::string csv;
    const Clock::time_point begin = Clock::now();
    while (wall.size() < 3 || std::chrono::duration<double>(Clock::now() - begin).count() < seconds) {
        const Clock::time_point start = Clock::now();
        const std::clock_t cpuStart = std::clock();
        const experiments::SweepOutcome outcome = experiments::RunSweep(memory, settings, {}, 1);
        cpu.push_back(1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
        wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        csv = experiments::SweepCsv(settings.damage, outcome.points);
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("sweep of %s: %zu curves, median %.3f ms, %.3f ms of CPU time (CSV hash %016llx)\n", file,
                wall.size(), median(wall), median(cpu), HashOf(csv));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 1.0;
    mnemra::SetWorkerThreads(1);
    const Shape shapes[] = {{"256x256x64", 256, 256, 64}, {"large.net (200x100x50)", 200, 100, 50}};
    for (const Shape& shape : shapes) {
        mnemra::PublicStuff s;
        RandomProblem(s, shape);
        mnemra::TrainEpoch(s); // the first epoch sizes what the later ones reuse
        using Clock = std::chrono::steady_clock;
        const Clock::time_point start = Clock::now();
        const std::clock_t cpuStart = std::clock();
        long long epochs = 0;
        double elapsed = 0, sink = 0;
        do {
            sink += mnemra::TrainEpoch(s);
            ++epochs;
            elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        } while (elapsed < seconds);
        // The process's CPU time beside the wall clock's: on a machine shared with other work it
        // says what the epochs cost, where the wall clock says how long the others kept them waiting.
        const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        const double steps = static_cast<double>(epochs) * shape.inputs * shape.outputs * shape.patterns;
        std::printf(
            "%-24s %8lld epochs in %.3f s: %.4g steps/s (SSE sum %g); %.3f s of CPU time: %.4g steps/s\n",
            shape.name, epochs, elapsed, steps / elapsed, sink, cpu, steps / cpu);
    }
    if (argc > 2) return SweepSpeed(argv[2], seconds);
    return 0;
}
