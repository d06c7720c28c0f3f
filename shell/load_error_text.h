// The sentence for a training file that did not load, in the student's language. The loader
// (plain C++, without Qt) says it in English; the same sentence is built here from its parts.
#pragma once

#include "loader.h"

#include <QString>

namespace shell {

// LoadError::Message() itself when no translation is installed, so that English stays the
// loader's bytes; otherwise the translated sentence, with any part that has no translation (a
// system's reason for an unreadable file) as the loader wrote it.
QString LoadErrorText(const mnemra::LoadError& error);

} // namespace shell
