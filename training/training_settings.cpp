/*
 * Reads the settings boxes into numbers, checks them in a fixed order and writes the result into
 * the record. NumberIn turns each box into a double or a failure. CheckTrainingSettings returns at
 * the first failure or refusal, so no later box is read. ApplyTrainingSettings and
 * EpochsBeforeMaximum both take the epoch offset from EpochsSoFar, and the check adds the caller's
 * epochsSoFar to the maximum in the same way.
 */
#include "training_settings.h"

#include "number_formats.h"

#include <algorithm>
#include <cmath>

namespace training {

namespace {

mnemra::RunFailure TypeMismatch() {
    return mnemra::RunFailure(mnemra::RunFailure::TypeMismatch, "Type mismatch");
}
mnemra::RunFailure Overflow() {
    return mnemra::RunFailure(mnemra::RunFailure::Overflow, "Overflow");
}

// A box's number, or the failure the screen reports for it: text that is no number is a type
// mismatch, never a zero; a number beyond the range of a double an overflow.
std::variant<double, mnemra::RunFailure> NumberIn(const BoxReading& box) {
    if (!box.number) return TypeMismatch();
    if (!std::isfinite(*box.number)) return Overflow();
    return *box.number;
}

} // namespace

const char* RuleName(Rule rule) {
    return rule == Rule::Hebb ? "Hebb" : "Delta";
}

SettingsEntry DefaultEntry() {
    const TrainingSettings d;
    SettingsEntry e;
    e.rule = d.rule;
    e.useMaxEpochs = d.useMaxEpochs;
    e.maxEpochs = BoxReading::Of(d.maxEpochs);
    e.useMinSSE = d.useMinSSE;
    // A default with no threshold shows as a blank box, which the check then leaves alone.
    e.minSSE = d.minSSE ? BoxReading::Of(*d.minSSE) : BoxReading{std::nullopt, true};
    e.rate = BoxReading::Of(d.rate);
    e.printInterval = BoxReading::Of(d.printInterval);
    return e;
}

SettingsVerdict CheckTrainingSettings(const SettingsEntry& entry, std::int32_t epochsSoFar) {
    TrainingSettings accepted;
    accepted.rule = entry.rule;
    accepted.useMaxEpochs = entry.useMaxEpochs;
    accepted.useMinSSE = entry.useMinSSE;

    const auto sweeps = NumberIn(entry.maxEpochs);
    // The box is read even when the maximum is off, so bad text in it fails the whole check either
    // way.
    if (const auto* failure = std::get_if<mnemra::RunFailure>(&sweeps)) return *failure;
    accepted.maxEpochs = std::get<double>(sweeps);
    if (const auto refused = MaxEpochsRefusal(entry.useMaxEpochs, accepted.maxEpochs)) return *refused;
    if (const auto refused = StoppingMethodRefusal(entry.useMaxEpochs, entry.useMinSSE)) return *refused;

    const auto rate = NumberIn(entry.rate);
    if (const auto* failure = std::get_if<mnemra::RunFailure>(&rate)) return *failure;
    accepted.rate = std::get<double>(rate);
    if (const auto refused = LearningRateRefusal(accepted.rate)) return *refused;

    const auto print = NumberIn(entry.printInterval);
    if (const auto* failure = std::get_if<mnemra::RunFailure>(&print)) return *failure;
    // When ToInt32 gives nothing for the interval, it is reported as an overflow.
    const auto printInterval = text::ToInt32(std::get<double>(print));
    if (!printInterval) return Overflow();
    accepted.printInterval = *printInterval;

    // Cleared because the defaults carry 0.05; a blank box must give nothing, not the default.
    accepted.minSSE.reset();
    if (!entry.minSSE.blank) {
        const auto minSSE = NumberIn(entry.minSSE);
        if (const auto* failure = std::get_if<mnemra::RunFailure>(&minSSE)) return *failure;
        accepted.minSSE = std::get<double>(minSSE);
    }

    // The record's maximum is a 32-bit count, the epochs already made included.
    if (entry.useMaxEpochs && !text::ToInt32(accepted.maxEpochs + epochsSoFar)) return Overflow();
    return accepted;
}

void ApplyTrainingSettings(const TrainingSettings& settings, mnemra::PublicStuff& record) {
    std::optional<std::int32_t> maximum;
    if (settings.useMaxEpochs) {
        // Continued at EpochCount 40 with a box of 100, MaxEpochs becomes 140; for a new network
        // it becomes 100.
        maximum = text::ToInt32(settings.maxEpochs + EpochsSoFar(record));
        if (!maximum) throw Overflow(); // before anything is written: all or nothing
    }
    record.LearningRule = RuleName(settings.rule);
    record.UseMaxEpochs = settings.useMaxEpochs ? 1 : 0;
    record.UseMinSSE = settings.useMinSSE ? 1 : 0;
    record.LearningRate = settings.rate;
    record.PrintInterval = settings.printInterval;
    if (settings.minSSE) record.MinSSE = *settings.minSSE;
    if (maximum) record.MaxEpochs = *maximum;
}

void ApplyRefusal(const SettingsEntry& entry, const SettingsVerdict& verdict, mnemra::PublicStuff& record) {
    record.UseMaxEpochs = entry.useMaxEpochs ? 1 : 0;
    record.UseMinSSE = entry.useMinSSE ? 1 : 0;
    // Only a rate refusal carries a value for the record; any other verdict, a failure included,
    // changes only the two flags.
    if (const auto* refused = std::get_if<SettingsRefused>(&verdict))
        if (refused->kind == SettingsRefused::Kind::Rate) record.LearningRate = refused->safeValue;
}

std::optional<std::int32_t> EpochsBeforeMaximum(const mnemra::PublicStuff& record) {
    // Only a flag of exactly 1 counts as on. The difference is taken in 64 bits and clamped at 0:
    // MaxEpochs 140 after 40 continued epochs gives 100, and MaxEpochs 100 after 140 gives 0.
    if (record.UseMaxEpochs != 1) return std::nullopt;
    // A new network counts from 0 again; a maximum already passed leaves nothing to make.
    return static_cast<std::int32_t>(
        std::max<std::int64_t>(0, std::int64_t(record.MaxEpochs) - EpochsSoFar(record)));
}

std::int32_t EpochsSoFar(const mnemra::PublicStuff& record) {
    // Any NewNetwork other than 0 counts as new here, while TrainingRun resets EpochCount only
    // when it is exactly 1.
    return record.NewNetwork == 0 ? record.EpochCount : 0;
}

} // namespace training
