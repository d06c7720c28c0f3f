/*
 * Writes a command's text to a raw descriptor. A QTextStream encodes the text as UTF-16LE into
 * DescriptorDevice, which rebuilds whole characters, turns them into bytes with shell::ShownBytes
 * and passes them to WriteAll. The error number of the first failing write is kept and later
 * writes are dropped. StatusAfterWriting flushes the stream, reports that error once and turns a
 * success into 1. WriteText sends bytes down the same path without a stream.
 */
#include "standard_streams.h"

#include "system_names.h"

#include <QCoreApplication>
#include <QStringConverter>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace batch {

namespace {

// Loops until every byte is taken, because write may accept fewer bytes than asked. EINTR retries
// the same slice; any other failure returns errno with the rest unwritten. A result of 0 means
// every byte went out.
int WriteAll(int fd, const QByteArray& bytes) {
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, static_cast<std::size_t>(left));
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        at += written;
        left -= written;
    }
    return 0;
}

} // namespace

DescriptorDevice::DescriptorDevice(int fd) : fd_(fd) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 DescriptorDevice::writeData(const char* data, qint64 size) {
    QByteArray units = pending_ + QByteArray(data, static_cast<qsizetype>(size));
    pending_.clear();
    // Whole UTF-16 units, little-endian as the stream writes them; a high surrogate at the end
    // waits for the rest of its character.
    qsizetype whole = units.size() / 2 * 2;
    // Example: one byte pending plus five new bytes make three whole units. If the third is a high
    // surrogate, it is held in pending_ and only two units go out now.
    if (whole >= 2) {
        const auto last = static_cast<char16_t>(static_cast<unsigned char>(units[whole - 2]) |
                                                static_cast<unsigned char>(units[whole - 1]) << 8);
        if (QChar::isHighSurrogate(last)) whole -= 2;
    }
    pending_ = units.mid(whole);
    QString text(whole / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < whole / 2; ++i)
        text[i] = QChar(static_cast<char16_t>(static_cast<unsigned char>(units[2 * i]) |
                                              static_cast<unsigned char>(units[2 * i + 1]) << 8));
    if (error_ == 0) error_ = WriteAll(fd_, shell::ShownBytes(text));
    // Taken either way: a stream that failed once says so at the end, and does not try again.
    return size;
}

StandardStream::StandardStream(int fd) : device_(fd), stream_(&device_) {
    stream_.setEncoding(QStringConverter::Utf16LE);
    stream_.setGenerateByteOrderMark(false);
}

int StandardStream::error() {
    stream_.flush();
    return device_.error();
}

int WriteText(int fd, const QString& text) {
    return WriteAll(fd, shell::ShownBytes(text));
}

void HoldStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        // Only EBADF marks a descriptor as closed. Open takes the lowest free number, so walking
        // up from 0 gives each closed descriptor /dev/null under its own number.
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int held = ::open("/dev/null", O_RDONLY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

int StatusAfterWriting(int status, StandardStream& out, StandardStream& err) {
    const int error = out.error();
    if (error == 0) return status;
    err.stream() << "mnemra-razu: "
                 << QCoreApplication::translate("Batch", "The standard output could not be written: %1.")
                        .arg(QString::fromLocal8Bit(std::strerror(error)))
                 << '\n';
    err.stream().flush();
    return status == 0 ? 1 : status;
}

} // namespace batch
