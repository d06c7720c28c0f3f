#include "sweep_chart.h"

#include "design.h"
#include "fonts.h"

#include <QChart>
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
    return DamagesCue(damage) ? QStringLiteral("Recall From Damaged Cues (%1)")
                                    .arg(QString::fromLatin1(experiments::DamageName(damage)))
                              : QStringLiteral("Recall From A Damaged Memory (%1)")
                                    .arg(QString::fromLatin1(experiments::DamageName(damage)));
}

QString SweepLevelTitle(Damage damage) {
    switch (damage) {
    case Damage::Flip:
        return QStringLiteral("Fraction of each cue's values negated");
    case Damage::Zero:
        return QStringLiteral("Fraction of each cue's values set to 0");
    case Damage::Noise:
        return QStringLiteral("Noise added to each cue (sd as a multiple of the cue's rms)");
    case Damage::Lesion:
        return QStringLiteral("Fraction of connections removed at random");
    case Damage::LesionSmallest:
        return QStringLiteral("Fraction of connections removed, smallest |weight| first");
    case Damage::WeightNoise:
        return QStringLiteral("Noise added to the weights (sd as a multiple of their rms)");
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
    c.axisY->setTitleText(QStringLiteral("Cosine and fraction recalled"));
    c.chart->addAxis(c.axisX, Qt::AlignBottom);
    c.chart->addAxis(c.axisY, Qt::AlignLeft);

    // The range covers every level and every bar, and at least 0..1, where cosines and
    // fractions mostly lie; a cosine below 0 (a flipped cue) takes the axis down to it.
    double left = 0, right = 1, bottom = 0, top = 1;
    if (!points.empty()) {
        left = right = points.front().level;
    }
    for (const experiments::SweepPoint& p : points) {
        left = std::min(left, p.level);
        right = std::max(right, p.level);
        if (std::isfinite(p.meanCosine - p.sdCosine)) bottom = std::min(bottom, p.meanCosine - p.sdCosine);
        if (std::isfinite(p.meanCosine + p.sdCosine)) top = std::max(top, p.meanCosine + p.sdCosine);
    }
    if (!(right > left)) right = left + 1;
    const double cap = (right - left) / 100;

    // The bars first, so that the curves are drawn over them.
    QPen barPen(CosineColour.lighter(130), 1.5);
    for (std::size_t n = 0; n < points.size(); ++n) {
        const experiments::SweepPoint& p = points[n];
        auto* bar = new QLineSeries(c.chart);
        const double low = p.meanCosine - p.sdCosine, high = p.meanCosine + p.sdCosine;
        *bar << QPointF(p.level - cap, low) << QPointF(p.level + cap, low) << QPointF(p.level, low)
             << QPointF(p.level, high) << QPointF(p.level - cap, high) << QPointF(p.level + cap, high);
        bar->setPen(barPen);
        bar->setName(QStringLiteral("one standard deviation either side of the mean"));
        c.chart->addSeries(bar);
        bar->attachAxis(c.axisX);
        bar->attachAxis(c.axisY);
        c.bars.push_back(bar);
    }
    c.cosine = new QLineSeries(c.chart);
    c.cosine->setName(QStringLiteral("mean cosine of response and desired output"));
    c.recalled = new QLineSeries(c.chart);
    c.recalled->setName(QStringLiteral("fraction recalled as their own pattern"));
    for (const experiments::SweepPoint& p : points) {
        *c.cosine << QPointF(p.level, p.meanCosine);
        *c.recalled << QPointF(p.level, p.recalled);
    }
    c.cosine->setPen(QPen(CosineColour, 2.5));
    c.cosine->setPointsVisible(true);
    c.cosine->setMarkerSize(7);
    c.recalled->setPen(QPen(RecalledColour, 2.5, Qt::DashLine));
    c.recalled->setPointsVisible(true);
    c.recalled->setMarkerSize(7);
    for (QLineSeries* s : {c.cosine, c.recalled}) {
        c.chart->addSeries(s);
        s->attachAxis(c.axisX);
        s->attachAxis(c.axisY);
    }

    c.axisX->setRange(left, right);
    c.axisY->setRange(bottom, top);
    c.axisY->applyNiceNumbers();
    c.axisX->applyNiceNumbers();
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
