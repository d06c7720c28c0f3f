// Every message this program shows goes through here, so that a test can read and answer it without
// a person at the screen.
#pragma once

#include <QString>

class QWidget;

namespace uninst {

// The boxes a run may show, answered by a person or by a test.
class MessageSeam {
public:
    virtual ~MessageSeam() = default;
    // A modal box with one OK button; returns when it has been answered.
    virtual void showMessage(QWidget* parent, const QString& title, const QString& text) = 0;
    // A modal question with Yes and No, No the default; true for Yes.
    virtual bool askYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
};

// The real thing: a QMessageBox, which shows a bare carriage return as a line break.
class MessageBoxes : public MessageSeam {
public:
    void showMessage(QWidget* parent, const QString& title, const QString& text) override;
    bool askYesNo(QWidget* parent, const QString& title, const QString& text) override;
};

} // namespace uninst
