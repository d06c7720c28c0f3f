#include "physical_memory.h"

#include "network_state.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <limits>
#include <string>
#include <thread>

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

// Field n of /proc/self/statm (pages; 0 the whole address space), or 0 when unknown.
std::uint64_t StatmPages(int n) {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t value = 0;
    for (int i = 0; i <= n; ++i)
        if (!(statm >> value)) return 0;
    return value;
}

// A "Name:   N kB" line of /proc/self/status, in kilobytes; 0 when unknown.
std::uint64_t StatusKilobytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(name, 0) == 0) {
            try {
                return std::stoull(line.substr(name.size()));
            } catch (const std::exception&) {
                return 0;
            }
        }
    return 0;
}

// The address space the threads a run starts take beside the data it asks for: a stack each and
// an arena of the C library's allocator each (64 MB reserved on a 64-bit system), for every core.
std::uint64_t AddressSpaceReserve() {
    constexpr std::uint64_t MB = std::uint64_t(1) << 20;
    rlimit stack{};
    const std::uint64_t stackBytes =
        ::getrlimit(RLIMIT_STACK, &stack) == 0 && stack.rlim_cur != RLIM_INFINITY ? stack.rlim_cur : 8 * MB;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return Times(cores + 1, Plus(stackBytes, 64 * MB));
}

// What the soft limit resource leaves beside used bytes and a reserve; 0 for no limit. A limit
// already reached leaves 1 byte: nothing fits.
std::uint64_t LimitRoom(int resource, std::uint64_t used, std::uint64_t reserve) {
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
    const std::uint64_t taken = Plus(used, reserve);
    return limit.rlim_cur > taken ? limit.rlim_cur - taken : 1;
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

MemoryRoom AvailableMemory() {
    if (const std::uint64_t p = pretended.load()) return {p, MemoryBound::Machine};
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    MemoryRoom room;
    room.bytes = pages > 0 && pageSize > 0
                     ? Times(static_cast<std::uint64_t>(pages), static_cast<std::uint64_t>(pageSize))
                     : 0;
    const auto tighter = [&room](std::uint64_t bytes, MemoryBound bound) {
        if (bytes != 0 && (room.bytes == 0 || bytes < room.bytes)) room = {bytes, bound};
    };
    tighter(ControlGroupLimit(), MemoryBound::ControlGroup);
    const std::uint64_t page = pageSize > 0 ? static_cast<std::uint64_t>(pageSize) : 4096;
    tighter(LimitRoom(RLIMIT_AS, Times(StatmPages(0), page), AddressSpaceReserve()),
            MemoryBound::AddressSpace);
    tighter(LimitRoom(RLIMIT_DATA, StatusKilobytes("VmData:") * 1024, 0), MemoryBound::DataSegment);
    return room;
}

std::uint64_t PhysicalMemoryBytes() {
    return AvailableMemory().bytes;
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
