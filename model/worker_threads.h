// How many threads the memory's epochs and the experiments may use: every core by default,
// MNEMRA_THREADS=N to choose (1 turns threading off). Whatever the number, every result is the
// same bits: work is shared out only where each part's sums stay apart and are joined in a
// fixed order.
#pragma once

namespace mnemra {

// MNEMRA_THREADS when it is a whole number from 1 to 256, else the number of cores (at least 1).
// Read once; SetWorkerThreads overrides it.
int WorkerThreads();
// For tests and benchmarks: n threads from now on (n >= 1), or back to the default with 0.
void SetWorkerThreads(int n);

} // namespace mnemra
