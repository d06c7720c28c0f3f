#include "loader.h"

#include "shortest_double.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace mnemra {

namespace {

// Closes the descriptor on every way out of the loader.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

std::string BaseName(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Why a file could not be read: the kind, and the system's reason where it gave one.
struct Unreadable {
    LoadErrorKind kind = LoadErrorKind::CannotOpen;
    std::string reason;
};

Unreadable SystemReason(int error) {
    return Unreadable{LoadErrorKind::CannotOpen, std::strerror(error)};
}

// Only a regular file is read: a FIFO or a terminal would block the program until someone
// writes to it, and a device such as /dev/zero never ends.
std::optional<Unreadable> NotRegular(const struct stat& info) {
    if (S_ISREG(info.st_mode)) return std::nullopt;
    if (S_ISDIR(info.st_mode)) return SystemReason(EISDIR);
    return Unreadable{LoadErrorKind::NotRegularFile, {}};
}

// Reads the whole file; on failure returns why.
std::optional<Unreadable> ReadWholeFile(const std::string& path, std::string& contents) {
    // Asked before opening, because opening a FIFO for reading waits for a writer.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return SystemReason(errno);
    if (auto reason = NotRegular(info)) return reason;
    int fd;
    do {
        // Should the name be replaced by a FIFO meanwhile, the open must still not wait.
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return SystemReason(errno);
    FileHandle handle(fd);

    if (::fstat(fd, &info) != 0) return SystemReason(errno);
    if (auto reason = NotRegular(info)) return reason;
    contents.clear();
    if (info.st_size > 0) contents.reserve(static_cast<std::size_t>(info.st_size));

    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return SystemReason(errno);
        }
        contents.append(buffer, static_cast<std::size_t>(n));
    }
    return std::nullopt;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsLineBreak(char c) {
    return c == '\n' || c == '\r';
}
bool EndsValue(char c) {
    return c == ',' || IsBlank(c) || IsLineBreak(c);
}

// A C-locale number: optional sign, digits with at most one point (at least one digit),
// optional exponent. Nothing else, so "inf", "nan" and hexadecimal forms are not numbers.
bool IsNumberText(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9')
        ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == t.size();
}

enum class Conversion { Ok, NotANumber, OutOfRange };

Conversion ToDouble(std::string_view t, double& value) {
    if (!IsNumberText(t)) return Conversion::NotANumber;
    std::string_view body = t;
    if (!body.empty() && body.front() == '+') body.remove_prefix(1);
    // Too small a number reads as zero or a subnormal, which the file may mean; too large a
    // number as infinity, which no table may hold.
    value = ReadDouble(body);
    return std::isfinite(value) ? Conversion::Ok : Conversion::OutOfRange;
}

// The whole number nearest to value, halves to even (the current rounding mode is to nearest).
double NearestEven(double value) {
    return std::nearbyint(value);
}

class Reader {
public:
    Reader(std::string fileName, std::string_view text) : fileName_(std::move(fileName)), text_(text) {}

    // Reads one value. An empty field between two commas reads as 0. A failure leaves the place
    // for the caller to fill in.
    std::optional<LoadError> Next(double& value, bool& atEnd) {
        SkipLeading();
        atEnd = false;
        startLine_ = line_;
        startColumn_ = column_;
        if (pos_ >= text_.size()) {
            atEnd = true;
            return std::nullopt;
        }
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !EndsValue(text_[pos_]))
            ++pos_;
        column_ += static_cast<std::int64_t>(pos_ - start); // a value holds no line break
        const std::string_view token = text_.substr(start, pos_ - start);
        SkipDelimiter();
        if (token.empty()) {
            value = 0.0;
            return std::nullopt;
        }
        switch (ToDouble(token, value)) {
        case Conversion::Ok:
            return std::nullopt;
        case Conversion::NotANumber:
            return Quoting(LoadErrorKind::NotANumber, token);
        case Conversion::OutOfRange:
            return Quoting(LoadErrorKind::NumberTooLarge, token);
        }
        return std::nullopt;
    }

    // An error at the start of the value just read.
    LoadError Error(LoadErrorKind kind) const {
        LoadError error;
        error.kind = kind;
        error.fileName = fileName_;
        error.line = startLine_;
        error.column = startColumn_;
        return error;
    }

    std::size_t Remaining() const { return text_.size() - pos_; }

private:
    // The offending text as the message quotes it, shortened to 24 characters.
    LoadError Quoting(LoadErrorKind kind, std::string_view token) const {
        LoadError error = Error(kind);
        error.shown = ShownText(token, 24);
        return error;
    }

    void Advance() {
        const char c = text_[pos_++];
        if (c == '\n' || (c == '\r' && (pos_ >= text_.size() || text_[pos_] != '\n'))) {
            ++line_;
            column_ = 1;
        } else if (c != '\r') {
            ++column_;
        }
    }
    // A run of blanks moves the column by its length; it is counted in one step, so that even a
    // line of billions of blanks is passed at the speed of memory.
    void SkipBlanks() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && IsBlank(text_[pos_]))
            ++pos_;
        column_ += static_cast<std::int64_t>(pos_ - start);
    }
    void SkipLeading() {
        for (SkipBlanks(); pos_ < text_.size() && IsLineBreak(text_[pos_]); SkipBlanks())
            Advance();
    }
    // After a value: trailing blanks, then at most one comma or one line break (CR LF counts as one).
    void SkipDelimiter() {
        SkipBlanks();
        if (pos_ >= text_.size()) return;
        const char c = text_[pos_];
        if (c == ',') {
            Advance();
        } else if (c == '\r') {
            Advance();
            if (pos_ < text_.size() && text_[pos_] == '\n') Advance();
        } else if (c == '\n') {
            Advance();
        }
    }

    std::string fileName_;
    std::string_view text_;
    std::size_t pos_ = 0;
    std::int64_t line_ = 1;
    std::int64_t column_ = 1;
    std::int64_t startLine_ = 1;
    std::int64_t startColumn_ = 1;
};

