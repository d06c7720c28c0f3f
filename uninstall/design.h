// The uninstaller's own small share of the screen design: its screens are drawn in twips (1440 to
// the inch) and in the proportional system font of their time, and this turns both into what this
// display offers. It shares no code with the training program, so it keeps its own.
#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace uninst {

int TwipsToPixels(int twips, qreal dotsPerInch);

// The design font at a point size; 0 points means the screens' default size.
QFont DesignFont(qreal points = 0, bool bold = false);

// Puts a control where the design has it: name, caption (also its accessible name), rectangle in
// twips, tab index.
void PlaceControl(QWidget* control, const QString& name, const QString& caption, int left, int top, int width,
                  int height, int tabIndex);

// Sizes a screen's client area from twips.
void SizeClientArea(QWidget* screen, int width, int height);

} // namespace uninst
