#include "dist_mem.h"

#include "system_names.h"

#include "forgetting_line.h"

#include "accessible_names.h"
#include "controls.h"
#include "dialogs.h"
#include "error_report.h"
#include "number_text.h"
#include "run_input_guard.h"
#include "screen_names.h"
#include "screens.h"
#include "settings_check.h"
#include "training_progress.h"
#include "training_run.h"
#include "training_settings.h"

#include "failure.h"
#include "memory.h"
#include "network_state.h"
#include "physical_memory.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <new>
#include <variant>

namespace training {

using shell::FontSpec;
using shell::Kind;
using shell::Member;

namespace {

// Work reading the memory from another thread holds it; nothing here may change it meanwhile.
bool MemoryHeld() {
    return shell::TrainingProgress::instance().memoryHeld();
}

const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);

// The designed defaults, as the design rows write them: with a point whatever the locale.
QString DesignNumber(double value, int decimals) {
    return shell::FixedNumber(value, decimals, QLocale::c());
}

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

    const TrainingSettings defaults;

    shell::FormDesign d;
    d.name = shell::screen::DistMem;
    d.caption = QT_TRANSLATE_NOOP("DistMem", "Distributed Memory Setup Page -- Orvane Neural Network Code");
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
        //: label of 464 x 88 pixels; it wraps at blanks: keep within it
        {"Label1", Kind::Label, QT_TRANSLATE_NOOP("DistMem", "Orvane Distributed Associative Memory Program 2003 Edition"), 1380, 0, 6972, 1332, title, -1, {}, centre},
        //: frame title of 200 x 88 pixels, one line: keep within it
        {"Frame1", Kind::Frame, QT_TRANSLATE_NOOP("DistMem", "Choose A Learning Rule"), 240, 1680, 3012, 1332, frame, -1},
        //: option of 104 x 33 pixels, one line beside its mark: keep within it
        {"OptionHebb", Kind::OptionButton, QT_TRANSLATE_NOOP("DistMem", "Hebb Rule"), 120, 360, 1572, 495, option, 0, "Frame1"},
        //: option of 104 x 33 pixels, one line beside its mark: keep within it
        {"OptionDelta", Kind::OptionButton, QT_TRANSLATE_NOOP("DistMem", "Delta Rule"), 120, 720, 1572, 495, option, 1, "Frame1"},
        //: frame title of 409 x 88 pixels, one line: keep within it
        {"ConvergenceFrame", Kind::Frame, QT_TRANSLATE_NOOP("DistMem", "Choose Method(s) For Ending Training"), 3660, 1680, 6135, 1332, frame, -1},
        // The check boxes sit on the screen over the frame, as designed (screen coordinates).
        //: check box of 385 x 25 pixels, one line beside its mark: keep within it
        {Member("Check1", 0), Kind::CheckBox, QT_TRANSLATE_NOOP("DistMem", "End After A Maximum Number Of Training Epochs"), 3840, 2160, 5775, 375, option, 2},
        //: check box of 385 x 25 pixels, one line beside its mark: keep within it
        {Member("Check1", 1), Kind::CheckBox, QT_TRANSLATE_NOOP("DistMem", "End When A Minimum Level Of Error Has Been Reached"), 3840, 2520, 5775, 375, option, 3},
        {"SweepsBox", Kind::TextBox, DesignNumber(defaults.maxEpochs, 0), 360, 3360, 1050, 372, option, 4},
        {"SweepsUpDown", Kind::UpDown, "SweepsBox", 1440, 3360, 240, 375, {}, -1},
        //: label of 337 x 25 pixels; it wraps at blanks: keep within it
        {"MaxSweepsLabel", Kind::Label, QT_TRANSLATE_NOOP("DistMem", "Choose The Maximum Number Of Epochs"), 1800, 3360, 5055, 375, label, -1, {}, left},
        {"PrintSweepsBox", Kind::TextBox, DesignNumber(defaults.printInterval, 0), 360, 3901, 1050, 372, option, 5},
        {"PrintSweepsUpDown", Kind::UpDown, "PrintSweepsBox", 1440, 3900, 240, 375, {}, -1},
        //: label of 489 x 25 pixels; it wraps at blanks: keep within it
        {"PrintSweepsLabel", Kind::Label, QT_TRANSLATE_NOOP("DistMem", "Choose The Number Of Epochs Between Printouts Of Training Information"), 1800, 3960, 7335, 375, label, -1, {}, left},
        {"LRateBox", Kind::TextBox, DesignNumber(defaults.rate, 2), 360, 4440, 1050, 372, option, 6},
        {"LRateSlider", Kind::Slider, {}, 1440, 4440, 2535, 375, {}, 7},
        //: label of 233 x 25 pixels; it wraps at blanks: keep within it
        {"RateLabel", Kind::Label, QT_TRANSLATE_NOOP("DistMem", "Choose A Learning Rate"), 4080, 4440, 3495, 375, label, -1, {}, left},
        {"MinErrorBox", Kind::TextBox, DesignNumber(*defaults.minSSE, 2), 360, 4920, 1050, 372, option, 8},
        {"MinErrorSlider", Kind::Slider, {}, 1440, 4920, 2535, 375, {}, 9},
        //: label of 377 x 25 pixels; it wraps at blanks: keep within it
        {"MinErrorLabel", Kind::Label, QT_TRANSLATE_NOOP("DistMem", "Set The Minimum Level Of Error (SSE)  To Stop Training"), 4080, 4920, 5655, 375, label, -1, {}, left},
        //: button of 113 x 41 pixels; it wraps at blanks: keep within it
        {"StartTraining", Kind::CommandButton, QT_TRANSLATE_NOOP("DistMem", "Start Training"), 360, 5880, 1695, 615, button, 10},
        {Member("Picture1", 0), Kind::StatusLine, {}, 2460, 5880, 3420, 480, status, -1},
        {Member("Picture1", 1), Kind::StatusLine, {}, 2460, 6360, 3420, 480, status, -1},
        {Member("Picture1", 2), Kind::StatusLine, {}, 2460, 6720, 3420, 480, status, -1},
        {Member("Picture1", 3), Kind::StatusLine, {}, 2460, 7080, 3420, 480, status, -1},
        //: button of 113 x 41 pixels; it wraps at blanks: keep within it
        {"Continue", Kind::CommandButton, QT_TRANSLATE_NOOP("DistMem", "Continue Training"), 6240, 5880, 1695, 615, button, 11, {}, centre, false},
        // Shown only while a run is under way, where Continue would be; Continue is hidden then.
        //: button of 113 x 41 pixels; it wraps at blanks: keep within it
        {"StopTraining", Kind::CommandButton, QT_TRANSLATE_NOOP("DistMem", "Stop Training"), 6240, 5880, 1695, 615, button, 12, {}, centre, false},
        //: button of 113 x 41 pixels; it wraps at blanks: keep within it
        {"TestRecall", Kind::CommandButton, QT_TRANSLATE_NOOP("DistMem", "Test Recall"), 7080, 6720, 1695, 615, button, 13, {}, centre, false},
        {"EpochProgress", Kind::ProgressBar, {}, 2520, 7560, 3255, 495, {}, -1, {}, left, false},
        //: button of 113 x 41 pixels; it wraps at blanks: keep within it
        {"Command2", Kind::CommandButton, QT_TRANSLATE_NOOP("DistMem", "Exit"), 7920, 7560, 1695, 615, exit, 14},
        {"Label3", Kind::Label, shell::FooterNotice(), 0, 8400, 3135, 735, footer, -1},
    };
    // clang-format on
    return d;
}

