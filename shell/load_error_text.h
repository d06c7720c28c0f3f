// The sentence for a training file that did not load, in the student's language: the loader's
// value worded by the engine with Qt's translation tables.
#pragma once

#include "loader.h"

#include <QString>

namespace shell {

// LoadError::Message() itself when no translation is installed, so that English stays the
// loader's bytes; otherwise every text of the sentence translated, and a system's reason for an
// unreadable file as its C library says it.
QString LoadErrorText(const mnemra::LoadError& error);

} // namespace shell
