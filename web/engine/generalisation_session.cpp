#include "generalisation_session.h"

#include "engine_session.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <utility>

namespace web {

namespace {

// The most a curve may hold at once in the page: its module has 4 GB at most, and the training
// session keeps its own problem and memory beside the run.
constexpr std::uint64_t MostGeneralisationBytes = std::uint64_t{1} << 31;

// A box read as a count: its whole number, or 0 (which every count refuses in the engine's own
// sentence) when it holds none, or one no int holds.
int Count(const std::optional<double>& number) {
    if (!number || !std::isfinite(*number) || *number != std::floor(*number) || *number < 0 ||
        *number > INT_MAX)
        return 0;
    return static_cast<int>(*number);
}

GeneralisationRefusedToStart Refused(GeneralisationRefusedToStart::Kind kind) {
    GeneralisationRefusedToStart refused;
    refused.kind = kind;
    return refused;
}

} // namespace

GeneralisationSession::GeneralisationSession(Clock clock) : clock_(std::move(clock)) {}

GeneralisationSession::~GeneralisationSession() = default;

std::optional<GeneralisationRefusedToStart>
GeneralisationSession::Start(const GeneralisationRequest& request) {
    using Kind = GeneralisationRefusedToStart::Kind;
    steps_.reset();
    theory::GeneralisationSettings settings;
    settings.inputs = Count(request.inputs);
    settings.outputs = Count(request.outputs);
    settings.prototypes = Count(request.prototypes);
    // No number in the box is a noise the generator refuses in its own sentence.
    settings.noise = request.noise.value_or(std::numeric_limits<double>::quiet_NaN());
    if (request.coding == "01")
        settings.coding = problems::Coding::ZeroOne;
    else if (request.coding == "pm1")
        settings.coding = problems::Coding::PlusMinusOne;
    const auto counts = theory::ParseCounts(request.perPrototype);
    if (!counts) return Refused(Kind::Counts);
    settings.perPrototype = *counts;
    settings.fresh = Count(request.fresh);
    settings.rate = request.rate.value_or(std::numeric_limits<double>::quiet_NaN());
    settings.epochs = Count(request.epochs);
    settings.trials = Count(request.trials);
    const auto seed = SeedFromBox(request.seed);
    if (!seed) return Refused(Kind::Seed);
    settings.seed = *seed;
    if (auto refusal = theory::GeneralisationRefusalOf(settings)) {
        GeneralisationRefusedToStart refused;
        refused.settings = std::move(refusal);
        return refused;
    }
    if (theory::GeneralisationMemoryBytes(settings, 1) > MostGeneralisationBytes)
        return Refused(Kind::TooLarge);
    try {
        steps_ = std::make_unique<theory::GeneralisationSteps>(settings);
    } catch (const std::bad_alloc&) {
        steps_.reset();
        return Refused(Kind::TooLarge);
    }
    return std::nullopt;
}

GeneralisationSliceResult GeneralisationSession::Slice(double sliceMilliseconds) {
    GeneralisationSliceResult result;
    if (!steps_) return result;
    const double start = clock_();
    try {
        while (!steps_->Finished()) {
            steps_->Step();
            if (clock_() - start >= sliceMilliseconds) break;
        }
    } catch (...) {
        steps_.reset();
        throw;
    }
    result.done = steps_->Done();
    result.total = steps_->Total();
    if (steps_->Finished()) {
        result.finished = true;
        curve_ = steps_->Points();
        steps_.reset();
    }
    return result;
}

void GeneralisationSession::Cancel() {
    steps_.reset();
}

std::optional<std::string> GeneralisationSession::Csv() const {
    if (!curve_) return std::nullopt;
    return theory::GeneralisationCsv(*curve_);
}

} // namespace web
