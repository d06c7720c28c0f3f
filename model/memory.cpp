#include "memory.h"

#include "failure.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <vector>

// The sweeps, compiled once per kernel set. On x86-64 there are two: one for any x86-64 and one
// for processors with AVX2, chosen at run time. Every other processor gets the same sweeps once,
// in the portable vector extensions. No fused multiply-add is ever formed (fp contraction is off
// for the whole build) and no sum is reassociated, so every set gives the same bits.
// The 256-bit vector helpers are all internal and inlined, so the ABI note on passing them
// without AVX concerns no interface.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
namespace mnemra::generic_kernels {
#include "memory_kernels.inc"
}
#if defined(__x86_64__)
#define MNEMRA_AVX2_KERNELS 1
#pragma GCC push_options
#pragma GCC target("avx2")
namespace mnemra::avx2_kernels {
#include "memory_kernels.inc"
}
#pragma GCC pop_options
#endif
#pragma GCC diagnostic pop

namespace mnemra {

namespace {

static_assert(sizeof(ConnectionRecord) == 2 * sizeof(double),
              "the sweeps read the table as pairs of doubles");

struct Kernels {
    decltype(&generic_kernels::ResponseSweep) response;
    decltype(&generic_kernels::ResponseAndMax) responseAndMax;
    decltype(&generic_kernels::MaxAbsWeight) maxAbsWeight;
    decltype(&generic_kernels::LearnSweep) learn;
};

constexpr Kernels GenericKernels{generic_kernels::ResponseSweep, generic_kernels::ResponseAndMax,
                                 generic_kernels::MaxAbsWeight, generic_kernels::LearnSweep};

bool& GenericForced() {
    static bool forced = false;
    return forced;
}

#if defined(MNEMRA_AVX2_KERNELS)
constexpr Kernels Avx2Kernels{avx2_kernels::ResponseSweep, avx2_kernels::ResponseAndMax,
                              avx2_kernels::MaxAbsWeight, avx2_kernels::LearnSweep};

const Kernels& Sweeps() {
    static const bool avx2 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return avx2 && !GenericForced() ? Avx2Kernels : GenericKernels;
}
#else
const Kernels& Sweeps() {
    return GenericKernels;
}
#endif

[[noreturn]] void Overflow() {
    throw RunFailure(RunFailure::Overflow, "Overflow");
}
[[noreturn]] void OutOfRange() {
    throw RunFailure(RunFailure::SubscriptOutOfRange, "Subscript out of range");
}

inline double Checked(double v) {
    if (!std::isfinite(v)) Overflow();
    return v;
}

// What one operation works on: the tables and the rate come from a state record, the memory
// from the arguments.
struct Problem {
    const Table2D<double>& x;
    const Table2D<double>& d;
    double eta;
};

Problem FromState(const PublicStuff& s) {
    return Problem{s.InputPatterns, s.DesiredOutputs, s.LearningRate};
}

// Refuses what would read or write outside the tables (a wrong count or pattern number)
// instead of touching memory that is not there.
void Validate(const ConnectionTable& c, const UnitArray& in, const UnitArray& out, const Problem& pr, int p,
              int nI, int nO) {
    if (nI < 0 || nO < 0) OutOfRange();
    if (static_cast<int>(in.size()) <= nI || static_cast<int>(out.size()) <= nO) OutOfRange();
    if (nI > 0 && (c.Upper2() < nI || c.Upper1() < nO)) OutOfRange();
    if (nI > 0 && (p < 1 || p > pr.x.Upper2() || pr.x.Upper1() < nI)) OutOfRange();
    if (nO > 0 && (p < 1 || p > pr.d.Upper2() || pr.d.Upper1() < nO)) OutOfRange();
}

// ---- The plain loops, with every operation tested: the path taken whenever a result could
// ---- leave the double range. It stops at exactly the element that fails.

void CarefulResponse(ConnectionTable& c, UnitArray& in, UnitArray& out, const double* x, const double* d,
                     int nI, int nO) {
    for (int i = 1; i <= nI; ++i)
        in[i].Activity = x[i];
    for (int k = 1; k <= nO; ++k)
        out[k].NetInput = 0.0;
    for (int i = 1; i <= nI; ++i)
        for (int k = 1; k <= nO; ++k) {
            const double product = Checked(c(k, i).Weight * in[i].Activity);
            out[k].NetInput = Checked(product + out[k].NetInput);
        }
    for (int k = 1; k <= nO; ++k) {
        out[k].Activity = out[k].NetInput;
        out[k].Error = Checked(d[k] - out[k].Activity);
    }
}

void CarefulChanges(ConnectionTable& c, const UnitArray& in, const UnitArray& out, double eta, int nI,
                    int nO) {
    for (int i = 1; i <= nI; ++i)
        for (int k = 1; k <= nO; ++k) {
            const double scaled = Checked(eta * in[i].Activity);
            c(k, i).WeightChange = Checked(scaled * out[k].Activity);
        }
    for (int i = 1; i <= nI; ++i)
        for (int k = 1; k <= nO; ++k)
            c(k, i).Weight = Checked(c(k, i).Weight + c(k, i).WeightChange);
}

void CarefulHebb(ConnectionTable& c, UnitArray& in, UnitArray& out, const double* x, const double* d,
                 double eta, int nI, int nO) {
    for (int i = 1; i <= nI; ++i)
        in[i].Activity = x[i];
    for (int k = 1; k <= nO; ++k)
        out[k].Activity = d[k];
    CarefulChanges(c, in, out, eta, nI, nO);
}

void CarefulDelta(ConnectionTable& c, UnitArray& in, UnitArray& out, const double* x, const double* d,
                  double eta, int nI, int nO) {
    CarefulResponse(c, in, out, x, d, nI, nO);
    for (int k = 1; k <= nO; ++k)
        out[k].Activity = out[k].Error;
    CarefulChanges(c, in, out, eta, nI, nO);
}

double CarefulSSE(const UnitArray& units, int n) {
    double sum = 0.0;
    for (int j = 1; j <= n; ++j)
        sum = Checked(sum + Checked(units[j].Error * units[j].Error));
    return sum;
}

// ---- The fast path: the sweeps of memory_kernels.inc on scratch arrays, with cheap bounds
// ---- deciding beforehand that no stored value can leave the double range.

struct Scratch {
    std::vector<double> ea;     // eta * x(i, p)
    std::vector<double> t;      // teaching signal, both lanes
    std::vector<double> net[4]; // net inputs, Weight lane
    std::vector<double> err[4]; // errors, both lanes
    std::vector<double> eaAll;  // eta * x(i, p) of every pattern (blocked epochs)
    std::vector<double> errAll; // the errors of every pattern after its step (blocked epochs)

