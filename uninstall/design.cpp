#include "design.h"

#include <QWidget>

#include <cmath>

namespace uninst {

namespace {
const QString kDesignFamily = QStringLiteral("MS Sans Serif");
constexpr qreal kDefaultPoints = 8.0;

void substituteDesignFamily() {
    // Liberation Sans keeps the widths of the design's font family closely enough that captions
    // wrap where they were meant to.
    static const bool done = [] {
        QFont::insertSubstitution(kDesignFamily, QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)done;
}
} // namespace

int twipsToPixels(int twips, qreal dotsPerInch) {
    return static_cast<int>(std::lround(twips * dotsPerInch / 1440.0));
}

QFont designFont(qreal points, bool bold) {
    substituteDesignFamily();
    QFont font(kDesignFamily);
    font.setPointSizeF(points > 0 ? points : kDefaultPoints);
    font.setBold(bold);
    return font;
}

void placeControl(QWidget* control, const QString& name, const QString& caption, int left, int top, int width,
                  int height, int tabIndex) {
    control->setObjectName(name);
    control->setAccessibleName(caption);
    control->setProperty("TabIndex", tabIndex);
    const qreal dpiX = control->logicalDpiX();
    const qreal dpiY = control->logicalDpiY();
    control->setGeometry(twipsToPixels(left, dpiX), twipsToPixels(top, dpiY), twipsToPixels(width, dpiX),
                         twipsToPixels(height, dpiY));
}

void sizeClientArea(QWidget* screen, int width, int height) {
    screen->setFixedSize(twipsToPixels(width, screen->logicalDpiX()),
                         twipsToPixels(height, screen->logicalDpiY()));
}

} // namespace uninst
