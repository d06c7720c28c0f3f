#include "sweep_chart.h"

#include "design.h"
#include "fonts.h"

#include <QChart>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace explore {

using experiments::Damage;

namespace {

// The two curves in colours that students with any common colour blindness tell apart (the
// weight view's pair), and with different marks as well.
const QColor CosineColour(0, 114, 178);
const QColor RecalledColour(213, 94, 0);

} // namespace

QString SweepChartTitle(Damage damage) {
    return DamagesCue(damage)
               ? QCoreApplication::translate("ExploreMemory", "Recall From Damaged Cues (%1)")
                     .arg(QString::fromLatin1(experiments::DamageName(damage)))
               : QCoreApplication::translate("ExploreMemory", "Recall From A Damaged Memory (%1)")
                     .arg(QString::fromLatin1(experiments::DamageName(damage)));
}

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
    SweepChart c;
    c.chart = new QChart;
    c.chart->setAnimationOptions(QChart::NoAnimation);
    c.chart->setLocalizeNumbers(true);
    c.chart->setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
    c.chart->setBackgroundRoundness(0);
    c.chart->setDropShadowEnabled(false);
    c.chart->setMargins(QMargins(6, 4, 6, 4));
    c.chart->layout()->setContentsMargins(0, 0, 0, 0);
    c.chart->setTitleFont(shell::MakeFont(shell::FontSpec{QStringLiteral("Arial"), 12}, baseFont));
    c.chart->setTitle(SweepChartTitle(damage));

    c.axisX = new QValueAxis;
    c.axisX->setTitleText(SweepLevelTitle(damage));
    c.axisY = new QValueAxis;
    c.axisY->setTitleText(QCoreApplication::translate("ExploreMemory", "Cosine and fraction recalled"));
    c.chart->addAxis(c.axisX, Qt::AlignBottom);
    c.chart->addAxis(c.axisY, Qt::AlignLeft);

    // A cosine lies in -1..1, and so does a bar of one standard deviation drawn within it (beyond,
    // it would stand for no cosine at all); the fraction recalled lies in 0..1. The axis shows
    // 0..1, down to -1 when a mean or a bar goes below 0 (a flipped cue), with a little room
    // around so that the points on the edges are drawn whole.
    double left = 0, right = 1, bottom = 0;
    if (!points.empty()) left = right = points.front().level;
    for (const experiments::SweepPoint& p : points) {
        left = std::min(left, p.level);
        right = std::max(right, p.level);
        if (p.meanCosine - p.sdCosine < 0 || p.meanCosine < 0) bottom = -1;
    }
    if (!(right > left)) right = left + 1;
    const double cap = (right - left) / 100;
    const auto within = [](double v) { return std::clamp(v, -1.0, 1.0); };

    // The bars first, so that the curves are drawn over them.
    QPen barPen(CosineColour.lighter(130), 1.5);
    for (std::size_t n = 0; n < points.size(); ++n) {
        const experiments::SweepPoint& p = points[n];
        auto* bar = new QLineSeries(c.chart);
        const double low = within(p.meanCosine - p.sdCosine), high = within(p.meanCosine + p.sdCosine);
        *bar << QPointF(p.level - cap, low) << QPointF(p.level + cap, low) << QPointF(p.level, low)
             << QPointF(p.level, high) << QPointF(p.level - cap, high) << QPointF(p.level + cap, high);
        bar->setPen(barPen);
        bar->setName(QCoreApplication::translate("ExploreMemory", "\u00b1 one sd"));
        c.chart->addSeries(bar);
        bar->attachAxis(c.axisX);
        bar->attachAxis(c.axisY);
        c.bars.push_back(bar);
    }
    c.cosine = new QLineSeries(c.chart);
    c.cosine->setName(QCoreApplication::translate("ExploreMemory", "mean cosine(A, D)"));
    c.recalled = new QLineSeries(c.chart);
    c.recalled->setName(QCoreApplication::translate("ExploreMemory", "fraction recalled"));
    for (const experiments::SweepPoint& p : points) {
        *c.cosine << QPointF(p.level, p.meanCosine);
        *c.recalled << QPointF(p.level, p.recalled);
    }
    c.cosine->setPen(QPen(CosineColour, 2.5));
    c.cosine->setPointsVisible(true);
    c.cosine->setMarkerSize(5);
    c.recalled->setPen(QPen(RecalledColour, 2.5, Qt::DashLine));
    c.recalled->setPointsVisible(true);
    c.recalled->setMarkerSize(5);
    for (QLineSeries* s : {c.cosine, c.recalled}) {
        c.chart->addSeries(s);
        s->attachAxis(c.axisX);
        s->attachAxis(c.axisY);
    }

    const double span = right - left;
    c.axisX->setRange(left - span / 40, right + span / 40);
    c.axisX->setTickType(QValueAxis::TicksDynamic);
    c.axisX->setTickAnchor(left);
    c.axisX->setTickInterval(span / 10);
    c.axisX->setLabelFormat(QStringLiteral("%.3g"));
    c.axisY->setRange(bottom - 0.05, 1.05);
    c.axisY->setTickType(QValueAxis::TicksDynamic);
    c.axisY->setTickAnchor(0);
    c.axisY->setTickInterval(bottom < 0 ? 0.25 : 0.2);
    c.axisY->setLabelFormat(QStringLiteral("%.2f"));
    // Only the first bar names the bars in the legend.
    for (std::size_t n = 1; n < c.bars.size(); ++n)
        for (QLegendMarker* marker : c.chart->legend()->markers(c.bars[n]))
            marker->setVisible(false);
    c.chart->legend()->setAlignment(Qt::AlignBottom);
    return c;
}

QSize SweepChartPixels() {
    // 15 twips a pixel at 96 dots per inch: the chart control of the screen.
    return QSize(7200 / 15, 5250 / 15);
}

QByteArray RenderSweepChart(Damage damage, const std::vector<experiments::SweepPoint>& points, QSize size,
                            results::PictureFormat format) {
    QGraphicsScene scene;
    SweepChart c = BuildSweepChart(damage, points, QGuiApplication::font());
    scene.addItem(c.chart); // the scene owns the chart from here on
    c.chart->setGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
    c.chart->layout()->activate();
    const QRectF area(QPointF(0, 0), QSizeF(size));
    return results::ChartPicture(size, 96, format, SweepChartTitle(damage),
                                 [&](QPainter& painter) { scene.render(&painter, area, area); });
}

} // namespace explore
