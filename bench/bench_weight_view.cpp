// Drawing the weight view: an n x n connection matrix with one pattern beside it, gathered and
// painted anew as during a run, at the view's designed size. The gathering of blocks is timed
// with the painting, since every printout of a run needs both.
#include "weight_view.h"

#include "network_state.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <random>

namespace {

void RandomNetwork(int n) {
    mnemra::PublicStuff& s = mnemra::State();
    s = mnemra::PublicStuff();
    s.NumInputUnits = n;
    s.NumOutputUnits = n;
    s.NumPatterns = 1;
    s.InputPatterns.Allocate(n, 1);
    s.DesiredOutputs.Allocate(n, 1);
    s.RebuildNetwork();
    std::mt19937 random(7);
    std::uniform_real_distribution<double> weight(-1.0, 1.0);
    for (int i = 1; i <= n; ++i) {
        s.InputPatterns(i, 1) = weight(random);
        s.DesiredOutputs(i, 1) = weight(random);
        for (int k = 1; k <= n; ++k)
            s.Connections(k, i).Weight = weight(random);
    }
}

void WeightViewPaint(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    RandomNetwork(n);
    widgets::WeightView view(mnemra::State());
    // The designed size of the view on its screen: 10140 x 6180 twips at 15 twips a pixel.
    view.resize(676, 412);
    view.setPattern(1);
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        view.refresh();
        view.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["cells"] = static_cast<double>(view.cells().size());
    state.counters["block"] = view.layout().block;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WeightViewPaint)
    ->Name("WeightView/Paint")
    ->Arg(8)
    ->Arg(256)
    ->Arg(2048)
    ->Unit(benchmark::kMillisecond);

} // namespace
