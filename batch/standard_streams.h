// The standard output and error of a command. What a run says goes out as UTF-8, a byte of a name
// that is no character shown as \xHH (system_names.h), as the names' own messages show it. A
// write that fails (a full disk, /dev/full, a descriptor closed) is remembered rather than lost:
// a run whose lines were not written did not do what it was asked.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QTextStream>

namespace batch {

// A descriptor as a device for a QTextStream that hands it UTF-16 (StandardStream sets that up).
class DescriptorDevice : public QIODevice {
public:
    explicit DescriptorDevice(int fd);
    // The system's error number of the first write that failed; 0 when none did.
    int error() const { return error_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    int fd_;
    int error_ = 0;
    QByteArray pending_; // the start of a character cut at the end of the last write
};

class StandardStream {
public:
    explicit StandardStream(int fd);
    QTextStream& stream() { return stream_; }
    // Flushes, then DescriptorDevice::error.
    int error();

private:
    DescriptorDevice device_;
    QTextStream stream_;
};

// Writes text whole to fd as StandardStream does. Returns the system's error number of a failed
// write, or 0.
int WriteText(int fd, const QString& text);

// A standard descriptor (0, 1, 2) that is closed is opened on /dev/null for reading only: the
// first file the run opens would otherwise take its number, and its lines would go into that
// file. A write to it then fails, as a write to a closed descriptor does.
void HoldStandardDescriptors();

// The exit status of a run that ended with status: a standard output that could not be written
// is said on the error stream and makes a success a failure (1).
int StatusAfterWriting(int status, StandardStream& out, StandardStream& err);

} // namespace batch
