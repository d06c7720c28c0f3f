// The training settings as a value: the learning rule, the rate, the two ways a run ends and
// the printout interval. The defaults are the training screen's, and the batch mode's too; the
// one check refuses what the screen refuses, with the same warning and the same safe value, in
// the same order; the one apply copies accepted settings into the program's record.
#pragma once

#include "failure.h"
#include "network_state.h"
#include "settings_refusal.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace training {

enum class Rule { Hebb, Delta };

// The record's LearningRule text for a rule: "Hebb" or "Delta".
const char* RuleName(Rule rule);

// Accepted settings. The member initialisers are the screen's designed defaults: the Hebb rule
// at rate 0.10, at most 100 epochs, no minimum-error stop at 0.05, a printout every 10 epochs.
struct TrainingSettings {
    Rule rule = Rule::Hebb;
    double rate = DefaultLearningRate;
    bool useMaxEpochs = true;
    // The number in the maximum-epochs box, as typed: a continued run rounds it only once the
    // epochs already made are added, so it stays unrounded until the record takes it.
    double maxEpochs = 100;
    bool useMinSSE = false;
    // Nothing when the box is empty: the record keeps the threshold it has. Taken whether the
    // minimum-error stop is on or not, since the end of a run colours its SSE line by it.
    std::optional<double> minSSE = 0.05;
    std::int32_t printInterval = 10;
};

// What one settings box holds, read as a number.
struct BoxReading {
    std::optional<double> number; // nothing: the text is no number
    bool blank = false;           // nothing typed at all

    static BoxReading Of(double value) { return {value, false}; }
};

// The settings as entered, before the check.
struct SettingsEntry {
    Rule rule = Rule::Hebb;
    bool useMaxEpochs = true;
    BoxReading maxEpochs;
    bool useMinSSE = false;
    BoxReading minSSE;
    BoxReading rate;
    BoxReading printInterval;
};

// The entry that the defaults make: what the screen shows when it opens.
SettingsEntry DefaultEntry();

// Accepted settings, a refusal the student can mend (each front end words it: Worded in
// settings_check.h for the program), or the failure that the screen reports with its error report:
// a box whose text is no number (a type mismatch) or a number beyond what the record can hold
// (an overflow).
using SettingsVerdict = std::variant<TrainingSettings, SettingsRefused, mnemra::RunFailure>;

// The one settings check, in the screen's order: the maximum-epochs box is read whatever its
// check box says, then its refusal; no stop rule; the rate is read, then its refusal; the
// printout interval; the minimum error (an empty box is left alone); the maximum as the record
// will take it. epochsSoFar is what a continued run counts on from (EpochCount when NewNetwork
// is 0), and 0 for a new network.
SettingsVerdict CheckTrainingSettings(const SettingsEntry& entry, std::int32_t epochsSoFar);

// Copies accepted settings into the record: the rule, the rate, the printout interval, both
// stop flags, the minimum error unless its box was empty, and, while the maximum is on, the
// maximum: the box's number for a new network, that many more than EpochCount for a continued
// one (NewNetwork 0), rounded. The maximum left off leaves MaxEpochs as it was. Settings that
// CheckTrainingSettings accepted for this record always fit; others that do not throw
// RunFailure (Overflow).
void ApplyTrainingSettings(const TrainingSettings& settings, mnemra::PublicStuff& record);

// What the record takes from a check that did not accept: the two stop flags whatever the
// verdict, and the safe rate after the rate's warning. Nothing else of the entry is taken.
void ApplyRefusal(const SettingsEntry& entry, const SettingsVerdict& verdict, mnemra::PublicStuff& record);

// The epochs the next run makes before its maximum, by the record's settings: the progress
// bar's length. Nothing when the maximum is off.
std::optional<std::int32_t> EpochsBeforeMaximum(const mnemra::PublicStuff& record);

// The epochs a continued run counts on from: the record's EpochCount when NewNetwork is 0.
std::int32_t EpochsSoFar(const mnemra::PublicStuff& record);

} // namespace training
