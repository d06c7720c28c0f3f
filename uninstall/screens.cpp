#include "screens.h"

#include <QCloseEvent>
#include <QDir>
#include <QEvent>

#include "advice.h"
#include "design.h"

namespace uninst {

namespace {

QLabel* makeLabel(QWidget* screen, const QString& name, const QString& caption, int left, int top, int width,
                  int height, int tabIndex, const QFont& font) {
    auto* label = new QLabel(caption, screen);
    placeControl(label, name, caption, left, top, width, height, tabIndex);
    label->setFont(font);
    // A label of fixed size wraps its caption at word boundaries and starts at the top left.
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* makeButton(QWidget* screen, const QString& name, const QString& caption, int left, int top,
                        int width, int height, int tabIndex, const QFont& font) {
    auto* button = new QPushButton(caption, screen);
    placeControl(button, name, caption, left, top, width, height, tabIndex);
    button->setFont(font);
    button->setAutoDefault(false);
    return button;
}

} // namespace

void Screen::unload() {
    unloading_ = true;
    hide();
    deleteLater();
}

bool Screen::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !unloading_) emit activated();
    return QWidget::event(event);
}

void Screen::closeEvent(QCloseEvent* event) {
    if (unloading_) {
        event->accept();
        return;
    }
    // The program decides what a closed window means; the screen stays until it is unloaded.
    event->ignore();
    emit closedByUser();
}

StartScreen::StartScreen(QWidget* parent) : Screen(parent) {
    setObjectName(QStringLiteral("Start"));
    setWindowTitle(QStringLiteral("Uninstall"));
    setFont(designFont());
    sizeClientArea(this, 3480, 2565);
    Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Uninstall Mnemra Razu?"), 300, 540,
                       2880, 630, 0, designFont(12, true));
    Yes = makeButton(this, QStringLiteral("Yes"), QStringLiteral("Yes"), 210, 1425, 1260, 525, 1,
                     designFont(12));
    Cancel = makeButton(this, QStringLiteral("Cancel"), QStringLiteral("Cancel"), 1620, 1410, 1320, 540, 2,
                        designFont(12));
    setTabOrder(Yes, Cancel);
    Yes->setFocus();
}

UninstallScreen::UninstallScreen(QWidget* parent) : Screen(parent) {
    setObjectName(QStringLiteral("Uninstall"));
    setWindowTitle(QStringLiteral("Uninstalling Mnemra Razu"));
    setFont(designFont());
    sizeClientArea(this, 4275, 3090);
    Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Uninstalling Mnemra Razu ...."), 540,
                       210, 3060, 735, 0, designFont(9.75));
    Label2 = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Locating   ST6UNST.EXE ..."), 735,
                       1545, 2565, 945, 1, designFont());
}

void UninstallScreen::setStatus(const QString& text) {
    Label2->setText(text);
    Label2->setAccessibleName(text);
}

NotFoundScreen::NotFoundScreen(QWidget* parent) : Screen(parent) {
    setObjectName(QStringLiteral("NotFound"));
    setWindowTitle(QStringLiteral("Executable Not Found"));
    setFont(designFont());
    sizeClientArea(this, 4680, 5580);

    Label1 = makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("The executable file \"ST6UNST.EXE\" could not be found.  Please indicate its "
                       "location.  ") +
            UsualToolLocation(),
        120, 240, 4575, 1455, 4, designFont(12, true));

    Drive1 = new DriveList(this);
    placeControl(Drive1, QStringLiteral("Drive1"), QStringLiteral("Drive1"), 120, 1680, 2235, 315, 0);
    Dir1 = new DirList(this);
    placeControl(Dir1, QStringLiteral("Dir1"), QStringLiteral("Dir1"), 120, 2040, 2175, 2115, 1);
    File1 = new FileList(this);
    placeControl(File1, QStringLiteral("File1"), QStringLiteral("File1"), 2400, 2145, 2175, 2040, 2);

    ExecutableText = new QLineEdit(QStringLiteral("File not found."), this);
    placeControl(ExecutableText, QStringLiteral("ExecutableText"), QStringLiteral("ExecutableText"), 120,
                 4200, 4455, 540, 3);

    Continue = makeButton(this, QStringLiteral("Continue"), QStringLiteral("Continue"), 2550, 4845, 2055, 645,
                          5, designFont(12));
    Label2 = makeLabel(this, QStringLiteral("Label2"),
                       QStringLiteral("If unable to find file please press continue."), 75, 4845, 2400, 690,
                       6, designFont(12));

    // The lists start where the process stands, as the design's lists do.
    const QString here = QDir::currentPath();
    Drive1->setDriveOf(here);
    Dir1->setPath(here);
    File1->setPath(here);

    setTabOrder(Drive1, Dir1);
    setTabOrder(Dir1, File1);
    setTabOrder(File1, ExecutableText);
    setTabOrder(ExecutableText, Continue);
    Drive1->setFocus();
}

} // namespace uninst
