#include "lessons_link.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace shell {

namespace {

const QString LessonsFolderBelowPrefix = QStringLiteral("share/doc/mnemra-razu/lessons");

QString LessonsFolderBeside(const QString& programFolder) {
    return QDir::cleanPath(
        QDir(programFolder).absoluteFilePath(QStringLiteral("../") + LessonsFolderBelowPrefix));
}

PageOpener& InstalledOpener() {
    static PageOpener opener;
    return opener;
}

// How long the desktop's opener is given to say that it found no viewer; one still running after
// that is a viewer that holds on to the page (or the desktop's own launcher working), and counts
// as opened.
constexpr int OpenerAnswerMilliseconds = 3000;

} // namespace

void SetPageOpener(PageOpener opener) {
    InstalledOpener() = std::move(opener);
}

bool OpenPageOnTheDesktop(const QUrl& page) {
    if (InstalledOpener()) return InstalledOpener()(page);
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // xdg-open is what the desktop opens files with; started detached, as a desktop library would,
    // its failure would go unnoticed, so its exit status is read instead.
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) return QDesktopServices::openUrl(page);
    auto* opener = new QProcess;
    opener->setProgram(xdgOpen);
    opener->setArguments({page.toString()});
    // Its complaints ("x-terminal-emulator: not found") are for nobody: the sentence says it.
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    opener->start();
    if (!opener->waitForStarted()) {
        delete opener;
        return false;
    }
    if (opener->waitForFinished(OpenerAnswerMilliseconds)) {
        const bool opened = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
        delete opener;
        return opened;
    }
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    return true;
#else
    return QDesktopServices::openUrl(page);
#endif
}

QString LessonsPageBeside(const QString& programFolder) {
    if (programFolder.isEmpty()) return {};
    const QString page = QDir(LessonsFolderBeside(programFolder)).filePath(QStringLiteral("README.md"));
    return QFileInfo(page).isFile() ? page : QString();
}

std::optional<QString> OpenLessons() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString page = LessonsPageBeside(programFolder);
    if (page.isEmpty())
        return QCoreApplication::translate(
                   "Network1", "The lessons are not installed here. They belong in the folder %1.")
            .arg(QDir::toNativeSeparators(LessonsFolderBeside(programFolder)));
    // A desktop without a viewer for Markdown or for files at all still lets the teacher find them.
    if (!OpenPageOnTheDesktop(QUrl::fromLocalFile(page)))
        return QCoreApplication::translate(
                   "Network1", "No program here opens the lessons. They are in the folder %1: open "
                               "README.md there in a text editor or a web browser.")
            .arg(QDir::toNativeSeparators(QFileInfo(page).absolutePath()));
    return std::nullopt;
}

} // namespace shell
