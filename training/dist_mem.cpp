#include "dist_mem.h"

#include "controls.h"
#include "dialogs.h"
#include "error_report.h"
#include "number_text.h"
#include "screen_names.h"
#include "screens.h"
#include "settings_check.h"
#include "training_progress.h"
#include "training_run.h"

#include "failure.h"
#include "memory.h"
#include "network_state.h"
#include "physical_memory.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <new>

namespace training {

using shell::FontSpec;
using shell::Kind;
using shell::Member;

namespace {

const QString Hebb = QStringLiteral("Hebb");
const QString Delta = QStringLiteral("Delta");
const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);
// One display frame: a slice of epochs lasts at most this long, so the screen is drawn and the
// stop button heard at least once a frame, while printing every epoch costs almost nothing.
constexpr qint64 SliceMilliseconds = 16;

shell::FormDesign DistMemDesign() {
    const FontSpec title{QStringLiteral("Arial"), 20.25, true, true};
    const FontSpec frame{QStringLiteral("Arial"), 12, true};
    const FontSpec option{QStringLiteral("Arial"), 10.5};
    const FontSpec label{QStringLiteral("Arial"), 9.75, true};
    const FontSpec status{QStringLiteral("Arial"), 10.5, true};
    const FontSpec button{QStringLiteral("Arial"), 12, true};
    const FontSpec exit{QStringLiteral("Arial"), 12, true, true};
    const FontSpec footer{QStringLiteral("Arial"), 8.25, false, true};
    const auto centre = Qt::AlignHCenter | Qt::AlignTop;
    const auto left = Qt::AlignLeft | Qt::AlignTop;

    shell::FormDesign d;
    d.name = shell::screen::DistMem;
    d.caption = QStringLiteral("Distributed Memory Setup Page -- Orvane Neural Network Code");
    d.clientWidth = 10740;
    d.clientHeight = 9495;
    d.designWidth = 10860;
    d.designHeight = 9900;
    d.cornerWidth = 360;
    d.cornerHeight = 405;
    d.defaultFont = {QStringLiteral("Arial"), 10.5};
    // One design row a line, as the design lists them.
    // clang-format off
    d.controls = {
        {"Label1", Kind::Label, "Orvane Distributed Associative Memory Program 2003 Edition", 1380, 0, 6972, 1332, title, -1, {}, centre},
        {"Frame1", Kind::Frame, "Choose A Learning Rule", 240, 1680, 3012, 1332, frame, -1},
        {"OptionHebb", Kind::OptionButton, "Hebb Rule", 120, 360, 1572, 495, option, 0, "Frame1"},
        {"OptionDelta", Kind::OptionButton, "Delta Rule", 120, 720, 1572, 495, option, 1, "Frame1"},
        {"ConvergenceFrame", Kind::Frame, "Choose Method(s) For Ending Training", 3660, 1680, 6135, 1332, frame, -1},
        // The check boxes sit on the screen over the frame, as designed (screen coordinates).
        {Member("Check1", 0), Kind::CheckBox, "End After A Maximum Number Of Training Epochs", 3840, 2160, 5775, 375, option, 2},
        {Member("Check1", 1), Kind::CheckBox, "End When A Minimum Level Of Error Has Been Reached", 3840, 2520, 5775, 375, option, 3},
        {"SweepsBox", Kind::TextBox, "100", 360, 3360, 1050, 372, option, 4},
        {"SweepsUpDown", Kind::UpDown, "SweepsBox", 1440, 3360, 240, 375, {}, -1},
        {"MaxSweepsLabel", Kind::Label, "Choose The Maximum Number Of Epochs", 1800, 3360, 5055, 375, label, -1, {}, left},
        {"PrintSweepsBox", Kind::TextBox, "10", 360, 3901, 1050, 372, option, 5},
        {"PrintSweepsUpDown", Kind::UpDown, "PrintSweepsBox", 1440, 3900, 240, 375, {}, -1},
        {"PrintSweepsLabel", Kind::Label, "Choose The Number Of Epochs Between Printouts Of Training Information", 1800, 3960, 7335, 375, label, -1, {}, left},
        {"LRateBox", Kind::TextBox, "0.10", 360, 4440, 1050, 372, option, 6},
        {"LRateSlider", Kind::Slider, {}, 1440, 4440, 2535, 375, {}, 7},
        {"RateLabel", Kind::Label, "Choose A Learning Rate", 4080, 4440, 3495, 375, label, -1, {}, left},
        {"MinErrorBox", Kind::TextBox, "0.05", 360, 4920, 1050, 372, option, 8},
        {"MinErrorSlider", Kind::Slider, {}, 1440, 4920, 2535, 375, {}, 9},
        {"MinErrorLabel", Kind::Label, "Set The Minimum Level Of Error (SSE)  To Stop Training", 4080, 4920, 5655, 375, label, -1, {}, left},
        {"StartTraining", Kind::CommandButton, "Start Training", 360, 5880, 1695, 615, button, 10},
        {Member("Picture1", 0), Kind::StatusLine, {}, 2460, 5880, 3420, 480, status, -1},
        {Member("Picture1", 1), Kind::StatusLine, {}, 2460, 6360, 3420, 480, status, -1},
        {Member("Picture1", 2), Kind::StatusLine, {}, 2460, 6720, 3420, 480, status, -1},
        {Member("Picture1", 3), Kind::StatusLine, {}, 2460, 7080, 3420, 480, status, -1},
        {"Continue", Kind::CommandButton, "Continue Training", 6240, 5880, 1695, 615, button, 11, {}, centre, false},
        // Shown only while a run is under way, where Continue would be; Continue is hidden then.
        {"StopTraining", Kind::CommandButton, "Stop Training", 6240, 5880, 1695, 615, button, 12, {}, centre, false},
        {"TestRecall", Kind::CommandButton, "Test Recall", 7080, 6720, 1695, 615, button, 13, {}, centre, false},
        {"EpochProgress", Kind::ProgressBar, {}, 2520, 7560, 3255, 495, {}, -1, {}, left, false},
        {"Command2", Kind::CommandButton, "Exit", 7920, 7560, 1695, 615, exit, 14},
        {"Label3", Kind::Label, shell::FooterNotice(), 0, 8400, 3135, 735, footer, -1},
    };
    // clang-format on
    return d;
}

[[noreturn]] void TypeMismatch() {
    throw mnemra::RunFailure(mnemra::RunFailure::TypeMismatch, "Type mismatch");
}
[[noreturn]] void Overflow() {
    throw mnemra::RunFailure(mnemra::RunFailure::Overflow, "Overflow");
}

// The rate the design starts with, and writes back after refusing a negative one.
constexpr double SafeRate = 0.1;
constexpr double DefaultMinSSE = 0.05;

// A number the screen writes into a box, with the two decimals of the design ("0.10") and
// the locale's decimal point, so that the box reads back as that number under any locale.
QString BoxText(double value) {
    return shell::FixedNumber(value, 2);
}

// The number in a box; text that is not a number is a type mismatch, never a zero, and a
// number beyond the range of a double an overflow.
double BoxNumber(const QLineEdit* box) {
    const std::optional<double> n = shell::TextToNumber(box->text());
    if (!n) TypeMismatch();
    if (!std::isfinite(*n)) Overflow();
    return *n;
}

std::int32_t Whole32(double value) {
    const std::optional<std::int32_t> n = shell::ToInt32(value);
    if (!n) Overflow();
    return *n;
}

void Warn(const SettingsWarning& warning) {
    shell::MsgBox(QString::fromUtf8(warning.sentence), shell::Icon::Warning, shell::Buttons::Ok,
                  QString::fromUtf8(warning.title));
}

// Box to slider. A box that holds no number leaves the slider where it is; a number beyond
// the slider's range puts it at that end.
void SliderFromBox(QSlider* slider, const QLineEdit* box) {
    const std::optional<double> n = shell::TextToNumber(box->text());
    if (!n || std::isnan(*n)) return;
    const double position =
        std::clamp(shell::RoundHalfEven(*n * 100.0), double(slider->minimum()), double(slider->maximum()));
    const QSignalBlocker quiet(slider); // moving it from the box must not rewrite the box
    slider->setValue(static_cast<int>(position));
}

} // namespace

