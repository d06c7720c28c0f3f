/*
 * Provides Qt widgets for picking a drive, a directory and a file, plus a path-joining helper.
 * DriveList offers the mounted volume roots and selects the root with the longest match for a
 * path. DirList shows its path's ancestors from the root down, then its subdirectories, and stores
 * each item's absolute path under Qt::UserRole. FileList shows the plain files of its path that
 * match ';'-separated patterns. Both lists check a directory with UnreadableReason before taking
 * it, and emit pathFailed without changing anything when it cannot be read.
 */
#include "file_lists.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStorageInfo>
#include <QStyle>

#include <cerrno>
#include <cstring>
#include <dirent.h>

namespace shell {

QString JoinPath(const QString& dir, const QString& name) {
    // An empty dir yields name alone. "/home" with "a.net" gives "/home/a.net", while "/" gives
    // "/a.net" with no doubled separator.
    QString d = QDir::toNativeSeparators(dir);
    const QChar sep = QDir::separator();
    if (d.isEmpty()) return name;
    if (d.endsWith(sep)) return d + name;
    return d + sep + name;
}

namespace {

// Why a directory cannot be listed, in the system's words.
QString UnreadableReason(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return QCoreApplication::translate("Shell", "No such directory");
    if (!info.isDir()) return QCoreApplication::translate("Shell", "Not a directory");
    const QByteArray native = QFile::encodeName(path);
    // Opening the directory is the real readability test: a directory that exists but cannot be
    // listed yields the errno text. An empty result means the directory is readable.
    DIR* d = opendir(native.constData());
    if (d == nullptr) return QString::fromLocal8Bit(std::strerror(errno));
    closedir(d);
    return {};
}

} // namespace

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Invalid or not-ready volumes are skipped, and a root reported twice is kept only once.
        if (!volume.isValid() || !volume.isReady()) continue;
        const QString root = QDir::toNativeSeparators(volume.rootPath());
        if (!roots.contains(root)) roots << root;
    }
    setDrives(roots);
    // activated fires only on a user's choice, so selections made in code never emit driveChanged.
    connect(this, &QComboBox::activated, this, [this](int) { emit driveChanged(drive()); });
}

void DriveList::setDrives(const QStringList& roots) {
    QStringList sorted = roots;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        // The root of the file system first, then the others by name.
        const bool ar = QDir(a).isRoot() && a.size() <= 3, br = QDir(b).isRoot() && b.size() <= 3;
        if (ar != br) return ar;
        return a < b;
    });
    // Blocks the signals that clearing and refilling the combo box would otherwise emit.
    const QSignalBlocker block(this);
    clear();
    addItems(sorted);
    selectDriveOf(QDir::currentPath());
}

QString DriveList::drive() const {
    return currentText();
}

void DriveList::selectDriveOf(const QString& path) {
    const QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    int best = -1, bestLength = -1;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemText(i);
        // A separator is added before the prefix test, so root "/media/usb" does not claim
        // "/media/usb2". For "/media/usb/data", both "/" and "/media/usb" match, and the longer
        // one wins.
        const bool inside =
            native == root ||
            native.startsWith(root.endsWith(QDir::separator()) ? root : root + QDir::separator());
        if (inside && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    const QSignalBlocker block(this);
    // When no root matches, the current selection stays as it was.
    if (best >= 0) setCurrentIndex(best);
}

namespace {
bool IsEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}
} // namespace

// Enter opens the current entry, as a double-click does (the view's own handling), and stops
// there: the screen's default button is not pressed by the same key.
void DirList::keyPressEvent(QKeyEvent* event) {
    QListWidget::keyPressEvent(event);
    // The base class handles Enter first; accepting it afterwards stops it from reaching the
    // parent.
    if (IsEnter(event)) event->accept();
}

