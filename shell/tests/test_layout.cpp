// The scrollable layout every screen carries, on a test screen with the post-training
// menu's design size (11115 x 9750 outer, 10995 x 9345 client).
#include "form.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace shell;

namespace {

// All sizes are in twips. Label5, Frame1, Line1 and Command2 sit directly on the form, and Inner
// sits inside Frame1. The outer design size 11115 x 9750 is larger than the client size 10995 x
// 9345, and the scroll ranges below are measured against the outer size.
FormDesign TestDesign() {
    FormDesign d;
    d.name = QStringLiteral("TestDAM");
    d.caption = QStringLiteral("Layout test");
    d.clientWidth = 10995;
    d.clientHeight = 9345;
    d.designWidth = 11115;
    d.designHeight = 9750;
    d.cornerWidth = 375;
    d.cornerHeight = 390;
    // The positional fields are name, kind, caption, left, top, width and height. Inner's last
    // field names Frame1, so its 120,360 are relative to the frame. Line1's four numbers are its
    // two end points, x1 y1 x2 y2.
    d.controls = {
        {QStringLiteral("Label5"), Kind::Label, QStringLiteral("Choose"), 2742, 120, 5520, 1092, {}, 6},
        {QStringLiteral("Frame1"), Kind::Frame, QStringLiteral("A frame"), 240, 1680, 3012, 1332, {}, 1},
        {QStringLiteral("Inner"),
         Kind::CheckBox,
         QStringLiteral("Inside"),
         120,
         360,
         1572,
         495,
         {},
         2,
         QStringLiteral("Frame1")},
        {QStringLiteral("Line1"), Kind::Line, {}, 105, 4080, 10545, 4080},
        {QStringLiteral("Command2"),
         Kind::CommandButton,
         QStringLiteral("Exit Program"),
         4527,
         7560,
         1950,
         615,
         {},
         0},
    };
    return d;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    // A bar shows only when the client is smaller than the design's client size in its direction.
    // A width of 10994 already shows the horizontal bar, 10995 does not, and a larger window shows
    // none. The corner appears only when both bars do.
    void barsFollowTheWindowSize_data() {
        QTest::addColumn<int>("clientW");
        QTest::addColumn<int>("clientH");
        QTest::addColumn<bool>("hor");
        QTest::addColumn<bool>("ver");
        QTest::addColumn<bool>("corner");
        QTest::newRow("at design size") << 10995 << 9345 << false << false << false;
        QTest::newRow("larger") << 12000 << 10000 << false << false << false;
        QTest::newRow("too narrow only") << 9000 << 9345 << true << false << false;
        QTest::newRow("too low only") << 10995 << 7000 << false << true << false;
        QTest::newRow("one twip short of the outer width") << 10994 << 9345 << true << false << false;
        QTest::newRow("too small both ways") << 9000 << 7000 << true << true << true;
    }
    void barsFollowTheWindowSize() {
        QFETCH(int, clientW);
        QFETCH(int, clientH);
        QFETCH(bool, hor);
        QFETCH(bool, ver);
        QFETCH(bool, corner);
        // Each row builds its own form; processEvents lets the resize be handled before the bars
        // are checked.
        Form f(TestDesign());
        f.show();
        f.LoadTimeStep();
        f.resizeClientTwips(clientW, clientH);
        QApplication::processEvents();
        QCOMPARE(f.horFormScroll()->isVisible(), hor);
        QCOMPARE(f.verFormScroll()->isVisible(), ver);
        QCOMPARE(f.corner()->isVisible(), corner);
    }

    // With the vertical bar hidden, the horizontal one takes the whole client width, 330 twips
    // high along the bottom. Its range is the outer design width less the client width, 11115 -
    // 9000 = 2115.
    void onlyHorizontalBarSpansTheClientWidth() {
        Form f(TestDesign());
        f.show();
        f.resizeClientTwips(9000, 9345);
        QApplication::processEvents();
        QCOMPARE(f.twipsRect("HorFormScroll"), QRect(0, 9345 - 330, 9000, 330));
        QCOMPARE(f.horFormScroll()->maximum(), 11115 - 9000);
    }

    // Likewise, the vertical bar runs the full client height at the right edge, with range 9750 -
    // 7000 = 2750.
    void onlyVerticalBarSpansTheClientHeight() {
        Form f(TestDesign());
        f.show();
        f.resizeClientTwips(10995, 7000);
        QApplication::processEvents();
        QCOMPARE(f.twipsRect("VerFormScroll"), QRect(10995 - 330, 0, 330, 7000));
        QCOMPARE(f.verFormScroll()->maximum(), 9750 - 7000);
    }

    // With both bars, each is shortened by the other's 330 twips, and the corner fills the 375 x
    // 390 square between them. The ranges stay 2115 and 2750, so a bar's own thickness is not
    // added to what can be scrolled.
    void bothBarsShortenedAndCornerInTheCorner() {
        Form f(TestDesign());
        f.show();
        f.resizeClientTwips(9000, 7000);
        QApplication::processEvents();
        QCOMPARE(f.horFormScroll()->maximum(), 2115);
        QCOMPARE(f.verFormScroll()->maximum(), 2750);
        QCOMPARE(f.twipsRect("HorFormScroll"), QRect(0, 7000 - 330, 9000 - 330, 330));
        QCOMPARE(f.twipsRect("VerFormScroll"), QRect(9000 - 330, 0, 330, 7000 - 330));
        QCOMPARE(f.twipsRect("Corner"), QRect(9000 - 375, 7000 - 390, 375, 390));
        // The bars are drawn over the content, not under it.
        QVERIFY(f.childAt(f.horFormScroll()->geometry().center()) != nullptr);
    }

    // Scrolling shifts only controls placed on the form itself, by the negative of the bar values.
    // Inner keeps its twips rectangle because it is relative to Frame1, which carries it. The bars
    // stay where they are, and the line's two end points move like a rectangle's corner.
    void scrollingMovesDirectlyPlacedControlsOnly() {
        Form f(TestDesign());
        f.show();
        f.resizeClientTwips(9000, 7000);
        QApplication::processEvents();
        const QRect frame = f.twipsRect("Frame1");
        const QRect inner = f.twipsRect("Inner");
        const QRect bar = f.twipsRect("HorFormScroll");
        // Setting the value in code must move the controls and record the value in
        // LastVerScrollValue, as a user's scroll would.
        f.verFormScroll()->setValue(500);
        QCOMPARE(f.twipsRect("Label5"), QRect(2742, 120 - 500, 5520, 1092));
        QCOMPARE(f.twipsRect("Command2").top(), 7560 - 500);
        QCOMPARE(f.twipsRect("Frame1"), frame.translated(0, -500));
        QCOMPARE(f.twipsRect("Inner"), inner); // moves with its frame
        QCOMPARE(f.twipsLine("Line1"), QLine(105, 4080 - 500, 10545, 4080 - 500));
        QCOMPARE(f.twipsRect("HorFormScroll"), bar);
        QCOMPARE(f.LastVerScrollValue, 500);
        // The pixels follow the twips.
        QCOMPARE(f.control("Label5")->y(), f.toPixelsY(120 - 500));

        f.horFormScroll()->setValue(300);
        QCOMPARE(f.twipsRect("Label5").topLeft(), QPoint(2742 - 300, 120 - 500));
        QCOMPARE(f.twipsLine("Line1"), QLine(105 - 300, 4080 - 500, 10545 - 300, 4080 - 500));

        // Back at 0, every control is exactly where the design put it, so repeated scrolling must
        // leave no drift.
        f.verFormScroll()->setValue(0);
        f.horFormScroll()->setValue(0);
        QCOMPARE(f.twipsRect("Label5"), QRect(2742, 120, 5520, 1092));
        QCOMPARE(f.twipsLine("Line1"), QLine(105, 4080, 10545, 4080));
    }

    // A window scrolled and then made large enough (maximised, scrolled to the bottom, restored)
    // hides its bars; the controls must not stay scrolled away where no bar can bring them back.
    void enlargingAScrolledWindowHidesBarsAndBringsTheControlsBack() {
        // Scrolled to the bottom, 2750 twips, Label5's top lies at 120 - 2750, above the client
        // area.
        Form f(TestDesign());
        f.show();
        f.resizeClientTwips(9000, 7000);
        QApplication::processEvents();
        f.verFormScroll()->setValue(f.verFormScroll()->maximum());
        f.horFormScroll()->setValue(300);
        QVERIFY(f.twipsRect("Label5").top() < 0);
        // 12000 x 11000 exceeds the design in both directions, so both bars hide. The bar values
        // and the recorded last values must fall back to 0, and the controls must return to their
        // design places.
        f.resizeClientTwips(12000, 11000);
        QApplication::processEvents();
        QVERIFY(!f.verFormScroll()->isVisible());
        QVERIFY(!f.horFormScroll()->isVisible());
        QCOMPARE(f.twipsRect("Label5"), QRect(2742, 120, 5520, 1092));
        QCOMPARE(f.twipsLine("Line1"), QLine(105, 4080, 10545, 4080));
        QCOMPARE(f.verFormScroll()->value(), 0);
        QCOMPARE(f.LastVerScrollValue, 0);
        QCOMPARE(f.LastHorScrollValue, 0);
    }

    // A bar that shows is there for the wheel too, wherever the pointer is on the screen.
    void theWheelScrollsTheScreenWhileItsBarShows() {
        Form f(TestDesign());
        f.show();
        f.resizeClientTwips(9000, 7000);
        QApplication::processEvents();
        QVERIFY(f.verFormScroll()->isVisible());
        const QPointF at(5, 5);
        // An angle delta of -120 is one notch turned toward the user, which must raise the
        // vertical bar's value.
        QWheelEvent down(at, f.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        // A wheel turned over a label reaches the screen (a test's event is not passed on by Qt).
        QApplication::sendEvent(&f, &down);
        QVERIFY(f.verFormScroll()->value() > 0);
        QCOMPARE(f.twipsRect("Label5").top(), 120 - f.verFormScroll()->value());
        // Turning twice as far back must land on 0, which needs the value to stop at the bar's
        // minimum.
        QWheelEvent up(at, f.mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(&f, &up);
        QCOMPARE(f.verFormScroll()->value(), 0);
    }

    // The form is never shown, so isVisible would be false whatever the code did; isHidden checks
    // that LoadTimeStep hides the bar shown just before it.
    void loadTimeStepHidesTheLayoutControlsAtDesignSize() {
        Form f(TestDesign());
        f.resizeClientTwips(10995, 9345);
        f.horFormScroll()->show();
        f.LoadTimeStep();
        QVERIFY(f.horFormScroll()->isHidden());
        QVERIFY(f.verFormScroll()->isHidden());
        QVERIFY(f.corner()->isHidden());
    }

    // Design names become object names, a caption becomes the accessible name, and a container
    // becomes the parent widget. The three layout controls are appended after the design's own
    // controls.
    void namesAndCaptions() {
        Form f(TestDesign());
        QCOMPARE(f.objectName(), QStringLiteral("TestDAM"));
        QCOMPARE(f.control("Command2")->objectName(), QStringLiteral("Command2"));
        QCOMPARE(f.control("Command2")->accessibleName(), QStringLiteral("Exit Program"));
        QCOMPARE(f.control("Inner")->parentWidget(), f.control("Frame1"));
        QCOMPARE(f.controlNames().mid(f.controlNames().size() - 3),
                 QStringList({"HorFormScroll", "VerFormScroll", "Corner"}));
    }

    void twipsBecomePixelsAtTheScreensDpi() {
        Form f(TestDesign());
        // 1440 twips make an inch, so 1440 twips convert to exactly the logical dpi in pixels.
        const int dpi = f.logicalDpiX();
        QCOMPARE(f.toPixelsX(1440), dpi);
        // A control's pixel width is the difference between its converted right and left edges
        // (4527 + 1950 and 4527), not 1950 converted on its own.
        QCOMPARE(f.control("Command2")->width(), f.toPixelsX(4527 + 1950) - f.toPixelsX(4527));
    }

    void aDesignPlacesTheLayoutControlsWhereItSays() {
        FormDesign d = TestDesign();
        // layoutPlaced gives the three layout controls' rectangles; the corner is placed 390 wide
        // and 375 high, the other way round from the design's 375 x 390.
        d.layoutPlaced = LayoutPlacement{QRect(0, 9000, 10600, 330), QRect(10600, 0, 330, 9030),
                                         QRect(10540, 8955, 390, 375)};
        Form f(d);
        QCOMPARE(f.twipsRect("HorFormScroll"), QRect(0, 9000, 10600, 330));
        QCOMPARE(f.twipsRect("VerFormScroll"), QRect(10600, 0, 330, 9030));
        QCOMPARE(f.twipsRect("Corner"), QRect(10540, 8955, 390, 375));
        // Made smaller, the bars still go where the layout puts them.
        f.show();
        // After a resize, the bars are laid out again from the client size, but the corner keeps
        // the placed 390 x 375 rather than the design's corner size.
        f.resizeClientTwips(9000, 7000);
        QApplication::processEvents();
        QCOMPARE(f.twipsRect("HorFormScroll"), QRect(0, 7000 - 330, 9000 - 330, 330));
        QCOMPARE(f.twipsRect("Corner"), QRect(9000 - 390, 7000 - 375, 390, 375));
    }

    // Three ways a lookup fails: a name no control has, an array-style index past the members, and
    // a real control asked for as the wrong widget type.
    void lookingUpAControlThatIsNotThereThrowsWithItsName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("asButton");
        QTest::newRow("misspelt") << "Comand2" << false;
        QTest::newRow("array member out of range") << "Label5(1)" << false;
        QTest::newRow("of another kind") << "Label5" << true;
    }
    void lookingUpAControlThatIsNotThereThrowsWithItsName() {
        QFETCH(QString, name);
        QFETCH(bool, asButton);
        Form f(TestDesign());
        // The message must name both the control asked for and the form, TestDAM.
        try {
            if (asButton)
                f.get<QPushButton>(name);
            else
                f.twipsRect(name);
            QFAIL("no exception");
        } catch (const UnknownControl& e) {
            const QString message = QString::fromStdString(e.what());
            QVERIFY2(message.contains(name) && message.contains(QStringLiteral("TestDAM")), e.what());
        }
        // Appending x gives a name no control has here; control and setTwipsRect throw, while
        // hasControl only answers false.
        QVERIFY_THROWS_EXCEPTION(UnknownControl, f.control(name + QLatin1Char('x')));
        QVERIFY_THROWS_EXCEPTION(UnknownControl, f.setTwipsRect(name + QLatin1Char('x'), QRect()));
        QVERIFY(!f.hasControl(name + QLatin1Char('x')));
        QVERIFY(f.hasControl(QStringLiteral("Command2")));
    }

    // The last control, Command2, is put into Frame2, which the design does not contain, so
    // building the form throws.
    void aDesignWhoseRowNamesAMissingContainerIsRefused() {
        FormDesign d = TestDesign();
        d.controls.back().container = QStringLiteral("Frame2");
        QVERIFY_THROWS_EXCEPTION(UnknownControl, Form{d});
    }

    // "aaaa bb cc dddd" is 15 characters against a room of 12, so two lines are the fewest, and
    // breaking after bb gives 7 and 7, the most even split. "aa bb cc dd ee ff" needs three lines
    // of 5 in a room of 6. A word wider than the room stays whole on its own line, the caption's
    // own breaks are kept, and no room leaves the caption as it is.
    void captionsWrapIntoTheFewestMostEvenLines_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("widthInChars"); // the room, in widths of "x"
        QTest::addColumn<QString>("wrapped");
        QTest::newRow("fits") << "Close Form" << 20 << "Close Form";
        QTest::newRow("own breaks kept") << "Go\nOn" << 1 << "Go\nOn";
        QTest::newRow("two even lines") << "aaaa bb cc dddd" << 12 << "aaaa bb\ncc dddd";
        QTest::newRow("three lines") << "aa bb cc dd ee ff" << 6 << "aa bb\ncc dd\nee ff";
        QTest::newRow("a word wider than the room") << "aaaaaaaaaa b" << 4 << "aaaaaaaaaa\nb";
        QTest::newRow("no room") << "aa bb" << 0 << "aa bb";
    }
    void captionsWrapIntoTheFewestMostEvenLines() {
        QFETCH(QString, caption);
        QFETCH(int, widthInChars);
        QFETCH(QString, wrapped);
        // A fixed-pitch font, so that widths count characters.
        QFont font(QStringLiteral("Liberation Mono"), 10);
        font.setStyleHint(QFont::Monospace);
        const QFontMetrics metrics(font);
        QCOMPARE(WrapCaption(caption, metrics, widthInChars * metrics.horizontalAdvance(QLatin1Char('x'))),
                 wrapped);
    }

    void aLongButtonCaptionWrapsInsideTheButton() {
        FormDesign d = TestDesign();
        // A 28-character caption on a button 2052 x 612 twips; the fields after height keep their
        // defaults.
        d.controls.push_back({QStringLiteral("Long"), Kind::CommandButton,
                              QStringLiteral("Print The Text In The Window"), 100, 100, 2052, 612});
        Form f(d);
        auto* button = f.get<QPushButton>(QStringLiteral("Long"));
        // It must wrap to exactly two lines. simplified joins them back, so wrapping only turns a
        // space into a newline and the accessible name keeps the caption whole. Each line must fit
        // the button's width less 8 pixels.
        QCOMPARE(button->text().count(QLatin1Char('\n')), 1);
        QCOMPARE(button->text().simplified(), button->accessibleName());
        for (const QString& line : button->text().split(QLatin1Char('\n')))
            QVERIFY(button->fontMetrics().horizontalAdvance(line) <= button->width() - 8);
    }
};

// QTEST_MAIN provides main and runs every private slot; the moc include is needed because
// LayoutTest declares Q_OBJECT in this .cpp.
QTEST_MAIN(LayoutTest)
#include "test_layout.moc"
