// Every control the screens' code looks up by name is in that screen's design table, and every
// screen is named through the one header of screen names.
//
// The code of each screen is read as text: a lookup (get<...>, control, twipsRect, ...) whose
// name is misspelt, or names a control of another screen, would otherwise compile and fail only
// when the student reaches that line. A lookup whose name is not written out where it is made
// cannot be checked here, and fails this test too.
#include "screens_of_the_program.h"

#include "form.h"
#include "screens.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <map>

namespace {

const QString SourceDir = QStringLiteral(MNEMRA_SOURCE_DIR);
// The folders whose code builds screens.
const QStringList ScreenFolders = {QStringLiteral("shell"),   QStringLiteral("training"),
                                   QStringLiteral("results"), QStringLiteral("explore"),
                                   QStringLiteral("editor"),  QStringLiteral("start")};
// The Form itself looks controls up by the names its design rows hold, not by names of its own.
const QStringList FormMachinery = {QStringLiteral("shell/form.h"), QStringLiteral("shell/form.cpp"),
                                   QStringLiteral("shell/form_geometry.cpp"),
                                   QStringLiteral("shell/scroll_layout.cpp")};

QString Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

// Every production source of the screen folders, as paths relative to the source tree.
QStringList ScreenSources() {
    QStringList paths;
    for (const QString& folder : ScreenFolders)
        for (const QString& name :
             QDir(SourceDir + QLatin1Char('/') + folder)
                 .entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files))
            paths << folder + QLatin1Char('/') + name;
    return paths;
}

// The screen-name constants of screen_names.h: identifier to name.
std::map<QString, QString> ScreenNameConstants() {
    static const QRegularExpression constant(
        QStringLiteral("inline\\s+const\\s+QString\\s+(\\w+)\\s*=\\s*QStringLiteral\\(\"([^\"]+)\"\\)"));
    std::map<QString, QString> names;
    auto it = constant.globalMatch(Read(SourceDir + QStringLiteral("/shell/screen_names.h")));
    while (it.hasNext()) {
        const auto m = it.next();
        names[m.captured(1)] = m.captured(2);
    }
    return names;
}

// A name as the code writes it, once QStringLiteral("X") has been read as "X".
const QString Literal = QStringLiteral("\"([^\"]*)\"");

struct Lookup {
    QString text;   // the call as written, for the failure message
    QString name;   // the control's name, or the array's name followed by "(" for any member
    bool checkable; // false: the name is not written out where the lookup is made
};

std::vector<Lookup> LookupsIn(QString code) {
    static const QRegularExpression wrapped(QStringLiteral("QStringLiteral\\(\\s*(\"[^\"]*\")\\s*\\)"));
    code.replace(wrapped, QStringLiteral("\\1"));
    // A lookup on the screen itself: not qualified by an object, a scope or a template.
    static const QRegularExpression call(
        QStringLiteral("(?<![\\w.:>])(get<[^>()]*>|control|hasControl|twipsRect|setTwipsRect|twipsLine|"
                       "setTwipsLine|twipsLeft|twipsTop|growWhenEnlarged)\\("));
    static const QRegularExpression exact(QStringLiteral("^\\s*") + Literal + QStringLiteral("\\s*[,)]"));
    static const QRegularExpression member(QStringLiteral("^\\s*Member\\(\\s*") + Literal +
                                           QStringLiteral("\\s*,\\s*(?:(\\d+)\\s*\\))?"));
    std::vector<Lookup> lookups;
    auto it = call.globalMatch(code);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString rest = code.mid(m.capturedEnd(), 120);
        const QString text = m.captured(1) + QLatin1Char('(') + rest.section(QLatin1Char('\n'), 0, 0);
        if (const auto e = exact.match(rest); e.hasMatch()) {
            lookups.push_back({text, e.captured(1), true});
        } else if (const auto a = member.match(rest); a.hasMatch()) {
            const QString index = a.captured(2);
            lookups.push_back(
                {text,
                 a.captured(1) + QLatin1Char('(') + (index.isEmpty() ? QString() : index + QLatin1Char(')')),
                 true});
        } else {
            lookups.push_back({text, {}, false});
        }
    }
    return lookups;
}

bool Exists(const QStringList& controls, const QString& name) {
    if (name.endsWith(QLatin1Char('('))) // an array: any member will do
        return std::any_of(controls.begin(), controls.end(),
                           [&](const QString& c) { return c.startsWith(name); });
    return controls.contains(name);
}

} // namespace

class ControlNamesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app::RegisterScreens(); }
    void cleanup() {
        shell::Screens::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void theHeaderNamesEveryRegisteredScreen() {
        QStringList constants;
        for (const auto& [identifier, name] : ScreenNameConstants()) {
            QCOMPARE(identifier, name); // the constant reads as the design name it holds
            constants << name;
        }
        constants.sort();
        QCOMPARE(constants, shell::Screens::instance().registeredNames());
    }

    void noScreenNameIsSpelledOutElsewhere() {
        QStringList offenders;
        QStringList folders = ScreenFolders;
        folders << QStringLiteral("app") << QStringLiteral("batch") << QStringLiteral("charts");
        for (const QString& folder : folders)
            for (const QString& file :
                 QDir(SourceDir + QLatin1Char('/') + folder)
                     .entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files)) {
                const QString path = folder + QLatin1Char('/') + file;
                if (path == QStringLiteral("shell/screen_names.h")) continue;
                // A text's translation context is the screen's design name, written out because
                // lupdate reads only literals there (and the engine's texts are translated in the
                // same context); it opens no screen.
                static const QRegularExpression context(QStringLiteral(
                    "\\b(?:translate|QT_TRANSLATE_NOOP3?|QtTranslation)\\(\\s*\"\\w+\"\\s*[,)]"));
                const QString code = Read(SourceDir + QLatin1Char('/') + path).remove(context);
                for (const auto& [identifier, name] : ScreenNameConstants())
                    if (code.contains(QLatin1Char('"') + name + QLatin1Char('"')))
                        offenders << path + ": " + name;
            }
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QStringLiteral("; "))));
    }

    // Each screen's source names its design (d.name = screen::X); its lookups must find their
    // controls in that screen's table, layout controls included.
    void everyLookedUpControlIsInItsScreensDesign() {
        static const QRegularExpression designName(
            QStringLiteral("\\.name\\s*=\\s*(?:shell::)?screen::(\\w+)\\s*;"));
        const std::map<QString, QString> constants = ScreenNameConstants();
        QStringList faults;
        QStringList screensSeen;
        for (const QString& path : ScreenSources()) {
            const QString code = Read(SourceDir + QLatin1Char('/') + path);
            const std::vector<Lookup> lookups = LookupsIn(code);
            if (FormMachinery.contains(path)) continue;
            const auto named = designName.match(code);
            if (!named.hasMatch()) {
                for (const Lookup& l : lookups)
                    faults << path + ": looks a control up outside any screen's source: " + l.text;
                continue;
            }
            const auto constant = constants.find(named.captured(1));
            QVERIFY2(constant != constants.end(),
                     qPrintable(path + ": no such screen name " + named.captured(1)));
            const QString screen = constant->second;
            screensSeen << screen;
            shell::Form* form = shell::Screens::instance().load(screen);
            const QStringList controls = form->controlNames();
            QVERIFY2(!controls.isEmpty(), qPrintable(screen));
            for (const Lookup& l : lookups) {
                if (!l.checkable)
                    faults << path + ": a lookup whose name is not written out: " + l.text;
                else if (!Exists(controls, l.name))
                    faults << path + ": " + screen + " has no control " + l.name + " (" + l.text + ")";
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        screensSeen.sort();
        QCOMPARE(screensSeen, shell::Screens::instance().registeredNames());
    }

    // The scan itself: it sees each form of lookup and reads the name the way the Form does.
    void theScanReadsEveryFormOfLookup() {
        const QString code = QStringLiteral(
            "auto* a = get<QLineEdit>(\"PatternBox\");\n"
            "connect(get<QPushButton>(QStringLiteral(\"Command2\")), &QPushButton::clicked, this, &X::Y);\n"
            "control(Member(\"Label8\", 3))->show();\n"
            "get<QCheckBox>(Member(QStringLiteral(\"Check1\"), i));\n"
            "twipsRect(QStringLiteral(\"SSEgraph\")).width();\n"
            "growWhenEnlarged(QStringLiteral(\"WeightPicture\"));\n"
            "get<QPushButton>(name);\n"
            "other.control(\"NotOurs\");\n"
            "std::get<0>(pair);\n"
            "\n");
        const std::vector<Lookup> lookups = LookupsIn(code);
        QStringList seen;
        for (const Lookup& l : lookups)
            seen << (l.checkable ? l.name : QStringLiteral("?"));
        QCOMPARE(seen, (QStringList{"PatternBox", "Command2", "Label8(3)", "Check1(", "SSEgraph",
                                    "WeightPicture", "?"}));
        QVERIFY(Exists({"Check1(0)", "Check1(1)"}, QStringLiteral("Check1(")));
        QVERIFY(!Exists({"Check10"}, QStringLiteral("Check1(")));
        QVERIFY(!Exists({"Label8(2)"}, QStringLiteral("Label8(3)")));
    }
};

QTEST_MAIN(ControlNamesTest)
#include "test_control_names.moc"
