// Every screen of the program under the desktop's conditions: a light and a dark palette, with
// the status lines' painted text measured against their painted background.
#include "every_screen_support.h"
#include "screens_of_the_program.h"
#include "scripted_dialogs.h"

#include "contrast.h"
#include "controls.h"
#include "cosine_map.h"
#include "dark_palette.h"
#include "explore_memory.h"
#include "file_lists.h"
#include "form.h"
#include "mnemonics.h"
#include "number_text.h"
#include "plot_sse_data.h"
#include "point_readout.h"
#include "screens.h"
#include "sse_bars.h"
#include "wait_for_run.h"
#include "weight_view.h"

#include "network_state.h"

#include <QAbstractAxis>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

using namespace shell;

namespace {

using every_screen::LoadFile;
using every_screen::Settle;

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

// The mouse moved to a place in the widget, with no button down.
void MoveMouse(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// A control as assistive technology announces it.
struct Announced {
    QAccessible::Role role;
    QString name;
    QString what; // for failure messages
};

// A list of a screen, an item of it, how the screen is set up before the item is opened and
// what opening it changes.
struct ListCase {
    QString screen, list, item;
    std::function<void()> prepare;
    std::function<QString()> outcome;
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

// The accessible interface of a widget, as a screen reader gets it. Qt keeps one interface an
// object and drops it when the object's destroyed() reaches its cache; one whose object is gone
// would crash the reader at its first question, so finding one is a failure, never mended here.
QAccessibleInterface* AccessibleOf(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface || !iface->isValid())
        qFatal("no live accessible interface for %s %s", object->metaObject()->className(),
               qPrintable(object->objectName()));
    return iface;
}

// Lets a button's screen handlers go, so that only what a test watches answers it. Only the
// signals the screens connect are cut: a wholesale disconnect() would also cut the button's
// destroyed() from Qt's cache of accessible interfaces, which then keeps the dead button's
// interface and hands it to the next button made at the same address.
void LetHandlersGo(QAbstractButton* button) {
    QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::disconnect(button, &QAbstractButton::toggled, nullptr, nullptr);
    QObject::disconnect(button, &QAbstractButton::pressed, nullptr, nullptr);
    QObject::disconnect(button, &QAbstractButton::released, nullptr, nullptr);
}

} // namespace

class EveryScreenTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString startDir_;
    QPalette original_;

    // Loads a problem, trains it and opens every screen of the program, the editor's capacity
    // chart drawn.
    void OpenEveryScreen() { every_screen::OpenEveryScreen(QStringLiteral("cycle.net"), true); }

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