DistMem::DistMem(QWidget* parent) : Form(DistMemDesign(), parent) {
    optionHebb_ = get<QRadioButton>("OptionHebb");
    optionDelta_ = get<QRadioButton>("OptionDelta");
    check0_ = get<QCheckBox>(Member("Check1", 0));
    check1_ = get<QCheckBox>(Member("Check1", 1));
    sweepsBox_ = get<QLineEdit>("SweepsBox");
    printSweepsBox_ = get<QLineEdit>("PrintSweepsBox");
    lRateBox_ = get<QLineEdit>("LRateBox");
    minErrorBox_ = get<QLineEdit>("MinErrorBox");
    sweepsUpDown_ = get<shell::UpDown>("SweepsUpDown");
    printSweepsUpDown_ = get<shell::UpDown>("PrintSweepsUpDown");
    lRateSlider_ = get<QSlider>("LRateSlider");
    minErrorSlider_ = get<QSlider>("MinErrorSlider");
    epochProgress_ = get<QProgressBar>("EpochProgress");
    continue_ = get<QPushButton>("Continue");
    testRecall_ = get<QPushButton>("TestRecall");
    stopTraining_ = get<QPushButton>("StopTraining");
    for (int i = 0; i < 4; ++i)
        boxes_[i] = get<shell::StatusLine>(Member("Picture1", i));

    check0_->setChecked(true);
    check1_->setChecked(false);
    sweepsUpDown_->setRange(1, 50000);
    sweepsUpDown_->setIncrement(1);
    sweepsUpDown_->setValue(100);
    printSweepsUpDown_->setRange(1, 10000);
    printSweepsUpDown_->setIncrement(1);
    printSweepsUpDown_->setValue(10);
    lRateSlider_->setRange(0, 200);
    lRateSlider_->setSingleStep(1);
    lRateSlider_->setPageStep(5);
    minErrorSlider_->setRange(0, 100);
    minErrorSlider_->setSingleStep(1);
    minErrorSlider_->setPageStep(5);

    // The design writes its defaults with a point, which a comma-decimal locale would not read.
    lRateBox_->setText(BoxText(SafeRate));
    minErrorBox_->setText(BoxText(DefaultMinSSE));

    auto& s = mnemra::State();
    if (s.NewNetwork == 1) RebuildNetwork();

    optionDelta_->setChecked(false);
    optionHebb_->setChecked(true);
    s.LearningRule = Hebb.toStdString();

    SlidersFromBoxes();
    epochProgress_->hide();

    connect(optionHebb_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OptionHebb_Click();
    });
    connect(optionDelta_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OptionDelta_Click();
    });
    connect(lRateSlider_, &QSlider::valueChanged, this, &DistMem::LRateSlider_Change);
    connect(minErrorSlider_, &QSlider::valueChanged, this, &DistMem::MinErrorSlider_Change);
    connect(get<QPushButton>("StartTraining"), &QPushButton::clicked, this, &DistMem::StartTraining_Click);
    connect(continue_, &QPushButton::clicked, this, &DistMem::Continue_Click);
    connect(testRecall_, &QPushButton::clicked, this, &DistMem::TestRecall_Click);
    connect(get<QPushButton>("Command2"), &QPushButton::clicked, this, &DistMem::Command2_Click);
    connect(stopTraining_, &QPushButton::clicked, this, &DistMem::StopTraining_Click);

    slices_ = new QTimer(this);
    slices_->setInterval(0);
    connect(slices_, &QTimer::timeout, this, &DistMem::RunSlice);

    LoadTimeStep();
}

