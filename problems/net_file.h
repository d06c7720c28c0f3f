// A problem as a training file (.net) and back. The text is what the loader reads: the four
// header numbers on the first line, then one line a pattern for the inputs and one a pattern for
// the desired outputs, values separated by commas, LF line ends. Every value is written in the
// shortest form that reads back to the same double, so save, load and save again gives the same
// bytes.
#pragma once

#include "loader.h"
#include "problem.h"

#include <optional>
#include <string>
#include <variant>

namespace problems {

// The training file's text of a consistent problem (saving it is the caller's: problem_save.h).
std::string NetText(const Problem& problem);

// Reads the training file at path with the program's own loader: exactly the values a load into
// the record would give.
std::variant<Problem, mnemra::LoadError> LoadProblem(const std::string& path);

} // namespace problems
