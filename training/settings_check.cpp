/*
 * Turns the refusals of the three settings checks into worded warnings, and reads a box's text as
 * a number with a flag for an empty box.
 */
#include "settings_check.h"

#include "number_text.h"

#include <QCoreApplication>

namespace training {

namespace {

std::optional<SettingsWarning> InWords(const std::optional<SettingsRefused>& refused) {
    // No refusal, no warning: accepted settings pass through as nothing.
    if (!refused) return std::nullopt;
    return Worded(*refused);
}

} // namespace

std::optional<SettingsWarning> MaxEpochsWarning(bool useMaxEpochs, double sweeps) {
    return InWords(MaxEpochsRefusal(useMaxEpochs, sweeps));
}

std::optional<SettingsWarning> StoppingMethodWarning(bool useMaxEpochs, bool useMinSSE) {
    return InWords(StoppingMethodRefusal(useMaxEpochs, useMinSSE));
}

std::optional<SettingsWarning> LearningRateWarning(double rate) {
    return InWords(LearningRateRefusal(rate));
}

BoxReading BoxReadingFromText(const QString& text) {
    return {shell::TextToNumber(text), text.isEmpty()};
}

} // namespace training
