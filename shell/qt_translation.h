// The engine words its values from English source texts and the caller's translation of each:
// on the desktop and in batch mode, Qt's translation tables.
#pragma once

#include "failure.h"
#include "worded.h"

#include <QString>

namespace shell {

// The engine's texts translated under a context of Qt's tables (the English source itself where
// no translation is installed).
mnemra::TranslateText QtTranslation(const char* context);

// A run's failure in the student's language (WordRunFailure with the context "ErrorReport").
QString WordedFailure(const mnemra::RunFailure& failure);

} // namespace shell