DistMem::~DistMem() {
    // Taken away in the middle of a run (deleted outright): the run ends with the screen.
    if (running_) {
        qApp->removeEventFilter(this);
        shell::TrainingProgress::instance().announceFinished();
    }
}

shell::StatusLine* DistMem::box(int index) const {
    return boxes_[index];
}

void DistMem::SlidersFromBoxes() {
    SliderFromBox(lRateSlider_, lRateBox_);
    SliderFromBox(minErrorSlider_, minErrorBox_);
}

// A problem too large for the memory leaves the old network as it was and says so; a
// start then reports the mismatch instead of training.
void DistMem::RebuildNetwork() {
    // Refused before asking: an overcommitting system may grant what the machine lacks.
    if (!mnemra::NetworkFitsInPhysicalMemory(mnemra::State())) return ShowOutOfMemoryReport();
    try {
        mnemra::State().RebuildNetwork();
    } catch (const std::bad_alloc&) {
        ShowOutOfMemoryReport();
    }
}

void DistMem::Form_Activate() {
    // A run owns the network until it ends; an activation meanwhile must not rebuild it.
    if (running_) return;
    auto& s = mnemra::State();
    // A new network is built when the program brings this screen forward for one (the
    // start screen's next page, the menu's reset). The student merely clicking back to the
    // window after a run must not throw the trained network and its results away.
    const bool newNetwork = s.NewNetwork == 1 && deliberateActivation();
    if (newNetwork) RebuildNetwork();
    SlidersFromBoxes();
    SetSettingsEnabled(true);
    if (newNetwork)
        for (auto* b : boxes_)
            b->hide();
    LoadTimeStep();
}

