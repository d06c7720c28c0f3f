// The handlers of the three screens: the path from the question to the removal tool, and every way
// it can end early.
#include "uninstall_program.h"

#include "advice.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>

#include <stdexcept>

namespace uninst {

namespace {

const QChar LineBreak(13);
const QString Title = QStringLiteral("uninstall");
const QString Advice = RemovalAdvice();
const QString FoundStatus = QStringLiteral("File found.  Running Uninstallation...");

class StartFailure : public std::runtime_error {
public:
    StartFailure() : std::runtime_error("the uninstaller could not be started") {}
};

template <class T> void UnloadScreen(QPointer<T>& screen) {
    if (screen) screen->unload();
    screen = nullptr;
}

} // namespace

UninstallProgram::UninstallProgram(Platform platform, MessageSeam& messages, QObject* parent)
    : QObject(parent), platform_(std::move(platform)), messages_(messages) {}

UninstallProgram::~UninstallProgram() {
    delete notFound_.data();
    delete uninstall_.data();
    delete start_.data();
}

void UninstallProgram::run() {
    start_ = new StartScreen;
    connect(start_->get<QPushButton>("Yes"), &QPushButton::clicked, this, &UninstallProgram::Start_Yes_Click);
    connect(start_->get<QPushButton>("Cancel"), &QPushButton::clicked, this,
            &UninstallProgram::Start_Cancel_Click);
    // Closing the question by its frame answers it like Cancel.
    connect(start_, &Screen::closedByUser, this, &UninstallProgram::Start_Cancel_Click);
    Start_Form_Load();
    start_->show();
}

void UninstallProgram::Start_Form_Load() {
    module_.NotFoundShown = 0;
}

void UninstallProgram::Start_Yes_Click() {
    loadUninstall();
    UnloadScreen(start_);
}

void UninstallProgram::Start_Cancel_Click() {
    endProgram();
}

void UninstallProgram::loadUninstall() {
    uninstall_ = new UninstallScreen;
    connect(uninstall_, &Screen::activated, this, [this] {
        // Activation that arrives for a window already hidden again (the search went on to NotFound)
        // is stale: it must not be taken for the return from NotFound.
        if (uninstall_ && uninstall_->isVisible()) Uninstall_Form_Activate();
    });
    connect(uninstall_, &Screen::closedByUser, this, &UninstallProgram::endProgram);
    Uninstall_Form_Load();
}

void UninstallProgram::Uninstall_Form_Load() {
    try {
        module_.ExeName = QStringLiteral("ST6UNST.EXE");
        module_.LogPath = JoinPath(platform_.programDirectory(), QStringLiteral("ST6UNST.LOG"));

        uninstall_->show();
        setStatus(QStringLiteral("Checking for ST6UNST.LOG..."));
        // Draw the screen before the search, which can take a while; user input waits.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (ended_) return;

        if (!FileExists(module_.LogPath)) {
            message(QStringLiteral("The installation log file is not in the expected location.") + LineBreak +
                    QStringLiteral("Uninstall cannot run.") + LineBreak + Advice);
            endProgram();
            return;
        }

        // Without a system directory there is no candidate there; joining an empty directory would
        // point at the current directory instead.
        const QString systemDirectory = platform_.systemDirectory();
        QString candidate =
            systemDirectory.isEmpty() ? QString() : JoinPath(systemDirectory, module_.ExeName);
        if (!FileExists(candidate)) candidate = searchWholeMachine();

        if (candidate.isEmpty()) {
            loadNotFound();
            notFound_->show();
            return;
        }

        setStatus(FoundStatus);
        startUninstaller(candidate);
        endProgram();
    } catch (const std::exception&) {
        failWithError();
    }
}

QString UninstallProgram::searchWholeMachine() {
    const QString found = FindFileInTree(platform_.searchRoot(), module_.ExeName);
    if (found.isEmpty()) return {};
    // Found outside the place the installation put it: the user sees where, and decides. No leaves
    // the choice to NotFound.
    const QString question = module_.ExeName + QStringLiteral(" was found at:") + LineBreak + found +
                             LineBreak + QStringLiteral("Start it to uninstall Mnemra Razu?");
    return messages_.askYesNo(uninstall_, Title, question) ? found : QString();
}

void UninstallProgram::Uninstall_Form_Activate() {
    if (ended_ || module_.NotFoundShown != 1) return;
    try {
        if (module_.ExeChosen == 0) {
            setStatus(QStringLiteral("File Not Found."));
            message(QStringLiteral("A necessary executable file cannot be found.") + LineBreak +
                    QStringLiteral("Uninstall cannot run.") + LineBreak + Advice);
            endProgram();
            return;
        }
        setStatus(FoundStatus);
        startUninstaller(module_.ExePath);
        endProgram();
    } catch (const std::exception&) {
        failWithError();
    }
}

void UninstallProgram::loadNotFound() {
    notFound_ = new NotFoundScreen;
    connect(notFound_->get<DriveList>("Drive1"), &DriveList::changed, this,
            &UninstallProgram::NotFound_Drive1_Change);
    connect(notFound_->get<DirList>("Dir1"), &DirList::changed, this,
            &UninstallProgram::NotFound_Dir1_Change);
    connect(notFound_->get<FileList>("File1"), &QListWidget::itemDoubleClicked, this,
            &UninstallProgram::NotFound_File1_DblClick);
    connect(notFound_->get<QPushButton>("Continue"), &QPushButton::clicked, this,
            &UninstallProgram::NotFound_Continue_Click);
    // Closing the window would otherwise leave a hidden Uninstall running with nothing on screen:
    // treat it as giving up.
    connect(notFound_, &Screen::closedByUser, this, &UninstallProgram::NotFound_Continue_Click);
    NotFound_Form_Load();
}

void UninstallProgram::NotFound_Form_Load() {
    if (uninstall_) uninstall_->hide();
    notFound_->get<FileList>("File1")->setPattern(module_.ExeName);
    module_.NotFoundShown = 1;
}

void UninstallProgram::NotFound_Drive1_Change() {
    // A drive that cannot be read leaves the directory where it was.
    notFound_->get<DirList>("Dir1")->setPath(notFound_->get<DriveList>("Drive1")->drive());
}

void UninstallProgram::NotFound_Dir1_Change() {
    FileList* files = notFound_->get<FileList>("File1");
    files->setPath(notFound_->get<DirList>("Dir1")->path());
    if (files->count() == 0) return;
    files->setListIndex(0);
    notFound_->get<QLineEdit>("ExecutableText")->setText(files->fileName());
    // Only the exact spelling is started: the list shows other spellings, but they are other files.
    if (files->fileName() != module_.ExeName) return;
    module_.ExePath = JoinPath(QDir::toNativeSeparators(files->path()), files->fileName());
    module_.ExeChosen = 1;
    showUninstallAgain();
    UnloadScreen(notFound_);
}

void UninstallProgram::NotFound_File1_DblClick() {
    notFound_->get<QLineEdit>("ExecutableText")->setText(notFound_->get<FileList>("File1")->fileName());
}

void UninstallProgram::NotFound_Continue_Click() {
    module_.ExeChosen = 0;
    showUninstallAgain();
    UnloadScreen(notFound_);
}

void UninstallProgram::showUninstallAgain() {
    if (!uninstall_) return;
    uninstall_->show();
    uninstall_->raise();
    uninstall_->activateWindow();
    // Not every platform activates a window when asked (offscreen, or no window manager), and a
    // window manager may do it late: resume now; a later activation finds the program ended.
    Uninstall_Form_Activate();
}

void UninstallProgram::setStatus(const QString& text) {
    if (!uninstall_) return;
    uninstall_->setStatus(text);
    uninstall_->get<QLabel>("Label2")->repaint();
}

void UninstallProgram::message(const QString& text) {
    messages_.showMessage(uninstall_, Title, text);
}

void UninstallProgram::startUninstaller(const QString& exePath) {
    commandLine_ = UninstallCommandLine(exePath, module_.LogPath);
    if (uninstall_) uninstall_->get<QLabel>("Label2")->setToolTip(commandLine_);
    // A list of arguments, not the command line: a quote or blank inside a path stays inside it.
    if (!platform_.startProgram(exePath, {QStringLiteral("-n"), module_.LogPath})) throw StartFailure();
}

void UninstallProgram::failWithError() {
    message(QStringLiteral("Error - Uninstall cannot run.") + LineBreak + Advice);
    UnloadScreen(uninstall_);
    endProgram();
}

void UninstallProgram::endProgram() {
    if (ended_) return;
    ended_ = true;
    UnloadScreen(notFound_);
    UnloadScreen(uninstall_);
    UnloadScreen(start_);
    emit ended();
}

} // namespace uninst
