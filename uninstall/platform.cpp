#include "platform.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace uninst {

Platform::Platform(QString systemDirectory, QString searchRoot, QString programDirectory,
                   ProcessStarter starter)
    : systemDirectory_(std::move(systemDirectory)), searchRoot_(std::move(searchRoot)),
      programDirectory_(std::move(programDirectory)), starter_(std::move(starter)) {}

Platform Platform::native() {
    return forProgramDirectory(QCoreApplication::applicationDirPath());
}

Platform Platform::forProgramDirectory(const QString& programDirectory) {
    return Platform(nativeSystemDirectory(programDirectory), nativeSearchRoot(), programDirectory,
                    &startDetached);
}

bool Platform::startProgram(const QString& program, const QStringList& arguments) const {
    return starter_ && starter_(program, arguments);
}

QChar pathSeparator() {
#ifdef _WIN32
    return QLatin1Char('\\');
#else
    return QLatin1Char('/');
#endif
}

static bool endsWithSeparator(const QString& path) {
    if (path.endsWith(pathSeparator())) return true;
#ifdef _WIN32
    // Windows accepts either slash.
    if (path.endsWith(QLatin1Char('/'))) return true;
#endif
    return false;
}

QString joinPath(const QString& directory, const QString& name) {
    if (directory.isEmpty()) return name;
    if (endsWithSeparator(directory)) return directory + name;
    return directory + pathSeparator() + name;
}

bool fileExists(const QString& path) {
    if (path.isEmpty()) return false;
    return QFileInfo(path).isFile();
}

bool startDetached(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
#ifdef _WIN32
    // The uninstaller opens minimised and takes the focus.
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* startup) {
        startup->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        startup->startupInfo->wShowWindow = SW_SHOWMINIMIZED;
    });
#endif
    return process.startDetached();
}

#ifdef _WIN32

QString nativeSystemDirectory(const QString&) {
    char buffer[255] = {};
    const UINT length = GetWindowsDirectoryA(buffer, sizeof buffer);
    // A length that does not fit means the buffer holds nothing usable.
    if (length == 0 || length >= sizeof buffer) return {};
    return QString::fromLocal8Bit(buffer, static_cast<int>(length));
}

QString nativeSearchRoot() {
    return QStringLiteral("c:\\");
}

QString searchTreeForFile(const QString& root, const QString& fileName) {
    // Loaded by hand: a system without the library only loses the search, not the program.
    HMODULE library = LoadLibraryA("IMAGEHLP.DLL");
    if (!library) return {};
    using SearchFn = BOOL(WINAPI*)(PCSTR, PCSTR, PSTR);
    auto search =
        reinterpret_cast<SearchFn>(reinterpret_cast<void*>(GetProcAddress(library, "SearchTreeForFile")));
    QString found;
    if (search) {
        std::vector<char> buffer(511, '\0');
        const QByteArray rootText = root.toLocal8Bit();
        const QByteArray nameText = fileName.toLocal8Bit();
        if (search(rootText.constData(), nameText.constData(), buffer.data()))
            found = QString::fromLocal8Bit(buffer.data());
    }
    FreeLibrary(library);
    return found;
}

#else

QString nativeSystemDirectory(const QString& programDirectory) {
    return programDirectory;
}

QString nativeSearchRoot() {
    return QStringLiteral("/");
}

namespace fs = std::filesystem;

// Kernel views of the running system: endless, slow or harmful to read, and never home to a program.
static bool isKernelView(const fs::path& directory) {
    return directory == "/proc" || directory == "/sys" || directory == "/dev";
}

QString searchTreeForFile(const QString& root, const QString& fileName) {
    if (root.isEmpty() || fileName.isEmpty()) return {};
    const fs::path wanted(QFile::encodeName(fileName).toStdString());
    // Depth first, each directory's own files before its subdirectories, subdirectories by name. An
    // explicit stack keeps a deep tree from exhausting the call stack.
    std::vector<fs::path> pending{fs::path(QFile::encodeName(root).toStdString())};
    while (!pending.empty()) {
        const fs::path directory = std::move(pending.back());
        pending.pop_back();
        if (isKernelView(directory)) continue;

        std::error_code error;
        fs::directory_iterator entries(directory, fs::directory_options::skip_permission_denied, error);
        if (error) continue; // unreadable or vanished: nothing to find there
        std::vector<fs::path> subdirectories;
        for (const fs::directory_iterator end; entries != end; entries.increment(error)) {
            if (error) break;
            const fs::directory_entry& entry = *entries;
            // Links are never followed, neither to files nor to directories: a link cannot lead the
            // search in a circle or out of the tree.
            const fs::file_status status = entry.symlink_status(error);
            if (error) {
                error.clear();
                continue;
            }
            if (fs::is_regular_file(status) && entry.path().filename() == wanted)
                return QFile::decodeName(entry.path().c_str());
            if (fs::is_directory(status)) subdirectories.push_back(entry.path());
        }
        std::sort(subdirectories.begin(), subdirectories.end(), std::greater<>());
        for (auto& subdirectory : subdirectories)
            pending.push_back(std::move(subdirectory));
    }
    return {};
}

#endif

} // namespace uninst