void DistMem::SetSettingsEnabled(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             check0_, check1_, optionHebb_, optionDelta_, printSweepsBox_, printSweepsUpDown_, sweepsBox_,
             sweepsUpDown_, lRateBox_, lRateSlider_, minErrorBox_, minErrorSlider_})
        w->setEnabled(enabled);
}

void DistMem::OptionHebb_Click() {
    mnemra::State().LearningRule = Hebb.toStdString();
}
void DistMem::OptionDelta_Click() {
    mnemra::State().LearningRule = Delta.toStdString();
}

void DistMem::LRateSlider_Change(int position) {
    lRateBox_->setText(shell::GeneralNumber(position / 100.0));
}
void DistMem::MinErrorSlider_Change(int position) {
    minErrorBox_->setText(shell::GeneralNumber(position / 100.0));
}

void DistMem::StartTraining_Click() {
    if (running_) return;
    auto& s = mnemra::State();
    s.NewNetwork = 1;
    for (int i = 1; i <= 3; ++i)
        box(i)->Cls();
    try {
        mnemra::ResetConnections(s.Connections, mnemra::Count16(s.NumInputUnits),
                                 mnemra::Count16(s.NumOutputUnits));
    } catch (const mnemra::RunFailure& failure) {
        // A problem too large for the memory: say so instead of training a network that is not there.
        ShowErrorReport(failure);
        return;
    }
    if (CheckSettings() == 1) TrainNetwork();
}

void DistMem::Continue_Click() {
    if (running_) return;
    mnemra::State().NewNetwork = 0;
    if (CheckSettings() == 1) TrainNetwork();
}

void DistMem::TestRecall_Click() {
    shell::Screens::instance().show(shell::screen::TestDAM);
}

void DistMem::Command2_Click() {
    if (running_) {
        // Finish the epoch under way first, so nothing is torn down beneath it.
        exitAfterRun_ = true;
        stopByStudent_ = true;
        return;
    }
    shell::Screens::instance().unloadAll();
}

void DistMem::StopTraining_Click() {
    if (running_) stopByStudent_ = true;
}

std::int16_t DistMem::CheckSettings() {
    auto& s = mnemra::State();
    try {
        s.UseMaxEpochs = check0_->isChecked() ? 1 : 0;
        s.UseMinSSE = check1_->isChecked() ? 1 : 0;

        const double sweeps = BoxNumber(sweepsBox_);
        if (const auto warning = MaxEpochsWarning(s.UseMaxEpochs == 1, sweeps)) {
            Warn(*warning);
            sweepsBox_->setText(QStringLiteral("1"));
            return 0;
        }
        if (const auto warning = StoppingMethodWarning(s.UseMaxEpochs == 1, s.UseMinSSE == 1)) {
            Warn(*warning);
            check0_->setChecked(true);
            check1_->setChecked(true);
            return 0;
        }

        const double rate = BoxNumber(lRateBox_);
        if (const auto warning = LearningRateWarning(rate)) {
            Warn(*warning);
            s.LearningRate = SafeRate;
            lRateBox_->setText(BoxText(SafeRate));
            return 0;
        }
        s.LearningRate = rate;

        s.PrintInterval = Whole32(BoxNumber(printSweepsBox_));

        if (!minErrorBox_->text().isEmpty()) s.MinSSE = BoxNumber(minErrorBox_);

        if (s.UseMaxEpochs == 1) {
            if (s.NewNetwork == 1)
                s.MaxEpochs = Whole32(BoxNumber(sweepsBox_));
            else
                s.MaxEpochs = Whole32(BoxNumber(sweepsBox_) + s.EpochCount);
        }

        SetSettingsEnabled(false);
        for (QPushButton* b : {testRecall_, continue_}) {
            b->setEnabled(false);
            b->hide();
        }
        return 1;
    } catch (const mnemra::RunFailure& failure) {
        ShowErrorReport(failure);
    } catch (const std::bad_alloc&) {
        ShowOutOfMemoryReport();
    }
    return 0;
}

