// How assistive technology reads the program's own controls: the screens as windows without
// their decorations, the status lines and drawings as text it can read and hear change, and the
// sliders as the number their box shows. Qt's own interfaces serve every other widget.
#pragma once

#include <QString>

class QObject;

namespace shell {

// A drawing's accessible value: what lies under the mouse or the keyboard's cursor in it.
inline constexpr char DrawingValueProperty[] = "mnemraAccessibleValue";
// A widget that only decorates (a ruled line, the corner between the scroll bars): left out of
// the tree assistive technology walks.
inline constexpr char DecorativeProperty[] = "mnemraDecorative";
// A slider whose positions are hundredths (or another fraction) of the number it sets: positions
// a unit of that number.
inline constexpr char PositionsPerUnitProperty[] = "mnemraPositionsPerUnit";

// Installs the interfaces once; every screen does so before it builds a control, so that no
// control is first given Qt's plain interface.
void InstallAccessibleInterfaces();

// Tells assistive technology that the text an object offers went from `before` to `after`:
// one announcement, and only while something listens.
void AnnounceTextChange(QObject* object, const QString& before, const QString& after);

} // namespace shell
