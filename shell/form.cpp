// A screen built from its design table: the widgets, the tab order, looking controls up by name.
#include "form.h"

#include "accessible_interfaces.h"
#include "controls.h"
#include "scroll_layout.h"
#include "widget_factory.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace shell {

namespace {
std::string Describe(const QString& screen, const QString& control, const char* wantedType) {
    std::string text = "screen " + screen.toStdString() + " has no control " + control.toStdString();
    if (wantedType) text += std::string(" of kind ") + wantedType;
    return text;
}
// The design's texts in the student's language, looked up under the screen's design name (the
// tables mark them for lupdate with that name). An up-down's caption names its text box, and is
// no text.
FormDesign Translated(FormDesign design) {
    const QByteArray context = design.name.toUtf8();
    auto translated = [&context](const QString& text) {
        return text.isEmpty() ? text
                              : QCoreApplication::translate(context.constData(), text.toUtf8().constData());
    };
    design.caption = translated(design.caption);
    for (ControlRow& row : design.controls)
        if (row.kind != Kind::UpDown) row.caption = translated(row.caption);
    return design;
}

} // namespace

UnknownControl::UnknownControl(const QString& screen, const QString& control, const char* wantedType)
    : std::logic_error(Describe(screen, control, wantedType)) {}

Form::Form(const FormDesign& design, QWidget* parent) : QWidget(parent), design_(Translated(design)) {
    InstallFontSubstitutions();
    InstallAccessibleInterfaces();
    setObjectName(design_.name);
    setWindowTitle(design_.caption);
    setAccessibleName(design_.caption);
    setFont(MakeFont(design_.defaultFont, font()));
    setAutoFillBackground(true);

    // The layout controls come last in the control order, as on every screen of the design.
    std::vector<ControlRow> rows = design_.controls;
    for (ControlRow& row : ScrollLayoutRows(design_))
        rows.push_back(std::move(row));
    placed_.reserve(rows.size());
    for (const ControlRow& row : rows) {
        QWidget* container = row.container.isEmpty() ? this : placed(row.container).widget;
        placed_.push_back({row, BuildControl(row, container, design_),
                           QRect(row.left, row.top, row.width, row.height),
                           QLine(row.left, row.top, row.width, row.height)});
    }
    for (Placed& p : placed_)
        applyGeometry(p);
    for (Placed& p : placed_) {
        if (p.row.kind == Kind::CommandButton) WrapButtonCaption(*static_cast<QPushButton*>(p.widget));
        // Spin controls write into the text box their caption names.
        if (p.row.kind == Kind::UpDown && !p.row.caption.isEmpty())
            static_cast<UpDown*>(p.widget)->setBuddy(get<QLineEdit>(p.row.caption));
    }

    setUpScrollBars();
    setOrder();
    resizeClientTwips(design_.clientWidth, design_.clientHeight);
}

Form::~Form() = default;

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

Form::Placed& Form::placed(const QString& name) {
    if (Placed* p = find(name)) return *p;
    throw UnknownControl(design_.name, name);
}

const Form::Placed& Form::placed(const QString& name) const {
    if (const Placed* p = find(name)) return *p;
    throw UnknownControl(design_.name, name);
}

QWidget* Form::control(const QString& name) const {
    return placed(name).widget;
}

QStringList Form::controlNames() const {
    QStringList names;
    for (const Placed& p : placed_)
        names << p.row.name;
    return names;
}

void Form::setDefaultButton(QPushButton* button) {
    if (defaultButton_) defaultButton_->setDefault(false);
    defaultButton_ = button;
    // Drawn as the default, and announced so to assistive technology.
    if (button) button->setDefault(true);
}

QPushButton* Form::defaultButton() const {
    return defaultButton_.data();
}

// Enter reaches the screen only when the control with the focus left it alone.
void Form::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        QPushButton* target = focused && focused->window() == this ? focused : defaultButton_.data();
        if (target && target->isVisible() && target->isEnabled()) {
            target->click();
            e->accept();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

void Form::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    if (e->isAccepted()) emit unloaded(design_.name);
}

} // namespace shell
