// A libFuzzer target for LoadTrainingFile. Whatever the bytes of a training file, the loader keeps
// its promises: a failure comes back with a message and leaves the problem loaded before exactly
// as it was; a success holds counts within 0..32767, pattern tables of exactly those bounds,
// finite values only, and zeros in row and column 0. The unit arrays and the connections are
// never touched. A broken promise aborts, and libFuzzer keeps the input that broke it.
//
// Built and run by tools/fuzz.sh (clang, -fsanitize=fuzzer,address,undefined).
#include "loader.h"
#include "network_state.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace mnemra;

namespace {

void Promise(bool kept, const char* what) {
    if (kept) return;
    std::fprintf(stderr, "The loader broke a promise: %s\n", what);
    std::abort();
}

// The loader reads a path; the input goes into one memory-backed regular file, rewritten for each
// run, so the fuzzer never touches the disk.
const std::string& InputPath() {
    static const int fd = ::memfd_create("fuzz.net", MFD_CLOEXEC);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    Promise(fd >= 0, "a memory file for the input can be made");
    return path;
}

void WriteInput(const std::uint8_t* data, std::size_t size) {
    const int fd = std::atoi(InputPath().c_str() + std::strlen("/proc/self/fd/"));
    Promise(::ftruncate(fd, 0) == 0, "the input file can be emptied");
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        Promise(n > 0, "the input can be written");
        done += static_cast<std::size_t>(n);
    }
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

template <typename T>
bool SameTable(const Table2D<T>& a, const Table2D<T>& b, bool (*same)(const T&, const T&)) {
    if (a.Upper1() != b.Upper1() || a.Upper2() != b.Upper2() || a.Allocated() != b.Allocated()) return false;
    if (!a.Allocated()) return true;
    for (int j = 0; j <= a.Upper2(); ++j)
        for (int i = 0; i <= a.Upper1(); ++i)
            if (!same(a(i, j), b(i, j))) return false;
    return true;
}

bool SameValue(const double& a, const double& b) {
    return SameBits(a, b);
}
bool SameConnection(const ConnectionRecord& a, const ConnectionRecord& b) {
    return SameBits(a.Weight, b.Weight) && SameBits(a.WeightChange, b.WeightChange);
}
bool SameUnits(const UnitArray& a, const UnitArray& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t n = 0; n < a.size(); ++n)
        if (!SameBits(a[n].NetInput, b[n].NetInput) || !SameBits(a[n].Activity, b[n].Activity) ||
            !SameBits(a[n].Error, b[n].Error))
            return false;
    return true;
}

// A problem loaded and trained a little before each input: what a failure must leave alone.
const PublicStuff& Previous() {
    static const PublicStuff previous = [] {
        PublicStuff s;
        s.NumOutputUnits = 2;
        s.SecondHeaderValue = 7;
        s.NumInputUnits = 3;
        s.NumPatterns = 2;
        s.InputPatterns.Allocate(3, 2);
        s.DesiredOutputs.Allocate(2, 2);
        s.InputPatterns(1, 1) = 1, s.InputPatterns(3, 1) = 1, s.InputPatterns(2, 2) = 1;
        s.DesiredOutputs(1, 1) = 0.5, s.DesiredOutputs(2, 2) = -0.25;
        s.RebuildNetwork();
        s.Connections(1, 2).Weight = 0.125;
        s.OutputUnits[1].Activity = 3;
        return s;
    }();
    return previous;
}

bool NetworkUntouched(const PublicStuff& s) {
    const PublicStuff& p = Previous();
    return SameTable(s.Connections, p.Connections, &SameConnection) &&
           SameUnits(s.InputUnits, p.InputUnits) && SameUnits(s.OutputUnits, p.OutputUnits);
}

void CheckLoaded(const Table2D<double>& table, int units, int patterns, const char* which) {
    Promise(table.Allocated() && table.Upper1() == units && table.Upper2() == patterns, which);
    for (int p = 0; p <= patterns; ++p)
        for (int u = 0; u <= units; ++u) {
            const double v = table(u, p);
            Promise(std::isfinite(v), "every value is finite");
            if (u == 0 || p == 0) Promise(v == 0.0, "row and column 0 hold zeros");
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteInput(data, size);
    PublicStuff state = Previous();
    const auto error = LoadTrainingFile(state, InputPath());
    Promise(NetworkUntouched(state), "the unit arrays and the connections are never touched");
    if (error) {
        Promise(*LoadErrorKindName(error->kind) != '\0' && !error->Message().empty(),
                "a failure says what is wrong");
        Promise((error->place == LoadPlace::File) == (error->line == 0),
                "a failure in the file's text says where it is, and only such a failure");
        const PublicStuff& p = Previous();
        Promise(state.NumOutputUnits == p.NumOutputUnits && state.SecondHeaderValue == p.SecondHeaderValue &&
                    state.NumInputUnits == p.NumInputUnits && state.NumPatterns == p.NumPatterns,
                "a failure leaves the sizes as they were");
        Promise(SameTable(state.InputPatterns, p.InputPatterns, &SameValue) &&
                    SameTable(state.DesiredOutputs, p.DesiredOutputs, &SameValue),
                "a failure leaves the pattern tables as they were");
        return 0;
    }
    for (const std::int32_t count : {state.NumOutputUnits, state.NumInputUnits, state.NumPatterns})
        Promise(count >= 0 && count <= MaxCount, "every count lies within 0..32767");
    CheckLoaded(state.InputPatterns, state.NumInputUnits, state.NumPatterns,
                "the input table has exactly the bounds read");
    CheckLoaded(state.DesiredOutputs, state.NumOutputUnits, state.NumPatterns,
                "the output table has exactly the bounds read");
    return 0;
}
