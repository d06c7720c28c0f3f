#include "sse_value_axis.h"

#include "number_text.h"
#include "sse_bars.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace charts {

using shell::NumberForm;
using shell::TextFits;

namespace {

// The values as drawn: the history's and those of the runs kept beside it.
std::vector<double> Values(const SseChart& c) {
    return ChartValues(c);
}

// Labels of one axis stand one above the other with a line's room between them at least.
int MostLabels(double plotHeight, const QFontMetricsF& metrics) {
    return std::max(2, static_cast<int>(plotHeight / (2 * metrics.height())));
}

double PlotHeight(const SseChart& c) {
    const double height = c.chart->plotArea().height();
    return height > 1 ? height : 0.75 * SseChartPixels().height();
}

// Text that shows nothing, different for every index: the axis takes each label once only.
QString Blank(int index) {
    QString text;
    for (int n = index + 1; n > 0; n >>= 1)
        text += QChar(n & 1 ? 0x200B : 0x200C);
    return text;
}

// The texts of the labels at values: the designed form while every one fits and no value
// reaches exactBelow (where a fixed form would show digits beyond a double's fifteen), else
// scientific form for all but zero, so that the axis reads in one form.
QStringList Texts(const std::vector<double>& values, const NumberForm& designed, const TextFits& roomy,
                  double exactBelow) {
    const QLocale locale;
    const auto exact = [exactBelow](double v) { return std::fabs(v) < exactBelow; };
    bool allDesigned = true;
    QStringList texts;
    for (double v : values) {
        const QString text = designed(v, locale);
        allDesigned = allDesigned && roomy(text) && exact(v);
        texts << text;
    }
    if (!allDesigned) {
        texts.clear();
        for (double v : values)
            texts << (v == 0 ? designed(v, locale)
                             : shell::FittingNumber(v, shell::ScientificNumber, roomy, locale));
    }
    for (qsizetype n = 1; n < texts.size(); ++n)
        if (texts.indexOf(texts[n]) < n) texts[n] += Blank(static_cast<int>(n));
    return texts;
}

} // namespace

void SetValueRange(SseChart& c, double top) {
    if (c.logScale) {
        const LogScale scale = LogScaleFor(Values(c), 2);
        c.axisY->setRange(scale.lowDecade, scale.highDecade);
    } else {
        c.axisY->setRange(0, top > 0 ? top : 1);
        // Nice numbers start from the tick count the last call left; a chart that grows during a
        // run gets the axis a chart built afresh would.
        c.axisY->setTickCount(5);
        c.axisY->applyNiceNumbers();
        c.axisY->setMin(0);
    }
    c.axisY->setStartValue(c.axisY->min());
    c.bars->setLogScale(c.logScale);
    c.valueLabels.clear(); // written anew at the next fit
}

bool LabelValueAxis(SseChart& c) {
    const QFontMetricsF metrics(c.axisY->labelsFont());
    const double chartWidth =
        c.chart->size().width() > 1 ? c.chart->size().width() : SseChartPixels().width();
    // The axis title stands beside its labels, written vertically.
    const double room = std::max(metrics.horizontalAdvance(QStringLiteral("5E+99")),
                                 ValueLabelShare * chartWidth - 2 * metrics.height());
    const TextFits roomy = [&](const QString& text) { return metrics.horizontalAdvance(text) <= room; };

    std::vector<double> at; // where each label stands on the axis
    QStringList texts;
    if (c.logScale) {
        const LogScale scale = LogScaleFor(Values(c), MostLabels(PlotHeight(c), metrics));
        std::vector<double> decades;
        for (int d = scale.lowDecade; d <= scale.highDecade; ++d)
            if (d % scale.step == 0) {
                at.push_back(d);
                decades.push_back(std::pow(10.0, d));
            }
        // Powers of ten in one form: plain while they are short, else 1E+05, 1E-04.
        const bool plain = scale.lowDecade >= -3 && scale.highDecade <= 4;
        const NumberForm decade = [plain](double v, const QLocale& l) {
            return plain ? shell::GeneralNumber(v, l) : shell::ScientificDigits(v, 1, l);
        };
        texts = Texts(decades, decade, roomy, INFINITY);
    } else {
        const int steps = std::max(1, c.axisY->tickCount() - 1);
        at = LinearValueTicks(c.axisY->max(), steps);
        // As many decimals as the chart control writes: one more than the step needs.
        const double step = c.axisY->max() / steps;
        const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step)))) + 1;
        texts = Texts(
            at, [decimals](double v, const QLocale& l) { return l.toString(v, 'f', decimals); }, roomy, 1e15);
    }
    if (texts == c.valueLabels) return false;
    c.valueLabels = texts;
    for (const QString& label : c.axisY->categoriesLabels())
        c.axisY->remove(label);
    for (qsizetype n = 0; n < texts.size(); ++n)
        c.axisY->append(texts[n], at[static_cast<std::size_t>(n)]);
    return true;
}

void SetSseLogScale(SseChart& c, bool logarithmic) {
    if (c.logScale == logarithmic) return;
    c.logScale = logarithmic;
    double top = 0;
    for (double v : Values(c))
        if (std::isfinite(v)) top = std::max(top, v);
    SetValueRange(c, top);
    c.axisY->setTitleText(logarithmic
                              ? QCoreApplication::translate("PlotSSEdata", "Network SSE (logarithmic scale)")
                              : QCoreApplication::translate("PlotSSEdata", "Network SSE"));
    if (LabelValueAxis(c)) LayOutLabels(c);
}

} // namespace charts
