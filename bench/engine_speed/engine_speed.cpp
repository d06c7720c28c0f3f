// How fast the memory trains on this build: whole Delta epochs on two shapes, timed with a plain
// clock, so that the same program built natively and for WebAssembly (run under node) gives the
// ratio of the two in one run each. Not a test; nobody runs it automatically.
//
//   engine_speed [seconds per shape]      (1 by default)
//
// A step is one connection visited for one pattern: inputs x outputs x patterns per epoch. One
// worker thread, so that the figure is the kernels' and not the machine's number of cores.
#include "memory.h"
#include "network_state.h"
#include "problem_setup.h"
#include "random_draws.h"
#include "worker_threads.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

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
        long long epochs = 0;
        double elapsed = 0, sink = 0;
        do {
            sink += mnemra::TrainEpoch(s);
            ++epochs;
            elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        } while (elapsed < seconds);
        const double steps = static_cast<double>(epochs) * shape.inputs * shape.outputs * shape.patterns;
        std::printf("%-24s %8lld epochs in %.3f s: %.4g steps/s (SSE sum %g)\n", shape.name, epochs, elapsed,
                    steps / elapsed, sink);
    }
    return 0;
}
