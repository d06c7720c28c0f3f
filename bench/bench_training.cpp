// What the training screen costs on top of the memory itself: the same 20,000 Delta epochs of an
// 8-input, 8-output, 4-pattern problem, once through DistMem printing every epoch and once
// through the model alone. Items are epochs, so items_per_second is epochs per second.
#include "dialogs.h"
#include "dist_mem.h"
#include "examine_weights.h"
#include "plot_sse_data.h"
#include "scripted_dialogs.h"
#include "wait_for_run.h"
#include "weight_view.h"

#include "memory.h"
#include "network_state.h"
#include "problem_setup.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Epochs = 20000;

// The fourth input is the sum of the first two but its desired output is not, so no weights
// give zero error: the Delta rule settles at a lasting, ordinary-sized error instead of
// driving it into subnormal numbers that would time something else.
void SetProblem() {
    auto& s = mnemra::State();
    s = mnemra::PublicStuff();
    const auto input = [](int i, int p) {
        const double first = ((i * 37) % 11) / 10.0, second = ((i * 53) % 7) / 6.0;
        const double values[] = {first, second, (i % 3 == 0) ? 1.0 : 0.25, first + second};
        return values[p - 1];
    };
    const auto desired = [](int k, int p) {
        const double first = (k % 2) ? 1.0 : 0.0, second = (k % 3) ? 0.0 : 1.0;
        const double values[] = {first, second, k / 8.0, 1.0 - first * second};
        return values[p - 1];
    };
    mnemra::testing::SetPatterns(s, 8, 8, 4, input, desired);
    s.TrainingFileName = "bench.net";
    s.NewNetwork = 1;
    s.LearningRate = 0.05;
    s.LearningRule = "Delta";
}

// A student's mouse over the weight view while the run goes on: a move to the next cell about
// as often as a mouse reports one (every 8 ms), through the application's input handling.
std::shared_ptr<int> Hover(results::ExamineWeights& weights, QTimer& timer) {
    auto cell = std::make_shared<int>(0);
    QObject::connect(&timer, &QTimer::timeout, &weights, [&weights, cell] {
        results::WeightView* view = weights.view();
        const auto& layout = view->layout();
        const int n = mnemra::State().NumInputUnits;
        const QPointF at = layout.matrixSlot(*cell % 8, (*cell / 8) % n).center();
        ++*cell;
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view, &move);
    });
    timer.start(8);
    return cell;
}

void ScreenRun(benchmark::State& state, bool hebb, bool views, bool hovered = false) {
    SetProblem();
    shell::testing::ScriptedDialogs dialogs; // a report would be recorded, not shown
    training::DistMem form;
    form.show();
    // The chart and the weight view open beside the run, following it.
    std::unique_ptr<QWidget> chart;
    std::unique_ptr<results::ExamineWeights> weights;
    QTimer hover;
    std::shared_ptr<int> moves;
    if (views) {
        chart = std::make_unique<results::PlotSSEdata>();
        weights = std::make_unique<results::ExamineWeights>();
        chart->show();
        weights->show();
        if (hovered) moves = Hover(*weights, hover);
    }
    form.get<QLineEdit>("SweepsBox")->setText(QString::number(Epochs));
    form.get<QLineEdit>("PrintSweepsBox")->setText(QStringLiteral("1"));
    form.get<QLineEdit>("LRateBox")->setText(QStringLiteral("0.05"));
    form.get<QCheckBox>(QStringLiteral("Check1(0)"))->setChecked(true);
    form.get<QCheckBox>(QStringLiteral("Check1(1)"))->setChecked(false);
    form.get<QRadioButton>(hebb ? "OptionHebb" : "OptionDelta")->click();
    for (auto _ : state) {
        form.StartTraining_Click();
        shell::testing::WaitForRun(); // the run goes on in slices from the event loop
    }
    const auto& s = mnemra::State();
    if (!dialogs.messages.empty() || s.EpochCount != Epochs || s.SSEPointCount != mnemra::MaxHistoryPoints)
        state.SkipWithError("the run did not make every epoch");
    state.counters["final_sse"] = s.TotalSSE;
    if (moves) state.counters["mouse_moves"] = *moves;
    state.SetItemsProcessed(state.iterations() * Epochs);
}

void ModelRun(benchmark::State& state, bool hebb) {
    SetProblem();
    auto& s = mnemra::State();
    if (hebb) s.LearningRule = "Hebb";
    s.RebuildNetwork();
    for (auto _ : state) {
        mnemra::ResetConnections(s.Connections, mnemra::Count16(s.NumInputUnits),
                                 mnemra::Count16(s.NumOutputUnits));
        benchmark::DoNotOptimize(mnemra::UntrainedSSE(s));
        for (int e = 0; e < Epochs; ++e)
            benchmark::DoNotOptimize(mnemra::TrainEpoch(s));
    }
    state.counters["final_sse"] = s.TotalSSE;
    state.SetItemsProcessed(state.iterations() * Epochs);
}

[[maybe_unused]] const bool registered = [] {
    benchmark::RegisterBenchmark("TrainingRun/Screen/20000/1", ScreenRun, false, false, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("TrainingRun/Model/20000", ModelRun, false)->Unit(benchmark::kMillisecond);
    // Under the Hebb rule the error changes every epoch, so no status text repeats.
    benchmark::RegisterBenchmark("TrainingRun/Screen/20000/1/Hebb", ScreenRun, true, false, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("TrainingRun/Model/20000/Hebb", ModelRun, true)
        ->Unit(benchmark::kMillisecond);
    // With the SSE chart and the weight view open, both following the run.
    benchmark::RegisterBenchmark("TrainingRun/Screen/20000/1/Views", ScreenRun, false, true, false)
        ->Unit(benchmark::kMillisecond);
    // The same, with the mouse moving over the weight view's cells all the while.
    benchmark::RegisterBenchmark("TrainingRun/Screen/20000/1/Views/Hovered", ScreenRun, false, true, true)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
