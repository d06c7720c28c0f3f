// The widget each kind of design row becomes.
#pragma once

#include "design.h"

namespace shell {

// Builds the row's widget inside the parent: object name the design name, accessible name the
// caption (the name where there is none), the row's font, visibility and tab stop.
QWidget* BuildControl(const ControlRow& row, QWidget* parent, const FormDesign& design);

} // namespace shell
