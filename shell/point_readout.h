// A chart's points read out one at a time: the point under the mouse, or the one the arrow keys
// reached, becomes the chart's accessible value (SetAccessibleValue), so that a student who
// cannot see the chart, or cannot point at it, still reads its numbers.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>

class QWidget;

namespace shell {

class PointReadout : public QObject {
    Q_OBJECT
public:
    struct Points {
        std::function<int()> count;
        // The point nearest a place in the view's viewport, or -1 for none there.
        std::function<int(QPoint)> at;
        std::function<QString(int)> text;
    };
    // Left and Right step through the points, Home and End go to the first and last; the
    // mouse reads the point under it while it is over the chart. The readout belongs to view.
    PointReadout(QWidget* view, Points points);

    // The point the keys reached, -1 before any.
    int current() const { return current_; }
    void setCurrent(int index);
    // The points changed: the value is read anew.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(int index);

    QWidget* view_;
    Points points_;
    int current_ = -1;
    int hovered_ = -1;
};

} // namespace shell
