// Every screen of the program under the desktop's conditions: a light and a dark palette, with
// the status lines' painted text measured against their painted background.
#include "screens_of_the_program.h"
#include "scripted_dialogs.h"

#include "contrast.h"
#include "controls.h"
#include "dark_palette.h"
#include "file_lists.h"
#include "form.h"
#include "screens.h"
#include "wait_for_run.h"

#include "network_state.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <vector>

using namespace shell;

namespace {

void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void LoadFile(const QString& name) {
    Form* start = Screens::instance().show(QStringLiteral("Network1"));
    auto* files = start->get<FileList>("File1");
    QVERIFY2(files->selectFile(name), qPrintable(name));
    const QPoint at = files->visualItemRect(files->currentItem()).center();
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, at);
}

// What a status line shows: its background is the colour most of its inside is painted in, its
// text the colour inside that stands out from it most.
struct Painted {
    QColor background;
    QColor text;
};
Painted PaintedColours(QWidget* line) {
    const QImage image = line->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> count;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            ++count[image.pixel(x, y)];
    QRgb most = 0;
    int most_count = -1;
    for (const auto& [rgb, n] : count)
        if (n > most_count) {
            most = rgb;
            most_count = n;
        }
    Painted p{QColor(most), QColor(most)};
    for (const auto& [rgb, n] : count)
        if (ContrastRatio(QColor(rgb), p.background) > ContrastRatio(p.text, p.background))
            p.text = QColor(rgb);
    return p;
}

// A control as assistive technology announces it.
struct Announced {
    QAccessible::Role role;
    QString name;
    QString what; // for failure messages
};

bool Interactive(QAccessibleInterface* iface) {
    static const QSet<QAccessible::Role> roles = {
        QAccessible::PushButton, QAccessible::CheckBox, QAccessible::RadioButton, QAccessible::EditableText,
        QAccessible::SpinBox,    QAccessible::Slider,   QAccessible::ComboBox,    QAccessible::List,
        QAccessible::Table,      QAccessible::Tree,     QAccessible::ScrollBar,   QAccessible::ButtonDropDown,
        QAccessible::ButtonMenu};
    if (roles.contains(iface->role())) return true;
    auto* widget = qobject_cast<QWidget*>(iface->object());
    if (!widget || widget->focusPolicy() == Qt::NoFocus) return false;
    // A view's viewport is the view itself, which carries the name.
    auto* area = qobject_cast<QAbstractScrollArea*>(widget->parentWidget());
    return !(area && area->viewport() == widget);
}

// Every visible control of a window, as the accessibility tree holds them; a list's items are
// its content, not controls.
void Walk(QAccessibleInterface* iface, std::vector<Announced>& found) {
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child || child->state().invisible) continue;
        QObject* object = child->object();
        const QString what =
            QStringLiteral("%1 %2 (role %3)")
                .arg(object ? QString::fromLatin1(object->metaObject()->className()) : QString(),
                     object && object->parent() ? object->parent()->objectName() + "/" + object->objectName()
                                                : QString())
                .arg(int(child->role()));
        if (Interactive(child)) found.push_back({child->role(), child->text(QAccessible::Name), what});
        const QAccessible::Role role = child->role();
        if (role != QAccessible::List && role != QAccessible::Table && role != QAccessible::Tree)
            Walk(child, found);
    }
}

} // namespace

class EveryScreenTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString startDir_;
    QPalette original_;

    // Loads a problem, trains it and opens every screen of the program.
    void OpenEveryScreen() {
        Screens& screens = Screens::instance();
        screens.unloadAll();
        Settle();
        LoadFile(QStringLiteral("cycle.net"));
        QTest::mouseClick(screens.find(QStringLiteral("Network1"))->get<QPushButton>("NextPage"),
                          Qt::LeftButton);
        Settle();
        Form* training = screens.find(QStringLiteral("DistMem"));
        QVERIFY(training);
        training->activate();
        QTest::mouseClick(training->get<QPushButton>("StartTraining"), Qt::LeftButton);
        testing::WaitForRun();
        QVERIFY2(mnemra::State().EpochCount > 0, "the problem was not trained");
        // The screens not yet open; bringing the training screen forward again would be the
        // program's own start of a new network.
        for (const QString& name : screens.registeredNames())
            if (!screens.isLoaded(name)) screens.show(name);
        // The problem editor shows its capacity chart once a curve is measured: measured here, so
        // that the chart is among the controls every check walks.
        if (Form* editor = screens.find(QStringLiteral("ProblemEditor")))
            QTest::mouseClick(editor->get<QPushButton>("RunCapacity"), Qt::LeftButton);
        Settle();
    }

    // Every status line of every screen that shows a line: its text keeps the contrast.
    void CheckStatusLines(const QString& palette, int& measured) {
        for (const QString& name : Screens::instance().loadedNames()) {
            Form* screen = Screens::instance().find(name);
            for (const QString& control : screen->controlNames()) {
                auto* line = qobject_cast<StatusLine*>(screen->control(control));
                if (!line || !line->isVisible() || line->text().isEmpty()) continue;
                const Painted p = PaintedColours(line);
                const double ratio = ContrastRatio(p.text, p.background);
                QVERIFY2(ratio >= ReadableContrast,
                         qPrintable(QStringLiteral("%1 %2 on the %3 palette: %4 on %5 is %6:1")
                                        .arg(name, control, palette, p.text.name(), p.background.name())
                                        .arg(ratio, 0, 'f', 2)));
                ++measured;
            }
        }
    }

    void SaveScreenshots(const QString& palette) {
        // For a person to look at: MNEMRA_SCREENSHOTS=DIR keeps a picture of every screen.
        const QString folder = qEnvironmentVariable("MNEMRA_SCREENSHOTS");
        if (folder.isEmpty()) return;
        QDir().mkpath(folder);
        for (const QString& name : Screens::instance().loadedNames())
            Screens::instance().find(name)->grab().save(QDir(folder).filePath(palette + "-" + name + ".png"));
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QVERIFY(QFile::copy(QStringLiteral(MNEMRA_CYCLE_DATA "/cycle.net"), dir_.filePath("cycle.net")));
        startDir_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir_.path()));
        original_ = QApplication::palette();
        app::RegisterScreens();
    }
    void cleanupTestCase() {
        Screens::instance().unloadAll();
        Settle();
        QApplication::setPalette(original_);
        QDir::setCurrent(startDir_);
    }

    void statusLinesReadOnLightAndDarkPalettes_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void statusLinesReadOnLightAndDarkPalettes() {
        QFETCH(bool, dark);
        testing::ScriptedDialogs boxes;
        QApplication::setPalette(dark ? testing::DarkPalette() : original_);
        QCOMPARE(IsDarkPalette(QApplication::palette()), dark);
        OpenEveryScreen();
        const QString palette = QString::fromLatin1(QTest::currentDataTag());
        SaveScreenshots(palette);
        // The training screen's three lines and the weight view's line, at least.
        int measured = 0;
        CheckStatusLines(palette, measured);
        QVERIFY2(measured >= 3, qPrintable(QString::number(measured)));

        // Every colour the training screen gives its lines: the designed red and green, the
        // weight view's white and the palette's own button colour.
        Form* training = Screens::instance().find(QStringLiteral("DistMem"));
        auto* line = training->get<StatusLine>(Member("Picture1", 3));
        for (const QColor& designed : {QColor(255, 0, 0), QColor(0, 255, 0), QColor(255, 255, 255),
                                       QApplication::palette().color(QPalette::Button)}) {
            line->setBackColor(designed);
            line->Print(QStringLiteral("Change in SSE: -1.234E+01"));
            const Painted p = PaintedColours(line);
            QVERIFY2(ContrastRatio(p.text, p.background) >= ReadableContrast,
                     qPrintable(designed.name() + ": " + p.text.name() + " on " + p.background.name()));
            // The designed colour itself where the palette is light.
            if (!dark) QCOMPARE(p.background, designed);
            QCOMPARE(line->backColor(), designed);
        }
        QVERIFY(boxes.messages.empty());
    }

    // Every interactive control of every screen has a name of its own, and the status lines are
    // status text whose value is their line.
    void everyControlHasAUniqueAccessibleName() {
        testing::ScriptedDialogs boxes;
        QApplication::setPalette(original_);
        OpenEveryScreen();
        int controls = 0;
        for (const QString& name : Screens::instance().registeredNames()) {
            Form* screen = Screens::instance().find(name);
            QVERIFY2(screen, qPrintable(name));
            std::vector<Announced> found;
            Walk(QAccessible::queryAccessibleInterface(screen), found);
            QVERIFY2(found.size() >= 2, qPrintable(name));
            QSet<QString> names;
            for (const Announced& a : found) {
                QVERIFY2(!a.name.trimmed().isEmpty(), qPrintable(name + ": no name: " + a.what));
                QVERIFY2(!names.contains(a.name),
                         qPrintable(name + ": named twice: " + a.name + " " + a.what));
                names.insert(a.name);
            }
            controls += int(found.size());
            for (const QString& control : screen->controlNames()) {
                auto* line = qobject_cast<StatusLine*>(screen->control(control));
                if (!line) continue;
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(line);
                QCOMPARE(iface->role(), QAccessible::StatusBar);
                QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(name + " " + control));
                QCOMPARE(iface->text(QAccessible::Value), line->text());
            }
        }
        QVERIFY(controls > 20);
        QVERIFY(boxes.messages.empty());
    }

    // Escape closes each examination screen, as its close button does, and no other screen.
    void escapeClosesTheExaminationScreens() {
        testing::ScriptedDialogs boxes;
        QApplication::setPalette(original_);
        OpenEveryScreen();
        Screens& screens = Screens::instance();
        const QStringList examination = {"ProbeNetwork", "ExamineWeights", "PlotSSEdata", "SaveResults",
                                         "ExploreMemory"};
        for (const QString& name : screens.registeredNames()) {
            Form* screen = screens.show(name);
            QApplication::setActiveWindow(screen);
            QTest::keyClick(screen, Qt::Key_Escape);
            Settle();
            QVERIFY2(screens.isLoaded(name) != examination.contains(name), qPrintable(name));
        }
        QVERIFY(boxes.messages.empty());
    }

    // Tab reaches every control of every screen that takes the keyboard, from wherever the
    // screen opens with the focus.
    void tabReachesEveryControl() {
        testing::ScriptedDialogs boxes;
        QApplication::setPalette(original_);
        OpenEveryScreen();
        Screens& screens = Screens::instance();
        for (const QString& name : screens.loadedNames()) {
            Form* screen = screens.find(name);
            screen->raise();
            QApplication::setActiveWindow(screen);
            QSet<QWidget*> wanted;
            for (const QString& control : screen->controlNames()) {
                QWidget* w = screen->control(control);
                if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) wanted.insert(w);
            }
            QVERIFY2(!wanted.isEmpty(), qPrintable(name));
            QSet<QWidget*> reached;
            for (int press = 0; press < 4 * int(wanted.size()) + 8; ++press) {
                QWidget* focus = QApplication::focusWidget();
                if (!focus || focus->window() != screen) {
                    // The first control of the chain that takes the keyboard.
                    for (QWidget* w = screen->nextInFocusChain(); w != screen; w = w->nextInFocusChain())
                        if (wanted.contains(w)) {
                            w->setFocus(Qt::TabFocusReason);
                            break;
                        }
                    focus = QApplication::focusWidget();
                    QVERIFY2(focus, qPrintable(name + ": nothing takes the focus"));
                }
                for (QWidget* w = focus; w && w != screen; w = w->parentWidget())
                    reached.insert(w);
                QTest::keyClick(focus, Qt::Key_Tab);
            }
            // Option buttons that exclude one another are one stop, as on every desktop: Tab
            // reaches the chosen one and the arrow keys the others.
            auto optionGroupReached = [&reached](QWidget* w) {
                auto* option = qobject_cast<QRadioButton*>(w);
                if (!option || !option->autoExclusive()) return false;
                for (QWidget* other : reached) {
                    auto* o = qobject_cast<QRadioButton*>(other);
                    if (o && o != option && o->autoExclusive() && o->parentWidget() == option->parentWidget())
                        return true;
                }
                return false;
            };
            for (QWidget* w : wanted)
                QVERIFY2(reached.contains(w) || optionGroupReached(w),
                         qPrintable(name + ": Tab never reaches " + w->objectName() + " " +
                                    w->metaObject()->className()));
        }
        QVERIFY(boxes.messages.empty());
    }

    // The notice of a problem without a trained network, on each examination screen that has it.
    void theNoticeReadsOnLightAndDarkPalettes_data() { statusLinesReadOnLightAndDarkPalettes_data(); }
    void theNoticeReadsOnLightAndDarkPalettes() {
        QFETCH(bool, dark);
        testing::ScriptedDialogs boxes;
        QApplication::setPalette(dark ? testing::DarkPalette() : original_);
        Screens& screens = Screens::instance();
        screens.unloadAll();
        Settle();
        LoadFile(QStringLiteral("cycle.net"));
        Settle();
        int notices = 0;
        for (const QString& name : screens.registeredNames()) {
            Form* screen = screens.show(name);
            Settle();
            if (!screen->hasControl(QStringLiteral("NetworkNotice"))) continue;
            auto* notice = screen->get<QLabel>(QStringLiteral("NetworkNotice"));
            if (!notice->isVisible()) continue;
            const QColor text = notice->palette().color(QPalette::WindowText);
            const QColor ground = notice->palette().color(QPalette::Window);
            QVERIFY2(ContrastRatio(text, ground) >= ReadableContrast,
                     qPrintable(name + ": " + text.name() + " on " + ground.name()));
            if (!dark) QCOMPARE(text, QColor(170, 0, 0));
            ++notices;
        }
        QVERIFY(notices >= 1);

        // The desktop switches to the other palette while the screens are open.
        QApplication::setPalette(dark ? original_ : testing::DarkPalette());
        Settle();
        for (const QString& name : screens.loadedNames()) {
            Form* screen = screens.find(name);
            if (!screen->hasControl(QStringLiteral("NetworkNotice"))) continue;
            auto* notice = screen->get<QLabel>(QStringLiteral("NetworkNotice"));
            const QColor text = notice->palette().color(QPalette::WindowText);
            const QColor ground = notice->palette().color(QPalette::Window);
            QVERIFY2(ContrastRatio(text, ground) >= ReadableContrast,
                     qPrintable(name + " after the switch: " + text.name() + " on " + ground.name()));
        }
    }
};

QTEST_MAIN(EveryScreenTest)
#include "test_every_screen.moc"
