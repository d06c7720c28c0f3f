#include "settings_check.h"

#include "number_text.h"
#include "training_settings.h"

#include <QCoreApplication>

namespace training {

std::optional<SettingsWarning> MaxEpochsWarning(bool useMaxEpochs, double sweeps) {
    if (useMaxEpochs && (!(sweeps > 0) || shell::RoundHalfEven(sweeps) < 1))
        return SettingsWarning{
            QT_TRANSLATE_NOOP("DistMem", "Maximum Epochs"),
            QT_TRANSLATE_NOOP("DistMem", "Maximum number of training epochs must be greater than zero."),
            SettingsWarning::Setting::MaxEpochs, 1};
    return std::nullopt;
}

std::optional<SettingsWarning> StoppingMethodWarning(bool useMaxEpochs, bool useMinSSE) {
    if (!useMaxEpochs && !useMinSSE)
        return SettingsWarning{
            QT_TRANSLATE_NOOP("DistMem", "No stopping method set"),
            QT_TRANSLATE_NOOP("DistMem", "At least one box for method of ending training must be checked."),
            SettingsWarning::Setting::StopRules};
    return std::nullopt;
}

std::optional<SettingsWarning> LearningRateWarning(double rate) {
    if (rate < 0)
        return SettingsWarning{QT_TRANSLATE_NOOP("DistMem", "Learning Rate"),
                               QT_TRANSLATE_NOOP("DistMem", "Learning rate cannot be negative"),
                               SettingsWarning::Setting::Rate,
                               // the rate the screen starts with
                               TrainingSettings{}.rate};
    return std::nullopt;
}

} // namespace training
