// The colours of the weight view and the charts on light and dark palettes.
#include "contrast.h"
#include "dark_palette.h"
#include "drawing_colours.h"

#include <QtTest>

using namespace charts;

namespace {

QPalette Palette(QColor window, QColor base, QColor text) {
    QPalette p;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::Button, window);
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(group, role, text);
    }
    return p;
}

} // namespace

class DrawingColoursTest : public QObject {
    Q_OBJECT
private slots:
    // Where the palette is light the drawings keep every designed colour, whatever its shade.
    void lightPalettesKeepTheDesignedColours_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("Qt's light") << Palette(QColor(239, 239, 239), Qt::white, Qt::black);
        QTest::newRow("cream") << Palette(QColor(250, 245, 230), QColor(255, 252, 240), QColor(40, 40, 40));
    }
    void lightPalettesKeepTheDesignedColours() {
        QFETCH(QPalette, palette);
        const HintonColours h = HintonColoursFor(palette);
        QVERIFY(!h.drawing.dark);
        QCOMPARE(h.drawing.paper, QColor(255, 255, 255));
        QCOMPARE(h.drawing.ink, QColor(0, 0, 0));
        QCOMPARE(h.ground, QColor(236, 236, 236));
        QCOMPARE(h.desiredGround, QColor(236, 236, 236).darker(106));
        QCOMPARE(h.positive, QColor(0, 114, 178));
        QCOMPARE(h.negative, QColor(213, 94, 0));
        QCOMPARE(h.broken, QColor(90, 90, 90));
        // A chart's own colours too, however little they would stand out.
        for (const QColor& designed : {QColor(200, 200, 200), QColor(240, 228, 66), QColor(60, 60, 60)}) {
            QCOMPARE(h.drawing.mark(designed, Qt::white), designed);
            QCOMPARE(h.drawing.text(designed, Qt::white), designed);
            QCOMPARE(h.drawing.faint(designed), designed);
        }
    }

    // On a dark palette: the palette's base as paper, text that reads on it and on the slots,
    // squares that stand out from paper and slots alike and stay apart from each other.
    void darkPalettesKeepTextAndMarksApart_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("Qt's dark") << shell::testing::DarkPalette();
        QTest::newRow("black") << Palette(Qt::black, Qt::black, Qt::white);
        QTest::newRow("dim blue") << Palette(QColor(40, 44, 52), QColor(33, 37, 43), QColor(171, 178, 191));
        QTest::newRow("grey") << Palette(QColor(70, 70, 70), QColor(85, 85, 85), QColor(230, 230, 230));
    }
    void darkPalettesKeepTextAndMarksApart() {
        QFETCH(QPalette, palette);
        const HintonColours h = HintonColoursFor(palette);
        QVERIFY(h.drawing.dark);
        QCOMPARE(h.drawing.paper, palette.color(QPalette::Base));
        auto ratio = [](const QColor& a, const QColor& b) { return shell::ContrastRatio(a, b); };
        for (const QColor& ground : {h.drawing.paper, h.ground, h.desiredGround}) {
            const QString on = QStringLiteral(" on ") + ground.name();
            QVERIFY2(ratio(h.drawing.ink, ground) >= shell::ReadableContrast,
                     qPrintable(h.drawing.ink.name() + on));
            for (const QColor& mark : {h.positive, h.negative, h.broken})
                QVERIFY2(ratio(mark, ground) >= MarkContrast, qPrintable(mark.name() + on));
        }
        QVERIFY(h.ground != h.drawing.paper);
        QVERIFY(h.desiredGround != h.ground);
        // Blue stays blue and vermilion stays vermilion.
        QVERIFY(h.positive.blue() > h.positive.red());
        QVERIFY(h.negative.red() > h.negative.blue());
        // Any designed colour of a chart, as a mark and as text.
        for (const QColor& designed : {QColor(200, 200, 200), QColor(0, 114, 178), QColor(64, 64, 64),
                                       QColor(60, 60, 60), QColor(0, 0, 0)}) {
            QVERIFY(ratio(h.drawing.mark(designed, h.drawing.paper), h.drawing.paper) >= MarkContrast);
            QVERIFY(ratio(h.drawing.text(designed, h.drawing.paper), h.drawing.paper) >=
                    shell::ReadableContrast);
        }
        // A grid as faint on the dark paper as on white: between paper and ink, nearer the paper.
        const QColor grid = h.drawing.faint(QColor(214, 214, 214));
        QVERIFY(ratio(grid, h.drawing.paper) > 1.0);
        QVERIFY(ratio(grid, h.drawing.paper) < ratio(grid, h.drawing.ink));
        // A colour that already stands out is left as it is.
        QCOMPARE(h.drawing.mark(QColor(240, 228, 66), h.drawing.paper), QColor(240, 228, 66));
    }
};

QTEST_APPLESS_MAIN(DrawingColoursTest)
#include "test_drawing_colours.moc"
