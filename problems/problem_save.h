// A problem saved as its training file, and the generators' refusals in the student's language:
// what the editor and the batch mode need of problems beyond the engine.
#pragma once

#include "file_save.h"
#include "generators.h"
#include "problem.h"

#include <QString>

#include <optional>

namespace problems {

// Writes the problem's training file (NetText) to path through the one save every file of the
// program goes through. Returns why it failed, or nothing; shell::SaveRefusalText words it.
std::optional<save::SaveRefusal> SaveProblem(const QString& path, const Problem& problem);

// The refusal's sentence in the student's language (the engine's English where no translation
// is installed).
QString GenerateRefusalText(const GenerateRefused& refused);

} // namespace problems
