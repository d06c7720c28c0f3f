#include "drawing_colours.h"

#include "contrast.h"

namespace charts {

namespace {
// The designed colours of the weight view.
const QColor DesignedGround(236, 236, 236);
const QColor DesignedPositive(0, 114, 178);
const QColor DesignedNegative(213, 94, 0);
const QColor DesignedBroken(90, 90, 90);

QColor Mix(const QColor& from, const QColor& to, double share) {
    auto channel = [share](int a, int b) { return static_cast<int>(a + (b - a) * share + 0.5); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}
} // namespace

QColor DrawingColours::mark(const QColor& designed, const QColor& ground) const {
    return dark ? shell::KeepContrast(designed, ground, MarkContrast) : designed;
}

QColor DrawingColours::text(const QColor& designed, const QColor& ground) const {
    return dark ? shell::KeepContrast(designed, ground, shell::ReadableContrast) : designed;
}

QColor DrawingColours::faint(const QColor& designed) const {
    return dark ? Mix(paper, ink, (255 - qGray(designed.rgb())) / 255.0) : designed;
}

DrawingColours DrawingColoursFor(const QPalette& palette) {
    DrawingColours c;
    c.dark = shell::IsDarkPalette(palette);
    if (!c.dark) {
        c.paper = QColor(255, 255, 255);
        c.ink = QColor(0, 0, 0);
        return c;
    }
    c.paper = palette.color(QPalette::Base).toRgb();
    c.ink = shell::KeepContrast(palette.color(QPalette::Text).toRgb(), c.paper);
    return c;
}

HintonColours HintonColoursFor(const QPalette& palette) {
    HintonColours h;
    h.drawing = DrawingColoursFor(palette);
    if (!h.drawing.dark) {
        h.ground = DesignedGround;
        h.desiredGround = DesignedGround.darker(106);
        h.positive = DesignedPositive;
        h.negative = DesignedNegative;
        h.broken = DesignedBroken;
        return h;
    }
    // As on white paper: the ground a faint shade of the ink, the desired row a little more.
    h.ground = Mix(h.drawing.paper, h.drawing.ink, 0.075);
    h.desiredGround = Mix(h.drawing.paper, h.drawing.ink, 0.12);
    // The squares stand out from the slots and the key's samples from the paper: kept against
    // whichever of the three is nearest the ink, they are further still from the others.
    QColor nearest = h.drawing.paper;
    for (const QColor& c : {h.ground, h.desiredGround})
        if (shell::ContrastRatio(c, h.drawing.ink) < shell::ContrastRatio(nearest, h.drawing.ink))
            nearest = c;
    h.positive = h.drawing.mark(DesignedPositive, nearest);
    h.negative = h.drawing.mark(DesignedNegative, nearest);
    h.broken = h.drawing.mark(DesignedBroken, nearest);
    return h;
}

} // namespace charts
