// The parts of the uninstaller's texts that depend on the kind of system: where the user turns when
// this program cannot remove the installation, and where the removal tool usually lies.
#pragma once

#include <QString>

namespace uninst {

// The last line of every message that gives up.
QString RemovalAdvice();

// The closing sentence of NotFound's explanation, in parentheses.
QString UsualToolLocation();

} // namespace uninst
