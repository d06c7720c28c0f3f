/*
 * Words the refusal of a request too large for memory and picks a thread count that fits. Both
 * leave the fit test itself to mnemra::FitsInPhysicalMemory, and the wording follows which bound
 * mnemra::AvailableMemory reports.
 */
#include "memory_check.h"

#include "physical_memory.h"

#include <QCoreApplication>

#include <algorithm>

namespace batch {

QString TooLargeText(std::uint64_t need, std::uint64_t physical, const QString& reduce) {
    constexpr std::uint64_t MB = std::uint64_t(1) << 20;
    // Rounded up to whole megabytes: 1 byte gives 1, exactly 2 MiB gives 2, and 2 MiB plus one
    // byte gives 3.
    const std::uint64_t needMB = need / MB + (need % MB != 0);
    // A limit of the process is said as such: the machine may have far more, and the student
    // may lift the limit rather than shrink the request.
    const char* text = nullptr;
    switch (mnemra::AvailableMemory().bound) {
    case mnemra::MemoryBound::AddressSpace:
        text = QT_TRANSLATE_NOOP("Batch", "Out of memory error: this would hold about %1 MB at once and the "
                                          "address-space limit of this process (ulimit -v) leaves %2 MB; "
                                          "reduce %3, or raise the limit.");
        break;
    case mnemra::MemoryBound::DataSegment:
        text = QT_TRANSLATE_NOOP("Batch", "Out of memory error: this would hold about %1 MB at once and the "
                                          "data limit of this process (ulimit -d) leaves %2 MB; reduce %3, "
                                          "or raise the limit.");
        break;
    case mnemra::MemoryBound::Machine:
    case mnemra::MemoryBound::ControlGroup:
        text = QT_TRANSLATE_NOOP("Batch", "Out of memory error: this would hold about %1 MB at once and this "
                                          "machine has %2 MB; reduce %3.");
        break;
    }
    // The room is rounded down by integer division while the need is rounded up, so the message
    // never understates the gap.
    return QCoreApplication::translate("Batch", text).arg(needMB).arg(physical / MB).arg(reduce);
}

int ThreadsThatFit(const std::function<std::uint64_t(int)>& need, int threads, std::uint64_t physical) {
    // Counts down from the requested threads (at least 1) and returns the first count that fits.
    // Example: with 8 requested and only 5 fitting, it tries 8, 7, 6, 5 and returns 5; 0 means
    // even one thread is too large.
    for (int t = std::max(threads, 1); t >= 1; --t)
        if (mnemra::FitsInPhysicalMemory(need(t), physical)) return t;
    return 0;
}

} // namespace batch
