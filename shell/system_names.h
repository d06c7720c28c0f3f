// Names are bytes on this system: a file may be called by any bytes but '/' and NUL, UTF-8 or
// not. The program holds names in Qt strings; a byte that is no part of a UTF-8 character is kept
// there as a lone low surrogate, U+DC80 to U+DCFF, which no UTF-8 text can hold, so that the
// string gives back exactly the bytes it was made from, and two names that differ in one such
// byte stay two names. Qt's own conversions would turn each such byte into U+FFFD, and with it
// open, compare or write another file.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace shell {

// The bytes of an argument or a name as the system gave them, held losslessly.
QString NameFromBytes(QByteArrayView bytes);

// The bytes a name was made from (UTF-8 for every character, the byte itself for one kept).
QByteArray NameBytes(const QString& name);

// Text for a reader: each kept byte shown as \xHH, as the loader's messages show a byte of a
// name that is no character; everything else as it is.
QString ShownName(const QString& text);

// ShownName's text as UTF-8, for a terminal or a file of messages.
QByteArray ShownBytes(const QString& text);

} // namespace shell
