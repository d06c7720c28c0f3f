#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "file_controls.h"

namespace uninst {

// A screen tells its program when the window manager activates it and when the user closes it by its
// window frame; what then happens is the program's business.
class Screen : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Hides the screen for good and hands it to the event loop to delete.
    void unload();

signals:
    void activated();
    void closedByUser();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool unloading_ = false;
};

// Asks whether to uninstall.
class StartScreen : public Screen {
    Q_OBJECT
public:
    explicit StartScreen(QWidget* parent = nullptr);

    QLabel* Label1;
    QPushButton* Yes;
    QPushButton* Cancel;
};

// Shows what the program is doing while it looks for the uninstaller.
class UninstallScreen : public Screen {
    Q_OBJECT
public:
    explicit UninstallScreen(QWidget* parent = nullptr);

    // Sets the status line (and its accessible name with it).
    void setStatus(const QString& text);

    QLabel* Label1;
    QLabel* Label2;
};

// Lets the user point to the uninstaller by hand.
class NotFoundScreen : public Screen {
    Q_OBJECT
public:
    explicit NotFoundScreen(QWidget* parent = nullptr);

    QLabel* Label1;
    DriveList* Drive1;
    DirList* Dir1;
    FileList* File1;
    QLineEdit* ExecutableText;
    QPushButton* Continue;
    QLabel* Label2;
};

} // namespace uninst
