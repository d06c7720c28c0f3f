// Whether a network can be trained in this machine's physical memory at all.
//
// The connection table of the largest legal problem (32767 inputs, 32767 outputs) takes 17 GB.
// Where the system overcommits, such a request may well be granted, and the machine then swaps
// or ends the program while the zeros are written. A network is therefore refused before it is
// built when the memory a training run holds at once is more than the machine has.
#pragma once

#include <cstdint>

namespace mnemra {

struct PublicStuff;

// Bytes held together while a network of these sizes trains: the connection table, both unit
// arrays and both pattern tables, each with its index-0 row and column. Negative sizes count
// as 0. Never overflows: the result saturates at the largest value.
std::uint64_t TrainingMemoryBytes(std::int64_t inputs, std::int64_t outputs, std::int64_t patterns);

// True when a need of needBytes fits in physicalBytes. A machine whose memory is unknown
// (physicalBytes 0) refuses nothing.
bool FitsInPhysicalMemory(std::uint64_t needBytes, std::uint64_t physicalBytes);

// What bounds the memory a request may still take.
enum class MemoryBound {
    Machine,      // the physical memory
    ControlGroup, // the memory limit of the control group the program runs in
    AddressSpace, // the process's address-space limit (ulimit -v, RLIMIT_AS)
    DataSegment,  // the process's data limit (ulimit -d, RLIMIT_DATA)
};

struct MemoryRoom {
    std::uint64_t bytes = 0; // 0: unknown
    MemoryBound bound = MemoryBound::Machine;
};

// The memory a request may still take, and what bounds it: the least of the machine's physical
// memory (sysconf), its control group's limit, and what the process's address-space and data
// limits leave beside what it holds already. A limit is a hard end where the machine's memory is
// not: past it an allocation fails, after however long the work before it took.
MemoryRoom AvailableMemory();

// AvailableMemory's bytes; 0 when unknown.
std::uint64_t PhysicalMemoryBytes();

// The check the training screen makes before it builds the network for the loaded sizes.
bool NetworkFitsInPhysicalMemory(const PublicStuff& state);

namespace testing {
// Makes PhysicalMemoryBytes answer bytes, so that a test can meet a machine too small for its
// problem without allocating anything large; 0 restores the machine's own answer.
void PretendPhysicalMemory(std::uint64_t bytes);
} // namespace testing

} // namespace mnemra
