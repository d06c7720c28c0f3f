#include "save_results.h"

#include "accessible_names.h"
#include "atomic_save.h"
#include "dialogs.h"
#include "failure.h"
#include "file_lists.h"
#include "network_notice.h"
#include "network_state.h"
#include "qt_translation.h"
#include "report_progress.h"
#include "screen_names.h"
#include "screens.h"
#include "training_progress.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTime>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace results {

using shell::ControlRow;
using shell::FontSpec;
using shell::Kind;
using shell::Member;

namespace {

const QString Arial = QStringLiteral("Arial");
const QString SansSerif = QStringLiteral("MS Sans Serif");
constexpr Qt::Alignment Centred = Qt::AlignHCenter | Qt::AlignTop;

shell::FormDesign Design() {
    shell::FormDesign d;
    d.name = shell::screen::SaveResults;
    d.caption = QT_TRANSLATE_NOOP("SaveResults", "Save Results To A Text File -- Orvane Neural Network Code");
    d.clientWidth = 10515;
    d.clientHeight = 9000;
    d.designWidth = 10635;
    d.designHeight = 9405;
    d.cornerWidth = 390;
    d.cornerHeight = 390;
    auto check = [](int index, const char* caption, int top, int tab) {
        return ControlRow{Member(QStringLiteral("Check1"), index),
                          Kind::CheckBox,
                          QString::fromLatin1(caption),
                          5400,
                          top,
                          3615,
                          495,
                          {},
                          tab};
    };
    // One design row a line, as the design lists them.
    // clang-format off
    d.controls = {
        //: label of 465 x 89 pixels; it wraps at blanks: keep within it
        {QStringLiteral("Label1"), Kind::Label, QT_TRANSLATE_NOOP("SaveResults", "Orvane Distributed Associative Memory Program 2003 Edition"), 1320, 0, 6975, 1335, FontSpec{Arial, 20.25, true, true}, 7, {}, Centred},
        //: label of 249 x 49 pixels; it wraps at blanks: keep within it
        {QStringLiteral("Label2"), Kind::Label, QT_TRANSLATE_NOOP("SaveResults", "Choose The Name Of The File To Be Saved"), 480, 1800, 3735, 735, FontSpec{SansSerif, 12, true}, 18, {}, Centred},
        //: label of 249 x 49 pixels; it wraps at blanks: keep within it
        {QStringLiteral("PropertyLabel"), Kind::Label, QT_TRANSLATE_NOOP("SaveResults", "Choose The Properties To Save In The File"), 5400, 1800, 3735, 735, FontSpec{SansSerif, 12, true}, 8, {}, Centred},
        {QStringLiteral("Drive1"), Kind::DriveList, {}, 60, 2760, 2295, 315, {}, 2},
        {QStringLiteral("Dir1"), Kind::DirList, {}, 60, 3090, 2295, 2565, {}, 1},
        //: button of 152 x 24 pixels; it wraps at blanks: keep within it
        {QStringLiteral("DirButton"), Kind::CommandButton, QT_TRANSLATE_NOOP("SaveResults", "Create A New Directory"), 2400, 2880, 2292, 372, FontSpec{SansSerif, 8.25, true}, 15},
        //: button of 152 x 24 pixels; it wraps at blanks: keep within it
        {QStringLiteral("FileButton"), Kind::CommandButton, QT_TRANSLATE_NOOP("SaveResults", "Create A New Filename"), 2400, 3240, 2292, 372, FontSpec{SansSerif, 8.25, true}, 16},
        {QStringLiteral("File1"), Kind::FileList, {}, 2400, 3600, 2295, 1845, {}, 0},
        //: label of 265 x 25 pixels; it wraps at blanks: keep within it
        {QStringLiteral("FileLabel"), Kind::Label, QT_TRANSLATE_NOOP("SaveResults", "Name Of File To Be Saved:"), 240, 5640, 3975, 375, FontSpec{Arial, 12, true, false, true}, 6, {}, Centred},
        {QStringLiteral("FileNameLabel"), Kind::Label, {}, 360, 6120, 3975, 615, FontSpec{Arial, 12, true, true}, 17, {}, Centred},
        check(1, QT_TRANSLATE_NOOP("SaveResults", "General Information (Training info etc.)"), 2640, 9),
        check(2, QT_TRANSLATE_NOOP("SaveResults", "Network Responses"), 3075, 10),
        check(3, QT_TRANSLATE_NOOP("SaveResults", "Network Errors"), 3510, 11),
        check(4, QT_TRANSLATE_NOOP("SaveResults", "Connection Weights"), 3930, 12),
        check(0, QT_TRANSLATE_NOOP("SaveResults", "Input Patterns"), 4365, 13),
        check(5, QT_TRANSLATE_NOOP("SaveResults", "Output Patterns"), 4800, 14),
        check(6, QT_TRANSLATE_NOOP("SaveResults", "Network SSE As A Function Of Sweeps"), 5280, 19),
        //: button of 152 x 48 pixels; it wraps at blanks: keep within it
        {QStringLiteral("SaveFile"), Kind::CommandButton, QT_TRANSLATE_NOOP("SaveResults", "Save The File"), 7440, 6480, 2292, 732, FontSpec{Arial, 12, true}, 4},
        //: button of 113 x 41 pixels; it wraps at blanks: keep within it
        {QStringLiteral("Command2"), Kind::CommandButton, QT_TRANSLATE_NOOP("SaveResults", "Close"), 7920, 7440, 1695, 615, FontSpec{Arial, 12, true, true}, 3},
        {QStringLiteral("Label3"), Kind::Label, shell::FooterNotice(), 0, 7080, 3135, 735, FontSpec{Arial, 8.25, false, true}, 5},
        // Added under the title, where nothing was: shown while the memory holds no network
        // trained on the loaded problem.
        {QStringLiteral("NetworkNotice"), Kind::Label, {}, 480, 1335, 9555, 435, FontSpec{Arial, 9.75, true}, -1, {}, Centred, false},
    };
    // clang-format on
    return d;
}

QString StateText(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

SaveResults::SaveResults() : Form(Design()) {
    shell::SetAccessibleTexts(
        *this,
        {{QStringLiteral("Drive1"), QCoreApplication::translate("SaveResults", "Drive of the report")},
         {QStringLiteral("Dir1"), QCoreApplication::translate("SaveResults", "Folder of the report")},
         {QStringLiteral("File1"), QCoreApplication::translate("SaveResults", "Report file"),
          QCoreApplication::translate("SaveResults", "Click a file to save the report under its name")}});
    // The layout controls close the tab order, after Check1(6).
    QWidget* last = control(Member(QStringLiteral("Check1"), 6));
    for (QWidget* w :
         {static_cast<QWidget*>(horFormScroll()), static_cast<QWidget*>(verFormScroll()), corner()}) {
        QWidget::setTabOrder(last, w);
        last = w;
    }
    for (int box : {1, 2, 3, 4})
        get<QCheckBox>(Member(QStringLiteral("Check1"), box))->setChecked(true);

    auto* drive = get<shell::DriveList>(QStringLiteral("Drive1"));
    auto* dir = get<shell::DirList>(QStringLiteral("Dir1"));
    auto* file = get<shell::FileList>(QStringLiteral("File1"));
    // The lists open at the program's current directory; the file list shows reports only.
    dir->setPath(QDir::currentPath());
    file->setPath(dir->path());
    file->setPattern(QStringLiteral("*.txt"));
    drive->selectDriveOf(dir->path());

    connect(drive, &shell::DriveList::driveChanged, this, &SaveResults::Drive1_Change);
    connect(dir, &shell::DirList::pathChanged, this, &SaveResults::Dir1_Change);
    connect(dir, &shell::DirList::pathFailed, this, &SaveResults::ListFailed);
    connect(file, &shell::FileList::pathFailed, this, &SaveResults::ListFailed);
    connect(file, &shell::FileList::fileClicked, this, &SaveResults::File1_Click);
    connect(get<QPushButton>(QStringLiteral("FileButton")), &QPushButton::clicked, this,
            &SaveResults::FileButton_Click);
    connect(get<QPushButton>(QStringLiteral("DirButton")), &QPushButton::clicked, this,
            &SaveResults::DirButton_Click);
    connect(get<QPushButton>(QStringLiteral("SaveFile")), &QPushButton::clicked, this,
            &SaveResults::SaveFile_Click);
    // Saving is what the screen is for; Enter on a list still only chooses in it.
    setDefaultButton(get<QPushButton>(QStringLiteral("SaveFile")));
    connect(get<QPushButton>(QStringLiteral("Command2")), &QPushButton::clicked, this,
            &SaveResults::Command2_Click);
    shell::CloseWithEscape(get<QPushButton>(QStringLiteral("Command2")));

    new widgets::NetworkNotice(get<QLabel>(QStringLiteral("NetworkNotice")), mnemra::State());
    centreWhenEnlarged();
    LoadTimeStep();
}

ReportSections SaveResults::sections() const {
    ReportSections values{};
    for (int box = 0; box < 7; ++box) {
        const auto state = get<QCheckBox>(Member(QStringLiteral("Check1"), box))->checkState();
        values[static_cast<std::size_t>(box)] = state == Qt::Checked            ? 1
                                                : state == Qt::PartiallyChecked ? 2
                                                                                : 0;
    }
    return values;
}

void SaveResults::Drive1_Change(const QString& root) {
    auto* dir = get<shell::DirList>(QStringLiteral("Dir1"));
    // A drive that cannot be read has been reported by the list; keep the drive list on the
    // directory still shown, so the two lists agree.
    if (!dir->setPath(root)) get<shell::DriveList>(QStringLiteral("Drive1"))->selectDriveOf(dir->path());
}

void SaveResults::Dir1_Change(const QString& path) {
    get<shell::FileList>(QStringLiteral("File1"))->setPath(path);
}

void SaveResults::ListFailed(const QString& path, const QString& reason) {
    shell::MsgBox(
        QCoreApplication::translate("SaveResults", "Cannot read the directory %1: %2.").arg(path, reason),
        shell::Icon::Warning, shell::Buttons::Ok,
        QCoreApplication::translate("SaveResults", "Directory Not Readable"));
}

void SaveResults::File1_Click(const QString& name) {
    get<QLabel>(QStringLiteral("FileNameLabel"))->setText(name);
    mnemra::State().ReportFileName =
        shell::JoinPath(get<shell::FileList>(QStringLiteral("File1"))->path(), name).toStdString();
}

void SaveResults::FileButton_Click() {
    QString name = shell::InputBox(QCoreApplication::translate("SaveResults", "Enter name of file to save:"),
                                   QCoreApplication::translate("SaveResults", "Name File"));
    // A cancelled or empty answer leaves no file chosen.
    mnemra::State().ReportFileName = name.toStdString();
    if (name.isEmpty()) return;
    if (!name.endsWith(QStringLiteral(".txt"), Qt::CaseSensitive)) name += QStringLiteral(".txt");
    get<QLabel>(QStringLiteral("FileNameLabel"))->setText(name);
    mnemra::State().ReportFileName =
        shell::JoinPath(get<shell::FileList>(QStringLiteral("File1"))->path(), name).toStdString();
}

void SaveResults::DirButton_Click() {
    const QString name =
        shell::InputBox(QCoreApplication::translate("SaveResults", "Enter name of directory:"),
                        QCoreApplication::translate("SaveResults", "Create Directory"));
    if (name.isEmpty()) return;
    const QString path = shell::JoinPath(get<shell::FileList>(QStringLiteral("File1"))->path(), name);
    auto fail = [&path](const QString& reason) {
        shell::MsgBox(QCoreApplication::translate("SaveResults", "Cannot create the directory %1: %2.")
                          .arg(path, reason),
                      shell::Icon::Warning, shell::Buttons::Ok,
                      QCoreApplication::translate("SaveResults", "Create Directory"));
    };
    // One new directory inside the one shown; a name that is a path of its own is not a name.
    if (name.contains(QLatin1Char('/')) || name == QStringLiteral(".") || name == QStringLiteral("..") ||
        name.contains(QChar(0))) {
        fail(QCoreApplication::translate("SaveResults", "This is not a valid directory name"));
        return;
    }
    if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0) {
        const int error = errno;
        if (error == EEXIST)
            fail(QFileInfo(path).isDir()
                     ? QCoreApplication::translate("SaveResults", "A directory of that name exists")
                     : QCoreApplication::translate("SaveResults", "A file of that name exists"));
        else
            fail(QString::fromLocal8Bit(std::strerror(error)));
        return;
    }
    QDir::setCurrent(path);
    auto* dir = get<shell::DirList>(QStringLiteral("Dir1"));
    dir->setPath(path);
    get<shell::DriveList>(QStringLiteral("Drive1"))->selectDriveOf(dir->path());
}

void SaveResults::SaveFile_Click() {
    if (widgets::RefusedWithoutTrainedNetwork(mnemra::State(),
                                              QCoreApplication::translate("SaveResults", "Save The File")))
        return;
    const QString path = StateText(mnemra::State().ReportFileName);
    if (path.isEmpty()) return;
    // What may never be replaced is refused before anything is asked.
    if (const auto problem = shell::SaveTargetProblem(path)) {
        SaveFailed(path, *problem);
        return;
    }
    if (const auto refusal = shell::TrainingProgress::instance().refusalOverTrainingFile(
            path, shell::TrainingProgress::Saved::Report)) {
        SaveFailed(path, *refusal);
        return;
    }
    // Any existing name is asked about, hidden files and links that lead nowhere too.
    if (shell::SaveNameTaken(path)) {
        const auto answer = shell::MsgBox(
            QCoreApplication::translate("SaveResults", "File already exists -- overwrite it?"),
            shell::Icon::Question, shell::Buttons::YesNo,
            QCoreApplication::translate("SaveResults", "Pre-existing Filename"), shell::Answer::No);
        if (answer != shell::Answer::Yes) return;
    }
    WriteResultsReport();
}

void SaveResults::WriteResultsReport() {
    mnemra::PublicStuff& state = mnemra::State();
    const QString path = StateText(state.ReportFileName);
    auto fail = [&path](const QString& reason) { SaveFailed(path, reason); };
    // The clock is read once for the date and once more for the time.
    const QDate date = QDate::currentDate();
    const QTime time = QTime::currentTime();
    QByteArray bytes;
    try {
        // A large network's report takes seconds: made on a thread of its own, with a progress
        // dialog that may cancel it (nothing is written then).
        auto built = BuildResultsReportShowingProgress(this, state, sections(), date, time);
        if (!built) return;
        bytes = std::move(*built);
    } catch (const mnemra::RunFailure& failure) {
        fail(shell::WordedFailure(failure));
        return;
    }
    if (const auto reason = shell::SaveFile(path, bytes)) {
        fail(*reason);
        return;
    }
    // A report just written into the listed directory joins the list, still selected.
    auto* file = get<shell::FileList>(QStringLiteral("File1"));
    const QFileInfo written(path);
    if (written.absolutePath() == file->path()) {
        file->refresh();
        file->selectFile(written.fileName());
    }
}

void SaveResults::SaveFailed(const QString& path, const QString& reason) {
    shell::MsgBox(QCoreApplication::translate("SaveResults", "The report could not be saved to %1: %2.")
                      .arg(path, reason),
                  shell::Icon::Warning, shell::Buttons::Ok,
                  QCoreApplication::translate("SaveResults", "Save The File"));
}

void SaveResults::Command2_Click() {
    shell::Screens::instance().unload(designName());
}

} // namespace results
