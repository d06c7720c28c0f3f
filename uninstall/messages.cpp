#include "messages.h"

#include <QMessageBox>

namespace uninst {

void MessageBoxes::showMessage(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace uninst
