// The scrollable layout: when the window is smaller than the design, scroll bars appear along
// its bottom and right edges (the corner box where both meet) and moving a bar slides every
// control placed directly on the screen by as much.
#include "scroll_layout.h"

#include "form.h"

#include <QCoreApplication>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace shell {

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
    inLayout_ = false;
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