// A number the screen writes into a box, with the two decimals of the design ("0.10") and
// the locale's decimal point, so that the box reads back as that number under any locale.
QString BoxText(double value) {
    return shell::FixedNumber(value, 2);
}

void Warn(const SettingsWarning& warning) {
    shell::MsgBox(QCoreApplication::translate("DistMem", warning.sentence), shell::Icon::Warning,
                  shell::Buttons::Ok, QCoreApplication::translate("DistMem", warning.title));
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

// Which SSE the screen reads: said where the student meets it, as help on the minimum-error stop
// and on the total SSE's line.
const char* const SseHelp = QT_TRANSLATE_NOOP(
    "DistMem", "The total SSE shown here, and the minimum-error stop, add up each pattern's error right "
               "after that pattern's own learning step, while the weights still change during the epoch. "
               "The SSE of the final weights, which the exploring screen shows, can lie above it.");

} // namespace

DistMem::DistMem(QWidget* parent) : Form(DistMemDesign(), parent) {
    shell::SetAccessibleTexts(
        *this,
        {{"SweepsBox", QT_TRANSLATE_NOOP("DistMem", "Maximum number of epochs")},
         {"SweepsUpDown", QT_TRANSLATE_NOOP("DistMem", "Maximum number of epochs")},
         {"PrintSweepsBox", QT_TRANSLATE_NOOP("DistMem", "Epochs between printouts")},
         {"PrintSweepsUpDown", QT_TRANSLATE_NOOP("DistMem", "Epochs between printouts")},
         {"LRateBox", QT_TRANSLATE_NOOP("DistMem", "Learning rate")},
         {"LRateSlider", QT_TRANSLATE_NOOP("DistMem", "Learning rate slider")},
         {"MinErrorBox", QT_TRANSLATE_NOOP("DistMem", "Minimum error (SSE) to stop training"), SseHelp},
         {"MinErrorSlider", QT_TRANSLATE_NOOP("DistMem", "Minimum error slider")},
         {Member("Picture1", 0), QT_TRANSLATE_NOOP("DistMem", "Training file")},
         {Member("Picture1", 1), QT_TRANSLATE_NOOP("DistMem", "Epochs trained")},
         {Member("Picture1", 2), QT_TRANSLATE_NOOP("DistMem", "Total SSE"), SseHelp},
         {Member("Picture1", 3), QT_TRANSLATE_NOOP("DistMem", "Change in SSE")},
         {"EpochProgress", QT_TRANSLATE_NOOP("DistMem", "Training progress")}});
    optionHebb_ = get<QRadioButton>("OptionHebb");
    optionDelta_ = get<QRadioButton>("OptionDelta");
    check0_ = get<QCheckBox>(Member("Check1", 0));
    check1_ = get<QCheckBox>(Member("Check1", 1));
    // Shown on the pointer, for the student who wonders why the SSE here is not the report's.
    for (QWidget* w : {static_cast<QWidget*>(check1_), control("MinErrorLabel"), control("MinErrorBox")})
        w->setToolTip(QCoreApplication::translate("DistMem", SseHelp));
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
    startTraining_ = get<QPushButton>("StartTraining");
    for (int i = 0; i < 4; ++i)
        boxes_[i] = get<shell::StatusLine>(Member("Picture1", i));

    const TrainingSettings defaults;
    check0_->setChecked(defaults.useMaxEpochs);
    check1_->setChecked(defaults.useMinSSE);
    sweepsUpDown_->setRange(1, 50000);
    sweepsUpDown_->setIncrement(1);
    sweepsUpDown_->setValue(static_cast<int>(defaults.maxEpochs));
    printSweepsUpDown_->setRange(1, 10000);
    printSweepsUpDown_->setIncrement(1);
    printSweepsUpDown_->setValue(defaults.printInterval);
    lRateSlider_->setRange(0, 200);
    lRateSlider_->setSingleStep(1);
    lRateSlider_->setPageStep(5);
    minErrorSlider_->setRange(0, 100);
    minErrorSlider_->setSingleStep(1);
    minErrorSlider_->setPageStep(5);
    // A position is a hundredth, as SliderFromBox reads the box.
    shell::SetPositionsPerUnit(lRateSlider_, 100);
    shell::SetPositionsPerUnit(minErrorSlider_, 100);

    // The design writes its defaults with a point, which a comma-decimal locale would not read.
    lRateBox_->setText(BoxText(defaults.rate));
    minErrorBox_->setText(BoxText(*defaults.minSSE));

    auto& s = mnemra::State();
    if (s.NewNetwork == 1) RebuildNetwork();

    optionDelta_->setChecked(defaults.rule == Rule::Delta);
    optionHebb_->setChecked(defaults.rule == Rule::Hebb);
    s.LearningRule = RuleName(defaults.rule);

    SlidersFromBoxes();
    FollowMaximumCheck();
    epochProgress_->hide();

    connect(optionHebb_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OptionHebb_Click();
    });
    connect(optionDelta_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OptionDelta_Click();
    });
    connect(lRateSlider_, &QSlider::valueChanged, this, &DistMem::LRateSlider_Change);
    connect(minErrorSlider_, &QSlider::valueChanged, this, &DistMem::MinErrorSlider_Change);
    connect(check0_, &QCheckBox::toggled, this, &DistMem::FollowMaximumCheck);
    connect(startTraining_, &QPushButton::clicked, this, &DistMem::StartTraining_Click);
    // The settings are there to be trained with: Enter in a box starts the run.
    setDefaultButton(startTraining_);
    connect(continue_, &QPushButton::clicked, this, &DistMem::Continue_Click);
    connect(testRecall_, &QPushButton::clicked, this, &DistMem::TestRecall_Click);
    connect(get<QPushButton>("Command2"), &QPushButton::clicked, this, &DistMem::Command2_Click);
    connect(stopTraining_, &QPushButton::clicked, this, &DistMem::StopTraining_Click);

    driver_ = new RunDriver(*this, this);
    guard_ = new RunInputGuard(this, {stopTraining_, get<QPushButton>("Command2")},
                               [this] { driver_->RequestStop(); });
    // A run waits between slices while work on another thread reads the memory (a report).
    driver_->SetHold(MemoryHeld);
    connect(&shell::TrainingProgress::instance(), &shell::TrainingProgress::memoryReleased, driver_,
            &RunDriver::Resume);

    centreWhenEnlarged();
    LoadTimeStep();
}

