// Mnemra Razu: an instructional program for watching a distributed associative memory learn.
//
// The program has no command line and keeps no settings: it starts on the start screen and
// ends when its last screen is unloaded (or at once through an "Exit" button).
#include "screens_of_the_program.h"

#include "dialogs.h"
#include "form.h"
#include "screens.h"

#include <QApplication>
#include <QIcon>

namespace {

// The picture of the menu entry, the connection table of the memory, in every size installed.
QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/" MNEMRA_APP_ID "-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(shell::AppTitle());
    QApplication::setWindowIcon(ProgramIcon());
    // Ties the windows to the menu entry, so that a desktop shows its name and icon for them.
    QGuiApplication::setDesktopFileName(QStringLiteral(MNEMRA_APP_ID));
    shell::InstallFontSubstitutions();

    // Message boxes are windows too; the program's end is its screens', not theirs.
    QApplication::setQuitOnLastWindowClosed(false);
    app::RegisterScreens();
    shell::Screens& screens = shell::Screens::instance();
    QObject::connect(&screens, &shell::Screens::lastUnloaded, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    screens.show(QStringLiteral("Network1"));
    return QApplication::exec();
}
