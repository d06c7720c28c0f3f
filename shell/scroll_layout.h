// The scrollable layout every screen carries: its controls and where the design puts them.
#pragma once

#include "design.h"

#include <vector>

namespace shell {

inline const QString HorFormScrollName = QStringLiteral("HorFormScroll");
inline const QString VerFormScrollName = QStringLiteral("VerFormScroll");
inline const QString CornerName = QStringLiteral("Corner");

// How thick the bars are, in twips.
constexpr int ScrollBarThickness = 330;

// The rows of HorFormScroll, VerFormScroll and Corner, in that order, as the design places them
// (its own places, or along the client area's bottom and right edges).
std::vector<ControlRow> ScrollLayoutRows(const FormDesign& design);

} // namespace shell