// The error of a file that could not be read as a whole.
LoadError WholeFileError(const std::string& fileName, LoadErrorKind kind, std::string reason = {}) {
    LoadError error;
    error.kind = kind;
    error.fileName = fileName;
    error.reason = std::move(reason);
    return error;
}

// Placed at what was being read.
LoadError At(LoadError error, LoadPlace place, int unit = 0, int pattern = 0) {
    error.place = place;
    error.unit = unit;
    error.pattern = pattern;
    return error;
}

std::optional<LoadError> Load(PublicStuff& state, const std::string& path) {
    const std::string fileName = BaseName(path);
    std::string contents;
    if (auto unreadable = ReadWholeFile(path, contents))
        return WholeFileError(fileName, unreadable->kind, std::move(unreadable->reason));

    // A text editor may begin the file with a byte-order mark; it is no part of any value.
    std::string_view text(contents);
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    Reader reader(fileName, text);

    static const LoadPlace headerPlaces[4] = {LoadPlace::OutputUnits, LoadPlace::SecondHeaderValue,
                                              LoadPlace::InputUnits, LoadPlace::Patterns};
    std::int32_t header[4] = {};
    for (int h = 0; h < 4; ++h) {
        const LoadPlace place = headerPlaces[h];
        double value = 0.0;
        bool atEnd = false;
        if (auto error = reader.Next(value, atEnd)) return At(std::move(*error), place);
        if (atEnd) {
            LoadError error = reader.Error(LoadErrorKind::HeaderEnds);
            error.read = h;
            error.announced = 4;
            return At(std::move(error), place);
        }
        const double whole = NearestEven(value);
        if (h == 1) {
            // Stored as a 32-bit whole number; nothing reads it.
            if (whole < -2147483648.0 || whole > 2147483647.0)
                return At(reader.Error(LoadErrorKind::WholeTooLarge), place);
        } else {
            if (whole < 0) return At(reader.Error(LoadErrorKind::NegativeCount), place);
            if (whole > MaxCount) {
                LoadError error = reader.Error(LoadErrorKind::CountTooLarge);
                error.count = whole;
                return At(std::move(error), place);
            }
        }
        header[h] = static_cast<std::int32_t>(whole);
    }

    const std::int32_t outputs = header[0];
    const std::int32_t inputs = header[2];
    const std::int32_t patterns = header[3];
    const long long announced = static_cast<long long>(patterns) * (static_cast<long long>(inputs) + outputs);
    // Every value takes at least one character of the file (an empty field still needs its comma),
    // so a header announcing more values than that is refused before anything is allocated.
    if (announced > static_cast<long long>(reader.Remaining())) {
        LoadError error = reader.Error(LoadErrorKind::FileTooShort);
        error.announced = announced;
        return At(std::move(error), LoadPlace::Patterns);
    }

    Table2D<double> inputPatterns(inputs, patterns);
    Table2D<double> desiredOutputs(outputs, patterns);
    long long read = 0;
    for (int pass = 0; pass < 2; ++pass) {
        Table2D<double>& table = pass == 0 ? inputPatterns : desiredOutputs;
        const int units = pass == 0 ? inputs : outputs;
        const LoadPlace place = pass == 0 ? LoadPlace::InputValue : LoadPlace::DesiredOutput;
        for (int p = 1; p <= patterns; ++p) {
            double* column = table.Column(p);
            for (int u = 1; u <= units; ++u) {
                double value = 0.0;
                bool atEnd = false;
                if (auto error = reader.Next(value, atEnd)) return At(std::move(*error), place, u, p);
                if (atEnd) {
                    LoadError error = reader.Error(LoadErrorKind::ValuesEnd);
                    error.read = read;
                    error.announced = announced;
                    return At(std::move(error), place, u, p);
                }
                column[u] = value;
                ++read;
            }
        }
    }

    state.NumOutputUnits = outputs;
    state.SecondHeaderValue = header[1];
    state.NumInputUnits = inputs;
    state.NumPatterns = patterns;
    state.InputPatterns = std::move(inputPatterns);
    state.DesiredOutputs = std::move(desiredOutputs);
    return std::nullopt;
}

} // namespace

std::optional<LoadError> LoadTrainingFile(PublicStuff& state, const std::string& path) {
    // A file within the counts can still be larger than the memory: its text, or tables of up to
    // 32767 x 32767 values. That is a failed load like any other, not the end of the program.
    try {
        return Load(state, path);
    } catch (const std::bad_alloc&) {
        return WholeFileError(BaseName(path), LoadErrorKind::TooLargeForMemory);
    }
}

} // namespace mnemra
