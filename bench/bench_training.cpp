// What the training screen costs on top of the memory itself: the same 20,000 Delta epochs of an
// 8-input, 8-output, 4-pattern problem, once through DistMem printing every epoch and once
// through the model alone. Items are epochs, so items_per_second is epochs per second.
#include "dialogs.h"
#include "dist_mem.h"
#include "examine_weights.h"
#include "plot_sse_data.h"
#include "scripted_dialogs.h"
#include "training_progress.h"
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

// A student's mouse over the weight view while the run goes on. A mouse reports a move about
// every 8 ms, several in a run's slice of about a frame, and the application hears them between
// the slices; a timer would not do, as a short run is over within one or two slices and a timer
// fires about once a run. So every slice's printout posts the moves that came in meanwhile, each
// to the next cell, and they go through the application's input handling before the next slice.
// The count is of the moves the view took while a run went on.
constexpr int MovesPerSlice = 3;

class Hover : public QObject {
public:
    explicit Hover(results::ExamineWeights& weights) : weights_(weights) {
        auto& progress = shell::TrainingProgress::instance();
        connect(&progress, &shell::TrainingProgress::started, this, &Hover::post);
        connect(&progress, &shell::TrainingProgress::advanced, this, &Hover::post);
        weights_.view()->installEventFilter(this);
    }
    int moves() const { return moves_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove && shell::TrainingProgress::instance().running()) ++moves_;
        return false;
    }

private:
    void post() {
        if (!shell::TrainingProgress::instance().running()) return;
        widgets::WeightView* view = weights_.view();
        const auto& layout = view->layout();
        const int n = mnemra::State().NumInputUnits;
        for (int m = 0; m < MovesPerSlice; ++m, ++cell_) {
            const QPointF at = layout.matrixSlot(cell_ % 8, (cell_ / 8) % n).center();
            QCoreApplication::postEvent(view, new QMouseEvent(QEvent::MouseMove, at, view->mapToGlobal(at),
                                                              Qt::NoButton, Qt::NoButton, Qt::NoModifier));
        }
    }

    results::ExamineWeights& weights_;
    int cell_ = 0;
    int moves_ = 0;
};

void ScreenRun(benchmark::State& state, bool hebb, bool views, bool hovered = false) {
    SetProblem();
    shell::testing::ScriptedDialogs dialogs; // a report would be recorded, not shown
    training::DistMem form;
    form.show();
    // The chart and the weight view open beside the run, following it.
    std::unique_ptr<QWidget> chart;
    std::unique_ptr<results::ExamineWeights> weights;
    std::unique_ptr<Hover> hover;
    if (views) {
        chart = std::make_unique<results::PlotSSEdata>();
        weights = std::make_unique<results::ExamineWeights>();
        chart->show();
        weights->show();
        if (hovered) hover = std::make_unique<Hover>(*weights);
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
    if (hover) {
        if (hover->moves() < MovesPerSlice * static_cast<int>(state.iterations()))
            state.SkipWithError("the mouse did not move over the view during the runs");
        state.counters["mouse_moves_per_run"] =
            benchmark::Counter(hover->moves(), benchmark::Counter::kAvgIterations);
    }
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