DistMem::~DistMem() {
    // Taken away in the middle of a run (deleted outright): the run ends with the screen.
    if (running_) {
        driver_->Abandon();
        guard_->Release();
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
    if (MemoryHeld()) return;
    // Refused before asking: an overcommitting system may grant what the machine lacks.
    if (!mnemra::NetworkFitsInPhysicalMemory(mnemra::State())) return ShowOutOfMemoryReport();
    try {
        mnemra::State().RebuildNetwork();
        // The weights are zero now, while the history still tells of the run before.
        shell::TrainingProgress::instance().announceNetworkReset();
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
    // Back from "Train On Another File, Keeping The Weights": the lines are the earlier run's,
    // the patterns already the new file's.
    else if (box(0)->isVisible() && !box(0)->text().isEmpty())
        NameTheTrainingFile();
    LoadTimeStep();
}

void DistMem::SetSettingsEnabled(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             check0_, check1_, optionHebb_, optionDelta_, printSweepsBox_, printSweepsUpDown_, sweepsBox_,
             sweepsUpDown_, lRateBox_, lRateSlider_, minErrorBox_, minErrorSlider_})
        w->setEnabled(enabled);
    FollowMaximumCheck();
}

// The minimum-error box stays usable with its check box clear: its number is taken in any case
// and colours the final SSE line. The maximum's number is never used while its rule is off.
void DistMem::FollowMaximumCheck() {
    const bool usable = check0_->isEnabled() && check0_->isChecked();
    sweepsBox_->setEnabled(usable);
    sweepsUpDown_->setEnabled(usable);
}

