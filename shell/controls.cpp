#include "controls.h"

#include "accessible_interfaces.h"
#include "contrast.h"
#include "number_text.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <utility>

namespace shell {

StatusLine::StatusLine(QWidget* parent) : QWidget(parent), back_(palette().color(QPalette::Button)) {
    InstallAccessibleInterfaces();
}

void StatusLine::Cls() {
    text_.clear();
    make_ = nullptr;
    update();
}

void StatusLine::Print(const QString& line) {
    text_ = line;
    make_ = nullptr;
    update();
    // Heard once a line is printed for good; the lines a run draws on the way (PrintDeferred)
    // are read when asked for, never announced.
    AnnounceTextChange(this, std::exchange(told_, line), line);
}

void StatusLine::PrintDeferred(std::function<QString()> make) {
    make_ = std::move(make);
    update();
}

QString StatusLine::text() const {
    if (make_) {
        text_ = make_();
        make_ = nullptr;
    }
    return text_;
}

void StatusLine::setBackColor(const QColor& colour) {
    back_ = colour;
    text_.clear();
    make_ = nullptr;
    update();
}

namespace {
// Where a status line's text goes: inside the frame, from the top-left corner.
QRect TextArea(const QRect& box) {
    return box.adjusted(2, 1, -2, -1);
}
} // namespace

namespace {
// The smallest font a status line shrinks to, and the font sizes it tries from its own down.
template <typename Each> bool AnySize(const QFont& font, Each each) {
    QFont f = font;
    const double designed = f.pointSizeF() > 0 ? f.pointSizeF() : 10;
    for (double points = designed; points >= designed * 2 / 3 - 1e-9; points -= 0.25) {
        f.setPointSizeF(points);
        if (each(f)) return true;
    }
    return false;
}
} // namespace

bool StatusLine::Fits(const QString& line) const {
    const int room = TextArea(rect()).width();
    return AnySize(font(),
                   [&](const QFont& f) { return QFontMetricsF(f, this).horizontalAdvance(line) <= room; });
}

QString StatusLine::FittedLine(const QString& caption, double value, const NumberForm& designed,
                               const QLocale& locale) const {
    return caption +
           FittingNumber(
               value, designed, [&](const QString& number) { return Fits(caption + number); }, locale);
}

StatusLine::Shown StatusLine::shown() const {
    const QString line = text();
    const int room = TextArea(rect()).width();
    QFont f = font();
    const double designed = f.pointSizeF() > 0 ? f.pointSizeF() : 10;
    QFont fitting;
    if (AnySize(f, [&](const QFont& candidate) {
            fitting = candidate;
            return QFontMetricsF(candidate, this).horizontalAdvance(line) <= room;
        }))
        return {line, fitting};
    // Shortened anyway: then at the box's own size, which is easier to read.
    f.setPointSizeF(designed);
    return {QFontMetrics(f, this).elidedText(line, Qt::ElideMiddle, room), f};
}

void StatusLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The designed colour where the palette is light; on a dark one, a shade its text reads on.
    const QColor back = DesignedBackground(back_, palette());
    p.fillRect(rect(), back);
    p.setPen(TextOn(back, palette()));
    const Shown line = shown();
    p.setFont(line.font);
    // A picture box prints from its top-left corner.
    p.drawText(TextArea(rect()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line.text);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool StatusLine::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // The whole line, when the box could show it only shortened.
        const QString line = text();
        if (shown().text != line)
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), line, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

LineControl::LineControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::setLocalLine(const QPoint& from, const QPoint& to) {
    from_ = from;
    to_ = to;
    update();
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    p.drawLine(from_, to_);
}

UpDown::UpDown(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    //: the accessible name of an up-down control's upper arrow
    up_->setAccessibleName(QCoreApplication::translate("Shell", "Up"));
    //: the accessible name of an up-down control's lower arrow
    down_->setAccessibleName(QCoreApplication::translate("Shell", "Down"));
    connect(up_, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(down_, &QToolButton::clicked, this, &UpDown::stepDown);
}

namespace {

// The name inside a sentence starts in lower case ("Raise the maximum number of epochs"), but keeps
// its capital where the sentence starts with it, as a German noun must ("Lernrate erhöhen").
QString ArrowName(const QString& sentence, const QString& what) {
    if (sentence.startsWith(QLatin1String("%1"))) return sentence.arg(what);
    return sentence.arg(what.left(1).toLower() + what.mid(1));
}

} // namespace

void UpDown::setAccessibleNames(const QString& what) {
    setAccessibleName(what);
    //: the up arrow beside a box; %1 is what the box sets, its first letter in lower case unless
    //: the sentence starts with it (then it keeps its capital, as German nouns do: "%1 erhöhen")
    up_->setAccessibleName(ArrowName(QCoreApplication::translate("Shell", "Raise the %1"), what));
    //: the down arrow beside a box; %1 is what the box sets, its first letter in lower case unless
    //: the sentence starts with it (then it keeps its capital, as German nouns do: "%1 verringern")
    down_->setAccessibleName(ArrowName(QCoreApplication::translate("Shell", "Lower the %1"), what));
}

void UpDown::setRange(int min, int max) {
    min_ = min;
    max_ = std::max(min, max);
    value_ = std::clamp(value_, min_, max_);
}

void UpDown::setValue(int value) {
    value_ = std::clamp(value, min_, max_);
}

void UpDown::stepBy(int direction) {
    if (buddy_) {
        const std::optional<double> typed = TextToNumber(buddy_->text());
        if (typed && std::isfinite(*typed))
            value_ = static_cast<int>(std::clamp(RoundHalfEven(*typed), double(min_), double(max_)));
    }
    value_ = std::clamp(value_ + direction * step_, min_, max_);
    if (buddy_) buddy_->setText(QString::number(value_));
    emit changed(value_);
}

void UpDown::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        up_->setEnabled(isEnabled());
        down_->setEnabled(isEnabled());
    }
    QWidget::changeEvent(event);
}

void UpDown::resizeEvent(QResizeEvent*) {
    const int h = height() / 2;
    up_->setGeometry(0, 0, width(), h);
    down_->setGeometry(0, h, width(), height() - h);
}

} // namespace shell
