// Qt's own command-line options for a program with windows (-platform offscreen, -style fusion,
// -display :1, ...): a desktop's launcher or a teacher's script may pass them, and the program's
// own options never take these names.
#pragma once

#include <QStringList>

namespace app {

struct QtOptionSplit {
    QStringList qt;      // Qt's options with their values, in the order given
    QStringList program; // everything else, in the order given
};

// Takes Qt's standard options out of arguments (the program's name not among them): with one dash
// or two, a value as the next argument (or after '=' for -style and -qmljsdebugger, as Qt reads
// them). An option that wants a value and has none is left to the program, which refuses it.
QtOptionSplit SplitQtOptions(const QStringList& arguments);

} // namespace app