    // Grows only: the arrays are allocated once for the largest network seen.
    void Fit(int nI, int nO) {
        const std::size_t units = 2 * (static_cast<std::size_t>(nO) + 1);
        if (ea.size() < static_cast<std::size_t>(nI) + 1) ea.resize(static_cast<std::size_t>(nI) + 1);
        if (t.size() < units) t.resize(units);
        for (auto& v : net)
            if (v.size() < units) v.resize(units);
        for (auto& v : err)
            if (v.size() < units) v.resize(units);
    }
    void FitEpoch(int patterns, int nI, int nO) {
        const std::size_t p = static_cast<std::size_t>(patterns) + 1;
        if (eaAll.size() < p * (static_cast<std::size_t>(nI) + 1))
            eaAll.resize(p * (static_cast<std::size_t>(nI) + 1));
        if (errAll.size() < p * (static_cast<std::size_t>(nO) + 1))
            errAll.resize(p * (static_cast<std::size_t>(nO) + 1));
    }
};

Scratch& TheScratch() {
    thread_local Scratch scratch;
    return scratch;
}

double* TableData(ConnectionTable& c) {
    return reinterpret_cast<double*>(c.Column(0));
}
std::size_t TableStride(const ConnectionTable& c) {
    return 2 * c.Stride();
}

// e = d - net for every output unit, both lanes; false when one of them is not finite.
bool Errors(const double* d, const double* net, double* err, int nO) {
    bool finite = true;
    for (int k = 1; k <= nO; ++k) {
        const double e = d[k] - net[2 * k];
        err[2 * k] = e;
        err[2 * k + 1] = e;
        finite &= std::isfinite(e);
    }
    return finite;
}

// PatternSSE on a scratch error array, in the same order; not finite when it overflowed.
double ScratchSSE(const double* err, int nO) {
    double sum = 0.0;
    for (int k = 1; k <= nO; ++k)
        sum = sum + err[2 * k] * err[2 * k];
    return sum;
}

void WriteResponse(UnitArray& in, UnitArray& out, const double* x, const double* net, const double* err,
                   int nI, int nO) {
    for (int i = 1; i <= nI; ++i)
        in[i].Activity = x[i];
    for (int k = 1; k <= nO; ++k) {
        out[k].NetInput = net[2 * k];
        out[k].Activity = net[2 * k];
        out[k].Error = err[2 * k];
    }
}

// Computes eta * x(i, p) and the bound of every weight change. Returns false when a change or
// a new weight could leave the double range; the caller then takes the careful path.
// maxW is the largest |Weight| (refreshed here if the running bound has become too loose).
bool PrepareLearning(ConnectionTable& c, const double* x, const double* t, double eta, int nI, int nO,
                     double& maxW, double& bound, Scratch& sc) {
    bound = 0.0;
    if (nI == 0 || nO == 0) return true; // no change is computed at all
    double maxEa = 0.0;
    bool finite = true;
    for (int i = 1; i <= nI; ++i) {
        const double ea = eta * x[i];
        sc.ea[i] = ea;
        finite &= std::isfinite(ea);
        maxEa = std::max(maxEa, std::fabs(ea));
    }
    double maxT = 0.0;
    for (int k = 1; k <= nO; ++k) {
        finite &= std::isfinite(t[2 * k]);
        maxT = std::max(maxT, std::fabs(t[2 * k]));
    }
    if (!finite) return false;
    // Rounding is monotonic, so no change exceeds maxEa * maxT and no new weight maxW + that.
    bound = maxEa * maxT;
    if (!std::isfinite(bound)) return false;
    if (!std::isfinite(maxW + bound)) {
        maxW = Sweeps().maxAbsWeight(TableData(c), TableStride(c), nI, nO);
        if (!std::isfinite(maxW + bound)) return false;
    }
    return true;
}

// ComputeResponse: fast when every result is finite, otherwise the careful loops (which fail
// at the exact element).
void Response(ConnectionTable& c, UnitArray& in, UnitArray& out, const double* x, const double* d, int nI,
              int nO) {
    Scratch& sc = TheScratch();
    sc.Fit(nI, nO);
    Sweeps().response(TableData(c), TableStride(c), nI, nO, x, sc.net[0].data());
    if (!Errors(d, sc.net[0].data(), sc.err[0].data(), nO)) {
        CarefulResponse(c, in, out, x, d, nI, nO);
        Overflow(); // not reached: the careful loops fail on the same element
    }
    WriteResponse(in, out, x, sc.net[0].data(), sc.err[0].data(), nI, nO);
}

// The weight changes and new weights for teaching signal t (both lanes), with no response.
void Learn(ConnectionTable& c, UnitArray& in, UnitArray& out, const double* x, const double* t, double eta,
           int nI, int nO, bool hebb, const double* d) {
    Scratch& sc = TheScratch();
    double maxW = Sweeps().maxAbsWeight(TableData(c), TableStride(c), nI, nO);
    double bound = 0.0;
    if (!PrepareLearning(c, x, t, eta, nI, nO, maxW, bound, sc)) {
        if (hebb)
            CarefulHebb(c, in, out, x, d, eta, nI, nO);
        else
            CarefulChanges(c, in, out, eta, nI, nO);
        return;
    }
    Sweeps().learn(TableData(c), TableStride(c), nI, nO, sc.ea.data(), t, x, nullptr, nullptr, nullptr);
    for (int i = 1; i <= nI; ++i)
        in[i].Activity = x[i];
    for (int k = 1; k <= nO; ++k)
        out[k].Activity = t[2 * k];
}

// One epoch, fused: the sweep that learns pattern p also gives the response to p after the
// step and, for the Delta rule, the response to p + 1 before its step, from the same weights.
// The unit fields are written once at the end. When a bound or a result says something could
// fail, the state is brought to exactly where the plain sequence would stand and the plain,
// tested loops take over from that operation.
class Epoch {
public:
    Epoch(PublicStuff& s, int nI, int nO, int patterns)
        : s_(s), c_(s.Connections), in_(s.InputUnits), out_(s.OutputUnits), nI_(nI), nO_(nO), P_(patterns),
          hebb_(s.LearningRule == "Hebb"), sc_(TheScratch()) {
        sc_.Fit(nI, nO);
    }

