/*
 * Runs training one epoch per Step over the shared network record. Any RunFailure or allocation
 * failure is caught and stored, and that ends the run. The constructor restarts or continues the
 * epoch count and seeds the history. Epoch_ counts the epoch and lets TrainEpoch train. From the
 * total it returns, Epoch_ then derives the change, the printout and its history point, and the
 * stop flags.
 */
#include "training_run.h"

#include "memory.h"

#include <cmath>
#include <limits>
#include <new>

namespace training {

namespace {

[[noreturn]] void ThrowOverflow() {
    throw mnemra::RunFailure(mnemra::RunFailure::Overflow, "Overflow");
}

mnemra::RunFailure OutOfMemory() {
    return mnemra::RunFailure(mnemra::RunFailure::OutOfMemory, "Out of memory");
}

} // namespace

TrainingRun::TrainingRun(mnemra::PublicStuff& state, mnemra::UpdateKind update)
    : state_(state), update_(update) {
    auto& s = state_;
    if (s.NewNetwork == 1) s.EpochCount = 0;
    // A continued run measures its first change against where the earlier run ended.
    if (s.NewNetwork == 0 && s.EpochCount > 0) previousSSE_ = s.TotalSSE;
    try {
        // Only a run at epoch 0 gets a history point holding the untrained error; a continued run
        // keeps the history it has.
        if (s.EpochCount == 0) {
            s.SSEPointCount = 1;
            s.SSEHistory(1, 1) = 0;
            s.SSEHistory(1, 2) = mnemra::UntrainedSSE(s);
        }
    } catch (const mnemra::RunFailure& failure) {
        failure_ = failure;
    } catch (const std::bad_alloc&) {
        failure_ = OutOfMemory();
    }
}

void TrainingRun::Step() {
    if (Finished()) return;
    printoutDue_ = false;
    try {
        Epoch_();
    } catch (const mnemra::RunFailure& failure) {
        failure_ = failure;
    } catch (const std::bad_alloc&) {
        failure_ = OutOfMemory();
    }
}

void TrainingRun::RunToEnd() {
    while (!Finished())
        Step();
}

void TrainingRun::Epoch_() {
    auto& s = state_;
    // Checked before the increment, so the 32-bit count never wraps and a failure leaves
    // EpochCount as it was.
    if (s.EpochCount == std::numeric_limits<std::int32_t>::max()) ThrowOverflow();
    ++s.EpochCount;
    ++epochsSincePrint_;
    ++epochsThisRun_;

    const double total = mnemra::TrainEpoch(s, update_);

    // The first epoch of the whole training has no earlier total, so change_ keeps its previous
    // value.
    if (s.EpochCount != 1) {
        const double change = previousSSE_ - total;
        if (!std::isfinite(change)) ThrowOverflow();
        change_ = change;
    }
    previousSSE_ = total;

    // The counter starts at this run's start, not at epoch 0: a run continued from epoch 7 with
    // PrintInterval 10 prints at epochs 17, 27, and so on.
    if (epochsSincePrint_ == s.PrintInterval) {
        epochsSincePrint_ = 0;
        printoutDue_ = true;
        if (s.SSEPointCount < mnemra::MaxHistoryPoints) {
            ++s.SSEPointCount;
            s.SSEHistory(s.SSEPointCount, 1) = s.EpochCount;
            s.SSEHistory(s.SSEPointCount, 2) = s.TotalSSE;
        }
    }

    if (s.UseMaxEpochs == 1 && s.EpochCount == s.MaxEpochs) stopRuleMet_ = true;
    if (s.UseMinSSE == 1 && s.TotalSSE < s.MinSSE) stopRuleMet_ = true;
}

} // namespace training
