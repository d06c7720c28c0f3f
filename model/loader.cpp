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

// Only a regular file is read: a FIFO or a terminal would block the program until someone
// writes to it, and a device such as /dev/zero never ends.
std::optional<std::string> NotRegular(const struct stat& info) {
    if (S_ISREG(info.st_mode)) return std::nullopt;
    if (S_ISDIR(info.st_mode)) return std::string(std::strerror(EISDIR));
    return std::string("It is not a regular file");
}

// Reads the whole file; on failure returns the system's reason.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string& contents) {
    // Asked before opening, because opening a FIFO for reading waits for a writer.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::string(std::strerror(errno));
    if (auto reason = NotRegular(info)) return reason;
    int fd;
    do {
        // Should the name be replaced by a FIFO meanwhile, the open must still not wait.
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return std::string(std::strerror(errno));
    FileHandle handle(fd);

    if (::fstat(fd, &info) != 0) return std::string(std::strerror(errno));
    if (auto reason = NotRegular(info)) return reason;
    contents.clear();
    if (info.st_size > 0) contents.reserve(static_cast<std::size_t>(info.st_size));

    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::string(std::strerror(errno));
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

// The length of the well-formed UTF-8 character at the start of text and its code point, or 0
// when the bytes there are not one (a stray continuation byte, a cut or overlong sequence, a
// surrogate, a value beyond U+10FFFF).
std::size_t Utf8Character(std::string_view text, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    std::size_t length;
    char32_t min;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// Characters that would act rather than show in a message box: control characters, and the
// marks that reorder or break the text around them.
bool ActsRatherThanShows(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029 ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) || code == 0x200E ||
           code == 0x200F || code == 0x061C;
}

// Text from the file or its name as a message may show it: at most limit whole characters, so
// that a runaway line stays readable and no character is cut in two. A control character or a
// byte that is no character is shown escaped (\x1B, \u202E), and so is the backslash that
// begins an escape.
std::string Shown(std::string_view text, std::size_t limit) {
    static const char hex[] = "0123456789ABCDEF";
    std::string shown;
    std::size_t characters = 0;
    std::size_t i = 0;
    for (; i < text.size() && characters < limit; ++characters) {
        char32_t code = 0;
        const std::size_t length = Utf8Character(text.substr(i), code);
        if (length == 0) {
            const auto b = static_cast<unsigned char>(text[i]);
            shown += {'\\', 'x', hex[b >> 4], hex[b & 15]};
            ++i;
            continue;
        }
        if (code == '\\') {
            shown += "\\\\";
        } else if (code < 0x100 && ActsRatherThanShows(code)) {
            shown += {'\\', 'x', hex[code >> 4], hex[code & 15]};
        } else if (ActsRatherThanShows(code)) {
            shown +=
                {'\\',          'u', hex[(code >> 12) & 15], hex[(code >> 8) & 15], hex[(code >> 4) & 15],
                 hex[code & 15]};
        } else {
            shown.append(text.substr(i, length));
        }
        i += length;
    }
    if (i < text.size()) shown += "...";
    return shown;
}

// The offending text in quotes, shortened to 24 characters.
std::string Quote(std::string_view text) {
    return "\"" + Shown(text, 24) + "\"";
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

std::string WholeText(double whole) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", whole);
    return buffer;
}

// The whole number nearest to value, halves to even (the current rounding mode is to nearest).
double NearestEven(double value) {
    return std::nearbyint(value);
}

class Reader {
public:
    Reader(std::string fileName, std::string_view text) : fileName_(std::move(fileName)), text_(text) {}

    // Reads one value. An empty field between two commas reads as 0.
    std::optional<LoadError> Next(const std::string& what, double& value, bool& atEnd) {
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
            return Error(what, "is not a number: " + Quote(token));
        case Conversion::OutOfRange:
            return Error(what, "is too large to be held as a number: " + Quote(token));
        }
        return std::nullopt;
    }

    LoadError Error(const std::string& what, std::string problem) const {
        return LoadError{fileName_, what, startLine_, startColumn_, std::move(problem)};
    }

    std::size_t Remaining() const { return text_.size() - pos_; }

private:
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

std::string Ended(long long read, long long announced, const char* of) {
    return "is missing: the file ends after " + std::to_string(read) + " of the " +
           std::to_string(announced) + " " + of;
}

} // namespace

