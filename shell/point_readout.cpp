/*
 * Reads a chart out one point at a time by setting the text of the point in focus as the view's
 * accessible value. Keys move current_ and the mouse sets hovered_. While the pointer is over a
 * point, that point is shown; otherwise current_ is. The filter is installed on the view, and also
 * on a scroll area's viewport, so that both key presses and mouse moves reach eventFilter.
 */
#include "point_readout.h"

#include "accessible_names.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

namespace shell {

PointReadout::PointReadout(QWidget* view, Points points)
    : QObject(view), view_(view), points_(std::move(points)) {
    // The value starts empty until a point is reached.
    SetAccessibleValue(view_, {});
    view_->installEventFilter(this);
    // A scroll area's mouse moves arrive at its viewport.
    QWidget* surface = view_;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(view_)) surface = area->viewport();
    surface->setMouseTracking(true);
    // Installing the filter on the view twice is avoided. Key presses are still handled only when
    // they come from the view.
    if (surface != view_) surface->installEventFilter(this);
}

void PointReadout::setCurrent(int index) {
    const int n = points_.count();
    // With n = 5, index 7 gives 4 and index -3 gives 0. With no points the result is -1.
    current_ = n == 0 ? -1 : std::clamp(index, 0, n - 1);
    hovered_ = -1;
    show(current_);
}

void PointReadout::refresh() {
    const int n = points_.count();
    if (current_ >= n) current_ = n - 1;
    if (hovered_ >= n) hovered_ = -1;
    show(hovered_ >= 0 ? hovered_ : current_);
}

void PointReadout::show(int index) {
    SetAccessibleValue(view_, index >= 0 ? points_.text(index) : QString());
}

bool PointReadout::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (watched != view_) break;
        const int n = points_.count();
        if (n == 0) break;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Before any point is reached, Left starts from n so that it lands on the last point, and
        // Right starts from -1 so that it lands on the first.
        const int from = current_ < 0 ? (key == Qt::Key_Left ? n : -1) : current_;
        int to = -2;
        if (key == Qt::Key_Right) to = from + 1;
        if (key == Qt::Key_Left) to = from - 1;
        if (key == Qt::Key_Home) to = 0;
        if (key == Qt::Key_End) to = n - 1;
        // Any other key leaves -2 and is not consumed.
        if (to == -2) break;
        setCurrent(to);
        return true;
    }
    case QEvent::MouseMove: {
        const int index = points_.at(static_cast<QMouseEvent*>(event)->position().toPoint());
        // Showing only on a change keeps every small move from rewriting the value.
        if (index != hovered_) {
            hovered_ = index;
            show(index >= 0 ? index : current_);
        }
        break;
    }
    case QEvent::Leave:
        if (hovered_ >= 0) {
            hovered_ = -1;
            show(current_);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace shell
