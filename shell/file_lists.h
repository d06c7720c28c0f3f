// Drive, directory and file lists, linked by their owners' change handlers: choosing a drive
// moves the directory list, whose change moves the file list. On Linux the "drives" are the
// mounted volumes, the root first.
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QStringList>

namespace shell {

// dir + the platform's separator + name, never doubling the separator at a root.
QString JoinPath(const QString& dir, const QString& name);

class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);
    // The root path of the selected volume.
    QString drive() const;
    // Selects the volume that holds path, without announcing a change.
    void selectDriveOf(const QString& path);
    // Replaces the offered volumes (tests use this for a predictable list).
    void setDrives(const QStringList& roots);

signals:
    void driveChanged(const QString& root);
};

class DirList : public QListWidget {
    Q_OBJECT
public:
    explicit DirList(QWidget* parent = nullptr);
    QString path() const { return path_; }
    // Moves the list; announces pathChanged. A directory that cannot be read leaves the list
    // where it was and announces pathFailed with the system's reason instead.
    bool setPath(const QString& path);
    // The directory of the entry at row (ancestors first, then subdirectories).
    QString entryPath(int row) const;

signals:
    void pathChanged(const QString& path);
    void pathFailed(const QString& path, const QString& reason);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fill();
    QString path_;
};

class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);
    QString path() const { return path_; }
    bool setPath(const QString& path);
    // Patterns separated by ';', matched regardless of case, e.g. "*.net".
    void setPattern(const QString& pattern);
    QString pattern() const { return pattern_; }
    void refresh();
    // The selected file name, without directory; empty when none is selected.
    QString fileName() const;
    // Selects the entry of that name; false when it is not listed.
    bool selectFile(const QString& name);

signals:
    void fileClicked(const QString& name);
    void fileDoubleClicked(const QString& name);
    void pathFailed(const QString& path, const QString& reason);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};

} // namespace shell
