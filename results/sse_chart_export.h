// The SSE history taken out of the program: its numbers as CSV, and the chart of it as a PNG or
// SVG picture. The chart screen's two save buttons and any batch run write the same bytes
// through these functions, and every file is replaced all or nothing, as reports are.
#pragma once

#include "network_state.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

class QChartView;

namespace results {

// The history as CSV: the header "epoch,sse", then one line "epoch,sse" per stored point,
// LF line ends. Each number is the shortest text that reads back to the same double (in the C
// locale, whatever the regional settings), so a spreadsheet or a script gets the exact values.
QByteArray SseHistoryCsv(const mnemra::PublicStuff& state);

// Writes SseHistoryCsv(state) to path. Returns the reason of a failure in the system's words,
// or nothing on success; an older file at path is left as it was on a failure.
std::optional<QString> SaveSseHistoryCsv(const QString& path, const mnemra::PublicStuff& state);

enum class PictureFormat { Png, Svg };

// The picture format named by the file's extension (.png or .svg, any case); nothing for any
// other name.
std::optional<PictureFormat> PictureFormatOf(const QString& path);

// The chart shown by view, drawn at its present size: a PNG at twice its pixels, so it stays
// sharp when scaled into a document, or an SVG whose lines and texts stay vectors.
QByteArray ChartPictureBytes(QChartView* view, PictureFormat format);

// Writes the picture of the chart shown by view to path, PNG or SVG by the path's extension.
// A path with any other extension is refused with a reason and writes nothing.
std::optional<QString> SaveChartPicture(const QString& path, QChartView* view);

// The chart of the network's SSE history exactly as the chart screen draws it (the same
// screen, built off screen at its designed size), written to path as PNG or SVG by extension.
// Needs a QApplication, as every chart does.
std::optional<QString> SaveSseChartPicture(const QString& path);

// The reason given for a picture path whose extension names neither format.
QString UnknownPictureFormatReason();

} // namespace results
