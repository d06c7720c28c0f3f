// Twips and the design font turned into what this display offers, for the three screens.
#include "design.h"

#include <QWidget>

#include <cmath>

namespace uninst {

namespace {
const QString DesignFamily = QStringLiteral("MS Sans Serif");
constexpr qreal DefaultPoints = 8.0;

void SubstituteDesignFamily() {
    // Liberation Sans keeps the widths of the design's font family closely enough that captions
    // wrap where they were meant to.
    static const bool done = [] {
        QFont::insertSubstitution(DesignFamily, QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)done;
}
} // namespace

int TwipsToPixels(int twips, qreal dotsPerInch) {
    return static_cast<int>(std::lround(twips * dotsPerInch / 1440.0));
}

QFont DesignFont(qreal points, bool bold) {
    SubstituteDesignFamily();
    QFont font(DesignFamily);
    font.setPointSizeF(points > 0 ? points : DefaultPoints);
    font.setBold(bold);
    return font;
}

void PlaceControl(QWidget* control, const QString& name, const QString& caption, int left, int top, int width,
                  int height, int tabIndex) {
    control->setObjectName(name);
    control->setAccessibleName(caption);
    control->setProperty("TabIndex", tabIndex);
    const qreal dpiX = control->logicalDpiX();
    const qreal dpiY = control->logicalDpiY();
    control->setGeometry(TwipsToPixels(left, dpiX), TwipsToPixels(top, dpiY), TwipsToPixels(width, dpiX),
                         TwipsToPixels(height, dpiY));
}

void SizeClientArea(QWidget* screen, int width, int height) {
    screen->setFixedSize(TwipsToPixels(width, screen->logicalDpiX()),
                         TwipsToPixels(height, screen->logicalDpiY()));
}

} // namespace uninst
