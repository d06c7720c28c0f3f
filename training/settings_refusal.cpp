#include "settings_refusal.h"

#include "number_formats.h"

namespace training {

std::optional<SettingsRefused> MaxEpochsRefusal(bool useMaxEpochs, double sweeps) {
    if (useMaxEpochs && (!(sweeps > 0) || text::RoundHalfEven(sweeps) < 1))
        return SettingsRefused{SettingsRefused::Kind::MaxEpochs, sweeps, 1};
    return std::nullopt;
}

std::optional<SettingsRefused> StoppingMethodRefusal(bool useMaxEpochs, bool useMinSSE) {
    if (!useMaxEpochs && !useMinSSE) return SettingsRefused{SettingsRefused::Kind::StopRules};
    return std::nullopt;
}

std::optional<SettingsRefused> LearningRateRefusal(double rate) {
    if (rate < 0) return SettingsRefused{SettingsRefused::Kind::Rate, rate, DefaultLearningRate};
    return std::nullopt;
}

} // namespace training
