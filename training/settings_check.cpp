#include "settings_check.h"

#include "number_text.h"

#include <QCoreApplication>

#include <cstdlib>

namespace training {

SettingsWarning Worded(const SettingsRefused& refused) {
    switch (refused.kind) {
    case SettingsRefused::Kind::MaxEpochs:
        return {QT_TRANSLATE_NOOP("DistMem", "Maximum Epochs"),
                QT_TRANSLATE_NOOP("DistMem", "Maximum number of training epochs must be greater than zero."),
                refused.kind, refused.safeValue};
    case SettingsRefused::Kind::StopRules:
        return {
            QT_TRANSLATE_NOOP("DistMem", "No stopping method set"),
            QT_TRANSLATE_NOOP("DistMem", "At least one box for method of ending training must be checked."),
            refused.kind, refused.safeValue};
    case SettingsRefused::Kind::Rate:
        return {QT_TRANSLATE_NOOP("DistMem", "Learning Rate"),
                QT_TRANSLATE_NOOP("DistMem", "Learning rate cannot be negative"), refused.kind,
                refused.safeValue};
    }
    std::abort(); // a kind with no words is a mistake in the program
}

namespace {

std::optional<SettingsWarning> InWords(const std::optional<SettingsRefused>& refused) {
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
