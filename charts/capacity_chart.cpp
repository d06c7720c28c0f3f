#include "capacity_chart.h"

#include "curve_chart.h"

#include <QChart>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace charts {

using experiments::CapacityPoint;
using experiments::CapacityRule;

namespace {

// Marks on the points and bars at every P stay readable up to about this many points; beyond,
// the curves are plain lines and every k-th P has a bar.
constexpr int MostMarkedPoints = 20;

// A tick every 1, 2 or 5 times a power of ten, at most about ten along span.
double TickInterval(double span) {
    const double rough = span / 10;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * power >= rough) return std::max(1.0, m * power);
    return std::max(1.0, 10 * power);
}

} // namespace

QString CapacityChartTitle(int numInputUnits) {
    //: the capacity chart's title; %1 is the number of input units
    return QCoreApplication::translate("ProblemEditor", "How Many Patterns The Memory Holds (N = %1 Inputs)")
        .arg(numInputUnits);
}

QString HebbAverageLabel() {
    return QStringLiteral("1/sqrt(1 + (P - 1)/N)");
}

QString HebbAverageNote() {
    //: one line in small print under the capacity chart's title, explaining its dashed curve; the
    //: formula stays as it is
    return QCoreApplication::translate(
        "ProblemEditor", "dashed: 1/sqrt(1 + (P - 1)/N), what the Hebb rule gives on average for "
                         "random \u00b1"
                         "1 patterns of N inputs");
}