void DistMem::OptionHebb_Click() {
    mnemra::State().LearningRule = RuleName(Rule::Hebb);
}
void DistMem::OptionDelta_Click() {
    mnemra::State().LearningRule = RuleName(Rule::Delta);
}

void DistMem::LRateSlider_Change(int position) {
    lRateBox_->setText(shell::GeneralNumber(position / 100.0));
}
void DistMem::MinErrorSlider_Change(int position) {
    minErrorBox_->setText(shell::GeneralNumber(position / 100.0));
}

void DistMem::StartTraining_Click() {
    if (running_ || MemoryHeld()) return;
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
    if (running_ || MemoryHeld()) return;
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
        driver_->RequestStop();
        return;
    }
    shell::Screens::instance().unloadAll();
}

void DistMem::StopTraining_Click() {
    if (running_) driver_->RequestStop();
}

SettingsEntry DistMem::EntryFromControls() const {
    SettingsEntry entry;
    entry.rule = optionHebb_->isChecked() ? Rule::Hebb : Rule::Delta;
    entry.useMaxEpochs = check0_->isChecked();
    entry.useMinSSE = check1_->isChecked();
    entry.maxEpochs = BoxReadingFromText(sweepsBox_->text());
    entry.minSSE = BoxReadingFromText(minErrorBox_->text());
    entry.rate = BoxReadingFromText(lRateBox_->text());
    entry.printInterval = BoxReadingFromText(printSweepsBox_->text());
    return entry;
}

void DistMem::WriteBack(const SettingsWarning& warning) {
    switch (warning.setting) {
    case SettingsWarning::Setting::MaxEpochs:
        sweepsBox_->setText(shell::PlainInteger(static_cast<long long>(warning.safeValue)));
        break;
    case SettingsWarning::Setting::StopRules:
        check0_->setChecked(true);
        check1_->setChecked(true);
        break;
    case SettingsWarning::Setting::Rate:
        lRateBox_->setText(BoxText(warning.safeValue));
        break;
    }
}

