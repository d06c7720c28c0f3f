#include "accessible_interfaces.h"

#include "controls.h"
#include "form.h"
#include "number_text.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QMenu>

#include <algorithm>
#include <cmath>

namespace shell {

namespace {

// Text that assistive technology reads but the student cannot edit or select: a status line, a
// drawing's readout. Bridges read a line through this, and hear its changes only from an object
// that offers it.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    virtual QString whole() const = 0;

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString line = whole();
        const auto size = int(line.size());
        start = std::clamp(start, 0, size);
        end = end < 0 ? size : std::clamp(end, start, size);
        return line.mid(start, end - start);
    }
    int characterCount() const override { return int(whole().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
};

// A status line: status text, named for what it reports, whose text and value are the line.
class StatusLineInterface : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit StatusLineInterface(QWidget* line) : QAccessibleWidget(line, QAccessible::StatusBar) {}
    QString whole() const override { return static_cast<StatusLine*>(widget())->text(); }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? whole() : QAccessibleWidget::text(t);
    }
    QString text(int start, int end) const override { return ReadOnlyText::text(start, end); }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
};

// A drawing as one graphic whose text and value are what lies under the cursor; its parts (a
// chart's viewport) are not controls of their own, nor focused beside it.
class DrawingInterface : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit DrawingInterface(QWidget* drawing) : QAccessibleWidget(drawing, QAccessible::Graphic) {}
    QString whole() const override { return widget()->property(DrawingValueProperty).toString(); }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? whole() : QAccessibleWidget::text(t);
    }
    QString text(int start, int end) const override { return ReadOnlyText::text(start, end); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
};

// A screen: a window (a frame to assistive technology) holding its controls, without the ones
// that only decorate it.
class ScreenInterface : public QAccessibleWidget {
public:
    explicit ScreenInterface(QWidget* screen) : QAccessibleWidget(screen, QAccessible::Client) {}
    QAccessible::Role role() const override {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }
    int childCount() const override { return int(shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = shown();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index])
                                                     : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(shown().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    // The children Qt's own interface would list, less the decorations.
    QList<QWidget*> shown() const {
        QList<QWidget*> children;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && !qobject_cast<QFocusFrame*>(w) && !qobject_cast<QMenu*>(w) &&
                !w->property(DecorativeProperty).toBool())
                children << w;
        }
        return children;
    }
};

// A slider whose positions are fractions of the number it sets: its value is that number, as
// the box beside it shows it (position 10 of a learning rate is 0.10), not the position.
class ScaledSliderInterface : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ScaledSliderInterface(QAbstractSlider* slider)
        : QAccessibleWidget(slider, QAccessible::Slider) {}
    QVariant currentValue() const override { return slider()->value() / perUnit(); }
    void setCurrentValue(const QVariant& value) override {
        slider()->setValue(int(std::lround(value.toDouble() * perUnit())));
    }
    QVariant maximumValue() const override { return slider()->maximum() / perUnit(); }
    QVariant minimumValue() const override { return slider()->minimum() / perUnit(); }
    QVariant minimumStepSize() const override { return slider()->singleStep() / perUnit(); }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Value) return QAccessibleWidget::text(t);
        // As many decimals as a position is of a unit: hundredths show two.
        const int decimals = std::max(0, int(std::lround(std::log10(perUnit()))));
        return FixedNumber(currentValue().toDouble(), decimals);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

private:
    QAbstractSlider* slider() const { return static_cast<QAbstractSlider*>(widget()); }
    double perUnit() const { return widget()->property(PositionsPerUnitProperty).toDouble(); }
};

QAccessibleInterface* Interfaces(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (widget->property(DrawingValueProperty).isValid()) return new DrawingInterface(widget);
    if (className == QLatin1String("shell::StatusLine")) return new StatusLineInterface(widget);
    if (className == QLatin1String("shell::Form")) return new ScreenInterface(widget);
    if (auto* slider = qobject_cast<QAbstractSlider*>(widget);
        slider && widget->property(PositionsPerUnitProperty).toDouble() > 0)
        return new ScaledSliderInterface(slider);
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(Interfaces);
        return true;
    }();
    (void)installed;
}

void AnnounceTextChange(QObject* object, const QString& before, const QString& after) {
    if (before == after || !QAccessible::isActive()) return;
    QAccessibleTextUpdateEvent changed(object, 0, before, after);
    QAccessible::updateAccessibility(&changed);
}

} // namespace shell