    // The drawings the program paints itself (the weight view on two screens, the SSE chart, the
    // degradation curve) are drawn on the palette's paper with text that reads on it; where the
    // palette is light that paper is the designed white. A picture saved from the screen is
    // white paper whatever the palette.
    void drawingsReadOnLightAndDarkPalettes_data() { statusLinesReadOnLightAndDarkPalettes_data(); }
    void drawingsReadOnLightAndDarkPalettes() {
        QFETCH(bool, dark);
        testing::ScriptedDialogs boxes;
        QApplication::setPalette(dark ? testing::DarkPalette() : original_);
        OpenEveryScreen();
        Screens& screens = Screens::instance();
        Form* explore = screens.find(QStringLiteral("ExploreMemory"));
        explore->get<QLineEdit>(QStringLiteral("TrialsBox"))->setText(QStringLiteral("3"));
        explore->get<QPushButton>(QStringLiteral("DrawCurve"))->click();
        Settle();
        SaveScreenshots(QString::fromLatin1(QTest::currentDataTag()) + "-drawn");
        const QColor paper = dark ? QApplication::palette().color(QPalette::Base) : QColor(Qt::white);
        const std::pair<QString, QString> drawings[] = {{"ExamineWeights", "WeightPicture"},
                                                        {"ExploreMemory", "MemoryPicture"},
                                                        {"PlotSSEdata", "SSEgraph"},
                                                        {"ExploreMemory", "CurveChart"}};
        for (const auto& [name, control] : drawings) {
            QWidget* drawing = screens.find(name)->control(control);
            QVERIFY2(drawing->isVisible(), qPrintable(name + " " + control));
            // The paper shows in the corner; the text is what stands out from it most.
            const QImage image = drawing->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QColor ground(image.pixel(2, 2));
            QColor ink = ground;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (ContrastRatio(QColor(image.pixel(x, y)), ground) > ContrastRatio(ink, ground))
                        ink = QColor(image.pixel(x, y));
            QCOMPARE(ground, paper);
            QVERIFY2(ContrastRatio(ink, ground) >= ReadableContrast,
                     qPrintable(name + " " + control + ": " + ink.name() + " on " + ground.name()));
            if (auto* view = qobject_cast<QChartView*>(drawing)) {
                // Every text of the chart, and every line and bar of it.
                QChart* chart = view->chart();
                const QColor ground = chart->backgroundBrush().color();
                QCOMPARE(ground, paper);
                std::vector<std::pair<QString, QColor>> texts = {{"title", chart->titleBrush().color()}};
                std::vector<std::pair<QString, QColor>> marks;
                for (QAbstractAxis* axis : chart->axes()) {
                    texts.push_back({"labels of " + axis->titleText(), axis->labelsBrush().color()});
                    texts.push_back({"title of " + axis->titleText(), axis->titleBrush().color()});
                    marks.push_back({"line of " + axis->titleText(), axis->linePen().color()});
                }
                if (chart->legend()->isVisible()) texts.push_back({"legend", chart->legend()->labelColor()});
                for (QAbstractSeries* series : chart->series())
                    if (auto* line = qobject_cast<QLineSeries*>(series))
                        marks.push_back({"series " + line->name(), line->pen().color()});
                for (const auto& [part, colour] : texts)
                    QVERIFY2(ContrastRatio(colour, ground) >= ReadableContrast,
                             qPrintable(name + " " + part + ": " + colour.name() + " on " + ground.name()));
                // The designed lines stay as they are where the palette is light.
                for (const auto& [part, colour] : marks)
                    if (dark)
                        QVERIFY2(
                            ContrastRatio(colour, ground) >= 3.0,
                            qPrintable(name + " " + part + ": " + colour.name() + " on " + ground.name()));
            }
        }

        const QString file = dir_.filePath(QStringLiteral("chart.png"));
        QFile::remove(file);
        boxes.savePaths = {file};
        Form* plot = screens.find(QStringLiteral("PlotSSEdata"));
        plot->get<QPushButton>(QStringLiteral("SaveGraphPicture"))->click();
        QImage saved(file);
        QVERIFY(!saved.isNull());
        QCOMPARE(QColor(saved.pixel(2, 2)), QColor(Qt::white));
        QCOMPARE(PaintedColours(plot->control(QStringLiteral("SSEgraph"))).background, paper);
        QVERIFY2(boxes.messages.empty(),
                 boxes.messages.empty() ? "" : qPrintable(boxes.messages.front().text));
    }