std::int16_t DistMem::CheckSettings() {
    auto& s = mnemra::State();
    try {
        const SettingsEntry entry = EntryFromControls();
        const SettingsVerdict verdict = CheckTrainingSettings(entry, EpochsSoFar(s));
        if (const auto* accepted = std::get_if<TrainingSettings>(&verdict)) {
            ApplyTrainingSettings(*accepted, s);
            SetSettingsEnabled(false);
            for (QPushButton* b : {testRecall_, continue_}) {
                b->setEnabled(false);
                b->hide();
            }
            return 1;
        }
        ApplyRefusal(entry, verdict, s);
        if (const auto* refused = std::get_if<SettingsRefused>(&verdict)) {
            const SettingsWarning warning = Worded(*refused);
            Warn(warning);
            WriteBack(warning);
        } else {
            ShowErrorReport(std::get<mnemra::RunFailure>(verdict));
        }
    } catch (const mnemra::RunFailure& failure) {
        ShowErrorReport(failure);
    } catch (const std::bad_alloc&) {
        ShowOutOfMemoryReport();
    }
    return 0;
}

void DistMem::BeginRunMode() {
    running_ = true;
    exitAfterRun_ = false;
    stopTraining_->setEnabled(true);
    stopTraining_->show();
    stopTraining_->raise();
    // Like the settings, shown unusable while the run goes on.
    startTraining_->setEnabled(false);
    guard_->Engage();
    printoutUnannounced_ = false;
    unwritten_.reset();
    shell::TrainingProgress::instance().announceStarted();
}

void DistMem::EndRunMode() {
    driver_->Abandon();
    SyncProgress();
    guard_->Release();
    running_ = false;
    stopTraining_->hide();
    startTraining_->setEnabled(true);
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
    run_ = nullptr;
    for (auto* b : boxes_)
        b->show();
    if (const auto epochs = EpochsBeforeMaximum(s)) {
        epochProgress_->setMinimum(0);
        epochProgress_->setMaximum(*epochs);
        epochProgress_->setValue(0);
        epochProgress_->show();
    }
    // Every run names the file whose patterns it trains: a continued run may train another
    // file's patterns on the same weights ("Train On Another File, Keeping The Weights").
    NameTheTrainingFile();
    // The epochs run in slices from the event loop, which draws the lines between them. A run
    // that fails before its first epoch is reported before Start returns.
    QPointer<DistMem> self(this);
    driver_->Start(s);
    if (self && driver_->UnderWay()) run_ = driver_->Run();
}

void DistMem::NameTheTrainingFile() {
    //: begins the status line of 228 pixels that names the training file; keep it short
    const QString line = QCoreApplication::translate("DistMem", "Training: ") +
                         shell::NameFromBytes(QByteArray::fromStdString(mnemra::State().TrainingFileName));
    if (box(0)->text() == line) return;
    box(0)->Cls();
    box(0)->Print(line);
}

void DistMem::SliceStarting() {
    sliceLocale_ = QLocale();
    // The lines changing every epoch are drawn once per slice, by the event loop, rather than
    // at each change.
    SetLinesUpdating(false);
}

void DistMem::Printout(const TrainingRun& run) {
    unwritten_ = PrintedEpoch{run.Epoch(), run.TotalSSE(), run.ChangeShown(), run.Change()};
    // The file trained before, while it is forgotten: a point at every history point.
    training::ForgettingLine::instance().Measure(mnemra::State());
}

void DistMem::WriteUnwrittenPrintout() {
    if (!unwritten_) return;
    const PrintedEpoch printed = *unwritten_;
    unwritten_.reset();
    WritePrintout(printed, sliceLocale_);
}

void DistMem::SliceEnded(const TrainingRun&) {
    WriteUnwrittenPrintout();
    SyncProgress();
    SetLinesUpdating(true);
    // Views that follow the run draw in the same frame as the status lines.
    if (printoutUnannounced_) {
        printoutUnannounced_ = false;
        shell::TrainingProgress::instance().announceAdvanced();
    }
}

void DistMem::Finished(const TrainingRun&) {
    // The last epoch need not have been a printout: the line ends where the run ended.
    training::ForgettingLine::instance().Measure(mnemra::State());
    FinishRun();
}

