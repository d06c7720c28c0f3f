// One training run, without any screen: the epoch loop, both stop rules, the printout cadence,
// the change in SSE and the SSE history. The training screen steps it a slice at a time and
// draws what it reports; the batch mode runs it to the end. It works on the network state as
// the settings check left it (LearningRule, LearningRate, UseMaxEpochs, MaxEpochs, UseMinSSE,
// MinSSE, PrintInterval, NewNetwork) and writes EpochCount, TotalSSE, the SSE history and,
// through the memory computations, the units and the weights.
#pragma once

#include "failure.h"
#include "memory.h"
#include "network_state.h"

#include <cstdint>
#include <optional>

namespace training {

class TrainingRun {
public:
    // The start of a run: a new network (NewNetwork = 1) counts its epochs from 0 again and
    // starts its history with the error of the untrained memory at epoch 0. A failure there
    // ends the run before its first epoch.
    // The update is how each epoch changes the weights: pattern by pattern, as the designed
    // training screen always trains, or once per epoch from every pattern's change (batch mode's
    // --update epoch, the experiments' setting).
    explicit TrainingRun(mnemra::PublicStuff& state, mnemra::UpdateKind update = mnemra::UpdateKind::Pattern);

    // One epoch: every pattern once, the change, a printout when one is due, the stop rules.
    // Does nothing once the run has ended. A failure in the middle of the epoch ends the run
    // and leaves the state as far as the epoch had got.
    void Step();
    // Steps until the run ends. A run whose only stop rule is never met does not end.
    void RunToEnd();

    // Asks the run to end after the epoch under way; a run still makes at least one epoch.
    void RequestStop() { stopRequested_ = true; }

    // A stop rule met, a stop asked for after at least one epoch, or a failure.
    bool Finished() const { return stopRuleMet_ || failure_ || (stopRequested_ && epochsThisRun_ > 0); }
    bool StopRuleMet() const { return stopRuleMet_; }
    const std::optional<mnemra::RunFailure>& Failure() const { return failure_; }

    // What the last epoch left for the screen.
    std::int32_t Epoch() const { return state_.EpochCount; }
    double TotalSSE() const { return state_.TotalSSE; }
    // PreviousSSE minus TotalSSE: positive when the error fell.
    double Change() const { return change_; }
    // The change is shown for every epoch but the first of the whole training.
    bool ChangeShown() const { return state_.EpochCount != 1; }
    // The last epoch made a printout (and stored a history point while there was room).
    bool PrintoutDue() const { return printoutDue_; }
    // Epochs made by this run: the progress bar's value.
    std::int32_t EpochsThisRun() const { return epochsThisRun_; }

private:
    void Epoch_();

    mnemra::PublicStuff& state_;
    mnemra::UpdateKind update_;
    std::int32_t epochsSincePrint_ = 0;
    std::int32_t epochsThisRun_ = 0;
    double previousSSE_ = 0;
    double change_ = 0;
    bool printoutDue_ = false;
    bool stopRuleMet_ = false;
    bool stopRequested_ = false;
    std::optional<mnemra::RunFailure> failure_;
};

} // namespace training
