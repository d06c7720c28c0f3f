/*
 * Hands a long run a callback that prints "done of total" on the error stream, at most once a
 * second. It hands out none when that stream is not a terminal. The callback captures this, so the
 * object must outlive every call to it.
 */
#include "terminal_progress.h"

#include <QCoreApplication>

#include <unistd.h>

namespace batch {

TerminalProgress::TerminalProgress(QTextStream& err)
    : err_(err), shown_(::isatty(STDERR_FILENO) == 1), last_(std::chrono::steady_clock::now()) {}

std::function<bool(long long, long long)> TerminalProgress::Teller() {
    if (!shown_) return {};
    return [this](long long done, long long total) {
        const auto now = std::chrono::steady_clock::now();
        if (now - last_ < std::chrono::seconds(1)) return true; // short work says nothing
        last_ = now;
        err_ << QCoreApplication::translate("Batch", "%1 of %2 done").arg(done).arg(total) << '\n';
        err_.flush();
        return true;
    };
}

} // namespace batch
