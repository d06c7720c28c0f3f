#include "system_names.h"

namespace shell {

namespace {

constexpr char16_t KeptFirst = 0xDC80;
constexpr char16_t KeptLast = 0xDCFF;

// The length of the well-formed UTF-8 character at bytes[i] and its code point, or 0 when the
// bytes there are not one (a stray continuation byte, a cut or overlong sequence, an encoded
// surrogate, a value beyond U+10FFFF).
qsizetype Character(QByteArrayView bytes, qsizetype i, char32_t& code) {
    const auto byte = [&](qsizetype n) { return static_cast<unsigned char>(bytes[i + n]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    qsizetype length = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() - i < length) return 0;
    for (qsizetype n = 1; n < length; ++n) {
        if ((byte(n) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(n) & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

bool IsKept(char16_t unit) {
    return unit >= KeptFirst && unit <= KeptLast;
}

// Text with each kept byte given to keptByte (which appends what stands for it) and everything
// else as UTF-8. A lone surrogate that no byte was kept as is no character: U+FFFD, as Qt writes it.
template <typename KeptByte> QByteArray Encoded(const QString& text, KeptByte keptByte) {
    QByteArray bytes;
    bytes.reserve(text.size());
    QString run; // characters between kept bytes, converted together
    const auto flush = [&] {
        bytes += run.toUtf8();
        run.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (IsKept(unit) && !(i > 0 && QChar::isHighSurrogate(text[i - 1].unicode()))) {
            flush();
            keptByte(bytes, static_cast<unsigned char>(unit - 0xDC00));
            continue;
        }
        run += text[i];
    }
    flush();
    return bytes;
}

} // namespace

QString NameFromBytes(QByteArrayView bytes) {
    QString name;
    name.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t code = 0;
        const qsizetype length = Character(bytes, i, code);
        if (length == 0) {
            name += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[i])));
            ++i;
            continue;
        }
        name += QString::fromUcs4(&code, 1);
        i += length;
    }
    return name;
}

QByteArray NameBytes(const QString& name) {
    return Encoded(name, [](QByteArray& bytes, unsigned char byte) { bytes += static_cast<char>(byte); });
}

QByteArray ShownBytes(const QString& text) {
    return Encoded(text, [](QByteArray& bytes, unsigned char byte) {
        static const char hex[] = "0123456789ABCDEF";
        bytes += '\\';
        bytes += 'x';
        bytes += hex[byte >> 4];
        bytes += hex[byte & 15];
    });
}

QString ShownName(const QString& text) {
    return QString::fromUtf8(ShownBytes(text));
}

} // namespace shell
