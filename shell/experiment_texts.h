// The refusals of the experiments (the degradation sweep, the capacity curve), whose library has
// no Qt and writes them in English, in the student's language.
#pragma once

#include <QString>

#include <string>

namespace shell {

// Each is the refusal itself when no translation is installed.
QString SweepRefusalText(const std::string& refusal);
QString CapacityRefusalText(const std::string& refusal);

} // namespace shell
