// The cosines between the input patterns as a small heat map: red for +1, white for 0, blue for
// -1. Hovering a cell shows the two patterns and their cosine.
#pragma once

#include <QWidget>

#include <vector>

namespace editor {

class CosineMap : public QWidget {
    Q_OBJECT
public:
    explicit CosineMap(QWidget* parent = nullptr);

    void setCosines(std::vector<std::vector<double>> cosines);
    const std::vector<std::vector<double>>& cosines() const { return cosines_; }
    // What hovering the point shows, empty outside the cells.
    QString textAt(const QPoint& point) const;
    // The cell the arrow keys reached (first pattern down, second across), which is the map's
    // accessible value while the mouse is not over a cell.
    void setCursorCell(int first, int second);
    QPoint cursorCell() const { return cursor_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QRect mapRect() const;
    QString cellText(int first, int second) const;
    std::vector<std::vector<double>> cosines_;
    QPoint cursor_; // x: the second pattern, y: the first
    QString hovered_;
};

} // namespace editor
