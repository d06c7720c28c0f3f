// One epoch, fused: taken for every epoch of the training run that the blocked path
// (memory_blocked.cpp) does not take. The sweep that learns pattern p also gives the response to
// p after the step and, for the Delta rule, the response to p + 1 before its step, from the same
// weights, in the reference order, so the bits are those of the plain sequence. The unit fields
// are written once at the end. When a bound or a result says something could fail, the state is
// brought to exactly where the plain sequence would stand and the reference loops take over from
// that operation, so a failure stops at the same element.
#include "memory_fast.h"

#include "memory_reference.h"

namespace mnemra::fast {

namespace {

class FusedEpoch {
public:
    explicit FusedEpoch(const EpochTask& task)
        : t_(task), pr_(task.problem), c_(task.connections), in_(task.inputUnits), out_(task.outputUnits),
          nI_(task.nI), nO_(task.nO), P_(task.patterns), hebb_(task.hebb), k_(Sweeps()), sc_(TheScratch()) {
        sc_.Fit(nI_, nO_);
    }

    double Run() { return hebb_ ? RunHebb() : RunDelta(); }

private:
    enum class Stage { Learn, Response, SSE };

    const double* X(int p) const { return pr_.InputPatterns.Column(p); }
    const double* D(int p) const { return pr_.DesiredOutputs.Column(p); }
    double* W() { return TableData(c_); }
    std::size_t Stride() const { return TableStride(c_); }

    // The plain sequence from operation `stage` of pattern p to the end of the epoch.
    double CarefulRest(int p, Stage stage, double total) {
        double& sse = t_.totalSSE;
        sse = total;
        for (; p <= P_; ++p, stage = Stage::Learn) {
            if (stage == Stage::Learn) {
                if (hebb_)
                    reference::HebbLearning(pr_, c_, in_, out_, p, nI_, nO_);
                else
                    reference::DeltaLearning(pr_, c_, in_, out_, p, nI_, nO_);
            }
            if (stage != Stage::SSE) reference::ComputeResponse(pr_, c_, in_, out_, p, nI_, nO_);
            sse = reference::Checked(sse + reference::PatternSSE(out_, nO_));
        }
        return sse;
    }

    // The units as ComputeResponse(p) leaves them.
    void AfterResponse(int p, const double* net, const double* err) {
        WriteResponse(in_, out_, X(p), net, err, nI_, nO_);
    }

    // Adds a pattern's SSE; false (total unchanged) when it overflowed.
    bool AddSSE(const double* err, double& total) {
        const double sse = ScratchSSE(err, nO_);
        const double sum = total + sse;
        if (!std::isfinite(sum)) return false; // the partial sums only grow, so sse overflowed or sum did
        total = sum;
        return true;
    }

    double RunHebb() {
        double total = 0.0;
        double maxW = k_.maxAbsWeight(W(), Stride(), nI_, nO_);
        double* t = sc_.t.data();
        int prev = -1; // scratch slot of the last response, -1 before the first
        for (int p = 1; p <= P_; ++p) {
            const double* d = D(p);
            for (int k = 1; k <= nO_; ++k)
                t[2 * k] = t[2 * k + 1] = d[k];
            double bound = 0.0;
            if (!PrepareLearning(k_, c_, X(p), t, pr_.LearningRate, nI_, nO_, maxW, bound, sc_)) {
                if (prev >= 0) AfterResponse(p - 1, sc_.net[prev].data(), sc_.err[prev].data());
                return CarefulRest(p, Stage::Learn, total);
            }
            const int cur = prev == 0 ? 1 : 0;
            double* net = sc_.net[cur].data();
            double* err = sc_.err[cur].data();
            k_.learn(W(), Stride(), nI_, nO_, sc_.ea.data(), t, X(p), net, nullptr, nullptr);
            maxW = maxW + bound;
            if (!Errors(d, net, err, nO_)) {
                // As HebbLearning(p) leaves them: NetInput and Error still from the last response.
                if (prev >= 0) AfterResponse(p - 1, sc_.net[prev].data(), sc_.err[prev].data());
                for (int i = 1; i <= nI_; ++i)
                    in_[i].Activity = X(p)[i];
                for (int k = 1; k <= nO_; ++k)
                    out_[k].Activity = d[k];
                return CarefulRest(p, Stage::Response, total);
            }
            if (!AddSSE(err, total)) {
                AfterResponse(p, net, err);
                return CarefulRest(p, Stage::SSE, total);
            }
            prev = cur;
        }
        AfterResponse(P_, sc_.net[prev].data(), sc_.err[prev].data());
        t_.totalSSE = total;
        return total;
    }

    double RunDelta() {
        double total = 0.0;
        // Slots: before[b] is the response to pattern p before its step, after[a] the one after.
        int b = 0;
        int a = 2;
        double maxW = k_.responseAndMax(W(), Stride(), nI_, nO_, X(1), sc_.net[b].data());
        if (!std::isfinite(maxW)) return CarefulRest(1, Stage::Learn, total);
        if (!Errors(D(1), sc_.net[b].data(), sc_.err[b].data(), nO_))
            return CarefulRest(1, Stage::Learn, total);
        for (int p = 1; p <= P_; ++p) {
            double* netBefore = sc_.net[b].data();
            double* errBefore = sc_.err[b].data();
            double bound = 0.0;
            if (!PrepareLearning(k_, c_, X(p), errBefore, pr_.LearningRate, nI_, nO_, maxW, bound, sc_)) {
                if (p > 1) AfterResponse(p - 1, sc_.net[a ^ 1].data(), sc_.err[a ^ 1].data());
                return CarefulRest(p, Stage::Learn, total);
            }
            const bool last = p == P_;
            double* net = sc_.net[a].data();
            double* err = sc_.err[a].data();
            double* netNext = sc_.net[b ^ 1].data();
            double* errNext = sc_.err[b ^ 1].data();
            k_.learn(W(), Stride(), nI_, nO_, sc_.ea.data(), errBefore, X(p), net, last ? nullptr : X(p + 1),
                     netNext);
            maxW = maxW + bound;
            if (!Errors(D(p), net, err, nO_)) {
                // As DeltaLearning(p) leaves them: the response before the step, Activity the error.
                AfterResponse(p, netBefore, errBefore);
                for (int k = 1; k <= nO_; ++k)
                    out_[k].Activity = errBefore[2 * k];
                return CarefulRest(p, Stage::Response, total);
            }
            if (!AddSSE(err, total)) {
                AfterResponse(p, net, err);
                return CarefulRest(p, Stage::SSE, total);
            }
            if (!last && !Errors(D(p + 1), netNext, errNext, nO_)) {
                AfterResponse(p, net, err);
                return CarefulRest(p + 1, Stage::Learn, total);
            }
            b ^= 1;
            a ^= 1;
        }
        AfterResponse(P_, sc_.net[a ^ 1].data(), sc_.err[a ^ 1].data());
        t_.totalSSE = total;
        return total;
    }

    const EpochTask& t_;
    const Problem& pr_;
    ConnectionTable& c_;
    UnitArray& in_;
    UnitArray& out_;
    int nI_, nO_, P_;
    bool hebb_;
    const Kernels& k_;
    Scratch& sc_;
};

} // namespace

// Which path an epoch takes: blocks for an epoch that cannot fail, unless it is tiny and its table
// fits in the cache; else the fused sweeps.
double TrainEpoch(const EpochTask& task) {
    if (BlockedEpochApplies(task)) return BlockedEpoch(task);
    return FusedEpoch(task).Run();
}

} // namespace mnemra::fast