std::string LoadError::Message() const {
    std::string text = "The training file \"" + Shown(fileName, std::string::npos) + "\" ";
    if (what.empty()) return text + "could not be loaded: " + problem + ".";
    if (line <= 0) return text + "could not be opened: " + problem + ".";
    text += "could not be loaded: " + what + " (line " + std::to_string(line) + ", column " +
            std::to_string(column) + ") " + problem + ".";
    return text;
}

namespace {

std::optional<LoadError> Load(PublicStuff& state, const std::string& path) {
    const std::string fileName = BaseName(path);
    std::string contents;
    if (auto reason = ReadWholeFile(path, contents)) return LoadError{fileName, "the file", 0, 0, *reason};

    // A text editor may begin the file with a byte-order mark; it is no part of any value.
    std::string_view text(contents);
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    Reader reader(fileName, text);

    static const char* const headerNames[4] = {"the number of output units", "the second header value",
                                               "the number of input units", "the number of patterns"};
    std::int32_t header[4] = {};
    for (int h = 0; h < 4; ++h) {
        double value = 0.0;
        bool atEnd = false;
        if (auto error = reader.Next(headerNames[h], value, atEnd)) return error;
        if (atEnd) return reader.Error(headerNames[h], Ended(h, 4, "header values"));
        const double whole = NearestEven(value);
        if (h == 1) {
            // Stored as a 32-bit whole number; nothing reads it.
            if (whole < -2147483648.0 || whole > 2147483647.0)
                return reader.Error(headerNames[h], "is too large for a whole number");
        } else {
            if (whole < 0) return reader.Error(headerNames[h], "is negative, so it cannot be a count");
            if (whole > MaxCount)
                return reader.Error(headerNames[h], "is " + WholeText(whole) +
                                                        ", more than the largest count, " +
                                                        std::to_string(MaxCount));
        }
        header[h] = static_cast<std::int32_t>(whole);
    }

    const std::int32_t outputs = header[0];
    const std::int32_t inputs = header[2];
    const std::int32_t patterns = header[3];
    const long long announced = static_cast<long long>(patterns) * (static_cast<long long>(inputs) + outputs);
    // Every value takes at least one character of the file (an empty field still needs its comma),
    // so a header announcing more values than that is refused before anything is allocated.
    if (announced > static_cast<long long>(reader.Remaining()))
        return reader.Error(headerNames[3], "announces " + std::to_string(announced) +
                                                " values, but the file is too short to hold them");

    Table2D<double> inputPatterns(inputs, patterns);
    Table2D<double> desiredOutputs(outputs, patterns);
    long long read = 0;
    for (int pass = 0; pass < 2; ++pass) {
        Table2D<double>& table = pass == 0 ? inputPatterns : desiredOutputs;
        const int units = pass == 0 ? inputs : outputs;
        const char* const kind = pass == 0 ? "input value " : "desired output ";
        for (int p = 1; p <= patterns; ++p) {
            double* column = table.Column(p);
            for (int u = 1; u <= units; ++u) {
                double value = 0.0;
                bool atEnd = false;
                // The description is built only when something went wrong.
                auto what = [&] { return kind + std::to_string(u) + " of pattern " + std::to_string(p); };
                if (auto error = reader.Next(std::string(), value, atEnd)) {
                    error->what = what();
                    return error;
                }
                if (atEnd) return reader.Error(what(), Ended(read, announced, "values the header announces"));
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
        return LoadError{BaseName(path), std::string(), 0, 0, "it is too large for the memory"};
    }
}

} // namespace mnemra