void DistMem::BeginRunMode() {
    running_ = true;
    stopByStudent_ = false;
    exitAfterRun_ = false;
    stopTraining_->setEnabled(true);
    stopTraining_->show();
    stopTraining_->raise();
    qApp->installEventFilter(this);
    printoutUnannounced_ = false;
    shell::TrainingProgress::instance().announceStarted();
}

void DistMem::EndRunMode() {
    slices_->stop();
    SyncProgress();
    qApp->removeEventFilter(this);
    running_ = false;
    stopTraining_->hide();
    SetLinesUpdating(true);
    if (printoutUnannounced_) shell::TrainingProgress::instance().announceAdvanced();
    printoutUnannounced_ = false;
    shell::TrainingProgress::instance().announceFinished();
}

void DistMem::SyncProgress() {
    // The bar's own setValue does accessibility and text work on every call; once per slice is enough.
    // The bar counts the run's epochs only when the run has a maximum.
    if (!run_ || mnemra::State().UseMaxEpochs != 1) return;
    const int value = std::min(run_->EpochsThisRun(), epochProgress_->maximum());
    if (value != epochProgress_->value()) epochProgress_->setValue(value);
}

void DistMem::SetLinesUpdating(bool on) {
    for (int i = 1; i <= 3; ++i)
        box(i)->setUpdatesEnabled(on);
    epochProgress_->setUpdatesEnabled(on);
}

void DistMem::TrainNetwork() {
    if (running_) return; // never a run inside a run
    auto& s = mnemra::State();
    BeginRunMode();
    run_.reset();
    try {
        for (auto* b : boxes_)
            b->show();
        if (s.UseMaxEpochs == 1) {
            const float maximum = static_cast<float>(BoxNumber(sweepsBox_));
            epochProgress_->setMinimum(0);
            epochProgress_->setMaximum(Whole32(maximum));
            epochProgress_->setValue(0);
            epochProgress_->show();
        }
        if (s.NewNetwork == 1) {
            box(0)->Cls();
            box(0)->Print(QStringLiteral("Training: ") + QString::fromStdString(s.TrainingFileName));
        }
    } catch (const mnemra::RunFailure& failure) {
        FailRun(failure);
        return;
    }
    run_ = std::make_unique<TrainingRun>(s);
    if (run_->Failure()) {
        FailRun(*run_->Failure());
        return;
    }
    // The epochs run in slices from the event loop, which draws the lines between them.
    slices_->start();
}

void DistMem::RunSlice() {
    if (!running_ || !run_) return;
    const QLocale locale; // the regional settings, looked up once per slice
    QElapsedTimer slice;
    slice.start();
    // The lines changing every epoch are drawn once per slice, by the event loop, rather than
    // at each change.
    SetLinesUpdating(false);
    do {
        if (stopByStudent_) run_->RequestStop();
        run_->Step();
        if (run_->PrintoutDue() && !run_->Failure()) WritePrintout(locale);
    } while (!run_->Finished() && slice.elapsed() < SliceMilliseconds);
    if (run_->Failure()) {
        FailRun(*run_->Failure());
        return;
    }
    SyncProgress();
    SetLinesUpdating(true);
    // Views that follow the run draw in the same frame as the status lines.
    if (printoutUnannounced_) {
        printoutUnannounced_ = false;
        shell::TrainingProgress::instance().announceAdvanced();
    }
    if (run_->Finished()) FinishRun();
}

