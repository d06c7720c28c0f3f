// The widget each kind of design row becomes.
#pragma once

#include "design.h"

namespace shell {

// Builds the row's widget inside the parent: object name the design name, accessible name the
// caption (a label's is its text, and one without a caption gets its name from its screen), the
// row's font, visibility and tab stop; a ruled line and the scroll corner are decorations.
QWidget* BuildControl(const ControlRow& row, QWidget* parent, const FormDesign& design);

} // namespace shell
