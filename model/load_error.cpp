// The sentence of a failed load, made from its value, and the English source texts it is made of:
// the one table every front end words a load error from.
#include "loader.h"

#include <cstdio>
#include <iterator>

// Marks a text for Qt's lupdate, which collects the program's texts from every source file and
// this one too: the tables below are what the translations are made for. The engine needs
// nothing of Qt, so here the mark is the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace mnemra {

namespace {

enum class Frame { Opened, Loaded, Placed };

// The frames of the sentence, one set for each role the file was read in: %1 the file's name as
// shown; %2 what was wrong (Opened, Loaded) or what was being read (Placed), then %3 the line,
// %4 the column and %5 what was wrong.
const char* FrameText(Frame frame, LoadRole role) {
    static const char* const Frames[3][3] = {
        {QT_TRANSLATE_NOOP("Shell", "The training file \"%1\" could not be opened: %2."),
         QT_TRANSLATE_NOOP("Shell", "The training file \"%1\" could not be loaded: %2."),
         QT_TRANSLATE_NOOP("Shell",
                           "The training file \"%1\" could not be loaded: %2 (line %3, column %4) %5.")},
        {QT_TRANSLATE_NOOP("Shell", "The test file \"%1\" could not be opened: %2."),
         QT_TRANSLATE_NOOP("Shell", "The test file \"%1\" could not be loaded: %2."),
         QT_TRANSLATE_NOOP("Shell", "The test file \"%1\" could not be loaded: %2 (line %3, column %4) %5.")},
        {QT_TRANSLATE_NOOP("Shell", "The later file \"%1\" could not be opened: %2."),
         QT_TRANSLATE_NOOP("Shell", "The later file \"%1\" could not be loaded: %2."),
         QT_TRANSLATE_NOOP("Shell",
                           "The later file \"%1\" could not be loaded: %2 (line %3, column %4) %5.")},
    };
    return Frames[static_cast<int>(role)][static_cast<int>(frame)];
}

// Every kind: its stable name, its frame, and the English source of what was wrong. A kind that
// quotes a value from the file has it follow its text in double quotes; the two kinds of an
// early end name what ended as %3, in a text of its own.
struct KindText {
    LoadErrorKind kind;
    const char* name;
    Frame frame;
    const char* problem; // nothing: the system's reason, as its C library says it
    const char* ended = nullptr;
    bool quotesValue = false;
};

const KindText KindTexts[] = {
    {LoadErrorKind::CannotOpen, "cannot-open", Frame::Opened, nullptr},
    {LoadErrorKind::NotRegularFile, "not-regular-file", Frame::Opened,
     QT_TRANSLATE_NOOP("Shell", "It is not a regular file")},
    {LoadErrorKind::TooLargeForMemory, "too-large-for-memory", Frame::Loaded,
     QT_TRANSLATE_NOOP("Shell", "it is too large for the memory")},
    {LoadErrorKind::NotANumber, "not-a-number", Frame::Placed,
     QT_TRANSLATE_NOOP("Shell", "is not a number: "), nullptr, true},
    {LoadErrorKind::NumberTooLarge, "number-too-large", Frame::Placed,
     QT_TRANSLATE_NOOP("Shell", "is too large to be held as a number: "), nullptr, true},
    {LoadErrorKind::WholeTooLarge, "whole-too-large", Frame::Placed,
     QT_TRANSLATE_NOOP("Shell", "is too large for a whole number")},
    {LoadErrorKind::NegativeCount, "negative-count", Frame::Placed,
     QT_TRANSLATE_NOOP("Shell", "is negative, so it cannot be a count")},
    // %1 the count as read, %2 the largest count.
    {LoadErrorKind::CountTooLarge, "count-too-large", Frame::Placed,
     QT_TRANSLATE_NOOP("Shell", "is %1, more than the largest count, %2")},
    // %1 the values announced.
    {LoadErrorKind::FileTooShort, "file-too-short", Frame::Placed,
     QT_TRANSLATE_NOOP("Shell", "announces %1 values, but the file is too short to hold them")},
    // %1 the values read, %2 those announced, %3 what they are.
    {LoadErrorKind::HeaderEnds, "header-ends", Frame::Placed,
     QT_TRANSLATE_NOOP("Shell", "is missing: the file ends after %1 of the %2 %3"),
     QT_TRANSLATE_NOOP("Shell", "header values")},
    {LoadErrorKind::ValuesEnd, "values-end", Frame::Placed,
     QT_TRANSLATE_NOOP("Shell", "is missing: the file ends after %1 of the %2 %3"),
     QT_TRANSLATE_NOOP("Shell", "values the header announces")},
};

const KindText& TextOf(LoadErrorKind kind) {
    for (const KindText& text : KindTexts)
        if (text.kind == kind) return text;
    return KindTexts[0];
}

// What was being read; %1 the unit, %2 the pattern.
const char* PlaceText(LoadPlace place) {
    switch (place) {
    case LoadPlace::File:
        return QT_TRANSLATE_NOOP("Shell", "the file");
    case LoadPlace::OutputUnits:
        return QT_TRANSLATE_NOOP("Shell", "the number of output units");
    case LoadPlace::SecondHeaderValue:
        return QT_TRANSLATE_NOOP("Shell", "the second header value");
    case LoadPlace::InputUnits:
        return QT_TRANSLATE_NOOP("Shell", "the number of input units");
    case LoadPlace::Patterns:
        return QT_TRANSLATE_NOOP("Shell", "the number of patterns");
    case LoadPlace::InputValue:
        return QT_TRANSLATE_NOOP("Shell", "input value %1 of pattern %2");
    case LoadPlace::DesiredOutput:
        break;
    }
    return QT_TRANSLATE_NOOP("Shell", "desired output %1 of pattern %2");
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

std::string WholeText(double whole) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", whole);
    return buffer;
}

} // namespace

