// The two picture formats every chart is saved in, told by a file's name alone, so that a command
// line can be checked without anything that draws.
#pragma once

#include <QString>

#include <optional>

namespace charts {

enum class PictureFormat { Png, Svg };

// The picture format named by the file's extension (.png or .svg, any case); nothing for any
// other name.
std::optional<PictureFormat> PictureFormatOf(const QString& path);

} // namespace charts
