/*
 * Locates the installed examples folder relative to the running program, and decides whether the
 * start screen opens there or in the current folder.
 */
#include "examples_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace shell {

QString ExamplesFolderBeside(const QString& programFolder) {
    if (programFolder.isEmpty()) return {};
    // A program in /opt/x/bin looks in /opt/x/share/…/examples; cleanPath folds the ".." away.
    const QString folder = QDir::cleanPath(
        QDir(programFolder).absoluteFilePath(QStringLiteral("../share/mnemra-razu/examples")));
    return QFileInfo(folder).isDir() ? folder : QString();
}

QString InstalledExamplesFolder() {
    return ExamplesFolderBeside(QCoreApplication::applicationDirPath());
}

bool HoldsTrainingFiles(const QString& folder) {
    if (folder.isEmpty()) return false;
    // Name filters match regardless of case, as the file list's do.
    return !QDir(folder).entryList({QStringLiteral("*.net")}, QDir::Files).isEmpty();
}

QString StartFolder(const QString& currentFolder, const QString& examplesFolder) {
    // The examples replace the current folder only when the current folder has no training file
    // and the examples folder does.
    if (HoldsTrainingFiles(currentFolder) || !HoldsTrainingFiles(examplesFolder)) return currentFolder;
    return examplesFolder;
}

} // namespace shell
