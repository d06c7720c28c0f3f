// Opening the SSE chart: load PlotSSEdata with a history of n points and draw it once.
#include "plot_sse_data.h"

#include "network_state.h"

#include <QApplication>
#include <QChartView>
#include <benchmark/benchmark.h>

namespace {

void FillHistory(int points) {
    mnemra::State() = mnemra::PublicStuff();
    mnemra::PublicStuff& st = mnemra::State();
    st.SSEPointCount = static_cast<std::int16_t>(points);
    for (int n = 1; n <= points; ++n) {
        st.SSEHistory(n, 1) = (n - 1) * 10;
        st.SSEHistory(n, 2) = 100.0 / n;
    }
}

void ChartOpen(benchmark::State& state) {
    FillHistory(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        results::PlotSSEdata plot;
        QImage image = plot.grab().toImage();
        benchmark::DoNotOptimize(image.constBits());
        state.SetItemsProcessed(state.items_processed() + 1);
    }
}
BENCHMARK(ChartOpen)->Name("Chart/Open")->Arg(11)->Arg(2000)->Unit(benchmark::kMillisecond);

// The student drags the window edge: every step is a new layout and a new drawing.
void ChartResize(benchmark::State& state) {
    FillHistory(static_cast<int>(state.range(0)));
    results::PlotSSEdata plot;
    plot.show();
    int step = 0;
    for (auto _ : state) {
        const int k = step++ % 20;
        plot.resizeClientTwips(10620 - 1500 + k * 150, 9195 - k * 100);
        QImage image = plot.chartView()->grab().toImage();
        benchmark::DoNotOptimize(image.constBits());
        state.SetItemsProcessed(state.items_processed() + 1);
    }
}
BENCHMARK(ChartResize)->Name("Chart/Resize")->Arg(11)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
