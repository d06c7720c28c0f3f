#include "physical_memory.h"

#include "network_state.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <limits>
#include <string>

namespace mnemra {

namespace {

constexpr std::uint64_t Saturated = std::numeric_limits<std::uint64_t>::max();

// a * b, or Saturated when that does not fit.
std::uint64_t Times(std::uint64_t a, std::uint64_t b) {
    std::uint64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? Saturated : product;
}
std::uint64_t Plus(std::uint64_t a, std::uint64_t b) {
    std::uint64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? Saturated : sum;
}

// Elements 0..count.
std::uint64_t Slots(std::int64_t count) {
    return count < 0 ? 1 : static_cast<std::uint64_t>(count) + 1;
}

std::atomic<std::uint64_t> pretended{0};

// The memory limit of the control group the program runs in (cgroup v2), or 0 when none.
std::uint64_t ControlGroupLimit() {
    std::ifstream groups("/proc/self/cgroup");
    std::string line;
    while (std::getline(groups, line)) {
        if (line.rfind("0::", 0) != 0) continue;
        std::ifstream limit("/sys/fs/cgroup" + line.substr(3) + "/memory.max");
        std::string text;
        if (!(limit >> text) || text == "max") return 0;
        try {
            return std::stoull(text);
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

} // namespace

std::uint64_t TrainingMemoryBytes(std::int64_t inputs, std::int64_t outputs, std::int64_t patterns) {
    const std::uint64_t in = Slots(inputs);
    const std::uint64_t out = Slots(outputs);
    const std::uint64_t pat = Slots(patterns);
    std::uint64_t need = Times(Times(in, out), sizeof(ConnectionRecord));
    need = Plus(need, Times(Plus(in, out), sizeof(UnitRecord)));
    need = Plus(need, Times(Times(Plus(in, out), pat), sizeof(double)));
    return need;
}

bool FitsInPhysicalMemory(std::uint64_t needBytes, std::uint64_t physicalBytes) {
    return physicalBytes == 0 || needBytes <= physicalBytes;
}

std::uint64_t PhysicalMemoryBytes() {
    if (const std::uint64_t p = pretended.load()) return p;
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    std::uint64_t physical = pages > 0 && pageSize > 0 ? Times(static_cast<std::uint64_t>(pages),
                                                               static_cast<std::uint64_t>(pageSize))
                                                       : 0;
    const std::uint64_t limit = ControlGroupLimit();
    if (limit != 0 && (physical == 0 || limit < physical)) physical = limit;
    return physical;
}

bool NetworkFitsInPhysicalMemory(const PublicStuff& state) {
    return FitsInPhysicalMemory(
        TrainingMemoryBytes(state.NumInputUnits, state.NumOutputUnits, state.NumPatterns),
        PhysicalMemoryBytes());
}

namespace testing {
void PretendPhysicalMemory(std::uint64_t bytes) {
    pretended.store(bytes);
}
} // namespace testing

} // namespace mnemra
