// The uninstaller's three screens: controls only, placed as designed. The program (UninstallProgram)
// holds the handlers and decides what each event means.
#pragma once

#include "file_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace uninst {

// A screen tells its program when the window manager activates it and when the user closes it by its
// window frame; what then happens is the program's business.
class Screen : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Hides the screen for good and hands it to the event loop to delete.
    void unload();

    // The control of that design name. A name the screen does not have, or a control of another
    // kind, is a mistake in the program: it stops at once with the name, in every build, instead
    // of handing on a null pointer.
    template <typename T> T* get(const QString& name) const {
        auto* control = findChild<T*>(name, Qt::FindDirectChildrenOnly);
        if (!control)
            qFatal("uninstall: the screen %s has no control %s of that kind", qPrintable(objectName()),
                   qPrintable(name));
        return control;
    }

signals:
    void activated();
    void closedByUser();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool unloading_ = false;
};

// Asks whether to uninstall: Label1, the buttons Yes and Cancel.
class StartScreen : public Screen {
    Q_OBJECT
public:
    explicit StartScreen(QWidget* parent = nullptr);
};

// Shows what the program is doing while it looks for the uninstaller: Label1, and the status
// line Label2.
class UninstallScreen : public Screen {
    Q_OBJECT
public:
    explicit UninstallScreen(QWidget* parent = nullptr);

    // Sets the status line (and its accessible name with it).
    void setStatus(const QString& text);
};

// Lets the user point to the uninstaller by hand: Label1, the lists Drive1 (DriveList), Dir1
// (DirList) and File1 (FileList), the box ExecutableText, the button Continue and Label2.
class NotFoundScreen : public Screen {
    Q_OBJECT
public:
    explicit NotFoundScreen(QWidget* parent = nullptr);
};

} // namespace uninst
