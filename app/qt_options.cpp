/*
 * Splits a command line into Qt's own options and the program's, each list in the order given.
 * SplitQtOptions counts the leading dashes, cuts the name at the first '=', and looks it up in
 * three fixed tables: flags taken alone, options Qt reads as -name=value, and options whose value
 * is the next argument. Anything else goes to the program.
 */
#include "qt_options.h"

namespace app {

namespace {

// The options QGuiApplication, QApplication and the X11 platform read, by whether they take a
// value.
const QStringList& ValuedOptions() {
    static const QStringList names{QStringLiteral("platform"),
                                   QStringLiteral("platformpluginpath"),
                                   QStringLiteral("platformtheme"),
                                   QStringLiteral("plugin"),
                                   QStringLiteral("qwindowgeometry"),
                                   QStringLiteral("geometry"),
                                   QStringLiteral("qwindowicon"),
                                   QStringLiteral("icon"),
                                   QStringLiteral("qwindowtitle"),
                                   QStringLiteral("title"),
                                   QStringLiteral("session"),
                                   QStringLiteral("display"),
                                   QStringLiteral("name"),
                                   QStringLiteral("visual"),
                                   QStringLiteral("style"),
                                   QStringLiteral("stylesheet"),
                                   QStringLiteral("qmljsdebugger")};
    return names;
}

// Those Qt also reads as -name=value.
const QStringList& EqualsOptions() {
    // -style=fusion goes to qt, but -platform=offscreen matches no branch and stays with the
    // program.
    static const QStringList names{QStringLiteral("style"), QStringLiteral("qmljsdebugger")};
    return names;
}

const QStringList& FlagOptions() {
    static const QStringList names{QStringLiteral("reverse"), QStringLiteral("nograb"),
                                   QStringLiteral("dograb"), QStringLiteral("widgetcount"),
                                   QStringLiteral("sync")};
    return names;
}

} // namespace

QtOptionSplit SplitQtOptions(const QStringList& arguments) {
    QtOptionSplit split;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Example: "--geometry 800x600" gives 2 dashes and the name "geometry"; with no '=' and an
        // argument after it, both go to qt and the loop skips the value.
        const qsizetype dashes = a.startsWith(QStringLiteral("--")) ? 2
                                 : a.startsWith(QLatin1Char('-'))   ? 1
                                                                    : 0;
        const QString body = a.mid(dashes);
        const qsizetype equals = body.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? body : body.left(equals);
        // A flag written with '=', as -sync=1, matches no branch and goes to the program.
        if (dashes > 0 && FlagOptions().contains(name) && equals < 0) {
            split.qt << a;
        } else if (dashes > 0 && EqualsOptions().contains(name) && equals > 0) {
            split.qt << a;
        } else if (dashes > 0 && ValuedOptions().contains(name) && equals < 0 && i + 1 < arguments.size()) {
            split.qt << a << arguments[i + 1];
            ++i;
        } else {
            split.program << a;
        }
    }
    return split;
}

} // namespace app
