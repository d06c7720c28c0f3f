// A large request measured against the machine before anything of its size is allocated: the
// screens refuse a network larger than the physical memory, and the commands refuse any request
// that large in the same words, saying which options make it smaller. The memory is what the
// process may still take (mnemra::AvailableMemory): an address-space or data limit counts, and
// is named when it is the bound.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace batch {

// The refusal: the need and the room in megabytes, worded by what bounds the room, and the options to reduce
// (joined as given, such as "--inputs, --outputs, --max-patterns").
QString TooLargeText(std::uint64_t needBytes, std::uint64_t physicalBytes, const QString& reduce);

// The most threads, up to threads, whose need fits in physicalBytes; 0 when not even one thread's
// does. A machine whose memory is unknown (0) takes them all.
int ThreadsThatFit(const std::function<std::uint64_t(int threads)>& need, int threads,
                   std::uint64_t physicalBytes);

} // namespace batch
