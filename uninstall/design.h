#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace uninst {

// The screens are drawn in twips (1440 to the inch) and in the proportional system font of their
// time; these helpers turn both into what this display offers.

int twipsToPixels(int twips, qreal dotsPerInch);

// The design font at a point size; 0 points means the screens' default size.
QFont designFont(qreal points = 0, bool bold = false);

// Puts a control where the design has it: name, caption (also its accessible name), rectangle in
// twips, tab index.
void placeControl(QWidget* control, const QString& name, const QString& caption, int left, int top, int width,
                  int height, int tabIndex);

// Sizes a screen's client area from twips.
void sizeClientArea(QWidget* screen, int width, int height);

} // namespace uninst
