// The three lists with which the user walks the file system to the removal tool on NotFound: drives,
// the directory tree, the matching files.
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <QStringList>

namespace uninst {

// The drives of the system: on Linux the mounted volumes, the root first.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);

    // The root path of the chosen drive.
    QString drive() const;
    // Chooses the drive that holds path (the nearest mount point above it).
    void setDriveOf(const QString& path);

    static QStringList mountedDrives();

signals:
    // The chosen drive changed, by the user or by code.
    void changed();
};

// A directory's ancestors from the root down, then its subdirectories. Activating an entry (double
// click or Enter) makes it the path.
class DirList : public QListWidget {
    Q_OBJECT
public:
    explicit DirList(QWidget* parent = nullptr);

    QString path() const { return path_; }
    // Returns false and keeps the old path when the new one is no readable directory.
    bool setPath(const QString& path);

signals:
    // The path changed, by the user or by code.
    void changed();

private:
    void fill();

    QString path_;
};

// The files of a directory whose names match a pattern regardless of case, sorted by name.
class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);

    QString path() const { return path_; }
    void setPath(const QString& path);
    QString pattern() const { return pattern_; }
    void setPattern(const QString& pattern);

    // The index of the selected entry, -1 when none.
    int listIndex() const { return currentRow(); }
    void setListIndex(int index) { setCurrentRow(index); }
    // The name of the selected file, empty when none.
    QString fileName() const;

private:
    void fill();

    QString path_;
    QString pattern_ = QStringLiteral("*");
};

} // namespace uninst
