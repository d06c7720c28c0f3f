// The colours of the drawings the program paints itself (the weight view, the charts), kept
// readable on the desktop's palette: on a light palette exactly the designed ones (white paper,
// black ink), on a dark one the palette's base as paper and its text as ink, with every designed
// colour of a mark moved, in its own hue, until it stands out from what it is drawn on.
#pragma once

#include <QColor>
#include <QPalette>

namespace charts {

// The contrast a mark (a square, a bar, a line) needs against what it is drawn on: the common
// accessibility guideline for graphics. Text keeps shell::ReadableContrast.
inline constexpr double MarkContrast = 3.0;

struct DrawingColours {
    QColor paper; // the drawing's background
    QColor ink;   // its text, frames and cursors
    // A designed colour of a mark as it is drawn on ground: itself where the palette is light.
    QColor mark(const QColor& designed, const QColor& ground) const;
    // A designed colour of text as it is drawn on ground: itself where the palette is light.
    QColor text(const QColor& designed, const QColor& ground) const;
    // A faint line meant to stay in the background (a chart's grid): as far from the paper
    // towards the ink as the designed grey is from white towards black.
    QColor faint(const QColor& designed) const;
    bool dark = false;
};

DrawingColours DrawingColoursFor(const QPalette& palette);

// The weight view's colours.
struct HintonColours {
    DrawingColours drawing;
    QColor ground;        // the slots the squares stand in
    QColor desiredGround; // the desired output's row, set apart from the response's
    QColor positive, negative, broken;
};

HintonColours HintonColoursFor(const QPalette& palette);

} // namespace charts
