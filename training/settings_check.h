// The three refusals of the settings check (settings_refusal.h) in the student's words, shared by
// the training screen and the batch mode so that both refuse the same settings with the same
// sentence. Each is tested in this order; the first that applies is the one reported.
#pragma once

#include "settings_refusal.h"
#include "training_settings.h"

#include <QString>

#include <optional>

namespace training {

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
