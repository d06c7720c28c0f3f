// The real message boxes behind the seam.
#include "messages.h"

#include <QMessageBox>

namespace uninst {

void MessageBoxes::showMessage(QWidget* parent, const QString& title, const QString& text) {
    // exec runs the box modally and blocks until OK is pressed or the box is closed.
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool MessageBoxes::askYesNo(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    // Any answer other than Yes returns false, including closing the box, and No is also what
    // Enter chooses.
    return box.exec() == QMessageBox::Yes;
}

} // namespace uninst