    double Run() {
        if (Blockable() && CannotFail()) return RunBlocked();
        return hebb_ ? RunHebb() : RunDelta();
    }

private:
    enum class Stage { Learn, Response, SSE };

    const double* X(int p) const { return s_.InputPatterns.Column(p); }
    const double* D(int p) const { return s_.DesiredOutputs.Column(p); }
    double* W() { return TableData(c_); }
    std::size_t Stride() const { return TableStride(c_); }

    // The plain sequence from operation `stage` of pattern p to the end of the epoch.
    double CarefulRest(int p, Stage stage, double total) {
        s_.TotalSSE = total;
        for (; p <= P_; ++p, stage = Stage::Learn) {
            if (stage == Stage::Learn) {
                if (hebb_)
                    CarefulHebb(c_, in_, out_, X(p), D(p), s_.LearningRate, nI_, nO_);
                else
                    CarefulDelta(c_, in_, out_, X(p), D(p), s_.LearningRate, nI_, nO_);
            }
            if (stage != Stage::SSE) CarefulResponse(c_, in_, out_, X(p), D(p), nI_, nO_);
            s_.TotalSSE = Checked(s_.TotalSSE + CarefulSSE(out_, nO_));
        }
        return s_.TotalSSE;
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

    // A table too large for the second-level cache is best taken a block of output units at a
    // time through all patterns of the epoch: an output unit's weights, net input and error
    // depend on no other output unit, so each block stays in the cache for the whole epoch
    // instead of streaming from memory once per pattern. Every value is still computed by the
    // same operations in the same order; only the SSE sums wait until all blocks are done.
    bool Blockable() const {
        constexpr std::size_t cacheBytes = 2u << 20;
        constexpr std::size_t scratchLimit = std::size_t{4} << 20; // doubles
        const std::size_t bytes = sizeof(ConnectionRecord) * (static_cast<std::size_t>(nO_) + 1) *
                                  (static_cast<std::size_t>(nI_) + 1);
        const std::size_t p = static_cast<std::size_t>(P_) + 1;
        return P_ >= 2 && bytes > cacheBytes && p * (static_cast<std::size_t>(nI_) + 1) <= scratchLimit &&
               p * (static_cast<std::size_t>(nO_) + 1) <= scratchLimit;
    }

    // True when bounds on every magnitude the epoch can produce stay far inside the double range,
    // so that no operation of the epoch can fail and no failure point has to be kept.
    bool CannotFail() {
        constexpr double limit = 1e300;
        constexpr double slack = 1.0001; // covers the rounding of up to 32767 additions
        const double maxW = Sweeps().maxAbsWeight(W(), Stride(), nI_, nO_);
        if (!(maxW < limit)) return false;
        double maxX = 0.0, maxSumX = 0.0, maxD = 0.0;
        for (int p = 1; p <= P_; ++p) {
            double sum = 0.0;
            for (int i = 1; i <= nI_; ++i) {
                const double a = std::fabs(X(p)[i]);
                if (!(a < limit)) return false;
                maxX = std::max(maxX, a);
                sum += a;
            }
            maxSumX = std::max(maxSumX, sum * slack);
            for (int k = 1; k <= nO_; ++k) {
                const double d = std::fabs(D(p)[k]);
                if (!(d < limit)) return false;
                maxD = std::max(maxD, d);
            }
        }
        const double eta = std::fabs(s_.LearningRate);
        const double maxEa = eta * maxX * slack;
        if (!(maxEa < limit)) return false;
        double m = maxW;
        double total = 0.0;
        for (int p = 1; p <= P_; ++p) {
            const double teach = hebb_ ? maxD : (maxD + m * maxSumX) * slack;
            const double change = maxEa * teach * slack;
            m = (m + change) * slack;
            const double e = (maxD + m * maxSumX) * slack;
            total = (total + static_cast<double>(nO_) * e * e * slack) * slack;
            if (!(teach < limit && change < limit && m < limit && e < limit && total < limit)) return false;
        }
        return true;
    }

    double RunBlocked() {
        sc_.FitEpoch(P_, nI_, nO_);
        const std::size_t inputs = static_cast<std::size_t>(nI_) + 1;
        const std::size_t outputs = static_cast<std::size_t>(nO_) + 1;
        for (int p = 1; p <= P_; ++p)
            for (int i = 1; i <= nI_; ++i)
                sc_.eaAll[p * inputs + i] = s_.LearningRate * X(p)[i];
        double* net[3] = {sc_.net[0].data(), sc_.net[1].data(), sc_.net[2].data()};
        double* err[3] = {sc_.err[0].data(), sc_.err[1].data(), sc_.err[2].data()};
        double* t = sc_.t.data();
        // About half the second-level cache per block, an even number of output units.
        const int block = std::max(
            2, static_cast<int>((std::size_t{4096} << 10) / (sizeof(ConnectionRecord) * inputs)) & ~1);
        for (int k0 = 0; k0 < nO_; k0 += block) {
            const int len = std::min(block, nO_ - k0);
            const std::size_t off = 2 * static_cast<std::size_t>(k0);
            double* table = W() + off;
            auto blockErrors = [&](const double* d, const double* n, double* e) {
                for (int k = k0 + 1; k <= k0 + len; ++k)
                    e[2 * k] = e[2 * k + 1] = d[k] - n[2 * k];
            };
            int b = 0;
            if (!hebb_) {
                Sweeps().response(table, Stride(), nI_, len, X(1), net[0] + off);
                blockErrors(D(1), net[0], err[0]);
            }
            for (int p = 1; p <= P_; ++p) {
                const bool last = p == P_;
                const double* ea = &sc_.eaAll[p * inputs];
                const double* d = D(p);
                if (hebb_) {
                    for (int k = k0 + 1; k <= k0 + len; ++k)
                        t[2 * k] = t[2 * k + 1] = d[k];
                    Sweeps().learn(table, Stride(), nI_, len, ea, t + off, X(p), net[2] + off, nullptr,
                                   nullptr);
                } else {
                    Sweeps().learn(table, Stride(), nI_, len, ea, err[b] + off, X(p), net[2] + off,
                                   last ? nullptr : X(p + 1), net[b ^ 1] + off);
                }
                double* after = &sc_.errAll[p * outputs];
                for (int k = k0 + 1; k <= k0 + len; ++k) {
                    const double e = d[k] - net[2][2 * k];
                    after[k] = e;
                    err[2][2 * k] = e;
                }
                if (!hebb_ && !last) {
                    blockErrors(D(p + 1), net[b ^ 1], err[b ^ 1]);
                    b ^= 1;
                }
            }
        }
        double total = 0.0;
        for (int p = 1; p <= P_; ++p) {
            const double* after = &sc_.errAll[p * outputs];
            double sse = 0.0;
            for (int k = 1; k <= nO_; ++k)
                sse = sse + after[k] * after[k];
            total = total + sse;
        }
        AfterResponse(P_, net[2], err[2]);
        s_.TotalSSE = total;
        return total;
    }

    double RunHebb() {
        double total = 0.0;
        double maxW = Sweeps().maxAbsWeight(W(), Stride(), nI_, nO_);
        double* t = sc_.t.data();
        int prev = -1; // scratch slot of the last response, -1 before the first
        for (int p = 1; p <= P_; ++p) {
            const double* d = D(p);
            for (int k = 1; k <= nO_; ++k)
                t[2 * k] = t[2 * k + 1] = d[k];
            double bound = 0.0;
            if (!PrepareLearning(c_, X(p), t, s_.LearningRate, nI_, nO_, maxW, bound, sc_)) {
                if (prev >= 0) AfterResponse(p - 1, sc_.net[prev].data(), sc_.err[prev].data());
                return CarefulRest(p, Stage::Learn, total);
            }
            const int cur = prev == 0 ? 1 : 0;
            double* net = sc_.net[cur].data();
            double* err = sc_.err[cur].data();
            Sweeps().learn(W(), Stride(), nI_, nO_, sc_.ea.data(), t, X(p), net, nullptr, nullptr);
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
        s_.TotalSSE = total;
        return total;
    }

    double RunDelta() {
        double total = 0.0;
        // Slots: before[b] is the response to pattern p before its step, after[a] the one after.
        int b = 0;
        int a = 2;
        double maxW = Sweeps().responseAndMax(W(), Stride(), nI_, nO_, X(1), sc_.net[b].data());
        if (!std::isfinite(maxW)) return CarefulRest(1, Stage::Learn, total);
        if (!Errors(D(1), sc_.net[b].data(), sc_.err[b].data(), nO_))
            return CarefulRest(1, Stage::Learn, total);
        for (int p = 1; p <= P_; ++p) {
            double* netBefore = sc_.net[b].data();
            double* errBefore = sc_.err[b].data();
            double bound = 0.0;
            if (!PrepareLearning(c_, X(p), errBefore, s_.LearningRate, nI_, nO_, maxW, bound, sc_)) {
                if (p > 1) AfterResponse(p - 1, sc_.net[a ^ 1].data(), sc_.err[a ^ 1].data());
                return CarefulRest(p, Stage::Learn, total);
            }
            const bool last = p == P_;
            double* net = sc_.net[a].data();
            double* err = sc_.err[a].data();
            double* netNext = sc_.net[b ^ 1].data();
            double* errNext = sc_.err[b ^ 1].data();
            Sweeps().learn(W(), Stride(), nI_, nO_, sc_.ea.data(), errBefore, X(p), net,
                           last ? nullptr : X(p + 1), netNext);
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
        s_.TotalSSE = total;
        return total;
    }

    PublicStuff& s_;
    ConnectionTable& c_;
    UnitArray& in_;
    UnitArray& out_;
    int nI_, nO_, P_;
    bool hebb_;
    Scratch& sc_;
};

// Pattern p as one operation presents it, after checking that every index it will touch lies
// inside the tables.
struct Presented {
    const double* x = nullptr; // the pattern's inputs; none without input units
    const double* d = nullptr; // its desired outputs; none without output units
    double eta = 0.0;
    bool nothing = false; // no units at all: the operation does nothing
};

Presented Present(ConnectionTable& connections, UnitArray& inputUnits, UnitArray& outputUnits, std::int16_t p,
                  std::int16_t numInputUnits, std::int16_t numOutputUnits) {
    const Problem pr = FromState(State());
    Validate(connections, inputUnits, outputUnits, pr, p, numInputUnits, numOutputUnits);
    Presented presented;
    presented.eta = pr.eta;
    presented.nothing = numInputUnits == 0 && numOutputUnits == 0;
    if (presented.nothing) return presented;
    if (numOutputUnits > 0) presented.d = pr.d.Column(p);
    if (numInputUnits > 0) presented.x = pr.x.Column(p);
    return presented;
}

// Pattern numbers 1..patterns all lie inside the tables when the last one does.
void ValidateState(PublicStuff& s, int nI, int nO, int patterns) {
    Validate(s.Connections, s.InputUnits, s.OutputUnits, FromState(s), patterns, nI, nO);
}

} // namespace

std::int16_t Count16(std::int32_t count) {
    if (count < 0 || count > MaxCount) Overflow();
    return static_cast<std::int16_t>(count);
}

void ResetConnections(ConnectionTable& connections, std::int16_t numInputUnits, std::int16_t numOutputUnits) {
    if (numInputUnits < 0 || numOutputUnits < 0) OutOfRange();
    if (numInputUnits > 0 && (connections.Upper2() < numInputUnits || connections.Upper1() < numOutputUnits))
        OutOfRange();
    for (int i = 1; i <= numInputUnits; ++i) {
        ConnectionRecord* col = connections.Column(i);
        for (int k = 1; k <= numOutputUnits; ++k)
            col[k] = ConnectionRecord{};
    }
}

void HebbLearning(UnitArray& inputUnits, UnitArray& outputUnits, ConnectionTable& connections, std::int16_t p,
                  std::int16_t numInputUnits, std::int16_t numOutputUnits) {
    const Presented pr = Present(connections, inputUnits, outputUnits, p, numInputUnits, numOutputUnits);
    if (pr.nothing) return;
    Scratch& sc = TheScratch();
    sc.Fit(numInputUnits, numOutputUnits);
    for (int k = 1; k <= numOutputUnits; ++k)
        sc.t[2 * k] = sc.t[2 * k + 1] = pr.d[k];
    Learn(connections, inputUnits, outputUnits, pr.x, sc.t.data(), pr.eta, numInputUnits, numOutputUnits,
          true, pr.d);
}

void DeltaLearning(UnitArray& inputUnits, UnitArray& outputUnits, ConnectionTable& connections,
                   std::int16_t p, std::int16_t numInputUnits, std::int16_t numOutputUnits) {
    const Presented pr = Present(connections, inputUnits, outputUnits, p, numInputUnits, numOutputUnits);
    if (pr.nothing) return;
    Response(connections, inputUnits, outputUnits, pr.x, pr.d, numInputUnits, numOutputUnits);
    Scratch& sc = TheScratch();
    for (int k = 1; k <= numOutputUnits; ++k) {
        outputUnits[k].Activity = outputUnits[k].Error;
        sc.t[2 * k] = sc.t[2 * k + 1] = outputUnits[k].Error;
    }
    Learn(connections, inputUnits, outputUnits, pr.x, sc.t.data(), pr.eta, numInputUnits, numOutputUnits,
          false, pr.d);
}

void ComputeResponse(ConnectionTable& connections, UnitArray& inputUnits, UnitArray& outputUnits,
                     std::int16_t p, std::int16_t numInputUnits, std::int16_t numOutputUnits) {
    const Presented pr = Present(connections, inputUnits, outputUnits, p, numInputUnits, numOutputUnits);
    if (pr.nothing) return;
    Response(connections, inputUnits, outputUnits, pr.x, pr.d, numInputUnits, numOutputUnits);
}

double PatternSSE(const UnitArray& units, std::int16_t count) {
    if (count < 0 || static_cast<int>(units.size()) <= count) {
        if (count <= 0) return 0.0;
        OutOfRange();
    }
    return CarefulSSE(units, count);
}

double TrainEpoch(PublicStuff& s) {
    const int nI = Count16(s.NumInputUnits);
    const int nO = Count16(s.NumOutputUnits);
    const int patterns = Count16(s.NumPatterns);
    s.TotalSSE = 0.0;
    if (patterns == 0) return 0.0;
    ValidateState(s, nI, nO, patterns);
    return Epoch(s, nI, nO, patterns).Run();
}

double UntrainedSSE(PublicStuff& s) {
    const int nI = Count16(s.NumInputUnits);
    const int nO = Count16(s.NumOutputUnits);
    const int patterns = Count16(s.NumPatterns);
    if (patterns == 0) return 0.0;
    ValidateState(s, nI, nO, patterns);
    double total = 0.0;
    for (int p = 1; p <= patterns; ++p) {
        Response(s.Connections, s.InputUnits, s.OutputUnits, s.InputPatterns.Column(p),
                 s.DesiredOutputs.Column(p), nI, nO);
        total = Checked(total + CarefulSSE(s.OutputUnits, nO));
    }
    return total;
}

namespace testing {
void UseGenericKernels(bool on) {
    GenericForced() = on;
}
} // namespace testing

} // namespace mnemra