void DistMem::Failed(const mnemra::RunFailure& failure) {
    WriteUnwrittenPrintout();
    FailRun(failure);
}

void DistMem::WritePrintout(const PrintedEpoch& printed, const QLocale& locale) {
    for (int i = 1; i <= 3; ++i) {
        box(i)->setAutoRedraw(false);
        box(i)->Cls();
    }
    // The lines are the epoch's own; their texts are made when painted or read.
    box(1)->PrintDeferred([epoch = printed.epoch, locale] {
        //: begins the status line of 228 pixels that counts the epochs; keep it short
        return QCoreApplication::translate("DistMem", "Epochs: ") + shell::PlainInteger(epoch, locale);
    });
    box(2)->PrintDeferred([total = printed.total, locale, line = box(2)] {
        //: begins the status line of 228 pixels that shows the total SSE; the number is fitted into what is
        //: left
        return line->FittedLine(QCoreApplication::translate("DistMem", "Total SSE: "), total,
                                shell::StandardNumber, locale);
    });
    if (printed.changeShown) {
        const double change = printed.change;
        box(3)->setBackColor(change < 0 ? Red : Green);
        box(3)->PrintDeferred([change, locale, line = box(3)] {
            //: begins the status line of 228 pixels that shows the change in SSE; the number is fitted into
            //: what is left
            return line->FittedLine(QCoreApplication::translate("DistMem", "Change in SSE: "), change,
                                    shell::ScientificNumber, locale);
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
    //: begins the status line of 228 pixels that counts the epochs; keep it short
    box(1)->Print(QCoreApplication::translate("DistMem", "Epochs: ") +
                  shell::PlainInteger(s.EpochCount, locale));
    box(2)->setBackColor(s.TotalSSE < s.MinSSE ? Green : Red);
    box(3)->setBackColor(box(3)->palette().color(QPalette::Button));
    //: begins the status line of 228 pixels that shows the total SSE; the number is fitted into what is left
    box(2)->Print(box(2)->FittedLine(QCoreApplication::translate("DistMem", "Total SSE: "), s.TotalSSE,
                                     shell::StandardNumber, locale));
    if (run_->ChangeShown())
        //: begins the status line of 228 pixels that shows the change in SSE; the number is fitted into what
        //: is left
        box(3)->Print(box(3)->FittedLine(QCoreApplication::translate("DistMem", "Change in SSE: "),
                                         run_->Change(), shell::ScientificNumber, locale));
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
    if (report.number == mnemra::RunFailure::Overflow)
        shell::TrainingProgress::instance().announceDiverged(mnemra::State().EpochCount);
    EndRunMode();
    // The report is a modal box with an event loop of its own, in which the program may take
    // this screen away (the window system's close); the one guard that remains is for that.
    QPointer<DistMem> self(this);
    ShowErrorReport(report);
    if (!self) return;
    SetSettingsEnabled(true);
    if (exitAfterRun_) shell::Screens::instance().unloadAll();
}

void DistMem::closeEvent(QCloseEvent* event) {
    if (running_) {
        // Closing mid-run ends the program once the epoch under way is done.
        event->ignore();
        exitAfterRun_ = true;
        driver_->RequestStop();
        return;
    }
    shell::Screens& screens = shell::Screens::instance();
    // With the menu or an examination screen still open, the window goes but the screen stays as
    // it stands: "Keep Current Weights And Continue Training" brings back its settings, its lines
    // and Continue Training, which a freshly loaded screen would have lost.
    if (screens.find(designName()) == this && !screens.othersShown(designName()).isEmpty()) {
        event->ignore();
        screens.putAway(designName());
        return;
    }
    // The last window: closing it ends the program, so the student is asked first. Exit ends it
    // at once, as designed; the close box is the one a student may press without meaning to.
    if (screens.find(designName()) == this &&
        shell::MsgBox(QCoreApplication::translate(
                          "DistMem", "Closing this window ends the program; nothing of this session is "
                                     "kept. End the program?"),
                      shell::Icon::Question, shell::Buttons::YesNo, QString(),
                      shell::Answer::No) != shell::Answer::Yes) {
        event->ignore();
        return;
    }
    Form::closeEvent(event);
}

void DistMem::hideEvent(QHideEvent* event) {
    // Hidden by the program (unloaded) rather than minimised by the student: stop.
    if (running_ && !event->spontaneous()) driver_->RequestStop();
    Form::hideEvent(event);
}

} // namespace training
