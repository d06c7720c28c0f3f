// The training screen: the student chooses the learning rule, the rate, how training ends and
// how often progress is printed, then trains the memory and watches its error fall.
#pragma once

#include "form.h"
#include "run_driver.h"

#include <QLocale>

#include <cstdint>
#include <optional>

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;

namespace mnemra {
struct RunFailure;
}

namespace shell {
class StatusLine;
class UpDown;
} // namespace shell

namespace training {

class RunInputGuard;
struct SettingsEntry;
struct SettingsWarning;

class DistMem : public shell::Form, private RunDriver::Display {
    Q_OBJECT
public:
    // The load handler.
    explicit DistMem(QWidget* parent = nullptr);
    ~DistMem() override;

    // Button handlers, public so that the program and tests can press them.
    void StartTraining_Click();
    void Continue_Click();
    void TestRecall_Click();
    void Command2_Click();
    void StopTraining_Click();

    // True from the start of a run to its end-of-run display (or failure). A run goes on in
    // slices from the event loop after the button's handler has returned.
    bool runUnderWay() const { return running_; }

    // The settings check at the screen's edge: 1 accepted (settings copied, controls locked),
    // 0 refused (the warning shown, its safe value written back) or failed (the error report).
    std::int16_t CheckSettings();
    // Starts one training run with the settings CheckSettings accepted.
    void TrainNetwork();

protected:
    void Form_Activate() override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void OptionHebb_Click();
    void OptionDelta_Click();
    void LRateSlider_Change(int position);
    void MinErrorSlider_Change(int position);

    void RebuildNetwork();
    void SlidersFromBoxes();
    void SetSettingsEnabled(bool enabled);
    // The maximum's box and spin control answer only while the maximum is on.
    void FollowMaximumCheck();
    SettingsEntry EntryFromControls() const;
    void WriteBack(const SettingsWarning& warning);

    // What the run driver tells: epochs for at most one display frame, then back to the event
    // loop, which draws the lines and hears the stop button and Esc.
    void SliceStarting() override;
    void Printout(const TrainingRun& run) override;
    void SliceEnded(const TrainingRun& run) override;
    void Finished(const TrainingRun& run) override;
    void Failed(const mnemra::RunFailure& failure) override;

    // What a printout shows of its epoch.
    struct PrintedEpoch {
        std::int32_t epoch = 0;
        double total = 0.0;
        bool changeShown = false;
        double change = 0.0;
    };
    void WritePrintout(const PrintedEpoch& printed, const QLocale& locale);
    void WriteUnwrittenPrintout();
    void FinishRun();
    void FailRun(const mnemra::RunFailure& failure);
    void SyncProgress();
    void SetLinesUpdating(bool on);
    void BeginRunMode();
    void EndRunMode();

    shell::StatusLine* box(int index) const;
    // The first status line names the file whose patterns are loaded, unless it does already.
    void NameTheTrainingFile();

    QRadioButton* optionHebb_;
    QRadioButton* optionDelta_;
    QCheckBox* check0_;
    QCheckBox* check1_;
    QLineEdit* sweepsBox_;
    QLineEdit* printSweepsBox_;
    QLineEdit* lRateBox_;
    QLineEdit* minErrorBox_;
    shell::UpDown* sweepsUpDown_;
    shell::UpDown* printSweepsUpDown_;
    QSlider* lRateSlider_;
    QSlider* minErrorSlider_;
    QProgressBar* epochProgress_;
    QPushButton* continue_;
    QPushButton* testRecall_;
    QPushButton* stopTraining_;
    QPushButton* startTraining_;
    shell::StatusLine* boxes_[4];

    bool running_ = false;
    bool exitAfterRun_ = false;
    bool printoutUnannounced_ = false; // a printout since the last frame, not yet told to the views
    QLocale sliceLocale_;              // the regional settings, looked up once per slice
    // The slice's last printout, written to the lines when the slice ends or fails: nothing can
    // look at the lines within a slice, so a run that prints every epoch keeps four numbers an
    // epoch instead of writing three lines.
    std::optional<PrintedEpoch> unwritten_;
    RunDriver* driver_ = nullptr;
    const TrainingRun* run_ = nullptr; // the driver's run under way, or the last one
    RunInputGuard* guard_ = nullptr;
};

} // namespace training
