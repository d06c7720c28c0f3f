/*
 * Recalls test patterns through trained connections and measures each response against the test
 * pattern's own desired output, naming the training pattern it lies nearest. RecallTestSet and
 * RecallTestPattern check the unit counts first. They then pair the trained connections with the
 * test tables in a Presenter and build a Nearest over the training outputs. Recall presents one
 * pattern and copies out its response, desired output, errors, SSE and cosine. SseOfWeights sums
 * per-pattern SSE through the same kind of Presenter, and TestSetCsv writes one line per recall.
 */
#include "test_set.h"

#include "failure.h"
#include "memory.h"
#include "memory_reference.h"
#include "shortest_double.h"

namespace experiments {

namespace {

// The test patterns behind the trained connections: what a Presenter presents.
MemoryView TestMemory(const mnemra::ConnectionTable& connections, const PatternSetView& set) {
    // The connections come from training, but the inputs, desired outputs and pattern count are
    // the test set's, so Present(p) runs test pattern p.
    return MemoryView{connections,       set.inputPatterns,  set.desiredOutputs,
                      set.numInputUnits, set.numOutputUnits, set.numPatterns};
}

} // namespace

std::optional<SizeMismatch> TestSetMismatch(const MemoryView& trained, const PatternSetView& test) {
    // Only unit counts must agree; pattern counts may differ, for example 3 trained patterns
    // against 10 test patterns.
    if (trained.numInputUnits == test.numInputUnits && trained.numOutputUnits == test.numOutputUnits)
        return std::nullopt;
    return SizeMismatch{trained.numInputUnits, trained.numOutputUnits, test.numInputUnits,
                        test.numOutputUnits};
}

namespace {

TestRecall Recall(Presenter& presenter, const Nearest& nearest, const PatternSetView& test, int p) {
    const mnemra::UnitArray& units = presenter.Present(p);
    const auto nO = static_cast<std::size_t>(test.numOutputUnits);
    TestRecall r;
    r.pattern = p;
    const std::span<const double> response = presenter.Response();
    r.response.assign(response.begin(), response.end());
    // Tables hold values from index 1, so adding 1 to the column start makes desired[0] output
    // unit 1.
    const double* desired = test.desiredOutputs.Column(p) + 1;
    r.desired.assign(desired, desired + nO);
    r.error.resize(nO);
    // Units are indexed from 1, so unit k's Error lands in error[k - 1].
    for (std::size_t k = 1; k <= nO; ++k)
        r.error[k - 1] = units[k].Error;
    r.sse = mnemra::PatternSSE(units, mnemra::Count16(test.numOutputUnits));
    r.cosine = Cosine(r.response, r.desired);
    // Only the pattern counts here: the cosine Nearest gives is against a training output.
    r.recalledAs = nearest.Of(response, 0).pattern;
    return r;
}

void CheckSizes(const MemoryView& trained, const PatternSetView& test) {
    // Any size mismatch raises this one failure kind; the detailed sizes are only available
    // through TestSetMismatch.
    if (TestSetMismatch(trained, test))
        throw mnemra::RunFailure(mnemra::RunFailure::SubscriptOutOfRange, "Subscript out of range");
}

} // namespace

std::vector<TestRecall> RecallTestSet(const MemoryView& trained, const PatternSetView& test) {
    CheckSizes(trained, test);
    Presenter presenter(TestMemory(trained.connections, test));
    // Built from the training outputs, so recalledAs names a training pattern and never a test
    // pattern.
    const Nearest nearest(trained.desiredOutputs, trained.numOutputUnits, trained.numPatterns);
    std::vector<TestRecall> recalls;
    recalls.reserve(static_cast<std::size_t>(test.numPatterns));
    for (int p = 1; p <= test.numPatterns; ++p)
        recalls.push_back(Recall(presenter, nearest, test, p));
    return recalls;
}

TestRecall RecallTestPattern(const MemoryView& trained, const PatternSetView& test, int p) {
    CheckSizes(trained, test);
    Presenter presenter(TestMemory(trained.connections, test));
    const Nearest nearest(trained.desiredOutputs, trained.numOutputUnits, trained.numPatterns);
    return Recall(presenter, nearest, test, p);
}

double SseOfWeights(const mnemra::ConnectionTable& connections, const PatternSetView& set) {
    Presenter presenter(TestMemory(connections, set));
    double total = 0.0;
    for (int p = 1; p <= set.numPatterns; ++p)
        total = mnemra::reference::Checked(
            total + mnemra::PatternSSE(presenter.Present(p), mnemra::Count16(set.numOutputUnits)));
    return total;
}

std::string TestSetCsv(const std::vector<TestRecall>& recalls) {
    std::string out = "pattern,sse,cosine,recalled_as\n";
    for (const TestRecall& r : recalls) {
        out += std::to_string(r.pattern);
        out += ',';
        mnemra::AppendShortestDouble(out, r.sse);
        out += ',';
        mnemra::AppendShortestDouble(out, r.cosine);
        out += ',';
        // Patterns count from 1, so writing 0 for no nearest pattern cannot be mistaken for a real
        // one.
        out += std::to_string(r.recalledAs.value_or(0));
        out += '\n';
    }
    return out;
}

} // namespace experiments