std::string ShownText(std::string_view text, std::size_t limit) {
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

const char* LoadErrorKindName(LoadErrorKind kind) {
    return TextOf(kind).name;
}

std::string WordLoadError(const LoadError& e, const TranslateText& translate) {
    const KindText& kind = TextOf(e.kind);
    std::string problem;
    switch (e.kind) {
    case LoadErrorKind::CannotOpen:
        problem = e.reason;
        break;
    case LoadErrorKind::NotANumber:
    case LoadErrorKind::NumberTooLarge:
        problem = Translated(translate, kind.problem) + "\"" + e.shown + "\"";
        break;
    case LoadErrorKind::CountTooLarge:
        problem = WithArguments(Translated(translate, kind.problem),
                                {WholeText(e.count), std::to_string(MaxCount)});
        break;
    case LoadErrorKind::FileTooShort:
        problem = WithArguments(Translated(translate, kind.problem), {std::to_string(e.announced)});
        break;
    case LoadErrorKind::HeaderEnds:
    case LoadErrorKind::ValuesEnd:
        problem = WithArguments(
            Translated(translate, kind.problem),
            {std::to_string(e.read), std::to_string(e.announced), Translated(translate, kind.ended)});
        break;
    default:
        problem = Translated(translate, kind.problem);
        break;
    }
    const std::string name = ShownText(e.fileName);
    const std::string frame = Translated(translate, FrameText(kind.frame, e.role));
    if (kind.frame != Frame::Placed) return WithArguments(frame, {name, problem});
    const std::string place = WithArguments(Translated(translate, PlaceText(e.place)),
                                            {std::to_string(e.unit), std::to_string(e.pattern)});
    return WithArguments(frame, {name, place, std::to_string(e.line), std::to_string(e.column), problem});
}

std::string LoadError::Message() const {
    return WordLoadError(*this, {});
}

} // namespace mnemra
