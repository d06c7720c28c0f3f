// How far a long run has come, on the error stream when that is a terminal: a line a second at
// most, and nothing at all when the stream goes to a file or a pipe (a script reads every line
// there as a message).
#pragma once

#include <QTextStream>

#include <chrono>
#include <functional>

namespace batch {

class TerminalProgress {
public:
    explicit TerminalProgress(QTextStream& err);
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    // What a sweep or a capacity run tells its progress to (it never stops the run); empty when
    // the error stream is no terminal.
    std::function<bool(long long done, long long total)> Teller();

private:
    QTextStream& err_;
    bool shown_;
    std::chrono::steady_clock::time_point last_;
};

} // namespace batch
