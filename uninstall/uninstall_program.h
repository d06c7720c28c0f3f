// The uninstall program as one object, so that a test can run it from the question to the started
// removal tool with stand-in directories, a stand-in starter and scripted messages.
#pragma once

#include "messages.h"
#include "platform.h"
#include "public_module.h"
#include "screens.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace uninst {

// The uninstall program: its module, its three screens and their handlers. Screens are loaded
// (constructed, which runs their load handler), shown without being modal and unloaded when done.
class UninstallProgram : public QObject {
    Q_OBJECT
public:
    UninstallProgram(Platform platform, MessageSeam& messages, QObject* parent = nullptr);
    ~UninstallProgram() override;

    // Loads and shows Start, where every run begins.
    void run();

    Public& module() { return module_; }
    const Public& module() const { return module_; }

    // The loaded screens; null when not loaded.
    StartScreen* startScreen() const { return start_; }
    UninstallScreen* uninstallScreen() const { return uninstall_; }
    NotFoundScreen* notFoundScreen() const { return notFound_; }

    bool hasEnded() const { return ended_; }
    // The command line of the uninstaller last started, as the user sees it; empty before.
    QString commandLine() const { return commandLine_; }

    void Start_Form_Load();
    void Start_Yes_Click();
    void Start_Cancel_Click();
    void Uninstall_Form_Load();
    void Uninstall_Form_Activate();
    void NotFound_Form_Load();
    void NotFound_Drive1_Change();
    void NotFound_Dir1_Change();
    void NotFound_File1_DblClick();
    void NotFound_Continue_Click();

signals:
    // Every screen is gone; the process may leave its event loop.
    void ended();

private:
    void loadUninstall();
    // The search of the whole machine, confirmed by the user; empty when nothing was found or taken.
    QString searchWholeMachine();
    void loadNotFound();
    // Shows Uninstall again from NotFound, which makes it the active window.
    void showUninstallAgain();
    void setStatus(const QString& text);
    void message(const QString& text);
    void startUninstaller(const QString& exePath);
    void failWithError();
    void endProgram();

    Platform platform_;
    MessageSeam& messages_;
    Public module_;
    QPointer<StartScreen> start_;
    QPointer<UninstallScreen> uninstall_;
    QPointer<NotFoundScreen> notFound_;
    bool ended_ = false;
    QString commandLine_;
};

} // namespace uninst