CapacityChart BuildCapacityChart(const std::vector<CapacityPoint>& points, int numInputUnits, bool deviations,
                                 const QFont& baseFont) {
    const CurveChartParts parts =
        NewCurveChart(CapacityChartTitle(numInputUnits),
                      QCoreApplication::translate("ProblemEditor", "Patterns stored (P)"), baseFont);
    CapacityChart c;
    c.chart = parts.chart;
    // The legend has room for short names only: the dashed curve is explained under the title.
    c.chart->setTitle(
        QStringLiteral("<b>%1</b><br><span style=\"font-size:9pt\">%2</span>")
            .arg(CapacityChartTitle(numInputUnits).toHtmlEscaped(), HebbAverageNote().toHtmlEscaped()));
    c.axisX = parts.axisX;
    c.axisY = parts.axisY;
    // Up to seven entries (the deviations, two curves a rule, a rule that diverged, the average)
    // do not fit side by side under the plot, where Qt would cut every label short: one above the
    // other beside it, each is read whole.
    c.chart->legend()->setAlignment(Qt::AlignRight);

    int most = 1;
    double bottom = 0;
    for (const CapacityPoint& p : points) {
        most = std::max(most, p.patterns);
        if (p.meanCosine < 0 || (deviations && p.meanCosine - p.sdCosine < 0)) bottom = -1;
    }
    const double left = 1, right = std::max(2, most);
    const bool marked = most <= MostMarkedPoints;
    const int every = (most + MostMarkedPoints - 1) / MostMarkedPoints;
    // The two rules' bars side by side, so that neither hides the other.
    const double cap = std::min(0.2, (right - left) / 150), apart = cap;

    struct Rule {
        CapacityRule rule;
        QString name;
        QColor colour;
        std::vector<DeviationSample> samples;
        std::vector<QPointF> cosine, recalled;
        int divergedAt = 0; // the first P where it diverged, 0: none
    };
    Rule rules[] = {{CapacityRule::Hebb, QStringLiteral("Hebb"), CurveBlue, {}, {}, {}, 0},
                    {CapacityRule::Delta, QStringLiteral("Delta"), CurveOrange, {}, {}, {}, 0}};
    for (const CapacityPoint& p : points)
        for (Rule& r : rules)
            if (p.rule == r.rule) {
                // A diverged point has no numbers: the curve leaves it out and the line marks it.
                if (p.diverged) {
                    if (r.divergedAt == 0) r.divergedAt = p.patterns;
                    continue;
                }
                if ((p.patterns - 1) % every == 0 || p.patterns == most)
                    r.samples.push_back({p.patterns + (r.rule == CapacityRule::Hebb ? -apart : apart),
                                         p.meanCosine, p.sdCosine});
                r.cosine.emplace_back(p.patterns, p.meanCosine);
                r.recalled.emplace_back(p.patterns, p.recalled);
            }

    // The bars first, so that the curves are drawn over them; one legend entry for both rules'.
    if (deviations) {
        for (Rule& r : rules) {
            auto bars = AddDeviationBars(parts, r.samples, cap, QPen(r.colour.lighter(140), 1.5),
                                         //: a legend entry: the bars of one standard deviation either side
                                         QCoreApplication::translate("ProblemEditor", "\u00b1 one sd"));
            if (!c.bars.empty())
                for (QLineSeries* bar : bars)
                    for (QLegendMarker* marker : c.chart->legend()->markers(bar))
                        marker->setVisible(false);
            c.bars.insert(c.bars.end(), bars.begin(), bars.end());
        }
    }
    for (Rule& r : rules) {
        QLineSeries* cosine = AddCurve(parts,
                                       //: a legend entry, short: the mean cosine of rule %1 (Hebb or Delta)
                                       QCoreApplication::translate("ProblemEditor", "%1 cosine").arg(r.name),
                                       r.cosine, QPen(r.colour, 2.5), marked);
        // Dotted and unmarked, so that the two curves of a rule tell apart where they meet.
        QLineSeries* recalled =
            AddCurve(parts,
                     //: a legend entry, short: the fraction recalled by rule %1 (Hebb or Delta)
                     QCoreApplication::translate("ProblemEditor", "%1 recalled").arg(r.name), r.recalled,
                     QPen(r.colour, 2, Qt::DotLine), false);
        // A rule that diverged at every P has no curves: no legend entries for lines not drawn.
        if (r.cosine.empty())
            for (QLineSeries* empty : {cosine, recalled})
                for (QLegendMarker* marker : c.chart->legend()->markers(empty))
                    marker->setVisible(false);
        (r.rule == CapacityRule::Hebb ? c.hebbCosine : c.deltaCosine) = cosine;
        (r.rule == CapacityRule::Hebb ? c.hebbRecalled : c.deltaRecalled) = recalled;
    }
    for (Rule& r : rules)
        if (r.divergedAt > 0)
            (r.rule == CapacityRule::Hebb ? c.hebbDiverged : c.deltaDiverged) = AddCurve(
                parts,
                //: a legend entry, short: rule %1 (Hebb or Delta) diverged at the P where its line stands
                QCoreApplication::translate("ProblemEditor", "%1 diverged").arg(r.name),
                {QPointF(r.divergedAt, bottom), QPointF(r.divergedAt, 1)}, QPen(r.colour, 2, Qt::DashDotLine),
                false);
    // What the Hebb rule gives on average, sampled finely enough to look smooth between the Ps, and
    // drawn last: thin and dashed, it hides little of the curve it is to be compared with.
    std::vector<QPointF> average;
    const int steps = numInputUnits > 0 ? std::max(200, most) : -1;
    for (int n = 0; n <= steps; ++n) {
        const double p = left + (right - left) * n / steps;
        average.emplace_back(p, 1.0 / std::sqrt(1.0 + (p - 1.0) / numInputUnits));
    }
    c.hebbAverage = AddCurve(parts, HebbAverageLabel(), average, QPen(Qt::black, 1.5, Qt::DashLine), false);
    SetCurveAxes(parts, left, right, TickInterval(right - left), QStringLiteral("%.0f"), bottom);
    c.axisX->setTickAnchor(0);
    return c;
}

QSize CapacityChartPixels() {
    // 15 twips a pixel at 96 dots per inch: the chart control of the editor.
    return QSize(10800 / 15, 7200 / 15);
}

QByteArray RenderCapacityChart(const std::vector<CapacityPoint>& points, int numInputUnits, bool deviations,
                               QSize size, PictureFormat format) {
    return RenderCurveChart(
        BuildCapacityChart(points, numInputUnits, deviations, QGuiApplication::font()).chart, size, format,
        CapacityChartTitle(numInputUnits));
}

} // namespace charts
