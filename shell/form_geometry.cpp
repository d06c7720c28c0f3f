// Twips geometry: every control keeps its design rectangle in twips and gets its pixels from
// the screen's logical DPI; window sizes read back in the twips they were set in.
#include "controls.h"
#include "form.h"
#include "scroll_layout.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace shell {

namespace {
constexpr double TwipsPerInch = 1440.0;
} // namespace

QRect Form::twipsRect(const QString& name) const {
    return placed(name).twips;
}

QLine Form::twipsLine(const QString& name) const {
    return placed(name).line;
}

void Form::setTwipsLine(const QString& name, const QLine& line) {
    Placed& p = placed(name);
    p.line = line;
    applyGeometry(p);
}

void Form::setTwipsRect(const QString& name, const QRect& rect) {
    Placed& p = placed(name);
    p.twips = rect;
    applyGeometry(p);
}

int Form::toPixelsX(double twips) const {
    return static_cast<int>(std::lround(twips * logicalDpiX() / TwipsPerInch));
}
int Form::toPixelsY(double twips) const {
    return static_cast<int>(std::lround(twips * logicalDpiY() / TwipsPerInch));
}
double Form::toTwipsX(int pixels) const {
    return pixels * TwipsPerInch / logicalDpiX();
}
double Form::toTwipsY(int pixels) const {
    return pixels * TwipsPerInch / logicalDpiY();
}

void Form::applyGeometry(Placed& p) {
    if (p.row.kind == Kind::Line) {
        // The widget spans the two end points.
        const QPoint first(toPixelsX(p.line.x1()), toPixelsY(p.line.y1()));
        const QPoint second(toPixelsX(p.line.x2()), toPixelsY(p.line.y2()));
        const QRect box = QRect(first, second).normalized().adjusted(0, 0, 1, 1);
        p.widget->setGeometry(box);
        static_cast<LineControl*>(p.widget)->setLocalLine(first - box.topLeft(), second - box.topLeft());
        return;
    }
    const QRect& twips = p.twips;
    const int x = toPixelsX(twips.left()), y = toPixelsY(twips.top());
    const int designedWidth = std::max(0, toPixelsX(twips.left() + twips.width()) - x);
    const int height = std::max(0, toPixelsY(twips.top() + twips.height()) - y);
    int left = x, width = designedWidth;
    if (p.row.kind == Kind::Label) {
        // A one-line label whose text is wider than its rectangle grows about its alignment
        // instead of cutting the text off; the design's fonts ran a little narrower.
        auto* label = static_cast<QLabel*>(p.widget);
        const QFontMetrics metrics(label->font());
        const int needed = metrics.horizontalAdvance(label->text()) + 4;
        const bool oneLine = height < 2 * metrics.lineSpacing() && !label->text().contains(QLatin1Char('\n'));
        label->setWordWrap(!oneLine);
        if (oneLine && needed > designedWidth) {
            width = needed;
            if (p.row.align & Qt::AlignHCenter)
                left = x - (needed - designedWidth) / 2;
            else if (p.row.align & Qt::AlignRight)
                left = x - (needed - designedWidth);
        }
    }
    p.widget->setGeometry(left, y, width, height);
}

// A size set in twips is read back exactly as long as the window still has that size; a size
// the student dragged is measured from the pixels.
int Form::clientWidthTwips() const {
    if (requestedClient_.width() >= 0 && width() == toPixelsX(requestedClient_.width()))
        return requestedClient_.width();
    return static_cast<int>(std::lround(toTwipsX(width())));
}
int Form::clientHeightTwips() const {
    if (requestedClient_.height() >= 0 && height() == toPixelsY(requestedClient_.height()))
        return requestedClient_.height();
    return static_cast<int>(std::lround(toTwipsY(height())));
}
int Form::outerWidthTwips() const {
    return clientWidthTwips() + design_.designWidth - design_.clientWidth;
}
int Form::outerHeightTwips() const {
    return clientHeightTwips() + design_.designHeight - design_.clientHeight;
}

void Form::resizeClientTwips(int width, int height) {
    requestedClient_ = QSize(width, height);
    const QSize pixels(toPixelsX(width), toPixelsY(height));
    if (pixels == size())
        Form_Resize(); // same pixels, other twips: no resize event comes
    else
        resize(pixels);
}
void Form::resizeOuterTwips(int width, int height) {
    resizeClientTwips(width - (design_.designWidth - design_.clientWidth),
                      height - (design_.designHeight - design_.clientHeight));
}

QMargins Form::frameAllowance() const {
    // A title bar of 30 pixels and a frame of 4 hold for the usual desktops; a desktop that
    // draws more, once it has shown the window, gets what it draws.
    QMargins allowance(4, 30, 4, 4);
    const QRect outer = frameGeometry(), inner = geometry();
    if (isVisible() && outer != inner)
        allowance = QMargins(std::max(allowance.left(), inner.left() - outer.left()),
                             std::max(allowance.top(), inner.top() - outer.top()),
                             std::max(allowance.right(), outer.right() - inner.right()),
                             std::max(allowance.bottom(), outer.bottom() - inner.bottom()));
    return allowance;
}

void Form::FitInto(const QSize& room) {
    const QMargins frame = frameAllowance();
    const int roomWidth = room.width() - frame.left() - frame.right();
    const int roomHeight = room.height() - frame.top() - frame.bottom();
    int width = std::min(this->width(), roomWidth);
    int height = std::min(this->height(), roomHeight);
    // A bar along one edge would cover the design's last pixels along the other: the window
    // takes the bar's thickness more that way, where there is room.
    if (height < this->height() && width == this->width())
        width = std::min(roomWidth, width + toPixelsX(ScrollBarThickness));
    if (width < this->width() && height == this->height())
        height = std::min(roomHeight, height + toPixelsY(ScrollBarThickness));
    if (width < 1 || height < 1 || QSize(width, height) == size()) return;
    resize(width, height);
}

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Form_Resize();
}

} // namespace shell
