#include "interruption.h"

#include <atomic>
#include <csignal>
#include <cstring>

#include <limits.h>
#include <signal.h>
#include <unistd.h>

namespace batch {

namespace {

// What the process is doing, as the handler must know it without taking any lock.
enum Phase : int { Working = 0, Saving = 1, Ending = 2 };
std::atomic<int> phase{Working};
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch lock-free atomics");
// A signal that came while a save was under way, to end the run by once the save is done.
std::atomic<int> pending{0};
char runtimeFolder[PATH_MAX + 1] = {};

// Only async-signal-safe calls from here on: it runs in the handler.
void EndBy(int signalNumber) {
    if (runtimeFolder[0] != '\0') ::rmdir(runtimeFolder);
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(signalNumber, &byDefault, nullptr);
    // To the process, not the thread: a thread that does not hold it back ends the process at
    // once; in the handler of a process of one thread it ends it as the handler returns.
    ::kill(::getpid(), signalNumber);
}

// The one thread that moves the phase to Ending ends the process; everyone else waits for it.
bool TakeTheEnd() {
    int expected = Working;
    return phase.compare_exchange_strong(expected, Ending);
}

void OnInterruption(int signalNumber) {
    if (TakeTheEnd()) {
        EndBy(signalNumber);
        return;
    }
    // A save is under way (or the end is already being taken): the save ends the run when done,
    // unless it finished just now.
    pending.store(signalNumber);
    if (TakeTheEnd()) EndBy(signalNumber);
}

[[noreturn]] void WaitForTheEnd() {
    for (;;)
        ::pause();
}

} // namespace

void EndOnInterruption(const QByteArray& folder) {
    if (static_cast<std::size_t>(folder.size()) < sizeof runtimeFolder)
        std::memcpy(runtimeFolder, folder.constData(), static_cast<std::size_t>(folder.size()) + 1);
    // Ctrl+C and a kill end the run even when they came ignored from the parent; the terminal
    // closed, a reader gone and the file-size limit keep the parent's choice when it ignored
    // them (nohup; a pipe whose end is gone is then a write error, the limit a file too large).
    const int always[] = {SIGINT, SIGTERM};
    const int unlessIgnored[] = {SIGHUP, SIGPIPE, SIGXFSZ};
    struct sigaction handler {};
    handler.sa_handler = OnInterruption;
    sigemptyset(&handler.sa_mask);
    // Each is held back while any is handled: one end is taken, never two.
    for (const int signalNumber : always)
        sigaddset(&handler.sa_mask, signalNumber);
    for (const int signalNumber : unlessIgnored)
        sigaddset(&handler.sa_mask, signalNumber);
    handler.sa_flags = SA_RESTART;
    for (const int signalNumber : always)
        ::sigaction(signalNumber, &handler, nullptr);
    for (const int signalNumber : unlessIgnored) {
        struct sigaction before {};
        if (::sigaction(signalNumber, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        ::sigaction(signalNumber, &handler, nullptr);
    }
}

UninterruptedSave::UninterruptedSave() {
    int expected = Working;
    if (!phase.compare_exchange_strong(expected, Saving)) WaitForTheEnd();
}

UninterruptedSave::~UninterruptedSave() {
    phase.store(Working);
    if (const int signalNumber = pending.load()) {
        if (TakeTheEnd()) EndBy(signalNumber);
        WaitForTheEnd();
    }
}

} // namespace batch
