// The three refusals of the settings check (settings_refusal.h) in the student's words, shared by
// the training screen and the batch mode so that both refuse the same settings with the same
// sentence. Each is tested in this order; the first that applies is the one reported.
#pragma once

#include "settings_refusal.h"
#include "training_settings.h"

#include <QString>

#include <optional>

namespace training {

// A refusal the student can mend: the message box's title and sentence, and the safe value the
// screen writes back so that the next press is accepted.
struct SettingsWarning {
    using Setting = SettingsRefused::Kind;
    const char* title;    // the message box's title: the setting's name
    const char* sentence; // the one sentence the student reads
    Setting setting;      // where the safe value goes
    // MaxEpochs: the epochs written into the box (1); Rate: the rate written into the box and
    // the record (0.1). StopRules has no number: both stop rules are switched on.
    double safeValue = 0;
};

// A refusal in words: the one place they are chosen. The texts are the untranslated sources;
// translate them in the training screen's context (DistMem).
SettingsWarning Worded(const SettingsRefused& refused);

// A maximum number of epochs that is not above zero, or that rounds to no epoch at all (it
// could never be reached), while the maximum-epochs rule is on.
std::optional<SettingsWarning> MaxEpochsWarning(bool useMaxEpochs, double sweeps);
// Neither stop rule on.
std::optional<SettingsWarning> StoppingMethodWarning(bool useMaxEpochs, bool useMinSSE);
// A negative learning rate; zero is accepted.
std::optional<SettingsWarning> LearningRateWarning(double rate);

// What a settings box holds, read in the student's locale as the screen's boxes are read
// (shell::TextToNumber).
BoxReading BoxReadingFromText(const QString& text);

} // namespace training
