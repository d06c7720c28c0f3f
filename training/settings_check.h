// The three refusals of the settings check, shared by the training screen and the batch mode so
// that both refuse the same settings with the same sentence. Each is tested in this order; the
// first that applies is the one reported.
#pragma once

#include <optional>

namespace training {

struct SettingsWarning {
    const char* title;    // the message box's title: the setting's name
    const char* sentence; // the one sentence the student reads
};

// A maximum number of epochs that is not above zero, or that rounds to no epoch at all (it
// could never be reached), while the maximum-epochs rule is on.
std::optional<SettingsWarning> MaxEpochsWarning(bool useMaxEpochs, double sweeps);
// Neither stop rule on.
std::optional<SettingsWarning> StoppingMethodWarning(bool useMaxEpochs, bool useMinSSE);
// A negative learning rate; zero is accepted.
std::optional<SettingsWarning> LearningRateWarning(double rate);

} // namespace training
