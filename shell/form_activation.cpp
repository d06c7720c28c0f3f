// Which screen was activated: a screen's activation handler runs when the program brings it
// forward, or when the focus comes to it from another screen of the program.
#include "form.h"

#include <QEvent>
#include <QPointer>

namespace shell {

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

} // namespace shell
