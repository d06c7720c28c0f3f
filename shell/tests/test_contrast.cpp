#include "contrast.h"

#include "dark_palette.h"

#include <gtest/gtest.h>

namespace {

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
// The colours the screens choose themselves: the status lines' red, green and white, the
// notice's dark red, the Hinton diagram's blue and orange.
const QColor Designed[] = {QColor(255, 0, 0), QColor(0, 255, 0),   White,
                           QColor(170, 0, 0), QColor(0, 114, 178), QColor(213, 94, 0)};

QPalette LightPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(239, 239, 239));
    p.setColor(QPalette::WindowText, Black);
    p.setColor(QPalette::Base, White);
    p.setColor(QPalette::Button, QColor(239, 239, 239));
    return p;
}

struct Ratio {
    QColor a, b;
    double expected;
};

TEST(Contrast, RatiosOfKnownPairs) {
    const Ratio cases[] = {
        {Black, White, 21.0},
        {White, White, 1.0},
        {QColor(255, 0, 0), Black, 5.252},
        {QColor(255, 0, 0), White, 3.998},
        {QColor(0, 255, 0), Black, 15.3},
        {QColor(118, 118, 118), White, 4.54},
        {QColor(53, 53, 53), White, 12.27},
    };
    for (const Ratio& c : cases) {
        SCOPED_TRACE(c.a.name().toStdString() + " / " + c.b.name().toStdString());
        EXPECT_NEAR(shell::ContrastRatio(c.a, c.b), c.expected, 0.01);
        EXPECT_DOUBLE_EQ(shell::ContrastRatio(c.a, c.b), shell::ContrastRatio(c.b, c.a));
    }
    EXPECT_DOUBLE_EQ(shell::RelativeLuminance(Black), 0.0);
    EXPECT_DOUBLE_EQ(shell::RelativeLuminance(White), 1.0);
}

TEST(Contrast, TellsDarkPalettesFromLightOnes) {
    EXPECT_TRUE(shell::IsDarkPalette(shell::testing::DarkPalette()));
    EXPECT_FALSE(shell::IsDarkPalette(LightPalette()));
}

// Whatever colour and ground: the answer reads, and a colour that already reads is kept.
TEST(Contrast, KeepContrastReadsOnEveryGround) {
    const QColor grounds[] = {Black,
                              White,
                              QColor(53, 53, 53),
                              QColor(239, 239, 239),
                              QColor(128, 128, 128),
                              QColor(118, 118, 118),
                              QColor(255, 0, 0),
                              QColor(0, 0, 255)};
    for (const QColor& ground : grounds)
        for (const QColor& colour : Designed) {
            SCOPED_TRACE(colour.name().toStdString() + " on " + ground.name().toStdString());
            const QColor kept = shell::KeepContrast(colour, ground);
            EXPECT_GE(shell::ContrastRatio(kept, ground), shell::ReadableContrast);
            if (shell::ContrastRatio(colour, ground) >= shell::ReadableContrast) {
                EXPECT_EQ(kept, colour);
            }
        }
    // A ratio no colour can keep against mid grey: the best there is, here black (4.62:1 against
    // white's 4.54:1).
    EXPECT_EQ(shell::KeepContrast(QColor(128, 128, 128), QColor(118, 118, 118), 21.0), Black);
}

// The designed backgrounds stay where the palette is light; on a dark one they become shades
// the palette's text reads on, of the same hue.
TEST(Contrast, DesignedBackgroundsOnLightAndDarkPalettes) {
    const QPalette light = LightPalette();
    const QPalette dark = shell::testing::DarkPalette();
    for (const QColor& designed : Designed) {
        SCOPED_TRACE(designed.name().toStdString());
        EXPECT_EQ(shell::DesignedBackground(designed, light), designed);
        const QColor shade = shell::DesignedBackground(designed, dark);
        EXPECT_GE(shell::ContrastRatio(shade, dark.color(QPalette::WindowText)), shell::ReadableContrast);
        EXPECT_EQ(shell::TextOn(shade, dark), dark.color(QPalette::WindowText));
        EXPECT_LT(shell::RelativeLuminance(shade), shell::RelativeLuminance(designed) + 1e-12);
        if (designed.hsvSaturation() > 0) {
            EXPECT_NEAR(shade.hsvHue(), designed.hsvHue(), 12);
        }
    }
    // A palette whose text does not read on the designed colour gets text that does.
    EXPECT_EQ(shell::TextOn(QColor(255, 0, 0), light), Black);
    EXPECT_GE(shell::ContrastRatio(shell::TextOn(QColor(118, 118, 118), light), QColor(118, 118, 118)),
              shell::ReadableContrast);
}

} // namespace
