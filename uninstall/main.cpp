// The uninstaller: asks, finds the installation log and the removal tool, starts the tool and ends.
#include "messages.h"
#include "platform.h"
#include "uninstall_program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("uninstall"));
    // The program ends when its handlers say so, not when a screen is hidden on the way to the next.
    QApplication::setQuitOnLastWindowClosed(false);

    uninst::MessageBoxes messages;
    uninst::UninstallProgram program(uninst::Platform::native(), messages);
    QObject::connect(&program, &uninst::UninstallProgram::ended, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    program.run();
    return QApplication::exec();
}
