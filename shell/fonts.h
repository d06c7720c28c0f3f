// The design's fonts on this machine.
#pragma once

#include <QFont>

namespace shell {

struct FontSpec;

// Arial, Courier and MS Sans Serif resolve to their metric twins from fonts-liberation.
void InstallFontSubstitutions();
// The font a row asks for, built on the font of what contains it.
QFont MakeFont(const FontSpec& wanted, const QFont& base);

} // namespace shell
