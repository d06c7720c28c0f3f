#include "settings_refusal.h"

#include "number_formats.h"

#include <cstdlib>

// Marks a text for Qt's lupdate, which collects the program's texts from every source file and
// this one too; the engine needs nothing of Qt, so here the mark is the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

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

} // namespace training
