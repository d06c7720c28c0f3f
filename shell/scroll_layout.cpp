// The scrollable layout: when the window is smaller than the design, scroll bars appear along
// its bottom and right edges (the corner box where both meet) and moving a bar slides every
// control placed directly on the screen by as much.
#include "scroll_layout.h"

#include "form.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace shell {

namespace {
constexpr int WheelNotchTwips = 720;
} // namespace

std::vector<ControlRow> ScrollLayoutRows(const FormDesign& design) {
    const int clientWidth = design.clientWidth, clientHeight = design.clientHeight;
    const int thick = ScrollBarThickness;
    LayoutPlacement at{
        QRect(design.horScrollLeft, clientHeight - thick, clientWidth - thick, thick),
        QRect(clientWidth - thick, 0, thick, clientHeight - thick),
        QRect(clientWidth - design.cornerWidth, clientHeight - design.cornerHeight, design.cornerWidth,
              design.cornerHeight),
    };
    if (design.layoutPlaced) at = *design.layoutPlaced;
    // They take no focus, so they need no place in the tab order.
    auto row = [](const QString& name, Kind kind, const QRect& r) {
        return ControlRow{name, kind, {}, r.left(), r.top(), r.width(), r.height()};
    };
    return {row(HorFormScrollName, Kind::HScrollBar, at.horFormScroll),
            row(VerFormScrollName, Kind::VScrollBar, at.verFormScroll),
            row(CornerName, Kind::PictureBox, at.corner)};
}

void Form::setUpScrollBars() {
    for (QScrollBar* bar : {horFormScroll(), verFormScroll()}) {
        bar->setRange(0, 0);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setValue(0);
    }
    horFormScroll()->setAccessibleName(QCoreApplication::translate("Shell", "Scroll the screen sideways"));
    verFormScroll()->setAccessibleName(QCoreApplication::translate("Shell", "Scroll the screen up and down"));
    // Both the drag and the change end in a shift.
    connect(verFormScroll(), &QScrollBar::valueChanged, this, [this] { ShiftControls(Qt::Vertical); });
    connect(horFormScroll(), &QScrollBar::valueChanged, this, [this] { ShiftControls(Qt::Horizontal); });
}

QScrollBar* Form::horFormScroll() const {
    return get<QScrollBar>(HorFormScrollName);
}
QScrollBar* Form::verFormScroll() const {
    return get<QScrollBar>(VerFormScrollName);
}
QWidget* Form::corner() const {
    return control(CornerName);
}

void Form::LoadTimeStep() {
    horFormScroll()->hide();
    verFormScroll()->hide();
    corner()->hide();
    if (!(outerWidthTwips() >= design_.designWidth && outerHeightTwips() >= design_.designHeight))
        Form_Resize();
}

void Form::Form_Resize() {
    if (placed_.empty() || inLayout_) return;
    inLayout_ = true;
    const int outerWidth = outerWidthTwips(), outerHeight = outerHeightTwips();
    const int clientWidth = clientWidthTwips(), clientHeight = clientHeightTwips();
    const int designWidth = design_.designWidth, designHeight = design_.designHeight;
    QScrollBar* hor = horFormScroll();
    QScrollBar* ver = verFormScroll();
    QWidget* cornerBox = corner();
    // A maximum is a 16-bit value in the design; a negative one (a client area larger than
    // the design) cannot occur in the branches that set it.
    auto setMax = [](QScrollBar* bar, double max) {
        bar->setMaximum(static_cast<int>(std::clamp(std::nearbyint(max), 0.0, 32767.0)));
    };
    // A bar shows for each way the window falls short of the design; where both show, each
    // stops short of the other and the corner box fills the square between them.
    const bool horShown = outerWidth < designWidth;
    const bool verShown = outerHeight < designHeight;
    // A bar lies along its edge of the client area, as long as the edge less the other bar.
    auto placeBar = [&](QScrollBar* bar, const QString& name, const QString& otherName, bool otherShown,
                        int max) {
        const bool alongBottom = bar == hor;
        const QRect other = twipsRect(otherName);
        const int shortBy = otherShown ? (alongBottom ? other.width() : other.height()) : 0;
        QRect r = twipsRect(name);
        if (alongBottom) {
            r.setWidth(clientWidth - shortBy);
            r.moveTop(clientHeight - r.height());
        } else {
            r.setHeight(clientHeight - shortBy);
            r.moveLeft(clientWidth - r.width());
        }
        setMax(bar, max);
        setTwipsRect(name, r);
    };
    if (horShown) placeBar(hor, HorFormScrollName, VerFormScrollName, verShown, designWidth - clientWidth);
    if (verShown) placeBar(ver, VerFormScrollName, HorFormScrollName, horShown, designHeight - clientHeight);
    // A bar that goes brings its controls back to their places: nothing else could scroll them
    // back once it is hidden.
    if (!horShown) hor->setValue(0);
    if (!verShown) ver->setValue(0);
    hor->setVisible(horShown);
    ver->setVisible(verShown);
    if (horShown && verShown) {
        QRect cornerRect = twipsRect(CornerName);
        cornerRect.moveTopLeft(QPoint(clientWidth - cornerRect.width(), clientHeight - cornerRect.height()));
        setTwipsRect(CornerName, cornerRect);
        cornerBox->show();
        cornerBox->raise();
    } else {
        cornerBox->hide();
    }
    hor->raise();
    ver->raise();
    placeForEnlargedWindow();
    inLayout_ = false;
}

