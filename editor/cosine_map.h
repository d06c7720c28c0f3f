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

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRect mapRect() const;
    std::vector<std::vector<double>> cosines_;
};

} // namespace editor