void FileList::keyPressEvent(QKeyEvent* event) {
    // A double-click's first click picks the file before the second opens it; Enter does both.
    if (IsEnter(event) && currentItem() && state() != EditingState) emit fileClicked(currentItem()->text());
    QListWidget::keyPressEvent(event);
    if (IsEnter(event)) event->accept();
}

DirList::DirList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setPath(item->data(Qt::UserRole).toString()); });
    setPath(QDir::currentPath());
}

bool DirList::setPath(const QString& newPath) {
    // cleanPath resolves a relative path against the current directory and removes "." and "..".
    const QString absolute = QDir::cleanPath(QFileInfo(newPath).absoluteFilePath());
    const QString reason = UnreadableReason(absolute);
    if (!reason.isEmpty()) {
        emit pathFailed(QDir::toNativeSeparators(absolute), reason);
        return false;
    }
    // The list is refilled even when the path is unchanged, but pathChanged is emitted only for a
    // real move.
    const bool changed = absolute != path_;
    path_ = absolute;
    fill();
    if (changed) emit pathChanged(QDir::toNativeSeparators(path_));
    return true;
}

QString DirList::entryPath(int row) const {
    const QListWidgetItem* it = item(row);
    return it ? it->data(Qt::UserRole).toString() : QString();
}

void DirList::fill() {
    clear();
    QStringList chain;
    // Walks upward until the root, or until cdUp fails. Prepending leaves the root first in the
    // chain.
    for (QDir d(path_);;) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp()) break;
    }
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirIcon);
    int depth = 0;
    for (const QString& dir : chain) {
        const QString label = QDir(dir).isRoot() ? QDir::toNativeSeparators(dir) : QDir(dir).dirName();
        // Each level is indented by two spaces. For "/home/u" the rows are "/", "  home", "    u",
        // and the children are indented by six spaces.
        auto* it = new QListWidgetItem(open, QString(depth * 2, QLatin1Char(' ')) + label, this);
        it->setData(Qt::UserRole, dir);
        ++depth;
    }
    const QStringList children =
        QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& child : children) {
        auto* it = new QListWidgetItem(closed, QString(depth * 2, QLatin1Char(' ')) + child, this);
        it->setData(Qt::UserRole, QDir(path_).absoluteFilePath(child));
    }
    // Selects the last ancestor row, which is the listed directory itself.
    setCurrentRow(static_cast<int>(chain.size()) - 1);
}

FileList::FileList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { emit fileClicked(it->text()); });
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* it) { emit fileDoubleClicked(it->text()); });
    // The starting path is set without the readability check that setPath performs.
    path_ = QDir::currentPath();
    refresh();
}

bool FileList::setPath(const QString& newPath) {
    const QString absolute = QDir::cleanPath(QFileInfo(newPath).absoluteFilePath());
    const QString reason = UnreadableReason(absolute);
    if (!reason.isEmpty()) {
        emit pathFailed(QDir::toNativeSeparators(absolute), reason);
        return false;
    }
    path_ = absolute;
    refresh();
    return true;
}

void FileList::setPattern(const QString& pattern) {
    pattern_ = pattern;
    refresh();
}

void FileList::refresh() {
    clear();
    QDir dir(path_);
    // "*.net;*.txt" becomes two filters. An empty pattern gives no filters, so every file is
    // listed.
    dir.setNameFilters(pattern_.split(QLatin1Char(';'), Qt::SkipEmptyParts));
    dir.setFilter(QDir::Files); // name filters match regardless of case
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    addItems(dir.entryList());
}

QString FileList::fileName() const {
    const QListWidgetItem* it = currentItem();
    // A current item that is not selected counts as no selection.
    return it && it->isSelected() ? it->text() : QString();
}

bool FileList::selectFile(const QString& name) {
    // Matches the whole entry text exactly; when several match, the first is taken.
    const auto found = findItems(name, Qt::MatchExactly);
    if (found.isEmpty()) return false;
    setCurrentItem(found.first());
    found.first()->setSelected(true);
    return true;
}

} // namespace shell
