// A problem as a training file (.net) and back. The text is what the loader reads: the four
// header numbers on the first line, then one line a pattern for the inputs and one a pattern for
// the desired outputs, values separated by commas, LF line ends. Every value is written in the
// shortest form that reads back to the same double, so save, load and save again gives the same
// bytes.
#pragma once

#include "loader.h"
#include "problem.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace problems {

// The training file's text of a consistent problem (saving it is the caller's: problem_save.h).
// A large problem takes a while to write: progress, when given, hears the rows written so far and
// all of them (two a pattern) after every row.
std::string NetText(const Problem& problem,
                    const std::function<void(long long done, long long total)>& progress = {});

// Reads the training file at path with the program's own loader: exactly the values a load into
// the record would give.
std::variant<Problem, mnemra::LoadError> LoadProblem(const std::string& path);

} // namespace problems
