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
#include <QPainter>
#include <QPixmap>

namespace {

// A small picture of the memory: a row of inputs joined to a row of outputs.
QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const double s = size;
        const double xs[] = {0.2 * s, 0.5 * s, 0.8 * s};
        p.setPen(QPen(QColor(90, 90, 90), std::max(1.0, s / 32)));
        for (double a : xs)
            for (double b : xs)
                p.drawLine(QPointF(a, 0.25 * s), QPointF(b, 0.75 * s));
        p.setPen(Qt::NoPen);
        const double r = s / 9;
        for (double x : xs) {
            p.setBrush(QColor(0, 160, 0));
            p.drawEllipse(QPointF(x, 0.25 * s), r, r);
            p.setBrush(QColor(200, 0, 0));
            p.drawEllipse(QPointF(x, 0.75 * s), r, r);
        }
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(shell::AppTitle());
    QApplication::setWindowIcon(ProgramIcon());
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
