/*
 * Builds the chart of a damage sweep. The title and the level axis' title are chosen by the kind
 * of damage. The mean cosine and the fraction recalled are drawn as curves over the damage level,
 * with standard-deviation bars around the cosine, on the shared curve-chart parts. The same
 * builder, given the application's font, serves the offscreen render at any size and format.
 */
#include "sweep_chart.h"

#include "curve_chart.h"

#include <QChart>
#include <QGuiApplication>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <string>

namespace charts {

using experiments::Damage;

// The title's wording depends on whether the damage falls on the cues (DamagesCue) or on the
// stored memory.
QString SweepChartTitle(Damage damage) {
    // The damage as its option on the exploring screen names it in the student's language.
    const std::string name(experiments::DamageName(damage));
    // The name is held in a local std::string, so the pointer from c_str stays valid through the
    // call.
    const QString shown = QCoreApplication::translate("ExploreMemory", name.c_str());
    return DamagesCue(damage)
               ? QCoreApplication::translate("ExploreMemory", "Recall From Damaged Cues (%1)").arg(shown)
               : QCoreApplication::translate("ExploreMemory", "Recall From A Damaged Memory (%1)").arg(shown);
}

// There is one axis title per Damage value; a value outside the switch falls through to an empty
// text.
QString SweepLevelTitle(Damage damage) {
    switch (damage) {
    case Damage::Flip:
        return QCoreApplication::translate("ExploreMemory", "Fraction of each cue's values negated");
    case Damage::Zero:
        return QCoreApplication::translate("ExploreMemory", "Fraction of each cue's values set to 0");
    case Damage::Noise:
        return QCoreApplication::translate("ExploreMemory",
                                           "Noise added to each cue (sd as a multiple of the cue's rms)");
    case Damage::Lesion:
        return QCoreApplication::translate("ExploreMemory", "Fraction of connections removed at random");
    case Damage::LesionSmallest:
        return QCoreApplication::translate("ExploreMemory",
                                           "Fraction of connections removed, smallest |weight| first");
    case Damage::WeightNoise:
        return QCoreApplication::translate("ExploreMemory",
                                           "Noise added to the weights (sd as a multiple of their rms)");
    }
    return {};
}

SweepChart BuildSweepChart(Damage damage, const std::vector<experiments::SweepPoint>& points,
                           const QFont& baseFont) {
    const CurveChartParts parts = NewCurveChart(SweepChartTitle(damage), SweepLevelTitle(damage), baseFont);
    SweepChart c;
    c.chart = parts.chart;
    c.axisX = parts.axisX;
    c.axisY = parts.axisY;

    // The axis shows 0..1, down to -1 when a mean or a bar goes below 0 (a flipped cue).
    double left = 0, right = 1, bottom = 0;
    // With points present, the range starts at the first level rather than at 0..1. For example,
    // levels 0.1 to 0.5 give left 0.1 and right 0.5.
    if (!points.empty()) left = right = points.front().level;
    for (const experiments::SweepPoint& p : points) {
        left = std::min(left, p.level);
        right = std::max(right, p.level);
        // The axis drops to -1 when any mean, or any mean minus one sd, falls below zero.
        if (p.meanCosine - p.sdCosine < 0 || p.meanCosine < 0) bottom = -1;
    }
    // A single level, or all points at one level, would give a zero-width axis and zero steps. For
    // example, level 0.3 alone becomes 0.3..1.3.
    if (!(right > left)) right = left + 1;

    std::vector<DeviationSample> samples;
    std::vector<QPointF> cosine, recalled;
    for (const experiments::SweepPoint& p : points) {
        samples.push_back({p.level, p.meanCosine, p.sdCosine});
        cosine.emplace_back(p.level, p.meanCosine);
        recalled.emplace_back(p.level, p.recalled);
    }
    // Each bar's cap is one hundredth of the span, so it is 0.01 on a 0..1 axis.
    c.bars = AddDeviationBars(parts, samples, (right - left) / 100, QPen(CurveBlue.lighter(130), 1.5),
                              //: a legend entry: the bars of one standard deviation either side
                              QCoreApplication::translate("ExploreMemory", "\u00b1 one sd"));
    c.cosine = AddCurve(parts, //: a legend entry, short: it must fit a batch mode picture's legend
                        QCoreApplication::translate("ExploreMemory", "mean cosine(A, D)"), cosine,
                        QPen(CurveBlue, 2.5), true);
    c.recalled = AddCurve(parts, //: a legend entry, short
                          QCoreApplication::translate("ExploreMemory", "fraction recalled"), recalled,
                          QPen(CurveOrange, 2.5, Qt::DashLine), true);
    // The ticks fall every tenth of the span, with labels of three significant digits. The bottom
    // is 0 or -1.
    SetCurveAxes(parts, left, right, (right - left) / 10, QStringLiteral("%.3g"), bottom);
    return c;
}

// The size is 7200/15 by 5250/15, which is 480 by 350 pixels.
QSize SweepChartPixels() {
    // 15 twips a pixel at 96 dots per inch: the chart control of the screen.
    return QSize(7200 / 15, 5250 / 15);
}

QByteArray RenderSweepChart(Damage damage, const std::vector<experiments::SweepPoint>& points, QSize size,
                            PictureFormat format) {
    return RenderCurveChart(BuildSweepChart(damage, points, QGuiApplication::font()).chart, size, format,
                            SweepChartTitle(damage));
}

} // namespace charts
