#include "form.h"

#include "controls.h"
#include "file_lists.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>

#include <cmath>

namespace shell {

namespace {
constexpr double TwipsPerInch = 1440.0;
const QString HorName = QStringLiteral("HorFormScroll");
const QString VerName = QStringLiteral("VerFormScroll");
const QString CornerName = QStringLiteral("Corner");
constexpr int BarThickness = 330;

bool IsScrollBar(Kind k) {
    return k == Kind::HScrollBar || k == Kind::VScrollBar;
}
} // namespace

QString WrapCaption(const QString& caption, const QFontMetrics& metrics, int width) {
    if (width <= 0 || caption.contains(QLatin1Char('\n')) || metrics.horizontalAdvance(caption) <= width)
        return caption;
    QStringList lines;
    QString line;
    for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines.join(QLatin1Char('\n'));
}

QString FooterNotice() {
    return QStringLiteral("Mnemra Razu: watch a distributed associative memory learn. Free for teaching.");
}

void InstallFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

QFont MakeFont(const FontSpec& wanted, const QFont& base) {
    QFont f = base;
    if (wanted.family.isEmpty() && wanted.points <= 0) return f;
    if (!wanted.family.isEmpty()) f.setFamily(wanted.family);
    if (wanted.points > 0) f.setPointSizeF(wanted.points);
    f.setBold(wanted.bold);
    f.setItalic(wanted.italic);
    f.setUnderline(wanted.underline);
    return f;
}

Form::Form(const FormDesign& design, QWidget* parent) : QWidget(parent), design_(design) {
    InstallFontSubstitutions();
    setObjectName(design_.name);
    setWindowTitle(design_.caption);
    setAccessibleName(design_.caption);
    setFont(MakeFont(design_.defaultFont, font()));
    setAutoFillBackground(true);

    // The layout controls come last in the control order, as on every screen of the design.
    std::vector<ControlRow> rows = design_.controls;
    const bool hasHor = std::any_of(rows.begin(), rows.end(), [](auto& r) { return r.name == HorName; });
    if (!hasHor) {
        const int cw = design_.clientWidth, ch = design_.clientHeight;
        rows.push_back({HorName,
                        Kind::HScrollBar,
                        {},
                        design_.horScrollLeft,
                        ch - BarThickness,
                        cw - BarThickness,
                        BarThickness});
        rows.push_back(
            {VerName, Kind::VScrollBar, {}, cw - BarThickness, 0, BarThickness, ch - BarThickness});
        rows.push_back({CornerName,
                        Kind::PictureBox,
                        {},
                        cw - design_.cornerWidth,
                        ch - design_.cornerHeight,
                        design_.cornerWidth,
                        design_.cornerHeight});
    }
    placed_.reserve(rows.size());
    for (const ControlRow& row : rows) {
        QWidget* parentWidget = this;
        if (!row.container.isEmpty()) {
            const Placed* c = find(row.container);
            Q_ASSERT_X(c, "Form", qPrintable(row.container));
            parentWidget = c->widget;
        }
        Placed p{row, build(row, parentWidget), QRect(row.left, row.top, row.width, row.height),
                 QLine(row.left, row.top, row.width, row.height)};
        placed_.push_back(p);
    }
    for (Placed& p : placed_)
        applyGeometry(p);
    // A button's caption wraps inside the design's rectangle, as it did on the original
    // screens; Qt's buttons would cut it off instead.
    for (Placed& p : placed_) {
        if (p.row.kind != Kind::CommandButton) continue;
        auto* button = static_cast<QPushButton*>(p.widget);
        button->setText(WrapCaption(button->text(), button->fontMetrics(), p.widget->width() - 8));
    }

    // Spin controls write into the text box their caption names.
    for (Placed& p : placed_) {
        if (p.row.kind == Kind::UpDown && !p.row.caption.isEmpty())
            static_cast<UpDown*>(p.widget)->setBuddy(qobject_cast<QLineEdit*>(control(p.row.caption)));
    }

    auto* hor = horFormScroll();
    auto* ver = verFormScroll();
    for (QScrollBar* bar : {hor, ver}) {
        bar->setRange(0, 0);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setValue(0);
    }
    // Both the drag and the change end in a shift.
    connect(ver, &QScrollBar::valueChanged, this, &Form::ShiftControlsVertically);
    connect(hor, &QScrollBar::valueChanged, this, &Form::ShiftControlsHorizontally);

    setOrder();
    resizeClientTwips(design_.clientWidth, design_.clientHeight);
}

Form::~Form() = default;

QWidget* Form::build(const ControlRow& row, QWidget* parent) {
    QWidget* w = nullptr;
    switch (row.kind) {
    case Kind::Label: {
        auto* l = new QLabel(row.caption, parent);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setAlignment(row.align);
        w = l;
        break;
    }
    case Kind::CommandButton: {
        auto* b = new QPushButton(parent);
        b->setText(QString(row.caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
        b->setAutoDefault(false);
        w = b;
        break;
    }
    case Kind::Frame:
        w = new QGroupBox(row.caption, parent);
        break;
    case Kind::OptionButton:
        w = new QRadioButton(row.caption, parent);
        break;
    case Kind::CheckBox:
        w = new QCheckBox(row.caption, parent);
        break;
    case Kind::TextBox: {
        auto* e = new QLineEdit(row.caption, parent);
        e->setAlignment(row.align & Qt::AlignHorizontal_Mask
                            ? (row.align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter
                            : Qt::AlignLeft | Qt::AlignVCenter);
        w = e;
        break;
    }
    case Kind::MultiLineText: {
        auto* e = new QPlainTextEdit(row.caption, parent);
        e->setLineWrapMode(QPlainTextEdit::NoWrap);
        e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        w = e;
        break;
    }
    case Kind::ListBox: {
        auto* l = new QListWidget(parent);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        w = l;
        break;
    }
    case Kind::DriveList:
        w = new DriveList(parent);
        break;
    case Kind::DirList:
        w = new DirList(parent);
        break;
    case Kind::FileList:
        w = new FileList(parent);
        break;
    case Kind::StatusLine:
        w = new StatusLine(parent);
        break;
    case Kind::Line:
        w = new LineControl(parent);
        break;
    case Kind::Slider: {
        auto* s = new QSlider(Qt::Horizontal, parent);
        s->setTickPosition(QSlider::TicksBelow);
        w = s;
        break;
    }
    case Kind::UpDown:
        w = new UpDown(parent);
        break;
    case Kind::ProgressBar: {
        auto* p = new QProgressBar(parent);
        p->setTextVisible(false);
        w = p;
        break;
    }
    case Kind::PictureBox: {
        w = new QWidget(parent);
        w->setAutoFillBackground(true);
        w->setBackgroundRole(QPalette::Button);
        break;
    }
    case Kind::HScrollBar:
        w = new QScrollBar(Qt::Horizontal, parent);
        break;
    case Kind::VScrollBar:
        w = new QScrollBar(Qt::Vertical, parent);
        break;
    case Kind::Custom:
        Q_ASSERT_X(design_.customFactory, "Form", "a custom control needs a factory");
        w = design_.customFactory(row, parent);
        break;
    }
    w->setObjectName(row.name);
    if (!row.caption.isEmpty() && row.kind != Kind::UpDown)
        w->setAccessibleName(row.caption);
    else
        w->setAccessibleName(row.name);
    w->setFont(MakeFont(row.font, parent->font()));
    w->setVisible(row.visible);
    if (row.tabIndex < 0 && row.kind != Kind::Custom)
        w->setFocusPolicy(static_cast<Qt::FocusPolicy>(w->focusPolicy() & ~Qt::TabFocus));
    return w;
}

void Form::setOrder() {
    std::vector<const Placed*> ordered;
    for (const Placed& p : placed_)
        if (p.row.tabIndex >= 0) ordered.push_back(&p);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Placed* a, const Placed* b) { return a->row.tabIndex < b->row.tabIndex; });
    for (std::size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1]->widget, ordered[i]->widget);
}

Form::Placed* Form::find(const QString& name) {
    for (Placed& p : placed_)
        if (p.row.name == name) return &p;
    return nullptr;
}

const Form::Placed* Form::find(const QString& name) const {
    for (const Placed& p : placed_)
        if (p.row.name == name) return &p;
    return nullptr;
}

QWidget* Form::control(const QString& name) const {
    const Placed* p = find(name);
    return p ? p->widget : nullptr;
}

QStringList Form::controlNames() const {
    QStringList names;
    for (const Placed& p : placed_)
        names << p.row.name;
    return names;
}

QRect Form::twipsRect(const QString& name) const {
    const Placed* p = find(name);
    return p ? p->twips : QRect();
}

QLine Form::twipsLine(const QString& name) const {
    const Placed* p = find(name);
    return p ? p->line : QLine();
}

void Form::setTwipsLine(const QString& name, const QLine& line) {
    Placed* p = find(name);
    if (!p) return;
    p->line = line;
    applyGeometry(*p);
}

void Form::setTwipsRect(const QString& name, const QRect& rect) {
    Placed* p = find(name);
    if (!p) return;
    p->twips = rect;
    applyGeometry(*p);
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
    const QRect& t = p.twips;
    if (p.row.kind == Kind::Line) {
        // The widget spans the two end points.
        const QPoint a(toPixelsX(p.line.x1()), toPixelsY(p.line.y1()));
        const QPoint b(toPixelsX(p.line.x2()), toPixelsY(p.line.y2()));
        const QRect box = QRect(a, b).normalized().adjusted(0, 0, 1, 1);
        p.widget->setGeometry(box);
        static_cast<LineControl*>(p.widget)->setLocalLine(a - box.topLeft(), b - box.topLeft());
        return;
    }
    const int x = toPixelsX(t.left()), y = toPixelsY(t.top());
    const int w = std::max(0, toPixelsX(t.left() + t.width()) - x);
    const int h = std::max(0, toPixelsY(t.top() + t.height()) - y);
    int left = x, width = w;
    if (p.row.kind == Kind::Label) {
        // A one-line label whose text is wider than its rectangle grows about its alignment
        // instead of cutting the text off; the design's fonts ran a little narrower.
        auto* label = static_cast<QLabel*>(p.widget);
        const QFontMetrics metrics(label->font());
        const int needed = metrics.horizontalAdvance(label->text()) + 4;
        const bool oneLine = h < 2 * metrics.lineSpacing() && !label->text().contains(QLatin1Char('\n'));
        label->setWordWrap(!oneLine);
        if (oneLine && needed > w) {
            width = needed;
            if (p.row.align & Qt::AlignHCenter)
                left = x - (needed - w) / 2;
            else if (p.row.align & Qt::AlignRight)
                left = x - (needed - w);
        }
    }
    p.widget->setGeometry(left, y, width, h);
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

QScrollBar* Form::horFormScroll() const {
    return qobject_cast<QScrollBar*>(control(HorName));
}
QScrollBar* Form::verFormScroll() const {
    return qobject_cast<QScrollBar*>(control(VerName));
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
    const int W = outerWidthTwips(), H = outerHeightTwips();
    const int CL = 0, CT = 0, CW = clientWidthTwips(), CH = clientHeightTwips();
    const int DW = design_.designWidth, DH = design_.designHeight;
    QScrollBar* hor = horFormScroll();
    QScrollBar* ver = verFormScroll();
    QWidget* cornerBox = corner();
    auto rect = [this](const QString& n) { return twipsRect(n); };
    // A maximum is a 16-bit value in the design; a negative one (a client area larger than
    // the design) cannot occur in the branches that set it.
    auto setMax = [](QScrollBar* bar, double max) {
        bar->setMaximum(static_cast<int>(std::clamp(std::nearbyint(max), 0.0, 32767.0)));
    };

    if (W >= DW && H >= DH) {
        hor->hide();
        ver->hide();
        cornerBox->hide();
    } else if (W >= DW) {
        QRect v = rect(VerName);
        v.setHeight(CH);
        setMax(ver, DH - CH);
        v.moveLeft(CL + CW - v.width());
        setTwipsRect(VerName, v);
        ver->show();
        hor->hide();
        cornerBox->hide();
    } else if (H >= DH) {
        QRect h = rect(HorName);
        h.setWidth(CW);
        setMax(hor, DW - CW);
        h.moveTop(CT + CH - h.height());
        setTwipsRect(HorName, h);
        hor->show();
        ver->hide();
        cornerBox->hide();
    } else {
        QRect v = rect(VerName), h = rect(HorName);
        v.setHeight(CH - h.height());
        h.setWidth(CW - v.width());
        setMax(hor, DW - CW);
        h.moveTop(CT + CH - h.height());
        setMax(ver, DH - CH);
        v.moveLeft(CL + CW - v.width());
        setTwipsRect(HorName, h);
        setTwipsRect(VerName, v);
        hor->show();
        ver->show();
        QRect c = rect(CornerName);
        c.moveTop(CT + CH - c.height());
        c.moveLeft(CL + CW - c.width());
        setTwipsRect(CornerName, c);
        cornerBox->show();
        cornerBox->raise();
    }
    hor->raise();
    ver->raise();
    inLayout_ = false;
}

void Form::ShiftControlsVertically() {
    const int v = verFormScroll()->value();
    const int delta = LastVerScrollValue - v;
    for (Placed& p : placed_) {
        if (IsScrollBar(p.row.kind) || p.row.name == CornerName || !p.row.container.isEmpty()) continue;
        if (p.row.kind == Kind::Line) {
            p.line.setP1(p.line.p1() + QPoint(0, delta)); // Y1
            p.line.setP2(p.line.p2() + QPoint(0, delta)); // Y2
        } else {
            p.twips.moveTop(p.twips.top() + delta);
        }
        applyGeometry(p);
    }
    LastVerScrollValue = static_cast<std::int16_t>(v);
}

void Form::ShiftControlsHorizontally() {
    const int v = horFormScroll()->value();
    const int delta = LastHorScrollValue - v;
    for (Placed& p : placed_) {
        if (IsScrollBar(p.row.kind) || p.row.name == CornerName || !p.row.container.isEmpty()) continue;
        if (p.row.kind == Kind::Line) {
            p.line.setP1(p.line.p1() + QPoint(delta, 0)); // X1
            p.line.setP2(p.line.p2() + QPoint(delta, 0)); // X2
        } else {
            p.twips.moveLeft(p.twips.left() + delta);
        }
        applyGeometry(p);
    }
    LastHorScrollValue = static_cast<std::int16_t>(v);
}

namespace {
// The screen that was active last. A screen's activation handler runs when the focus comes
// to it from another screen of the program (or at its first showing); focus coming back
// from a message box, an input box or another application is no activation of a screen.
QPointer<Form>& LastActiveScreen() {
    static QPointer<Form> last;
    return last;
}
} // namespace

void Form::activate() {
    LastActiveScreen() = this;
    deliberate_ = true;
    Form_Activate();
    deliberate_ = false;
}

bool Form::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && LastActiveScreen() != this) {
        LastActiveScreen() = this;
        Form_Activate();
    }
    return QWidget::event(e);
}

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Form_Resize();
}

void Form::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    if (e->isAccepted()) emit unloaded(design_.name);
}

} // namespace shell
