// What the three screens share for one run, and the two routines every handler may call.
#pragma once

#include <QString>
#include <QtGlobal>

namespace uninst {

// The fields the three screens share for one run.
struct Public {
    QString ExeName;          // the uninstaller's file name
    QString LogPath;          // the installation log beside this program
    QString ExePath;          // the uninstaller as chosen by hand on NotFound
    qint16 ExeChosen = 0;     // 1 when NotFound found the uninstaller, 0 when the user gave up
    qint16 NotFoundShown = 0; // 1 once NotFound has been loaded in this run
};

// The full path of the first file named fileName in the tree under rootPath; empty when there is none
// or the search fails in any way.
QString FindFileInTree(const QString& rootPath, const QString& fileName);

// The command line that the uninstaller stands for: both paths in double quotes, joined by " -n ".
// Shown to the user; the uninstaller itself is started with its arguments as a list.
QString UninstallCommandLine(const QString& exePath, const QString& logPath);

} // namespace uninst
