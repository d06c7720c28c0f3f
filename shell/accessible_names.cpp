#include "accessible_names.h"

#include "controls.h"
#include "form.h"

#include <QAbstractScrollArea>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>

namespace shell {

void SetAccessibleTexts(Form& form, std::initializer_list<AccessibleText> texts) {
    for (const AccessibleText& t : texts) {
        QWidget* w = form.control(t.control);
        if (auto* upDown = qobject_cast<UpDown*>(w))
            upDown->setAccessibleNames(t.name);
        else
            w->setAccessibleName(t.name);
        // A list's or a text's own scroll bars, told apart from the screen's and each other's.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
            area->horizontalScrollBar()->setAccessibleName(t.name + QStringLiteral(": scroll sideways"));
            area->verticalScrollBar()->setAccessibleName(t.name + QStringLiteral(": scroll up and down"));
        }
        if (!t.description.isEmpty()) w->setAccessibleDescription(t.description);
    }
}

void CloseWithEscape(QPushButton* button) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), button->window());
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, button, [button] {
        if (button->isVisible() && button->isEnabled()) button->click();
    });
}

} // namespace shell
