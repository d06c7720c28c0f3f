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
#include "generalisation_command.h"
#include "interruption.h"
#include "option_values.h"
#include "private_runtime_dir.h"
#include "standard_streams.h"

#include "dialogs.h"
#include "form.h"
#include "language.h"
#include "screen_names.h"
#include "screens.h"
#include "system_names.h"

#include <QApplication>
#include <QIcon>
#include <QTextStream>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include <unistd.h>

namespace {

// The picture of the menu entry, the connection table of the memory, in every size installed.
QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/" MNEMRA_APP_ID "-%1.png").arg(size), QSize(size, size));
    return icon;
}

// While the screens' application is made: Qt's platform messages held back, and its fatal end
// (a display named that cannot be reached) turned into a sentence and an exit status instead of
// an abort and a core dump. Held messages are passed on once the application stands.
struct HeldPlatformMessage {
    QtMsgType type;
    QString category;
    QString text;
};
std::vector<HeldPlatformMessage> heldPlatformMessages;
QtMessageHandler beforeHolding = nullptr;

void HoldPlatformMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Said in English: no language is loaded before the application stands.
        const QByteArray display = qgetenv("DISPLAY");
        const QByteArray which =
            display.isEmpty() ? QByteArray("No display") : "The display \"" + display + '"';
        const QByteArray sentence = "mnemra-razu: " + which +
                                    " could not be reached to show the screens on; --batch, --generate and "
                                    "--capacity need none.\n";
        [[maybe_unused]] const auto written = ::write(STDERR_FILENO, sentence.constData(), sentence.size());
        std::_Exit(1);
    }
    if (context.category && QByteArray(context.category).startsWith("qt.qpa")) {
        heldPlatformMessages.push_back({type, QString::fromLatin1(context.category), text});
        return;
    }
    if (beforeHolding) beforeHolding(type, context, text);
}

std::unique_ptr<QCoreApplication> MakeScreensApplication(int& argc, char** argv) {
    beforeHolding = qInstallMessageHandler(HoldPlatformMessages);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(beforeHolding);
    for (const HeldPlatformMessage& m : heldPlatformMessages) {
        const QByteArray category = m.category.toLatin1();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        if (beforeHolding) beforeHolding(m.type, context, m.text);
    }
    heldPlatformMessages.clear();
    return application;
}

} // namespace

int main(int argc, char** argv) {
    // Before anything is opened: a closed standard output must not become the first file saved.
    batch::HoldStandardDescriptors();
    // Names are bytes: every argument is kept byte for byte, UTF-8 or not.
    QStringList given;
    for (int i = 1; i < argc; ++i)
        given << shell::NameFromBytes(argv[i]);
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
            qtArguments.push_back(shell::NameBytes(a));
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
    } else if (action == batch::Action::Generate || action == batch::Action::Generalisation) {
        // A problem being made is no problem written: Ctrl+C or a kill ends it as interrupted,
        // after a save under way, even when the signal came ignored from the parent.
        batch::EndOnInterruption(QByteArray());
    }
    // The screens with nowhere to show them: Qt would end the program with an abort and a core
    // dump. Said instead, in the student's language, with what works without a display.
    bool platformGiven = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    for (const QString& a : split.qt)
        platformGiven |= a == QStringLiteral("-platform") || a.startsWith(QStringLiteral("-platform="));
    const bool noDisplay = action == batch::Action::Screens && !platformGiven &&
                           qEnvironmentVariableIsEmpty("DISPLAY") &&
                           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (draws && !noDisplay)
        application = std::make_unique<QApplication>(qtArgc, qtArgv.data());
    else if (action == batch::Action::Screens && !noDisplay)
        application = MakeScreensApplication(qtArgc, qtArgv.data());
    else
        application = std::make_unique<QCoreApplication>(qtArgc, qtArgv.data());
    // Before anything is read again: the messages of a refused command line are in the
    // student's language too.
    const QString installed = shell::InstallTranslations(language.code);
    batch::CommandLine commandLine = batch::ParseCommandLine(arguments);
    // A language asked for by name that has no texts here, and a thread count that is none, are
    // refused rather than passed over: the student would read English, or wait on one core,
    // without knowing why.
    if (commandLine.action != batch::Action::UsageError && !language.code.isEmpty() &&
        (installed.isEmpty()
             ? !shell::IsEnglish(language.code)
             : shell::TranslationFile(shell::TranslationsFolderBeside(QCoreApplication::applicationDirPath()),
                                      installed)
                   .isEmpty())) {
        commandLine.action = batch::Action::UsageError;
        commandLine.error = QCoreApplication::translate("Batch", "--lang is en, de or fr, not \"%1\".")
                                .arg(batch::ShownValue(language.code));
    }
    if (commandLine.action == batch::Action::Batch || commandLine.action == batch::Action::Generate ||
        commandLine.action == batch::Action::Capacity || commandLine.action == batch::Action::Generalisation)
        if (const auto refusal = batch::ThreadsRefusal(qEnvironmentVariable("MNEMRA_THREADS"))) {
            commandLine.action = batch::Action::UsageError;
            commandLine.error = *refusal;
        }
    batch::StandardStream out(STDOUT_FILENO);
    batch::StandardStream err(STDERR_FILENO);
    if (noDisplay) {
        err.stream() << "mnemra-razu: "
                     << QCoreApplication::translate("Batch",
                                                    "There is no display to show the screens on (DISPLAY "
                                                    "is not set); --batch, --generate and --capacity "
                                                    "need none.")
                     << '\n';
        err.stream().flush();
        return 1;
    }
    switch (commandLine.action) {
    case batch::Action::Help:
        out.stream() << batch::HelpText();
        return batch::StatusAfterWriting(0, out, err);
    case batch::Action::Version:
        out.stream() << batch::VersionText();
        return batch::StatusAfterWriting(0, out, err);
    case batch::Action::UsageError:
        err.stream() << "mnemra-razu: " << commandLine.error << '\n' << batch::UsageText();
        err.stream().flush();
        return 2;
    case batch::Action::Batch: {
        QApplication::setApplicationName(shell::AppTitle());
        shell::InstallFontSubstitutions();
        const int status = batch::RunBatch(commandLine.options, mnemra::State(), out.stream(), err.stream());
        return batch::StatusAfterWriting(status, out, err);
    }
    case batch::Action::Generate:
        return batch::StatusAfterWriting(batch::RunGenerate(commandLine.generate, out.stream(), err.stream()),
                                         out, err);
    case batch::Action::Capacity: {
        QApplication::setApplicationName(shell::AppTitle());
        shell::InstallFontSubstitutions();
        const int status = batch::RunCapacityCommand(commandLine.capacity, out.stream(), err.stream());
        return batch::StatusAfterWriting(status, out, err);
    }
    case batch::Action::Generalisation:
        return batch::StatusAfterWriting(
            batch::RunGeneralisationCommand(commandLine.generalisation, out.stream(), err.stream()), out,
            err);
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
