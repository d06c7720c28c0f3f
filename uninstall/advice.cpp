// The texts that differ between Windows and the systems this program is usually installed on.
#include "advice.h"

namespace uninst {

#ifdef _WIN32

QString RemovalAdvice() {
    return QStringLiteral("Please try using the add/remove programs option in the control panel.");
}

QString UsualToolLocation() {
    return QStringLiteral("(It is normally found in the \"Windows\" directory.)");
}

#else

// There is no control panel here: a packaged installation is removed by the package manager, one
// made with `cmake --install` by deleting its files from the installation folder.
QString RemovalAdvice() {
    return QStringLiteral("Please try using the package manager, or remove the program's files from its "
                          "installation folder by hand.");
}

QString UsualToolLocation() {
    return QStringLiteral("(It is normally found in the \"lib/mnemra-razu\" folder of the installation.)");
}

#endif

} // namespace uninst
