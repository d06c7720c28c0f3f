/*
 * Adapts the byte-level save in save/ to Qt. Each path becomes its native name bytes through
 * Native and goes to the matching save:: call, and every refusal that comes back is turned into
 * translated student-facing text by Worded. SaveFile is SaveFilesTogether with a single file, so
 * one error path serves both. The file holds no state of its own.
 */
#include "atomic_save.h"

#include "system_names.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>
#include <string>
#include <string_view>

namespace shell {

namespace {

// The C library's message for the error number, read in the local 8-bit encoding.
QString ErrnoText(int number) {
    return QString::fromLocal8Bit(std::strerror(number));
}

// What kind of thing, other than a regular file, a name leads to.
QString KindText(save::FileKind kind) {
    switch (kind) {
    case save::FileKind::Directory:
        return QCoreApplication::translate("Shell", "a directory");
    case save::FileKind::Fifo:
        return QCoreApplication::translate("Shell", "a FIFO (named pipe)");
    case save::FileKind::Socket:
        return QCoreApplication::translate("Shell", "a socket");
    case save::FileKind::CharacterDevice:
        return QCoreApplication::translate("Shell", "a character device");
    case save::FileKind::BlockDevice:
        return QCoreApplication::translate("Shell", "a block device");
    case save::FileKind::Special:
        break;
    }
    return QCoreApplication::translate("Shell", "a special file");
}

// The name's own bytes (system_names.h): never another file's.
std::string Native(const QString& path) {
    return NameBytes(path).toStdString();
}

// The save's refusal in the student's words; earlier names the files of a save together.
QString Worded(const save::SaveRefusal& r, const std::vector<FileToSave>& earlier = {}) {
    using Kind = save::SaveRefusal::Kind;
    // System, and any kind not listed, falls through to the errno text at the end.
    switch (r.kind) {
    case Kind::System:
        break;
    case Kind::DirectoryExists:
        return QCoreApplication::translate("Shell", "A directory of that name exists");
    case Kind::NotRegularFile:
        return QCoreApplication::translate("Shell", "It is %1, not a regular file").arg(KindText(r.fileKind));
    case Kind::LeadsToNotRegularFile:
        return QCoreApplication::translate("Shell", "It leads to %1, which is %2, not a regular file")
            .arg(NameFromBytes(QByteArray::fromStdString(r.linkEnd)), KindText(r.fileKind));
    case Kind::NoSuchDirectory:
        return QCoreApplication::translate("Shell", "No such directory");
    case Kind::SameFileAs:
        // r.earlier indexes the files given to this save. It is empty when Worded is called with
        // no list, as from SaveRefusalText or SaveTargetProblem, so the name comes out empty then.
        return QCoreApplication::translate("Shell", "It is the same file as %1")
            .arg(r.earlier < earlier.size() ? earlier[r.earlier].path : QString());
    case Kind::ReplacedWhileWritten:
        return QCoreApplication::translate("Shell", "The file was replaced while the report was written");
    }
    return ErrnoText(r.error);
}

} // namespace

std::optional<QString> SaveTargetProblem(const QString& path) {
    if (const auto refusal = save::SaveTargetRefusal(Native(path))) return Worded(*refusal);
    return std::nullopt;
}

bool SaveNameTaken(const QString& path) {
    return save::NameTaken(Native(path));
}

QString FileKey(const QString& path) {
    return NameFromBytes(QByteArray::fromStdString(save::FileKey(Native(path))));
}

QString SaveRefusalText(const save::SaveRefusal& refusal) {
    return Worded(refusal);
}

std::optional<QString> SaveFile(const QString& path, const QByteArray& bytes) {
    // With a single file, only the reason matters; the count of files saved is dropped.
    if (const auto failure = SaveFilesTogether({FileToSave{path, bytes}})) return failure->reason;
    return std::nullopt;
}

std::optional<SaveFailure> SaveFilesTogether(const std::vector<FileToSave>& files) {
    std::vector<save::FileToSave> plain;
    plain.reserve(files.size());
    for (const FileToSave& f : files)
        plain.push_back({Native(f.path),
                         std::string_view(f.bytes.constData(), static_cast<std::size_t>(f.bytes.size()))});
    const auto failure = save::SaveFilesTogether(plain);
    if (!failure) return std::nullopt;
    // failure->index counts into plain, which was built in the same order as files, so it picks
    // out the path as the caller gave it.
    return SaveFailure{files[failure->index].path, Worded(failure->reason, files), failure->saved};
}

} // namespace shell
