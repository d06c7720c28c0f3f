/*
 * Maps a path's extension, in any case, to PNG or SVG; any other extension, or none, gives no
 * format.
 */
#include "picture_format.h"

#include <QFileInfo>

namespace charts {

std::optional<PictureFormat> PictureFormatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png")) return PictureFormat::Png;
    if (suffix == QLatin1String("svg")) return PictureFormat::Svg;
    return std::nullopt;
}

} // namespace charts