void DistMem::WritePrintout(const QLocale& locale) {
    for (int i = 1; i <= 3; ++i) {
        box(i)->setAutoRedraw(false);
        box(i)->Cls();
    }
    // The lines are the epoch's own; their texts are made when painted or read.
    box(1)->PrintDeferred([epoch = run_->Epoch(), locale] {
        return QStringLiteral("Epochs: ") + shell::PlainInteger(epoch, locale);
    });
    box(2)->PrintDeferred([total = run_->TotalSSE(), locale, line = box(2)] {
        return line->FittedLine(QStringLiteral("Total SSE: "), total, shell::StandardNumber, locale);
    });
    if (run_->ChangeShown()) {
        const double change = run_->Change();
        box(3)->setBackColor(change < 0 ? Red : Green);
        box(3)->PrintDeferred([change, locale, line = box(3)] {
            return line->FittedLine(QStringLiteral("Change in SSE: "), change, shell::ScientificNumber,
                                    locale);
        });
    }
    printoutUnannounced_ = true;
}

void DistMem::FinishRun() {
    auto& s = mnemra::State();
    const QLocale locale;
    // The end of the run: the final lines stay for repainting.
    for (int i = 1; i <= 3; ++i) {
        box(i)->Cls();
        box(i)->setAutoRedraw(true);
    }
    box(1)->Print(QStringLiteral("Epochs: ") + shell::PlainInteger(s.EpochCount, locale));
    box(2)->setBackColor(s.TotalSSE < s.MinSSE ? Green : Red);
    box(3)->setBackColor(box(3)->palette().color(QPalette::Button));
    box(2)->Print(
        box(2)->FittedLine(QStringLiteral("Total SSE: "), s.TotalSSE, shell::StandardNumber, locale));
    if (run_->ChangeShown())
        box(3)->Print(box(3)->FittedLine(QStringLiteral("Change in SSE: "), run_->Change(),
                                         shell::ScientificNumber, locale));
    SetSettingsEnabled(true);
    for (QPushButton* b : {testRecall_, continue_}) {
        b->setEnabled(true);
        b->show();
    }
    EndRunMode();
    epochProgress_->hide();
    if (exitAfterRun_) shell::Screens::instance().unloadAll();
}

void DistMem::FailRun(const mnemra::RunFailure& failure) {
    // The run stops where it failed, the network as far as it got. Once the student has read
    // the report the settings are free again, so that a lower rate can be tried; Start
    // Training builds the next network from zero weights.
    const mnemra::RunFailure report = failure; // held by the run, which the next run replaces
    EndRunMode();
    // The report is a modal box with an event loop of its own, in which the program may take
    // this screen away (the window system's close); the one guard that remains is for that.
    QPointer<DistMem> self(this);
    ShowErrorReport(report);
    if (!self) return;
    SetSettingsEnabled(true);
    if (exitAfterRun_) shell::Screens::instance().unloadAll();
}

// The run holds back input to every window of the program, as a run that owned the thread
// would: the settings, the menu and its screens read and write the network state the run is
// changing. Qt has no other way to do that without greying every window (disabling them) or
// showing this one anew (making it modal), so the application-wide filter stays for the length
// of a run. It guards nothing else: the run's slices come from the event loop like any event.
bool DistMem::eventFilter(QObject* watched, QEvent* event) {
    if (!running_) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        // The window hands the press on to the widget under the mouse; decide there.
        if (!watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        auto* exit = control(QStringLiteral("Command2"));
        const bool allowed =
            w == stopTraining_ || stopTraining_->isAncestorOf(w) || w == exit || exit->isAncestorOf(w);
        return !allowed;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) stopByStudent_ = true;
        return true;
    }
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

void DistMem::closeEvent(QCloseEvent* event) {
    if (running_) {
        // Closing mid-run ends the program once the epoch under way is done.
        event->ignore();
        exitAfterRun_ = true;
        stopByStudent_ = true;
        return;
    }
    Form::closeEvent(event);
}

void DistMem::hideEvent(QHideEvent* event) {
    // Hidden by the program (unloaded) rather than minimised by the student: stop.
    if (running_ && !event->spontaneous()) stopByStudent_ = true;
    Form::hideEvent(event);
}

} // namespace training
