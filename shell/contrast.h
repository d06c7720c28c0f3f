// Colours the program chooses itself, kept readable on whatever palette the desktop gives: the
// designed colours where the palette is light, and colours of the same hue moved towards the
// palette's own (or towards black or white) where they would not read.
#pragma once

#include <QColor>
#include <QPalette>

#include <optional>

namespace shell {

// The contrast text needs to stay readable (the common accessibility guideline for body text).
inline constexpr double ReadableContrast = 4.5;

// The relative luminance of a colour, 0 for black to 1 for white (sRGB, alpha ignored).
double RelativeLuminance(const QColor& colour);

// The contrast ratio of two colours, from 1 (the same luminance) to 21 (black on white); the
// same whichever comes first.
double ContrastRatio(const QColor& a, const QColor& b);

// Whether a palette draws light text on dark windows.
bool IsDarkPalette(const QPalette& palette);

// `colour` when it keeps `ratio` against `against`; otherwise the first colour on the straight
// way from it to `target` that does, or nothing when not even `target` does.
std::optional<QColor> MovedUntilContrast(const QColor& colour, const QColor& target, const QColor& against,
                                         double ratio = ReadableContrast);

// `colour` when it keeps `ratio` against `against`; otherwise the nearest colour on its way to
// black or to white (whichever `against` contrasts with more) that does. One of the two always
// keeps 4.58:1, so up to that ratio the answer is always readable.
QColor KeepContrast(const QColor& colour, const QColor& against, double ratio = ReadableContrast);

// A background the program designed (a status line's red, green or white) as the palette shows
// it: the designed colour on a light palette; on a dark one, moved towards the palette's base
// colour (or black) until the palette's window text reads on it.
QColor DesignedBackground(const QColor& designed, const QPalette& palette);

// The text colour for a background: the palette's window text where it reads, else the nearest
// colour on its way to black or white that does.
QColor TextOn(const QColor& background, const QPalette& palette);

} // namespace shell
