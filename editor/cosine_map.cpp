/*
 * A square grid widget that paints a matrix of cosines between patterns, red for positive and blue
 * for negative, fading to white near zero. A keyboard cursor (arrows, Home, End) and mouse hover
 * both turn a cell into the text "Patterns p and q: cosine c". That text becomes the widget's
 * accessible value, and the hovered cell's text also serves as its tooltip. The cursor is kept as
 * a QPoint with x the column q and y the row p, and it is clamped again whenever the cosines
 * change. Every row must hold at least as many entries as there are rows.
 */
#include "cosine_map.h"

#include "accessible_names.h"
#include "number_text.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace editor {

CosineMap::CosineMap(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    // The arrow keys walk the cells, so the keyboard reads what the mouse hovers.
    setFocusPolicy(Qt::StrongFocus);
    shell::SetAccessibleValue(this, {});
}

void CosineMap::setCosines(std::vector<std::vector<double>> cosines) {
    cosines_ = std::move(cosines);
    // Clamps the cursor into the new matrix and refreshes the accessible text.
    setCursorCell(cursor_.y(), cursor_.x());
}

void CosineMap::setCursorCell(int first, int second) {
    // On an empty matrix last is 0, so the cursor rests at (0, 0) and cellText returns empty.
    const int last = std::max(0, static_cast<int>(cosines_.size()) - 1);
    cursor_ = QPoint(std::clamp(second, 0, last), std::clamp(first, 0, last));
    hovered_.clear();
    shell::SetAccessibleValue(this, cellText(cursor_.y(), cursor_.x()));
    update();
}

QString CosineMap::cellText(int p, int q) const {
    const int n = static_cast<int>(cosines_.size());
    if (p < 0 || q < 0 || p >= n || q >= n) return {};
    return tr("Patterns %1 and %2: cosine %3")
        .arg(p + 1)
        .arg(q + 1)
        .arg(shell::FixedNumber(cosines_[static_cast<std::size_t>(p)][static_cast<std::size_t>(q)], 3,
                                locale()));
}

void CosineMap::keyPressEvent(QKeyEvent* event) {
    const int n = static_cast<int>(cosines_.size());
    int p = cursor_.y(), q = cursor_.x();
    switch (event->key()) {
    case Qt::Key_Up:
        --p;
        break;
    case Qt::Key_Down:
        ++p;
        break;
    case Qt::Key_Left:
        --q;
        break;
    case Qt::Key_Right:
        ++q;
        break;
    case Qt::Key_Home:
        p = q = 0;
        break;
    case Qt::Key_End:
        // On an empty matrix this gives -1, which setCursorCell clamps to 0.
        p = q = n - 1;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    setCursorCell(p, q);
}

void CosineMap::mouseMoveEvent(QMouseEvent* event) {
    const QString text = textAt(event->position().toPoint());
    if (text != hovered_) {
        hovered_ = text;
        // Once the mouse leaves the cells, the accessible value falls back to the cursor's cell.
        shell::SetAccessibleValue(this, text.isEmpty() ? cellText(cursor_.y(), cursor_.x()) : text);
    }
    QWidget::mouseMoveEvent(event);
}

void CosineMap::leaveEvent(QEvent* event) {
    hovered_.clear();
    shell::SetAccessibleValue(this, cellText(cursor_.y(), cursor_.x()));
    QWidget::leaveEvent(event);
}

QRect CosineMap::mapRect() const {
    // The largest square that fits, with one pixel left on each side for the frame.
    const int side = std::min(width(), height()) - 2;
    return QRect(1, 1, std::max(0, side), std::max(0, side));
}

QString CosineMap::textAt(const QPoint& point) const {
    const QRect r = mapRect();
    const int n = static_cast<int>(cosines_.size());
    if (n == 0 || !r.contains(point)) return {};
    // Scales the pixel offset to a row: with n = 4, a height of 100 and a y offset of 60, the row
    // is 240 / 100 = 2.
    const int p = std::min(n - 1, (point.y() - r.top()) * n / r.height());
    const int q = std::min(n - 1, (point.x() - r.left()) * n / r.width());
    return cellText(p, q);
}

void CosineMap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = mapRect();
    painter.fillRect(rect(), palette().window());
    const int n = static_cast<int>(cosines_.size());
    if (n == 0) return;
    for (int p = 0; p < n; ++p)
        for (int q = 0; q < n; ++q) {
            const double c =
                std::clamp(cosines_[static_cast<std::size_t>(p)][static_cast<std::size_t>(q)], -1.0, 1.0);
            // A cosine of 0 gives fade 255, which is white; ±1 gives 0, which is pure red or blue;
            // 0.5 gives lround(127.5) = 128.
            const int fade = static_cast<int>(std::lround(255 * (1 - std::abs(c))));
            const QColor colour = c >= 0 ? QColor(255, fade, fade) : QColor(fade, fade, 255);
            // Integer division hands the leftover pixels to some cells, so the cells tile the
            // square with no gaps.
            const QRect cell(
                QPoint(r.left() + q * r.width() / n, r.top() + p * r.height() / n),
                QPoint(r.left() + (q + 1) * r.width() / n - 1, r.top() + (p + 1) * r.height() / n - 1));
            painter.fillRect(cell, colour);
        }
    painter.setPen(Qt::darkGray);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    // The cursor is drawn only while the widget has focus.
    if (hasFocus()) {
        const int p = cursor_.y(), q = cursor_.x();
        painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
        painter.drawRect(
            QRect(QPoint(r.left() + q * r.width() / n, r.top() + p * r.height() / n),
                  QPoint(r.left() + (q + 1) * r.width() / n - 1, r.top() + (p + 1) * r.height() / n - 1))
                .adjusted(1, 1, 0, 0));
    }
}

bool CosineMap::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = textAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        // The tooltip event counts as handled even when no text is shown.
        return true;
    }
    return QWidget::event(event);
}

} // namespace editor
