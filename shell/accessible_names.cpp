#include "accessible_names.h"

#include "controls.h"
#include "form.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>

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

void CloseWithEscape(QPushButton* button) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), button->window());
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, button, [button] {
        if (button->isVisible() && button->isEnabled()) button->click();
    });
}

} // namespace shell