    // Each drawing's accessible value is what lies under the keyboard's cursor in it, or under
    // the mouse while it is over the drawing.
    void drawingsTellTheirCellOrPointAsTheirValue() {
        testing::ScriptedDialogs boxes;
        QApplication::setPalette(original_);
        OpenEveryScreen();
        Screens& screens = Screens::instance();
        auto valueOf = [](QWidget* w) { return AccessibleOf(w)->text(QAccessible::Value); };

        // The weight view: the cell the arrow keys reach, as its status line says it.
        for (const auto& [name, control] : {std::pair<QString, QString>{"ExamineWeights", "WeightPicture"},
                                            {"ExploreMemory", "MemoryPicture"}}) {
            auto* view = qobject_cast<widgets::WeightView*>(screens.find(name)->control(control));
            QVERIFY(view);
            view->setFocus();
            view->setCursorCell(0, 0);
            QTest::keyClick(view, Qt::Key_Right);
            QCOMPARE(view->cursorColumn(), 1);
            QCOMPARE(valueOf(view), view->cursorText());
            QVERIFY(!valueOf(view).isEmpty());
            QTest::keyClick(view, Qt::Key_Down);
            QCOMPARE(valueOf(view), view->cursorText());
            // Under the mouse: the cell there.
            const QPointF centre = view->layout().matrixSlot(0, 0).center();
            MoveMouse(view, centre.toPoint());
            QCOMPARE(valueOf(view), view->textAt(centre));
        }

        // The SSE chart: its bars, from the keyboard and under the mouse.
        auto* plot = static_cast<results::PlotSSEdata*>(screens.find(QStringLiteral("PlotSSEdata")));
        QChartView* chart = plot->chartView();
        const int bars = plot->bars()->rows();
        QVERIFY(bars > 2);
        QTest::keyClick(chart, Qt::Key_Home);
        QCOMPARE(plot->readout()->current(), 0);
        QVERIFY2(valueOf(chart).startsWith("Epoch " + plot->RowLabels()[0] + ": total SSE "),
                 qPrintable(valueOf(chart)));
        QTest::keyClick(chart, Qt::Key_Right);
        QCOMPARE(plot->readout()->current(), 1);
        QVERIFY2(valueOf(chart).contains("total SSE " + shell::SixDigits(plot->barSet()->at(1))),
                 qPrintable(valueOf(chart)));
        QTest::keyClick(chart, Qt::Key_End);
        QVERIFY2(valueOf(chart).startsWith("Epoch " + plot->RowLabels().back() + ":"),
                 qPrintable(valueOf(chart)));
        const QRectF last = plot->bars()->barRect(bars - 1);
        const QPoint onBar = chart->mapFromScene(plot->chart()->mapToScene(last.center()));
        MoveMouse(chart->viewport(), onBar);
        QVERIFY2(valueOf(chart).startsWith("Epoch " + plot->RowLabels().back() + ":"),
                 qPrintable(valueOf(chart)));
        QTest::keyClick(chart, Qt::Key_Home);
        QVERIFY2(valueOf(chart).startsWith("Epoch " + plot->RowLabels()[0] + ":"),
                 qPrintable(valueOf(chart)));

        // The degradation curve: its levels.
        auto* explore = static_cast<explore::ExploreMemory*>(screens.find(QStringLiteral("ExploreMemory")));
        explore->get<QLineEdit>(QStringLiteral("TrialsBox"))->setText(QStringLiteral("3"));
        explore->get<QPushButton>(QStringLiteral("DrawCurve"))->click();
        Settle();
        QVERIFY(explore->curve().size() > 2);
        QChartView* curve = explore->chartView();
        QTest::keyClick(curve, Qt::Key_End);
        QCOMPARE(explore->readout()->current(), int(explore->curve().size()) - 1);
        QVERIFY2(valueOf(curve).startsWith(
                     "Level " + QLocale().toString(explore->curve().back().level, 'g', 6) + ": mean cosine "),
                 qPrintable(valueOf(curve)));
        QTest::keyClick(curve, Qt::Key_Left);
        QCOMPARE(explore->readout()->current(), int(explore->curve().size()) - 2);

        // The editor's map of cosines: the cell the arrow keys reach.
        Form* editor = screens.find(QStringLiteral("ProblemEditor"));
        auto* map = editor->get<editor::CosineMap>(QStringLiteral("CosineMap"));
        map->setCosines({{1.0, 0.5}, {0.5, 1.0}});
        map->setFocus();
        QTest::keyClick(map, Qt::Key_Home);
        QTest::keyClick(map, Qt::Key_Right);
        QCOMPARE(map->cursorCell(), QPoint(1, 0));
        QVERIFY2(valueOf(map).startsWith("Patterns 1 and 2"), qPrintable(valueOf(map)));
        QTest::keyClick(map, Qt::Key_Down);
        QVERIFY2(valueOf(map).startsWith("Patterns 2 and 2"), qPrintable(valueOf(map)));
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
            Walk(AccessibleOf(screen), found);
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
                QAccessibleInterface* iface = AccessibleOf(line);
                QCOMPARE(iface->role(), QAccessible::StatusBar);
                QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(name + " " + control));
                QCOMPARE(iface->text(QAccessible::Value), line->text());
            }
        }
        QVERIFY(controls > 20);
        QVERIFY(boxes.messages.empty());
    }

    // Every screen on a school laptop (1366 x 768, a taskbar of 40 pixels): it opens no larger
    // than the room left with its title bar, and its scroll bars reach every control. Maximised
    // there and on a 1920 x 1080 desktop, it uses the room: the controls stand about the window as
    // they stand about the design, none left at design size in the top-left corner, none outside.
    void everyScreenFitsALaptopAndUsesAMaximisedWindow_data() {
        QTest::addColumn<QSize>("desktop");
        QTest::newRow("1366 x 768") << QSize(1366, 768);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080);
    }
    void everyScreenFitsALaptopAndUsesAMaximisedWindow() {
        QFETCH(QSize, desktop);
        testing::ScriptedDialogs boxes;
        QApplication::setPalette(original_);
        // For a person to look at: MNEMRA_SCREENSHOTS=DIR keeps each screen as it opens on the
        // laptop and maximised, in the language of MNEMRA_SCREENSHOTS_QM=FILE.qm when given.
        const QString folder = qEnvironmentVariable("MNEMRA_SCREENSHOTS");
        const QString language = qEnvironmentVariable("MNEMRA_SCREENSHOTS_QM");
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(language));
            QVERIFY(QCoreApplication::installTranslator(&translator));
        }
        const QString prefix = QFileInfo(language).completeBaseName() +
                               QStringLiteral("-%1x%2-").arg(desktop.width()).arg(desktop.height());
        auto keep = [&](Form* screen, const QString& how) {
            if (folder.isEmpty()) return;
            QDir().mkpath(folder);
            screen->grab().save(QDir(folder).filePath(prefix + screen->designName() + how + ".png"));
        };
        OpenEveryScreen();
        const QSize room(desktop.width(), desktop.height() - 40);
        const QMargins frame(4, 30, 4, 4);
        const QSize maximised(room.width() - frame.left() - frame.right(),
                              room.height() - frame.top() - frame.bottom());
        Screens& screens = Screens::instance();
        // The controls placed on the screen itself, as they stand now, in pixels.
        auto placed = [](Form* screen) {
            std::vector<std::pair<QString, QRect>> rects;
            for (const QString& name : screen->controlNames()) {
                QWidget* w = screen->control(name);
                if (w->parentWidget() != screen || !w->isVisibleTo(screen) || qobject_cast<QScrollBar*>(w) ||
                    name == QStringLiteral("Corner"))
                    continue;
                rects.emplace_back(name, w->geometry());
            }
            return rects;
        };
        auto bounds = [](const std::vector<std::pair<QString, QRect>>& rects) {
            QRect all;
            for (const auto& [name, r] : rects)
                all |= r;
            return all;
        };
        // Scrolled as far as the bars go, every control lies inside what the bars leave visible.
        auto everyControlReachable = [&](Form* screen, const QString& name) {
            QScrollBar* hor = screen->horFormScroll();
            QScrollBar* ver = screen->verFormScroll();
            const int visibleWidth = screen->width() - (ver->isVisibleTo(screen) ? ver->width() : 0);
            const int visibleHeight = screen->height() - (hor->isVisibleTo(screen) ? hor->height() : 0);
            hor->setValue(hor->maximum());
            ver->setValue(ver->maximum());
            for (const auto& [control, r] : placed(screen))
                QVERIFY2(r.right() < visibleWidth + 2 && r.bottom() < visibleHeight + 2,
                         qPrintable(QStringLiteral("%1 %2 at %3,%4 %5x%6 beyond %7x%8")
                                        .arg(name, control)
                                        .arg(r.x())
                                        .arg(r.y())
                                        .arg(r.width())
                                        .arg(r.height())
                                        .arg(visibleWidth)
                                        .arg(visibleHeight)));
            hor->setValue(0);
            ver->setValue(0);
            for (const auto& [control, r] : placed(screen))
                QVERIFY2(r.left() > -2 && r.top() > -2, qPrintable(name + QLatin1Char(' ') + control));
        };
        for (const QString& name : screens.registeredNames()) {
            // Shown, not brought forward by the program: the training screen would build its
            // network anew.
            Form* screen = screens.find(name);
            QVERIFY2(screen, qPrintable(name));
            screen->showNormal();
            screen->resizeClientTwips(screen->design().clientWidth, screen->design().clientHeight);
            // A window system answers a resize when it gets to it.
            const QSize designPixels(screen->toPixelsX(screen->design().clientWidth),
                                     screen->toPixelsY(screen->design().clientHeight));
            QTRY_COMPARE(screen->size(), designPixels);
            Settle();
            const QSize designed = screen->size();
            const QRect designedBounds = bounds(placed(screen));
            const QSize before = screen->size();
            screen->FitInto(room);
            QTRY_VERIFY(screen->size() != before ||
                        (before.width() <= maximised.width() && before.height() <= maximised.height()));
            Settle();
            QVERIFY2(
                screen->width() <= maximised.width() && screen->height() <= maximised.height(),
                qPrintable(
                    QStringLiteral("%1 opens %2 x %3").arg(name).arg(screen->width()).arg(screen->height())));
            keep(screen, QStringLiteral("-opened"));
            everyControlReachable(screen, name);
            if (designed.width() >= maximised.width() && designed.height() >= maximised.height()) continue;

            screen->resize(maximised);
            QTRY_COMPARE(screen->size(), maximised);
            Settle();
            keep(screen, QStringLiteral("-maximised"));
            everyControlReachable(screen, name);
            const QRect now = bounds(placed(screen));
            const int extraWidth = std::max(0, maximised.width() - designed.width());
            // As far from the edges as in the design, give or take a little: the room went to the
            // screen, not to its right.
            const int designedSides = designedBounds.left() - (designed.width() - 1 - designedBounds.right());
            const int sides =
                now.left() - (screen->width() - 1 - now.right()) +
                (screen->verFormScroll()->isVisibleTo(screen) ? screen->verFormScroll()->width() : 0);
            QVERIFY2(std::abs(sides - designedSides) <= extraWidth / 10 + 4,
                     qPrintable(QStringLiteral("%1 maximised on %2 x %3: %4 left over on the left against %5 "
                                               "in the design")
                                    .arg(name)
                                    .arg(desktop.width())
                                    .arg(desktop.height())
                                    .arg(sides)
                                    .arg(designedSides)));
        }
        if (!language.isEmpty()) QCoreApplication::removeTranslator(&translator);
        QVERIFY(boxes.messages.empty());
    }

    // A screen reader asks about every control of every screen; when the screens go, no interface
    // of theirs may stay behind, even after the tests have let the buttons' handlers go: a stale
    // one is handed to whatever widget is made next at the same address.
    void closedScreensLeaveNoAccessibleInterface() {
        testing::ScriptedDialogs boxes;
        QApplication::setPalette(original_);
        OpenEveryScreen();
        std::vector<QAccessible::Id> ids;
        for (const QString& name : Screens::instance().loadedNames()) {
            Form* screen = Screens::instance().find(name);
            for (QWidget* w : screen->findChildren<QWidget*>()) {
                if (auto* b = qobject_cast<QAbstractButton*>(w)) LetHandlersGo(b);
                ids.push_back(QAccessible::uniqueId(AccessibleOf(w)));
            }
            ids.push_back(QAccessible::uniqueId(AccessibleOf(screen)));
        }
        QVERIFY(ids.size() > 100);
        Screens::instance().unloadAll();
        Settle();
        for (QAccessible::Id id : ids)
            QVERIFY2(!QAccessible::accessibleInterface(id), qPrintable(QString::number(id)));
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
            // reaches the chosen one and the arrow keys the others, in one frame or in one
            // button group across frames.
            auto optionGroupReached = [&reached](QWidget* w) {
                auto* option = qobject_cast<QRadioButton*>(w);
                if (!option || !(option->autoExclusive() || option->group())) return false;
                for (QWidget* other : reached) {
                    auto* o = qobject_cast<QRadioButton*>(other);
                    if (!o || o == option) continue;
                    if (option->group() ? o->group() == option->group()
                                        : o->autoExclusive() && !o->group() &&
                                              o->parentWidget() == option->parentWidget())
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

    // Alt with each button's, check box's and option button's letter reaches that control and
    // no other: it clicks the button, ticks or unticks the box, chooses the option. No screen
    // gives one letter to two controls, and the captions show what they showed before.
    void eachMnemonicReachesItsControl() {
        testing::ScriptedDialogs boxes;
        QApplication::setPalette(original_);
        OpenEveryScreen();
        Screens& screens = Screens::instance();
        int pressed = 0;
        for (const QString& name : screens.loadedNames()) {
            Form* screen = screens.find(name);
            QList<QAbstractButton*> buttons;
            for (QAbstractButton* b : screen->findChildren<QAbstractButton*>())
                if (qobject_cast<QPushButton*>(b) || qobject_cast<QCheckBox*>(b) ||
                    qobject_cast<QRadioButton*>(b))
                    buttons << b;
            QVERIFY2(!buttons.isEmpty(), qPrintable(name));
            // Only what the keys reach is watched here: the screen's own handlers are let go.
            std::vector<std::unique_ptr<QSignalSpy>> clicks;
            for (QAbstractButton* b : buttons) {
                LetHandlersGo(b);
                clicks.push_back(std::make_unique<QSignalSpy>(b, &QAbstractButton::clicked));
            }
            QMap<int, QString> owner;
            QList<QAbstractButton*> keyless;
            for (QAbstractButton* b : buttons) {
                const auto row =
                    std::find_if(screen->design().controls.begin(), screen->design().controls.end(),
                                 [b](const ControlRow& r) { return r.name == b->objectName(); });
                QVERIFY2(row != screen->design().controls.end(), qPrintable(b->objectName()));
                QCOMPARE(VisibleCaption(b->text()).simplified(), row->caption.simplified());
                const QKeySequence key = QKeySequence::mnemonic(b->text());
                if (key.isEmpty()) {
                    keyless << b;
                    continue;
                }
                QVERIFY2(!owner.contains(key[0].toCombined()),
                         qPrintable(name + ": " + key.toString() + " for both " +
                                    owner.value(key[0].toCombined()) + " and " + b->objectName()));
                owner.insert(key[0].toCombined(), b->objectName());
            }
            // A control goes without a key only where every letter of its caption is another's,
            // and only an option button whose group another option with a key leads to.
            for (QAbstractButton* b : keyless) {
                for (QChar c : VisibleCaption(b->text()))
                    if (c.isLetterOrNumber())
                        QVERIFY2(
                            owner.contains(QKeyCombination(Qt::AltModifier, Qt::Key(c.toUpper().unicode()))
                                               .toCombined()),
                            qPrintable(name + ": " + b->objectName() + " could have Alt+" + c));
                auto* option = qobject_cast<QRadioButton*>(b);
                QVERIFY2(option, qPrintable(name + ": no Alt+letter for " + b->objectName()));
                bool groupReached = false;
                for (auto* other :
                     option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                    groupReached = groupReached || !QKeySequence::mnemonic(other->text()).isEmpty();
                QVERIFY2(groupReached,
                         qPrintable(name + ": no option of " + b->objectName() + "'s group has a key"));
            }
            screen->show();
            screen->raise();
            QApplication::setActiveWindow(screen);
            for (qsizetype i = 0; i < buttons.size(); ++i) {
                QAbstractButton* b = buttons[i];
                if (keyless.contains(b)) continue;
                // Controls the screen shows only at times (Continue Training, Next Page) are
                // shown for their key to be pressed.
                const bool wasVisible = b->isVisibleTo(screen), wasEnabled = b->isEnabled();
                b->setVisible(true);
                b->setEnabled(true);
                const bool wasChecked = b->isChecked();
                const QKeyCombination key = QKeySequence::mnemonic(b->text())[0];
                QTest::keyClick(screen, key.key(), key.keyboardModifiers());
                QTRY_COMPARE_WITH_TIMEOUT(clicks[std::size_t(i)]->count(), 1, 2000);
                for (qsizetype j = 0; j < buttons.size(); ++j)
                    QVERIFY2(clicks[std::size_t(j)]->count() == (j == i ? 1 : 0),
                             qPrintable(name + ": " + QKeySequence(key).toString() + " clicked " +
                                        buttons[j]->objectName()));
                clicks[std::size_t(i)]->clear();
                if (qobject_cast<QCheckBox*>(b))
                    QVERIFY2(b->isChecked() != wasChecked, qPrintable(b->objectName()));
                if (qobject_cast<QRadioButton*>(b)) QVERIFY2(b->isChecked(), qPrintable(b->objectName()));
                b->setVisible(wasVisible);
                b->setEnabled(wasEnabled);
                ++pressed;
            }
        }
        QVERIFY(pressed > 40);
        QVERIFY(boxes.messages.empty());
    }

    // Another language's captions, set when the language changes, get keys of their own from
    // the new texts.
    void mnemonicsFollowTheLanguage() {
        testing::ScriptedDialogs boxes;
        QApplication::setPalette(original_);
        OpenEveryScreen();
        Form* training = Screens::instance().find(QStringLiteral("DistMem"));
        // The control, the text set on it (a literal '&' written "&&", as on any button), the
        // caption it shows.
        struct Caption {
            QString control, text, shown;
        };
        const Caption captions[] = {{"StartTraining", "Training starten", "Training starten"},
                                    {"Command2", "Beenden", "Beenden"},
                                    {"OptionHebb", "Hebb-Regel", "Hebb-Regel"},
                                    {"OptionDelta", QString::fromUtf8("Delta-Regel && Übung"),
                                     QString::fromUtf8("Delta-Regel & Übung")}};
        for (const Caption& c : captions)
            training->get<QAbstractButton>(c.control)->setText(c.text);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(training, &change);
        Settle();
        QSet<int> keys;
        for (QAbstractButton* b : training->findChildren<QAbstractButton*>()) {
            if (!qobject_cast<QPushButton*>(b) && !qobject_cast<QCheckBox*>(b) &&
                !qobject_cast<QRadioButton*>(b))
                continue;
            const QKeySequence key = QKeySequence::mnemonic(b->text());
            QVERIFY2(key.count() == 1, qPrintable(b->text()));
            QVERIFY2(!keys.contains(key[0].toCombined()), qPrintable(b->text()));
            keys.insert(key[0].toCombined());
        }
        for (const Caption& c : captions) {
            auto* b = training->get<QAbstractButton>(c.control);
            QCOMPARE(VisibleCaption(b->text()), c.shown);
            QVERIFY2(c.shown.contains(QChar(QKeySequence::mnemonic(b->text())[0].key()), Qt::CaseInsensitive),
                     qPrintable(b->text()));
        }
        QVERIFY(boxes.messages.empty());
    }

    // Enter on a list's item does what a double-click on it does, and no more: the screen's
    // default button is not pressed by the same key.
    void enterOnAListItemActsAsADoubleClick() {
        testing::ScriptedDialogs boxes;
        // A report of an earlier lesson, for the report screen's list of text files.
        QFile key(dir_.filePath(QStringLiteral("key.txt")));
        QVERIFY(key.open(QIODevice::WriteOnly));
        key.close();
        QApplication::setPalette(original_);
        OpenEveryScreen();
        Screens& screens = Screens::instance();
        const QString tempParent = QFileInfo(dir_.path()).dir().dirName();
        auto at = [&screens](const QString& screen) { return screens.find(screen); };
        auto folderCase = [&](const QString& screen) {
            return ListCase{screen, QStringLiteral("Dir1"), tempParent,
                            [=, this] {
                                QVERIFY(
                                    at(screen)->get<DirList>(QStringLiteral("Dir1"))->setPath(dir_.path()));
                            },
                            [=, this] { return at(screen)->get<DirList>(QStringLiteral("Dir1"))->path(); }};
        };
        const ListCase cases[] = {
            folderCase(QStringLiteral("Network1")),
            folderCase(QStringLiteral("SaveResults")),
            {QStringLiteral("Network1"), QStringLiteral("File1"), QStringLiteral("cycle.net"),
             [=, this] {
                 QVERIFY(at(QStringLiteral("Network1"))
                             ->get<DirList>(QStringLiteral("Dir1"))
                             ->setPath(dir_.path()));
                 for (int i = 0; i < 4; ++i)
                     at(QStringLiteral("Network1"))
                         ->get<QLineEdit>(Member(QStringLiteral("OutputText"), i))
                         ->clear();
             },
             [=, this] {
                 QStringList shown;
                 for (int i = 0; i < 4; ++i)
                     shown << at(QStringLiteral("Network1"))
                                  ->get<QLineEdit>(Member(QStringLiteral("OutputText"), i))
                                  ->text();
                 return shown.join(QLatin1Char(' '));
             }},
            {QStringLiteral("SaveResults"), QStringLiteral("File1"), QStringLiteral("key.txt"),
             [=, this] {
                 QVERIFY(at(QStringLiteral("SaveResults"))
                             ->get<DirList>(QStringLiteral("Dir1"))
                             ->setPath(dir_.path()));
                 at(QStringLiteral("SaveResults"))->get<QLabel>(QStringLiteral("FileNameLabel"))->clear();
             },
             [=, this] {
                 return at(QStringLiteral("SaveResults"))
                     ->get<QLabel>(QStringLiteral("FileNameLabel"))
                     ->text();
             }},
            {QStringLiteral("TestDAM"), QStringLiteral("TestList"), QStringLiteral("Plot SSE By Sweeps"),
             [&screens] { screens.unload(QStringLiteral("PlotSSEdata")); },
             [&screens] { return QString::number(screens.isLoaded(QStringLiteral("PlotSSEdata"))); }},
            // Last: it closes the screen it is on.
            {QStringLiteral("TestDAM"), QStringLiteral("ContinueList"),
             QStringLiteral("Keep Current Weights And Continue Training"),
             [&screens] { screens.show(QStringLiteral("TestDAM")); },
             [&screens] { return QString::number(screens.isLoaded(QStringLiteral("TestDAM"))); }},
        };
        for (const ListCase& c : cases) {
            const QString what = c.screen + " " + c.list + " " + c.item;
            QString outcome[2];
            for (const bool enter : {false, true}) {
                c.prepare();
                Settle();
                const QString before = c.outcome();
                Form* screen = screens.find(c.screen);
                QVERIFY2(screen, qPrintable(what));
                auto* list = screen->get<QListWidget>(c.list);
                QListWidgetItem* item = nullptr;
                for (int row = 0; row < list->count() && !item; ++row)
                    if (list->item(row)->text().trimmed() == c.item) item = list->item(row);
                QVERIFY2(item, qPrintable(what));
                QPushButton* byDefault = screen->defaultButton();
                if (byDefault) LetHandlersGo(byDefault);
                std::optional<QSignalSpy> defaultClicks;
                if (byDefault) defaultClicks.emplace(byDefault, &QAbstractButton::clicked);
                list->setCurrentItem(item);
                item->setSelected(true);
                if (enter) {
                    list->setFocus();
                    QTest::keyClick(list, Qt::Key_Return);
                } else {
                    const QPoint centre = list->visualItemRect(item).center();
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
                    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
                }
                Settle();
                outcome[enter] = c.outcome();
                QVERIFY2(outcome[enter] != before, qPrintable(what + (enter ? ": Enter" : ": double-click") +
                                                              " did nothing: " + before));
                QVERIFY2(!defaultClicks || defaultClicks->isEmpty(),
                         qPrintable(what + ": the default button was pressed too"));
            }
            QCOMPARE(outcome[1], outcome[0]);
        }
        QVERIFY(boxes.messages.empty());
    }

    // Enter presses the screen's default button from a control that leaves Enter alone, and the
    // button with the focus where one has it; screens without an obvious action have none.
    void enterPressesTheDefaultButton() {
        testing::ScriptedDialogs boxes;
        QApplication::setPalette(original_);
        OpenEveryScreen();
        Screens& screens = Screens::instance();
        const QMap<QString, QString> defaults = {{QStringLiteral("Network1"), QStringLiteral("NextPage")},
                                                 {QStringLiteral("DistMem"), QStringLiteral("StartTraining")},
                                                 {QStringLiteral("SaveResults"), QStringLiteral("SaveFile")}};
        for (const QString& name : screens.registeredNames()) {
            Form* screen = screens.show(name);
            Settle();
            QPushButton* byDefault = screen->defaultButton();
            QCOMPARE(byDefault ? byDefault->objectName() : QString(), defaults.value(name));
            if (!byDefault) continue;
            QVERIFY(AccessibleOf(byDefault)->state().defaultButton);
            QApplication::setActiveWindow(screen);
            byDefault->show();
            byDefault->setEnabled(true);
            // A check box, a text box or a drop-down list leaves Enter to the screen.
            QWidget* leavesEnter = nullptr;
            for (QWidget* w : screen->findChildren<QWidget*>())
                if ((qobject_cast<QCheckBox*>(w) || qobject_cast<QLineEdit*>(w) ||
                     qobject_cast<QComboBox*>(w)) &&
                    w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                    leavesEnter = w;
                    break;
                }
            QVERIFY2(leavesEnter, qPrintable(name));
            auto* other = screen->get<QPushButton>(QStringLiteral("Command2"));
            LetHandlersGo(byDefault);
            LetHandlersGo(other);
            QSignalSpy pressed(byDefault, &QAbstractButton::clicked);
            QSignalSpy otherPressed(other, &QAbstractButton::clicked);
            leavesEnter->setFocus();
            QTest::keyClick(leavesEnter, Qt::Key_Return);
            QCOMPARE(pressed.count(), 1);
            other->setFocus();
            QTest::keyClick(other, Qt::Key_Enter, Qt::KeypadModifier);
            QCOMPARE(otherPressed.count(), 1);
            QCOMPARE(pressed.count(), 1);
            // Not while it cannot be pressed.
            byDefault->setEnabled(false);
            leavesEnter->setFocus();
            QTest::keyClick(leavesEnter, Qt::Key_Return);
            QCOMPARE(pressed.count(), 1);
            byDefault->setEnabled(true);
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
