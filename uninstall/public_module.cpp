// The search and the command line shared by the screens' handlers.
#include "public_module.h"

#include "platform.h"

#include <exception>

namespace uninst {

QString FindFileInTree(const QString& rootPath, const QString& fileName) {
    try {
        return SearchTreeForFile(rootPath, fileName);
    } catch (const std::exception&) {
        // A failed search is only a search that found nothing.
        return {};
    }
}

QString UninstallCommandLine(const QString& exePath, const QString& logPath) {
    const QChar quote(34);
    return quote + exePath + quote + QStringLiteral(" -n ") + quote + logPath + quote;
}

} // namespace uninst
