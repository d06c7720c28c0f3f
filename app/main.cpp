// Mnemra Razu: an instructional program for watching a distributed associative memory learn.
//
// The program keeps no settings: without arguments it starts on the start screen and ends when
// its last screen is unloaded (or at once through an "Exit" button). --help and --version
// answer without a display; --batch trains training files without any window.
#include "qt_options.h"
#include "screens_of_the_program.h"

#include "batch_mode.h"
#include "capacity_command.h"
#include "command_line.h"
#include "interruption.h"
#include "private_runtime_dir.h"

#include "dialogs.h"
#include "form.h"
#include "language.h"
#include "screen_names.h"
#include "screens.h"

#include <QApplication>
#include <QIcon>
#include <QTextStream>
#include <memory>
#include <optional>
#include <vector>

#include <cstdio>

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
    QStringList given;
    for (int i = 1; i < argc; ++i)
        given << QString::fromLocal8Bit(argv[i]);
    // Qt's own options (-platform, -style, ...) are Qt's, for the screens; the program reads the
    // rest.
    const app::QtOptionSplit split = app::SplitQtOptions(given);
    QStringList arguments = split.program;
    // --lang goes with every action: its language is chosen before anything is said.
    QStringList withoutLanguage = arguments;
    const batch::LanguageOption language = batch::TakeLanguageOption(withoutLanguage);
    // Qt sees no argument of ours: the screens take none. Qt's own go to the screens only: a
    // batch run draws offscreen whatever they say.
    const batch::Action action = batch::ParseCommandLine(arguments).action;
    std::vector<QByteArray> qtArguments{QByteArray(argv[0])};
    if (action == batch::Action::Screens)
        for (const QString& a : split.qt)
            qtArguments.push_back(a.toLocal8Bit());
    std::vector<char*> qtArgv;
    for (QByteArray& a : qtArguments)
        qtArgv.push_back(a.data());
    qtArgv.push_back(nullptr);
    int qtArgc = static_cast<int>(qtArguments.size());
    std::optional<batch::PrivateRuntimeDir> runtimeDir;
    std::unique_ptr<QCoreApplication> application;
    // --batch and --capacity draw their charts; one application object for the whole run, so that
    // the translations installed on it are the ones every text is looked up in.
    const bool draws = action == batch::Action::Batch || action == batch::Action::Capacity;
    if (draws) {
        // No display is needed: the chart is drawn on the offscreen platform.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Nothing on the error stream but the run's own messages, whatever the session.
        runtimeDir.emplace();
        // Ctrl+C or a kill ends the run as interrupted, never as a success, and takes the folder
        // with it (its destructor does not run then).
        batch::EndOnInterruption(runtimeDir->path());
    } else if (action == batch::Action::Generate) {
        // A problem being made is no problem written: Ctrl+C or a kill ends it as interrupted,
        // after a save under way, even when the signal came ignored from the parent.
        batch::EndOnInterruption(QByteArray());
    }
    if (draws || action == batch::Action::Screens)
        application = std::make_unique<QApplication>(qtArgc, qtArgv.data());
    else
        application = std::make_unique<QCoreApplication>(qtArgc, qtArgv.data());
    // Before anything is read again: the messages of a refused command line are in the
    // student's language too.
    shell::InstallTranslations(language.code);
    const batch::CommandLine commandLine = batch::ParseCommandLine(arguments);
    switch (commandLine.action) {
    case batch::Action::Help:
        std::fputs(batch::HelpText().toLocal8Bit().constData(), stdout);
        return 0;
    case batch::Action::Version:
        std::fputs(batch::VersionText().toLocal8Bit().constData(), stdout);
        return 0;
    case batch::Action::UsageError:
        std::fputs(
            ("mnemra-razu: " + commandLine.error + '\n' + batch::UsageText()).toLocal8Bit().constData(),
            stderr);
        return 2;
    case batch::Action::Batch: {
        QApplication::setApplicationName(shell::AppTitle());
        shell::InstallFontSubstitutions();
        QTextStream out(stdout);
        QTextStream err(stderr);
        return batch::RunBatch(commandLine.options, mnemra::State(), out, err);
    }
    case batch::Action::Generate: {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return batch::RunGenerate(commandLine.generate, out, err);
    }
    case batch::Action::Capacity: {
        QApplication::setApplicationName(shell::AppTitle());
        shell::InstallFontSubstitutions();
        QTextStream out(stdout);
        QTextStream err(stderr);
        return batch::RunCapacityCommand(commandLine.capacity, out, err);
    }
    case batch::Action::Screens:
        break;
    }

    QApplication::setApplicationName(shell::AppTitle());
    QApplication::setWindowIcon(ProgramIcon());
    // Ties the windows to the menu entry, so that a desktop shows its name and icon for them.
    QGuiApplication::setDesktopFileName(QStringLiteral(MNEMRA_APP_ID));
    shell::InstallFontSubstitutions();

    // Message boxes are windows too; the program's end is its screens', not theirs.
    QApplication::setQuitOnLastWindowClosed(false);
    app::RegisterScreens();
    shell::Screens& screens = shell::Screens::instance();
    QObject::connect(&screens, &shell::Screens::lastUnloaded, application.get(), &QCoreApplication::quit,
                     Qt::QueuedConnection);
    screens.show(shell::screen::Network1);
    return QApplication::exec();
}
