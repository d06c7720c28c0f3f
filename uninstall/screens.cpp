// The three screens built from their designs; what they do is the program's (uninstall_program.cpp).
#include "screens.h"

#include "advice.h"
#include "design.h"

#include <QCloseEvent>
#include <QDir>
#include <QEvent>

namespace uninst {

namespace {

// The label belongs to the screen, which deletes it; the design name given to PlaceControl is what
// Screen::get later finds it by.
QLabel* MakeLabel(QWidget* screen, const QString& name, const QString& caption, int left, int top, int width,
                  int height, int tabIndex, const QFont& font) {
    auto* label = new QLabel(caption, screen);
    PlaceControl(label, name, caption, left, top, width, height, tabIndex);
    label->setFont(font);
    // A label of fixed size wraps its caption at word boundaries and starts at the top left.
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Captions show as written: quotes or angle brackets are never read as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Buttons belong to the screen and are placed under their design name, as labels are.
QPushButton* MakeButton(QWidget* screen, const QString& name, const QString& caption, int left, int top,
                        int width, int height, int tabIndex, const QFont& font) {
    auto* button = new QPushButton(caption, screen);
    PlaceControl(button, name, caption, left, top, width, height, tabIndex);
    button->setFont(font);
    // A focused button does not turn into the default button that Enter presses.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The flag is set first so that a close arriving from here on is accepted and activations are no
// longer reported; deleteLater waits for the event loop, so a handler that called unload can still
// use the screen until it returns.
void Screen::unload() {
    unloading_ = true;
    hide();
    deleteLater();
}

// Activations are reported only while the screen is not being unloaded; every event still goes on
// to QWidget for its usual handling.
bool Screen::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !unloading_) emit activated();
    return QWidget::event(event);
}

// While unloading the close goes through; otherwise the window refuses it and the program is told
// instead.
void Screen::closeEvent(QCloseEvent* event) {
    if (unloading_) {
        event->accept();
        return;
    }
    // The program decides what a closed window means; the screen stays until it is unloaded.
    event->ignore();
    emit closedByUser();
}

// All sizes and positions are the design's numbers, handed unchanged to SizeClientArea and
// PlaceControl.
StartScreen::StartScreen(QWidget* parent) : Screen(parent) {
    setObjectName(QStringLiteral("Start"));
    setWindowTitle(QStringLiteral("Uninstall"));
    setFont(DesignFont());
    SizeClientArea(this, 3480, 2565);
    MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Uninstall Mnemra Razu?"), 300, 540, 2880, 630,
              0, DesignFont(12, true));
    auto* yes = MakeButton(this, QStringLiteral("Yes"), QStringLiteral("Yes"), 210, 1425, 1260, 525, 1,
                           DesignFont(12));
    auto* cancel = MakeButton(this, QStringLiteral("Cancel"), QStringLiteral("Cancel"), 1620, 1410, 1320, 540,
                              2, DesignFont(12));
    // Tab goes from Yes to Cancel, and Yes starts with the focus.
    setTabOrder(yes, cancel);
    yes->setFocus();
}

UninstallScreen::UninstallScreen(QWidget* parent) : Screen(parent) {
    setObjectName(QStringLiteral("Uninstall"));
    setWindowTitle(QStringLiteral("Uninstalling Mnemra Razu"));
    setFont(DesignFont());
    SizeClientArea(this, 4275, 3090);
    MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Uninstalling Mnemra Razu ...."), 540, 210, 3060,
              735, 0, DesignFont(9.75));
    MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("Locating   ST6UNST.EXE ..."), 735, 1545, 2565,
              945, 1, DesignFont());
}

// Going through get means a screen without Label2 stops the program instead of writing nowhere;
// the accessible name follows the text, so assistive tools read the current status.
void UninstallScreen::setStatus(const QString& text) {
    auto* status = get<QLabel>(QStringLiteral("Label2"));
    status->setText(text);
    status->setAccessibleName(text);
}

NotFoundScreen::NotFoundScreen(QWidget* parent) : Screen(parent) {
    setObjectName(QStringLiteral("NotFound"));
    setWindowTitle(QStringLiteral("Executable Not Found"));
    setFont(DesignFont());
    SizeClientArea(this, 4680, 5580);

    // The caption joins the fixed question with UsualToolLocation(); its tab index of 4 puts it
    // after the lists and the box.
    MakeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("The executable file \"ST6UNST.EXE\" could not be found.  Please indicate its "
                             "location.  ") +
                  UsualToolLocation(),
              120, 240, 4575, 1455, 4, DesignFont(12, true));

    auto* drives = new DriveList(this);
    PlaceControl(drives, QStringLiteral("Drive1"), QStringLiteral("Drive1"), 120, 1680, 2235, 315, 0);
    auto* directories = new DirList(this);
    PlaceControl(directories, QStringLiteral("Dir1"), QStringLiteral("Dir1"), 120, 2040, 2175, 2115, 1);
    auto* files = new FileList(this);
    PlaceControl(files, QStringLiteral("File1"), QStringLiteral("File1"), 2400, 2145, 2175, 2040, 2);

    // This text stays in the box until a file is picked; the flow tests expect it when nothing
    // matched.
    auto* executable = new QLineEdit(QStringLiteral("File not found."), this);
    PlaceControl(executable, QStringLiteral("ExecutableText"), QStringLiteral("ExecutableText"), 120, 4200,
                 4455, 540, 3);

    auto* continueButton = MakeButton(this, QStringLiteral("Continue"), QStringLiteral("Continue"), 2550,
                                      4845, 2055, 645, 5, DesignFont(12));
    MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("If unable to find file please press continue."),
              75, 4845, 2400, 690, 6, DesignFont(12));

    // The lists start where the process stands, as the design's lists do.
    const QString here = QDir::currentPath();
    drives->setDriveOf(here);
    directories->setPath(here);
    files->setPath(here);

    // The chain runs Drive1, Dir1, File1, ExecutableText, Continue; the labels are left out of it.
    setTabOrder(drives, directories);
    setTabOrder(directories, files);
    setTabOrder(files, executable);
    setTabOrder(executable, continueButton);
    drives->setFocus();
}

} // namespace uninst
