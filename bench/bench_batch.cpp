// Several training files in one batch run, on one or two threads: the ratio of the two is what
// the second core gives a folder of problems.
#include "batch_mode.h"
#include "worker_threads.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <string>

namespace {

// Random +-1 patterns over 200 inputs and 100 outputs, 50 of them, as in large.net.
void WriteProblem(const QString& path, unsigned seed) {
    constexpr int inputs = 200, outputs = 100, patterns = 50;
    std::mt19937 rng(seed);
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << outputs << ",0," << inputs << "," << patterns << "\n";
    for (int rows = 0; rows < 2; ++rows)
        for (int p = 1; p <= patterns; ++p) {
            const int n = rows == 0 ? inputs : outputs;
            for (int i = 1; i <= n; ++i)
                out << (i > 1 ? "," : "") << (rng() & 1 ? "1" : "-1");
            out << "\n";
        }
}

void Files(benchmark::State& state, int files, int threads) {
    QTemporaryDir dir;
    batch::Options o;
    for (int f = 0; f < files; ++f) {
        o.files << dir.filePath(QStringLiteral("p%1.net").arg(f));
        WriteProblem(o.files.back(), static_cast<unsigned>(f + 1));
    }
    o.rule = "Delta";
    o.rate = 0.002;
    o.maxEpochs = 100;
    mnemra::SetWorkerThreads(threads);
    for (auto _ : state) {
        QString text;
        QTextStream out(&text), err(&text);
        if (batch::RunBatch(o, mnemra::State(), out, err) != 0) state.SkipWithError(qPrintable(text));
    }
    mnemra::SetWorkerThreads(0);
    state.SetItemsProcessed(state.iterations() * files);
}

const bool registered = [] {
    for (const int threads : {1, 2})
        benchmark::RegisterBenchmark(("Batch/Files/8/Threads/" + std::to_string(threads)).c_str(), Files, 8,
                                     threads)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
