// The three refusals of the settings check, shared by the training screen, the batch mode and
// any other front end, so that all refuse the same settings for the same reason. Standard C++:
// a refusal is a value, its kind with its numbers, and each front end words it in one place
// (training/settings_check.h for the program). Each is tested in this order; the first that
// applies is the one reported.
#pragma once

#include <optional>

namespace training {

// The rate the training screen starts with, and the one a negative rate is mended to.
inline constexpr double DefaultLearningRate = 0.1;

// A refusal the student can mend, and the safe value that mends it, so that the next press is
// accepted.
struct SettingsRefused {
    enum class Kind {
        MaxEpochs, // the maximum number of epochs is not above zero, or rounds to no epoch at all
        StopRules, // neither stop rule is on: both are switched on
        Rate,      // the learning rate is negative
    };
    Kind kind;
    double given = 0;     // the number refused (MaxEpochs, Rate)
    double safeValue = 0; // MaxEpochs: the epochs written into the box (1); Rate: the rate (0.1)
};

// A maximum number of epochs that is not above zero, or that rounds to no epoch at all (it
// could never be reached), while the maximum-epochs rule is on.
std::optional<SettingsRefused> MaxEpochsRefusal(bool useMaxEpochs, double sweeps);
// Neither stop rule on.
std::optional<SettingsRefused> StoppingMethodRefusal(bool useMaxEpochs, bool useMinSSE);
// A negative learning rate; zero is accepted.
std::optional<SettingsRefused> LearningRateRefusal(double rate);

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

} // namespace training
