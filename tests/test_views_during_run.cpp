// The examination screens answer while a run goes on: the weight view's pattern chooser and its
// readout under the mouse, the probe's presentations, the chart's Save Data. The menu is shown
// disabled meanwhile, and a probe in the middle of a run leaves the run's results exactly as
// they are without it.
#include "screens_of_the_program.h"
#include "scripted_dialogs.h"

#include "dist_mem.h"
#include "examine_weights.h"
#include "form.h"
#include "kept_runs.h"
#include "plot_sse_data.h"
#include "probe_network.h"
#include "screen_names.h"
#include "screens.h"
#include "test_dam.h"
#include "wait_for_run.h"
#include "weight_view.h"

#include "network_state.h"
#include "problem_setup.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <vector>

using shell::testing::ScriptedDialogs;
namespace names = shell::screen;

namespace {

// Two inputs, two outputs, two patterns that overlap: the Delta rule needs many epochs.
void SetProblem() {
    auto& s = mnemra::State();
    s = mnemra::PublicStuff();
    mnemra::testing::SetPatterns(s, {{1, 0.5}, {0.5, 1}}, {{1, 0}, {0, 1}});
    s.TrainingFileName = "views.net";
    s.NewNetwork = 1;
}

template <typename T> T* Show(const QString& name) {
    auto* screen = qobject_cast<T*>(shell::Screens::instance().show(name));
    if (!screen) qFatal("screen %s is not there", qPrintable(name));
    return screen;
}

void SetSettings(training::DistMem& f, const QString& sweeps, bool useMax, bool useMin) {
    f.get<QCheckBox>("Check1(0)")->setChecked(useMax);
    f.get<QCheckBox>("Check1(1)")->setChecked(useMin);
    f.get<QLineEdit>("SweepsBox")->setText(sweeps);
    f.get<QLineEdit>("PrintSweepsBox")->setText("1");
    f.get<QLineEdit>("LRateBox")->setText("0.1");
    f.get<QLineEdit>("MinErrorBox")->setText("0");
}

// Calls `during` once the run under way has made `epochs` epochs, from the run's own event
// processing, then keeps calling `again` at every tick while the run goes on.
void WhileRunning(training::DistMem& f, int epochs, std::function<void()> during,
                  std::function<void()> again = {}) {
    auto* watch = new QTimer(&f);
    watch->setInterval(1);
    auto done = std::make_shared<bool>(false);
    QObject::connect(watch, &QTimer::timeout, &f, [&f, watch, done, epochs, during, again] {
        if (!f.runUnderWay()) {
            if (*done) watch->deleteLater();
            return;
        }
        if (!*done && mnemra::State().EpochCount >= epochs) {
            *done = true;
            during();
        } else if (*done && again) {
            again();
        }
    });
    watch->start();
}

// The network's results as a run leaves them.
struct Results {
    double totalSSE;
    std::vector<double> weights, history;
    bool operator==(const Results&) const = default;
};
Results Take() {
    const auto& s = mnemra::State();
    Results r{s.TotalSSE, {}, {}};
    for (int k = 1; k <= s.NumOutputUnits; ++k)
        for (int i = 1; i <= s.NumInputUnits; ++i)
            r.weights.push_back(s.Connections(k, i).Weight);
    for (int n = 1; n <= s.SSEPointCount; ++n)
        r.history.insert(r.history.end(), {s.SSEHistory(n, 1), s.SSEHistory(n, 2)});
    return r;
}

} // namespace

class ViewsDuringRunTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app::RegisterScreens(); }
    void init() { SetProblem(); }
    void cleanup() {
        shell::Screens::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void inputDuringARunReachesTheViews() {
        ScriptedDialogs dialogs;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        auto* f = Show<training::DistMem>(names::DistMem);
        SetSettings(*f, "5", true, false);
        f->StartTraining_Click();
        shell::testing::WaitForRun();
        QCOMPARE(mnemra::State().EpochCount, 5);

        auto* menu = Show<shell::Form>(names::TestDAM);
        auto* probe = Show<results::ProbeNetwork>(names::ProbeNetwork);
        auto* chart = Show<results::PlotSSEdata>(names::PlotSSEdata);
        auto* weights = Show<results::ExamineWeights>(names::ExamineWeights);
        const QString csv = dir.filePath("during.csv");
        dialogs.savePaths = {csv};

        // A long continued run that only the stop button ends.
        SetSettings(*f, "1", false, true);
        struct Seen {
            bool menuGreyed = false, viewsEnabled = false;
            int pattern = 0;
            QString statusBefore, statusAfter, probeText;
            int epochs = 0;
            bool csvSaved = false;
        } seen;
        WhileRunning(*f, 20, [&] {
            seen.epochs = mnemra::State().EpochCount;
            seen.menuGreyed = !menu->isEnabled();
            seen.viewsEnabled = probe->isEnabled() && chart->isEnabled() && weights->isEnabled();

            // The weight view: a pattern number typed and entered, a readout under the mouse.
            auto* patternBox = weights->get<QLineEdit>("PatternBox");
            patternBox->selectAll();
            QTest::keyClicks(patternBox, "2");
            QTest::keyClick(patternBox, Qt::Key_Return);
            seen.pattern = weights->view()->pattern();
            widgets::WeightView* view = weights->view();
            view->setCursorCell(0, 0);
            seen.statusBefore = weights->StatusText();
            const auto& layout = view->layout();
            const QPointF at = layout.matrixSlot(1, 1).center();
            QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(view, &move);
            seen.statusAfter = weights->StatusText();

            // The probe presents a pattern; the chart saves its data.
            auto* probeBox = probe->get<QLineEdit>("PatternBox");
            probeBox->selectAll();
            QTest::keyClicks(probeBox, "2");
            QTest::mouseClick(probe->get<QPushButton>("PatternOK"), Qt::LeftButton);
            seen.probeText = probe->ResultsTextValue();
            QTest::mouseClick(chart->get<QPushButton>("SaveGraphData"), Qt::LeftButton);
            seen.csvSaved = QFile::exists(csv);

            QTest::mouseClick(f->get<QPushButton>("StopTraining"), Qt::LeftButton);
        });
        QTest::mouseClick(f->get<QPushButton>("Continue"), Qt::LeftButton);
        shell::testing::WaitForRun();

        QVERIFY(seen.epochs >= 20);
        QVERIFY(dialogs.messages.empty());
        QVERIFY(seen.menuGreyed);
        QVERIFY(seen.viewsEnabled);
        QCOMPARE(seen.pattern, 2);
        QVERIFY(!seen.statusAfter.isEmpty());
        QVERIFY2(seen.statusAfter != seen.statusBefore, qPrintable(seen.statusAfter));
        QVERIFY2(seen.probeText.startsWith("Pattern: 2\t"), qPrintable(seen.probeText));
        QVERIFY(seen.csvSaved);
        QFile saved(csv);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().startsWith("epoch,sse"));
        // The stop pressed in the same moment ended the run there; the menu answers again.
        QCOMPARE(mnemra::State().EpochCount, seen.epochs);
        QVERIFY(menu->isEnabled());
    }

    // "Reset Weights And Train Again" builds the network anew at once: until the next run the
    // views say that there is no trained network, rather than showing the run before as this
    // run (which Keep This Run would then keep a second time) beside a probe that gives zeros.
    void aNetworkResetIsNoTrainedRunUntilItIsTrainedAgain() {
        ScriptedDialogs dialogs;
        charts::KeptRunStore::instance().clear();
        auto* f = Show<training::DistMem>(names::DistMem);
        SetSettings(*f, "5", true, false);
        f->StartTraining_Click();
        shell::testing::WaitForRun();
        auto* chart = Show<results::PlotSSEdata>(names::PlotSSEdata);
        auto* probe = Show<results::ProbeNetwork>(names::ProbeNetwork);
        auto* notice = chart->get<QLabel>("NetworkNotice");
        QVERIFY(notice->isHidden());

        auto* menu = Show<results::TestDAM>(names::TestDAM);
        auto* list = menu->get<QListWidget>("ContinueList");
        list->setCurrentRow(0);
        list->item(0)->setSelected(true);
        menu->ContinueList_DblClick();
        QCOMPARE(mnemra::State().Connections(1, 1).Weight, 0.0);
        QVERIFY(!notice->isHidden());
        QVERIFY(chart->get<QWidget>("SSEgraph")->isHidden());
        QVERIFY(!probe->get<QLabel>("NetworkNotice")->isHidden());
        chart->KeepThisRun_Click();
        QCOMPARE(charts::KeptRunStore::instance().size(), 0);
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QVERIFY2(dialogs.messages[0].text.startsWith("There is no trained network for views.net"),
                 qPrintable(dialogs.messages[0].text));

        // Trained again, the new run is this run, and it may be kept.
        f->StartTraining_Click();
        shell::testing::WaitForRun();
        QVERIFY(notice->isHidden());
        QVERIFY(!chart->get<QWidget>("SSEgraph")->isHidden());
        dialogs.replies = {QStringLiteral("again")};
        chart->KeepThisRun_Click();
        QCOMPARE(charts::KeptRunStore::instance().size(), 1);
        charts::KeptRunStore::instance().clear();
    }

    // A probe writes the state's unit arrays; the run overwrites every unit it reads in each
    // epoch, so probing all along a run changes none of its results. The run is long enough
    // for many slices, so that the probe is used between several of them.
    void probingDuringARunLeavesItsResultsAsTheyAre() {
        ScriptedDialogs dialogs;
        struct Trained {
            Results results;
            int probes = 0;
            int epochs = 0;
        };
        auto train = [&](bool probing) {
            SetProblem();
            auto* f = Show<training::DistMem>(names::DistMem);
            SetSettings(*f, "1000000", true, false);
            auto* probe = Show<results::ProbeNetwork>(names::ProbeNetwork);
            auto probes = std::make_shared<int>(0);
            if (probing) {
                auto present = [probe, probes] {
                    auto* box = probe->get<QLineEdit>("PatternBox");
                    box->setText(*probes % 2 ? "1" : "2");
                    QTest::mouseClick(probe->get<QPushButton>("PatternOK"), Qt::LeftButton);
                    ++*probes;
                };
                WhileRunning(*f, 1, present, present);
            }
            f->StartTraining_Click();
            shell::testing::WaitForRun();
            Trained t{Take(), *probes, mnemra::State().EpochCount};
            shell::Screens::instance().unloadAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return t;
        };
        const Trained alone = train(false);
        const Trained probed = train(true);
        QCOMPARE(alone.epochs, 1000000);
        QCOMPARE(probed.epochs, 1000000);
        QVERIFY2(probed.probes >= 2, "the probe was never used during the run");
        QVERIFY(alone.results == probed.results);
        QVERIFY(dialogs.messages.empty());
    }
};

QTEST_MAIN(ViewsDuringRunTest)
#include "test_views_during_run.moc"
