#include "run_input_guard.h"

#include "form.h"
#include "training_progress.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

#include <algorithm>

namespace training {

namespace {

enum class Input { None, Pointer, Key, Other };

Input InputOf(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return Input::Pointer;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return Input::Key;
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return Input::Other;
    default:
        return Input::None;
    }
}

// The widget an input event is for: the receiver itself, or the widget that owns a shortcut or
// an action. Nothing for the window-system windows, which hand their input on to a widget.
const QWidget* TargetOf(const QObject* receiver) {
    if (receiver->isWidgetType()) return static_cast<const QWidget*>(receiver);
    if (receiver->isWindowType()) return nullptr;
    const QObject* owner = receiver->parent();
    return owner && owner->isWidgetType() ? static_cast<const QWidget*>(owner) : nullptr;
}

} // namespace

RunInputGuard::RunInputGuard(QWidget* owner, std::vector<QWidget*> passage, std::function<void()> stop)
    : QObject(owner), owner_(owner), passage_(std::move(passage)), stop_(std::move(stop)) {}

RunInputGuard::~RunInputGuard() {
    Release();
}

void RunInputGuard::Engage() {
    if (engaged_) return;
    engaged_ = true;
    qApp->installEventFilter(this);
    // Greyed rather than silently deaf: a student sees at once that the menu waits for the run.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == owner_ || !Locked(window) || !window->isEnabled()) continue;
        window->setEnabled(false);
        disabled_.emplace_back(window);
    }
}

void RunInputGuard::Release() {
    if (!engaged_) return;
    engaged_ = false;
    qApp->removeEventFilter(this);
    for (const QPointer<QWidget>& window : disabled_)
        if (window) window->setEnabled(true);
    disabled_.clear();
}

bool RunInputGuard::InPassage(const QWidget* widget) const {
    return std::any_of(passage_.begin(), passage_.end(), [widget](const QWidget* open) {
        return open == widget || open->isAncestorOf(widget);
    });
}

// The program's screens are held back, but for those that only read the memory; the windows
// that are no screen (message boxes, file dialogs, menus) are the answering screens' own.
bool RunInputGuard::Locked(const QWidget* window) const {
    return window == owner_ ||
           (qobject_cast<const shell::Form*>(window) && !shell::TrainingProgress::answersDuringRun(window));
}

bool RunInputGuard::HoldsBack(const QWidget* widget) const {
    if (!engaged_) return false;
    const QWidget* window = widget->window();
    return Locked(window) && !(window == owner_ && InPassage(widget));
}

bool RunInputGuard::eventFilter(QObject* watched, QEvent* event) {
    if (!engaged_) return false;
    const Input input = InputOf(event->type());
    if (input == Input::None) return false;
    const QWidget* target = TargetOf(watched);
    if (!target) return !watched->isWindowType(); // a shortcut of no widget: held back, as before
    if (!Locked(target->window())) return false;
    // A held-back screen takes no key at all, not even its stop button: Esc stops the run.
    if (input == Input::Key) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            stop_();
        return true;
    }
    return input != Input::Pointer || HoldsBack(target);
}

} // namespace training
