#include "lessons_link.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace shell {

namespace {

const QString LessonsFolderBelowPrefix = QStringLiteral("share/doc/mnemra-razu/lessons");

QString LessonsFolderBeside(const QString& programFolder) {
    return QDir::cleanPath(
        QDir(programFolder).absoluteFilePath(QStringLiteral("../") + LessonsFolderBelowPrefix));
}

} // namespace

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
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page)))
        return QCoreApplication::translate(
                   "Network1", "No program here opens the lessons. They are in the folder %1: open "
                               "README.md there in a text editor or a web browser.")
            .arg(QDir::toNativeSeparators(QFileInfo(page).absolutePath()));
    return std::nullopt;
}

} // namespace shell