void Form::centreWhenEnlarged() {
    enlarged_ = Enlarged::Centre;
    growing_.clear();
    Form_Resize();
}

void Form::growWhenEnlarged(const QString& name) {
    placed(name); // a name the design lacks is a fault in the program
    enlarged_ = Enlarged::Grow;
    growing_ = name;
    Form_Resize();
}

namespace {

// Along one axis: how far a control from lo to hi moves, and how much it grows, when the
// growing control from growLo to growHi grows by extra.
struct Along {
    int shift = 0, grow = 0;
};
Along AlongGrowing(int lo, int hi, int growLo, int growHi, int extra) {
    if (hi <= growLo) return {};
    if (lo >= growHi) return {extra, 0};
    if (lo <= growLo && hi >= growHi) return {0, extra};
    const int span = std::max(1, growHi - growLo);
    const int middle = std::clamp((lo + hi) / 2 - growLo, 0, span);
    return {static_cast<int>(static_cast<long long>(extra) * middle / span), 0};
}

} // namespace

void Form::placeForEnlargedWindow() {
    if (enlarged_ == Enlarged::Stay) return;
    // The room beyond the design, less a bar that shows along the other edge.
    const int thick = ScrollBarThickness;
    const int extraWidth = std::max(0, clientWidthTwips() - (verFormScroll()->isVisibleTo(this) ? thick : 0) -
                                           design_.clientWidth);
    const int extraHeight = std::max(
        0, clientHeightTwips() - (horFormScroll()->isVisibleTo(this) ? thick : 0) - design_.clientHeight);
    const QPoint scrolled(-LastHorScrollValue, -LastVerScrollValue);
    QRect growing;
    if (enlarged_ == Enlarged::Grow) {
        const ControlRow& row = placed(growing_).row;
        growing = QRect(row.left, row.top, row.width, row.height);
    }
    // The design's rectangle of a control moved and grown for the window.
    auto place = [&](const QRect& r, bool isGrowing) {
        if (enlarged_ == Enlarged::Centre) return r.translated(extraWidth / 2, extraHeight / 2);
        if (isGrowing) return r.adjusted(0, 0, extraWidth, extraHeight);
        const Along x = AlongGrowing(r.left(), r.left() + r.width(), growing.left(),
                                     growing.left() + growing.width(), extraWidth);
        const Along y = AlongGrowing(r.top(), r.top() + r.height(), growing.top(),
                                     growing.top() + growing.height(), extraHeight);
        return r.translated(x.shift, y.shift).adjusted(0, 0, x.grow, y.grow);
    };
    for (Placed& p : placed_) {
        const bool layoutControl =
            p.row.kind == Kind::HScrollBar || p.row.kind == Kind::VScrollBar || p.row.name == CornerName;
        if (layoutControl || !p.row.container.isEmpty()) continue;
        if (p.row.kind == Kind::Line) {
            // Both end points follow the line's box; a line as wide as the box grows at its end.
            const QLine designed(p.row.left, p.row.top, p.row.width, p.row.height);
            const QRect box = QRect(designed.p1(), designed.p2()).normalized();
            const QRect moved = place(box, false);
            auto follow = [&](QPoint end) {
                return QPoint(end.x() == box.right() ? moved.right() : end.x() + moved.left() - box.left(),
                              end.y() == box.bottom() ? moved.bottom() : end.y() + moved.top() - box.top());
            };
            p.line = QLine(follow(designed.p1()), follow(designed.p2())).translated(scrolled);
        } else {
            p.twips = place(QRect(p.row.left, p.row.top, p.row.width, p.row.height), p.row.name == growing_)
                          .translated(scrolled);
        }
        applyGeometry(p);
    }
}

void Form::wheelEvent(QWheelEvent* event) {
    // The wheel reaches the screen wherever no control took it; it scrolls as the bars do, the
    // up-and-down one first, a wheel turned sideways the other.
    QScrollBar* ver = verFormScroll();
    QScrollBar* hor = horFormScroll();
    const QPoint delta = event->angleDelta();
    const bool sideways = std::abs(delta.x()) > std::abs(delta.y());
    QScrollBar* bar = !sideways && !ver->isHidden() ? ver : !hor->isHidden() ? hor : nullptr;
    if (!bar) {
        QWidget::wheelEvent(event);
        return;
    }
    const int turned = sideways ? delta.x() : delta.y();
    // A notch (120) moves as far as three lines of text would.
    bar->setValue(bar->value() - turned * WheelNotchTwips / 120);
    event->accept();
}

void Form::ShiftControls(Qt::Orientation direction) {
    const bool vertical = direction == Qt::Vertical;
    std::int16_t& last = vertical ? LastVerScrollValue : LastHorScrollValue;
    const int value = (vertical ? verFormScroll() : horFormScroll())->value();
    const int delta = last - value;
    const QPoint by = vertical ? QPoint(0, delta) : QPoint(delta, 0);
    for (Placed& p : placed_) {
        const bool layoutControl =
            p.row.kind == Kind::HScrollBar || p.row.kind == Kind::VScrollBar || p.row.name == CornerName;
        if (layoutControl || !p.row.container.isEmpty()) continue;
        if (p.row.kind == Kind::Line)
            p.line.translate(by); // both end points
        else
            p.twips.translate(by);
        applyGeometry(p);
    }
    last = static_cast<std::int16_t>(value);
}

} // namespace shell
