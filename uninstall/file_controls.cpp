// The drive, directory and file lists of NotFound, on the file system of the running machine.
#include "file_controls.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStyledItemDelegate>

#include <algorithm>

namespace uninst {

namespace {
constexpr int PathRole = Qt::UserRole;
constexpr int DepthRole = Qt::UserRole + 1;

// Indents each directory by its depth in the tree. The names themselves stay bare, so that typing
// the start of a name finds it.
class IndentingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem shifted(option);
        shifted.rect.setLeft(option.rect.left() + indent(option, index));
        QStyledItemDelegate::paint(painter, shifted, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        return {size.width() + indent(option, index), size.height()};
    }

private:
    static int indent(const QStyleOptionViewItem& option, const QModelIndex& index) {
        return index.data(DepthRole).toInt() * option.fontMetrics.averageCharWidth() * 2;
    }
};
} // namespace

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    for (const QString& root : mountedDrives())
        addItem(QDir::toNativeSeparators(root), root);
    connect(this, &QComboBox::currentIndexChanged, this, &DriveList::changed);
}

QStringList DriveList::mountedDrives() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid()) continue;
        const QString root = volume.rootPath();
        if (!roots.contains(root)) roots.append(root);
    }
    // The root of the file system first, then the others by path.
    std::sort(roots.begin(), roots.end(), [](const QString& a, const QString& b) {
        const bool aRoot = QDir(a).isRoot();
        const bool bRoot = QDir(b).isRoot();
        if (aRoot != bRoot) return aRoot;
        return a < b;
    });
    return roots;
}

QString DriveList::drive() const {
    return currentData(PathRole).toString();
}

void DriveList::setDriveOf(const QString& path) {
    const QString root = QStorageInfo(path).rootPath();
    const int index = findData(root, PathRole);
    if (index >= 0) setCurrentIndex(index);
}

DirList::DirList(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new IndentingDelegate(this));
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setPath(item->data(PathRole).toString()); });
}

bool DirList::setPath(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir() || !info.isReadable()) return false;
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    if (clean == path_) return true;
    path_ = clean;
    fill();
    emit changed();
    return true;
}

void DirList::fill() {
    clear();
    // The ancestors, root first, each indented one step deeper than its parent.
    QStringList chain;
    for (QDir dir(path_);;) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp()) break;
    }
    int depth = 0;
    for (const QString& ancestor : chain) {
        const QString name =
            QDir(ancestor).isRoot() ? QDir::toNativeSeparators(ancestor) : QFileInfo(ancestor).fileName();
        auto* item = new QListWidgetItem(name, this);
        item->setData(PathRole, ancestor);
        item->setData(DepthRole, depth);
        ++depth;
    }
    setCurrentRow(count() - 1);
    const QFileInfoList subdirectories = QDir(path_).entryInfoList(
        QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& subdirectory : subdirectories) {
        auto* item = new QListWidgetItem(subdirectory.fileName(), this);
        item->setData(PathRole, QDir::cleanPath(subdirectory.absoluteFilePath()));
        item->setData(DepthRole, depth);
    }
}

FileList::FileList(QWidget* parent) : QListWidget(parent) {}

void FileList::setPath(const QString& path) {
    path_ = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    fill();
}

void FileList::setPattern(const QString& pattern) {
    pattern_ = pattern;
    fill();
}

QString FileList::fileName() const {
    const QListWidgetItem* item = currentItem();
    return item ? item->text() : QString();
}

void FileList::fill() {
    clear();
    if (path_.isEmpty()) return;
    // Without QDir::CaseSensitive the name filter ignores case; the name sort does not, so the
    // all-capitals spelling of a name comes before its other spellings.
    const QStringList names = QDir(path_).entryList(QStringList{pattern_}, QDir::Files, QDir::Name);
    addItems(names);
    setCurrentRow(-1);
}

} // namespace uninst
