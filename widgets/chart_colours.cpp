/*
 * Recolours a chart view and everything drawn in it for the view's palette. FollowPalette derives
 * the drawing colours from the palette and hands them to Colour, which walks the view, the chart,
 * its legend, axes and series, and the kept-run lines it draws itself, sending each colour through
 * Follow. Follow keeps each object's first colour as a property, so every later pass starts from
 * the designed colour. A PaletteWatch, installed once per view, repeats the pass on each palette
 * change. DesignedColours swaps in the style's standard palette while it lives, and that watch
 * recolours the drawing for it.
 */
#include "chart_colours.h"

#include "drawing_colours.h"
#include "kept_run_lines.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsItem>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QStyle>

#include <functional>

namespace widgets {

namespace {

// Each designed colour is kept on its object the first time it is changed, so that a light
// palette, or a picture for the printer, gets it back exactly.
template <typename T, typename Get, typename Set>
void Follow(QObject* object, const char* key, Get get, Set set, const charts::DrawingColours& c,
            const std::function<T(const T&)>& forDark) {
    // An invalid property means this object has never been recoloured. On a light palette nothing
    // is stored, so its owner's colours stand untouched.
    QVariant designed = object->property(key);
    if (!designed.isValid()) {
        if (!c.dark) return; // never changed: as designed
        // The first dark pass stores the current colour as the designed one before changing it.
        // Without this, a second dark pass would darken an already darkened colour.
        designed = QVariant::fromValue(get());
        object->setProperty(key, designed);
    }
    // A light pass after a dark one sets the stored original back as it was. A dark pass always
    // derives from that original, never from the current colour.
    const T original = designed.value<T>();
    set(c.dark ? forDark(original) : original);
}

void Colour(QChart* chart, QChartView* view, const charts::DrawingColours& c) {
    const QColor paper = c.paper;
    // With text set, the brush takes c.text against paper; otherwise it takes c.mark. The lambdas
    // capture c and paper by reference, so they are only valid during this call.
    const auto brushOnPaper = [&](bool text) {
        return std::function<QBrush(const QBrush&)>([&, text](const QBrush& b) {
            QBrush moved = b;
            moved.setColor(text ? c.text(b.color(), paper) : c.mark(b.color(), paper));
            return moved;
        });
    };
    const auto penOnPaper = std::function<QPen(const QPen&)>([&](const QPen& p) {
        QPen moved = p;
        moved.setColor(c.mark(p.color(), paper));
        return moved;
    });
    const auto paperBrush = std::function<QBrush(const QBrush&)>([&](const QBrush& b) {
        QBrush moved = b;
        moved.setColor(paper);
        return moved;
    });
    Follow<QBrush>(
        view, "designedBackground", [&] { return view->backgroundBrush(); },
        [&](const QBrush& b) { view->setBackgroundBrush(b); }, c, paperBrush);
    Follow<QBrush>(
        chart, "designedBackground", [&] { return chart->backgroundBrush(); },
        [&](const QBrush& b) { chart->setBackgroundBrush(b); }, c, paperBrush);
    Follow<QBrush>(
        chart, "designedTitle", [&] { return chart->titleBrush(); },
        [&](const QBrush& b) { chart->setTitleBrush(b); }, c, brushOnPaper(true));
    QLegend* legend = chart->legend();
    Follow<QColor>(
        legend, "designedLabels", [&] { return legend->labelColor(); },
        [&](const QColor& col) { legend->setLabelColor(col); }, c,
        std::function<QColor(const QColor&)>([&](const QColor& col) { return c.text(col, paper); }));
    // Every axis gets its labels, title, line and grid recoloured, each under its own key.
    for (QAbstractAxis* axis : chart->axes()) {
        Follow<QBrush>(
            axis, "designedLabels", [&] { return axis->labelsBrush(); },
            [&](const QBrush& b) { axis->setLabelsBrush(b); }, c, brushOnPaper(true));
        Follow<QBrush>(
            axis, "designedTitle", [&] { return axis->titleBrush(); },
            [&](const QBrush& b) { axis->setTitleBrush(b); }, c, brushOnPaper(true));
        Follow<QPen>(
            axis, "designedLine", [&] { return axis->linePen(); },
            [&](const QPen& p) { axis->setLinePen(p); }, c, penOnPaper);
        // The grid stays in the background, as faint as designed.
        Follow<QPen>(
            axis, "designedGrid", [&] { return axis->gridLinePen(); },
            [&](const QPen& p) { axis->setGridLinePen(p); }, c,
            std::function<QPen(const QPen&)>([&](const QPen& p) {
                QPen moved = p;
                moved.setColor(c.faint(p.color()));
                return moved;
            }));
    }
    // Only line and bar series are recoloured; a series of another kind keeps its colours on any
    // palette.
    for (QAbstractSeries* series : chart->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series))
            Follow<QPen>(
                line, "designedPen", [&] { return line->pen(); }, [&](const QPen& p) { line->setPen(p); }, c,
                penOnPaper);
        if (auto* bars = qobject_cast<QBarSeries*>(series))
            for (QBarSet* set : bars->barSets()) {
                Follow<QBrush>(
                    set, "designedBrush", [&] { return set->brush(); },
                    [&](const QBrush& b) { set->setBrush(b); }, c, brushOnPaper(false));
                Follow<QPen>(
                    set, "designedPen", [&] { return set->pen(); }, [&](const QPen& p) { set->setPen(p); }, c,
                    penOnPaper);
            }
    }
    // The items the chart draws itself.
    for (QGraphicsItem* item : chart->childItems())
        if (auto* lines = dynamic_cast<charts::KeptRunLines*>(item)) lines->setColours(c);
}

class PaletteWatch : public QObject {
public:
    // The view owns the watch, so the watch is deleted with the view.
    explicit PaletteWatch(QChartView* view) : QObject(view), view_(view) { view->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Passes the event on, so the view still handles its own palette change.
        if (watched == view_ && event->type() == QEvent::PaletteChange) FollowPalette(view_);
        return QObject::eventFilter(watched, event);
    }

private:
    QChartView* view_;
};

} // namespace

void FollowPalette(QChartView* view) {
    // The property keeps one watch per view, even when a screen calls this again after giving the
    // view another chart.
    if (!view->property("followsPalette").toBool()) {
        view->setProperty("followsPalette", true);
        new PaletteWatch(view);
    }
    // A view without a chart only repaints.
    if (QChart* chart = view->chart()) Colour(chart, view, charts::DrawingColoursFor(view->palette()));
    view->update();
}

// Records whether the widget had a palette of its own, so the destructor can restore exactly that.
DesignedColours::DesignedColours(QWidget* drawing)
    : drawing_(drawing), hadPalette_(drawing->testAttribute(Qt::WA_SetPalette)), saved_(drawing->palette()) {
    // The light palette the style designs for; the drawing's own colours follow it.
    drawing_->setPalette(QApplication::style()->standardPalette());
}

// A default QPalette drops the widget's own palette, so it inherits the desktop's palette again.
DesignedColours::~DesignedColours() {
    // Back to the palette it follows: the desktop's (or the one it was given).
    drawing_->setPalette(hadPalette_ ? saved_ : QPalette());
}

} // namespace widgets
