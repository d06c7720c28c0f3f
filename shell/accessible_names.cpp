#include "accessible_names.h"

#include "accessible_interfaces.h"
#include "controls.h"
#include "form.h"
#include "mnemonics.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAccessible>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>

#include <algorithm>
#include <utility>
#include <vector>

namespace shell {

void SetAccessibleTexts(Form& form, std::initializer_list<AccessibleText> given) {
    // The screens mark their texts for lupdate under their design names.
    const QByteArray context = form.designName().toUtf8();
    auto translated = [&context](const QString& text) {
        return text.isEmpty() ? text
                              : QCoreApplication::translate(context.constData(), text.toUtf8().constData());
    };
    for (const AccessibleText& original : given) {
        const AccessibleText t{original.control, translated(original.name), translated(original.description)};
        QWidget* w = form.control(t.control);
        if (qobject_cast<QLabel*>(w)) {
            // A label is called by what it shows, which changes with it; what it is for is said
            // after that.
            w->setAccessibleDescription(
                t.description.isEmpty() ? t.name : t.name + QStringLiteral(". ") + t.description);
            continue;
        }
        if (auto* upDown = qobject_cast<UpDown*>(w))
            upDown->setAccessibleNames(t.name);
        else
            w->setAccessibleName(t.name);
        // A list's or a text's own scroll bars, told apart from the screen's and each other's.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
            area->horizontalScrollBar()->setAccessibleName(
                t.name + QCoreApplication::translate("Shell", ": scroll sideways"));
            area->verticalScrollBar()->setAccessibleName(
                t.name + QCoreApplication::translate("Shell", ": scroll up and down"));
        }
        if (!t.description.isEmpty()) w->setAccessibleDescription(t.description);
    }
}

void SetAccessibleValue(QWidget* drawing, const QString& text) {
    InstallAccessibleInterfaces();
    const QVariant before = drawing->property(DrawingValueProperty);
    drawing->setProperty(DrawingValueProperty, text);
    if (!before.isValid()) {
        // An interface made for it before it was a drawing (naming a control or moving the
        // focus makes one while assistive technology listens) is made anew, as a drawing's.
        QAccessible::deleteAccessibleInterface(
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(drawing)));
        return;
    }
    AnnounceTextChange(drawing, before.toString(), text);
}

void SetPositionsPerUnit(QAbstractSlider* slider, int positions) {
    InstallAccessibleInterfaces();
    const bool first = !slider->property(PositionsPerUnitProperty).isValid();
    slider->setProperty(PositionsPerUnitProperty, positions);
    // Qt's own interface, made before, would go on telling the position.
    if (first)
        QAccessible::deleteAccessibleInterface(
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(slider)));
}

void CloseWithEscape(QPushButton* button) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), button->window());
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, button, [button] {
        if (button->isVisible() && button->isEnabled()) button->click();
    });
}

namespace {
// Another language's texts are set on the screen's controls when the language changes; their keys
// are chosen anew once they are.
class LanguageWatch : public QObject {
public:
    explicit LanguageWatch(QWidget& screen) : QObject(&screen), screen_(screen) {
        screen.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &screen_ && event->type() == QEvent::LanguageChange)
            QMetaObject::invokeMethod(
                this, [this] { AssignMnemonics(screen_); }, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& screen_;
};
} // namespace

void AssignMnemonics(QWidget& screen) {
    if (!screen.property("mnemonicsFollowLanguage").toBool()) {
        screen.setProperty("mnemonicsFollowLanguage", true);
        new LanguageWatch(screen);
    }
    // Buttons and check boxes choose first, in the order the screen was built (its design's
    // order); then the option buttons, the first of every group before the second of any, so
    // that where a screen has fewer letters than controls the ones left without a key are
    // options whose group the arrow keys reach from an option that has one.
    QList<QAbstractButton*> buttons;
    std::vector<std::pair<int, QAbstractButton*>> options; // place in its group, option
    QMap<QWidget*, int> inGroup;
    for (QAbstractButton* b : screen.findChildren<QAbstractButton*>()) {
        if (qobject_cast<QRadioButton*>(b))
            options.emplace_back(inGroup[b->parentWidget()]++, b);
        else if (qobject_cast<QPushButton*>(b) || qobject_cast<QCheckBox*>(b))
            buttons << b;
    }
    std::stable_sort(options.begin(), options.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& option : options)
        buttons << option.second;
    QStringList captions;
    for (QAbstractButton* b : buttons)
        captions << VisibleCaption(b->text());
    const std::vector<int> chosen = ChooseMnemonics(captions);
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const QString text = MarkMnemonic(captions[i], chosen[std::size_t(i)]);
        if (buttons[i]->text() != text) buttons[i]->setText(text);
    }
}

} // namespace shell
